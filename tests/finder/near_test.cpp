#include "catalogue/distance.h"
#include "finder/near.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace cat = velmora::catalogue;
namespace fnd = velmora::finder;

struct DistanceCase {
    const char* test;
    std::int64_t paces;
    const char* said;
    friend std::ostream& operator<<(std::ostream& out, const DistanceCase& c) {
        return out << c.test;
    }
};

class DistanceWords : public testing::TestWithParam<DistanceCase> {};

TEST_P(DistanceWords, SayPacesBelowALeagueAndLeaguesToATenthAbove) {
    EXPECT_EQ(cat::distanceInWords(GetParam().paces), GetParam().said);
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, DistanceWords,
    testing::Values(DistanceCase{"UnderHalfARoundingIsAFewPaces", 24, "a few paces"},
                    DistanceCase{"HalfARoundingIsFiftyPaces", 25, "50 paces"},
                    DistanceCase{"PacesToTheNearestFifty", 724, "700 paces"},
                    DistanceCase{"PacesRoundUpAtTheHalf", 725, "750 paces"},
                    DistanceCase{"JustUnderALeagueRoundsToOne", 2990, "1 league"},
                    DistanceCase{"ALeagueIsOneLeague", 3000, "1 league"},
                    DistanceCase{"ATenthOfALeague", 3150, "1.1 leagues"},
                    DistanceCase{"WholeLeaguesWithoutTheirNought", 36000, "12 leagues"}),
    testing::PrintToStringParamName());

TEST(Distances, ThePacesBetweenTwoPointsAreRoundedToTheNearest) {
    EXPECT_EQ(cat::pacesBetween(3, 4, cat::PacesPerProvincePixel), 150);
    // 23.35 pixels: 700.4 paces.
    EXPECT_EQ(cat::pacesBetween(-4, 23, cat::PacesPerProvincePixel), 700);
    // 3 * 3 + 4 * 4 + 1 pixels squared: 5.099 pixels, 152.97 paces.
    EXPECT_EQ(cat::pacesBetween(1, 5, cat::PacesPerProvincePixel), 153);
    EXPECT_EQ(cat::pacesBetween(0, 0, cat::PacesPerCityPixel), 0);
    EXPECT_EQ(cat::roundedRoot(2), 1);
    EXPECT_EQ(cat::roundedRoot(3), 2);
}

std::vector<std::string> lines(const std::vector<fnd::Near>& near) {
    std::vector<std::string> out;
    out.reserve(near.size());
    for (const fnd::Near& n : near) {
        out.push_back(fnd::nearInWords(n));
    }
    return out;
}

// The view centred on Bleak Flats Cave (1090, 1151) at 1:1: the cave itself, then Aetherius
// (-4, +23: 23.35 pixels, 700 paces, south), Jone (+14, -103: 103.9 pixels, 3118 paces, north)
// and Morvane's Shrine (-109, +45: 117.9 pixels, 3538 paces; 45 * 985 < 109 * 408, so west).
TEST(NearHere, OnTheProvinceEveryKindOfPlaceNearestFirst) {
    const std::vector<fnd::Near> near = fnd::nearOnProvince({1090, 1151}, 4);
    EXPECT_EQ(lines(near), (std::vector<std::string>{
                               "Bleak Flats Cave, cave, here",
                               "Aetherius, Heavenly doomstone, 700 paces south",
                               "Jone, Heavenly doomstone, 1 league north",
                               "Morvane's Shrine, Daedric shrine, 1.2 leagues west",
                           }));
    ASSERT_EQ(near.size(), 4U);
    EXPECT_EQ(near[0].where.page(), fnd::Page::Standard);
    EXPECT_EQ(near[1].where.page(), fnd::Page::Extras);
    EXPECT_EQ(near[0].where.caption, "Caves");
}

// Every place is listed once when the list may hold them all, and never more than asked for.
TEST(NearHere, ListsEachPlaceOnceAndNoMoreThanAsked) {
    std::size_t places = 0;
    for (const cat::CategoryTable& category : cat::CategoryTables) {
        places += category.places.size();
    }
    for (const cat::DoomstoneKind& kind : cat::DoomstoneKinds) {
        places += cat::stoneCount(kind);
    }
    EXPECT_EQ(fnd::nearOnProvince({0, 0}, 100000).size(), places);
    EXPECT_EQ(fnd::nearOnProvince({0, 0}, 12).size(), 12U);
    EXPECT_TRUE(fnd::nearOnProvince({0, 0}, 0).empty());
    const std::vector<fnd::Near> all = fnd::nearOnProvince({1500, 1200}, 100000);
    for (std::size_t i = 1; i < all.size(); ++i) {
        EXPECT_LE(all[i - 1].paces, all[i].paces) << i;
    }
}

// On a city map its buildings, with what each is, at the city map's own measure.
TEST(NearHere, OnACityMapItsBuildingsWithTheirKinds) {
    const cat::CityDirectory& bravil = cat::city(cat::CityId::Bravil);
    const cat::PlaceEntry& first = bravil.places[0];
    const cat::MapPoint at{cat::StrToInt(first.X).value(), cat::StrToInt(first.Y).value()};
    const std::vector<fnd::Near> near = fnd::nearInCity(bravil, at, 3);
    ASSERT_EQ(near.size(), 3U);
    EXPECT_EQ(fnd::nearInWords(near[0]), std::string(first.Name) + ", shop, here");
    EXPECT_EQ(near[0].where.page(), fnd::Page::Cities);
    EXPECT_EQ(near[0].where.row, 1U);
    EXPECT_LE(near[1].paces, near[2].paces);
    EXPECT_EQ(fnd::nearInCity(bravil, at, 1000).size(), bravil.places.size());
}

// At the middle of Skingrad's map (1020 x 1260 pixels: 510, 630), at 3 paces a pixel: Upper
// Market (+50, +20: 53.85 pixels, 161.6 paces, to the nearest 150; 20 * 985 <= 50 * 408, so
// east), the west mark of Nerstarel's House (-90, +20: 92.20 pixels, 276.6 paces, to the nearest
// 300; west) and the south mark of the Great Chapel of Julianos (+20, -100: 101.98 pixels, 305.9
// paces, 300; 20 * 985 <= 100 * 408, so north).
TEST(NearHere, AtACityMapsMiddleItsNearestBuildingsWorkedOutByHand) {
    const cat::CityDirectory& skingrad = cat::city(cat::CityId::Skingrad);
    const cat::MapPoint middle{skingrad.size.width / 2, skingrad.size.height / 2};
    const std::vector<fnd::Near> near = fnd::nearInCity(skingrad, middle, 3);
    EXPECT_EQ(lines(near), (std::vector<std::string>{
                               "Upper Market, spot, 150 paces east",
                               "Nerstarel's House, house, 300 paces west",
                               "The Great Chapel of Julianos, chapel, 300 paces north",
                           }));
    ASSERT_EQ(near.size(), 3U);
    EXPECT_EQ(near[0].paces, 162);
    EXPECT_EQ(near[1].paces, 277);
    EXPECT_EQ(near[2].paces, 306);
    // Rows of the directory, as its list counts them from 1.
    EXPECT_EQ(near[0].where.row, 32U);
    EXPECT_EQ(near[1].where.row, 15U);
    EXPECT_EQ(near[2].where.row, 26U);
    EXPECT_EQ(near[2].where.caption, "Skingrad");
}

} // namespace
