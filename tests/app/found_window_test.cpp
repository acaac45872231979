// Marking places found in the window: the keys, the menus, what the lists, the finder and the
// rings show, what is kept in the record and what the window tells when it cannot keep it.
#include "app/access/accessible.h"
#include "app/window/finder_panel.h"
#include "app/window/found_marks.h"
#include "catalogue/catalogue.h"
#include "found/place_key.h"
#include "found/record.h"
#include "found/store.h"
#include "pictures/picture_holder.h"
#include "pictures/picture_levels.h"
#include "window_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace velmora::app::testing {
namespace {

namespace cat = velmora::catalogue;
namespace fs = std::filesystem;

// Reads the file as raw bytes, so zero bytes and line ends come through unchanged and a record can
// be compared byte for byte. A file that cannot be opened gives an empty string, not a failure.
std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A window whose record is in a folder of the test's own, made afresh by start().
class FoundWindowTest : public ::testing::Test {
public:
    // A row of a table shown in its list, as a person opens it: the page, then the button.
    struct Shown {
        // The list and the count are pointers to members rather than to widgets, so one Shown
        // serves every window: start() replaces the window and its controls, and
        // `ui().*shown.list` finds the new one's.
        int page;
        int button;
        ChoiceList* FormControls::*list;
        QLabel* FormControls::*count;
    };

protected:
    // A failed ASSERT here ends SetUp before any window is made, and the test body is then not
    // run.
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        start();
    }

    // Only the path is worked out here and nothing is created; a test that needs the folder before
    // the first mark makes it itself.
    fs::path folder() const { return fs::path(home_.path().toStdString()) / "velmora-map"; }
    // Read from the file at each call and not from the window, so an expectation on it proves that
    // the change was written.
    found::FoundSet kept() const {
        return found::readRecord(fileText(folder() / found::RecordFileName)).places;
    }

    // The window closed, if open, and a new one started on the same record.
    void start(const std::optional<fs::path>& where = std::nullopt) {
        // The old window has to go first: the assignment below would make the new window while the
        // old one was still open on the same record. Every widget pointer taken before this line
        // dangles afterwards.
        form_.reset();
        // Without `where` the record is the one in folder(), so a plain start() reopens what the
        // last window wrote.
        form_ = std::make_unique<TForm1>(std::make_unique<FakePointer>(),
                                         where ? where : std::optional<fs::path>(folder()));
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        // The application has no focus widget while none of its windows is active, and
        // pressFound() and pressUndo() send their keys to that widget.
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }

    TForm1& form() { return *form_; }
    const FormControls& ui() const { return WindowProbe::controls(*form_); }

    // The page is turned before the button is clicked, because turning a page unchecks the buttons
    // and empties the list. The pointer returned is good until the next start().
    ChoiceList* open(const Shown& shown) {
        ui().TabbedNotebook1->setCurrentIndex(shown.page);
        ui().RadioButton(shown.button)->click();
        return ui().*shown.list;
    }
    // The focus comes first because pressFound() acts on the widget that has the keyboard, not on
    // a list it is given. Positions count from 0.
    void choose(ChoiceList* list, int position) {
        list->setFocus(Qt::OtherFocusReason);
        list->choose(position);
    }
    // The key goes to the focused widget, so the same call marks the chosen entry of a list or,
    // with the finder's field focused, the finder's current result.
    void pressFound() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
    }
    // What is undone depends on the order of the changes and not on the entry chosen at the time.
    void pressUndo() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    }

    // The position must be in the list: item() gives null for one outside it, and that is not
    // checked here.
    static QString description(const QListWidget* list, int position) {
        return list->item(position)->data(Qt::AccessibleDescriptionRole).toString();
    }
    QString said() const { return ui().MarkAnnouncer->said(); }

    // The menu a right click on `at` of `widget` opens, with its one action.
    static QAction* menuAt(QWidget* widget, QPoint at) {
        // The event needs the point twice, in the widget's own coordinates and on the screen. It
        // is handled before sendEvent() returns, so the popup can be looked up at once.
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &click);
        // With no popup open the cast gives null as well, so null stands both for no menu and for
        // a menu without exactly one action.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || menu->actions().size() != 1) {
            return nullptr;
        }
        // The action belongs to the menu, which is still open. trigger() does not close it, so a
        // caller closes the popup before it opens another.
        return menu->actions().front();
    }

    // Rows count from 1 and list positions from 0: the entry at position 4 has the key caveKey(5).
    static found::PlaceKey caveKey(std::size_t row) {
        return found::placeKey(cat::CategoryId::Caves, row);
    }

    // Declared before form_ and so destroyed after it: the window is gone before the folder with
    // its record is removed.
    QTemporaryDir home_;

private:
    // Private so that tests reach the window through form() and ui(), which follow each start() to
    // the new one.
    std::unique_ptr<TForm1> form_;
};

const int CavesButton = cat::category(cat::CategoryId::Caves).button;
// Caves are on page 0, with their entries in ListBox1. Shown is a public member of the fixture
// because this constant, outside the class, names it.
const FoundWindowTest::Shown Caves{0, CavesButton, &FormControls::ListBox1,
                                   &FormControls::FoundCount1};

TEST_F(FoundWindowTest, AMarkShowsInEveryListAndIsThereAtTheNextStartUntilUnmarked) {
    // `key` is the place expected at position 4 of the list, so it is made from row 5 in all three
    // cases.
    struct Case {
        const char* what;
        Shown shown;
        found::PlaceKey key;
    };
    // One case for each list. The list numbers do not follow the pages: page 1 holds ListBox3 and
    // page 2 holds ListBox2.
    const Case cases[] = {
        {"a cave", Caves, caveKey(5)},
        {"a doomstone",
         {2, cat::doomstoneKind(cat::DoomstoneKindId::Heavenly).button, &FormControls::ListBox2,
          &FormControls::FoundCount2},
         found::placeKey(cat::DoomstoneKindId::Heavenly, 5)},
        {"a building",
         {1, cat::city(cat::CityId::Bravil).button, &FormControls::ListBox3,
          &FormControls::FoundCount3},
         found::placeKey(cat::CityId::Bravil, 5)},
    };
    // The cases share one record. Each takes its mark back before it ends, so the next one starts
    // with nothing found.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChoiceList* list = open(c.shown);
        QLabel* count = ui().*c.shown.count;
        // Taken before the mark, since the description of a found place is this text with ",
        // found" added.
        const QString plain = description(list, 4);
        EXPECT_TRUE(count->isHidden()) << "nothing found, nothing counted";
        choose(list, 4);
        // Grabbed after the entry is chosen and before it is marked, so the selection is in this
        // image and in the later one, and only the tick and the count can make them differ.
        const QImage designed = ui().TabbedNotebook1->grab().toImage();
        pressFound();
        EXPECT_TRUE(kept().contains(c.key)) << "written before it shows";
        EXPECT_TRUE(list->isFound(4));
        EXPECT_FALSE(list->isFound(3));
        EXPECT_EQ(description(list, 4), plain + QStringLiteral(", found"));
        EXPECT_FALSE(count->isHidden());
        // The total is the length of the list: with the 89 caves the label reads "1 of 89 found".
        EXPECT_EQ(count->text(), QStringLiteral("1 of %1 found").arg(list->count()));
        EXPECT_EQ(said(), QString::fromStdString(c.key.name) +
                              QStringLiteral(", found. 1 of %1 found").arg(list->count()));

        // `list` and `count` now point into a window that is gone; the list is opened again and
        // the label is looked up afresh below.
        start();
        list = open(c.shown);
        EXPECT_TRUE(list->isFound(4)) << "found at the next start";
        EXPECT_EQ((ui().*c.shown.count)->text(),
                  QStringLiteral("1 of %1 found").arg(list->count()));
        choose(list, 4);
        // The same key on a found entry takes the mark back.
        pressFound();
        EXPECT_FALSE(list->isFound(4));
        EXPECT_EQ(description(list, 4), plain);
        EXPECT_TRUE((ui().*c.shown.count)->isHidden());
        // Once the page is laid out again without the count, as a frame would show it.
        QApplication::processEvents();
        EXPECT_EQ(ui().TabbedNotebook1->grab().toImage(), designed) << "as designed again";
        // The announcement still gives the count at zero, although the label is hidden then.
        EXPECT_EQ(said(), QString::fromStdString(c.key.name) +
                              QStringLiteral(", not found. 0 of %1 found").arg(list->count()));

        // A third start shows that the unmarking reached the record too, and not just the window.
        start();
        list = open(c.shown);
        EXPECT_FALSE(list->isFound(4)) << "kept unmarked";
        EXPECT_FALSE(kept().contains(c.key));
    }
}

TEST_F(FoundWindowTest, UndoTakesBackTheChangesNewestFirstAndKeepsEachUndo) {
    ChoiceList* list = open(Caves);
    // Positions 1, 2 and 3 are rows 2, 3 and 4, so the record holds {2, 3, 4} after the loop.
    for (int position : {1, 2, 3}) {
        choose(list, position);
        pressFound();
    }
    // The fourth change unmarks position 2, which is row 3, and leaves {2, 4}.
    choose(list, 2);
    pressFound();
    ASSERT_EQ(kept(), (found::FoundSet{caveKey(2), caveKey(4)}));

    pressUndo();
    EXPECT_EQ(kept(), (found::FoundSet{caveKey(2), caveKey(3), caveKey(4)})) << "unmark undone";
    EXPECT_TRUE(list->isFound(2));
    // These two take back the marks of row 4 and then row 3, newest first, though position 2 is
    // the entry chosen all along. Row 2 is left.
    pressUndo();
    pressUndo();
    EXPECT_EQ(kept(), (found::FoundSet{caveKey(2)}));
    EXPECT_EQ(ui().FoundCount1->text(), QStringLiteral("1 of 89 found"));
    pressUndo();
    EXPECT_TRUE(kept().empty());
    EXPECT_TRUE(ui().FoundCount1->isHidden());
    // The four changes are used up by now, so a fifth undo has to leave the empty record as it is.
    pressUndo();
    EXPECT_TRUE(kept().empty()) << "nothing more to undo";

    start();
    EXPECT_FALSE(open(Caves)->isFound(1)) << "the undos were kept";
}

TEST_F(FoundWindowTest, TheFindersResultUnderTheCursorIsMarkedAndShowsItsTick) {
    // Index 6 counts from 0, so this is row 7 for the finder and the record, and position 6 in the
    // list.
    const cat::PlaceEntry& cave = cat::category(cat::CategoryId::Caves).places[6];
    QTest::keyClick(&form(), Qt::Key_F, Qt::ControlModifier);
    FinderPanel* finder = ui().Finder;
    // The typing below goes to the field directly, but pressFound() needs the field to have the
    // focus.
    ASSERT_EQ(QApplication::focusWidget(), finder->field());
    QTest::keyClicks(finder->field(), QString::fromLatin1(cave.Name.data(), cave.Name.size()));
    ASSERT_GE(finder->results()->count(), 1);
    ASSERT_EQ(finder->current()->row, 7U);
    pressFound();
    EXPECT_TRUE(kept().contains(caveKey(7)));
    // This pointer is good only until the query changes: the results are then made anew, which is
    // why item(0) is fetched again further down.
    QListWidgetItem* result = finder->results()->item(0);
    EXPECT_TRUE(result->data(FoundRole).toBool());
    EXPECT_TRUE(description(finder->results(), 0).endsWith(QStringLiteral(", found")));
    EXPECT_EQ(QApplication::focusWidget(), finder->field()) << "the field keeps the keyboard";

    // Found again as the query changes and the results are made anew.
    QTest::keyClick(finder->field(), Qt::Key_Backspace);
    ASSERT_EQ(finder->current()->row, 7U);
    EXPECT_TRUE(finder->results()->item(0)->data(FoundRole).toBool());

    // Return opens the result in the list of its own category, where row 7 stands at position 6.
    QTest::keyClick(finder->field(), Qt::Key_Return);
    EXPECT_TRUE(ui().ListBox1->isFound(6)) << "and in its list";
}

// A doomstone marked in the finder is still told with its effects, and the near list of an empty
// field shows what is found as the results of a query do.
TEST_F(FoundWindowTest, TheFinderKeepsWhatItTellsOfAPlaceMarkedFound) {
    QTest::keyClick(&form(), Qt::Key_F, Qt::ControlModifier);
    FinderPanel* finder = ui().Finder;
    ASSERT_EQ(QApplication::focusWidget(), finder->field());
    QTest::keyClicks(finder->field(), QStringLiteral("serpent"));
    ASSERT_GE(finder->results()->count(), 1);
    pressFound();
    // The whole text is compared, so a mark that dropped the effects or replaced the description
    // would show; only ", found" may be added at the end.
    EXPECT_EQ(description(finder->results(), 0),
              QStringLiteral("Birthsign doomstone in the Sallow Fens, 2.3 leagues south-east of "
                             "Leyawiin. Damage target by 4 per 20 sec or Paralyze target for 5 "
                             "sec, found"));

    finder->field()->clear();
    ASSERT_GE(finder->results()->count(), 1);
    // Kept without a mark for the comparisons below. The next line makes sure that the nearest
    // place is not the doomstone marked a moment ago.
    const QString near = description(finder->results(), 0);
    EXPECT_FALSE(near.endsWith(QStringLiteral(", found")));
    pressFound();
    EXPECT_TRUE(finder->results()->item(0)->data(FoundRole).toBool());
    EXPECT_EQ(description(finder->results(), 0), near + QStringLiteral(", found"));
    // Made anew, the near list shows it found from the start.
    QTest::keyClicks(finder->field(), QStringLiteral("x"));
    QTest::keyClick(finder->field(), Qt::Key_Backspace);
    EXPECT_TRUE(finder->results()->item(0)->data(FoundRole).toBool());
    EXPECT_EQ(description(finder->results(), 0), near + QStringLiteral(", found"));
}

TEST_F(FoundWindowTest, AListEntrysMenuSaysWhetherItIsFoundAndTurnsIt) {
    ChoiceList* list = open(Caves);
    // visualItemRect() answers in the viewport's coordinates, so the right click is sent to the
    // viewport and not to the list.
    const QPoint entry = list->visualItemRect(list->item(2)).center();
    QAction* found = menuAt(list->viewport(), entry);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->text(), QStringLiteral("Found"));
    EXPECT_TRUE(found->isCheckable());
    EXPECT_FALSE(found->isChecked());
    EXPECT_EQ(found->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    // Position 2 is row 3. The menu has to reach both the record and the list, as Ctrl+D does.
    found->trigger();
    EXPECT_TRUE(kept().contains(caveKey(3)));
    EXPECT_TRUE(list->isFound(2));
    EXPECT_EQ(list->ItemIndex(), -1) << "the menu chooses nothing";
    // The popup is closed so that the next menuAt() finds the new menu and not this one.
    QApplication::activePopupWidget()->close();

    // The action is fetched again from a new menu, whose check has to show the state as it now is.
    found = menuAt(list->viewport(), entry);
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->isChecked());
    found->trigger();
    EXPECT_FALSE(list->isFound(2));
}

TEST_F(FoundWindowTest, ZoomedOutAFoundPlaceIsDrawnAsFoundAndItsRingHasTheMenu) {
    ChoiceList* list = open(Caves);
    choose(list, 10);
    pressFound();
    PictureHolder& province = WindowProbe::pictures(form()).province();
    for (int step = 0; step < 2; ++step) {
        QTest::keyClick(&form(), Qt::Key_Minus, Qt::ControlModifier);
    }
    MapPicture* map = ui().Image1;
    PictureLevels& levels = WindowProbe::pictures(form()).levels(province);
    // The province's picture is asked for at the map's present scale and size before the map is
    // looked at or grabbed.
    levels.drawnAt(map->scale(), {map->width(), map->height()});
    // An ASSERT, because index 10 is read next. The marks follow the order of the list, so mark 10
    // is position 10 and row 11.
    ASSERT_EQ(map->foundMarks().size(), 89U);
    EXPECT_TRUE(map->foundMarks()[10]);
    EXPECT_EQ(std::count(map->foundMarks().begin(), map->foundMarks().end(), true), 1);

    const geometry::Scale scale = map->scale();
    // Turns a mark's place on the full-size map into a point of the zoomed-out widget, for the
    // pixel read and the clicks below.
    const auto onMap = [&](std::size_t mark) {
        return QPoint(geometry::toView(map->marks()[mark].x, scale),
                      geometry::toView(map->marks()[mark].y, scale));
    };
    // The found place's disc is green where a ring is red, at the same distance from its middle.
    ui().ScrollBox1->ensureVisible(onMap(10).x(), onMap(10).y(), 40, 40);
    QApplication::processEvents();
    const QImage drawn = map->grab().toImage();
    // Four pixels to the right of the middle, which is still inside the disc.
    const QColor foundEdge = drawn.pixelColor(onMap(10) + QPoint(4, 0));
    EXPECT_GT(foundEdge.green(), 2 * foundEdge.red()) << "green, filled";

    // Clicked a little off the middle, since the menu belongs to the whole ring and not to a
    // single pixel.
    QAction* found = menuAt(map, onMap(10) + QPoint(2, 1));
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->isChecked());
    // Unmarking at the ring has to reach the record, the map and the list, which are checked in
    // turn.
    found->trigger();
    EXPECT_FALSE(kept().contains(caveKey(11)));
    EXPECT_FALSE(map->foundMarks()[10]);
    EXPECT_FALSE(list->isFound(10));
    QApplication::activePopupWidget()->close();
    EXPECT_EQ(menuAt(map, onMap(10) + QPoint(40, 40)), nullptr) << "beside any ring, no menu";
}

TEST_F(FoundWindowTest, AWindowBackAtTheFrontShowsTheMarksAnotherWindowMadeMeanwhile) {
    ChoiceList* list = open(Caves);
    // A second window on the same folder stands in for another run of the program. Being local, it
    // is destroyed before the fixture's own window.
    TForm1 other(std::make_unique<FakePointer>(), folder());
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    const FormControls& theirs = WindowProbe::controls(other);
    theirs.RadioButton(CavesButton)->click();
    theirs.ListBox1->setFocus(Qt::OtherFocusReason);
    theirs.ListBox1->choose(8);
    // Sent straight to the other window's list, as open() and choose() work on the fixture's
    // window. Position 8 becomes row 9 in the record.
    QTest::keyClick(theirs.ListBox1, Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(kept().contains(caveKey(9)));
    EXPECT_FALSE(list->isFound(8)) << "not read while behind";

    // Coming to the front is what makes the first window read the record again; nothing else is
    // done to it here.
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    EXPECT_TRUE(list->isFound(8));
    EXPECT_EQ(ui().FoundCount1->text(), QStringLiteral("1 of 89 found"));
}

TEST_F(FoundWindowTest, AFoundEntrysTickStandsClearOfItsNameEvenOnTheLongestLine) {
    // The longest building name, in the list whose scroll bar leaves the least room.
    const Shown imperial{1, cat::city(cat::CityId::ImperialCity).button, &FormControls::ListBox3,
                         &FormControls::FoundCount3};
    ChoiceList* list = open(imperial);
    // The longest is found by width in the list's own font and not by the number of letters. On a
    // tie the earlier entry stays.
    int longest = 0;
    for (int i = 1; i < list->count(); ++i) {
        if (list->fontMetrics().horizontalAdvance(list->item(i)->text()) >
            list->fontMetrics().horizontalAdvance(list->item(longest)->text())) {
            longest = i;
        }
    }
    // The first entry, taken without measuring, gives a second line to compare with.
    const int shortest = 0;
    for (int position : {longest, shortest}) {
        SCOPED_TRACE(list->item(position)->text().toStdString());
        // The entry must be in view before its rectangle is taken, or the grab below would miss
        // it.
        list->scrollToItem(list->item(position));
        QApplication::processEvents();
        const QRect line = list->visualItemRect(list->item(position));
        const QImage before = list->viewport()->grab(line).toImage();
        // Set on the list alone, so neither the record nor the count takes part; this is about the
        // drawing.
        list->setFound(position, true);
        QApplication::processEvents();
        const QImage after = list->viewport()->grab(line).toImage();
        // The tick's green, wholly inside the line, and the name's ink all to its left.
        int tickLeft = after.width();
        // The right edges start at -1 and the left edge at the width, beyond every column, so a
        // line without a tick leaves -1 here and fails the ASSERT below.
        int tickRight = -1;
        int inkRight = -1;
        for (int x = 0; x < after.width(); ++x) {
            for (int y = 0; y < after.height(); ++y) {
                const QColor c = after.pixelColor(x, y);
                // A pixel is the tick's when its green is over both red and blue by more than 40:
                // (30, 150, 40) counts, black does not. Of the rest, the dark ones are ink, and
                // the light background is neither.
                if (c.green() > c.red() + 40 && c.green() > c.blue() + 40) {
                    tickLeft = std::min(tickLeft, x);
                    tickRight = std::max(tickRight, x);
                } else if (c.lightness() < 128) {
                    inkRight = std::max(inkRight, x);
                }
            }
        }
        ASSERT_GE(tickRight, 0) << "a tick is drawn";
        EXPECT_LT(tickRight, after.width() - 1) << "inside the line";
        // The 2 leaves at least one empty column between them: with ink up to column 100, the tick
        // may start at 102.
        EXPECT_LE(inkRight + 2, tickLeft) << "the name ends clear of the tick";
        list->setFound(position, false);
        QApplication::processEvents();
        EXPECT_EQ(list->viewport()->grab(line).toImage(), before) << "unmarked, as designed";
    }
}

TEST_F(FoundWindowTest, AGarbledRecordIsKeptAsideAndToldOnceAndMarkingGoesOn) {
    fs::create_directories(folder());
    // 2 to the power 20 is 1,048,576 bytes. The fixed seed gives the same bytes at each run, so a
    // failure can be repeated.
    std::string garbage(1U << 20U, '\0');
    std::mt19937 random(20270104);
    for (char& byte : garbage) {
        byte = static_cast<char>(random() & 0xFFU);
    }
    // The temporary stream is closed at the end of the statement, so the whole file is on the disk
    // before start() reads it.
    std::ofstream(folder() / found::RecordFileName, std::ios::binary) << garbage;

    ::testing::internal::CaptureStderr();
    start();
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("velmora-map: The record of places found could not be read whole; it is "
                        "kept as "),
              std::string::npos)
        << told;
    EXPECT_TRUE(ui().StatusBar1->panelText(0).startsWith(
        QStringLiteral("The record of places found could not be read whole")));
    std::vector<fs::path> aside;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder())) {
        if (entry.path().filename().string().starts_with(found::UnreadablePrefix)) {
            aside.push_back(entry.path());
        }
    }
    // An ASSERT, because front() below needs an entry, and exactly one copy may have been put
    // aside.
    ASSERT_EQ(aside.size(), 1U);
    EXPECT_EQ(fileText(aside.front()), garbage) << "kept as it was";
    EXPECT_NE(told.find(aside.front().string()), std::string::npos) << "told where";

    ::testing::internal::CaptureStderr();
    // The second capture covers the mark and another start, so a repeat of the message at either
    // would show.
    ChoiceList* list = open(Caves);
    choose(list, 0);
    pressFound();
    start();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "told once";
    EXPECT_TRUE(open(Caves)->isFound(0));
    EXPECT_TRUE(found::readRecord(fileText(folder() / found::RecordFileName)).wholly());
}

TEST_F(FoundWindowTest, WhereNoFolderCanBeMadeMarksStillWorkAndTheWindowSaysTheyAreNotKept) {
    // A file where a folder of the path should be.
    const fs::path file = fs::path(home_.path().toStdString()) / "not-a-folder";
    // A path below a plain file cannot be made by any user, whereas missing permissions would not
    // stop an administrator.
    std::ofstream(file) << "x";
    ::testing::internal::CaptureStderr();
    start(file / "velmora-map");
    ChoiceList* list = open(Caves);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "nothing to tell before a mark";
    ::testing::internal::CaptureStderr();
    choose(list, 3);
    pressFound();
    EXPECT_TRUE(list->isFound(3)) << "marked all the same";
    const QString panel = ui().StatusBar1->panelText(0);
    EXPECT_TRUE(panel.startsWith(QStringLiteral("Places found cannot be kept: ")))
        << panel.toStdString();
    EXPECT_TRUE(panel.contains(QString::fromStdString(file.string()))) << panel.toStdString();
    // A second mark that cannot be kept either: it shows in the list but must add nothing to the
    // standard error.
    choose(list, 4);
    pressFound();
    EXPECT_TRUE(list->isFound(4));
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(told.find("velmora-map: Places found cannot be kept: "), 0U) << told;
    // The first line end being the last character means exactly one line. The line before has
    // already ruled out an empty text.
    EXPECT_EQ(told.find('\n'), told.size() - 1) << "told once: " << told;
}

} // namespace
} // namespace velmora::app::testing
