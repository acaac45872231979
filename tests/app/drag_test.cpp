#include "window_fixture.h"

#include <QApplication>

namespace velmora::app::testing {
namespace {

class DragTest : public WindowTest {
protected:
    void scrollTo(geometry::ScrollPosition to) {
        ui().ScrollBox1->setPosition(to);
        ASSERT_EQ(position(), to);
    }

    // The screen point of a view pixel.
    QPoint screenAt(geometry::ViewPoint at) {
        return ui().ScrollBox1->viewport()->mapToGlobal(QPoint(at.x, at.y));
    }

    // Presses the picture at one view pixel, moves the pointer through `way` (view pixels, as
    // the screen sees them) and lets go at the last; the pointer source follows throughout.
    void pressMoveRelease(geometry::ViewPoint from,
                          std::initializer_list<geometry::ViewPoint> way) {
        MapPicture* picture = ui().Image1;
        QPoint global = screenAt(from);
        pointer().position = global;
        QTest::mousePress(picture, Qt::LeftButton, {}, picture->mapFromGlobal(global));
        for (const geometry::ViewPoint& at : way) {
            // The view is still where the press found it while the move is worked out.
            global = screenAt(at);
            pointer().position = global;
            QTest::mouseMove(picture, picture->mapFromGlobal(global));
        }
        QTest::mouseRelease(picture, Qt::LeftButton, {}, picture->mapFromGlobal(global));
    }

    void overviewPressMoveRelease(QPoint from, std::initializer_list<QPoint> way) {
        OverviewPicture* overview = ui().Image2;
        QPoint at = from;
        pointer().position = overview->mapToGlobal(at);
        QTest::mousePress(overview, Qt::LeftButton, {}, at);
        for (const QPoint& next : way) {
            at = next;
            pointer().position = overview->mapToGlobal(at);
            QTest::mouseMove(overview, at);
        }
        QTest::mouseRelease(overview, Qt::LeftButton, {}, at);
    }
};

// The overview frames below are the view's 646 x 610 pixels from its scroll position on the
// 3248 x 2633 province map, taken to the 198 x 164 overview and rounded down: from (1100, 850)
// the corners are 1100 * 198 / 3248 = 67, 850 * 164 / 2633 = 52, 1746 * 198 / 3248 = 106 and
// 1460 * 164 / 2633 = 90.
TEST_F(DragTest, DraggingTheMapMovesTheViewByTheWayDraggedAndIsNoClick) {
    struct Case {
        const char* what;
        geometry::ScrollPosition from;
        std::initializer_list<geometry::ViewPoint> way;
        geometry::ScrollPosition to;
        QRect frame;
    } cases[] = {
        {"up and left, in steps",
         {1000, 800},
         {{290, 300}, {250, 280}, {200, 250}},
         {1100, 850},
         QRect(QPoint(67, 52), QPoint(106, 90))},
        {"down and right",
         {1000, 800},
         {{400, 420}},
         {900, 680},
         QRect(QPoint(54, 42), QPoint(94, 80))},
        {"past the top-left corner clamps",
         {30, 20},
         {{400, 400}},
         {0, 0},
         QRect(QPoint(0, 0), QPoint(39, 37))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scrollTo(c.from);
        pressMoveRelease({300, 300}, c.way);
        EXPECT_EQ(position(), c.to);
        EXPECT_EQ(marksBounds(), c.frame);
    }
}

TEST_F(DragTest, APressThatStaysWithinTheDragDistanceIsAClick) {
    scrollTo({1000, 800});
    const int shortOfDrag = QApplication::startDragDistance() - 1;
    ASSERT_GT(shortOfDrag, 0);
    pressMoveRelease({496, 327}, {{496 + shortOfDrag, 327}});
    // Centred on the released pixel, as a click centres.
    EXPECT_EQ(position(), (geometry::ScrollPosition{1000 + 496 + shortOfDrag - 323, 822}));
}

TEST_F(DragTest, TheMapShowsAClosedHandOnlyWhileDragging) {
    scrollTo({1000, 800});
    MapPicture* picture = ui().Image1;
    const Qt::CursorShape designed = picture->cursor().shape();
    const QPoint press = picture->mapFromGlobal(screenAt({300, 300}));
    QTest::mousePress(picture, Qt::LeftButton, {}, press);
    EXPECT_EQ(picture->cursor().shape(), designed);
    QTest::mouseMove(picture, press + QPoint(40, 0));
    EXPECT_EQ(picture->cursor().shape(), Qt::ClosedHandCursor);
    QTest::mouseRelease(picture, Qt::LeftButton, {}, press + QPoint(40, 0));
    EXPECT_EQ(picture->cursor().shape(), designed);
}

TEST_F(DragTest, DraggingTheOverviewFrameMovesTheViewWithIt) {
    scrollTo({1000, 800});
    const QRect frame = marksBounds();
    ASSERT_EQ(frame, QRect(QPoint(60, 49), QPoint(100, 87)));
    // 20 overview pixels across and 10 down: 20 * 3248 / 198 and 10 * 2633 / 164 map pixels.
    overviewPressMoveRelease(frame.center(),
                             {frame.center() + QPoint(5, 5), frame.center() + QPoint(20, 10)});
    EXPECT_EQ(position(), (geometry::ScrollPosition{1000 + 328, 800 + 160}));
    EXPECT_EQ(marksBounds(), QRect(QPoint(80, 59), QPoint(120, 97)));
}

TEST_F(DragTest, OnTheOverviewAPressOutsideTheFrameOrAShortOneStaysAClick) {
    scrollTo({1000, 800});
    const QRect frame = marksBounds();
    // Outside the frame, a drag is a click where it is let go: it centres there.
    overviewPressMoveRelease({10, 150}, {{40, 150}, {99, 82}});
    EXPECT_EQ(position(), (geometry::ScrollPosition{1301, 1011}));
    // Inside the frame, a short press centres on its point too.
    scrollTo({1000, 800});
    overviewPressMoveRelease(frame.center(), {frame.center() + QPoint(1, 0)});
    const QPoint at = frame.center() + QPoint(1, 0);
    EXPECT_EQ(position(),
              (geometry::ScrollPosition{at.x() * 3248 / 198 - 323, at.y() * 2633 / 164 - 305}));
}

TEST_F(DragTest, OverACityMapTheOverviewHasNoFrameToDrag) {
    ui().TabbedNotebook1->setCurrentIndex(1);
    ui().RadioButton(17)->click();
    scrollTo({300, 400});
    overviewPressMoveRelease({99, 82}, {{110, 90}, {130, 100}});
    EXPECT_EQ(position(), (geometry::ScrollPosition{300, 400}));
}

} // namespace
} // namespace velmora::app::testing
