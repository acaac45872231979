/*
 * Checks how the first window placement is worked out from the designed size, the frame, the
 * screen and the area left free on it, with and without a geometry text from the user. One suite
 * places the designed window, a second parses a text and passes the result on to the same
 * placement function, and a third checks the parser alone. Sizes in the expected placements are
 * client sizes, while fitting and centring count the frame as well.
 */
#include "geometry/window_fit.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace velmora::geometry;

// With the {2, 24} frame used below, the outer size is 848 by 653.
constexpr Size Designed{846, 629};

struct FitCase {
    // Also becomes the end of the test's name, so it must be unique within its list and hold only
    // letters, digits and underscores.
    const char* name;
    Size frame;
    // The window is centred on this rectangle, but its size is limited by the available one. Both
    // hold a position followed by a width and height, not far edges.
    ScreenRect screen;
    ScreenRect available;
    WindowPlacement expected;
};

class StartPlacement : public ::testing::TestWithParam<FitCase> {};

TEST_P(StartPlacement, FitsTheScreen) {
    const FitCase& c = GetParam();
    EXPECT_EQ(startPlacement(Designed, c.frame, c.screen, c.available), c.expected);
}

// Centring halves the spare room and truncates: (1024 - 629) / 2 gives 197, and with the frame
// (1920 - 848) / 2 gives 536. Each axis shrinks on its own: in OnlyTooShort the height becomes 600
// - 24 = 576 while the width stays 846 and is centred at (1024 - 848) / 2 = 88. Where a panel
// takes the top 32 rows of a 653-high screen, the height becomes 621 - 24 = 597 and the window
// starts at 32.
INSTANTIATE_TEST_SUITE_P(
    Screens, StartPlacement,
    ::testing::Values(
        // Room enough: the designed size, centred on the whole screen as always.
        FitCase{"Large", {0, 0}, {0, 0, 1280, 1024}, {0, 0, 1280, 1024}, {{217, 197}, Designed}},
        FitCase{"LargeWithFrameAndPanel",
                {2, 24},
                {0, 0, 1920, 1080},
                {0, 32, 1920, 1048},
                {{536, 213}, Designed}},
        // Exactly the window's outer size still fits.
        FitCase{"Exact", {2, 24}, {0, 0, 848, 653}, {0, 0, 848, 653}, {{0, 0}, Designed}},
        // Too small: the largest client size that fits, in the available area.
        FitCase{"Vga", {0, 0}, {0, 0, 640, 480}, {0, 0, 640, 480}, {{0, 0}, {640, 480}}},
        FitCase{"VgaWithFrameAndPanel",
                {2, 24},
                {0, 0, 640, 480},
                {0, 24, 640, 456},
                {{0, 24}, {638, 432}}},
        // The screen would hold the window, but the panel leaves too little of it.
        FitCase{"ScreenFitsButItsAvailableAreaDoesNot",
                {2, 24},
                {0, 0, 848, 653},
                {0, 32, 848, 621},
                {{0, 32}, {846, 597}}},
        FitCase{
            "OnlyTooShort", {2, 24}, {0, 0, 1024, 600}, {0, 0, 1024, 600}, {{88, 0}, {846, 576}}},
        FitCase{"SecondScreen",
                {0, 0},
                {1280, 0, 800, 600},
                {1280, 0, 800, 600},
                {{1280, 0}, {800, 600}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct AskedCase {
    const char* name;
    std::string_view asked; // as after -geometry
    Size frame;
    ScreenRect screen;
    ScreenRect available;
    WindowPlacement expected;
};

class AskedPlacement : public ::testing::TestWithParam<AskedCase> {};

TEST_P(AskedPlacement, KeepsWhatFitsAndFitsTheRest) {
    const AskedCase& c = GetParam();
    const std::optional<AskedGeometry> asked = readGeometry(c.asked);
    // Must stop the test here, because the optional is dereferenced in the next statement.
    ASSERT_TRUE(asked.has_value()) << c.asked;
    EXPECT_EQ(startPlacement(Designed, c.frame, c.screen, c.available, *asked), c.expected);
}

// Largest client size here with Frame is 1280 - 2 = 1278 by 1024 - 24 = 1000.
constexpr ScreenRect Sxga{0, 0, 1280, 1024};
constexpr Size Frame{2, 24};

// A smaller size is centred with its frame: (1280 - 302) / 2 = 489 and (1024 - 224) / 2 = 400.
// Offsets from the far edges are also measured from the outer size, so -10-20 gives 1280 - 302 -
// 10 = 968 and 1024 - 224 - 20 = 780. A position of 5000 is pulled back to the last one that keeps
// the whole window visible, 978 by 800.
INSTANTIATE_TEST_SUITE_P(
    GeometryOption, AskedPlacement,
    ::testing::Values(
        // -geometry 99999x99999: the largest client size that fits, as at start.
        AskedCase{"Geometry99999x99999", "99999x99999", Frame, Sxga, Sxga, {{0, 0}, {1278, 1000}}},
        AskedCase{"Geometry99999x99999WithAPanel",
                  "99999x99999",
                  Frame,
                  {0, 0, 1920, 1080},
                  {0, 32, 1920, 1048},
                  {{0, 32}, {1918, 1024}}},
        AskedCase{"Geometry99999x99999OnTheSecondScreen",
                  "99999x99999",
                  {0, 0},
                  {1280, 0, 800, 600},
                  {1280, 0, 800, 600},
                  {{1280, 0}, {800, 600}}},
        // -geometry 300x200: a smaller size is kept, centred as the designed one is.
        AskedCase{"Geometry300x200", "300x200", Frame, Sxga, Sxga, {{489, 400}, {300, 200}}},
        AskedCase{"OnlyTheWidthTooLarge", "5000x300", {0, 0}, Sxga, Sxga, {{0, 362}, {1280, 300}}},
        AskedCase{"APositionIsKept", "300x200+10+20", Frame, Sxga, Sxga, {{10, 20}, {300, 200}}},
        AskedCase{"APositionFromTheFarEdges",
                  "300x200-10-20",
                  Frame,
                  Sxga,
                  Sxga,
                  {{968, 780}, {300, 200}}},
        AskedCase{"APositionOffTheScreenComesBackOnIt",
                  "300x200+5000+5000",
                  Frame,
                  Sxga,
                  Sxga,
                  {{978, 800}, {300, 200}}},
        AskedCase{
            "APositionAloneKeepsTheDesignedSize", "+0+0", Frame, Sxga, Sxga, {{0, 0}, Designed}},
        AskedCase{"APositionUnderAPanelMovesBelowIt",
                  "+0+0",
                  Frame,
                  {0, 0, 1920, 1080},
                  {0, 32, 1920, 1048},
                  {{0, 32}, Designed}},
        AskedCase{
            "NothingAskedIsTheStartPlacement", "", {0, 0}, Sxga, Sxga, {{217, 197}, Designed}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReadCase {
    const char* name;
    std::string_view text;
    // No value means the text was refused. An empty text is accepted instead and gives a default
    // AskedGeometry, so the two outcomes must stay distinct.
    std::optional<AskedGeometry> read;
};

class ReadsGeometry : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadsGeometry, InTheX11Form) {
    EXPECT_EQ(readGeometry(GetParam().text), GetParam().read) << GetParam().text;
}

// After the size come a flag that a position was given, the two offsets without their signs, and a
// flag per axis for the far edge. The sign has to be kept apart from the number because -0 and +0
// name different edges. Thus 300x200+10-20 reads as offsets 10 and 20 with only the second flag
// set. Numbers too large are cut to 1,000,000 rather than refused.
INSTANTIATE_TEST_SUITE_P(
    GeometryOption, ReadsGeometry,
    ::testing::Values(
        ReadCase{"Size", "99999x99999", AskedGeometry{99999, 99999}},
        ReadCase{"SizeWithEqualsAndCapitalX", "=300X200", AskedGeometry{300, 200}},
        ReadCase{"SizeAndPosition", "300x200+10-20",
                 AskedGeometry{300, 200, true, 10, 20, false, true}},
        ReadCase{"PositionFromTheFarCorner", "-0-0", AskedGeometry{0, 0, true, 0, 0, true, true}},
        ReadCase{"HugeNumbersSaturate", "99999999999x1", AskedGeometry{1'000'000, 1}},
        ReadCase{"Nothing", "", AskedGeometry{}}, ReadCase{"WidthAlone", "300", std::nullopt},
        ReadCase{"NoHeight", "300x", std::nullopt}, ReadCase{"NoWidth", "x200", std::nullopt},
        ReadCase{"OneOffset", "+10", std::nullopt},
        ReadCase{"OffsetWithoutDigits", "300x200+-5", std::nullopt},
        ReadCase{"TrailingText", "300x200+10+20px", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
