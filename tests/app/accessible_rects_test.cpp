// Where assistive technology is told the controls are: in the screen's own pixels, as a
// magnifier or a pointer sent there needs them, also under a scale factor (the suite runs again
// with QT_SCALE_FACTOR=1.25).
#include "app/window/status_bar.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QScreen>
#include <QWindow>
#include <QtGui/qpa/qplatformwindow.h>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace velmora::app::testing {
namespace {

int scaled(int length, qreal scale) { return static_cast<int>(std::lround(length * scale)); }

// `local` of `widget` on the screen, from where the platform has put the window, in its pixels.
QRect screenPixelsOf(QWidget* widget, const QRect& local) {
    QWindow* window = widget->window()->windowHandle();
    const QRect client = window->handle()->geometry();
    const qreal scale = window->devicePixelRatio();
    const QPoint offset = widget->mapTo(widget->window(), local.topLeft());
    return {client.topLeft() + QPoint(scaled(offset.x(), scale), scaled(offset.y(), scale)),
            QSize(scaled(local.width(), scale), scaled(local.height(), scale))};
}

// Rounded once or twice, an edge may lie a pixel apart.
bool near(const QRect& a, const QRect& b) {
    return std::abs(a.left() - b.left()) <= 1 && std::abs(a.top() - b.top()) <= 1 &&
           std::abs(a.right() - b.right()) <= 1 && std::abs(a.bottom() - b.bottom()) <= 1;
}

std::string text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

class AccessibleRects : public WindowTest {
protected:
    void expectScreenPixels() {
        const std::vector<std::pair<const char*, QWidget*>> widgets{
            {"the window", &form()},       {"the map view", ui().ScrollBox1},
            {"the map", ui().Image1},      {"the side panel", ui().Panel1},
            {"the overview", ui().Image2}, {"the status bar", ui().StatusBar1}};
        for (const auto& [what, widget] : widgets) {
            const QRect told = QAccessible::queryAccessibleInterface(widget)->rect();
            const QRect expected = screenPixelsOf(widget, widget->rect());
            EXPECT_TRUE(near(told, expected))
                << what << ": told " << text(told) << ", on screen " << text(expected);
        }
        const StatusBar& bar = *ui().StatusBar1;
        QAccessibleInterface* status = QAccessible::queryAccessibleInterface(ui().StatusBar1);
        for (int i = 0; i < StatusBar::PanelCount; ++i) {
            const QRect told = status->child(i)->rect();
            const QRect expected = screenPixelsOf(ui().StatusBar1, bar.panelRect(i));
            EXPECT_TRUE(near(told, expected)) << "status panel " << i << ": told " << text(told)
                                              << ", on screen " << text(expected);
        }
    }
};

TEST_F(AccessibleRects, TheWindowsOwnInterfacesTellScreenPixels) { expectScreenPixels(); }

// A screen of several beside each other starts away from (0, 0): its pixels are scaled from its
// own corner. The suite runs this again on such a screen (VELMORA_TEST_SCREEN_ORIGIN names it).
TEST_F(AccessibleRects, AWindowOnAScreenAwayFromTheOriginIsToldWhereItIs) {
    const QRect screen = form().screen()->geometry();
    if (qEnvironmentVariableIsSet("VELMORA_TEST_SCREEN_ORIGIN")) {
        const QStringList origin = qEnvironmentVariable("VELMORA_TEST_SCREEN_ORIGIN").split(',');
        ASSERT_EQ(origin.size(), 2);
        ASSERT_EQ(screen.topLeft(), QPoint(origin[0].toInt(), origin[1].toInt()))
            << "the platform did not put the screen where asked";
    }
    form().move(screen.topLeft() + QPoint(40, 30));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form().pos() == screen.topLeft() + QPoint(40, 30); }));
    expectScreenPixels();
}

} // namespace
} // namespace velmora::app::testing
