// A page shown is new to assistive technology: new objects for it and its controls, none with
// a path a screen reader read before.
#include "app/access/shown_page.h"

#include <QAccessible>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <vector>

namespace velmora::app::testing {
namespace {

// What the hidden page holds besides its button.
enum class Content { Button, List };

// Two pages of controls, the first shown.
struct Pages {
    explicit Pages(Content content) {
        for (QWidget* page : {&first, &second}) {
            renewAccessibleWhenShown(page);
            tabs.addTab(page, QStringLiteral("Page"));
        }
        if (content == Content::List) {
            auto* list = new QListWidget(&second);
            list->addItems({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
        } else {
            new QPushButton(QStringLiteral("Wait"), &second);
        }
        tabs.show();
    }
    QTabWidget tabs;
    QWidget first;
    QWidget second;
    QPushButton firstButton{QStringLiteral("Go"), &first};
    QPushButton secondButton{QStringLiteral("Stop"), &second};
};

// As while a screen reader listens: only then are pages renewed.
class Listening {
public:
    Listening() { platform()->setActive(true); }
    ~Listening() { platform()->setActive(false); }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;

private:
    static QPlatformAccessibility* platform() {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
};

// The ids of an object and all below it, as a screen reader walking the tree is given them.
void collectIds(QAccessibleInterface* object, std::vector<QAccessible::Id>& ids) {
    ids.push_back(QAccessible::uniqueId(object));
    for (int i = 0; i < object->childCount(); ++i) {
        collectIds(object->child(i), ids);
    }
}

std::vector<QAccessible::Id> idsBelow(QWidget* page) {
    std::vector<QAccessible::Id> ids;
    collectIds(QAccessible::queryAccessibleInterface(page), ids);
    return ids;
}

struct RenewalCase {
    const char* name;
    Content content;
    std::size_t objects;
};

void PrintTo(const RenewalCase& c, std::ostream* os) { *os << c.name; }

class ShownPage : public ::testing::TestWithParam<RenewalCase> {};

TEST_P(ShownPage, ComesBackAsNewObjectsWithPathsNeverGivenBefore) {
    Pages pages(GetParam().content);
    Listening listening;
    const std::vector<QAccessible::Id> before = idsBelow(&pages.second);
    pages.tabs.setCurrentIndex(1);
    const std::vector<QAccessible::Id> after = idsBelow(&pages.second);

    ASSERT_EQ(after.size(), GetParam().objects);
    ASSERT_EQ(before.size(), GetParam().objects);
    const std::set<QAccessible::Id> old(before.begin(), before.end());
    for (QAccessible::Id id : after) {
        EXPECT_EQ(old.count(id), 0U) << "id " << id << " was given to an object read before";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, ShownPage,
    ::testing::Values(RenewalCase{"OfButtons", Content::Button, 3},
                      RenewalCase{"WithAListOfThreeEntries", Content::List, 6}),
    [](const ::testing::TestParamInfo<RenewalCase>& info) { return info.param.name; });

TEST(ShownPageWindow, KeepsThePageObjectsWhenBroughtBack) {
    Pages pages(Content::List);
    Listening listening;
    const std::vector<QAccessible::Id> before = idsBelow(&pages.first);
    pages.tabs.showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pages.tabs.isMinimized(); }));
    pages.tabs.showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pages.tabs.isMinimized(); }));

    EXPECT_EQ(idsBelow(&pages.first), before) << "the focus may be on the page: it stays";
}

} // namespace
} // namespace velmora::app::testing
