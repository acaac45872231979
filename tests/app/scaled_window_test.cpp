// The window at the scale factor QT_SCALE_FACTOR asks for (each factor a run of its own, as Qt
// reads it once): the whole window is drawn, as the screen shows it, and the status bar's last
// panel lies inside the bar however the window was fitted to the screen.
#include "app/start/Project1.h"
#include "app/window/TForm1.h"
#include "app/window/map_view.h"
#include "app/window/status_bar.h"
#include "app/window/window_probe.h"

#include <QApplication>
#include <QBackingStore>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <qpa/qplatformbackingstore.h>

namespace {

using velmora::app::TForm1;
using velmora::app::WindowProbe;

// A square of the screen this big and wholly black is one nothing was drawn into: no control of
// the window is black over so much.
constexpr int UnpaintedSide = 12;

// The first square of the picture left unpainted, or a null point.
QPoint firstUnpainted(const QImage& shown) {
    const QImage image = shown.convertToFormat(QImage::Format_RGB32);
    for (int top = 0; top + UnpaintedSide <= image.height(); top += UnpaintedSide) {
        for (int left = 0; left + UnpaintedSide <= image.width(); left += UnpaintedSide) {
            bool black = true;
            for (int y = top; y < top + UnpaintedSide && black; ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                for (int x = left; x < left + UnpaintedSide && black; ++x) {
                    black = qRed(row[x]) == 0 && qGreen(row[x]) == 0 && qBlue(row[x]) == 0;
                }
            }
            if (black) {
                return {left, top};
            }
        }
    }
    return {};
}

class ScaledWindow : public ::testing::Test {
protected:
    void SetUp() override {
        velmora::app::placeOnScreen(form);
        QObject::connect(WindowProbe::controls(form).Image1,
                         &velmora::app::MapPicture::pictureDrawn, &form, [this] { drawn = true; });
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        ASSERT_TRUE(QTest::qWaitFor([this] { return drawn; })) << "the map was never drawn";
    }
    // What the window has drawn for the screen: its backing store, in device pixels.
    QImage shown() const {
        QBackingStore* store = form.backingStore();
        return store != nullptr && store->handle() != nullptr ? store->handle()->toImage()
                                                              : QImage();
    }

    TForm1 form;
    bool drawn = false;
};

TEST_F(ScaledWindow, DrawsTheWholeWindow) {
    const qreal ratio = form.devicePixelRatio();
    QImage image;
    // The picture on the screen, once the window's frame after the map's has reached it.
    const bool whole = QTest::qWaitFor([&] {
        image = shown();
        return !image.isNull() && firstUnpainted(image).isNull();
    });
    const QPoint hole = firstUnpainted(image);
    EXPECT_TRUE(whole) << "at a device pixel ratio of " << ratio << " nothing is drawn at "
                       << hole.x() << "," << hole.y() << " of the " << image.width() << "x"
                       << image.height() << " window on the screen";
    EXPECT_GE(image.width(), qRound(form.width() * ratio) - 1);
    EXPECT_GE(image.height(), qRound(form.height() * ratio) - 1);
    if (!whole) {
        image.save(
            QStringLiteral("%1/velmora-scaled-window-%2.png").arg(QDir::tempPath()).arg(ratio));
    }
}

TEST_F(ScaledWindow, KeepsTheStatusBarsLastPanelInsideTheBar) {
    const velmora::app::StatusBar& bar = *WindowProbe::controls(form).StatusBar1;
    ASSERT_TRUE(form.rect().contains(bar.geometry())) << "the bar lies inside the window";
    const QRect last = bar.panelRect(velmora::app::StatusBar::PanelCount - 1);
    EXPECT_TRUE(bar.rect().contains(last))
        << "the last panel at " << last.left() << ".." << last.right() << " of a bar "
        << bar.width() << " wide";
    EXPECT_GE(last.width(), 100) << "the last panel keeps room for its text";
    const QString shownText = bar.shownText(velmora::app::StatusBar::PanelCount - 1);
    EXPECT_TRUE(shownText.startsWith(QStringLiteral("contact"))) << shownText.toStdString();
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // As the program makes it, with the scale factor it takes.
    const std::unique_ptr<QApplication> application = velmora::app::openApplication(argc, argv);
    return RUN_ALL_TESTS();
}
