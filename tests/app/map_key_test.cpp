#include "app/window/map_key.h"
#include "pictures/picture_levels.h"
#include "window_fixture.h"

#include <QPaintEvent>
#include <QScrollBar>

namespace velmora::app::testing {
namespace {

class MapKeyTest : public WindowTest {
protected:
    QWidget* key() { return ui().Key; }
    QRect keyInViewport() {
        return QRect(key()->mapTo(ui().ScrollBox1->viewport(), QPoint(0, 0)), key()->size());
    }
    QRect viewport() { return ui().ScrollBox1->viewport()->rect(); }
    void zoom(Qt::Key k) { QTest::keyClick(ui().ListBox1, k, Qt::ControlModifier); }
};

// The key is shown whenever the map is zoomed out, at every step and on a city map too, and never
// at 1:1, where the window is as designed.
TEST_F(MapKeyTest, IsShownExactlyWhileTheMapIsZoomedOut) {
    EXPECT_FALSE(key()->isVisible()) << "at the start, at 1:1";
    zoom(Qt::Key_Minus);
    EXPECT_TRUE(key()->isVisible()) << "at 1:2";
    zoom(Qt::Key_Minus);
    zoom(Qt::Key_Minus);
    EXPECT_TRUE(key()->isVisible()) << "at the whole province";
    zoom(Qt::Key_Plus);
    EXPECT_TRUE(key()->isVisible()) << "a step back in";
    zoom(Qt::Key_0);
    EXPECT_FALSE(key()->isVisible()) << "back at 1:1";

    ui().TabbedNotebook1->setCurrentIndex(1);
    ui().RadioButton(13)->click();
    EXPECT_FALSE(key()->isVisible()) << "a city map opens at 1:1";
    zoom(Qt::Key_Minus);
    EXPECT_TRUE(key()->isVisible()) << "a city map zoomed out";
    ui().TabbedNotebook1->setCurrentIndex(0);
    ui().RadioButton(6)->click();
    EXPECT_FALSE(key()->isVisible()) << "the province map comes back at 1:1";
}

// It stands whole in the lower left corner of what is visible of the map, clear of the scroll
// bars, after a resize too; it does not move with the map, and the pointer passes through it.
TEST_F(MapKeyTest, StandsInTheVisibleLowerLeftCornerAndLetsThePointerThrough) {
    zoom(Qt::Key_Minus);
    for (const QSize client : {QSize(846, 629), QSize(700, 500), QSize(1200, 900)}) {
        form().resize(client);
        QCoreApplication::processEvents();
        const QRect keyRect = keyInViewport();
        EXPECT_TRUE(viewport().contains(keyRect)) << client.width() << "x" << client.height();
        EXPECT_LT(keyRect.left(), 12);
        EXPECT_GT(keyRect.bottom(), viewport().bottom() - 12);
        EXPECT_FALSE(keyRect.isEmpty());
    }
    const QRect before = keyInViewport();
    ui().ScrollBox1->setHorizontalPosition(200);
    ui().ScrollBox1->setVerticalPosition(200);
    EXPECT_EQ(keyInViewport(), before) << "the key stays as the map scrolls";
    EXPECT_TRUE(key()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

// Over a zoomed-out map a scroll step still moves the map's pixels as they are: what is painted
// again is the strip uncovered and the key's two places, not the whole view.
TEST_F(MapKeyTest, AScrollStepRepaintsTheStripAndTheKeyAlone) {
    struct PaintedArea : QObject {
        qint64 pixels = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) {
                    pixels += qint64{r.width()} * r.height();
                }
            }
            return false;
        }
    } painted;
    zoom(Qt::Key_Minus);
    ui().ScrollBox1->setHorizontalPosition(300);
    ui().ScrollBox1->setVerticalPosition(300);
    ASSERT_TRUE(key()->isVisible());
    // Nothing left for the tile worker to decode around the view.
    TileWorker::instance().waitUntilIdle();
    // Whatever was left to paint is painted now, so that only the step's own painting counts.
    QCoreApplication::processEvents();
    ui().Image1->repaint();
    ui().ScrollBox1->viewport()->repaint();
    ui().Image1->installEventFilter(&painted);
    key()->installEventFilter(&painted);
    // A step as a wheel notch or the scroll bar makes it.
    ui().ScrollBox1->setVerticalPosition(ui().ScrollBox1->position().vertical + 32);
    ASSERT_TRUE(QTest::qWaitFor([&] { return painted.pixels > 0; }, 2000));
    QCoreApplication::processEvents();
    const QRect view = viewport();
    const qint64 whole = qint64{view.width()} * view.height();
    const qint64 keyArea = qint64{key()->width()} * key()->height();
    EXPECT_GT(painted.pixels, 0);
    EXPECT_LT(painted.pixels, whole / 2)
        << "a scroll step painted " << painted.pixels << " pixels of a view of " << whole;
    EXPECT_LE(painted.pixels, 3 * keyArea + 40 * qint64{view.width()});
}

// What it shows is the key the generator drew, whole.
TEST_F(MapKeyTest, ShowsTheKeyPictureWhole) {
    const QImage drawn(QStringLiteral(":/pictures/key.png"));
    ASSERT_FALSE(drawn.isNull());
    zoom(Qt::Key_Minus);
    EXPECT_EQ(key()->size(), drawn.size());
    const QImage shown = key()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage expected = drawn.convertToFormat(QImage::Format_ARGB32);
    // Its middle, away from the rounded corners that let the map show through.
    const QPoint middle(drawn.width() / 2, drawn.height() / 2);
    EXPECT_EQ(shown.pixel(middle), expected.pixel(middle));
}

} // namespace
} // namespace velmora::app::testing
