/*
 * Checks what pointer clicks and hovering do to the scroll position, the place label and the first
 * status panel of the map window. The click and hover helpers put the fixture's pointer at a
 * global position first and then send the mouse event or run the hover poll, so both refer to the
 * same spot. View points count from the corner of the scroll viewport, and adding the scroll
 * position turns them into picture points at 1:1. The centring sums take 323 and 305 as half the
 * view's width and height.
 */
#include "catalogue/catalogue.h"
#include "window_fixture.h"

namespace velmora::app::testing {
namespace {

class PointerTest : public WindowTest {
protected:
    // Puts the pointer over a view pixel and clicks the picture there.
    void clickMapAt(geometry::ViewPoint at) {
        // The picture scrolls under the viewport, so the view pixel goes through global
        // coordinates to reach the picture's own.
        const QPoint global = ui().ScrollBox1->viewport()->mapToGlobal(QPoint(at.x, at.y));
        pointer().position = global;
        QTest::mouseClick(ui().Image1, Qt::LeftButton, {}, ui().Image1->mapFromGlobal(global));
    }
    void clickOverviewAt(int x, int y) {
        pointer().position = ui().Image2->mapToGlobal(QPoint(x, y));
        QTest::mouseClick(ui().Image2, Qt::LeftButton, {}, QPoint(x, y));
    }
    void restPointerAt(geometry::ViewPoint at) {
        pointer().position = ui().ScrollBox1->viewport()->mapToGlobal(QPoint(at.x, at.y));
        // Runs the hover poll at once instead of waiting for it.
        WindowProbe::hoverTick(form());
    }
    void scrollTo(int h, int v) {
        ui().ScrollBox1->setHorizontalPosition(h);
        ui().ScrollBox1->setVerticalPosition(v);
        // The target must lie within the scroll ranges or this fails. The failure ends only the
        // helper, not the calling test.
        ASSERT_EQ(position(), (geometry::ScrollPosition{h, v}));
    }
};

// The clicked pixel moves to the middle: 1000 + 496 - 323 = 1173 across and 800 + 327 - 305 = 822
// down. At the origin 100 - 323 is negative, so the view stays at 0.
TEST_F(PointerTest, MapClickCentresTheViewOnTheClickedPixel) {
    struct Case {
        const char* what;
        geometry::ScrollPosition from;
        geometry::ViewPoint at;
        geometry::ScrollPosition to;
    } cases[] = {
        {"middle of the map", {1000, 800}, {496, 327}, {1173, 822}},
        {"upper left of the view at the origin", {0, 0}, {100, 80}, {0, 0}},
        {"right edge clamps", {2500, 100}, {600, 300}, {2500 + 600 - 323, 100 + 300 - 305}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scrollTo(c.from.horizontal, c.from.vertical);
        clickMapAt(c.at);
        // The furthest scroll is the map's width of 3248 less the visible width, which caps the
        // 2777 of the right edge case.
        const int maxH = 3248 - ui().ScrollBox1->visibleSize().width;
        EXPECT_EQ(position().horizontal, std::min(c.to.horizontal, maxH));
        EXPECT_EQ(position().vertical, c.to.vertical);
    }
}

TEST_F(PointerTest, MapClickWorksOnACityMap) {
    ui().TabbedNotebook1->setCurrentIndex(1);
    ui().RadioButton(17)->click();
    scrollTo(300, 400);
    clickMapAt({500, 400});
    EXPECT_EQ(position(), (geometry::ScrollPosition{300 + 500 - 323, 400 + 400 - 305}));
}

TEST_F(PointerTest, MapClickLeavesLabelAndStatusAlone) {
    form().Pokaz("Anga", "1920", "486");
    const geometry::ViewPoint label = labelAt();
    const geometry::ScrollPosition before = position();
    clickMapAt({400, 350});
    EXPECT_EQ(ui().Label1->text(), QStringLiteral("Anga"));
    EXPECT_TRUE(ui().Label1->isVisible());
    EXPECT_EQ(panel(0), QStringLiteral("Anga"));
    const geometry::ScrollPosition after = position();
    // The label is fixed to the picture, so in the view it shifts by the scroll change with the
    // sign reversed.
    EXPECT_EQ(labelAt().x, label.x - (after.horizontal - before.horizontal));
    EXPECT_EQ(labelAt().y, label.y - (after.vertical - before.vertical));
}

TEST_F(PointerTest, ClickOnTheLabelDoesNotMoveTheView) {
    form().Pokaz("Anga", "1920", "486");
    const geometry::ScrollPosition before = position();
    const QPoint onLabel = ui().Label1->rect().center();
    pointer().position = ui().Label1->mapToGlobal(onLabel);
    QTest::mouseClick(ui().Label1, Qt::LeftButton, {}, onLabel);
    EXPECT_EQ(position(), before);
}

// Across, 99 on the overview stands for 1624 on the map, half of 3248, and 1624 - 323 gives 1301.
// The point 2,3 is too near the corner to be centred, so both positions stop at 0.
TEST_F(PointerTest, OverviewClickCentresTheMatchingProvincePoint) {
    clickOverviewAt(99, 82);
    EXPECT_EQ(position(), (geometry::ScrollPosition{1301, 1011}));
    clickOverviewAt(2, 3);
    EXPECT_EQ(position(), (geometry::ScrollPosition{0, 0}));
}

TEST_F(PointerTest, OverviewClickDoesNothingOverACityMap) {
    ui().TabbedNotebook1->setCurrentIndex(1);
    ui().RadioButton(13)->click();
    scrollTo(100, 50);
    clickOverviewAt(99, 82);
    EXPECT_EQ(position(), (geometry::ScrollPosition{100, 50}));
}

// With the view at 1500,200 the point 420,286 is picture point 1920,486, where Anga is. Its box
// takes in 1910 and 1930 but not 1909 or 1931.
TEST_F(PointerTest, HoverNamesThePlaceUnderThePointer) {
    scrollTo(1500, 200);
    struct Case {
        geometry::ViewPoint at;
        const char* name;
    } cases[] = {
        {{420, 286}, "Anga"}, {{430, 286}, "Anga"}, {{431, 286}, ""},
        {{409, 286}, ""},     {{410, 276}, "Anga"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.x);
        restPointerAt(c.at);
        EXPECT_EQ(panel(0), QString::fromLatin1(c.name));
    }
}

TEST_F(PointerTest, HoverOverADoomstoneEmptiesThePanel) {
    form().Pokaz("Somewhere", "1100", "1200");
    const geometry::ScrollPosition p = position();
    // The position is read after Pokaz, which may have moved the view, to turn picture point
    // 1086,1174 into a view point.
    restPointerAt({1086 - p.horizontal, 1174 - p.vertical});
    EXPECT_EQ(panel(0), QString());
}

TEST_F(PointerTest, ALocatedNameStaysUntilThePointerEntersTheView) {
    form().Pokaz("Anga", "1920", "486");
    const QPoint besideTheView = ui().Panel1->mapToGlobal(QPoint(50, 300));
    pointer().position = besideTheView;
    WindowProbe::hoverTick(form());
    EXPECT_EQ(panel(0), QStringLiteral("Anga"));
    const geometry::Size visible = ui().ScrollBox1->visibleSize();
    // An x equal to the visible width is the first column past the map, and -1 the last one before
    // it; neither counts as entering the view.
    restPointerAt({visible.width, 10});
    EXPECT_EQ(panel(0), QStringLiteral("Anga")) << "over the scroll bar";
    restPointerAt({-1, 10});
    EXPECT_EQ(panel(0), QStringLiteral("Anga")) << "over the border";
    restPointerAt({5, 5});
    EXPECT_EQ(panel(0), QString());
}

TEST_F(PointerTest, HoverLeavesThePanelAloneOverACityMap) {
    ui().TabbedNotebook1->setCurrentIndex(1);
    ui().RadioButton(17)->click();
    form().Pokaz("Wemeek's House", "587", "594");
    restPointerAt({100, 100});
    EXPECT_EQ(panel(0), QStringLiteral("Wemeek's House"));
}

// Picture point 1765,292 lies in more than one place's box.
TEST_F(PointerTest, OverlappingBoxesNameTheLaterRow) {
    scrollTo(1765 - 300, 292 - 200);
    restPointerAt({300, 200});
    EXPECT_EQ(panel(0), QStringLiteral("Castle Bruma"));
}

} // namespace
} // namespace velmora::app::testing
