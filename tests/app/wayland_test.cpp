// The window on a Wayland compositor. The headless compositor has no input devices, so the
// pointer's moves and clicks go in through Qt's own event path on the window, mapped the way the
// platform maps them; the window reads the pointer as it always does, from QCursor.
#include "app/start/faces.h"
#include "app/window/TForm1.h"
#include "app/window/map_view.h"
#include "app/window/overview_picture.h"
#include "app/window/status_bar.h"
#include "app/window/window_probe.h"

#include <QApplication>
#include <QMutex>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace velmora::app::testing {
namespace {

// What the platform layer said that it should not have.
QMutex complaintsLock;
QStringList complaints;
QtMessageHandler previousHandler = nullptr;

void collectComplaints(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const bool fromPlatform =
        context.category != nullptr && QByteArray(context.category).startsWith("qt.qpa");
    if (type == QtCriticalMsg || type == QtFatalMsg || (fromPlatform && type == QtWarningMsg)) {
        const QMutexLocker locked(&complaintsLock);
        complaints.append(QStringLiteral("%1: %2").arg(
            QString::fromLatin1(context.category ? context.category : "default"), text));
    }
    previousHandler(type, context, text);
}

class WaylandWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
        form_ = std::make_unique<TForm1>();
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    }
    void TearDown() override {
        form_.reset();
        const QMutexLocker locked(&complaintsLock);
        EXPECT_TRUE(complaints.isEmpty()) << complaints.join(QLatin1Char('\n')).toStdString();
        complaints.clear();
    }

    TForm1& form() { return *form_; }
    const FormControls& ui() const { return WindowProbe::controls(*form_); }
    QWindow* window() { return form_->windowHandle(); }
    // Where a view pixel lies in the window's own coordinates.
    QPoint inWindow(QPoint inView) {
        return ui().ScrollBox1->viewport()->mapTo(form_.get(), inView);
    }
    void scrollTo(int h, int v) {
        ui().ScrollBox1->setHorizontalPosition(h);
        ui().ScrollBox1->setVerticalPosition(v);
    }

private:
    std::unique_ptr<TForm1> form_;
};

TEST_F(WaylandWindow, OpensAtItsDesignedSize) {
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(form().size(), QSize(DesignedClientWidth, DesignedClientHeight));
}

TEST_F(WaylandWindow, HoverNamesThePlaceUnderThePointer) {
    scrollTo(1500, 200);
    struct Case {
        QPoint at;
        const char* name;
    } cases[] = {
        {{420, 286}, "Anga"}, {{430, 286}, "Anga"}, {{431, 286}, ""},
        {{409, 286}, ""},     {{410, 276}, "Anga"}, {{5, 5}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.x());
        QTest::mouseMove(window(), inWindow(c.at));
        EXPECT_EQ(QCursor::pos(), form().mapToGlobal(inWindow(c.at)));
        WindowProbe::hoverTick(form());
        EXPECT_EQ(ui().StatusBar1->panelText(0), QString::fromLatin1(c.name));
    }
}

TEST_F(WaylandWindow, MapClickCentresTheViewOnTheClickedPixel) {
    scrollTo(1000, 800);
    QTest::mouseMove(window(), inWindow({496, 327}));
    QTest::mouseClick(window(), Qt::LeftButton, {}, inWindow({496, 327}));
    EXPECT_EQ(ui().ScrollBox1->position(), (geometry::ScrollPosition{1173, 822}));
}

TEST_F(WaylandWindow, OverviewClickCentresTheMatchingProvincePoint) {
    const QPoint at = ui().Image2->mapTo(&form(), QPoint(99, 82));
    QTest::mouseMove(window(), at);
    QTest::mouseClick(window(), Qt::LeftButton, {}, at);
    EXPECT_EQ(ui().ScrollBox1->position(), (geometry::ScrollPosition{1301, 1011}));
}

} // namespace
} // namespace velmora::app::testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Installed before the application, so the platform's start-up is heard too.
    velmora::app::testing::previousHandler =
        qInstallMessageHandler(velmora::app::testing::collectComplaints);
    QApplication application(argc, argv);
    velmora::app::installApplicationFaces();
    return RUN_ALL_TESTS();
}
