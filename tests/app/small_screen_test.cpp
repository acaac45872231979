// The window on a screen smaller than its design (run on a 640x480 virtual display): it opens
// whole on the screen, title bar included, and its status panels cut their texts at the end.
#include "app/start/Project1.h"
#include "app/window/TForm1.h"
#include "app/window/map_view.h"
#include "app/window/status_bar.h"
#include "app/window/window_probe.h"

#include <QApplication>
#include <QFrame>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using velmora::app::TForm1;
using velmora::app::WindowProbe;

TEST(SmallScreen, TheWholeWindowOpensOnTheScreen) {
    TForm1 form;
    velmora::app::placeOnScreen(form);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QRect available = form.screen()->availableGeometry();
    ASSERT_LT(available.width(), 846) << "this test wants a screen smaller than the window";
    // The window manager's frame arrives after the window is shown; the window is refitted then.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.frameGeometry() != form.geometry(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return available.contains(form.frameGeometry()); }))
        << "frame " << form.frameGeometry().x() << "," << form.frameGeometry().y() << " "
        << form.frameGeometry().width() << "x" << form.frameGeometry().height();
    // The side panel keeps its width; the map view gives way.
    EXPECT_EQ(WindowProbe::controls(form).Panel1->width(), 200);
    EXPECT_GT(WindowProbe::controls(form).ScrollBox1->width(), 0);
}

TEST(SmallScreen, AStatusPanelTooNarrowCutsItsTextAtTheEnd) {
    TForm1 form;
    form.resize(638, 432);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const velmora::app::StatusBar& bar = *WindowProbe::controls(form).StatusBar1;
    const QString contact = bar.panelText(2);
    const QString shown = bar.shownText(2);
    ASSERT_NE(shown, contact) << "the panel is wide enough for the whole line";
    ASSERT_GT(shown.size(), 1);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(contact.startsWith(shown.chopped(1))) << shown.toStdString();
    form.resize(846, 629);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.shownText(2) == contact; }))
        << "at the designed size the whole line shows";
}

} // namespace
