/*
 * Drives the buttons, list, scroll box and overview picture as real Qt widgets, and checks the
 * canvas and marked overview pixel by pixel on small bitmaps. The widget tests bring a control
 * into a known state first and attach a signal spy or paint recorder afterwards, so that what the
 * setup fired is not counted. Where layout or painting matters, the widget is shown and waited for
 * until it is exposed. The drawing tests fill a bitmap with known colours, draw on it, then
 * compare single pixels, pixel counts or whole images with what is expected.
 */
#include "app/window/choice_button.h"
#include "app/window/choice_list.h"
#include "app/window/map_view.h"
#include "app/window/overview_picture.h"
#include "pictures/canvas.h"
#include "pictures/marked_overview.h"

#include <QApplication>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace velmora::app {
namespace {

// All three carry a full alpha byte, since QImage::pixel returns 0xff there for an RGB32 image and
// the tests compare the whole 32-bit value.
constexpr QRgb Black = 0xff000000;
constexpr QRgb White = 0xffffffff;
constexpr QRgb Paper = 0xff808080;

// The parent is declared first, so it is built before the buttons and destroyed after them. The
// buttons then leave it as they are destroyed, and it does not try to delete members it does not
// own as heap objects.
struct ButtonGroup {
    QWidget parent;
    ChoiceButton first{QStringLiteral("First"), &parent};
    ChoiceButton second{QStringLiteral("Second"), &parent};
};

TEST(ChoiceButton, CheckingUnchecksTheSiblingsBeforeTheHandlerRuns) {
    ButtonGroup group;
    group.first.click();
    // The states are recorded inside the handler, because after click() returns both would look
    // right even if the sibling had been unchecked too late.
    bool sawItselfChecked = false;
    bool sawSiblingUnchecked = false;
    QObject::connect(&group.second, &ChoiceButton::Click, [&] {
        sawItselfChecked = group.second.isChecked();
        sawSiblingUnchecked = !group.first.isChecked();
    });
    group.second.click();
    EXPECT_TRUE(sawItselfChecked);
    EXPECT_TRUE(sawSiblingUnchecked);
}

TEST(ChoiceButton, ClickOnTheCheckedButtonDoesNothing) {
    ButtonGroup group;
    group.first.click();
    // The spy starts after the first click, so it counts just the two repeats: one made by the
    // program, one by the mouse.
    QSignalSpy clicks(&group.first, &ChoiceButton::Click);
    group.first.click();
    QTest::mouseClick(&group.first, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(group.first.isChecked());
}

TEST(ChoiceButton, TheProgramCanUncheckEveryButtonSilently) {
    ButtonGroup group;
    group.first.click();
    QSignalSpy clicks(&group.first, &ChoiceButton::Click);
    // With no button checked, the later click on the same button is a real change again and has to
    // fire, unlike a click on a button that is still checked.
    group.first.uncheck();
    EXPECT_FALSE(group.first.isChecked());
    EXPECT_FALSE(group.second.isChecked());
    EXPECT_EQ(clicks.count(), 0);
    group.first.click();
    EXPECT_EQ(clicks.count(), 1) << "an unchecked button fires again";
}

// Four entries at a pitch of 13 take 52 pixels of the 200 in height, so each row's centre can be
// clicked without scrolling.
class ChoiceListTest : public ::testing::Test {
protected:
    void SetUp() override {
        list.resize(190, 200);
        list.fill({"Alpha", "Beta", "Gamma", "Delta"});
        list.show();
        // A fatal failure in SetUp makes googletest skip the test body, so no test clicks on a
        // list that is not on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }
    void clickRow(int row) {
        // visualItemRect answers in viewport coordinates, so the click goes to the viewport; sent
        // to the list itself it would be off by the frame.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(list.item(row)).center());
    }
    ChoiceList list{nullptr, 13};
};

TEST_F(ChoiceListTest, EntriesStandAtTheDesignedPitch) {
    // Measured as the distance between two tops, so a margin above the first row does not matter.
    EXPECT_EQ(list.visualItemRect(list.item(1)).top() - list.visualItemRect(list.item(0)).top(),
              13);
}

TEST_F(ChoiceListTest, FillingAndClearingSelectNothingAndFireNothing) {
    // The fill in SetUp came before this spy; what it watches is the clear and the second fill.
    QSignalSpy clicks(&list, &ChoiceList::Click);
    EXPECT_EQ(list.ItemIndex(), -1);
    list.clear();
    list.fill({"One"});
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(list.ItemIndex(), -1);
}

TEST_F(ChoiceListTest, EveryMouseSelectionFiresOnceAlsoOnTheSelectedEntry) {
    QSignalSpy clicks(&list, &ChoiceList::Click);
    clickRow(2);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(list.ItemIndex(), 2);
    // The selected row does not change here, yet the click has to fire. This is the opposite of a
    // checked ChoiceButton, which stays silent.
    clickRow(2);
    EXPECT_EQ(clicks.count(), 2);
    clickRow(0);
    EXPECT_EQ(clicks.count(), 3);
    EXPECT_EQ(list.ItemIndex(), 0);
}

TEST_F(ChoiceListTest, EveryKeyboardSelectionFiresOnce) {
    // Gives the keyboard a current row to move from, before the spy exists. Down then goes from 0
    // to 1, End to 3, and the last Down has nowhere to go.
    clickRow(0);
    QSignalSpy clicks(&list, &ChoiceList::Click);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(list.ItemIndex(), 1);
    QTest::keyClick(&list, Qt::Key_End);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(list.ItemIndex(), 3);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(clicks.count(), 2) << "no move past the last entry, no selection";
}

// The view at its designed outer size, showing a picture of the province map's size.
class ScrollBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        box.resize(646, 610);
        box.setRanges(3248, 2633);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    }
    ScrollBox box{nullptr};
};

TEST_F(ScrollBoxTest, PositionsClampIntoTheRangeLessTheVisibleExtent) {
    // The far limits are worked out from the measured visible size, not from the outer 646 by 610.
    // The two asserts make sure that it is really smaller, so that a clamp using the outer size
    // would be noticed.
    const geometry::Size visible = box.visibleSize();
    ASSERT_LT(visible.width, 642);
    ASSERT_LT(visible.height, 606);
    struct Case {
        int wanted;
        int horizontal;
        int vertical;
    } cases[] = {
        {-355, 0, 0},
        {0, 0, 0},
        {1177, 1177, 1177},
        {5000, 3248 - visible.width, 2633 - visible.height},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wanted);
        box.setHorizontalPosition(c.wanted);
        box.setVerticalPosition(c.wanted);
        EXPECT_EQ(box.position(), (geometry::ScrollPosition{c.horizontal, c.vertical}));
    }
    // The box still stands at its far end from the last case, so the new ranges must move it back.
    // The range less the visible extent would be negative here, and the position has to stop at 0.
    box.setRanges(300, 200);
    EXPECT_EQ(box.position(), (geometry::ScrollPosition{0, 0}))
        << "a picture smaller than the view";
}

TEST_F(ScrollBoxTest, TheLabelKeepsItsPlaceOnThePictureWhenTheViewScrolls) {
    box.setHorizontalPosition(100);
    box.setLabelPosition({313, 320});
    EXPECT_EQ(box.labelPosition(), (geometry::ViewPoint{313, 320}));
    // The label is placed in view coordinates and moves against the scrolling: 50 further right
    // takes 313 to 263, and 40 further down takes 320 to 280.
    box.setHorizontalPosition(150);
    box.setVerticalPosition(40);
    EXPECT_EQ(box.labelPosition(), (geometry::ViewPoint{263, 280}));
}

QImage paper() {
    QImage image(20, 12, QImage::Format_RGB32);
    image.fill(Paper);
    return image;
}

// Compares the full 32-bit value, so images in another format are converted to RGB32 before they
// are counted.
int count(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += image.pixel(x, y) == colour ? 1 : 0;
        }
    }
    return n;
}

// Records the area of every paint the watched widget gets.
class PaintRecorder : public QObject {
public:
    // The recorder registers itself as the filter, so it sees events from its construction on;
    // paints delivered earlier are not in the list.
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    std::vector<QRect> painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Adds one entry for each paint event, holding the bounding rectangle of the area to
            // repaint.
            painted.push_back(static_cast<QPaintEvent*>(event)->rect());
        }
        // Returning false lets the event go on to the widget, which still paints itself.
        return false;
    }
};

// The picture is 200 by 162 and the widget 198 by 164, so neither covers the other. The corner
// case uses x 197, the widget's last column, and y 161, the picture's last row, with a search area
// that reaches beyond both.
TEST(OverviewPicture, PaintsAgainOnlyWhereTheNewPictureDiffers) {
    QImage clean(200, 162, QImage::Format_RGB32);
    clean.fill(Paper);
    struct Case {
        const char* name;
        std::vector<QPoint> changed;
        std::vector<QRect> painted;
        // Passed as the second argument of setPicture; a null rectangle gives no hint where to
        // look, and the changes must be found all the same.
        QRect differsWithin;
    };
    const Case cases[] = {
        {"the same picture again paints nothing", {}, {}, {}},
        {"one pixel paints that pixel", {{10, 20}}, {QRect(10, 20, 1, 1)}, {}},
        {"two pixels paint the rectangle spanning them",
         {{30, 40}, {45, 41}},
         {QRect(QPoint(30, 40), QPoint(45, 41))},
         {}},
        {"told where the pictures can differ, it finds the same there",
         {{30, 40}, {45, 41}},
         {QRect(QPoint(30, 40), QPoint(45, 41))},
         QRect(20, 38, 40, 10)},
        {"a pixel in the corner of where it is told to look",
         {{197, 161}},
         {QRect(197, 161, 1, 1)},
         QRect(190, 150, 30, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OverviewPicture overview(nullptr);
        overview.resize(198, 164);
        overview.setPicture(clean);
        overview.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&overview));
        // Lets the paints caused by showing the widget happen now, before the recorder is
        // attached.
        QApplication::processEvents();
        PaintRecorder recorder(&overview);
        // A deep copy has pixels of its own, so in the case without changes the two pictures are
        // equal in content but not the same data, and still nothing may be painted.
        QImage next = clean.copy();
        for (const QPoint& p : c.changed) {
            next.setPixel(p, Black);
        }
        overview.setPicture(next, c.differsWithin);
        // Repaints are delivered through the event loop, so the recorder has nothing to show until
        // the events are processed.
        QApplication::processEvents();
        EXPECT_EQ(recorder.painted, c.painted);
        EXPECT_EQ(overview.picture(), next);
    }
}

TEST(Canvas, LineToLeavesOutItsLastPixel) {
    QImage image = paper();
    Canvas canvas(image);
    canvas.MoveTo(2, 3);
    canvas.LineTo(2, 8);
    EXPECT_EQ(image.pixel(2, 3), Black);
    EXPECT_EQ(image.pixel(2, 7), Black);
    EXPECT_EQ(image.pixel(2, 8), Paper);
    // From y 3 up to but not including 8 makes five pixels.
    EXPECT_EQ(count(image, Black), 5);
    canvas.LineTo(6, 8);
    EXPECT_EQ(image.pixel(2, 8), Black) << "the next line starts where the last ended";
    EXPECT_EQ(image.pixel(6, 8), Paper);
}

// The canvas writes 32-bit bitmaps in place and hands other formats to QImage: the same lines in
// each, on a bitmap that shares its pixels with another, which stays untouched.
TEST(Canvas, DrawsTheSamePixelsInEveryFormatAndLeavesSharedCopiesAlone) {
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied,
          QImage::Format_RGB888, QImage::Format_RGB16}) {
        SCOPED_TRACE(int(format));
        const QImage original = paper().convertToFormat(format);
        // Both images share one pixel buffer until one is written to, so drawing has to detach
        // first or the original would change too.
        QImage image = original;
        Canvas canvas(image);
        canvas.MoveTo(1, 1);
        canvas.LineTo(18, 1);
        canvas.LineTo(18, 10);
        canvas.LineTo(1, 10);
        const QImage drawn = image.convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(drawn.pixel(1, 1), Black);
        EXPECT_EQ(drawn.pixel(17, 1), Black);
        EXPECT_EQ(drawn.pixel(18, 9), Black);
        EXPECT_EQ(drawn.pixel(2, 10), Black);
        // Compared with the converted original instead of Paper, because a grey of 0x80 does not
        // survive the trip through RGB16 unchanged.
        EXPECT_EQ(drawn.pixel(1, 10), original.convertToFormat(QImage::Format_RGB32).pixel(1, 10));
        // Each line omits its end: x 1 to 17, then y 1 to 9, then x 18 down to 2. The corners are
        // therefore counted once.
        EXPECT_EQ(count(drawn, Black), 17 + 9 + 17);
        EXPECT_EQ(count(original.convertToFormat(QImage::Format_RGB32), Black), 0);
    }
}

TEST(Canvas, DrawsNothingOutsideTheBitmap) {
    QImage image = paper();
    Canvas canvas(image);
    // Its bounds cross the right and bottom edges of the 20 by 12 bitmap. The line along the last
    // row comes later, so it lies over the ellipse's fill and pixel (19, 11) is black.
    canvas.Ellipse(15, 8, 25, 18);
    canvas.MoveTo(-5, 11);
    canvas.LineTo(30, 11);
    canvas.MoveTo(4, -10);
    canvas.LineTo(4, 40);
    EXPECT_EQ(image.pixel(0, 11), Black);
    EXPECT_EQ(image.pixel(19, 11), Black);
    EXPECT_EQ(image.pixel(4, 0), Black);
    EXPECT_EQ(image.size(), QSize(20, 12));
}

TEST(Canvas, EllipseFillsWhiteInsideABlackRimWithinItsBounds) {
    QImage image = paper();
    Canvas canvas(image);
    canvas.Ellipse(2, 1, 12, 11);
    QRect touched;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != Paper) {
                touched |= QRect(x, y, 1, 1);
            }
        }
    }
    // The right and bottom bounds are exclusive: 2 to 12 and 1 to 11 touch columns 2 to 11 and
    // rows 1 to 10. Uniting with a null rectangle yields the other one, so no first-pixel case is
    // needed.
    EXPECT_EQ(touched, QRect(QPoint(2, 1), QPoint(11, 10)));
    EXPECT_EQ(image.pixel(6, 5), White);
    EXPECT_EQ(image.pixel(2, 5), Black);
    EXPECT_EQ(image.pixel(11, 6), Black);
    EXPECT_EQ(image.pixel(2, 1), Paper);
    EXPECT_GT(count(image, White), count(image, Black));
}

// Marks drawn on the bitmaps taken in turn: each redraw shows the clean picture with the new marks
// alone, however the marks before lay, and a bitmap somebody still holds keeps what it showed.
TEST(MarkedOverview, EachRedrawIsTheCleanPictureWithOnlyItsOwnMarks) {
    // Each pixel of a gradient has a colour of its own, so a pixel restored from the wrong place
    // shows. With a shift of 60 the red value passes 255 from x 25 on, and qRgb keeps its low
    // byte, which is still distinct in each column.
    auto gradient = [](int shift) {
        QImage image(30, 20, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                image.setPixel(x, y, qRgb(x * 8 + shift, y * 12, 40 + shift));
            }
        }
        return image;
    };
    struct Marks {
        QRect frame;   // drawn as its four edges, when not null
        QRect ellipse; // drawn filled, when not null
    };
    auto draw = [](QImage& image, const Marks& marks) {
        Canvas canvas(image);
        if (!marks.frame.isNull()) {
            const QRect f = marks.frame;
            canvas.MoveTo(f.left(), f.top());
            canvas.LineTo(f.left(), f.bottom());
            canvas.LineTo(f.right(), f.bottom());
            canvas.LineTo(f.right(), f.top());
            // Closes the frame at its first corner, already black from the first line, so leaving
            // out the last pixel makes no gap.
            canvas.LineTo(f.left(), f.top());
        }
        if (!marks.ellipse.isNull()) {
            const QRect e = marks.ellipse;
            // QRect's right and bottom are the last pixels inside, while Ellipse takes the bounds
            // just past them, hence the added 1.
            canvas.Ellipse(e.left(), e.top(), e.right() + 1, e.bottom() + 1);
        }
        // The area touched is what MarkedOverview must be told through drawn().
        return canvas.touched();
    };
    const std::vector<Marks> redraws{
        {QRect(2, 2, 10, 8), QRect()},
        {QRect(4, 3, 10, 8), QRect()},             // moved by a pixel or two
        {QRect(15, 9, 12, 9), QRect(3, 12, 6, 6)}, // elsewhere, with a city ring
        {QRect(), QRect()},                        // no marks at all
        {QRect(20, 12, 20, 20), QRect()},          // partly off the bitmap
        {QRect(0, 0, 30, 20), QRect(10, 5, 8, 8)}, // the whole bitmap's edge
        {QRect(1, 1, 3, 3), QRect()},
    };
    // The bounds of the pixels in which two bitmaps differ.
    auto difference = [](const QImage& a, const QImage& b) {
        QRect bounds;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    bounds |= QRect(x, y, 1, 1);
                }
            }
        }
        return bounds;
    };
    const QImage clean = gradient(0);
    MarkedOverview overview;
    QImage held;
    QImage heldAsDrawn;
    QImage before = clean.copy();
    for (std::size_t i = 0; i < redraws.size(); ++i) {
        SCOPED_TRACE(i);
        // Each round keeps this order: fresh() hands out the bitmap, the marks are drawn on it in
        // place, drawn() reports their area, and changed() is asked last.
        QImage& bitmap = overview.fresh(clean);
        overview.drawn(draw(bitmap, redraws[i]));
        QImage expected = clean.copy();
        draw(expected, redraws[i]);
        EXPECT_EQ(bitmap, expected);
        const QRect changed = overview.changed();
        if (i == 0) {
            EXPECT_TRUE(changed.isNull()) << "the first drawing is not compared with anything";
        } else {
            // The union equals the reported area exactly when that area already contains the
            // difference. A report larger than needed passes; one that misses a changed pixel
            // fails.
            EXPECT_EQ(changed | difference(before, bitmap), changed)
                << "every pixel that changed lies where the change is said to be";
        }
        // A deep copy, so that this test's own record does not share pixels with the bitmap and
        // count as somebody holding it.
        before = bitmap.copy();
        if (i == 2) {
            // This assignment shares the pixels, while the next line copies them. The four redraws
            // that follow run with the share alive, and at the end the two must still match.
            held = bitmap; // as the overview control holds the bitmap it shows
            heldAsDrawn = bitmap.copy();
        }
    }
    EXPECT_EQ(held, heldAsDrawn) << "a bitmap still held elsewhere is not drawn over";
    EXPECT_EQ(clean, gradient(0)) << "the clean picture is never drawn on";

    // Differs from the first gradient in the blue of each pixel, so anything left over from the
    // old clean picture makes the comparison fail.
    const QImage other = gradient(60);
    QImage& bitmap = overview.fresh(other);
    overview.drawn(draw(bitmap, redraws[0]));
    QImage expected = other.copy();
    draw(expected, redraws[0]);
    EXPECT_EQ(bitmap, expected) << "a new clean picture replaces the old under the marks";
}

} // namespace
} // namespace velmora::app
