#include "app/window/map_key.h"
#include "window_fixture.h"

#include <QScrollBar>

namespace velmora::app::testing {
namespace {

class MapKeyTest : public WindowTest {
protected:
    QWidget* key() { return ui().Key; }
    QRect keyInViewport() { return key()->geometry(); }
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
