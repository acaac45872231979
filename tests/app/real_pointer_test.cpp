// The pointer handlers with a real pointer in a real window: the display server moves and
// clicks the pointer (xdotool), the window reads it the way it always does.
#include "app/TForm1.h"
#include "app/choice_button.h"
#include "app/map_view.h"
#include "app/status_bar.h"
#include "catalogue/catalogue.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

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
        QTest::qWait(300);
    }

    // The screen point over picture pixel `pixel`, for the view scrolled as it is now.
    QPoint screenPointOf(QPoint pixel) const {
        const geometry::ScrollPosition scroll = form_.ScrollBox1()->position();
        return form_.ScrollBox1()->viewport()->mapToGlobal(
            QPoint(pixel.x() - scroll.horizontal, pixel.y() - scroll.vertical));
    }

    // Lets the hover poll run until panel 0 reads `text` or `ticks` polls have passed; the
    // number of polls it took.
    int ticksUntilPanelReads(const QString& text, int ticks) {
        int seen = 0;
        const QMetaObject::Connection counting =
            QObject::connect(form_.Timer1(), &QTimer::timeout, [&seen] { ++seen; });
        QElapsedTimer clock;
        clock.start();
        while (form_.StatusBar1()->panelText(0) != text && seen < ticks && clock.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        }
        QObject::disconnect(counting);
        return seen;
    }

    TForm1 form_;
};

TEST_F(RealPointerTest, RestingOnAPlaceNamesItWithinTwoTicks) {
    form_.ScrollBox1()->setHorizontalPosition(1500);
    form_.ScrollBox1()->setVerticalPosition(200);
    ASSERT_TRUE(movePointerTo(screenPointOf({1920, 486})));
    EXPECT_LE(ticksUntilPanelReads(QStringLiteral("Anga"), 2), 2);
    EXPECT_EQ(form_.StatusBar1()->panelText(0), QStringLiteral("Anga"));
    ASSERT_TRUE(movePointerTo(screenPointOf({1960, 486})));
    EXPECT_LE(ticksUntilPanelReads(QString(), 2), 2);
    EXPECT_EQ(form_.StatusBar1()->panelText(0), QString());
}

TEST_F(RealPointerTest, ClickOnTheMapCentresTheClickedPixel) {
    form_.ScrollBox1()->setHorizontalPosition(1000);
    form_.ScrollBox1()->setVerticalPosition(800);
    ASSERT_TRUE(movePointerTo(screenPointOf({1496, 1127})));
    QTest::qWait(50);
    ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    const geometry::ScrollPosition centred{1173, 822};
    EXPECT_TRUE(QTest::qWaitFor([&] { return form_.ScrollBox1()->position() == centred; }, 5000));
    EXPECT_EQ(form_.ScrollBox1()->position(), centred);
}

} // namespace
} // namespace velmora::app
