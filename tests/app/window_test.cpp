/*
 * Drives a shown TForm1 through its controls and checks what it then displays: scroll ranges and
 * positions, status texts, tab order, captions that must fit and, above all, the marks on the
 * small overview picture. The expected frame corners follow one rule: a province pixel x maps to x
 * * 198 div 3248 and y to y * 164 div 2633, both rounding down. The fixture gives each of its
 * tests a fresh window, so no test relies on another's clicks. The last two tests build their own
 * windows, because one changes the application's font and the other needs a window that has not
 * been shown yet.
 */
#include "app/start/start_request.h"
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

// Both carry a full alpha byte, because QImage::pixel returns alpha too and the comparisons below
// are of whole QRgb values.
constexpr QRgb Black = 0xff000000;
constexpr QRgb White = 0xffffffff;

class OverviewTest : public WindowTest {
protected:
    // The overview shows exactly the frame with these corners and nothing else.
    void expectOnlyFrame(int x1, int y1, int x2, int y2) {
        // Compares every pixel, so a leftover of an earlier frame or a city marker fails as surely
        // as a missing side. An ASSERT in here leaves this helper only; the calling test goes on.
        const QImage& shown = overview();
        const QImage& clean = pictures().overview();
        int drawn = 0;
        for (int y = 0; y < clean.height(); ++y) {
            for (int x = 0; x < clean.width(); ++x) {
                // All four corners belong to the frame: (0, 0)-(39, 37) covers 40 columns and 38
                // rows.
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
        // A frame lying wholly outside the bitmap would pass the loop without one outline pixel
        // having been compared.
        EXPECT_GT(drawn, 0);
    }
};

TEST_F(WindowTest, StartsWithTheProvinceMapAtTheTopLeftAndEverythingUnchosen) {
    EXPECT_TRUE(form().bigMapShown());
    EXPECT_EQ(ui().ScrollBox1->ranges(), (geometry::Size{3248, 2633}));
    EXPECT_EQ(position(), (geometry::ScrollPosition{0, 0}));
    // The designed 846 x 629 less the side panel's 200 columns and the status bar's 19 rows.
    EXPECT_EQ(ui().ScrollBox1->outerSize(), (geometry::Size{646, 610}));
    EXPECT_EQ(ui().StatusBar1->panelWidth(0), ui().StatusBar1->width() / 2);
    EXPECT_EQ(ui().StatusBar1->panelWidth(0), 423);
    EXPECT_EQ(ui().Timer1->interval(), 100);
    EXPECT_TRUE(ui().Timer1->isActive());
    EXPECT_EQ(ui().TabbedNotebook1->currentIndex(), 0);
    EXPECT_FALSE(ui().ListBox1->isEnabled());
    EXPECT_EQ(ui().ListBox1->count(), 0);
    EXPECT_TRUE(ui().ListBox2->isEnabled());
    EXPECT_TRUE(ui().ListBox3->isEnabled());
    EXPECT_FALSE(ui().Label1->isVisible());
    // Buttons are numbered from 1 and run through all the pages, so this covers categories and
    // cities alike.
    for (int n = 1; n <= 20; ++n) {
        EXPECT_FALSE(ui().RadioButton(n)->isChecked()) << n;
    }
    EXPECT_EQ(panel(0), QString());
    EXPECT_EQ(panel(1), QStringLiteral("Map of Velmora v1.5"));
    EXPECT_EQ(panel(2), QStringLiteral("contact: maps@velmora.example        "));
    EXPECT_EQ(form().windowTitle(), QStringLiteral("Map of Velmora"));
}

// Extra room goes to the map: 1100 - 200 = 900 across and 800 - 19 = 781 down. The first status
// panel keeps the 423 it got at the start, although half of the new width would be 550; the last
// panel takes what is left, 1100 - 423 - 150 = 527.
TEST_F(WindowTest, KeepsTheSidePanelAndStatusBarSizesWhenResized) {
    form().resize(1100, 800);
    ASSERT_TRUE(QTest::qWaitFor([this] { return form().size() == QSize(1100, 800); }));
    EXPECT_EQ(ui().Panel1->width(), 200);
    EXPECT_EQ(ui().StatusBar1->height(), 19);
    EXPECT_EQ(ui().ScrollBox1->outerSize(), (geometry::Size{900, 781}));
    EXPECT_EQ(ui().StatusBar1->panelWidth(0), 423);
    EXPECT_EQ(ui().StatusBar1->panelWidth(2), 1100 - 423 - 150);
}

// The view's far corner is (646, 610): 646 * 198 div 3248 = 39 and 610 * 164 div 2633 = 37. The
// second quotient is 37.99, so rounding to nearest instead of down would show here.
TEST_F(OverviewTest, StartsWithTheFrameOfTheVisibleArea) { expectOnlyFrame(0, 0, 39, 37); }

// The scale uses the control's 164 rows, not the bitmap's 162. The bottom side tells them apart:
// 791 * 164 div 2633 = 49, while 791 * 162 div 2633 would be 48.
TEST_F(OverviewTest, FrameCornersAreScaledWithTheControlSizes) {
    form().Ramka(1597, 181, 2243, 791);
    expectOnlyFrame(97, 11, 136, 49);
}

TEST_F(OverviewTest, FrameBelowTheBitmapShowsThreeSides) {
    // 1000 * 198 div 3248 = 60, 1646 * 198 div 3248 = 100, 2000 * 164 div 2633 = 124 and
    // 2610 * 164 div 2633 = 162: the bottom side lies just below the 162 rows of the bitmap.
    form().Ramka(1000, 2000, 1646, 2610);
    // The sides are checked down to the last bitmap row, and the box of marks ends at row 161
    // because the bottom side at row 162 has no pixels to land on.
    const QImage& shown = overview();
    for (int y = 124; y < shown.height(); ++y) {
        EXPECT_EQ(shown.pixel(60, y), Black);
        EXPECT_EQ(shown.pixel(100, y), Black);
    }
    EXPECT_EQ(shown.pixel(80, 124), Black);
    EXPECT_EQ(marksBounds(), QRect(QPoint(60, 124), QPoint(100, 161)));
}

// When two corners fall on the same overview column or row, the frame shrinks to a line, which
// must still be drawn whole.
TEST_F(OverviewTest, FramesOfOneColumnOrOneRowDrawThatSegment) {
    struct Case {
        const char* what;
        geometry::Rect view;
        QRect marks;
    } cases[] = {
        // 1001 * 198 div 3248 = 1010 * 198 div 3248 = 61; 0 and 610 * 164 div 2633 = 37.
        {"one column", {1001, 0, 1010, 610}, QRect(QPoint(61, 0), QPoint(61, 37))},
        // 20 * 164 div 2633 = 32 * 164 div 2633 = 1; 0 and 646 * 198 div 3248 = 39.
        {"one row", {0, 20, 646, 32}, QRect(QPoint(0, 1), QPoint(39, 1))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form().Ramka(c.view.left, c.view.top, c.view.right, c.view.bottom);
        EXPECT_EQ(marksBounds(), c.marks);
        for (const QPoint& p : overviewMarks()) {
            EXPECT_EQ(overview().pixel(p), Black) << p.x() << "," << p.y();
        }
        // The bounding box alone would be met by the two end points. Counting the marks shows
        // there is no gap: 1 * 38 for the column and 40 * 1 for the row. A mark is a pixel that
        // differs from the clean picture, so the count relies on no black pixel lying under these
        // lines.
        EXPECT_EQ(overviewMarks().size(),
                  static_cast<std::size_t>(c.marks.width() * c.marks.height()));
    }
}

TEST_F(OverviewTest, EveryRedrawStartsFromTheUnmarkedOverview) {
    // A copy with pixels of its own, to show that drawing leaves the clean picture as it was. If
    // frames were drawn into that picture, the first one would still be there after the second.
    const QImage before = pictures().overview().copy();
    form().Ramka(1597, 181, 2243, 791);
    form().Ramka(0, 0, 646, 610);
    EXPECT_EQ(pictures().overview(), before);
    expectOnlyFrame(0, 0, 39, 37);
}

TEST_F(OverviewTest, OpeningACityShowsItsMarkerAndNoFrame) {
    // click() works on any enabled button, even one whose page is not the current one, so the page
    // need not be turned first.
    ui().RadioButton(13)->click();
    EXPECT_EQ(marksBounds(), QRect(QPoint(120, 88), QPoint(129, 97)));
    const QImage& shown = overview();
    // The marker is a white disc with a black rim in a 10 x 10 box. The middle, the left and right
    // rims and one corner tell it from a filled square or a bare ring.
    EXPECT_EQ(shown.pixel(124, 92), White);
    EXPECT_EQ(shown.pixel(120, 92), Black);
    EXPECT_EQ(shown.pixel(129, 93), Black);
    EXPECT_EQ(shown.pixel(120, 88), pictures().overview().pixel(120, 88))
        << "corner outside the disc";
}

TEST_F(OverviewTest, EachCityButtonOpensItsOwnMapAndMarksItsOwnCity) {
    ui().TabbedNotebook1->setCurrentIndex(1);
    struct Case {
        int button;
        const char* caption;
        const char* holder;
        QRect marker; // x1, y1 to x2 - 1, y2 - 1
    } cases[] = {
        {18, "Anvil", "anvil", QRect(QPoint(14, 91), QPoint(23, 100))},
        {13, "Bravil", "bravil", QRect(QPoint(120, 88), QPoint(129, 97))},
        {14, "Bruma", "bruma", QRect(QPoint(105, 13), QPoint(114, 22))},
        {15, "Cheydinhal", "chey", QRect(QPoint(144, 35), QPoint(153, 44))},
        {16, "Chorrol", "chorrol", QRect(QPoint(66, 35), QPoint(75, 44))},
        {17, "Imperial City", "icmap", QRect(QPoint(108, 48), QPoint(117, 57))},
        {20, "Leyawiin", "ley", QRect(QPoint(134, 134), QPoint(143, 143))},
        {19, "Skingrad", "skin", QRect(QPoint(67, 73), QPoint(76, 82))},
    };
    // All the clicks go to the same window, so this also shows that a new marker replaces the last
    // one. If Anvil's were still there after Bravil is opened, the box would begin at column 14
    // instead of 120.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        ui().RadioButton(c.button)->click();
        EXPECT_EQ(ui().RadioButton(c.button)->text(), QString::fromLatin1(c.caption));
        EXPECT_EQ(panel(1), QString::fromLatin1(c.caption));
        EXPECT_EQ(ui().Image1->picture()->name(), QString::fromLatin1(c.holder));
        EXPECT_EQ(marksBounds(), c.marker);
        // A box of even width has no middle pixel; center() takes the one up and to the left, (18,
        // 95) for Anvil, which is well inside the disc.
        EXPECT_EQ(overview().pixel(c.marker.center()), White) << "the disc is filled";
    }
}

TEST_F(OverviewTest, AScrollThatLeavesTheFrameWhereItWasDrawsNothingAgain) {
    int drawn = 0;
    QObject::connect(ui().Image2, &OverviewPicture::pictureChanged, [&] { ++drawn; });
    // 3248 / 198 = 16.4 picture pixels to an overview pixel: one step of 1 leaves the frame, the
    // next 16 move it by one column.
    ui().ScrollBox1->setHorizontalPosition(1);
    EXPECT_EQ(drawn, 0);
    expectOnlyFrame(0, 0, 39, 37);
    // 17 * 198 div 3248 = 1 and (17 + 646) * 198 div 3248 = 40, so both vertical sides move
    // together, in a single redraw.
    ui().ScrollBox1->setHorizontalPosition(17);
    EXPECT_EQ(drawn, 1);
    expectOnlyFrame(1, 0, 40, 37);
}

TEST_F(OverviewTest, PaintsAllOfItsAreaItselfWithTheWindowsBackgroundBelowThePicture) {
    // Nothing beneath it is painted again when it changes: whatever it leaves shows the sentinel.
    const QColor sentinel(255, 0, 255);
    QImage painted(ui().Image2->size(), QImage::Format_RGB32);
    painted.fill(sentinel);
    // Empty render flags leave out DrawWindowBackground, so Qt does not fill the background first
    // and what lands in the image is the control's own painting. With the default flags the
    // sentinel could be covered by Qt and the test would prove nothing.
    ui().Image2->render(&painted, QPoint(), QRegion(), QWidget::RenderFlags());
    const QImage& picture = overview();
    const QRgb background = form().palette().color(QPalette::Window).rgb();
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            const bool onPicture = picture.rect().contains(x, y);
            ASSERT_EQ(painted.pixel(x, y), onPicture ? picture.pixel(x, y) : background)
                << x << "," << y;
        }
    }
    // The bitmap has 162 rows and the control 164. Without that strip the background colour would
    // never be compared.
    ASSERT_LT(picture.height(), painted.height()) << "no strip below the picture to check";
}

TEST_F(OverviewTest, OneLocateOrClickRedrawsTheOverviewOnceWithTheViewWhereItEnds) {
    std::vector<QRect> drawn;
    QObject::connect(ui().Image2, &OverviewPicture::pictureChanged,
                     [&] { drawn.push_back(marksBounds()); });
    ui().RadioButton(9)->click();
    // Choosing the category may redraw the overview as well; the list is emptied so that what
    // follows belongs to the list entry alone.
    drawn.clear();
    clickEntry(ui().ListBox1, 5);
    // A move changes both scroll positions. Redrawing after each would add a second rectangle,
    // with the new column and the old row. The one expected comes from position (767, 846): 767 *
    // 198 div 3248 = 46 and 846 * 164 div 2633 = 52.
    EXPECT_EQ(drawn, std::vector<QRect>{QRect(QPoint(46, 52), QPoint(86, 90))});

    // The overview click centres on (99, 82): 99 * 3248 div 198 - 323 = 1301 and
    // 82 * 2633 div 164 - 305 = 1011, so the frame runs from (79, 62) to (118, 100).
    drawn.clear();
    // The pointer source and the mouse event are given the same point, so the window finds the
    // click there whichever of the two it reads.
    pointer().position = ui().Image2->mapToGlobal(QPoint(99, 82));
    QTest::mouseClick(ui().Image2, Qt::LeftButton, {}, QPoint(99, 82));
    ASSERT_EQ(position(), (geometry::ScrollPosition{1301, 1011}));
    EXPECT_EQ(drawn, std::vector<QRect>{QRect(QPoint(79, 62), QPoint(118, 100))});
}

// Which map is shown belongs to the window. Were it shared, opening a city in the first window
// would keep the second from drawing its frame.
TEST_F(WindowTest, EachWindowKnowsWhichMapItShows) {
    TForm1 other;
    ui().TabbedNotebook1->setCurrentIndex(1);
    ui().RadioButton(13)->click();
    EXPECT_FALSE(form().bigMapShown());
    EXPECT_TRUE(other.bigMapShown());
    other.Ramka(0, 0, 646, 610);
    EXPECT_FALSE(WindowProbe::controls(other).Image2->picture() ==
                 WindowProbe::pictures(other).overview())
        << "the other window draws its frame";
}

// The designer names of the controls of `area` that Tab visits, in the order it visits them
// from the window on.
QStringList tabOrder(QWidget& window, const QWidget* area) {
    QStringList names;
    QWidget* widget = &window;
    do {
        // The focus chain is a ring, so the walk starts just after the window and stops on coming
        // back to it. Hidden and disabled controls are in the ring too, which is why pages not on
        // show can be checked and ListBox1 is listed although it starts disabled. The area itself
        // is left out, as no widget is its own ancestor.
        widget = widget->nextInFocusChain();
        if (area->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) != 0) {
            names.push_back(widget->objectName());
        }
    } while (widget != &window);
    return names;
}

// The order is not that of the numbers: on the city page ListBox3 comes between RadioButton19 and
// RadioButton20. A control added to a page must take its place in this table.
TEST_F(WindowTest, TabVisitsEveryPageInItsDesignedOrder) {
    struct Case {
        int page;
        QStringList order;
    } cases[] = {
        {0,
         {"ListBox1", "RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4",
          "RadioButton5", "RadioButton6", "RadioButton7", "RadioButton8", "RadioButton9",
          "RadioButton10"}},
        {1,
         {"RadioButton13", "RadioButton14", "RadioButton15", "RadioButton16", "RadioButton17",
          "RadioButton18", "RadioButton19", "ListBox3", "RadioButton20"}},
        {2, {"ListBox2", "RadioButton11", "RadioButton12"}},
        {3, {"Memo1", "Memo2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(tabOrder(form(), ui().TabbedNotebook1->widget(c.page)), c.order);
    }
    const QStringList window = tabOrder(form(), &form());
    ASSERT_GE(window.size(), 2);
    EXPECT_EQ(window.mid(0, 2), (QStringList{"ScrollBox1", "TabbedNotebook1"}));
}

TEST_F(WindowTest, OpeningACitySetsItsRangesAndTheTopLeftCorner) {
    // Scrolled away first, as a window still at (0, 0) could not show that opening a city resets
    // the position.
    ui().ScrollBox1->setHorizontalPosition(2000);
    ui().ScrollBox1->setVerticalPosition(1500);
    ui().RadioButton(17)->click();
    EXPECT_FALSE(form().bigMapShown());
    EXPECT_EQ(ui().ScrollBox1->ranges(), (geometry::Size{2160, 2167}));
    EXPECT_EQ(position(), (geometry::ScrollPosition{0, 0}));
    EXPECT_EQ(panel(1), QStringLiteral("Imperial City"));
    EXPECT_EQ(ui().Image1->picture(), &pictures().city(catalogue::CityId::ImperialCity));
}

TEST_F(WindowTest, RecentCityMapsKeepTheirPixelsWithinTheBudget) {
    pictures().province().image();
    ui().TabbedNotebook1->setCurrentIndex(1);
    using catalogue::CityId;
    auto city = [this](CityId id) -> PictureHolder& { return pictures().city(id); };
    // Asking for the image decodes the map at once instead of at some later paint, so the order in
    // which the maps were used is exactly the order of these calls.
    auto open = [this](int button, PictureHolder& map) {
        ui().RadioButton(button)->click();
        map.image();
    };
    open(13, city(CityId::Bravil));
    open(18, city(CityId::Anvil));
    EXPECT_TRUE(city(CityId::Bravil).decoded()) << "two small cities fit together";
    // The Imperial City, Leyawiin and Chorrol fill the budget on their own.
    open(17, city(CityId::ImperialCity));
    open(20, city(CityId::Leyawiin));
    open(16, city(CityId::Chorrol));
    // The two opened longest ago have made way for the three larger maps.
    EXPECT_FALSE(city(CityId::Bravil).decoded());
    EXPECT_FALSE(city(CityId::Anvil).decoded());
    EXPECT_TRUE(city(CityId::ImperialCity).decoded());
    EXPECT_TRUE(city(CityId::Leyawiin).decoded());
    EXPECT_TRUE(city(CityId::Chorrol).decoded());
    ui().TabbedNotebook1->setCurrentIndex(0);
    ui().RadioButton(1)->click();
    EXPECT_TRUE(city(CityId::Chorrol).decoded())
        << "the province map takes nothing from the budget";
    EXPECT_TRUE(pictures().province().decoded()) << "the province map is never let go";
}

TEST_F(OverviewTest, ReturningFromAScrolledCityKeepsTheOffsetsAndShowsTheFrame) {
    ui().TabbedNotebook1->setCurrentIndex(1);
    ui().RadioButton(13)->click();
    // Puts up a label on the city map, so that its going away on the return can be seen.
    form().Pokaz("Somewhere", "900", "600");
    ASSERT_TRUE(ui().Label1->isVisible());
    ui().ScrollBox1->setHorizontalPosition(500);
    ui().ScrollBox1->setVerticalPosition(300);
    ASSERT_EQ(position(), (geometry::ScrollPosition{500, 300}));
    ui().TabbedNotebook1->setCurrentIndex(0);
    ui().RadioButton(2)->click();
    EXPECT_TRUE(form().bigMapShown());
    EXPECT_EQ(ui().ScrollBox1->ranges(), (geometry::Size{3248, 2633}));
    // The return keeps the offsets, whereas opening a city sets them to zero. (500, 300) lies
    // within the ranges of both maps.
    EXPECT_EQ(position(), (geometry::ScrollPosition{500, 300}));
    EXPECT_FALSE(ui().Label1->isVisible());
    EXPECT_EQ(ui().Label1->text(), QString());
    // Here the panel text has no version, unlike the text shown at the start.
    EXPECT_EQ(panel(1), QStringLiteral("Map of Velmora"));
    // 500 * 198 div 3248 = 30, 1146 * 198 div 3248 = 69, 300 * 164 div 2633 = 18 and
    // 910 * 164 div 2633 = 56.
    expectOnlyFrame(30, 18, 69, 56);
}

TEST_F(OverviewTest, FrameFollowsScrollingAndResizing) {
    ui().ScrollBox1->setHorizontalPosition(1597);
    ui().ScrollBox1->setVerticalPosition(181);
    // The same frame as from the direct call to Ramka above: 1597 + 646 = 2243 and 181 + 610 = 791
    // are the far corner of the view.
    expectOnlyFrame(97, 11, 136, 49);

    form().resize(846 + 300, 629 + 100);
    ASSERT_TRUE(QTest::qWaitFor([this] { return form().size() == QSize(846 + 300, 629 + 100); }));
    ASSERT_EQ(position(), (geometry::ScrollPosition{1597, 181}));
    // The view is now 946 x 710: 2543 * 198 div 3248 = 155 and 891 * 164 div 2633 = 55.
    expectOnlyFrame(97, 11, 155, 55);
}

TEST_F(OverviewTest, ScrollingACityMapDrawsNoFrame) {
    ui().RadioButton(13)->click();
    ui().ScrollBox1->setHorizontalPosition(300);
    // A frame drawn as well would stretch this box beyond the marker.
    EXPECT_EQ(marksBounds(), QRect(QPoint(120, 88), QPoint(129, 97)));
}

} // namespace
} // namespace velmora::app::testing

namespace velmora::app::testing {
namespace {

TEST_F(WindowTest, NoCaptionTabListEntryOrMemoLineIsClipped) {
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE(n);
        ChoiceButton* button = ui().RadioButton(n);
        EXPECT_LE(button->sizeHint().width(), button->width());
        // right() is the last column the button covers, so the limit of width - 2 keeps the
        // parent's last column free.
        EXPECT_LE(button->geometry().right(), button->parentWidget()->width() - 2);
    }
    // The two columns of category buttons keep clear of each other.
    for (int n = 1; n <= 5; ++n) {
        // Buttons n and n + 5 stand in the same row. The text's own width is used rather than the
        // button's, which may be wider.
        EXPECT_LT(ui().RadioButton(n)->x() + ui().RadioButton(n)->sizeHint().width(),
                  ui().RadioButton(n + 5)->x());
    }
    // The page is turned and the events handled before measuring, so that its controls have been
    // laid out.
    ui().TabbedNotebook1->setCurrentIndex(2);
    QApplication::processEvents();
    for (QLabel* label : ui().EffectLabels) {
        label->setText(QStringLiteral("Fame and Infame at least 70"));
        label->adjustSize();
        EXPECT_LE(label->geometry().right(), ui().GroupBox1->width() - 2);
    }
    const QTabBar* tabs = ui().TabbedNotebook1->tabBar();
    for (int i = 0; i < tabs->count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(i)));
        EXPECT_LE(tabs->tabRect(i).right(), ui().TabbedNotebook1->width());
    }
    ui().TabbedNotebook1->setCurrentIndex(3);
    QApplication::processEvents();
    for (QTextEdit* memo : {ui().Memo1, ui().Memo2}) {
        const QTextDocument* text = memo->document();
        EXPECT_LE(text->size().height(), memo->viewport()->height());
        for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
            // A single layout line to each block means no memo line was wrapped; the height check
            // before it means none is hidden below the edge.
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
        ui().RadioButton(n)->click();
        // Lets a scroll bar appear where the new entries need one. It narrows the viewport, and
        // the entries must fit what remains.
        QApplication::processEvents();
        expectEntriesFit(ui().ListBox1);
    }
    ui().TabbedNotebook1->setCurrentIndex(1);
    for (int n = 13; n <= 20; ++n) {
        ui().RadioButton(n)->click();
        QApplication::processEvents();
        expectEntriesFit(ui().ListBox3);
    }
}

} // namespace
} // namespace velmora::app::testing

namespace velmora::app::testing {
namespace {

TEST(ApplicationFace, MakingAWindowLeavesTheApplicationsFaceAlone) {
    // The font belongs to the whole process, so it is put back at the end for the tests that run
    // afterwards.
    const QFont installed = QApplication::font();
    QFont other(QStringLiteral("DejaVu Serif"));
    other.setPixelSize(17);
    QApplication::setFont(other);
    {
        // The window lives in a block of its own, so the check after it covers both making and
        // destroying a window.
        const TForm1 form;
        EXPECT_EQ(form.font(), other) << "the window takes the application's face";
    }
    EXPECT_EQ(QApplication::font(), other);
    QApplication::setFont(installed);
}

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
        // A new window for each request, as the state of one already shown would carry over into
        // the next case.
        TForm1 form;
        showAsRequested(form, c.request);
        QApplication::processEvents();
        EXPECT_EQ(form.windowState(), c.state);
        EXPECT_TRUE(form.isVisible());
    }
}

} // namespace
} // namespace velmora::app::testing
