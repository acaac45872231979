#include "app/start_request.h"
#include "geometry/overview.h"
#include "window_fixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QTabBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

namespace velmora::app::testing {
namespace {

constexpr QRgb Black = 0xff000000;
constexpr QRgb White = 0xffffffff;

class OverviewTest : public WindowTest {
protected:
    // The overview shows exactly the frame with these corners and nothing else.
    void expectOnlyFrame(int x1, int y1, int x2, int y2) {
        const QImage& shown = overview();
        const QImage& clean = form().Image3();
        int drawn = 0;
        for (int y = 0; y < clean.height(); ++y) {
            for (int x = 0; x < clean.width(); ++x) {
                const bool onOutline = ((x == x1 || x == x2) && y >= y1 && y <= y2) ||
                                       ((y == y1 || y == y2) && x >= x1 && x <= x2);
                if (onOutline) {
                    ++drawn;
                    ASSERT_EQ(shown.pixel(x, y), Black) << x << "," << y;
                } else {
                    ASSERT_EQ(shown.pixel(x, y), clean.pixel(x, y)) << x << "," << y;
                }
            }
        }
        EXPECT_GT(drawn, 0);
    }
};

TEST_F(WindowTest, StartsWithTheProvinceMapAtTheTopLeftAndEverythingUnchosen) {
    EXPECT_TRUE(form().bigMapShown());
    EXPECT_EQ(form().ScrollBox1()->ranges(), (geometry::Size{3248, 2633}));
    EXPECT_EQ(position(), (geometry::ScrollPosition{0, 0}));
    EXPECT_EQ(form().ScrollBox1()->outerSize(), (geometry::Size{646, 610}));
    EXPECT_EQ(form().StatusBar1()->panelWidth(0), form().StatusBar1()->width() / 2);
    EXPECT_EQ(form().StatusBar1()->panelWidth(0), 423);
    EXPECT_EQ(form().Timer1()->interval(), 100);
    EXPECT_TRUE(form().Timer1()->isActive());
    EXPECT_EQ(form().TabbedNotebook1()->currentIndex(), 0);
    EXPECT_FALSE(form().ListBox1()->isEnabled());
    EXPECT_EQ(form().ListBox1()->count(), 0);
    EXPECT_TRUE(form().ListBox2()->isEnabled());
    EXPECT_TRUE(form().ListBox3()->isEnabled());
    EXPECT_FALSE(form().Label1()->isVisible());
    for (int n = 1; n <= 20; ++n) {
        EXPECT_FALSE(form().RadioButton(n)->isChecked()) << n;
    }
    EXPECT_EQ(panel(0), QString());
    EXPECT_EQ(panel(1), QStringLiteral("Map of Velmora v1.5"));
    EXPECT_EQ(panel(2), QStringLiteral("contact: maps@velmora.example        "));
    EXPECT_EQ(form().windowTitle(), QStringLiteral("Map of Velmora"));
}

TEST_F(WindowTest, KeepsTheSidePanelAndStatusBarSizesWhenResized) {
    form().resize(1100, 800);
    QTest::qWait(10);
    EXPECT_EQ(form().Panel1()->width(), 200);
    EXPECT_EQ(form().StatusBar1()->height(), 19);
    EXPECT_EQ(form().ScrollBox1()->outerSize(), (geometry::Size{900, 781}));
    EXPECT_EQ(form().StatusBar1()->panelWidth(0), 423);
    EXPECT_EQ(form().StatusBar1()->panelWidth(2), 1100 - 423 - 150);
}

TEST_F(OverviewTest, StartsWithTheFrameOfTheVisibleArea) { expectOnlyFrame(0, 0, 39, 37); }

TEST_F(OverviewTest, FrameCornersAreScaledWithTheControlSizes) {
    form().Ramka(1597, 181, 2243, 791);
    expectOnlyFrame(97, 11, 136, 49);
}

TEST_F(OverviewTest, FrameBelowTheBitmapShowsThreeSides) {
    form().Ramka(1000, 2000, 1646, 2610);
    const QImage& shown = overview();
    const int x1 = 1000 * 198 / 3248;
    const int x2 = 1646 * 198 / 3248;
    const int y1 = 2000 * 164 / 2633;
    ASSERT_GE(2610 * 164 / 2633, 162);
    for (int y = y1; y < shown.height(); ++y) {
        EXPECT_EQ(shown.pixel(x1, y), Black);
        EXPECT_EQ(shown.pixel(x2, y), Black);
    }
    EXPECT_EQ(shown.pixel((x1 + x2) / 2, y1), Black);
    EXPECT_EQ(marksBounds(), QRect(QPoint(x1, y1), QPoint(x2, shown.height() - 1)));
}

TEST_F(OverviewTest, EveryRedrawStartsFromTheUnmarkedOverview) {
    const QImage before = form().Image3().copy();
    form().Ramka(1597, 181, 2243, 791);
    form().Ramka(0, 0, 646, 610);
    EXPECT_EQ(form().Image3(), before);
    expectOnlyFrame(0, 0, 39, 37);
}

TEST_F(OverviewTest, OpeningACityShowsItsMarkerAndNoFrame) {
    form().RadioButton(13)->click();
    EXPECT_EQ(marksBounds(), QRect(QPoint(120, 88), QPoint(129, 97)));
    const QImage& shown = overview();
    EXPECT_EQ(shown.pixel(124, 92), White);
    EXPECT_EQ(shown.pixel(120, 92), Black);
    EXPECT_EQ(shown.pixel(129, 93), Black);
    EXPECT_EQ(shown.pixel(120, 88), form().Image3().pixel(120, 88)) << "corner outside the disc";
}

TEST_F(WindowTest, OpeningACitySetsItsRangesAndTheTopLeftCorner) {
    form().ScrollBox1()->setHorizontalPosition(2000);
    form().ScrollBox1()->setVerticalPosition(1500);
    form().RadioButton(17)->click();
    EXPECT_FALSE(form().bigMapShown());
    EXPECT_EQ(form().ScrollBox1()->ranges(), (geometry::Size{2160, 2167}));
    EXPECT_EQ(position(), (geometry::ScrollPosition{0, 0}));
    EXPECT_EQ(panel(1), QStringLiteral("Imperial City"));
    EXPECT_EQ(form().Image1()->picture(), &form().cityMap(catalogue::CityId::ImperialCity));
}

TEST_F(WindowTest, OnlyTheCityMapInViewKeepsItsPixels) {
    form().IC().image();
    form().TabbedNotebook1()->setCurrentIndex(1);
    form().RadioButton(13)->click();
    form().repaint();
    EXPECT_TRUE(form().cityMap(catalogue::CityId::Bravil).decoded());
    form().RadioButton(18)->click();
    form().repaint();
    EXPECT_FALSE(form().cityMap(catalogue::CityId::Bravil).decoded());
    EXPECT_TRUE(form().cityMap(catalogue::CityId::Anvil).decoded());
    form().TabbedNotebook1()->setCurrentIndex(0);
    form().RadioButton(1)->click();
    form().repaint();
    EXPECT_FALSE(form().cityMap(catalogue::CityId::Anvil).decoded());
    EXPECT_TRUE(form().IC().decoded()) << "the province map is never let go";
}

TEST_F(OverviewTest, ReturningFromAScrolledCityKeepsTheOffsetsAndShowsTheFrame) {
    form().TabbedNotebook1()->setCurrentIndex(1);
    form().RadioButton(13)->click();
    form().Pokaz("Somewhere", "900", "600");
    ASSERT_TRUE(form().Label1()->isVisible());
    form().ScrollBox1()->setHorizontalPosition(500);
    form().ScrollBox1()->setVerticalPosition(300);
    ASSERT_EQ(position(), (geometry::ScrollPosition{500, 300}));
    form().TabbedNotebook1()->setCurrentIndex(0);
    form().RadioButton(2)->click();
    EXPECT_TRUE(form().bigMapShown());
    EXPECT_EQ(form().ScrollBox1()->ranges(), (geometry::Size{3248, 2633}));
    EXPECT_EQ(position(), (geometry::ScrollPosition{500, 300}));
    EXPECT_FALSE(form().Label1()->isVisible());
    EXPECT_EQ(form().Label1()->text(), QString());
    EXPECT_EQ(panel(1), QStringLiteral("Map of Velmora"));
    const geometry::Rect frame =
        geometry::overviewFrame({500, 300, 500 + 646, 300 + 610}, {3248, 2633}, {198, 164});
    expectOnlyFrame(frame.left, frame.top, frame.right, frame.bottom);
}

TEST_F(OverviewTest, FrameFollowsScrollingAndResizing) {
    form().ScrollBox1()->setHorizontalPosition(1597);
    form().ScrollBox1()->setVerticalPosition(181);
    expectOnlyFrame(97, 11, 136, 49);

    form().resize(846 + 300, 629 + 100);
    QTest::qWait(10);
    const geometry::ScrollPosition p = position();
    const geometry::Rect frame = geometry::overviewFrame(
        {p.horizontal, p.vertical, p.horizontal + 946, p.vertical + 710}, {3248, 2633}, {198, 164});
    expectOnlyFrame(frame.left, frame.top, frame.right, frame.bottom);
}

TEST_F(OverviewTest, ScrollingACityMapDrawsNoFrame) {
    form().RadioButton(13)->click();
    form().ScrollBox1()->setHorizontalPosition(300);
    EXPECT_EQ(marksBounds(), QRect(QPoint(120, 88), QPoint(129, 97)));
}

} // namespace
} // namespace velmora::app::testing

namespace velmora::app::testing {
namespace {

TEST_F(WindowTest, NoCaptionTabListEntryOrMemoLineIsClipped) {
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE(n);
        ChoiceButton* button = form().RadioButton(n);
        EXPECT_LE(button->sizeHint().width(), button->width());
        EXPECT_LE(button->geometry().right(), button->parentWidget()->width() - 2);
    }
    // The two columns of category buttons keep clear of each other.
    for (int n = 1; n <= 5; ++n) {
        EXPECT_LT(form().RadioButton(n)->x() + form().RadioButton(n)->sizeHint().width(),
                  form().RadioButton(n + 5)->x());
    }
    form().TabbedNotebook1()->setCurrentIndex(2);
    QApplication::processEvents();
    for (QLabel* label : form().EffectLabels()) {
        label->setText(QStringLiteral("Fame and Infame at least 70"));
        label->adjustSize();
        EXPECT_LE(label->geometry().right(), form().GroupBox1()->width() - 2);
    }
    const QTabBar* tabs = form().TabbedNotebook1()->tabBar();
    for (int i = 0; i < tabs->count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(i)));
        EXPECT_LE(tabs->tabRect(i).right(), form().TabbedNotebook1()->width());
    }
    form().TabbedNotebook1()->setCurrentIndex(3);
    QApplication::processEvents();
    for (QTextEdit* memo : {form().Memo1(), form().Memo2()}) {
        const QTextDocument* text = memo->document();
        EXPECT_LE(text->size().height(), memo->viewport()->height());
        for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
            EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
        }
    }
}

TEST_F(WindowTest, EveryListEntryFitsItsList) {
    auto expectEntriesFit = [](const ChoiceList* list) {
        for (int i = 0; i < list->count(); ++i) {
            const int textWidth = list->fontMetrics().horizontalAdvance(list->item(i)->text());
            EXPECT_LE(textWidth + 6, list->viewport()->width())
                << list->item(i)->text().toStdString();
        }
    };
    for (int n = 1; n <= 10; ++n) {
        form().RadioButton(n)->click();
        QApplication::processEvents();
        expectEntriesFit(form().ListBox1());
    }
    form().TabbedNotebook1()->setCurrentIndex(1);
    for (int n = 13; n <= 20; ++n) {
        form().RadioButton(n)->click();
        QApplication::processEvents();
        expectEntriesFit(form().ListBox3());
    }
}

} // namespace
} // namespace velmora::app::testing

namespace velmora::app::testing {
namespace {

TEST(StartRequest, TheWindowOpensAsTheStartRequestAsks) {
    struct Case {
        StartRequest request;
        Qt::WindowStates state;
    } cases[] = {
        {StartRequest::Normal, Qt::WindowNoState},
        {StartRequest::Maximised, Qt::WindowMaximized},
        {StartRequest::Minimised, Qt::WindowMinimized},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.request));
        TForm1 form;
        showAsRequested(form, c.request);
        QApplication::processEvents();
        EXPECT_EQ(form.windowState(), c.state);
        EXPECT_TRUE(form.isVisible());
    }
}

} // namespace
} // namespace velmora::app::testing
