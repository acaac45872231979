#include "geometry/label_fit.h"
#include "window_fixture.h"

namespace velmora::app::testing {
namespace {

// Where a place is chosen from: the page, the choice button and the list entry.
struct Choice {
    int page;
    int button;
    int entry;
};

class ReadableLabelTest : public WindowTest {
protected:
    // The user chooses the place as by hand, and the label is wherever locating put it.
    void choose(const Choice& c) {
        ui().TabbedNotebook1->setCurrentIndex(c.page);
        ui().RadioButton(c.button)->click();
        ChoiceList* list = c.page == 0 ? ui().ListBox1 : ui().ListBox3;
        clickEntry(list, c.entry);
    }

    QSize labelSize() { return ui().Label1->size(); }
    geometry::Size visible() { return ui().ScrollBox1->visibleSize(); }
};

TEST_F(ReadableLabelTest, ALongNameRunningPastTheRightEdgeMovesLeftJustEnough) {
    struct Case {
        const char* name;
        Choice choice;
    } cases[] = {
        {"Jensine's 'Good as New' Merchandise", {1, 17, 41}},
        {"Bazur Gro-Gharz's House", {1, 15, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        choose(c.choice);
        ASSERT_EQ(ui().Label1->text(), QString::fromLatin1(c.name));
        // The place is in the middle of the view across, so the rule put the label past it.
        EXPECT_EQ(labelAt().x + labelSize().width(), visible().width);
        EXPECT_GT(labelAt().x, 0);
        // Down, nothing needed a move: the rule's middle place stands.
        EXPECT_EQ(labelAt().y, 320);
        EXPECT_EQ(panel(0), QString::fromLatin1(c.name));
    }
}

TEST_F(ReadableLabelTest, ALabelThatFitsStaysWhereTheRulePutIt) {
    struct Case {
        const char* name;
        Choice choice;
        geometry::ViewPoint label;
    } cases[] = {
        {"the typical request, in the middle", {0, 9, 5}, {313, 320}},
        // Near the bottom-right of the province map, the label just below the place still fits.
        {"Marshlight Camp, near the bottom", {0, 6, 19}, {313, 430}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        choose(c.choice);
        EXPECT_EQ(labelAt(), c.label);
    }
}

TEST_F(ReadableLabelTest, InAShortViewTheLabelStandsAboveThePlace) {
    // So short that the label 15 pixels below the middle runs past the bottom.
    form().resize(form().width(), 120);
    choose({0, 9, 5});
    // Bleak Flats Cave is at picture row 1151.
    const int placeY = 1151 - position().vertical;
    EXPECT_EQ(labelAt().y + labelSize().height(), placeY - geometry::AboveMovedUp);
    EXPECT_GE(labelAt().y, 0);
    EXPECT_EQ(labelAt().x, 313);
}

TEST_F(ReadableLabelTest, ALabelNeverLeavesByTheTopOrTheLeft) {
    // Too short to hold the label above the place, too narrow to hold the name at all.
    form().resize(420, 75);
    choose({1, 17, 41});
    EXPECT_EQ(labelAt(), (geometry::ViewPoint{0, 0}));
}

} // namespace
} // namespace velmora::app::testing
