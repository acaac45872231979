// The finder in the window: opened from the keyboard, and going to a place as the user would by
// hand, so the window ends as if the place had been chosen from its page.
#include "app/access/accessible.h"
#include "app/window/finder_panel.h"
#include "catalogue/catalogue.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTextEdit>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace velmora::app::testing {
namespace {

namespace cat = velmora::catalogue;

// Drives the finder inside an active window by keyboard and mouse, then reads back the window's
// controls. Typically a test puts the focus somewhere, calls find() to open the panel and type a
// query, then sends keys to whichever widget holds the focus. Choosing a result has to leave the
// page, checked button, list entry, map position and name that choosing the place by hand would
// leave. Cases looped inside one test share one window, so each starts from what the case before
// left. CountLog gathers accessibility descriptions for the test of the announced count.
class FinderTest : public WindowTest {
protected:
    // The base set-up goes first because form() is used right after it. The wait matters because
    // QApplication::focusWidget() is null while no window of the program is active, and press()
    // sends its keys to that widget.
    void SetUp() override {
        WindowTest::SetUp();
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    }

    FinderPanel* finder() { return ui().Finder; }
    static QWidget* focused() { return QApplication::focusWidget(); }

    // The target is looked up anew for each key, so once a key has moved the focus the next one
    // goes to the new widget. A failed ASSERT returns from this helper only, and the calling test
    // runs on.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = focused();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
    }

    // Ctrl+F from wherever the focus is, then the query typed.
    void find(const char* query) {
        // Some widget must hold the focus already, since the shortcut is sent to the focused one.
        // That is why the tests focus the map first.
        press(Qt::Key_F, Qt::ControlModifier);
        ASSERT_TRUE(finder()->isVisible());
        ASSERT_EQ(focused(), finder()->field());
        QTest::keyClicks(finder()->field(), QString::fromLatin1(query));
    }

    // A query without a match gives one row, FinderPanel::NothingFound, and not an empty list. A
    // check with isEmpty() alone therefore does not show that a place was found.
    QStringList results() {
        QStringList texts;
        for (int i = 0; i < finder()->results()->count(); ++i) {
            texts.push_back(finder()->results()->item(i)->text());
        }
        return texts;
    }

    // The index counts from 0, so effectLine(2) is the third line.
    QString effectLine(std::size_t i) { return ui().EffectLabels.at(i)->text(); }
};

TEST_F(FinderTest, BleakAndEnterGiveTheTypicalRequest) {
    // From another page, with a city map open: the page's reset and the province map come back.
    ui().TabbedNotebook1->setCurrentIndex(1);
    ui().RadioButton(13)->click();
    ASSERT_FALSE(form().bigMapShown());
    ui().ScrollBox1->setFocus();
    find("bleak");
    ASSERT_FALSE(results().isEmpty());
    EXPECT_EQ(
        results().front(),
        QStringLiteral("Bleak Flats Cave, cave, West Weald, 1.4 leagues north-west of Skingrad"));
    // Assistive technology hears the name, then where it is as a sentence.
    const QListWidgetItem* first = finder()->results()->item(0);
    EXPECT_EQ(first->data(Qt::AccessibleTextRole).toString(), QStringLiteral("Bleak Flats Cave"));
    EXPECT_EQ(first->data(Qt::AccessibleDescriptionRole).toString(),
              QStringLiteral("Cave in the West Weald, 1.4 leagues north-west of Skingrad"));
    press(Qt::Key_Return);
    EXPECT_FALSE(finder()->isVisible());
    EXPECT_EQ(ui().TabbedNotebook1->currentIndex(), 0);
    EXPECT_TRUE(ui().RadioButton(9)->isChecked());
    ASSERT_EQ(ui().ListBox1->count(), 89);
    EXPECT_EQ(ui().ListBox1->ItemIndex(), 5);
    EXPECT_TRUE(ui().ListBox1->item(5)->isSelected());
    EXPECT_EQ(position(), (geometry::ScrollPosition{767, 846}));
    EXPECT_TRUE(ui().Label1->isVisible());
    EXPECT_EQ(ui().Label1->text(), QStringLiteral("Bleak Flats Cave"));
    EXPECT_EQ(labelAt(), (geometry::ViewPoint{313, 320}));
    EXPECT_EQ(panel(0), QStringLiteral("Bleak Flats Cave"));
    EXPECT_EQ(marksBounds(), QRect(QPoint(46, 52), QPoint(86, 90)));
    EXPECT_TRUE(form().bigMapShown());
    EXPECT_EQ(ui().ListBox3->count(), 0);
    EXPECT_FALSE(ui().RadioButton(13)->isChecked());
    // The user goes on from the list that shows the choice.
    EXPECT_EQ(focused(), ui().ListBox1);
}

TEST_F(FinderTest, RowsSharingANameComeApartAndTheSecondOpensItsCity) {
    ui().ScrollBox1->setFocus();
    find("chapel mara");
    // One list's rows of one name are told apart by where they are.
    const QString chapel = QStringLiteral(
        "Great Chapel of Mara, Bravil, north-west, one of 3 marks of this name, the %1 one");
    EXPECT_EQ(results().mid(0, 3),
              (QStringList{chapel.arg("north"), chapel.arg("east"), chapel.arg("south")}));
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    const cat::PlaceEntry& row10 = cat::BravilPlaces.row(10);
    EXPECT_EQ(ui().TabbedNotebook1->currentIndex(), 1);
    EXPECT_TRUE(ui().RadioButton(13)->isChecked());
    EXPECT_FALSE(form().bigMapShown());
    EXPECT_EQ(panel(1), QStringLiteral("Bravil"));
    EXPECT_EQ(ui().ListBox3->ItemIndex(), 9);
    const int x = *cat::StrToInt(row10.X);
    const int y = *cat::StrToInt(row10.Y);
    // Located as Pokaz centres, clamped by the scroll bars.
    EXPECT_EQ(position().horizontal,
              std::clamp(x - 323, 0, 1554 - ui().ScrollBox1->visibleSize().width));
    EXPECT_EQ(position().vertical,
              std::clamp(y - 305, 0, 1076 - ui().ScrollBox1->visibleSize().height));
    EXPECT_EQ(panel(0), QStringLiteral("Great Chapel of Mara"));
}

TEST_F(FinderTest, ChoosingGoesThroughThePageButtonAndList) {
    struct Case {
        const char* query;
        QString first;
        int page;
        int button;
        ChoiceList* FormControls::*list;
        int entry;
    } cases[] = {
        {"wemek", QStringLiteral("Wemeek's House, Imperial City, north-west"), 1, 17,
         &FormControls::ListBox3, 108},
        {"ritual",
         QStringLiteral(
             "Ritual, Birthsign doomstone, Nibenay Basin, 2.7 leagues north of Leyawiin"),
         2, 12, &FormControls::ListBox2, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        ui().ScrollBox1->setFocus();
        find(c.query);
        ASSERT_FALSE(results().isEmpty());
        EXPECT_EQ(results().front(), c.first);
        press(Qt::Key_Return);
        EXPECT_EQ(ui().TabbedNotebook1->currentIndex(), c.page);
        EXPECT_TRUE(ui().RadioButton(c.button)->isChecked());
        ChoiceList* list = ui().*c.list;
        ASSERT_EQ(list->ItemIndex(), c.entry);
        EXPECT_EQ(list->currentItem()->text(), ui().Label1->text());
        EXPECT_EQ(panel(0), ui().Label1->text());
    }
}

TEST_F(FinderTest, ADoomstoneShowsItsEffects) {
    ui().ScrollBox1->setFocus();
    find("ritual");
    press(Qt::Key_Return);
    EXPECT_EQ(ui().ListBox2->currentItem()->text(), QStringLiteral("Ritual"));
    // A birthsign's effects start on the third line, as the Extras page shows them.
    EXPECT_EQ(effectLine(1), QString());
    EXPECT_EQ(effectLine(2), QStringLiteral("Restore Health 100"));
    EXPECT_EQ(effectLine(3), QStringLiteral("Or"));
    EXPECT_EQ(effectLine(4), QStringLiteral("Restore Health 150"));
    EXPECT_TRUE(form().bigMapShown());
}

// With the field empty the finder lists the places nearest the middle of the view, nearest
// first, each as far and which way from it as the map's measure says, and goes to one as it goes
// to a place found.
TEST_F(FinderTest, AnEmptyFieldListsThePlacesNearestTheMiddleOfTheView) {
    // Bleak Flats Cave located: the middle of the view is the cave, (1090, 1151).
    ui().RadioButton(9)->click();
    clickEntry(ui().ListBox1, 5);
    ui().ScrollBox1->setFocus();
    press(Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(results().size(), static_cast<qsizetype>(FinderPanel::NearPlaces));
    // Aetherius (1086, 1174): 23.3 pixels, 700 paces; Jone (1104, 1048): 103.9 pixels, 3118 paces.
    EXPECT_EQ(results().mid(0, 3),
              (QStringList{
                  QStringLiteral("Bleak Flats Cave, cave, here"),
                  QStringLiteral("Aetherius, Heavenly doomstone, 700 paces south"),
                  QStringLiteral("Jone, Heavenly doomstone, 1 league north"),
              }));
    EXPECT_EQ(finder()->results()->currentRow(), 0);
    EXPECT_EQ(finder()->field()->accessibleDescription(),
              QStringLiteral("12 places near the middle of the view"));
    const QListWidgetItem* second = finder()->results()->item(1);
    EXPECT_EQ(second->data(Qt::AccessibleTextRole).toString(), QStringLiteral("Aetherius"));
    EXPECT_EQ(second->data(Qt::AccessibleDescriptionRole).toString(),
              QStringLiteral("Heavenly doomstone, 700 paces south. Difference between Fame and "
                             "Infame at least 20. Fortify Magicka 50, Resist Magic 20"));
    press(Qt::Key_Down);
    // The field keeps the keyboard: the place under the cursor is told beside it.
    EXPECT_EQ(finder()->findChild<Announcer*>()->said(),
              QStringLiteral("Aetherius. Heavenly doomstone, 700 paces south. Difference between "
                             "Fame and Infame at least 20. Fortify Magicka 50, Resist Magic 20"));
    press(Qt::Key_Return);
    EXPECT_FALSE(finder()->isVisible());
    EXPECT_EQ(ui().TabbedNotebook1->currentIndex(), 2);
    EXPECT_TRUE(ui().RadioButton(11)->isChecked());
    EXPECT_EQ(ui().ListBox2->ItemIndex(), 0);
    EXPECT_EQ(panel(0), QStringLiteral("Aetherius"));
    EXPECT_EQ(effectLine(2), QStringLiteral("Fortify Magicka 50"));
    EXPECT_EQ(focused(), ui().ListBox2);
}

// On a city map the near list is of its buildings, at the city map's measure.
TEST_F(FinderTest, OnACityMapTheNearListIsOfItsBuildings) {
    ui().TabbedNotebook1->setCurrentIndex(1);
    ui().RadioButton(19)->click();
    ASSERT_EQ(panel(1), QStringLiteral("Skingrad"));
    // The middle of the view on the middle of Skingrad's map, (510, 630).
    ui().ScrollBox1->setPosition({510 - 323, 630 - 305});
    ui().ScrollBox1->setFocus();
    press(Qt::Key_F, Qt::ControlModifier);
    // Upper Market (560, 650): 53.9 pixels, 162 paces; Nerstarel's House (420, 650): 92.2
    // pixels, 277 paces; the Great Chapel's south mark (530, 530): 102.0 pixels, 306 paces.
    EXPECT_EQ(results().mid(0, 3),
              (QStringList{
                  QStringLiteral("Upper Market, spot, 150 paces east"),
                  QStringLiteral("Nerstarel's House, house, 300 paces west"),
                  QStringLiteral("The Great Chapel of Julianos, chapel, 300 paces north"),
              }));
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(ui().TabbedNotebook1->currentIndex(), 1);
    EXPECT_TRUE(ui().RadioButton(19)->isChecked());
    EXPECT_EQ(ui().ListBox3->ItemIndex(), 25);
    EXPECT_EQ(panel(0), QStringLiteral("The Great Chapel of Julianos"));
}

// Typing replaces the near list with what is found; taking the text away brings it back, about
// the middle of the view as it is by then.
TEST_F(FinderTest, DeletingTheQueryListsWhatIsNearTheViewAsItIsThen) {
    ui().ScrollBox1->setFocus();
    find("inn");
    ASSERT_FALSE(results().isEmpty());
    EXPECT_TRUE(results().front().contains(QLatin1String("Inn")))
        << results().front().toStdString();
    EXPECT_EQ(finder()->field()->accessibleDescription(),
              QStringLiteral("The first 12 places found"));
    ui().ScrollBox1->setPosition({1090 - 323, 1151 - 305});
    for (int i = 0; i < 3; ++i) {
        press(Qt::Key_Backspace);
    }
    ASSERT_FALSE(results().isEmpty());
    EXPECT_EQ(results().front(), QStringLiteral("Bleak Flats Cave, cave, here"));
    EXPECT_EQ(finder()->field()->accessibleDescription(),
              QStringLiteral("12 places near the middle of the view"));
    // Spaces alone are no query either.
    QTest::keyClicks(finder()->field(), QStringLiteral("  "));
    EXPECT_EQ(results().front(), QStringLiteral("Bleak Flats Cave, cave, here"));
    // Closed and opened again elsewhere, the empty field lists what is near there.
    press(Qt::Key_Escape);
    ui().ScrollBox1->setPosition({1835 - 323, 861 - 305});
    press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_NE(results().front(), QStringLiteral("Bleak Flats Cave, cave, here"));
}

// A doomstone found tells its effects after where it stands, as its entry on the Extras page does.
TEST_F(FinderTest, ADoomstoneFoundTellsItsEffects) {
    ui().ScrollBox1->setFocus();
    find("serpent");
    ASSERT_FALSE(results().isEmpty());
    const QListWidgetItem* first = finder()->results()->item(0);
    EXPECT_EQ(first->data(Qt::AccessibleTextRole).toString(), QStringLiteral("Serpent"));
    EXPECT_EQ(first->data(Qt::AccessibleDescriptionRole).toString(),
              QStringLiteral("Birthsign doomstone in the Sallow Fens, 2.3 leagues south-east of "
                             "Leyawiin. Damage target by 4 per 20 sec or Paralyze target for 5 "
                             "sec"));
}

TEST_F(FinderTest, EscapeClosesAndGivesTheFocusBack) {
    // Fills ListBox1 so that it can take the focus in the third case. The memo case has to stay
    // last, because turning the page empties that list again.
    ui().RadioButton(9)->click();
    struct Case {
        const char* from;
        QWidget* widget;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {
        {"the map, with Ctrl+F", ui().ScrollBox1, Qt::Key_F, Qt::ControlModifier},
        {"the map, with a slash", ui().ScrollBox1, Qt::Key_Slash, Qt::NoModifier},
        {"a list, with a slash", ui().ListBox1, Qt::Key_Slash, Qt::NoModifier},
        {"a memo, with Ctrl+F", ui().Memo1, Qt::Key_F, Qt::ControlModifier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        // The first three cases are on page 0 already, so nothing turns and the list keeps its
        // entries. Only the memo needs page 3.
        ui().TabbedNotebook1->setCurrentWidget(c.widget == ui().Memo1
                                                   ? ui().TabbedNotebook1->widget(3)
                                                   : ui().TabbedNotebook1->widget(0));
        c.widget->setFocus();
        ASSERT_EQ(focused(), c.widget);
        press(c.key, c.modifiers);
        ASSERT_TRUE(finder()->isVisible());
        EXPECT_EQ(focused(), finder()->field());
        QTest::keyClicks(finder()->field(), QStringLiteral("inn"));
        // Moves from the field to the results, so Escape is tried from the list and has to find
        // its way back to the widget that was focused before the finder opened.
        press(Qt::Key_Tab);
        EXPECT_EQ(focused(), finder()->results());
        // Straight back, without passing by another control on the way.
        std::vector<QWidget*> visited;
        // Records each widget the focus reaches while Escape is handled, null included. A detour
        // would leave a second entry even if the focus ended in the right place.
        const auto watch =
            QObject::connect(qApp, &QApplication::focusChanged,
                             [&visited](QWidget*, QWidget* now) { visited.push_back(now); });
        press(Qt::Key_Escape);
        // The lambda refers to `visited`, which is destroyed at the end of each round, so the
        // connection must be gone before then.
        QObject::disconnect(watch);
        EXPECT_FALSE(finder()->isVisible());
        EXPECT_EQ(focused(), c.widget);
        EXPECT_EQ(visited, std::vector<QWidget*>{c.widget});
    }
}

// Ctrl+F does open the finder from the same memo, as the last case of the test above shows, so
// only the plain slash is held back there.
TEST_F(FinderTest, ASlashInAMemoIsNoShortcut) {
    ui().TabbedNotebook1->setCurrentIndex(3);
    ui().Memo1->setFocus();
    press(Qt::Key_Slash);
    EXPECT_FALSE(finder()->isVisible());
}

TEST_F(FinderTest, NamesInDifferentListsAreToldApartByTheirCity) {
    ui().ScrollBox1->setFocus();
    find("abandoned house");
    EXPECT_TRUE(results().contains(QStringLiteral("Abandoned House, Anvil, centre")));
    EXPECT_TRUE(results().contains(QStringLiteral("Abandoned House, Cheydinhal, east")));
}

TEST_F(FinderTest, OpenItTakesThePointerOffTheMapBelow) {
    // Anga, at picture pixel (1920, 486), lies under the finder's field.
    ui().ScrollBox1->setPosition({1820, 456});
    // Scrolled to (1820, 456), the view shows Anga at (1920 - 1820, 486 - 456) = (100, 30).
    const QPoint overAnga = ui().ScrollBox1->viewport()->mapToGlobal(QPoint(100, 30));
    ui().ScrollBox1->setFocus();
    find("inn");
    // Checks the premise: if the finder did not cover this point, the empty panel below would
    // prove nothing.
    ASSERT_TRUE(finder()->geometry().contains(form().mapFromGlobal(overAnga)));
    pointer().position = overAnga;
    WindowProbe::hoverTick(form());
    EXPECT_EQ(panel(0), QString());
    press(Qt::Key_Escape);
    // The pointer has not moved since the first tick. Getting the name now shows that the open
    // finder, and not a missed spot, kept the panel empty.
    WindowProbe::hoverTick(form());
    EXPECT_EQ(panel(0), QStringLiteral("Anga"));
}

// A burst of keys of any length leaves the window answering: the field takes no more than a
// query could need, so the last of ten thousand keys costs what a key of a short query costs.
TEST_F(FinderTest, TheLastOfTenThousandKeysIsAnsweredWithin50Ms) {
    constexpr int Keys = 10000;
    constexpr qint64 AnswerMs = 50;
    press(Qt::Key_F, Qt::ControlModifier);
    QLineEdit* field = finder()->field();
    ASSERT_EQ(focused(), field);
    const std::string_view typed = "cave ";
    // Sends 9999 keys, going round the five characters of "cave ", and leaves the last key to be
    // timed on its own.
    for (int i = 0; i + 1 < Keys; ++i) {
        QTest::keyClick(field, typed[static_cast<std::size_t>(i) % typed.size()]);
    }
    // Finishes the work still queued from the burst, so that the timer measures the last key
    // alone. The second call, inside the timing, counts whatever that key queues.
    QCoreApplication::processEvents();
    QElapsedTimer lastKey;
    lastKey.start();
    QTest::keyClick(field, 'c');
    QCoreApplication::processEvents();
    const qint64 answered = lastKey.elapsed();
    EXPECT_LE(field->text().size(), static_cast<qsizetype>(finder::Index::MaxQueryLength));
    // The list is never empty for a query without a match, so the check for NothingFound has to
    // follow: the shortened query must still find places.
    ASSERT_FALSE(results().isEmpty());
    EXPECT_NE(results().front(), FinderPanel::NothingFound) << "the query cut finds nothing";
    EXPECT_LT(answered, AnswerMs) << "the last key took " << answered << " ms";
}

TEST_F(FinderTest, NoMatchSaysSoAndChoosesNothing) {
    ui().ScrollBox1->setFocus();
    find("qqqqxz");
    EXPECT_EQ(results(), QStringList{FinderPanel::NothingFound});
    // The message is a row of the list, yet it must not be chosen as a place: Return leaves the
    // finder open and the map without a label.
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_TRUE(finder()->isVisible());
    EXPECT_EQ(panel(0), QString());
    EXPECT_FALSE(ui().Label1->isVisible());
}

TEST_F(FinderTest, AClickOnAResultGoesThere) {
    ui().ScrollBox1->setFocus();
    find("chapel mara");
    QListWidget* list = finder()->results();
    // An item view takes its mouse events on the viewport, and visualItemRect() is in the
    // viewport's coordinates. Result 2 is the third chapel row, right after entry 9 that the
    // second one opens.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(2)).center());
    EXPECT_FALSE(finder()->isVisible());
    EXPECT_EQ(ui().ListBox3->ItemIndex(), 10);
}

TEST_F(FinderTest, UpAtTheFirstResultKeepsItChosen) {
    ui().ScrollBox1->setFocus();
    find("bleak");
    ASSERT_EQ(finder()->results()->currentRow(), 0);
    press(Qt::Key_Up);
    EXPECT_EQ(finder()->results()->currentRow(), 0);
    press(Qt::Key_Return);
    EXPECT_FALSE(finder()->isVisible());
    EXPECT_EQ(panel(0), QStringLiteral("Bleak Flats Cave"));
}

TEST_F(FinderTest, InANarrowWindowItKeepsClearOfTheMapsScrollBar) {
    // 300 pixels of view: the finder is narrower than it may grow, so the clearance decides.
    form().resize(500, DesignedClientHeight);
    // The layout follows the resize later, so the test waits until the map has its new width
    // before it measures anything.
    ASSERT_TRUE(QTest::qWaitFor([this] { return ui().ScrollBox1->width() == 300; }));
    ui().ScrollBox1->setFocus();
    find("bleak");
    const QScrollBar* bar = ui().ScrollBox1->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    // Brought into the window's coordinates, to compare with the finder's geometry. QRect::right()
    // is the last pixel inside, so being less than barLeft means no overlap.
    const int barLeft = bar->mapTo(&form(), QPoint(0, 0)).x();
    EXPECT_LT(finder()->geometry().right(), barLeft);
    EXPECT_EQ(finder()->width(), 300 - 8 - 24);
}

TEST_F(FinderTest, ClosedItLeavesTheWindowAsDesigned) {
    EXPECT_FALSE(finder()->isVisible());
    ui().ScrollBox1->setFocus();
    find("bleak");
    press(Qt::Key_Escape);
    EXPECT_FALSE(finder()->isVisible());
    // The Tab round of the window never stops in the hidden finder.
    for (int i = 0; i < 20; ++i) {
        press(Qt::Key_Tab);
        EXPECT_FALSE(finder()->isAncestorOf(focused()));
    }
}

// Assistive technology hears the count of what was found each time the query changes.
class CountLog {
public:
    // The handler is a plain function without an object, so record() finds the log through
    // current_, which must be set before the handler is installed. Only one log may exist at a
    // time.
    CountLog() {
        current_ = this;
        QAccessible::installUpdateHandler(&CountLog::record);
        platform()->setActive(true);
    }
    // The handler goes before current_ is cleared, because record() uses the pointer unchecked. No
    // earlier handler is put back.
    ~CountLog() {
        platform()->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        current_ = nullptr;
    }
    // A copy's destructor would remove the handler while the first log was still in use.
    CountLog(const CountLog&) = delete;
    CountLog& operator=(const CountLog&) = delete;

    // The descriptions `object` was given, in order, as assistive technology reads them.
    QStringList descriptionsOf(QObject* object) const {
        QStringList said;
        for (const auto& [from, text] : entries_) {
            if (from == object) {
                said.push_back(text);
            }
        }
        return said;
    }

private:
    static QPlatformAccessibility* platform() {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
    // The text is read while the event is being handled, so the log keeps what was said at that
    // moment even if the description changes later.
    static void record(QAccessibleEvent* event) {
        if (event->type() != QAccessible::DescriptionChanged) {
            return;
        }
        QAccessibleInterface* object = event->accessibleInterface();
        current_->entries_.emplace_back(event->object(),
                                        object != nullptr ? object->text(QAccessible::Description)
                                                          : QString());
    }
    static inline CountLog* current_ = nullptr;
    std::vector<std::pair<QObject*, QString>> entries_;
};

TEST_F(FinderTest, TheFieldAndTheListAreNamedAndTheCountIsAnnounced) {
    auto* field = QAccessible::queryAccessibleInterface(finder()->field());
    auto* list = QAccessible::queryAccessibleInterface(finder()->results());
    EXPECT_EQ(field->text(QAccessible::Name), QStringLiteral("Find a place"));
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Places found"));
    const CountLog log;
    ui().ScrollBox1->setFocus();
    find("chapel mara");
    press(Qt::Key_Backspace);
    QTest::keyClicks(finder()->field(), QStringLiteral("axz"));
    const QStringList said = log.descriptionsOf(finder()->field());
    ASSERT_FALSE(said.isEmpty());
    EXPECT_TRUE(said.contains(QStringLiteral("3 places found"))) << said.join(" | ").toStdString();
    EXPECT_EQ(said.back(), FinderPanel::NothingFound);
    EXPECT_TRUE(log.descriptionsOf(finder()->results()).isEmpty()) << "told once, by the field";
    // A letter that leaves the count as it was is not told again.
    EXPECT_EQ(std::adjacent_find(said.begin(), said.end()), said.end())
        << said.join(" | ").toStdString();
}

TEST_F(FinderTest, WhereMoreAreFoundThanShownTheCountSaysSo) {
    ui().ScrollBox1->setFocus();
    find("house");
    EXPECT_EQ(finder()->results()->count(), 12);
    EXPECT_EQ(finder()->field()->accessibleDescription(),
              QStringLiteral("The first 12 places found"));
    QTest::keyClicks(finder()->field(), QStringLiteral(" bazur"));
    EXPECT_EQ(finder()->field()->accessibleDescription(), QStringLiteral("1 place found"));
}

} // namespace
} // namespace velmora::app::testing
