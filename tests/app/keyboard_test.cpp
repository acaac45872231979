// Everything the mouse does, done from the keyboard: the tab orders, the pages, the button
// groups, the lists and the map, with the focus shown where it is.
#include "app/window/finder_panel.h"
#include "catalogue/catalogue.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QSet>
#include <QSignalSpy>
#include <QTabBar>
#include <QTextEdit>
#include <algorithm>
#include <functional>

namespace velmora::app::testing {
namespace {

// Adds an active window to WindowTest, and keys that go to whichever widget has the focus, so a
// test follows the focus as the keys themselves move it.
class KeyboardTest : public WindowTest {
protected:
    void SetUp() override {
        // The base class sets up first, since form() is used on the next line. The window must be
        // active as well: until then the application has no focus widget to take a key.
        WindowTest::SetUp();
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    }

    static QWidget* focused() { return QApplication::focusWidget(); }

    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Looked up at each press, because the key before may have moved the focus. With no focus
        // the ASSERT leaves this function and no key is sent.
        QWidget* target = focused();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
    }

    // Tab from `start` until the focus comes back to it, or at most `limit` times.
    std::vector<QWidget*> tabChain(QWidget* start, int limit = 30) {
        start->setFocus(Qt::TabFocusReason);
        std::vector<QWidget*> chain{start};
        // The limit ends a chain that never comes back to `start`. Such a chain holds up to limit
        // + 1 widgets, 31 by default, and fails the comparison instead of looping for ever.
        for (int i = 0; i < limit; ++i) {
            press(Qt::Key_Tab);
            // `start` is already the first of the chain, so it is not added again when the round
            // closes.
            if (focused() == start) {
                break;
            }
            chain.push_back(focused());
        }
        return chain;
    }
};

// A group of choice buttons is one stop, entered at the button that had the focus last: the
// arrows move within it.
TEST_F(KeyboardTest, TabVisitsEveryControlOfThePageInTheDesignedOrder) {
    QWidget* map = ui().ScrollBox1;
    QWidget* tabs = ui().TabbedNotebook1->tabBar();
    using Chain = std::vector<QWidget*>;
    // With nothing chosen, the group of ten categories is entered at its first button.
    EXPECT_EQ(tabChain(map), (Chain{map, tabs, ui().RadioButton(1)}))
        << "the places list is left out while it is disabled";
    // click() checks the button and fills the list but does not move the focus, so the group is
    // still entered at button 1, not at 9.
    ui().RadioButton(9)->click();
    EXPECT_EQ(tabChain(map), (Chain{map, tabs, ui().ListBox1, ui().RadioButton(1)}));
    ui().TabbedNotebook1->setCurrentIndex(1);
    EXPECT_EQ(tabChain(map), (Chain{map, tabs, ui().RadioButton(13), ui().ListBox3}))
        << "Leyawiin, after the list, belongs to the group already visited";
    // On this page the list comes before its group of buttons, as on the first page; on the
    // cities' page the group is reached first.
    ui().TabbedNotebook1->setCurrentIndex(2);
    EXPECT_EQ(tabChain(map), (Chain{map, tabs, ui().ListBox2, ui().RadioButton(11)}));
    // The last page has no choice buttons, just the two memos.
    ui().TabbedNotebook1->setCurrentIndex(3);
    EXPECT_EQ(tabChain(map), (Chain{map, tabs, ui().Memo1, ui().Memo2}));
}

TEST_F(KeyboardTest, ArrowsMoveWithinAGroupAndMoveTheCheckOnceOneIsChecked) {
    // Counts the choices of button 2, to tell a focus that merely arrives from a button that is
    // chosen.
    QSignalSpy landmarks(ui().RadioButton(2), &ChoiceButton::Click);
    // Focus given by code checks nothing, so the first Down finds a group with no button checked
    // and moves the focus alone.
    ui().RadioButton(1)->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), ui().RadioButton(2));
    EXPECT_FALSE(ui().RadioButton(2)->isChecked()) << "nothing was chosen yet";
    EXPECT_EQ(landmarks.count(), 0);
    // Space makes the first choice of the group. From here on the arrows carry the check along
    // with the focus.
    press(Qt::Key_Space);
    EXPECT_EQ(landmarks.count(), 1);
    EXPECT_EQ(ui().ListBox1->count(), int(catalogue::Landmarks.count()));

    // The buttons stand in two columns, 1 to 5 and 6 to 10, so Right and Left change the number by
    // 5: 4 to 9, and 8 back to 3. Each step starts where the one before ended.
    struct Step {
        Qt::Key key;
        int button; // the one focused and checked afterwards
    } steps[] = {{Qt::Key_Down, 3},
                 {Qt::Key_Down, 4},
                 {Qt::Key_Right, 9},
                 {Qt::Key_Up, 8},
                 {Qt::Key_Left, 3}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        // A new spy for the button about to be reached, so the count is of this one key press.
        QSignalSpy clicks(ui().RadioButton(step.button), &ChoiceButton::Click);
        press(step.key);
        EXPECT_EQ(focused(), ui().RadioButton(step.button));
        EXPECT_TRUE(ui().RadioButton(step.button)->isChecked());
        EXPECT_EQ(clicks.count(), 1);
        // Counted over all ten buttons of the page, so that a check left behind on the old one
        // would show.
        int checked = 0;
        for (int n = 1; n <= 10; ++n) {
            checked += ui().RadioButton(n)->isChecked() ? 1 : 0;
        }
        EXPECT_EQ(checked, 1);
    }
    // From button 3, Right goes to 8 and Down to 9.
    press(Qt::Key_Right);
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), ui().RadioButton(9));
    EXPECT_EQ(ui().ListBox1->count(), int(catalogue::Caves.count()));
    // Tab leaves the group and Shift+Tab comes back into it, at button 9 and not at its first or
    // last.
    press(Qt::Key_Tab);
    press(Qt::Key_Backtab);
    EXPECT_EQ(focused(), ui().RadioButton(9)) << "the group is entered where it was left";
}

// Down and Up go through a whole group, column by column and round, and carry the check with
// them once one is checked.
TEST_F(KeyboardTest, DownAndUpWrapFromTheFootOfAColumnToTheNextAndRound) {
    // `checked` says both whether `from` is chosen before the key and whether `to` must be chosen
    // after it, with one click or none.
    struct Case {
        const char* name;
        int page;
        int from;
        Qt::Key key;
        int to;
        bool checked;
    } cases[] = {
        {"Cities, at the foot of the first column, to Camps", 0, 5, Qt::Key_Down, 6, false},
        {"Camps, at the top of the second column, to Cities", 0, 6, Qt::Key_Up, 5, false},
        {"Inns, the last, round to Elven Ruins", 0, 10, Qt::Key_Down, 1, false},
        {"Elven Ruins, the first, round to Inns", 0, 1, Qt::Key_Up, 10, false},
        {"Chorrol to Imperial City, with the check", 1, 16, Qt::Key_Down, 17, true},
        {"Imperial City to Chorrol, with the check", 1, 17, Qt::Key_Up, 16, true},
        {"Skingrad, the last city, round to Anvil", 1, 19, Qt::Key_Down, 18, false},
        {"Birthsign Doomstones round to Heavenly Doomstones, with the check", 2, 12, Qt::Key_Down,
         11, true},
        {"Heavenly Doomstones round to Birthsign Doomstones", 2, 11, Qt::Key_Up, 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui().TabbedNotebook1->setCurrentIndex(c.page);
        if (c.checked) {
            ui().RadioButton(c.from)->click();
        }
        // Needed in either case, since click() leaves the focus where it was.
        ui().RadioButton(c.from)->setFocus(Qt::TabFocusReason);
        // Made after the click on `from`, so it counts only what the key does to `to`.
        QSignalSpy clicks(ui().RadioButton(c.to), &ChoiceButton::Click);
        press(c.key);
        EXPECT_EQ(focused(), ui().RadioButton(c.to));
        EXPECT_EQ(ui().RadioButton(c.to)->isChecked(), c.checked);
        EXPECT_EQ(clicks.count(), c.checked ? 1 : 0);
        // Holds in either case: `from` was never checked, or the check has moved on.
        EXPECT_FALSE(ui().RadioButton(c.from)->isChecked());
        // A page turned unchecks every button for the next case.
        ui().TabbedNotebook1->setCurrentIndex(3);
    }
}

TEST_F(KeyboardTest, ArrowsOpenTheNeighbouringCity) {
    ui().TabbedNotebook1->setCurrentIndex(1);
    // The cities' button numbers do not follow their order on the page: Anvil, the first, is 18,
    // and Bravil, the next, is 13.
    ui().RadioButton(18)->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    EXPECT_EQ(panel(1), QStringLiteral("Anvil"));
    // Anvil is checked by now, so one Down moves the focus, chooses Bravil and opens its map and
    // list, with no second Space.
    press(Qt::Key_Down);
    EXPECT_TRUE(ui().RadioButton(13)->isChecked());
    EXPECT_EQ(panel(1), QStringLiteral("Bravil"));
    EXPECT_EQ(ui().ListBox3->count(), int(catalogue::BravilPlaces.count()));
    // QRect takes both corners as inside it, so the marker is 10 x 10 pixels: columns 120 to 129
    // and rows 88 to 97.
    EXPECT_EQ(marksBounds(), QRect(QPoint(120, 88), QPoint(129, 97)));
}

TEST_F(KeyboardTest, CtrlTabTurnsThePagesFromAnyControlOnThem) {
    ui().RadioButton(9)->click();
    ui().RadioButton(9)->setFocus(Qt::TabFocusReason);
    // The pages go round: from 0 forward through 1, 2 and 3 to 0 again, then back from 0 to 3 and
    // to 2.
    struct Step {
        Qt::KeyboardModifiers modifiers;
        int page;
    } steps[] = {{Qt::ControlModifier, 1},
                 {Qt::ControlModifier, 2},
                 {Qt::ControlModifier, 3},
                 {Qt::ControlModifier, 0},
                 {Qt::ControlModifier | Qt::ShiftModifier, 3},
                 {Qt::ControlModifier | Qt::ShiftModifier, 2}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.page);
        // Kept for the failure message, as the focus has moved by the time it is written.
        QWidget* before = focused();
        press(Qt::Key_Tab, step.modifiers);
        EXPECT_EQ(ui().TabbedNotebook1->currentIndex(), step.page)
            << "from " << before->metaObject()->className();
        ASSERT_NE(focused(), nullptr);
        // The focus has to land on the new page or its tabs, since the next step presses its key
        // from there.
        EXPECT_TRUE(ui().TabbedNotebook1->isAncestorOf(focused()));
    }
    EXPECT_FALSE(ui().RadioButton(9)->isChecked()) << "a page change by key resets as a click";
    EXPECT_EQ(ui().ListBox1->count(), 0);
    // On the tab bar the plain arrows turn the pages too: the steps ended on page 2, so Right
    // gives 3 and two Lefts give 1.
    ui().TabbedNotebook1->tabBar()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Right);
    EXPECT_EQ(ui().TabbedNotebook1->currentIndex(), 3);
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    EXPECT_EQ(ui().TabbedNotebook1->currentIndex(), 1);
}

// Zoom and find are actions of the window, on the platform's standard keys as well as those the
// program always had, so that the platform and assistive technology know them.
TEST_F(KeyboardTest, ZoomAndFindAreTheWindowsActionsOnTheStandardKeys) {
    // The platform's keys are asked for at run time because they differ between platforms, and are
    // added to the program's own.
    const auto with = [](QKeySequence::StandardKey standard, QList<QKeySequence> ours) {
        ours.append(QKeySequence::keyBindings(standard));
        return ours;
    };
    // A key on the keypad arrives with a modifier of its own, so it does not match the shortcut of
    // the same key on the main keyboard and needs one to itself.
    const auto ctrlKeypad = [](Qt::Key key) {
        return QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | key);
    };
    // `done` looks at the window after the action has run, so the actions are tested by their
    // effect and not by a name.
    struct Case {
        const char* name;
        QList<QKeySequence> keys;
        std::function<bool()> done;
    };
    // The order matters: zooming in gives 1:1 only because the case before it has zoomed out by
    // one step.
    const Case cases[] = {
        {"zoom out",
         with(QKeySequence::ZoomOut,
              {QKeySequence(Qt::CTRL | Qt::Key_Minus), ctrlKeypad(Qt::Key_Minus)}),
         [&] { return ui().Image1->scale() != geometry::OneToOne; }},
        {"zoom in",
         with(QKeySequence::ZoomIn,
              {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
               ctrlKeypad(Qt::Key_Plus)}),
         [&] { return ui().Image1->scale() == geometry::OneToOne; }},
        {"back to 1:1",
         {QKeySequence(Qt::CTRL | Qt::Key_0), ctrlKeypad(Qt::Key_0)},
         [&] { return ui().Image1->scale() == geometry::OneToOne; }},
        {"find", with(QKeySequence::Find, {QKeySequence(Qt::CTRL | Qt::Key_F)}),
         [&] { return ui().Finder->isVisible(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<QAction*> actions = form().actions();
        // The action is found by its keys: it must take all the keys of the case, since keys
        // spread over two actions would not do.
        const auto action = std::find_if(actions.begin(), actions.end(), [&](QAction* a) {
            return std::all_of(c.keys.begin(), c.keys.end(), [&](const QKeySequence& key) {
                return a->shortcuts().contains(key);
            });
        });
        // An ASSERT, because the iterator is dereferenced next.
        ASSERT_NE(action, actions.end()) << "no action of the window takes all its keys";
        // With this context the keys work wherever the focus is in the window.
        EXPECT_EQ((*action)->shortcutContext(), Qt::WindowShortcut);
        const QList<QKeySequence> keys = (*action)->shortcuts();
        // A set drops repeats, so it is smaller than the list if a key is there twice, as could
        // happen where a platform's key is also one of the program's own.
        EXPECT_EQ(keys.size(), QSet<QKeySequence>(keys.begin(), keys.end()).size())
            << "a key twice on one action";
        (*action)->trigger();
        EXPECT_TRUE(c.done());
    }
}

TEST_F(KeyboardTest, EveryKeyThatSelectsAnEntryLocatesItOnce) {
    ui().RadioButton(9)->click();
    ChoiceList* list = ui().ListBox1;
    list->setFocus(Qt::TabFocusReason);
    // With the 89 caves this is position 88.
    const int last = list->count() - 1;
    // The steps are one walk and not separate cases: Up gives last - 1 because End came just
    // before it.
    struct Step {
        Qt::Key key;
        int entry; // selected afterwards; -1: where it was
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    } steps[] = {{Qt::Key_Home, 0},
                 {Qt::Key_Down, 1},
                 {Qt::Key_PageDown, -1},
                 {Qt::Key_PageUp, -1},
                 {Qt::Key_End, last},
                 {Qt::Key_Up, last - 1},
                 {Qt::Key_Space, last - 1},
                 {Qt::Key_Return, last - 1},
                 // The keypad's Enter chooses again as Return does.
                 {Qt::Key_Enter, last - 1, Qt::KeypadModifier},
                 {Qt::Key_Home, 0}};
    for (const Step& step : steps) {
        SCOPED_TRACE(QKeySequence(step.key | step.modifiers).toString().toStdString());
        // For the page keys, whose reach depends on the height of the list; they are only required
        // to move.
        const int before = list->ItemIndex();
        // One Click for each key, including Space, Return and Enter, which choose the same entry
        // again without moving.
        QSignalSpy clicks(list, &ChoiceList::Click);
        press(step.key, step.modifiers);
        if (step.entry >= 0) {
            EXPECT_EQ(list->ItemIndex(), step.entry);
        } else {
            EXPECT_NE(list->ItemIndex(), before);
        }
        EXPECT_EQ(clicks.count(), 1);
        // An ASSERT, because item() gives null for -1 and its text is read next.
        ASSERT_GE(list->ItemIndex(), 0);
        EXPECT_EQ(panel(0), list->item(list->ItemIndex())->text());
        EXPECT_EQ(ui().Label1->text(), panel(0));
    }
    QSignalSpy clicks(list, &ChoiceList::Click);
    // The last step was Home, so the selection is at the first entry and Up has nowhere to go.
    press(Qt::Key_Up);
    EXPECT_EQ(clicks.count(), 0) << "no move above the first entry, no locating";
}

TEST_F(KeyboardTest, TheMapScrollsByKeyAndTheOverviewFrameFollows) {
    const geometry::Size page = ui().ScrollBox1->visibleSize();
    // Far enough from every edge that neither an arrow nor a whole page is cut short: a page of
    // 646 pixels to the left still leaves 354.
    constexpr int From = 1000;
    // The distance one arrow key scrolls, in pixels.
    constexpr int Step = 32;
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int horizontal;
        int vertical;
        // The view's 646 x 610 pixels from there, on the 198 x 164 overview, rounded down; the
        // overview picture ends at row 161.
        QRect frame;
    } cases[] = {
        {Qt::Key_Right, Qt::NoModifier, From + Step, From, QRect(QPoint(62, 62), QPoint(102, 100))},
        {Qt::Key_Left, Qt::NoModifier, From - Step, From, QRect(QPoint(59, 62), QPoint(98, 100))},
        {Qt::Key_Down, Qt::NoModifier, From, From + Step, QRect(QPoint(60, 64), QPoint(100, 102))},
        {Qt::Key_Up, Qt::NoModifier, From, From - Step, QRect(QPoint(60, 60), QPoint(100, 98))},
        {Qt::Key_PageDown, Qt::NoModifier, From, From + page.height,
         QRect(QPoint(60, 99), QPoint(100, 137))},
        {Qt::Key_PageUp, Qt::NoModifier, From, From - page.height,
         QRect(QPoint(60, 25), QPoint(100, 63))},
        {Qt::Key_PageDown, Qt::ShiftModifier, From + page.width, From,
         QRect(QPoint(99, 62), QPoint(138, 100))},
        {Qt::Key_PageUp, Qt::ShiftModifier, From - page.width, From,
         QRect(QPoint(22, 62), QPoint(62, 100))},
        {Qt::Key_Home, Qt::NoModifier, From, 0, QRect(QPoint(60, 0), QPoint(100, 37))},
        {Qt::Key_End, Qt::NoModifier, From, 2633 - page.height,
         QRect(QPoint(60, 127), QPoint(100, 161))},
        {Qt::Key_Home, Qt::ShiftModifier, 0, From, QRect(QPoint(0, 62), QPoint(39, 100))},
        {Qt::Key_End, Qt::ShiftModifier, 3248 - page.width, From,
         QRect(QPoint(159, 62), QPoint(199, 100))},
    };
    // A cave is located first, so there is a name in the status bar for the scrolling to leave
    // alone.
    ui().RadioButton(9)->click();
    clickEntry(ui().ListBox1, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        // Every case starts again from 1000, 1000, so they do not depend on each other.
        ui().ScrollBox1->setHorizontalPosition(From);
        ui().ScrollBox1->setVerticalPosition(From);
        ui().ScrollBox1->setFocus(Qt::TabFocusReason);
        press(c.key, c.modifiers);
        EXPECT_EQ(position(), (geometry::ScrollPosition{c.horizontal, c.vertical}));
        // For Right the view starts at 1032, 1000 on the 3248 x 2633 map. 1032 x 198 / 3248 is
        // 62.9 and 1000 x 164 / 2633 is 62.3, so the corner is 62, 62; the far corner at 1678,
        // 1610 gives 102, 100.
        EXPECT_EQ(marksBounds(), c.frame);
        EXPECT_EQ(panel(0), QStringLiteral("Bleak Flats Cave")) << "scrolling names nothing";
    }
    // The list of cases leaves the view elsewhere, so it is put at the left edge first; Left must
    // then leave it at 0 and not go below.
    ui().ScrollBox1->setHorizontalPosition(0);
    press(Qt::Key_Left);
    EXPECT_EQ(position().horizontal, 0) << "the keys stop at the ends";
}

TEST_F(KeyboardTest, TheMapOverACityScrollsWithoutAFrame) {
    ui().TabbedNotebook1->setCurrentIndex(1);
    ui().RadioButton(13)->click();
    ui().ScrollBox1->setFocus(Qt::TabFocusReason);
    // End goes to the foot and Shift+End to the right edge, so the two together reach the far
    // corner.
    press(Qt::Key_End);
    press(Qt::Key_End, Qt::ShiftModifier);
    const geometry::Size page = ui().ScrollBox1->visibleSize();
    // The city's map is 1554 x 1076; for a view of 646 x 610 the far corner is at 908, 466.
    EXPECT_EQ(position(), (geometry::ScrollPosition{1554 - page.width, 1076 - page.height}));
    EXPECT_EQ(marksBounds(), QRect(QPoint(120, 88), QPoint(129, 97))) << "only Bravil's marker";
}

TEST_F(KeyboardTest, TheFocusedMapShowsAMarkInItsBorderOnly) {
    QWidget* map = ui().ScrollBox1;
    // The focus is put elsewhere for the first image, which shows the map without its mark.
    ui().TabbedNotebook1->tabBar()->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    const QImage unfocused = map->grab().toImage();
    ui().TabbedNotebook1->tabBar()->setFocus(Qt::TabFocusReason);
    // The map is reached by a key, from the tab bar just after it in the order, as a person at the
    // keyboard would reach it.
    press(Qt::Key_Backtab);
    ASSERT_EQ(focused(), map);
    QApplication::processEvents();
    const QImage marked = map->grab().toImage();
    const QColor highlight = map->palette().color(QPalette::Highlight);
    // Leaves out two pixels on each side. Those have to be all highlight, and everything within
    // them unchanged.
    const QRect inner = map->rect().adjusted(2, 2, -2, -2);
    int changedInside = 0;
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            if (inner.contains(x, y)) {
                // Counted rather than expected pixel by pixel, so a change all over the map gives
                // one failure and not thousands.
                changedInside += marked.pixel(x, y) != unfocused.pixel(x, y) ? 1 : 0;
            } else {
                // An ASSERT, to stop at the first wrong pixel of the border.
                ASSERT_EQ(QColor(marked.pixel(x, y)), highlight) << x << ", " << y;
            }
        }
    }
    EXPECT_EQ(changedInside, 0) << "the map itself looks the same";
    press(Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(map->grab().toImage(), unfocused) << "the mark goes with the focus";
}

TEST_F(KeyboardTest, AFocusedMemoShowsARingAroundItAndNothingOverIt) {
    ui().TabbedNotebook1->setCurrentIndex(3);
    // The ring lies outside the memo, so the box around it is grabbed and not the memo itself.
    QWidget* box = ui().GroupBox2;
    QTextEdit* memo = ui().Memo1;
    ui().TabbedNotebook1->tabBar()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const QImage unfocused = box->grab().toImage();
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), memo);
    QApplication::processEvents();
    const QImage marked = box->grab().toImage();
    const QColor highlight = box->palette().color(QPalette::Highlight);
    // geometry() is in the coordinates of the memo's parent, so this fits the grabbed image as
    // long as the memo is a direct child of the box.
    const QRect ring = memo->geometry().adjusted(-2, -2, 2, 2);
    // The four corners lie on the ring's outer edge; the fifth point, one row below the top edge,
    // shows that the ring is two pixels thick.
    for (QPoint corner : {ring.topLeft(), ring.topRight(), ring.bottomLeft(), ring.bottomRight(),
                          QPoint(ring.center().x(), ring.top() + 1)}) {
        EXPECT_EQ(QColor(marked.pixel(corner)), highlight) << corner.x() << ", " << corner.y();
    }
    // Only pixels outside the ring are counted; the memo's own, inside it, are not compared.
    int changedOutside = 0;
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            if (!ring.contains(x, y)) {
                changedOutside += marked.pixel(x, y) != unfocused.pixel(x, y) ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(changedOutside, 0) << "the ring is all that appears around the memo";
    // The focus goes on to the second memo, whose ring must not show in this box.
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), ui().Memo2);
    QApplication::processEvents();
    EXPECT_EQ(box->grab().toImage(), unfocused) << "the ring goes with the focus";
}

TEST_F(KeyboardTest, TheTypicalRequestAndACityMapByKeyboardAlone) {
    // From the start: the map has the focus.
    ui().ScrollBox1->setFocus(Qt::OtherFocusReason);
    press(Qt::Key_Tab); // the tab bar, on "Standard"
    press(Qt::Key_Tab); // the first category button
    ASSERT_EQ(focused(), ui().RadioButton(1));
    // Three times Down goes from button 1 to 4, and Right across to 9. Nothing is checked yet, so
    // the keys move only the focus and Space has to choose.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right}) {
        press(key);
    }
    ASSERT_EQ(focused(), ui().RadioButton(9));
    press(Qt::Key_Space);
    EXPECT_EQ(ui().ListBox1->count(), 89);
    // The list stands just before the buttons in the tab order, so one step back reaches it.
    press(Qt::Key_Backtab);
    ASSERT_EQ(focused(), ui().ListBox1);
    // Home chooses position 0, and the five Downs lead to position 5, locating each cave on the
    // way.
    press(Qt::Key_Home);
    for (int i = 0; i < 5; ++i) {
        press(Qt::Key_Down);
    }
    EXPECT_EQ(panel(0), QStringLiteral("Bleak Flats Cave"));
    // The overview frame below follows from this position: 767 x 198 / 3248 is 46.8 and 846 x 164
    // / 2633 is 52.7, rounded down to 46, 52.
    EXPECT_EQ(position(), (geometry::ScrollPosition{767, 846}));
    EXPECT_EQ(labelAt(), (geometry::ViewPoint{313, 320}));
    EXPECT_EQ(marksBounds(), QRect(QPoint(46, 52), QPoint(86, 90)));

    // Open Bravil, then leave it for a category of the province again.
    press(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(ui().TabbedNotebook1->currentIndex(), 1);
    // Tab goes round, so the loop also stops at the map: if button 13 could not be reached it
    // would otherwise never end. The ASSERT after it tells the two apart.
    while (focused() != ui().RadioButton(13) && focused() != ui().ScrollBox1) {
        press(Qt::Key_Tab);
    }
    ASSERT_EQ(focused(), ui().RadioButton(13));
    press(Qt::Key_Space);
    EXPECT_EQ(panel(1), QStringLiteral("Bravil"));
    // A city's map has taken the place of the province's.
    EXPECT_FALSE(form().bigMapShown());
    press(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(ui().TabbedNotebook1->currentIndex(), 0);
    // Any category button will do here, since the next step only has to bring the province back.
    // The map ends the loop as before.
    while (!qobject_cast<ChoiceButton*>(focused()) && focused() != ui().ScrollBox1) {
        press(Qt::Key_Tab);
    }
    // Turning the page left no button checked, so the focused one still has to be chosen before
    // the big map returns.
    press(Qt::Key_Space);
    EXPECT_TRUE(form().bigMapShown());
    EXPECT_EQ(panel(1), QStringLiteral("Map of Velmora"));
}

} // namespace
} // namespace velmora::app::testing
