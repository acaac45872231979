/*
 * Drives the map window the way a user does, by clicking pages, radio buttons and list entries,
 * and checks what the window then shows. A radio button fills a list from a catalogue table.
 * Choosing an entry scrolls the map, places the label, names the place in panel 0 and updates the
 * marks on the overview. Where exact coordinates matter, a test calls Pokaz directly instead of
 * going through a list. Order counts within a test: a page change empties the lists, so the page
 * is chosen before the button.
 */
#include "catalogue/catalogue.h"
#include "geometry/overview.h"
#include "window_fixture.h"

#include <QGroupBox>
#include <QTextEdit>

namespace velmora::app::testing {
namespace {

namespace cat = velmora::catalogue;

// Reads the texts back from the widget in display order, so that a comparison with names() checks
// order, spelling and count at once.
QStringList entries(const ChoiceList* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i) {
        names.push_back(list->item(i)->text());
    }
    return names;
}

// Row names carry their own length, so the size is passed along instead of relying on a
// terminating null. Rows with equal names stay separate entries, which the chapel test depends on.
QStringList names(std::span<const cat::PlaceEntry> table) {
    QStringList result;
    for (const cat::PlaceEntry& row : table) {
        result.push_back(QString::fromLatin1(row.Name.data(), qsizetype(row.Name.size())));
    }
    return result;
}

// Collects the label texts in the order of EffectLabels. Callers compare the whole list, so a text
// left over from an earlier stone shows up as a difference.
QStringList effects(TForm1& form) {
    QStringList texts;
    for (QLabel* label : WindowProbe::controls(form).EffectLabels) {
        texts.push_back(label->text());
    }
    return texts;
}

TEST_F(WindowTest, TheTypicalRequestLocatesBleakFlatsCave) {
    ASSERT_EQ(ui().TabbedNotebook1->tabText(0), QStringLiteral("Standard"));
    ui().RadioButton(9)->click();
    EXPECT_EQ(panel(1), QStringLiteral("Map of Velmora"));
    ASSERT_EQ(ui().ListBox1->count(), 89);
    // Filling the list must not select anything: -1 means no current entry, so no place is located
    // before the user picks one.
    EXPECT_EQ(ui().ListBox1->ItemIndex(), -1);
    clickEntry(ui().ListBox1, 5);
    // The place is brought to the middle of the 646 x 610 view, so the scroll position is its map
    // point less 323 and 305. Here 767 + 323 and 846 + 305 put the cave at 1090, 1151.
    EXPECT_EQ(position(), (geometry::ScrollPosition{767, 846}));
    EXPECT_TRUE(ui().Label1->isVisible());
    EXPECT_EQ(ui().Label1->text(), QStringLiteral("Bleak Flats Cave"));
    EXPECT_EQ(labelAt(), (geometry::ViewPoint{313, 320}));
    EXPECT_EQ(panel(0), QStringLiteral("Bleak Flats Cave"));
    // QRect built from two corners includes both, so this frame is 41 x 39 pixels. That is about
    // the view's share of the map: 646 of 3248 map pixels make roughly 40 of the overview's 200.
    EXPECT_EQ(marksBounds(), QRect(QPoint(46, 52), QPoint(86, 90)));
}

TEST_F(WindowTest, EachCategoryListsItsTableInStoredOrder) {
    // Ties each button number to the table it must show. A new category needs a row here, since
    // the loop checks just the pairs it is given.
    struct Case {
        int button;
        std::span<const cat::PlaceEntry> table;
    } cases[] = {
        {1, cat::ElvenRuins.rows()},  {2, cat::Landmarks.rows()}, {3, cat::DaedricShrines.rows()},
        {4, cat::FortRuins.rows()},   {5, cat::Cities.rows()},    {6, cat::Camps.rows()},
        {7, cat::Settlements.rows()}, {8, cat::Mines.rows()},     {9, cat::Caves.rows()},
        {10, cat::Inns.rows()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ui().RadioButton(c.button)->click();
        EXPECT_EQ(entries(ui().ListBox1), names(c.table));
        // List positions count from 0, so the last row is at size - 1. Locating it catches a list
        // that is filled properly but looks up its places one row off.
        clickEntry(ui().ListBox1, int(c.table.size()) - 1);
        EXPECT_EQ(panel(0).toStdString(), std::string(c.table.back().Name));
    }
}

// Changing pages alone must not enable the list. A doomstone choice enables it although that
// choice fills another list, so back on the first page it is enabled and still empty.
TEST_F(WindowTest, ListBox1StaysDisabledUntilTheFirstCategoryOrDoomstoneChoice) {
    ui().TabbedNotebook1->setCurrentIndex(1);
    ui().TabbedNotebook1->setCurrentIndex(0);
    EXPECT_FALSE(ui().ListBox1->isEnabled());
    ui().TabbedNotebook1->setCurrentIndex(2);
    ui().RadioButton(12)->click();
    EXPECT_TRUE(ui().ListBox1->isEnabled());
    ui().TabbedNotebook1->setCurrentIndex(0);
    EXPECT_TRUE(ui().ListBox1->isEnabled());
    EXPECT_EQ(ui().ListBox1->count(), 0);
}

TEST_F(WindowTest, ClickingTheCheckedCategoryKeepsListAndSelection) {
    ui().RadioButton(2)->click();
    clickEntry(ui().ListBox1, 3);
    // A second click on a checked button must not refill the list: a refill would drop the
    // selection, and ItemIndex would go back to -1.
    ui().RadioButton(2)->click();
    EXPECT_EQ(ui().ListBox1->count(), 9);
    EXPECT_EQ(ui().ListBox1->ItemIndex(), 3);
}

TEST_F(WindowTest, ChoosingTheSelectedEntryAgainLocatesAgain) {
    ui().RadioButton(1)->click();
    clickEntry(ui().ListBox1, 0);
    ASSERT_EQ(panel(0), QStringLiteral("Anga"));
    // Overwrites the panel and hides the label first. Otherwise the results of the first click
    // would still be there, and the test would pass even if the second click did nothing.
    ui().StatusBar1->setPanelText(0, QStringLiteral("something else"));
    ui().Label1->hide();
    clickEntry(ui().ListBox1, 0);
    EXPECT_EQ(panel(0), QStringLiteral("Anga"));
    EXPECT_TRUE(ui().Label1->isVisible());
}

// The entry under the pointer is located on the press and again after the drag. The two steps are
// checked separately because a handler that reacts to just one of them would pass half of the
// test.
TEST_F(WindowTest, APressDraggedOntoAnotherEntryLocatesTheEntryWhereItIsReleased) {
    ui().RadioButton(9)->click();
    ChoiceList* list = ui().ListBox1;
    const QPoint pressed = list->visualItemRect(list->item(2)).center();
    const QPoint released = list->visualItemRect(list->item(5)).center();
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, pressed);
    // row() counts from 1 while list positions count from 0, so the entry pressed at position 2 is
    // row 3.
    ASSERT_EQ(panel(0).toStdString(), std::string(cat::Caves.row(3).Name));
    QTest::mouseMove(list->viewport(), released);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, released);
    EXPECT_EQ(list->ItemIndex(), 5);
    EXPECT_EQ(panel(0), QStringLiteral("Bleak Flats Cave"));
    EXPECT_EQ(position(), (geometry::ScrollPosition{767, 846}));
}

TEST_F(WindowTest, ArrowKeysLocateLikeClicks) {
    ui().RadioButton(1)->click();
    clickEntry(ui().ListBox1, 0);
    QTest::keyClick(ui().ListBox1, Qt::Key_Down);
    // The Down key moves from list position 0 to position 1, which is row 2 of the table. Its map
    // point 2006, 1488 gives the scroll position 1683, 1183.
    const cat::PlaceEntry& second = cat::ElvenRuins.row(2);
    EXPECT_EQ(panel(0).toStdString(), std::string(second.Name));
    EXPECT_EQ(position(), (geometry::ScrollPosition{2006 - 323, 1488 - 305}));
}

// Three neighbouring rows share one name and differ in their coordinates. A lookup by name would
// lead to the same point each time, so the place has to be found by list position.
TEST_F(WindowTest, BravilChapelRowsLeadToThreePoints) {
    ui().TabbedNotebook1->setCurrentIndex(1);
    ui().RadioButton(13)->click();
    ASSERT_EQ(entries(ui().ListBox3), names(cat::BravilPlaces.rows()));
    const geometry::ViewPoint middle{313, 320};
    std::vector<geometry::ScrollPosition> seen;
    for (int position = 8; position <= 10; ++position) {
        clickEntry(ui().ListBox3, position);
        EXPECT_EQ(panel(0), QStringLiteral("Great Chapel of Mara"));
        EXPECT_EQ(ui().Label1->text(), QStringLiteral("Great Chapel of Mara"));
        // The loop variable hides the fixture's position(), so the call needs this-> to reach it.
        seen.push_back(this->position());
    }
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_NE(seen[1], seen[2]);
    EXPECT_NE(labelAt(), middle) << "the chapel lies near the top-left corner of the map";
}

TEST_F(WindowTest, EachCityListsItsDirectoryAndLocatesItsLastRow) {
    ui().TabbedNotebook1->setCurrentIndex(1);
    // The rows follow the captions alphabetically, not the button numbers: Anvil is button 18 and
    // Leyawiin is 20. The size is that of the city's own map, which replaces the one shown before.
    struct Case {
        int button;
        const char* caption;
        std::span<const cat::PlaceEntry> places;
        QSize size;
    } cases[] = {
        {18, "Anvil", cat::AnvilPlaces.rows(), {1488, 830}},
        {13, "Bravil", cat::BravilPlaces.rows(), {1554, 1076}},
        {14, "Bruma", cat::BrumaPlaces.rows(), {1090, 1256}},
        {15, "Cheydinhal", cat::CheydinhalPlaces.rows(), {1304, 1592}},
        {16, "Chorrol", cat::ChorrolPlaces.rows(), {1844, 1176}},
        {17, "Imperial City", cat::ImperialCityPlaces.rows(), {2160, 2167}},
        {20, "Leyawiin", cat::LeyawiinPlaces.rows(), {1780, 1456}},
        {19, "Skingrad", cat::SkingradPlaces.rows(), {1020, 1260}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        ui().RadioButton(c.button)->click();
        EXPECT_EQ(panel(1), QString::fromLatin1(c.caption));
        // The scroll box reports the full picture size as its ranges, not the picture size less
        // the view.
        EXPECT_EQ(ui().ScrollBox1->ranges(), (geometry::Size{c.size.width(), c.size.height()}));
        EXPECT_EQ(entries(ui().ListBox3), names(c.places));
        clickEntry(ui().ListBox3, int(c.places.size()) - 1);
        EXPECT_EQ(panel(0).toStdString(), std::string(c.places.back().Name));
    }
}

TEST_F(WindowTest, OpeningASecondCityResetsViewLabelListAndMarker) {
    ui().TabbedNotebook1->setCurrentIndex(1);
    ui().RadioButton(16)->click();
    clickEntry(ui().ListBox3, 41);
    ASSERT_EQ(panel(0), QStringLiteral("Vilena Donton's House"));
    // The house lies at 989, 407, which gives 666, 102. Both are above zero, so the reset to 0, 0
    // further down is a real change.
    ASSERT_EQ(position(), (geometry::ScrollPosition{989 - 323, 407 - 305}));
    ASSERT_TRUE(ui().Label1->isVisible());
    // On a city map the mark is a square of 10 x 10 pixels, since 66 to 75 and 35 to 44 count both
    // ends. It must move when another city is opened, even before a building is chosen.
    EXPECT_EQ(marksBounds(), QRect(QPoint(66, 35), QPoint(75, 44)));

    ui().RadioButton(20)->click();
    EXPECT_FALSE(ui().RadioButton(16)->isChecked());
    EXPECT_EQ(position(), (geometry::ScrollPosition{0, 0}));
    EXPECT_FALSE(ui().Label1->isVisible());
    EXPECT_EQ(ui().Label1->text(), QString());
    EXPECT_EQ(ui().ListBox3->count(), 30);
    EXPECT_EQ(ui().ListBox3->ItemIndex(), -1);
    EXPECT_EQ(marksBounds(), QRect(QPoint(134, 134), QPoint(143, 143)));
    EXPECT_EQ(panel(0), QStringLiteral("Vilena Donton's House")) << "panel 0 is not the city's";
}

TEST_F(WindowTest, DoomstonesFillTheEffectsBox) {
    ui().TabbedNotebook1->setCurrentIndex(2);
    // The effects list names all nine labels in order, and an empty string stands for a label
    // without text. Stones under button 12 leave the first two labels empty, while those under
    // button 11 use them for the fame condition.
    struct Case {
        int button;
        int position;
        const char* name;
        QStringList effects;
    } cases[] = {
        {11,
         0,
         "Aetherius",
         {"Difference between", "Fame and Infame at least 20", "Fortify Magicka 50",
          "Resist Magic 20", "", "", "", "", ""}},
        {11,
         4,
         "Magnus",
         {"Difference between", "Fame and Infame at least 50", "Fortify Alchemy 15",
          "Fortify Alternation 15", "Fortify Conjuration 15", "Fortify Destruction 15",
          "Fortify Iluusion 15", "Fortify Mysticism 15", "Fortify Restoration 15"}},
        {12,
         6,
         "Ritual",
         {"", "", "Restore Health 100", "Or", "Restore Health 150", "", "", "", ""}},
        {12, 5, "Mage", {"", "", "Fortify Magicka 50", "", "", "", "", "", ""}},
        // Past the seven heavenly stones: the birthsign list is counted by its own table.
        {12,
         12,
         "Warrior",
         {"", "", "Fortify Blade 10", "Fortify Blunt 10", "Fortify Hand to Hand 10",
          "Fortify Strenght 10", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Consecutive cases share a button. It is clicked just when it is not yet checked, so the
        // later cases choose from a list that is already filled and must overwrite the effects of
        // the stone before.
        if (!ui().RadioButton(c.button)->isChecked()) {
            ui().RadioButton(c.button)->click();
        }
        clickEntry(ui().ListBox2, c.position);
        EXPECT_EQ(panel(0), QString::fromLatin1(c.name));
        EXPECT_EQ(effects(form()), c.effects);
    }
}

TEST_F(WindowTest, EffectsStartBlankAndSurviveOtherChoices) {
    // Before any choice each label holds a single space, not an empty string. Unused labels become
    // empty once a stone has been chosen.
    EXPECT_EQ(effects(form()), QStringList(9, QStringLiteral(" ")));
    ui().TabbedNotebook1->setCurrentIndex(2);
    ui().RadioButton(11)->click();
    EXPECT_EQ(ui().ListBox2->count(), 7);
    clickEntry(ui().ListBox2, 1);
    const QStringList dragon = effects(form());
    EXPECT_EQ(dragon[1], QStringLiteral("Fame and Infame at least 70"));
    ui().RadioButton(12)->click();
    EXPECT_EQ(ui().ListBox2->count(), 13);
    ui().TabbedNotebook1->setCurrentIndex(0);
    ui().RadioButton(3)->click();
    // Neither the other doomstone list, nor a page change, nor a category may touch the effects:
    // they belong to the last stone chosen, not to what is listed.
    EXPECT_EQ(effects(form()), dragon);
}

TEST_F(WindowTest, APageChangeResetsListsAndButtonsAndNothingElse) {
    // A city's buildings stay listed when a category is chosen: two lists for the page to empty.
    ui().RadioButton(13)->click();
    // The city button and the category button can follow each other without a page change between
    // them, and a page change here would empty the lists too early.
    ui().RadioButton(9)->click();
    clickEntry(ui().ListBox1, 5);
    ASSERT_EQ(ui().ListBox1->count(), 89);
    ASSERT_EQ(ui().ListBox3->count(), static_cast<int>(cat::BravilPlaces.count()));
    const geometry::ScrollPosition view = position();
    const geometry::ViewPoint label = labelAt();
    // Takes a deep copy of the overview, so that later drawing cannot change the picture it is
    // compared with.
    const QImage overviewBefore = overview().copy();
    ui().TabbedNotebook1->setCurrentIndex(3);
    for (int n = 1; n <= 20; ++n) {
        EXPECT_FALSE(ui().RadioButton(n)->isChecked()) << n;
    }
    EXPECT_EQ(ui().ListBox1->count(), 0);
    EXPECT_EQ(ui().ListBox2->count(), 0);
    EXPECT_EQ(ui().ListBox3->count(), 0);
    // Emptying the list does not disable it again: once enabled it stays so across page changes.
    EXPECT_TRUE(ui().ListBox1->isEnabled());
    EXPECT_EQ(position(), view);
    EXPECT_EQ(labelAt(), label);
    EXPECT_TRUE(ui().Label1->isVisible());
    EXPECT_EQ(ui().Label1->text(), QStringLiteral("Bleak Flats Cave"));
    EXPECT_EQ(panel(0), QStringLiteral("Bleak Flats Cave"));
    EXPECT_EQ(panel(1), QStringLiteral("Map of Velmora"));
    EXPECT_EQ(overview(), overviewBefore);
}

TEST_F(WindowTest, APageChangeEmptiesTheDoomstonesAndTheBuildings) {
    ui().RadioButton(13)->click();
    ui().RadioButton(12)->click();
    ASSERT_EQ(ui().ListBox2->count(), 13);
    ASSERT_EQ(ui().ListBox3->count(), static_cast<int>(cat::BravilPlaces.count()));
    ui().TabbedNotebook1->setCurrentIndex(1);
    EXPECT_EQ(ui().ListBox2->count(), 0);
    EXPECT_EQ(ui().ListBox3->count(), 0);
}

TEST_F(WindowTest, LeavingCitiesKeepsTheCityMapAndTheSameCityOpensAgain) {
    ui().TabbedNotebook1->setCurrentIndex(1);
    ui().RadioButton(18)->click();
    // Moves the view away from the corner, so that the return to 0, 0 after opening the same city
    // again proves a reset.
    ui().ScrollBox1->setHorizontalPosition(200);
    ui().TabbedNotebook1->setCurrentIndex(0);
    ui().TabbedNotebook1->setCurrentIndex(1);
    EXPECT_FALSE(form().bigMapShown());
    // Compares addresses, not pixels: the widget must still show the very picture object that
    // belongs to Anvil.
    EXPECT_EQ(ui().Image1->picture(), &pictures().city(catalogue::CityId::Anvil));
    EXPECT_EQ(ui().ListBox3->count(), 0);
    // The page change unchecked the button, so this click counts as a new choice although Anvil's
    // map is already shown.
    ui().RadioButton(18)->click();
    EXPECT_EQ(position(), (geometry::ScrollPosition{0, 0}));
    EXPECT_EQ(ui().ListBox3->count(), 26);
}

// With a map of 3248 x 2633 and a view of 646 x 610, scrolling ends at 2602, 2023. In the middle a
// place sits at 323, 305 in the view and its label at 313, 320. Near the top left, 175, 241 cannot
// be centred and the label goes to 175 - 10, 241 + 20. Near the bottom right, 2934, 2453 sits at
// 332, 430 and the label at 332 - 40, 430. Exactly at 305 down the top rule already holds, giving
// 325.
TEST_F(WindowTest, LabelRulesPlaceTheLabelBesideThePlace) {
    struct Case {
        const char* what;
        const char* x;
        const char* y;
        geometry::ViewPoint label;
    } cases[] = {
        {"middle", "1500", "1200", {313, 320}},
        {"top-left corner", "175", "241", {165, 261}},
        {"bottom-right corner", "2934", "2453", {292, 430}},
        {"exactly at the top and left limits", "323", "305", {313, 325}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Moves the label away first, so that a position left by the case before cannot pass for a
        // new one.
        ui().Label1->move(0, 0);
        form().Pokaz("Place", c.x, c.y);
        EXPECT_EQ(labelAt(), c.label);
    }
}

TEST_F(WindowTest, ExactLimitsOnACityMapTakeTheNeighbouringRule) {
    ui().TabbedNotebook1->setCurrentIndex(1);
    ui().RadioButton(18)->click();
    // Anvil's map is 1488 x 830: a place at 842 + 323 across and 220 + 305 down sits on both
    // limits.
    form().Pokaz("At the limits", "1165", "525");
    // The far-edge rule already applies at the limit itself, giving 283, 305. The middle rule
    // would have given 313, 320.
    EXPECT_EQ(labelAt(), (geometry::ViewPoint{1165 - 842 - 40, 525 - 220}));
    form().Pokaz("Abandoned House", "613", "415");
    // 613 - 323 and 415 - 305 give 290, 110, well within the limits of 842 and 220, so the middle
    // rule applies.
    EXPECT_EQ(labelAt(), (geometry::ViewPoint{313, 320}));
}

TEST_F(WindowTest, LocateWithATextThatIsNoNumberChangesNothing) {
    form().Pokaz("Anga", "1920", "486");
    const geometry::ScrollPosition view = position();
    const geometry::ViewPoint label = labelAt();
    const QImage overviewBefore = overview().copy();
    // Covers a bad x, a bad y, both bad, and a number too large for a 32-bit int. With a good x
    // and a bad y nothing may move either, so both texts have to be read before anything changes.
    for (auto [x, y] : {std::pair{"12a", "100"}, std::pair{"100", ""}, std::pair{"", "x"},
                        std::pair{"99999999999", "5"}}) {
        form().Pokaz("Broken", x, y);
        EXPECT_EQ(position(), view);
        EXPECT_EQ(labelAt(), label);
        EXPECT_EQ(ui().Label1->text(), QStringLiteral("Anga"));
        EXPECT_EQ(panel(0), QStringLiteral("Anga"));
        EXPECT_EQ(overview(), overviewBefore);
    }
}

TEST_F(WindowTest, InfoPageShowsBothTexts) {
    // Splitting at line breaks makes the number of lines part of the check. The size is asserted
    // first because the lines below are read by index.
    const QStringList doomstones = ui().Memo1->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(doomstones.size(), 12);
    EXPECT_EQ(doomstones[0], QStringLiteral("All Doomstones can be activate "));
    EXPECT_EQ(doomstones[7], QStringLiteral("The Birtsigns Doomstones at once."));
    EXPECT_EQ(doomstones[10], QStringLiteral("you must have difference between "));
    const QStringList map = ui().Memo2->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(map.size(), 13);
    EXPECT_EQ(map[0], QStringLiteral("Interactive Map of Velmora"));
    EXPECT_EQ(map[1], QStringLiteral("[version " VELMORA_VERSION "]"));
    EXPECT_EQ(map[4], QStringLiteral("Exclusive for"));
    EXPECT_EQ(map[8], QStringLiteral("Contact, clues, opinions:"));
    EXPECT_EQ(map[9], QStringLiteral("maps@velmora.example"));
    EXPECT_TRUE(ui().Memo1->isReadOnly());
    EXPECT_TRUE(ui().Memo2->isReadOnly());
}

} // namespace
} // namespace velmora::app::testing
