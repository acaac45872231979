// The pointer handlers with a real pointer in a real window: the display server moves and
// clicks the pointer (xdotool), the window reads it the way it always does.
#include "app/window/TForm1.h"
#include "app/window/choice_button.h"
#include "app/window/map_view.h"
#include "app/window/status_bar.h"
#include "app/window/window_probe.h"
#include "catalogue/catalogue.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

namespace velmora::app {
namespace {

bool xdotool(const QStringList& arguments) {
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

bool movePointerTo(QPoint screen) {
    return xdotool(
        {QStringLiteral("mousemove"), QString::number(screen.x()), QString::number(screen.y())});
}

class RealPointerTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
            GTEST_SKIP() << "needs a real display";
        }
        form_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
        form_.activateWindow();
        // Active means the window manager has framed and placed the window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
    }

    // The screen point over picture pixel `pixel`, for the view scrolled as it is now.
    QPoint screenPointOf(QPoint pixel) const {
        const geometry::ScrollPosition scroll = WindowProbe::controls(form_).ScrollBox1->position();
        return WindowProbe::controls(form_).ScrollBox1->viewport()->mapToGlobal(
            QPoint(pixel.x() - scroll.horizontal, pixel.y() - scroll.vertical));
    }

    // Lets the hover poll run until panel 0 reads `text`: the number of polls it took, or none
    // when it still reads otherwise after many more polls than any test allows.
    std::optional<int> ticksUntilPanelReads(const QString& text) {
        constexpr int EnoughTicks = 20;
        int seen = 0;
        const QMetaObject::Connection counting = QObject::connect(
            WindowProbe::controls(form_).Timer1, &QTimer::timeout, [&seen] { ++seen; });
        QElapsedTimer clock;
        clock.start();
        while (WindowProbe::controls(form_).StatusBar1->panelText(0) != text &&
               seen < EnoughTicks && clock.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        }
        QObject::disconnect(counting);
        if (WindowProbe::controls(form_).StatusBar1->panelText(0) != text) {
            return std::nullopt;
        }
        return seen;
    }

    TForm1 form_;
};

TEST_F(RealPointerTest, RestingOnAPlaceNamesItWithinTwoTicks) {
    WindowProbe::controls(form_).ScrollBox1->setHorizontalPosition(1500);
    WindowProbe::controls(form_).ScrollBox1->setVerticalPosition(200);
    ASSERT_TRUE(movePointerTo(screenPointOf({1920, 486})));
    const std::optional<int> named = ticksUntilPanelReads(QStringLiteral("Anga"));
    ASSERT_TRUE(named.has_value()) << "the place is never named";
    EXPECT_LE(*named, 2);
    ASSERT_TRUE(movePointerTo(screenPointOf({1960, 486})));
    const std::optional<int> emptied = ticksUntilPanelReads(QString());
    ASSERT_TRUE(emptied.has_value()) << "the name stays beside the place";
    EXPECT_LE(*emptied, 2);
}

TEST_F(RealPointerTest, ClickOnTheMapCentresTheClickedPixel) {
    WindowProbe::controls(form_).ScrollBox1->setHorizontalPosition(1000);
    WindowProbe::controls(form_).ScrollBox1->setVerticalPosition(800);
    const QPoint target = screenPointOf({1496, 1127});
    ASSERT_TRUE(movePointerTo(target));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QCursor::pos() == target; }, 5000));
    ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    const geometry::ScrollPosition centred{1173, 822};
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return WindowProbe::controls(form_).ScrollBox1->position() == centred; }, 5000));
    EXPECT_EQ(WindowProbe::controls(form_).ScrollBox1->position(), centred);
}

} // namespace
} // namespace velmora::app
