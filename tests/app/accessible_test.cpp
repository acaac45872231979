// What assistive technology reads of the controls: roles, names, states, children and the
// change events, through the platform's accessibility interface.
#include "app/access/accessible.h"
#include "app/window/choice_button.h"
#include "app/window/finder_panel.h"
#include "app/window/status_bar.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextEdit>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <algorithm>
#include <functional>
#include <vector>

namespace velmora::app::testing {
namespace {

// Qt keeps the interface it makes for an object and hands out the same one on later calls, so the
// tests below may compare these pointers to tell whether two answers mean the same control.
QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// Goes straight through the pointer, so it is for objects known to have an interface. A test that
// is not sure of that calls accessible() and asserts on the result first.
QString nameOf(QObject* object) { return accessible(object)->text(QAccessible::Name); }

// The events that reach assistive technology while it lives, as (kind, name of the object);
// `listening` as when a screen reader listens, or else as when none does.
class EventLog {
public:
    explicit EventLog(bool listening = true) {
        // Set before the handler is installed, because record() uses current_ without looking
        // whether it is null. A second log made while one lives takes the events over: the older
        // one keeps what it has and gets no more.
        current_ = this;
        QAccessible::installUpdateHandler(&EventLog::record);
        // Only while one listens do events leave the controls.
        platform()->setActive(listening);
    }
    ~EventLog() {
        // Taken down in the opposite order to the constructor: the reader stops listening and the
        // handler goes before current_ is cleared, so no event can reach record() with no log
        // behind it.
        platform()->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        current_ = nullptr;
    }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    struct Entry {
        QAccessible::Event kind;
        // Not owned: it is good for comparing, and for asking questions as long as the object
        // behind it lives.
        QAccessibleInterface* object;
        QString name;
        // Taken when sent: the object itself may be gone by the time a test looks.
        QAccessibleInterface* parent = nullptr;
    };
    // The events of one kind, with the names their objects had when they were sent.
    std::vector<Entry> of(QAccessible::Event kind) const {
        // Copies the entries in the order they were sent, which several tests compare as a
        // sequence and not just as a set.
        std::vector<Entry> found;
        for (const Entry& e : entries_) {
            if (e.kind == kind) {
                found.push_back(e);
            }
        }
        return found;
    }
    QStringList namesChanged() const {
        QStringList names;
        for (const Entry& e : of(QAccessible::NameChanged)) {
            names.push_back(e.name);
        }
        return names;
    }

private:
    // Reached through Qt's private headers, since the public interface has no way to play the part
    // of a screen reader that starts or stops listening.
    static QPlatformAccessibility* platform() {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
    static void record(QAccessibleEvent* event) {
        // An event may come with no interface behind it; it is still logged, with an empty name
        // and no parent, so that counts by kind stay right.
        QAccessibleInterface* object = event->accessibleInterface();
        current_->entries_.push_back(
            {event->type(), object, object != nullptr ? object->text(QAccessible::Name) : QString(),
             object != nullptr ? object->parent() : nullptr});
    }
    // The handler Qt takes is a plain function pointer with no room for an object, so the log it
    // should write to is found through this static.
    static inline EventLog* current_ = nullptr;
    std::vector<Entry> entries_;
};

// The common parent is what makes the two buttons one group. It is declared first and so destroyed
// last: the buttons, which are members and not on the heap, have left it by then, and it does not
// try to delete them.
struct ButtonGroup {
    QWidget parent;
    ChoiceButton first{QStringLiteral("First"), &parent};
    ChoiceButton second{QStringLiteral("Second"), &parent};
};

TEST(ChoiceButtonAccessible, IsARadioButtonWhoseStateFollowsTheChecks) {
    ButtonGroup group;
    QAccessibleInterface* first = accessible(&group.first);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->role(), QAccessible::RadioButton);
    EXPECT_EQ(first->text(QAccessible::Name), QStringLiteral("First"));
    EXPECT_TRUE(first->state().checkable);
    EXPECT_FALSE(first->state().checked);
    group.first.click();
    EXPECT_TRUE(first->state().checked);
    group.second.click();
    EXPECT_FALSE(first->state().checked);
    EXPECT_TRUE(accessible(&group.second)->state().checked);
    // Leaves neither of the two buttons checked. The role is asked again afterwards because it
    // must not depend on whether one of the group is checked at that moment.
    group.second.uncheck();
    EXPECT_FALSE(accessible(&group.second)->state().checked);
    EXPECT_EQ(accessible(&group.second)->role(), QAccessible::RadioButton)
        << "still one of a group after the program unchecked it";
}

TEST(ChoiceButtonAccessible, EveryCheckAndUncheckIsAnnounced) {
    ButtonGroup group;
    // Made after the group, so nothing sent while the buttons are built gets into the list.
    EventLog log;
    group.first.click();
    group.second.click();
    group.second.uncheck();
    std::vector<QObject*> changed;
    for (const EventLog::Entry& e : log.of(QAccessible::StateChanged)) {
        changed.push_back(e.object->object());
    }
    // Checking the second unchecks the first on the way.
    EXPECT_EQ(changed,
              (std::vector<QObject*>{&group.first, &group.first, &group.second, &group.second}));
}

TEST(ChoiceButtonAccessible, AToolsToggleChoosesAsAClickDoes) {
    ButtonGroup group;
    // Clicked before the spies are attached, so both counts start from zero with the first button
    // already checked.
    group.first.click();
    QSignalSpy firstClicks(&group.first, &ChoiceButton::Click);
    QSignalSpy secondClicks(&group.second, &ChoiceButton::Click);
    bool sawSiblingUnchecked = false;
    // Looks at the other button from inside the Click handler. By the time the second button
    // reports its click the first must be unchecked already, or a handler that asks which button
    // is chosen would find two.
    QObject::connect(&group.second, &ChoiceButton::Click,
                     [&] { sawSiblingUnchecked = !group.first.isChecked(); });
    QAccessibleActionInterface* first = accessible(&group.first)->actionInterface();
    QAccessibleActionInterface* second = accessible(&group.second)->actionInterface();
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(second->actionNames().contains(QAccessibleActionInterface::toggleAction()));

    // Toggling a plain check box would clear it; for one of a group the action must leave the
    // checked button checked and send no click.
    first->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(group.first.isChecked()) << "toggling the checked button does nothing";
    EXPECT_EQ(firstClicks.count(), 0);

    // The same action on the unchecked button goes the whole way of a click: it is checked, its
    // signal is sent once, and the sibling is cleared before that.
    second->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(group.second.isChecked());
    EXPECT_EQ(secondClicks.count(), 1);
    EXPECT_TRUE(sawSiblingUnchecked);
}

class StatusBarAccessibleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Panels 0 and 1 are given 423 and 150 of the 846 pixels; no width is set for panel 2.
        bar.resize(846, 19);
        bar.setPanelWidth(0, 423);
        bar.setPanelWidth(1, 150);
        bar.setPanelText(0, QStringLiteral("Anga"));
        bar.setPanelText(1, QStringLiteral("Map of Velmora"));
        bar.setPanelText(2, QStringLiteral("contact: here"));
        bar.show();
        // The tests compare places on the screen, which are settled only once the window is really
        // there.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    }
    StatusBar bar{nullptr};
};

TEST_F(StatusBarAccessibleTest, ThePanelsAreItsTextsInOrderAtTheirRectangles) {
    QAccessibleInterface* status = accessible(&bar);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->role(), QAccessible::StatusBar);
    ASSERT_EQ(status->childCount(), 3) << "the size grip is no panel";
    const QStringList texts{QStringLiteral("Anga"), QStringLiteral("Map of Velmora"),
                            QStringLiteral("contact: here")};
    // Each panel is followed round in a circle: from the index to the child, from the child back
    // to its index, and from the middle of its rectangle to the child again. A slip in any one of
    // these lookups breaks the circle.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        QAccessibleInterface* panel = status->child(i);
        ASSERT_NE(panel, nullptr);
        // Panel 0, the place located or pointed at, is a notification, spoken as it changes.
        EXPECT_EQ(panel->role(), i == 0 ? QAccessible::Notification : QAccessible::StaticText);
        EXPECT_EQ(panel->text(QAccessible::Name), texts[i]);
        EXPECT_EQ(panel->parent(), status);
        EXPECT_EQ(status->indexOfChild(panel), i);
        EXPECT_EQ(status->child(i), panel) << "the same object every time";
        const QRect r = bar.panelRect(i);
        // panelRect() is in the bar's own coordinates while an interface answers in the screen's,
        // so the corner is mapped and the size stays.
        EXPECT_EQ(panel->rect(), QRect(bar.mapToGlobal(r.topLeft()), r.size()));
        EXPECT_EQ(status->childAt(panel->rect().center().x(), panel->rect().center().y()), panel);
    }
    // QRect's right() is the last pixel inside, so a difference of 3 means two pixels between the
    // panels: one ending at pixel 422 is followed by one starting at 425, with 423 and 424 between
    // them.
    EXPECT_EQ(status->child(0)->rect().right() + 3, status->child(1)->rect().left());
}

TEST_F(StatusBarAccessibleTest, APanelsNewTextIsAnnouncedOnceAsItsName) {
    QAccessibleInterface* status = accessible(&bar);
    EventLog log;
    // Five writes follow and three of them change a text. The second and third repeat what panel 0
    // shows, the third through the overload for std::string_view, which must notice the repetition
    // just as the one for QString does.
    bar.setPanelText(0, QStringLiteral("Bleak Flats Cave"));
    bar.setPanelText(0, QStringLiteral("Bleak Flats Cave"));
    bar.setPanelText(0, std::string_view("Bleak Flats Cave"));
    bar.setPanelText(1, std::string_view("Bravil"));
    bar.setPanelText(0, QString());
    const std::vector<EventLog::Entry> renamed = log.of(QAccessible::NameChanged);
    ASSERT_EQ(renamed.size(), 3u) << "writing the text a panel shows announces nothing";
    EXPECT_EQ(renamed[0].object, status->child(0));
    // The name was copied as the event was sent. Asked now, panel 0 would answer with the empty
    // text of the last write.
    EXPECT_EQ(renamed[0].name, QStringLiteral("Bleak Flats Cave"));
    EXPECT_EQ(renamed[1].object, status->child(1));
    EXPECT_EQ(renamed[1].name, QStringLiteral("Bravil"));
    EXPECT_EQ(renamed[2].object, status->child(0));
    EXPECT_EQ(renamed[2].name, QString());
}

// A screen reader speaks a notification as it shows: panel 0 shows anew with each new text.
TEST_F(StatusBarAccessibleTest, PanelZerosNewTextShowsItsNotificationAnew) {
    QAccessibleInterface* status = accessible(&bar);
    EventLog log;
    bar.setPanelText(0, QStringLiteral("Bleak Flats Cave"));
    bar.setPanelText(0, QStringLiteral("Bleak Flats Cave"));
    bar.setPanelText(1, std::string_view("Bravil"));
    bar.setPanelText(0, QString());
    // Four writes, one show: the first. The second repeats the text, the third goes to panel 1 and
    // the fourth is empty.
    const std::vector<EventLog::Entry> shown = log.of(QAccessible::ObjectShow);
    ASSERT_EQ(shown.size(), 1u) << "the same text, another panel or no text shows nothing";
    EXPECT_EQ(shown[0].object, status->child(0));
    EXPECT_EQ(shown[0].name, QStringLiteral("Bleak Flats Cave"));
    // Counted over all four writes together; the test does not say which of them should send the
    // hide.
    EXPECT_EQ(log.of(QAccessible::ObjectHide).size(), 1u);
}

TEST_F(WindowTest, TheTwentyChoiceButtonsAreRadioButtonsNamedByTheirCaptions) {
    // The buttons are numbered from 1, not 0. Those on pages not turned to are asked as well, so
    // role and name must not depend on being visible.
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE(n);
        QAccessibleInterface* button = accessible(ui().RadioButton(n));
        EXPECT_EQ(button->role(), QAccessible::RadioButton);
        EXPECT_EQ(button->text(QAccessible::Name), ui().RadioButton(n)->text());
        EXPECT_FALSE(button->state().checked);
    }
    // Button 9 lies on the first page and 13 on the second, so turning to page 1 hides the checked
    // button. It must be unchecked all the same, and button 13 must still take a check after that.
    ui().RadioButton(9)->click();
    EXPECT_TRUE(accessible(ui().RadioButton(9))->state().checked);
    ui().TabbedNotebook1->setCurrentIndex(1);
    EXPECT_FALSE(accessible(ui().RadioButton(9))->state().checked) << "a page change unchecks";
    ui().RadioButton(13)->click();
    EXPECT_TRUE(accessible(ui().RadioButton(13))->state().checked);
}

// A screen reader names a group once as the focus enters it, from the buttons' parent; a
// button labelled by its group as well would be told the group's name before every button.
// The city and doomstone kind buttons are the page's own widgets lying over their frame, and
// still the frame's children to a screen reader.
TEST_F(WindowTest, EveryChoiceButtonIsAChildOfItsNamedGroupAndNotLabelledByIt) {
    // The twenty buttons fall into groups of 10, 8 and 2. `overThePage` marks the two groups whose
    // buttons are not Qt children of their box, where Qt left to itself would list the buttons
    // under the page.
    struct Case {
        int first;
        int last;
        QGroupBox* group;
        QString name;
        bool overThePage;
    } cases[] = {
        {1, 10, ui().GroupBox3, "Choose Type", false},
        {13, 20, ui().RadioGroup2, "Choose City", true},
        {11, 12, ui().RadioGroup1, "Choose Type", true},
    };
    for (int page = 0; page < 3; ++page) {
        ui().TabbedNotebook1->setCurrentIndex(page);
        for (const Case& c : cases) {
            QAccessibleInterface* group = accessible(c.group);
            // A box on a page that is not turned to is not visible and is passed over here; its
            // turn comes when the outer loop reaches its page.
            if (!c.group->isVisible()) {
                continue;
            }
            // The parent in Qt and the parent told to a reader are checked apart. For the groups
            // over the page the first is the box's own parent widget, while the second must still
            // be the box.
            QWidget* const designedParent =
                c.overThePage ? c.group->parentWidget() : static_cast<QWidget*>(c.group);
            QAccessibleInterface* pageOrBox = accessible(c.group->parentWidget());
            EXPECT_EQ(group->role(), QAccessible::Grouping);
            EXPECT_EQ(group->text(QAccessible::Name), c.name);
            // The count is exact, so a box may not list anything besides its buttons: 8 for the
            // cities, from 13 to 20.
            EXPECT_EQ(group->childCount(), c.last - c.first + 1) << c.name.toStdString();
            for (int n = c.first; n <= c.last; ++n) {
                SCOPED_TRACE(n);
                EXPECT_EQ(ui().RadioButton(n)->parentWidget(), designedParent);
                QAccessibleInterface* button = accessible(ui().RadioButton(n));
                // The link is checked in both directions, from the button up to the group and from
                // the group down to the button, since a reader may walk the tree either way.
                EXPECT_EQ(button->parent(), group);
                EXPECT_GE(group->indexOfChild(button), 0);
                EXPECT_EQ(group->child(group->indexOfChild(button)), button);
                // The other half of moving a button under its box: the widget around the box must
                // no longer claim it, or a reader would come across it in two places.
                EXPECT_EQ(pageOrBox->indexOfChild(button), -1) << "told twice";
                // The first of each pair is the object at the other end of the relation. Labels of
                // other kinds are allowed; the group alone must not be among them.
                for (const auto& relation : button->relations(QAccessible::Label)) {
                    EXPECT_NE(relation.first, group) << "labelled by its group";
                }
            }
        }
    }
}

TEST_F(WindowTest, EveryControlAPersonLooksForHasARoleAndAName) {
    struct Case {
        // A plain QObject, so that the window, its panels, pages, lists and memos fit in one
        // table.
        QObject* control;
        QAccessible::Role role;
        QString name;
    } cases[] = {
        {ui().ScrollBox1, QAccessible::Pane, "Province of Velmora"},
        {ui().Image1, QAccessible::Graphic, "Province of Velmora"},
        {ui().Image2, QAccessible::Graphic, "Overview"},
        {&form(), QAccessible::Window, "Map of Velmora"},
        {ui().Panel1, QAccessible::Pane, "Side"},
        {ui().TabbedNotebook1, QAccessible::Client, "Pages"},
        {ui().TabbedNotebook1->widget(0), QAccessible::Client, "Standard"},
        {ui().TabbedNotebook1->widget(1), QAccessible::Client, "Cities"},
        {ui().TabbedNotebook1->widget(2), QAccessible::Client, "Extras"},
        {ui().TabbedNotebook1->widget(3), QAccessible::Client, "Info"},
        {ui().ListBox1, QAccessible::List, "Places"},
        {ui().ListBox3, QAccessible::List, "Buildings"},
        {ui().ListBox2, QAccessible::List, "Doomstones"},
        {ui().Memo1, QAccessible::EditableText, "Doomstones' Info"},
        {ui().Memo2, QAccessible::EditableText, "Map's Info"},
        {ui().GroupBox3, QAccessible::Grouping, "Choose Type"},
        {ui().GroupBox1, QAccessible::Grouping, "Effects"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        QAccessibleInterface* control = accessible(c.control);
        // Stops here when a control has no interface, as the next lines go through the pointer.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->role(), c.role);
        EXPECT_EQ(control->text(QAccessible::Name), c.name);
    }
    // The role calls the memo editable text even though nobody can type in it; the state is what
    // tells a reader so.
    EXPECT_TRUE(accessible(ui().Memo1)->state().readOnly);
    QAccessibleInterface* tabs = accessible(ui().TabbedNotebook1->tabBar());
    ASSERT_GE(tabs->childCount(), 4) << "the tabs, then the bar's scroll buttons";
    // The first four children are the tabs. The bar's scroll buttons come after them, which is why
    // the count above is a lower bound and the loop stops at 4.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(tabs->child(i)->role(), QAccessible::PageTab);
        EXPECT_EQ(tabs->child(i)->text(QAccessible::Name), ui().TabbedNotebook1->tabText(i));
    }
}

TEST_F(WindowTest, TheMapViewIsNamedByTheMapItShows) {
    // Made before the first change of map, so that every renaming in the test falls into it.
    EventLog log;
    ui().TabbedNotebook1->setCurrentIndex(1);
    ui().RadioButton(13)->click();
    EXPECT_EQ(nameOf(ui().ScrollBox1), QStringLiteral("Bravil"));
    EXPECT_EQ(nameOf(ui().Image1), QStringLiteral("Bravil"));
    // From one city to another without turning the page: the name must follow the map and not the
    // page.
    ui().RadioButton(17)->click();
    EXPECT_EQ(nameOf(ui().ScrollBox1), QStringLiteral("Imperial City"));
    ui().TabbedNotebook1->setCurrentIndex(0);
    ui().RadioButton(9)->click();
    EXPECT_EQ(nameOf(ui().ScrollBox1), QStringLiteral("Province of Velmora"));
    // The view and the panel word the same map differently, \"Province of Velmora\" against \"Map
    // of Velmora\", so neither can be filled from the other.
    EXPECT_EQ(panel(1), QStringLiteral("Map of Velmora")) << "the status bar names it as before";
    EXPECT_TRUE(log.namesChanged().contains(QStringLiteral("Imperial City")))
        << "the change is announced";
}

TEST_F(WindowTest, TheOverviewTellsInWordsWhereItsFrameIs) {
    // Asks anew at every call, so each check below sees the words as they stand after the step
    // before it.
    auto description = [this] { return accessible(ui().Image2)->text(QAccessible::Description); };
    EXPECT_EQ(description(),
              QStringLiteral("Frame in the Greyfell Highlands, 9.2 leagues north-west of Chorrol"))
        << description().toStdString();
    // Locating an entry moves the view, and with it the frame. The words must follow, though
    // nothing here touches the overview itself.
    ui().RadioButton(9)->click();
    clickEntry(ui().ListBox1, 5);
    EXPECT_EQ(description(),
              QStringLiteral("Frame in the West Weald, 1.6 leagues north-west of Skingrad"))
        << description().toStdString();
    struct Corner {
        int horizontal;
        int vertical;
        const char* words;
    } corners[] = {{3248, 0, "Frame in the Amber Heights, 6.4 leagues north-east of Cheydinhal"},
                   {0, 2633, "Frame in the Gold Coast, 8.2 leagues south of Anvil"},
                   {3248, 2633, "Frame in the Sallow Fens, 6.8 leagues east of Leyawiin"}};
    // Scrolled straight to the three positions, with nothing clicked or located. Together with (0,
    // 0), which is left out, they are the combinations of the smallest and the largest values used
    // here, so the words are tried at far ends of both axes.
    for (const Corner& c : corners) {
        ui().ScrollBox1->setHorizontalPosition(c.horizontal);
        ui().ScrollBox1->setVerticalPosition(c.vertical);
        EXPECT_EQ(description(), QLatin1String(c.words)) << description().toStdString();
    }
    // On a city's map the overview has no frame to tell of, and its words change to the marker on
    // that city.
    ui().TabbedNotebook1->setCurrentIndex(1);
    ui().RadioButton(13)->click();
    EXPECT_EQ(description(), QStringLiteral("Marker on Bravil"));
}

TEST_F(WindowTest, TheMapViewTellsInWordsWhatItShows) {
    auto description = [this] {
        return accessible(ui().ScrollBox1)->text(QAccessible::Description);
    };
    ui().RadioButton(9)->click();
    // The same entry puts the overview's frame 1.6 leagues from Skingrad in the test before, and
    // the view 1.4 leagues here. The two controls measure for themselves, so their expected texts
    // cannot be shared.
    clickEntry(ui().ListBox1, 5);
    EXPECT_EQ(description(),
              QStringLiteral("In the West Weald, 1.4 leagues north-west of Skingrad. Located: "
                             "Bleak Flats Cave"));
    // Scrolled on by hand, the view tells its new middle.
    ui().ScrollBox1->setPosition({1500, 500});
    // Only the beginning is compared: this step is about the words having moved on from the cave,
    // not about the distance that follows.
    EXPECT_TRUE(description().startsWith(QLatin1String("On the Reedmere")))
        << description().toStdString();
    // A city's map is told by the part of the city in view, with no region and no leagues.
    ui().TabbedNotebook1->setCurrentIndex(1);
    ui().RadioButton(13)->click();
    EXPECT_EQ(description(), QStringLiteral("Bravil, north-west"));
}

TEST_F(WindowTest, EveryScrollStepIsToldOnlyWhileAReaderListens) {
    struct Case {
        const char* name;
        bool listening;
        // Whether each step works the view's words out and tells them.
        bool toldAtEachStep;
    };
    const Case cases[] = {
        {"with a reader listening, each step tells the view's new words", true, true},
        {"with none, no step works them out, yet they are right when read", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases start from the same corner, and before the log is made, so this move is not
        // counted among the steps.
        ui().ScrollBox1->setPosition({0, 0});
        // The property stored in the widget, not the answer of its interface. The difference
        // between the two is what this test is about.
        const QString before = ui().ScrollBox1->accessibleDescription();
        EventLog log(c.listening);
        for (const geometry::ScrollPosition at :
             {geometry::ScrollPosition{1500, 500}, geometry::ScrollPosition{1532, 500},
              geometry::ScrollPosition{1564, 500}}) {
            // Three steps, the last two 32 pixels apart: even a short step within the same region
            // counts as one to tell.
            ui().ScrollBox1->setPosition(at);
        }
        const std::vector<EventLog::Entry> changes = log.of(QAccessible::DescriptionChanged);
        // Other controls may change their descriptions on the same steps, so only events from the
        // scroll view are counted.
        EXPECT_EQ(std::count_if(changes.begin(), changes.end(),
                                [this](const EventLog::Entry& e) {
                                    return e.object != nullptr &&
                                           e.object->object() == ui().ScrollBox1;
                                }),
                  c.toldAtEachStep ? 3 : 0);
        // With a listener the stored words have been replaced by the steps; with none they must
        // still be the old ones, which shows that no step did the work.
        EXPECT_EQ(ui().ScrollBox1->accessibleDescription() != before, c.toldAtEachStep);
        // Read last, so that whatever reading does cannot be mistaken for the work of a step. Even
        // with the stored words out of date, the answer must fit the place scrolled to.
        const QString words = accessible(ui().ScrollBox1)->text(QAccessible::Description);
        EXPECT_TRUE(words.startsWith(QLatin1String("On the Reedmere"))) << words.toStdString();
    }
}

TEST_F(WindowTest, TheLabelAndTheEffectLinesReadAsTheyShow) {
    ui().RadioButton(9)->click();
    clickEntry(ui().ListBox1, 5);
    QAccessibleInterface* label = accessible(ui().Label1);
    EXPECT_EQ(label->text(QAccessible::Name), QStringLiteral("Bleak Flats Cave"));
    // The label is in view after the locate, so its state must not call it hidden. Another test
    // scrolls it out of sight and expects the opposite.
    EXPECT_FALSE(label->state().invisible);

    ui().TabbedNotebook1->setCurrentIndex(2);
    ui().RadioButton(11)->click();
    clickEntry(ui().ListBox2, 0);
    for (std::size_t i = 0; i < ui().EffectLabels.size(); ++i) {
        SCOPED_TRACE(i);
        QAccessibleInterface* line = accessible(ui().EffectLabels[i]);
        EXPECT_EQ(line->text(QAccessible::Name), ui().EffectLabels[i]->text());
        EXPECT_EQ(line->text(QAccessible::Description),
                  QStringLiteral("Effects, line %1").arg(i + 1));
    }
    // Fixes one real text. The loop compares the labels with themselves and would pass just as
    // well if they were all blank.
    EXPECT_EQ(nameOf(ui().EffectLabels[0]), QStringLiteral("Difference between"));
}

TEST_F(WindowTest, EveryListEntryTellsWhereItIsBesideItsName) {
    // One row for each of the three lists: the page it lies on, the button that fills it, and the
    // entry to read. The second row has a name that several marks share, so its words must say
    // which one is meant.
    struct Case {
        int page;
        int button;
        ChoiceList* list;
        int entry;
        QString name;
        QString description;
    } cases[] = {
        {0, 9, ui().ListBox1, 5, QStringLiteral("Bleak Flats Cave"),
         QStringLiteral("Cave in the West Weald, 1.4 leagues north-west of Skingrad")},
        {1, 13, ui().ListBox3, 8, QStringLiteral("Great Chapel of Mara"),
         QStringLiteral("Bravil, north-west, one of 3 marks of this name, the north one")},
        {2, 11, ui().ListBox2, 0, QStringLiteral("Aetherius"),
         QStringLiteral("Heavenly doomstone in the West Weald, 1.3 leagues north-west of "
                        "Skingrad. Difference between Fame and Infame at least 20. Fortify "
                        "Magicka 50, Resist Magic 20")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // The page comes first and the button second. Turning a page unchecks the buttons and
        // empties the list, so in the other order there would be no entry left to ask for.
        ui().TabbedNotebook1->setCurrentIndex(c.page);
        ui().RadioButton(c.button)->click();
        QAccessibleInterface* entry = accessible(c.list)->child(c.entry);
        // An entry that is missing ends the test here, before the pointer is used.
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->text(QAccessible::Name), c.name);
        EXPECT_EQ(entry->text(QAccessible::Description), c.description);
    }
}

// What is not on screen, or says nothing, is not in the tree; the scroll bars and the status bar
// say what they belong to.
TEST_F(WindowTest, HiddenAndBlankControlsAreNotInTheTreeAndTheRestAreNamed) {
    // Both interfaces are fetched once and kept. The counts further down are asked of the same
    // pointers, so the children must be worked out when asked and not remembered from the start.
    QAccessibleInterface* picture = accessible(ui().Image1);
    QAccessibleInterface* effects = accessible(ui().GroupBox1);
    EXPECT_EQ(picture->childCount(), 0) << "the hidden label";
    EXPECT_EQ(effects->childCount(), 0) << "nine blank lines";
    ui().TabbedNotebook1->setCurrentIndex(2);
    ui().RadioButton(11)->click();
    // Choosing a doomstone fills part of the effect lines and shows the label on the map, so both
    // parents gain children in one step.
    clickEntry(ui().ListBox2, 0);
    ASSERT_EQ(effects->childCount(), 4) << "the condition's two lines and two effects";
    // Of the nine lines four have text, and the children are counted over those alone: index 3 is
    // the last of them, and the way back from child to index must count likewise.
    EXPECT_EQ(effects->child(3)->text(QAccessible::Name), QStringLiteral("Resist Magic 20"));
    EXPECT_EQ(effects->indexOfChild(effects->child(3)), 3);
    ASSERT_EQ(picture->childCount(), 1);
    EXPECT_EQ(picture->child(0)->text(QAccessible::Name), QStringLiteral("Aetherius"));
    EXPECT_EQ(nameOf(ui().ScrollBox1->horizontalScrollBar()), QStringLiteral("Map, horizontal"));
    EXPECT_EQ(nameOf(ui().ScrollBox1->verticalScrollBar()), QStringLiteral("Map, vertical"));
    EXPECT_EQ(nameOf(ui().StatusBar1), QStringLiteral("Status"));
    // LayeredPane is what Qt's own interface says for a stacked widget. Here it is an inner part
    // of the notebook, and a reader should not meet it as a pane of its own.
    EXPECT_NE(accessible(ui().TabbedNotebook1->findChild<QStackedWidget*>())->role(),
              QAccessible::LayeredPane);
}

TEST_F(WindowTest, PanelZeroAnnouncesWhatIsLocatedAndWhatThePointerRestsOn) {
    // Started before the category is clicked, since that click is what writes panel 1.
    EventLog log;
    ui().RadioButton(9)->click();
    clickEntry(ui().ListBox1, 5);
    // The two neighbouring points both give \"Anga\", which must be announced once, and (10, 10)
    // gives nothing, which clears the panel. With the place located before them, that makes three
    // texts for four steps.
    form().sprawdz(1920, 486);
    form().sprawdz(1921, 486);
    form().sprawdz(10, 10);
    QAccessibleInterface* panels = accessible(ui().StatusBar1);
    QStringList panel0;
    QStringList panel1;
    // Panels are told apart by their interfaces, which stay the same objects however often the
    // texts change.
    for (const EventLog::Entry& e : log.of(QAccessible::NameChanged)) {
        if (e.object == panels->child(0)) {
            panel0.push_back(e.name);
        }
        if (e.object == panels->child(1)) {
            panel1.push_back(e.name);
        }
    }
    EXPECT_EQ(panel0, (QStringList{"Bleak Flats Cave", "Anga", ""}));
    EXPECT_EQ(panel1, QStringList{"Map of Velmora"});
    // Just the nine characters of \"contact: \" are compared, so what follows them may be
    // anything.
    EXPECT_EQ(panels->child(2)->text(QAccessible::Name).left(9), QStringLiteral("contact: "));
}

// A place chosen in a list that has the keyboard is told once, by its entry with where it is;
// panel 0 tells it as a notification only where no entry does: for the pointer's hover name,
// and for a locate while the focus is elsewhere.
TEST_F(WindowTest, PanelZeroTellsANameOnlyWhereNoListEntryTellsIt) {
    // Where the keyboard is decides who tells the name, and a window that is not active has no
    // real focus.
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    struct Case {
        const char* name;
        // A function, not done while the table is built: each act has to run after the preparation
        // in the loop and with that case's log listening.
        std::function<void()> act;
        QStringList told;
    } cases[] = {
        {"the list's keys choose an entry",
         [this] {
             ui().ListBox1->setFocus(Qt::TabFocusReason);
             // Home goes to row 0 and five Downs lead to row 5, the entry that the click and the
             // call to choose() in the other cases take, so the cases differ only in how the entry
             // is reached.
             QTest::keyClick(ui().ListBox1, Qt::Key_Home);
             for (int i = 0; i < 5; ++i) {
                 QTest::keyClick(ui().ListBox1, Qt::Key_Down);
             }
         },
         {}},
        {"a click chooses an entry", [this] { clickEntry(ui().ListBox1, 5); }, {}},
        {"the finder goes to a place",
         [this] {
             ui().ScrollBox1->setFocus();
             QTest::keyClick(ui().ScrollBox1, Qt::Key_F, Qt::ControlModifier);
             // The finder opens with the focus in its field. Return then goes to the place, and
             // that is expected to be told by the list's entry as well, so panel 0 stays quiet.
             QTest::keyClicks(ui().Finder->field(), QStringLiteral("bleak"));
             QTest::keyClick(ui().Finder->field(), Qt::Key_Return);
         },
         {}},
        {"the pointer rests on a place", [this] { form().sprawdz(1920, 486); }, {"Anga"}},
        {"a place is located while the map has the focus",
         [this] {
             // The program chooses the row while the map keeps the focus. No reader would hear the
             // list's entry then, so here panel 0 has to speak.
             ui().ScrollBox1->setFocus();
             ui().ListBox1->choose(5);
         },
         {"Bleak Flats Cave"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Turning away and back again makes a real page turn even when page 0 is already showing,
        // so each case starts with nothing chosen. The button then fills the list once more.
        ui().TabbedNotebook1->setCurrentIndex(3);
        ui().TabbedNotebook1->setCurrentIndex(0);
        ui().RadioButton(9)->click();
        // Cleared so that the name one case leaves behind cannot make the next case's equal name
        // look like no change.
        ui().StatusBar1->setPanelText(0, QString());
        // Made after the preparation, so the clearing and the category click are not among the
        // events.
        EventLog log;
        c.act();
        QAccessibleInterface* panel0 = accessible(ui().StatusBar1)->child(0);
        QStringList told;
        // The show event is the one that makes a reader speak a notification, so it is counted and
        // not the change of name, which comes in silent cases too.
        for (const EventLog::Entry& e : log.of(QAccessible::ObjectShow)) {
            if (e.object == panel0) {
                told.push_back(e.name);
            }
        }
        EXPECT_EQ(told, c.told) << told.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(panel(0).isEmpty()) << "panel 0 shows the name all the same";
    }
}

// Every object of the tree under `root`, depth first.
void collectTree(QAccessibleInterface* root, std::vector<QAccessibleInterface*>& found) {
    found.push_back(root);
    for (int i = 0; i < root->childCount(); ++i) {
        // A child may come back null; it is passed over, so the list holds no null pointers. The
        // root itself must not be null.
        if (QAccessibleInterface* child = root->child(i); child != nullptr) {
            collectTree(child, found);
        }
    }
}

// A hidden finder is nowhere in the tree, so a screen reader finds no field or list of it to
// take for focused or to go to; shown, it is there.
TEST_F(WindowTest, TheHiddenFinderIsNotInTheTreeAndClaimsNoFocus) {
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    FinderPanel* finder = ui().Finder;
    // Walks the whole tree anew at each call and counts what belongs to the finder, so the number
    // fits the state the last act left.
    auto finderObjects = [&] {
        std::vector<QAccessibleInterface*> tree;
        collectTree(accessible(&form()), tree);
        int inFinder = 0;
        for (QAccessibleInterface* object : tree) {
            // Some objects in the tree, such as the entries of a list, have no QObject of their
            // own, so this may be null. The cast to QWidget further on is made only after
            // isWidgetType() has said yes.
            QObject* o = object->object();
            const bool ofFinder = o == finder || (o != nullptr && o->isWidgetType() &&
                                                  finder->isAncestorOf(static_cast<QWidget*>(o)));
            inFinder += ofFinder ? 1 : 0;
            // Names the culprit: should a hidden finder still be in the tree, this tells which of
            // its objects claims the focus, where the count alone would just be wrong.
            if (ofFinder && !finder->isVisible()) {
                EXPECT_FALSE(object->state().focused)
                    << object->text(QAccessible::Name).toStdString();
            }
        }
        return inFinder;
    };
    struct Case {
        const char* name;
        std::function<void()> act;
        bool shown;
    } cases[] = {
        {"at the start", [] {}, false},
        {"opened",
         [this] {
             ui().ScrollBox1->setFocus();
             QTest::keyClick(ui().ScrollBox1, Qt::Key_F, Qt::ControlModifier);
             QTest::keyClicks(ui().Finder->field(), QStringLiteral("bleak"));
         },
         true},
        {"closed with Escape", [this] { QTest::keyClick(ui().Finder->field(), Qt::Key_Escape); },
         false},
        {"closed by going to a place",
         [this] {
             // The cases run in order on one window, each from where the last one stopped: Escape
             // closes the finder opened before it, and this case has to open it again. Nothing is
             // typed this time before Return.
             QTest::keyClick(ui().ScrollBox1, Qt::Key_F, Qt::ControlModifier);
             QTest::keyClick(ui().Finder->field(), Qt::Key_Return);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        // Makes sure the act did what its name says; if not, the count below would be judged
        // against the wrong state.
        ASSERT_EQ(finder->isVisible(), c.shown);
        if (c.shown) {
            // A lower bound, as the entries found for the typed text may add to the count.
            EXPECT_GE(finderObjects(), 3) << "the finder, its field and its list";
        } else {
            EXPECT_EQ(finderObjects(), 0);
        }
    }
}

TEST_F(WindowTest, EnteringAListWithNothingChosenNamesTheListAndNoEntry) {
    ui().RadioButton(9)->click();
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    // Made once the window is active, so the focus that comes with activating it is not in the
    // log.
    EventLog log;
    ui().ListBox1->setFocus(Qt::TabFocusReason);
    QAccessibleInterface* list = accessible(ui().ListBox1);
    std::vector<QString> focused;
    for (const EventLog::Entry& e : log.of(QAccessible::Focus)) {
        // The list is put down under a fixed word and anything else by its name, so a failure
        // shows which entry was told by mistake. One event and no more is expected.
        focused.push_back(e.object == list ? QStringLiteral("the list") : e.name);
    }
    EXPECT_EQ(focused, std::vector<QString>{QStringLiteral("the list")});
    // Entering must not choose the first row quietly either: no index is chosen afterwards.
    EXPECT_EQ(ui().ListBox1->ItemIndex(), -1);
}

// While the field has the keyboard, the finder tells the count and the result under the cursor
// beside it, and the results list takes no focus from it in a screen reader's eyes.
TEST_F(WindowTest, TheFinderTellsBesideTheFieldWithoutLeavingIt) {
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    ui().ScrollBox1->setFocus();
    EventLog log;
    QTest::keyClick(ui().ScrollBox1, Qt::Key_F, Qt::ControlModifier);
    FinderPanel* finder = ui().Finder;
    // Everything below depends on the keys reaching the field, so the test stops here if the
    // finder did not take the focus.
    ASSERT_EQ(QApplication::focusWidget(), finder->field());
    QTest::keyClicks(finder->field(), QStringLiteral("chapel mara"));
    // Moves the cursor in the results while the keyboard stays in the field.
    QTest::keyClick(finder->field(), Qt::Key_Down);
    QStringList told;
    QAccessibleInterface* announcer = accessible(finder->findChild<Announcer*>());
    for (const EventLog::Entry& e : log.of(QAccessible::ObjectShow)) {
        // Narrowed to the finder's own announcer; other parts of the window send show events too.
        if (e.parent == announcer) {
            told.push_back(e.name);
        }
    }
    // A lower bound, since the words are typed letter by letter and the count may be told more
    // than once on the way. Fixed are the first message's wording, the count in between and the
    // last message.
    ASSERT_GE(told.size(), 2) << told.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(told.front().contains(QLatin1String("near")))
        << "the field's focus tells the near list's count: " << told.front().toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("3 places found"))) << told.join('|').toStdString();
    // Down was the last key, so the result under the cursor must be the last thing told. Its \"one
    // of 3\" agrees with the three places found.
    EXPECT_EQ(
        told.back(),
        QStringLiteral(
            "Great Chapel of Mara. Bravil, north-west, one of 3 marks of this name, the east one"))
        << told.join(QLatin1Char('|')).toStdString();
    QAccessibleInterface* results = accessible(finder->results());
    // Checked for the rows by their parent and for the list by itself, because either of them
    // claiming the focus would pull a reader out of the field.
    for (const EventLog::Entry& e : log.of(QAccessible::Focus)) {
        EXPECT_NE(e.parent, results) << "a result took the focus";
        EXPECT_NE(e.object, results) << "the list took the focus";
    }
    EXPECT_EQ(QApplication::focusWidget(), finder->field());

    // Tab into the list tells the row already current, so Down goes on from one that was told.
    // The row is told last, after the list's own focus, which would have a reader tell the
    // list and no row.
    EventLog entering;
    // The new log has taken over the events by now, so nothing from the typing is mixed with what
    // Tab sends.
    QTest::keyClick(finder->field(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), finder->results());
    // Lets events that were posted rather than sent straight away arrive before the log is read.
    QCoreApplication::processEvents();
    const std::vector<EventLog::Entry> focused = entering.of(QAccessible::Focus);
    ASSERT_FALSE(focused.empty());
    // Only the last event is compared: having the list as its parent makes it a row, and coming
    // last makes it what a reader goes on to tell.
    EXPECT_EQ(focused.back().parent, results);
    EXPECT_EQ(focused.back().name,
              finder->results()->currentItem()->data(Qt::AccessibleTextRole).toString());
}

// What an announcer says is a notification in a status line of its own: a screen reader speaks
// it as it shows, by its text alone, where one elsewhere is told as "notification" first.
TEST(AnnouncerAccessible, TellsEachNewTextAsANotificationOfAStatusLine) {
    // Not shown at any point in the test: the announcer has to work without a visible window.
    QWidget window;
    Announcer announcer(&window);
    QAccessibleInterface* face = accessible(&announcer);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::StatusBar);
    EventLog log;
    // Four calls, two texts told: the second repeats the first, and the third is empty. The last
    // one comes after the empty text and must be told normally.
    for (const char* text : {"1:2", "1:2", "", "Bravil's map"}) {
        announcer.say(QString::fromLatin1(text));
    }
    const std::vector<EventLog::Entry> shown = log.of(QAccessible::ObjectShow);
    ASSERT_EQ(shown.size(), 2u) << "the same text again, or none, tells nothing";
    for (const EventLog::Entry& e : shown) {
        EXPECT_EQ(e.object->role(), QAccessible::Notification);
        // Both notifications still name the line as their parent, the replaced one too.
        EXPECT_EQ(e.object->parent(), face);
    }
    // A reader that comes late to the first event still reads the first text.
    EXPECT_EQ(shown[0].object->text(QAccessible::Name), QStringLiteral("1:2"));
    // Both objects are read after all the calls, so the earlier one must outlive its replacement
    // and keep its own text.
    EXPECT_EQ(shown[1].object->text(QAccessible::Name), QStringLiteral("Bravil's map"));
    // Only the newest is listed as a child, though the older one is still alive: going through the
    // tree, a reader finds one text and not a history.
    ASSERT_EQ(face->childCount(), 1);
    EXPECT_EQ(face->child(0), shown[1].object) << "the line holds what it said last";
    EXPECT_EQ(face->indexOfChild(shown[1].object), 0);
    EXPECT_EQ(face->text(QAccessible::Name), QString()) << "the line itself says nothing";
}

// The located place's label is named by the view's description already: it labels the picture,
// so no reader tells it again as a stray label, and scrolled out of sight it is not shown.
TEST_F(WindowTest, TheLocatedLabelLabelsThePictureAndIsShownOnlyInSight) {
    ui().RadioButton(9)->click();
    clickEntry(ui().ListBox1, 5);
    QAccessibleInterface* label = accessible(ui().Label1);
    ASSERT_EQ(label->text(QAccessible::Name), QStringLiteral("Bleak Flats Cave"));
    // Asked of the label, this gives the objects that it labels. There must be exactly one, the
    // picture.
    const auto labelled = label->relations(QAccessible::Labelled);
    ASSERT_EQ(labelled.size(), 1);
    EXPECT_EQ(labelled.front().first, accessible(ui().Image1));
    EXPECT_FALSE(label->state().invisible);
    ui().ScrollBox1->setPosition({0, 0});
    // The state told to a reader and the widget's own visibility part here on purpose: the first
    // follows what can be seen in the view, the second stays true so that scrolling back needs
    // nothing shown again.
    EXPECT_TRUE(label->state().invisible) << "scrolled out of the visible area";
    EXPECT_TRUE(ui().Label1->isVisible()) << "still there to scroll back to";
}

// Orca speaks no change of a description: each change of what the view shows, or of the page,
// is told by the window's announcer as it happens, and what changes nothing tells nothing.
TEST_F(WindowTest, EveryChangeOfViewIsToldAsItHappens) {
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    // Looked up by its object name, because the finder inside the same window has an announcer too
    // and a search by type alone could find that one.
    auto* announcer = form().findChild<Announcer*>(QStringLiteral("ViewAnnouncer"));
    ASSERT_NE(announcer, nullptr);
    // Gives back a function for the table. It holds the key and the modifiers by value, since it
    // runs long after this call is over, and puts the focus on the map first so that each key
    // lands there.
    const auto onMap = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return [this, key, modifiers] {
            ui().ScrollBox1->setFocus();
            QTest::keyClick(ui().ScrollBox1, key, modifiers);
        };
    };
    // The rows depend on their order: they run on one window, and each starts with the scale,
    // place and page that the one before has left. Ctrl+0 changes nothing in its second row just
    // because the first has gone back to 1:1.
    struct Case {
        const char* name;
        std::function<void()> act;
        QStringList told;
    } cases[] = {
        {"Ctrl+minus on the map",
         onMap(Qt::Key_Minus, Qt::ControlModifier),
         {"1:2. In the Greyfell Highlands, 5.1 leagues west of Chorrol"}},
        {"Ctrl+0 back to 1:1",
         onMap(Qt::Key_0, Qt::ControlModifier),
         {"1:1. In the Greyfell Highlands, 5.1 leagues west of Chorrol"}},
        {"Ctrl+0 at 1:1 changes nothing", onMap(Qt::Key_0, Qt::ControlModifier), {}},
        {"a scroll step within a region", onMap(Qt::Key_Right), {}},
        {"a scroll step across regions",
         onMap(Qt::Key_End),
         {"In the Gold Coast, 8.9 leagues south-east of Anvil"}},
        {"O on the map tells the overview's words",
         onMap(Qt::Key_O),
         {"Frame in the Gold Coast, 8.9 leagues south-east of Anvil"}},
        {"and again when asked again",
         onMap(Qt::Key_O),
         {"Frame in the Gold Coast, 8.9 leagues south-east of Anvil"}},
        {"a city's button opens its map",
         [this] {
             // Two steps in one act and one message expected: the page turned by the program is
             // not told, the map that opens is.
             ui().TabbedNotebook1->setCurrentIndex(1);
             ui().RadioButton(13)->click();
         },
         {"Bravil's map"}},
        {"a category brings the province map back",
         [this] {
             // The way back follows the same rule, with the page turn silent and the province map
             // told by the button.
             ui().TabbedNotebook1->setCurrentIndex(0);
             ui().RadioButton(9)->click();
         },
         {"The province map"}},
        {"a category on the province map", [this] { ui().RadioButton(3)->click(); }, {}},
        {"Ctrl+Tab on a page",
         [this] {
             // The focus is inside the page, not on the tabs, so no tab tells the new page and the
             // announcer has to: the page's name, then that of the group.
             ui().RadioButton(3)->setFocus(Qt::TabFocusReason);
             QTest::keyClick(ui().RadioButton(3), Qt::Key_Tab, Qt::ControlModifier);
         },
         {"Cities, Choose City"}},
        {"Ctrl+Tab to a memo named as its frame",
         [this] {
             // The turn to page 2 is made by the program and adds no message. \"Info\" stands
             // once, although the page and the memo in it could both supply words.
             ui().TabbedNotebook1->setCurrentIndex(2);
             ui().ListBox2->setFocus(Qt::TabFocusReason);
             QTest::keyClick(ui().ListBox2, Qt::Key_Tab, Qt::ControlModifier);
         },
         {"Info"}},
        {"a tab chosen on the tabs tells itself",
         [this] {
             // With the focus on the tabs themselves a reader hears the tab, and a message on top
             // would say it twice.
             ui().TabbedNotebook1->tabBar()->setFocus(Qt::TabFocusReason);
             QTest::keyClick(ui().TabbedNotebook1->tabBar(), Qt::Key_Right);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new log for every case, so what one row tells cannot be counted for the next.
        EventLog log;
        c.act();
        // Run before the log is read, so that announcements still waiting in the event queue count
        // for this case and do not slip into the following one.
        QCoreApplication::processEvents();
        QStringList told;
        for (const EventLog::Entry& e : log.of(QAccessible::ObjectShow)) {
            if (e.parent == accessible(announcer)) {
                told.push_back(e.name);
            }
        }
        EXPECT_EQ(told, c.told) << told.join(QLatin1Char('|')).toStdString();
    }
}

// An empty list is told as empty beside its name; filled, it has its rows to tell.
TEST_F(WindowTest, AnEmptyListIsDescribedAsEmpty) {
    // Asks through the interface, as a reader would, and not through the widget's stored property.
    const auto description = [](QWidget* list) {
        return accessible(list)->text(QAccessible::Description);
    };
    // Both lists are empty at the start, before any button has been clicked.
    EXPECT_EQ(description(ui().ListBox1), QStringLiteral("empty"));
    EXPECT_EQ(description(ui().ListBox3), QStringLiteral("empty"));
    ui().RadioButton(9)->click();
    EXPECT_EQ(description(ui().ListBox1), QString());
    ui().TabbedNotebook1->setCurrentIndex(1);
    // Filled two steps earlier and emptied by the turn of the page, the list must be described as
    // empty again even though its page is now hidden.
    EXPECT_EQ(description(ui().ListBox1), QStringLiteral("empty")) << "emptied by the turn";
    ui().RadioButton(13)->click();
    // The third list is filled by a city's button, so the description is seen to go away in a
    // second list too.
    EXPECT_EQ(description(ui().ListBox3), QString());
}

} // namespace
} // namespace velmora::app::testing
