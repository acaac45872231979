// Random use of the real window: a seeded sequence of real widget events (clicks, keys, wheel
// turns, drags, pointer moves with hover polls, zoom keys and Ctrl with the wheel, resizes,
// maximise and restore), with the window's rules checked after every step, at every scale. A
// failing run names its seed and step, and VELMORA_RANDOM_SEED and VELMORA_RANDOM_STEPS replay it;
// VELMORA_RANDOM_TRACE=1 prints every step.
#include "app/window/finder_panel.h"
#include "catalogue/catalogue.h"
#include "catalogue/hover_regions.h"
#include "catalogue/strtoint.h"
#include "geometry/overview.h"
#include "geometry/scale.h"
#include "geometry/view.h"
#include "window_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>
#include <QWheelEvent>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <numeric>
#include <random>
#include <string>

namespace velmora::app::testing {
namespace {

namespace cat = velmora::catalogue;
namespace geo = velmora::geometry;

// A fixed default makes an ordinary run draw the same numbers each time.
constexpr std::uint64_t DefaultSeed = 20261221;
constexpr int DefaultSteps = 400;

// A variable that is unset or holds no number leaves ok false and gives the default; 0 is a valid
// seed.
std::uint64_t seedFromEnvironment() {
    bool ok = false;
    const qulonglong seed = qEnvironmentVariable("VELMORA_RANDOM_SEED").toULongLong(&ok);
    return ok ? seed : DefaultSeed;
}

int stepsFromEnvironment() {
    bool ok = false;
    // Zero and negative counts fall back to the default too, since a run of no steps would check
    // nothing.
    const int steps = qEnvironmentVariableIntValue("VELMORA_RANDOM_STEPS", &ok);
    return ok && steps > 0 ? steps : DefaultSteps;
}

QStringList asStrings(const std::vector<std::string_view>& names) {
    QStringList list;
    for (std::string_view name : names) {
        // A string_view need not end in a null character, so its length is passed along.
        list.append(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    }
    return list;
}

QStringList entries(const ChoiceList* list) {
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) {
        shown.append(list->item(i)->text());
    }
    return shown;
}

// The scales the view steps through for `picture` in `room`: 1:1, then 1:2, 1:4, ... while each
// is more than six fifths of the scale at which the whole picture fits, then that scale, the
// smaller of the room's two ratios to the picture in lowest terms (none where it fits at 1:1).
std::vector<geo::Scale> zoomStepsFor(geo::Size picture, geo::Size room) {
    std::vector<geo::Scale> steps{geo::OneToOne};
    // A view with no room at all, as a resize can leave it, shows the picture at 1:1 alone.
    if ((picture.width <= room.width && picture.height <= room.height) || room.width <= 0 ||
        room.height <= 0) {
        return steps;
    }
    const bool acrossDecides =
        std::int64_t{room.width} * picture.height <= std::int64_t{room.height} * picture.width;
    const int numerator = acrossDecides ? room.width : room.height;
    const int denominator = acrossDecides ? picture.width : picture.height;
    const int common = std::gcd(numerator, denominator);
    const geo::Scale whole{numerator / common, denominator / common};
    // 1 / halving > whole * 6 / 5
    for (int halving = 2;
         std::int64_t{5} * whole.denominator > std::int64_t{6} * whole.numerator * halving;
         halving *= 2) {
        steps.push_back({1, halving});
    }
    steps.push_back(whole);
    return steps;
}

class RandomUse : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A deep copy taken before the first step, so that nothing drawn on the original later can
        // reach the reference.
        unmarked_ = pictures().overview().copy();
        for (const cat::CityDirectory& city : cat::CityDirectories) {
            const QSize s = pictures().city(city.id).size();
            // Width and height grow independently, so the result may match no single map. A
            // default QSize is -1 by -1, which any real picture exceeds.
            largestMap_ = largestMap_.expandedTo(s);
        }
        largestMap_ = largestMap_.expandedTo(pictures().province().size());
    }

    // Gives 0 to n - 1; n must be above 0, as the remainder by zero is undefined. The C++ standard
    // fixes the engine's raw output but not that of the library distributions, so the numbers
    // drawn for a seed do not depend on the library in use.
    int below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }
    // Both ends can come out: between(1, 20) is 1 + below(20). high must not be less than low.
    int between(int low, int high) { return low + below(high - low + 1); }
    // QRect's right and bottom are the last pixels inside it, so a rectangle 10 wide from 0 gives
    // 0 to 9. An empty one would end in below(0), so callers must rule that out first.
    QPoint pointIn(const QRect& r) {
        return {between(r.left(), r.right()), between(r.top(), r.bottom())};
    }

    // A press and release where the user would make them: on the widget under the point.
    void clickWindowAt(QPoint inWindow, Qt::MouseButton button = Qt::LeftButton) {
        // childAt finds the widget on top at that point, so whatever lies over the map, such as
        // the label, gets the click instead of the map. Where no child lies, the window itself
        // takes it.
        QWidget* target = form().childAt(inWindow);
        if (target == nullptr) {
            target = &form();
        }
        pointer().position = form().mapToGlobal(inWindow);
        QTest::mouseClick(target, button, {}, target->mapFrom(&form(), inWindow));
    }

    QRect rectInWindow(const QWidget* w) { return {w->mapTo(&form(), QPoint(0, 0)), w->size()}; }

    // Turns to the page by a click on its tab or by keys, at even odds. The page must exist,
    // because the key loop ends only when that index comes up.
    void choosePage(int page) {
        if (below(2) == 0) {
            QTabBar* bar = ui().TabbedNotebook1->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
        } else {
            // Ctrl+Tab walks the pages in turn.
            while (ui().TabbedNotebook1->currentIndex() != page) {
                QTest::keyClick(ui().TabbedNotebook1, Qt::Key_Tab, Qt::ControlModifier);
            }
        }
    }

    // Asks each page whether the button sits anywhere inside it; -1 means that none holds it.
    int pageOf(int button) {
        for (int page = 0; page < ui().TabbedNotebook1->count(); ++page) {
            if (ui().TabbedNotebook1->widget(page)->isAncestorOf(ui().RadioButton(button))) {
                return page;
            }
        }
        return -1;
    }

    // The list numbers do not follow the page order: page 1 has ListBox3 and page 2 has ListBox2.
    // Callers must allow for null on other pages.
    ChoiceList* listOnPage(int page) {
        switch (page) {
        case 0:
            return ui().ListBox1;
        case 1:
            return ui().ListBox3;
        case 2:
            return ui().ListBox2;
        default:
            return nullptr;
        }
    }

    // Does one action drawn at random and returns a short account of it for the trace. The draw
    // runs from 0 to 21, and an action with several case labels comes up that much more often, so
    // a choice button is picked 3 times in 22. The number 18 has no label and falls to the
    // default, which maximises or restores. Where there is nothing to act on, the step says so
    // instead.
    std::string step() {
        switch (below(22)) {
        case 0: {
            const int page = below(ui().TabbedNotebook1->count());
            choosePage(page);
            return "page " + std::to_string(page);
        }
        case 1:
        case 2:
        case 3: {
            const int n = between(1, 20);
            // A user cannot reach a button on a hidden page, so its page is brought up first.
            if (pageOf(n) != ui().TabbedNotebook1->currentIndex()) {
                choosePage(pageOf(n));
            }
            ChoiceButton* b = ui().RadioButton(n);
            if (below(4) == 0) {
                b->setFocus();
                QTest::keyClick(b, Qt::Key_Space);
                return "space on button " + std::to_string(n);
            }
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
            return "button " + std::to_string(n);
        }
        case 4:
        case 5: {
            ChoiceList* list = listOnPage(ui().TabbedNotebook1->currentIndex());
            // An empty list is ruled out here because below(0) has no valid result.
            if (list == nullptr || list->count() == 0) {
                return "no list entry to choose";
            }
            const int row = below(list->count());
            clickEntry(list, row);
            return "list entry " + std::to_string(row);
        }
        case 6: {
            ChoiceList* list = listOnPage(ui().TabbedNotebook1->currentIndex());
            if (list == nullptr) {
                return "no list for keys";
            }
            constexpr Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up,       Qt::Key_Home,
                                        Qt::Key_End,  Qt::Key_PageDown, Qt::Key_PageUp};
            const Qt::Key key = keys[below(6)];
            // Keys go to the list even when it is empty; only a page without a list is skipped.
            list->setFocus();
            QTest::keyClick(list, key);
            return "key " + std::to_string(key) + " on the list";
        }
        case 7: {
            ChoiceList* list = listOnPage(ui().TabbedNotebook1->currentIndex());
            if (list == nullptr || list->count() < 2) {
                return "no list to drag on";
            }
            const QRect area = list->viewport()->rect();
            // A window squeezed small can leave the viewport without a pixel, and pointIn needs at
            // least one.
            if (area.isEmpty()) {
                return "no room to drag in";
            }
            const QPoint from = pointIn(area);
            const QPoint to = pointIn(area);
            QTest::mousePress(list->viewport(), Qt::LeftButton, {}, from);
            QTest::mouseMove(list->viewport(), to);
            QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, to);
            return "drag on the list";
        }
        case 8:
        case 9: {
            const QRect view = rectInWindow(ui().ScrollBox1->viewport());
            if (view.isEmpty()) {
                return "no view to click";
            }
            const QPoint at = pointIn(view);
            clickWindowAt(at);
            return "map click at " + std::to_string(at.x()) + "," + std::to_string(at.y());
        }
        case 10: {
            // In a small window part of the overview can lie beyond the edge; a point drawn there
            // finds no child, and the click goes to the window.
            const QRect overview = rectInWindow(ui().Image2);
            if (overview.isEmpty()) {
                return "no overview to click";
            }
            const QPoint at = pointIn(overview);
            clickWindowAt(at);
            return "overview click at " + std::to_string(at.x()) + "," + std::to_string(at.y());
        }
        case 11:
        case 12: {
            // Anywhere over the window or a little outside it, then the hover poll.
            const QRect around = form().rect().adjusted(-20, -20, 20, 20);
            const QPoint at = pointIn(around);
            // The pointer is placed even for a point outside the window. No mouse move is sent
            // there, but the hover poll still runs.
            pointer().position = form().mapToGlobal(at);
            QWidget* under = form().childAt(at);
            if (under != nullptr) {
                QTest::mouseMove(under, under->mapFrom(&form(), at));
            }
            // Read after the mouse move and just before the poll, because this is the text that
            // must stay when the point is off the map.
            const QString before = ui().StatusBar1->panelText(0);
            WindowProbe::hoverTick(form());
            expectHover(at, before);
            return "pointer rests at " + std::to_string(at.x()) + "," + std::to_string(at.y());
        }
        case 13: {
            QWidget* viewport = ui().ScrollBox1->viewport();
            if (viewport->rect().isEmpty()) {
                return "no view to scroll";
            }
            if (below(2) == 0) {
                const QPoint at = pointIn(viewport->rect());
                // One notch of a usual wheel is 120, so this turns one to five notches either way.
                const int delta = (below(2) == 0 ? 120 : -120) * between(1, 5);
                // Only Alt or no key is used here, since Ctrl with the wheel zooms and has a case
                // of its own.
                const Qt::KeyboardModifiers mods =
                    below(2) == 0 ? Qt::NoModifier : Qt::KeyboardModifiers(Qt::AltModifier);
                QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta),
                                  Qt::NoButton, mods, Qt::NoScrollPhase, false);
                QApplication::sendEvent(viewport, &wheel);
                return "wheel " + std::to_string(delta);
            }
            QScrollBar* bar = below(2) == 0 ? ui().ScrollBox1->horizontalScrollBar()
                                            : ui().ScrollBox1->verticalScrollBar();
            // A hidden or fully squeezed bar has no pixel that a user could click.
            if (!bar->isVisible() || bar->rect().isEmpty()) {
                return "no scroll bar";
            }
            QTest::mouseClick(bar, Qt::LeftButton, {}, pointIn(bar->rect()));
            return "scroll bar click";
        }
        case 14: {
            QSize size;
            // Three sorts of size: one so small that the view can lose all its room, an ordinary
            // one, and one at least as wide and as high as the largest map.
            switch (below(3)) {
            case 0:
                size = QSize(between(1, 120), between(1, 120));
                break;
            case 1:
                size = QSize(between(300, 1400), between(200, 1000));
                break;
            default:
                size = QSize(between(largestMap_.width(), largestMap_.width() + 300),
                             between(largestMap_.height(), largestMap_.height() + 300));
                break;
            }
            form().resize(size);
            return "resize to " + std::to_string(size.width()) + "x" +
                   std::to_string(size.height());
        }
        case 15: {
            // A drag on the map, beyond the drag distance, in any direction.
            QWidget* picture = ui().Image1;
            const QRect view = rectInWindow(ui().ScrollBox1->viewport());
            if (view.isEmpty()) {
                return "no view to drag";
            }
            const QPoint from = pointIn(view);
            const QPoint to = pointIn(view);
            // Both points are turned into picture coordinates before the press, since a drag can
            // scroll the picture and the same conversion would then give another result. The
            // events go straight to the picture, whatever lies over it.
            const QPoint localFrom = picture->mapFrom(&form(), from);
            const QPoint localTo = picture->mapFrom(&form(), to);
            pointer().position = form().mapToGlobal(from);
            QTest::mousePress(picture, Qt::LeftButton, {}, localFrom);
            pointer().position = form().mapToGlobal(to);
            QTest::mouseMove(picture, localTo);
            QTest::mouseRelease(picture, Qt::LeftButton, {}, localTo);
            return "map drag from " + std::to_string(from.x()) + "," + std::to_string(from.y()) +
                   " to " + std::to_string(to.x()) + "," + std::to_string(to.y());
        }
        case 16:
        case 17: {
            // The finder: a word typed, then a result chosen, or the finder closed again.
            constexpr const char* queries[] = {"bleak", "chapel mara", "wemek", "ritual",
                                               "house", "gate",        "xyzzy", "c"};
            const char* query = queries[below(static_cast<int>(std::size(queries)))];
            // The shortcut is sent to the focused widget of the active window; if nothing has the
            // focus, the window itself gets the key.
            form().activateWindow();
            QWidget* from =
                QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &form();
            QTest::keyClick(from, Qt::Key_F, Qt::ControlModifier);
            if (!ui().Finder->isVisible()) {
                return "finder did not open";
            }
            QTest::keyClicks(ui().Finder->field(), QString::fromLatin1(query));
            // Up to three presses of Down, which may go past the last result when the query has
            // few matches or none.
            const int downs = below(4);
            for (int i = 0; i < downs; ++i) {
                QTest::keyClick(ui().Finder->field(), Qt::Key_Down);
            }
            const bool choose = below(3) != 0;
            // Set even for a query that finds nothing, because checkInvariants reads it only
            // together with a switch of maps.
            locatedAfterSwitch_ = choose;
            // The focus is looked up again, as the Down keys may have taken it out of the field.
            QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                                   : ui().Finder->field(),
                            choose ? Qt::Key_Return : Qt::Key_Escape);
            // Return can leave the finder open, so Escape follows to keep it from staying over the
            // map in later steps.
            if (ui().Finder->isVisible()) {
                QTest::keyClick(ui().Finder->field(), Qt::Key_Escape);
            }
            return std::string("finder \"") + query + "\" " + (choose ? "chosen" : "closed");
        }
        case 19:
        case 20: {
            // A zoom key, from wherever the focus is.
            struct Key {
                Qt::Key key;
                Qt::KeyboardModifiers modifiers;
                const char* name;
            };
            // The two keys that zoom out must stay first and the table six long. Two draws in
            // three pick from the first two entries and the rest from all six, so zooming out has
            // a share of 2/3 + 1/3 * 2/6 = 7/9.
            const Key keys[] = {
                {Qt::Key_Minus, Qt::ControlModifier, "Ctrl+minus"},
                {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, "Ctrl+keypad minus"},
                {Qt::Key_Plus, Qt::ControlModifier, "Ctrl+plus"},
                {Qt::Key_Equal, Qt::ControlModifier, "Ctrl+="},
                {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, "Ctrl+keypad plus"},
                {Qt::Key_0, Qt::ControlModifier, "Ctrl+0"},
            };
            // Out more often than back, so the smaller scales get their share of the steps.
            const Key& k = keys[below(3) == 0 ? below(6) : below(2)];
            QWidget* from =
                QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &form();
            QTest::keyClick(from, k.key, k.modifiers);
            return k.name;
        }
        case 21: {
            QWidget* viewport = ui().ScrollBox1->viewport();
            if (viewport->rect().isEmpty()) {
                return "no view to zoom over";
            }
            const QPoint at = pointIn(viewport->rect());
            // Whole notches, or a touchpad's small turns.
            const int delta = below(2) == 0 ? (below(2) == 0 ? 120 : -120) : between(-70, 70);
            // The small turns stay under the 120 of a notch and can even be 0, so a single event
            // need not amount to a zoom step.
            QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta),
                              Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &wheel);
            return "Ctrl and the wheel " + std::to_string(delta) + " at " + std::to_string(at.x()) +
                   "," + std::to_string(at.y());
        }
        default:
            // Goes by the present state, so the case switches back and forth between the two.
            if (form().isMaximized()) {
                form().showNormal();
                return "restore";
            }
            form().showMaximized();
            return "maximise";
        }
    }

    // Over the province map, a rest on the visible area names the place under the pointer at
    // the view's scale, or nothing; anywhere else the panel keeps its text.
    void expectHover(QPoint inWindow, const QString& before) {
        const ScrollBox* view = ui().ScrollBox1;
        const QPoint inView = view->viewport()->mapFrom(&form(), inWindow);
        const bool overFinder =
            ui().Finder->isVisible() &&
            ui().Finder->rect().contains(ui().Finder->mapFrom(&form(), inWindow));
        const geo::Size visible = view->visibleSize();
        const bool inVisibleArea = inView.x() >= 0 && inView.y() >= 0 &&
                                   inView.x() < visible.width && inView.y() < visible.height;
        if (!form().bigMapShown() || overFinder || !inVisibleArea) {
            hoverExpected_ = before;
            return;
        }
        // The first picture pixel drawn on the pointer's view pixel: the view pixel scaled back
        // up, rounding up.
        const geo::Scale scale = ui().Image1->scale();
        const auto firstDrawn = [&](int view) {
            return static_cast<int>((std::int64_t{view} * scale.denominator + scale.numerator - 1) /
                                    scale.numerator);
        };
        const geo::PicturePoint point{firstDrawn(inView.x() + view->position().horizontal),
                                      firstDrawn(inView.y() + view->position().vertical)};
        // The last place, in table order, whose box holds the point inside its bounds.
        std::string_view name;
        for (const cat::HoverRegion& region : cat::HoverRegions.rows()) {
            const auto between = [](std::string_view low, int at, std::string_view high) {
                const std::optional<std::int32_t> from = cat::StrToInt(low);
                const std::optional<std::int32_t> to = cat::StrToInt(high);
                return from && to && *from < at && at < *to;
            };
            if (between(region.Left, point.x, region.Right) &&
                between(region.Top, point.y, region.Bottom)) {
                name = region.Name;
            }
        }
        hoverExpected_ = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    }

    // Every rule the window keeps whatever the user did.
    void checkInvariants(bool mapSwitched) {
        const TForm1& f = form();

        int checked = 0;
        for (int n = 1; n <= 20; ++n) {
            checked += WindowProbe::controls(f).RadioButton(n)->isChecked() ? 1 : 0;
        }
        EXPECT_LE(checked, 1) << "choice buttons checked at once";

        checkList(WindowProbe::controls(f).ListBox1, [&]() -> std::optional<QStringList> {
            for (int b = cat::FirstCategoryButton; b <= cat::LastCategoryButton; ++b) {
                if (WindowProbe::controls(f).RadioButton(b)->isChecked()) {
                    return asStrings(cat::listContent(cat::categoryOnButton(b).places));
                }
            }
            return std::nullopt;
        });
        checkList(WindowProbe::controls(f).ListBox2, [&]() -> std::optional<QStringList> {
            for (const cat::DoomstoneKind& kind : cat::DoomstoneKinds) {
                if (WindowProbe::controls(f).RadioButton(kind.button)->isChecked()) {
                    return asStrings(cat::stoneNames(kind));
                }
            }
            return std::nullopt;
        });
        checkList(WindowProbe::controls(f).ListBox3, [&]() -> std::optional<QStringList> {
            for (const cat::CityDirectory& city : cat::CityDirectories) {
                if (WindowProbe::controls(f).RadioButton(city.button)->isChecked()) {
                    return asStrings(cat::listContent(city.places));
                }
            }
            return std::nullopt;
        });

        ScrollBox* view = WindowProbe::controls(f).ScrollBox1;
        PictureHolder* shown = WindowProbe::controls(f).Image1->picture();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(f.bigMapShown(), shown == &pictures().province())
            << "the flag and the picture disagree";
        const geo::Scale scale = WindowProbe::controls(f).Image1->scale();
        const geo::Size picture{shown->size().width(), shown->size().height()};
        const std::vector<geo::Scale> steps = zoomStepsFor(picture, view->room());
        EXPECT_NE(std::find(steps.begin(), steps.end(), scale), steps.end())
            << "a scale that is no zoom step: " << scale.numerator << "/" << scale.denominator;
        const geo::Size ranges = view->ranges();
        const auto drawn = [&](int extent) {
            return std::max(
                1, static_cast<int>(std::int64_t{extent} * scale.numerator / scale.denominator));
        };
        EXPECT_EQ(ranges, (geo::Size{drawn(picture.width), drawn(picture.height)}))
            << "ranges of another map or scale";
        if (scale != geo::OneToOne) {
            const QString told =
                scale == steps.back()
                    ? (f.bigMapShown() ? QStringLiteral("whole province")
                                       : QStringLiteral("whole map"))
                    : QStringLiteral("%1:%2").arg(scale.numerator).arg(scale.denominator);
            EXPECT_TRUE(view->accessibleDescription().endsWith(told))
                << "the map does not tell its scale";
        }
        if (mapSwitched) {
            EXPECT_EQ(scale, geo::OneToOne) << "a new map not at 1:1";
        }
        if (hoverExpected_) {
            EXPECT_EQ(WindowProbe::controls(f).StatusBar1->panelText(0), *hoverExpected_)
                << "hover named another place";
            hoverExpected_.reset();
        }

        const geo::Size visible = view->visibleSize();
        const geo::ScrollPosition at = view->position();
        EXPECT_GE(at.horizontal, 0);
        EXPECT_GE(at.vertical, 0);
        EXPECT_LE(at.horizontal, std::max(0, ranges.width - visible.width));
        EXPECT_LE(at.vertical, std::max(0, ranges.height - visible.height));

        if (mapSwitched && !locatedAfterSwitch_) {
            EXPECT_TRUE(WindowProbe::controls(f).Label1->isHidden()) << "label shown on a new map";
            EXPECT_TRUE(WindowProbe::controls(f).Label1->text().isEmpty())
                << "label kept its text on a new map";
        }
        if (mapSwitched && locatedAfterSwitch_) {
            EXPECT_FALSE(WindowProbe::controls(f).Label1->isHidden() ||
                         WindowProbe::controls(f).Label1->text().isEmpty())
                << "the place gone to is not labelled";
        }

        EXPECT_TRUE(WindowProbe::pictures(f).overview() == unmarked_)
            << "the unmarked overview was drawn on";
        checkOverview();
    }

    // The expected entries come as a callable, so they are worked out only for a list that has
    // entries. An empty list passes whatever button is checked.
    template <class Expected> void checkList(const ChoiceList* list, Expected expected) {
        if (list->count() == 0) {
            return;
        }
        const std::optional<QStringList> table = expected();
        // Fatal, so that the optional is not read below when it holds nothing.
        ASSERT_TRUE(table.has_value())
            << list->objectName().toStdString() << " filled with no button checked";
        EXPECT_EQ(entries(list), *table) << list->objectName().toStdString();
    }

    // Over the province map the overview is the unmarked one with the view's frame in black;
    // over a city map it differs at most inside a city's marker, never by a frame.
    void checkOverview() {
        const QImage& drawn = ui().Image2->picture();
        // The comparisons below go pixel by pixel and need both images to be of one size.
        ASSERT_EQ(drawn.size(), unmarked_.size());
        if (form().bigMapShown()) {
            // Worked out here, not by the window's arithmetic: the view's corners on the picture,
            // each scaled to the overview and rounded down. Zoomed out, a corner on the picture is
            // the first picture pixel drawn there, the right and bottom stopping at the picture's
            // last pixel, and the overview stands for the picture's own size rather than the
            // picture control's.
            const geo::Scale scale = ui().Image1->scale();
            const geo::ScrollPosition at = ui().ScrollBox1->position();
            // The frame is reckoned from the outer size of the scroll box, whereas the scroll
            // limits are checked against the visible size.
            const geo::Size outer = ui().ScrollBox1->outerSize();
            const QSize province = pictures().province().size();
            const bool zoomed = scale != geo::OneToOne;
            const geo::Size picture = zoomed ? geo::Size{province.width(), province.height()}
                                             : ui().ScrollBox1->pictureControlSize();
            // Divides rounding up, to find the first picture pixel that lands on a view pixel. At
            // a scale of 2/3, view pixel 5 gives (15 + 2 - 1) / 2 = 8: pixel 8 is drawn at 16/3,
            // which rounds down to 5, while pixel 7 is drawn at 4. At 1:1 the value comes back
            // unchanged and is not capped. The 64 bit product keeps large positions from
            // overflowing.
            const auto onPicture = [&](int view, int last) {
                const auto first = static_cast<int>(
                    (std::int64_t{view} * scale.denominator + scale.numerator - 1) /
                    scale.numerator);
                return zoomed ? std::min(first, last) : first;
            };
            const int across = ui().Image2->width();
            const int down = ui().Image2->height();
            // Multiplies before dividing, or the whole-number division would lose nearly
            // everything. With an overview 200 wide and a picture 3000 wide, a left edge at 1400
            // falls on 280000 / 3000 = 93.
            const int left = onPicture(at.horizontal, picture.width - 1) * across / picture.width;
            const int top = onPicture(at.vertical, picture.height - 1) * down / picture.height;
            const int right =
                onPicture(at.horizontal + outer.width, picture.width - 1) * across / picture.width;
            const int bottom =
                onPicture(at.vertical + outer.height, picture.height - 1) * down / picture.height;
            QImage expected = unmarked_.copy();
            // The right and bottom edges can fall outside the overview, and setPixel must not be
            // given such a point; that part of the frame is left out.
            auto mark = [&](int x, int y) {
                if (expected.rect().contains(x, y)) {
                    expected.setPixel(x, y, qRgb(0, 0, 0));
                }
            };
            // The outline is the rectangle's border; a frame of one point draws nothing, since
            // each of its four pen lines leaves out its last pixel.
            if (left != right || top != bottom) {
                // Both loops include their end points, so the corners are marked twice with the
                // same colour.
                for (int x = left; x <= right; ++x) {
                    mark(x, top);
                    mark(x, bottom);
                }
                for (int y = top; y <= bottom; ++y) {
                    mark(left, y);
                    mark(right, y);
                }
            }
            checkSame(drawn, expected, "the overview frame is not the view's");
            return;
        }
        // A page change unchecks the city's button but leaves its marker drawn: over a city map,
        // the overview with every marker's rectangle put back unmarked is the unmarked one.
        QImage cleaned = drawn.convertToFormat(QImage::Format_RGB32);
        {
            // The painter has a block of its own so that it is finished with the image before the
            // comparison reads it.
            QPainter painter(&cleaned);
            for (const geo::CityMarker& marker : geo::CityMarkers) {
                // A marker's right and bottom lie one past its last pixel, while a QRect made from
                // two points includes both. Bounds of 10 to 20 therefore become pixels 10 to 19.
                const QRect r(QPoint(marker.bounds.left, marker.bounds.top),
                              QPoint(marker.bounds.right - 1, marker.bounds.bottom - 1));
                painter.drawImage(r.topLeft(), unmarked_, r);
            }
        }
        checkSame(cleaned, unmarked_, "the overview is marked outside the cities' markers");
    }

    // Compares two overviews whole, and names the first pixel where they part.
    static void checkSame(const QImage& got, const QImage& want, const char* what) {
        // Both go to one pixel format first, so a difference in format alone does not count.
        const QImage a = got.convertToFormat(QImage::Format_RGB32);
        const QImage b = want.convertToFormat(QImage::Format_RGB32);
        if (a == b) {
            return;
        }
        // Goes row by row, so the pixel named is the leftmost one in the topmost row that differs.
        for (int y = 0; y < b.height(); ++y) {
            for (int x = 0; x < b.width(); ++x) {
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    ADD_FAILURE() << what << ": first at " << x << "," << y;
                    return;
                }
            }
        }
    }

    // The one source of chance for all steps. The test must seed it before the first draw, or the
    // seed it reports would not replay the run.
    std::mt19937_64 random_;
    QImage unmarked_;
    // Set in SetUp and used by the resize step as the lower bound for its largest windows.
    QSize largestMap_;
    // Set by a step that goes to a place after switching maps, as the finder does: the label
    // then names that place instead of being hidden.
    bool locatedAfterSwitch_ = false;
    // What the status bar's first panel shows after a hover poll.
    std::optional<QString> hoverExpected_;
};

TEST_F(RandomUse, EveryStepKeepsTheWindowsRules) {
    const std::uint64_t seed = seedFromEnvironment();
    const int steps = stepsFromEnvironment();
    const bool trace = qEnvironmentVariableIntValue("VELMORA_RANDOM_TRACE") != 0;
    random_.seed(seed);
    for (int i = 1; i <= steps; ++i) {
        // Holding on to the picture's address shows afterwards whether the step switched maps;
        // choosing the map already shown is no switch.
        const PictureHolder* before = ui().Image1->picture();
        // Cleared before each step, as only the finder step sets it and its value must not reach
        // the next check.
        locatedAfterSwitch_ = false;
        const std::string what = step();
        // Lets queued work such as layout after a resize finish, so that the rules are checked on
        // a settled window.
        QCoreApplication::processEvents();
        if (trace) {
            std::printf("step %d: %s\n", i, what.c_str());
        }
        {
            // The step count to replay is the number of this step, so a replay goes through the
            // same draws and ends where the failure arose.
            SCOPED_TRACE("seed " + std::to_string(seed) + ", step " + std::to_string(i) + " (" +
                         what + "); replay with VELMORA_RANDOM_SEED=" + std::to_string(seed) +
                         " VELMORA_RANDOM_STEPS=" + std::to_string(i));
            checkInvariants(ui().Image1->picture() != before);
        }
        // Stops at the first step that breaks a rule, since later failures could merely follow
        // from it.
        if (HasFailure()) {
            break;
        }
    }
}

// A view that is already empty gets no resize event of its own when it changes to another empty
// size; the window redraws the frame after its own layout, so the overview does not keep the
// frame of the view before.
TEST_F(RandomUse, FrameFollowsAViewSqueezedToNothing) {
    // Scrolls well away from the origin first, so that the overview has a frame to lose.
    ui().ScrollBox1->setHorizontalPosition(2444);
    ui().ScrollBox1->setVerticalPosition(594);
    form().resize(106, 22);
    QCoreApplication::processEvents();
    // The two height checks make sure that the window really passes through a view 3 high and then
    // one of 0; with other heights the test would not reach the case it is about.
    ASSERT_EQ(ui().ScrollBox1->height(), 3);
    form().resize(14, 11);
    QCoreApplication::processEvents();
    ASSERT_EQ(ui().ScrollBox1->height(), 0);
    // The whole image is compared, so a frame left anywhere on the overview fails the test.
    EXPECT_TRUE(ui().Image2->picture().convertToFormat(QImage::Format_RGB32) ==
                unmarked_.convertToFormat(QImage::Format_RGB32))
        << "an empty view has no frame";
}

} // namespace
} // namespace velmora::app::testing
