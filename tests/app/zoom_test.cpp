/*
 * Zooms the map by keys, wheel and pinch and checks that everything tied to the picture follows
 * the scale: scroll ranges, hover, clicks, the overview frame, marks, spoken descriptions and the
 * halved copies kept in memory. The steps out from 1:1 are halvings and then the scale at which
 * the whole picture fits the view. View pixels turn into picture pixels by adding the scroll
 * position and dividing by the scale, and the expected numbers below are worked out that way. Many
 * tests run a table of steps on one window, where each step starts from the state the previous one
 * left.
 */
#include "catalogue/where.h"
#include "geometry/scale.h"
#include "pictures/picture_levels.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QScrollBar>
#include <QWheelEvent>
#include <cstdint>
#include <functional>
#include <numeric>
#include <optional>

namespace velmora::app::testing {
namespace {

namespace geo = velmora::geometry;

// Numerator over denominator: one drawn pixel for two picture pixels.
constexpr geo::Scale Half{1, 2};
constexpr geo::Scale Quarter{1, 4};
// The province fits the designed view across: 642 of its 3248 columns.
constexpr geo::Scale WholeProvince{321, 1624};
// The button numbers count from 1 through all the pages, while the entry is a list position
// counted from 0.
constexpr int CavesButton = 9;
constexpr int BleakFlatsCaveEntry = 5;
constexpr int AnvilButton = 18;
constexpr int BrumaButton = 14;

class ZoomTest : public WindowTest {
protected:
    void SetUp() override { WindowTest::SetUp(); }

    // Nothing is left for the tile worker to decode around the view.
    void waitForCopies() { TileWorker::instance().waitUntilIdle(); }

    geo::Scale scale() { return ui().Image1->scale(); }
    void key(QWidget* from, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::keyClick(from, key, modifiers);
    }
    // Goes to a list rather than to the map, so each use also relies on the key working away from
    // the map.
    void zoomOut() { key(ui().ListBox1, Qt::Key_Minus); }
    void locateBleakFlatsCave() {
        ui().RadioButton(CavesButton)->click();
        clickEntry(ui().ListBox1, BleakFlatsCaveEntry);
        // The cave is at (1090, 1151) in the province and half the view is (323, 305), so centring
        // it gives (767, 846). A failed ASSERT here leaves the helper, not the calling test.
        ASSERT_EQ(position(), (geo::ScrollPosition{767, 846}));
    }
    // Moves the fake pointer and runs one hover tick by hand, so the result does not wait for the
    // timer. The point is in view pixels, whatever the scroll position and scale.
    void restPointerAt(geo::ViewPoint at) {
        pointer().position = ui().ScrollBox1->viewport()->mapToGlobal(QPoint(at.x, at.y));
        WindowProbe::hoverTick(form());
    }
    void clickMapAt(geo::ViewPoint at) {
        const QPoint global = ui().ScrollBox1->viewport()->mapToGlobal(QPoint(at.x, at.y));
        pointer().position = global;
        // The event needs a point in Image1's own coordinates, which shift as the map scrolls, so
        // it is worked back from the global one. The fake pointer is set to that same point.
        QTest::mouseClick(ui().Image1, Qt::LeftButton, {}, ui().Image1->mapFromGlobal(global));
    }
    void ctrlWheel(geo::ViewPoint at, int delta) {
        QWidget* viewport = ui().ScrollBox1->viewport();
        const QPoint local = ui().Image1->mapFrom(viewport, QPoint(at.x, at.y));
        // The turn is given as an angle, where 120 is one notch of a common mouse wheel; a
        // negative turn zooms out. The pixel distance stays empty and there is no scroll phase, as
        // with a plain mouse.
        QWheelEvent wheel(local, ui().Image1->mapToGlobal(local), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(ui().Image1, &wheel);
    }
    QImage mapShown() { return ui().ScrollBox1->viewport()->grab().toImage(); }
    geo::Size ranges() { return ui().ScrollBox1->ranges(); }
};

TEST_F(ZoomTest, TheKeysZoomFromAnywhereInTheWindow) {
    struct Case {
        const char* name;
        QWidget* from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        geo::Scale before;
        geo::Scale after;
    };
    // The order matters: each case begins at the scale the one before it ended with, going out to
    // the whole province and back in to 1:1. A case put in between must keep that chain unbroken.
    const Case cases[] = {
        {"Ctrl+minus on a list zooms out", ui().ListBox1, Qt::Key_Minus, Qt::ControlModifier,
         geo::OneToOne, Half},
        {"Ctrl and the keypad's minus on the map zooms out", ui().ScrollBox1, Qt::Key_Minus,
         Qt::ControlModifier | Qt::KeypadModifier, Half, Quarter},
        {"Ctrl+minus on a button zooms to the whole province", ui().RadioButton(3), Qt::Key_Minus,
         Qt::ControlModifier, Quarter, WholeProvince},
        {"past the whole province there is no further step", ui().ScrollBox1, Qt::Key_Minus,
         Qt::ControlModifier, WholeProvince, WholeProvince},
        {"Ctrl+plus zooms in", ui().Image2, Qt::Key_Plus, Qt::ControlModifier, WholeProvince,
         Quarter},
        {"Ctrl+= zooms in", ui().TabbedNotebook1, Qt::Key_Equal, Qt::ControlModifier, Quarter,
         Half},
        {"Ctrl and the keypad's plus zooms in", ui().ListBox2, Qt::Key_Plus,
         Qt::ControlModifier | Qt::KeypadModifier, Half, geo::OneToOne},
        {"past 1:1 there is no further step in", ui().ListBox1, Qt::Key_Plus, Qt::ControlModifier,
         geo::OneToOne, geo::OneToOne},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stops at the first break in the chain, since every later case would start from the wrong
        // scale.
        ASSERT_EQ(scale(), c.before);
        key(c.from, c.key, c.modifiers);
        EXPECT_EQ(scale(), c.after);
    }
    // Two steps out, to 1:4, so that Ctrl+0 is seen to jump straight to 1:1 rather than take one
    // step in.
    zoomOut();
    zoomOut();
    key(ui().ListBox3, Qt::Key_0);
    EXPECT_EQ(scale(), geo::OneToOne) << "Ctrl+0 goes back to 1:1";
}

TEST_F(ZoomTest, AtEveryScaleTheRangesAreThePictureAtThatScale) {
    struct Step {
        geo::Scale scale;
        geo::Size ranges;
    };
    // 3248 x 2633 halved and halved again, rounding down; the whole province 3248 * 321 / 1624
    // across and 2633 * 321 / 1624 down.
    const Step steps[] = {{geo::OneToOne, {3248, 2633}},
                          {Half, {1624, 1316}},
                          {Quarter, {812, 658}},
                          {WholeProvince, {642, 520}}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.scale.denominator);
        EXPECT_EQ(scale(), step.scale);
        EXPECT_EQ(ranges(), step.ranges);
        // The last of these calls is made at the whole province, where there is no further step;
        // the ranges are checked again after the loop to show that nothing moved.
        zoomOut();
    }
    // The whole province sits in the view's top-left corner, no scroll bar needed.
    EXPECT_EQ(ui().Image1->pos(), QPoint(0, 0));
    EXPECT_EQ(ranges(), (geo::Size{642, 520}));
    // The scroll bars go with the next pass of the event loop.
    QCoreApplication::processEvents();
    EXPECT_FALSE(ui().ScrollBox1->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(ui().ScrollBox1->verticalScrollBar()->isVisible());
}

TEST_F(ZoomTest, ZoomedOutHoverClickAndFrameTakeTheScale) {
    locateBleakFlatsCave();
    zoomOut();
    ASSERT_EQ(scale(), Half);
    // Out from the cave by key, the cave stays in the middle.
    EXPECT_EQ(position(), (geo::ScrollPosition{222, 270}));
    // An empty spot comes first, so that the name seen next must come from the new position and
    // not from an earlier hover.
    restPointerAt({20, 20});
    EXPECT_EQ(panel(0), QString()) << "no place there";
    // The cave (1090, 1151) is drawn at (545, 575), in view at (323, 305).
    restPointerAt({323, 305});
    EXPECT_EQ(panel(0), QStringLiteral("Bleak Flats Cave"));
    // The view's part of the province: (444, 540)-(1736, 1760) in picture pixels.
    EXPECT_EQ(marksBounds(), QRect(QPoint(27, 33), QPoint(105, 109)));
    clickMapAt({400, 300});
    // The clicked pixel goes to the middle, reckoned in drawn pixels: 222 + 400 - 323 = 299 and
    // 270 + 300 - 305 = 265.
    EXPECT_EQ(position(), (geo::ScrollPosition{299, 265}));
    // (598, 530)-(1890, 1750) in picture pixels.
    EXPECT_EQ(marksBounds(), QRect(QPoint(36, 33), QPoint(115, 109)));

    zoomOut();
    zoomOut();
    ASSERT_EQ(scale(), WholeProvince);
    // At 642 x 520 the whole picture fits the view, so there is nowhere to scroll. For the same
    // reason the click further down leaves the position at (0, 0).
    EXPECT_EQ(position(), (geo::ScrollPosition{0, 0}));
    restPointerAt({20, 20});
    ASSERT_EQ(panel(0), QString());
    // The cave's view pixel at the whole-province scale: 1090 * 321 / 1624, 1151 * 321 / 1624.
    restPointerAt({215, 227});
    EXPECT_EQ(panel(0), QStringLiteral("Bleak Flats Cave"));
    // The frame is (0, 0)-(197, 163): its bottom row lies below the overview's 162 rows, as it
    // does at 1:1 with the view at the bottom.
    EXPECT_EQ(marksBounds(), QRect(QPoint(0, 0), QPoint(197, 161)))
        << "the whole province is in view";
    clickMapAt({215, 227});
    EXPECT_EQ(position(), (geo::ScrollPosition{0, 0}));
}

TEST_F(ZoomTest, TheWholeProvinceStaysWholeAsTheWindowChangesSize) {
    for (int step = 0; step < 3; ++step) {
        zoomOut();
    }
    ASSERT_EQ(scale(), WholeProvince);
    struct Case {
        const char* name;
        QSize window;
    };
    // The side panel takes 200 of the width. A window 520 wide leaves about 320 for the map, less
    // than 3248 / 8 = 406, so 1:8 now comes before the whole. One 1400 wide leaves about 1200,
    // more than 3248 / 4 = 812, so 1:4 is no longer a step. In both the map must stay at the whole
    // province and not fall onto a halving.
    const Case cases[] = {
        {"a smaller window, with more halvings before the whole", {520, 420}},
        {"a larger window, with fewer", {1400, 1000}},
        {"the designed size again", {DesignedClientWidth, DesignedClientHeight}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form().resize(c.window);
        QCoreApplication::processEvents();
        // The smaller of the room's two ratios to the province's size, in lowest terms, and the
        // province drawn at it, rounding down.
        const geo::Size room = ui().ScrollBox1->room();
        // Compares width / 3248 with height / 2633 by cross-multiplying, so no fraction is
        // rounded. The smaller ratio decides, as the larger would push the other side out of the
        // room.
        const bool acrossDecides =
            std::int64_t{room.width} * 2633 <= std::int64_t{room.height} * 3248;
        const int numerator = acrossDecides ? room.width : room.height;
        const int denominator = acrossDecides ? 3248 : 2633;
        const int common = std::gcd(numerator, denominator);
        // At the designed size the room is 642 across; 642 / 3248 divided by the common factor 2
        // gives 321 / 1624, the constant above.
        EXPECT_EQ(scale(), (geo::Scale{numerator / common, denominator / common}));
        EXPECT_EQ(ranges(),
                  (geo::Size{static_cast<int>(std::int64_t{3248} * numerator / denominator),
                             static_cast<int>(std::int64_t{2633} * numerator / denominator)}));
        EXPECT_TRUE(
            ui().ScrollBox1->accessibleDescription().endsWith(QStringLiteral("whole province")));
    }
}

TEST_F(ZoomTest, APinchZoomsAboutThePointer) {
    ui().ScrollBox1->setPosition({1000, 800});
    // Sends one zoom gesture event by two fingers. Its value is the change since the last event,
    // so successive calls add up.
    const auto pinch = [&](qreal value) {
        // The pointer stays at (100, 50) in the view while the picture under it moves.
        const QPointF at = ui().Image1->mapFrom(ui().ScrollBox1->viewport(), QPoint(100, 50));
        QNativeGestureEvent gesture(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(),
                                    2, at, at, ui().Image1->mapToGlobal(at), value, QPointF());
        QApplication::sendEvent(ui().Image1, &gesture);
    };
    pinch(-0.1);
    EXPECT_EQ(scale(), geo::OneToOne) << "a small pinch is not yet a step";
    // Together with the first pinch this makes -0.3, enough for one step out.
    pinch(-0.2);
    ASSERT_EQ(scale(), Half);
    // The picture point under the pointer is (1000 + 100, 800 + 50) = (1100, 850). At 1:2 it is
    // drawn at (550, 425), and taking off the pointer's (100, 50) leaves (450, 375).
    EXPECT_EQ(position(), (geo::ScrollPosition{450, 375}));
    pinch(0.35);
    EXPECT_EQ(scale(), geo::OneToOne);
    EXPECT_EQ(position(), (geo::ScrollPosition{1000, 800}));
}

TEST_F(ZoomTest, CtrlAndTheWheelZoomAboutThePointer) {
    ui().ScrollBox1->setPosition({1000, 800});
    ctrlWheel({100, 50}, -120);
    ASSERT_EQ(scale(), Half);
    // The picture point (1100, 850) under the pointer stays under it.
    EXPECT_EQ(position(), (geo::ScrollPosition{450, 375}));
    ctrlWheel({100, 50}, 120);
    EXPECT_EQ(scale(), geo::OneToOne);
    // The way back is exact, as (450 + 100) * 2 - 100 = 1000 and (375 + 50) * 2 - 50 = 800:
    // zooming out and in at one spot does not make the map drift.
    EXPECT_EQ(position(), (geo::ScrollPosition{1000, 800}));
    // A touchpad's small turns add up to a step.
    ctrlWheel({100, 50}, -60);
    EXPECT_EQ(scale(), geo::OneToOne);
    ctrlWheel({100, 50}, -60);
    EXPECT_EQ(scale(), Half);
}

// What one gesture leaves short of a step is not carried into the next: a touchpad tells where
// its scrolling begins and ends, and a pinch where it begins and ends.
TEST_F(ZoomTest, ANewGestureStartsFromNoWayAtAll) {
    // Sends a wheel event that tells of a phase and nothing else: no turn and no Ctrl. Whatever it
    // changes is due to the phase alone.
    const auto phase = [&](Qt::ScrollPhase p) {
        const QPoint local = ui().Image1->mapFrom(ui().ScrollBox1->viewport(), QPoint(100, 50));
        QWheelEvent wheel(local, ui().Image1->mapToGlobal(local), QPoint(), QPoint(), Qt::NoButton,
                          Qt::NoModifier, p, false);
        QApplication::sendEvent(ui().Image1, &wheel);
    };
    const auto pinch = [&](Qt::NativeGestureType type, qreal value) {
        const QPointF at = ui().Image1->mapFrom(ui().ScrollBox1->viewport(), QPoint(100, 50));
        QNativeGestureEvent gesture(type, QPointingDevice::primaryPointingDevice(), 2, at, at,
                                    ui().Image1->mapToGlobal(at), value, QPointF());
        QApplication::sendEvent(ui().Image1, &gesture);
    };
    // The edge is the event that begins or ends a gesture, and the half is a movement worth at
    // least half a step but less than a whole one.
    struct Case {
        const char* name;
        std::function<void()> edge;
        std::function<void()> half;
    };
    const Case cases[] = {
        {"a touchpad's scrolling ended", [&] { phase(Qt::ScrollEnd); },
         [&] {
             ctrlWheel({100, 50}, -60);
         }},
        {"a touchpad's scrolling begun", [&] { phase(Qt::ScrollBegin); },
         [&] {
             ctrlWheel({100, 50}, -60);
         }},
        {"a pinch ended", [&] { pinch(Qt::EndNativeGesture, 0); },
         [&] { pinch(Qt::ZoomNativeGesture, -0.15); }},
        {"a pinch begun", [&] { pinch(Qt::BeginNativeGesture, 0); },
         [&] { pinch(Qt::ZoomNativeGesture, -0.15); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first half is dropped at the edge, so the second starts again from nothing and stays
        // at 1:1. The third then joins the second: -60 and -60 make -120, or -0.15 and -0.15 make
        // -0.3, and the step is taken.
        c.half();
        c.edge();
        c.half();
        EXPECT_EQ(scale(), geo::OneToOne) << "two halves of two gestures made a step";
        c.half();
        EXPECT_EQ(scale(), Half) << "two halves of one gesture are a step";
        // Back to 1:1, and one more edge to clear any remainder, so that the next case begins with
        // neither a scale nor a part step left over.
        key(ui().ListBox1, Qt::Key_0);
        c.edge();
    }
}

TEST_F(ZoomTest, AChosenPlaceIsShownAt1To1AsDesigned) {
    ui().RadioButton(CavesButton)->click();
    zoomOut();
    zoomOut();
    ASSERT_EQ(scale(), Quarter);
    // Chosen at 1:4, the place must end up just as it would from 1:1, with the same position and
    // the same overview frame.
    clickEntry(ui().ListBox1, BleakFlatsCaveEntry);
    EXPECT_EQ(scale(), geo::OneToOne);
    EXPECT_EQ(ranges(), (geo::Size{3248, 2633}));
    EXPECT_EQ(position(), (geo::ScrollPosition{767, 846}));
    // The cave stands at (1090 - 767, 1151 - 846) = (323, 305) in the view, so the label is 10
    // pixels to its left and 15 below.
    EXPECT_EQ(labelAt(), (geo::ViewPoint{313, 320}));
    EXPECT_EQ(marksBounds(), QRect(QPoint(46, 52), QPoint(86, 90)));
}

TEST_F(ZoomTest, ACategoryKeepsTheScaleAndACityOpensAt1To1) {
    zoomOut();
    ui().RadioButton(2)->click();
    EXPECT_EQ(scale(), Half) << "a category choice keeps the scale";
    ui().TabbedNotebook1->setCurrentIndex(1);
    ui().RadioButton(18)->click();
    EXPECT_EQ(scale(), geo::OneToOne) << "a city opens at 1:1";
    EXPECT_EQ(ranges(), (geo::Size{1488, 830}));
    zoomOut();
    ASSERT_NE(scale(), geo::OneToOne);
    ui().ScrollBox1->setPosition({100, 50});
    // Hover stays off on a city map at any scale.
    ui().StatusBar1->setPanelText(0, QStringLiteral("Anvil"));
    restPointerAt({300, 200});
    EXPECT_EQ(panel(0), QStringLiteral("Anvil"));
    // Back on the province, at 1:1.
    ui().TabbedNotebook1->setCurrentIndex(0);
    ui().RadioButton(1)->click();
    // The province was at 1:2 when the city was opened, but that scale is not remembered: coming
    // back from a city starts at 1:1.
    EXPECT_EQ(scale(), geo::OneToOne);
    EXPECT_EQ(ranges(), (geo::Size{3248, 2633}));
}

TEST_F(ZoomTest, ZoomedOutTheChosenKindIsMarkedAndAt1To1NothingIs) {
    // Taken before any kind is chosen, as the reference for a map without marks.
    const QImage plain = mapShown();
    ui().RadioButton(CavesButton)->click();
    EXPECT_TRUE(mapShown() == plain) << "at 1:1 nothing is drawn over the picture";
    key(ui().ListBox1, Qt::Key_Minus);
    key(ui().ListBox1, Qt::Key_Minus);
    key(ui().ListBox1, Qt::Key_Minus);
    ASSERT_EQ(scale(), WholeProvince);
    EXPECT_EQ(ui().Image1->marks().size(), 89U);
    // Tiles decoded late would change the picture under the marks. Waiting for the worker before
    // this grab keeps such changes out of the comparison with the next one.
    waitForCopies();
    const QImage caves = mapShown();
    ui().TabbedNotebook1->setCurrentIndex(2);
    ui().RadioButton(11)->click();
    ASSERT_EQ(scale(), WholeProvince);
    EXPECT_EQ(ui().Image1->marks().size(), 7U);
    EXPECT_FALSE(mapShown() == caves) << "another kind, other marks";
    // Turning the page unchecks the chosen button, and with no kind chosen the marks have to go as
    // well.
    ui().TabbedNotebook1->setCurrentIndex(0);
    EXPECT_TRUE(ui().Image1->marks().empty()) << "no kind chosen, none marked";
}

TEST_F(ZoomTest, TheMapTellsItsScale) {
    const QString scales[] = {QStringLiteral("1:2"), QStringLiteral("1:4"),
                              QStringLiteral("whole province")};
    // Kept from before the first zoom, as the loop that follows leaves the map at the whole
    // province.
    const QString atOneToOne = ui().ScrollBox1->accessibleDescription();
    for (const QString& scale : scales) {
        EXPECT_FALSE(atOneToOne.endsWith(scale)) << "1:1 tells no scale";
    }
    for (const QString& scale : scales) {
        zoomOut();
        EXPECT_TRUE(ui().ScrollBox1->accessibleDescription().endsWith(QStringLiteral(", ") + scale))
            << ui().ScrollBox1->accessibleDescription().toStdString();
    }
}

// The words the view tells after every step are those of the point in its middle, worked out
// here from the scroll positions, the view's outer size and the scale: the first picture pixel
// drawn under the middle, or with the whole picture in view the picture's own middle.
TEST_F(ZoomTest, TheMapsWordsTellTheMiddleOfTheViewNowShown) {
    constexpr int ImperialCityButton = 17;
    // Gives the map the keyboard focus before the key, as for a user who zooms from the map
    // itself; zoomOut sends its key to a list instead.
    const auto zoomKey = [this](Qt::Key k) {
        ui().ScrollBox1->setFocus(Qt::OtherFocusReason);
        key(ui().ScrollBox1, k);
    };
    // What one step does and what the view should say after it. No city means the province map,
    // the located name is empty when no place has been located, and the scale words are empty at
    // 1:1.
    struct Step {
        const char* name;
        std::function<void()> act;
        std::optional<catalogue::CityId> city;
        const char* located;
        const char* scaleWords;
        bool whole;
    };
    const Step steps[] = {
        {"at the start", [] {}, std::nullopt, "", "", false},
        {"out from the cave, from the map",
         [&] {
             locateBleakFlatsCave();
             zoomKey(Qt::Key_Minus);
         },
         std::nullopt, "Bleak Flats Cave", "1:2", false},
        {"a step further out", [&] { zoomKey(Qt::Key_Minus); }, std::nullopt, "Bleak Flats Cave",
         "1:4", false},
        {"out to the whole province", [&] { zoomKey(Qt::Key_Minus); }, std::nullopt,
         "Bleak Flats Cave", "whole province", true},
        {"a step in", [&] { zoomKey(Qt::Key_Plus); }, std::nullopt, "Bleak Flats Cave", "1:4",
         false},
        {"back to 1:1", [&] { zoomKey(Qt::Key_0); }, std::nullopt, "Bleak Flats Cave", "", false},
        {"a city map opened in a smaller window, which has a 1:4 step for it",
         [&] {
             // At the designed size the whole Imperial City map, 2160 x 2167, already fits at a
             // scale above 1:4, so that step would not exist. With about 320 pixels across, 2160 /
             // 4 = 540 is still too wide and 1:4 comes before the whole. The resize is handled
             // before the city opens, so its steps are reckoned for the smaller room.
             form().resize(520, 420);
             QCoreApplication::processEvents();
             ui().TabbedNotebook1->setCurrentIndex(1);
             ui().RadioButton(ImperialCityButton)->click();
         },
         catalogue::CityId::ImperialCity, "", "", false},
        {"the page turned, which unchecks its button, and the map scrolled",
         [&] {
             // After this no city button is checked, yet the words must still be about the city,
             // as that is the map on show.
             ui().TabbedNotebook1->setCurrentIndex(2);
             ui().ScrollBox1->setPosition({900, 1100});
         },
         catalogue::CityId::ImperialCity, "", "", false},
        {"the city out to 1:2", [&] { zoomKey(Qt::Key_Minus); }, catalogue::CityId::ImperialCity,
         "", "1:2", false},
        {"the city out to 1:4", [&] { zoomKey(Qt::Key_Minus); }, catalogue::CityId::ImperialCity,
         "", "1:4", false},
        {"the whole city map", [&] { zoomKey(Qt::Key_Minus); }, catalogue::CityId::ImperialCity, "",
         "whole map", true},
        {"the window back at its designed size",
         [&] { form().resize(DesignedClientWidth, DesignedClientHeight); },
         catalogue::CityId::ImperialCity, "", "whole map", true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        QCoreApplication::processEvents();
        const geo::ScrollPosition at = position();
        const geo::Size outer = ui().ScrollBox1->outerSize();
        const geo::Scale s = scale();
        const catalogue::PictureSize picture =
            step.city ? catalogue::city(*step.city).size : catalogue::ProvinceMapSize;
        // Works along one axis and is called once for each. Out from the cave at 1:2, the scroll
        // of 222 plus half of 646 is 545, and 545 * 2 = 1090. Adding numerator - 1 before dividing
        // rounds up, to the first picture pixel drawn there.
        const auto middle = [&](int scroll, int extent, int pictureExtent) {
            // The whole picture may be smaller than the view, so the middle of the view need not
            // be the middle of the picture. The province gives (1624, 1316).
            if (step.whole) {
                return pictureExtent / 2;
            }
            const std::int64_t drawn = scroll + extent / 2;
            return static_cast<int>((drawn * s.denominator + s.numerator - 1) / s.numerator);
        };
        const catalogue::MapPoint told{middle(at.horizontal, outer.width, picture.width),
                                       middle(at.vertical, outer.height, picture.height)};
        // The sentence is built by the catalogue's own functions; what this test works out for
        // itself is the point, the map and the scale put into it.
        std::string words =
            step.city ? catalogue::cityViewInWords(catalogue::city(*step.city), told, step.located)
                      : catalogue::provinceViewInWords(told, step.located);
        if (*step.scaleWords != '\0') {
            words += std::string(", ") + step.scaleWords;
        }
        // Read through the accessibility interface, the way a screen reader asks for it, and not
        // from the widget's property.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(ui().ScrollBox1)
                      ->text(QAccessible::Description)
                      .toStdString(),
                  words);
    }
}

TEST_F(ZoomTest, OnlyAMapZoomedOutHoldsItsHalvedCopies) {
    PictureHolder& province = pictures().province();
    PictureHolder& anvil = pictures().city(catalogue::CityId::Anvil);
    struct Step {
        const char* name;
        std::function<void()> act;
        bool provinceHolds;
        bool anvilHolds;
    };
    // The steps build on each other. The province map keeps its copies throughout, even while a
    // city is shown, whereas Anvil has them from its first zoom out until another city takes its
    // place.
    const Step steps[] = {
        {"the province map holds its own from the start, for its first zoom out",
         [&] { locateBleakFlatsCave(); }, true, false},
        {"zoomed out, the province map has them", [&] { zoomOut(); }, true, false},
        {"a city map opened at 1:1 has none",
         [&] {
             ui().TabbedNotebook1->setCurrentIndex(1);
             ui().RadioButton(AnvilButton)->click();
         },
         true, false},
        {"zoomed out, the city map has them", [&] { zoomOut(); }, true, true},
        {"the next city shown lets them go", [&] { ui().RadioButton(BrumaButton)->click(); }, true,
         false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(pictures().holdsLevels(province), step.provinceHolds);
        EXPECT_EQ(pictures().holdsLevels(anvil), step.anvilHolds);
    }
}

} // namespace
} // namespace velmora::app::testing
