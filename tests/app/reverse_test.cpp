// The program started with Qt's -reverse: its window still runs left to right, since the
// map's arithmetic (hover, clicks, the overview frame) reads the view that way.
#include "app/start/Project1.h"
#include "app/window/TForm1.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

TEST(ReverseOption, LeavesTheWindowLeftToRight) {
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    velmora::app::TForm1 form;
    form.show();
    EXPECT_FALSE(form.isRightToLeft());
    // The map's vertical scroll bar stands at its right, where the view's arithmetic has it.
    const auto* view = form.findChild<QScrollArea*>();
    ASSERT_NE(view, nullptr);
    const QScrollBar* bar = view->verticalScrollBar();
    ASSERT_TRUE(QTest::qWaitFor([bar] { return bar->isVisible(); }));
    EXPECT_GT(bar->mapTo(view, QPoint(0, 0)).x(), view->width() / 2);
    EXPECT_LT(view->viewport()->mapTo(view, QPoint(0, 0)).x(), view->width() / 2);
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    std::vector<char*> arguments(argv, argv + argc);
    char reverse[] = "-reverse";
    arguments.push_back(reverse);
    arguments.push_back(nullptr);
    int count = argc + 1;
    const std::unique_ptr<QApplication> application =
        velmora::app::openApplication(count, arguments.data());
    return RUN_ALL_TESTS();
}
