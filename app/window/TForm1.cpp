#include "app/window/TForm1.h"

#include "app/access/accessible.h"
#include "app/window/choice_button.h"
#include "app/window/choice_list.h"
#include "app/window/finder_panel.h"
#include "app/window/found_marks.h"
#include "app/window/map_key.h"
#include "app/window/map_view.h"
#include "app/window/overview_picture.h"
#include "app/window/status_bar.h"
#include "catalogue/catalogue.h"
#include "catalogue/where.h"
#include "found/place_key.h"
#include "found/store.h"
#include "geometry/drag.h"
#include "geometry/label_fit.h"
#include "geometry/overview.h"
#include "geometry/pointer.h"
#include "geometry/scale.h"
#include "geometry/view.h"
#include "geometry/zoom.h"
#include "pictures/canvas.h"
#include "pictures/map_pictures.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>
#include <type_traits>
#include <variant>

namespace velmora::app {

namespace {

namespace cat = velmora::catalogue;
namespace geo = velmora::geometry;

constexpr int HoverPollMs = 100;
// What status panel 1 names the province map by, and what assistive technology calls the view
// while it shows it: not the window's own title, so that the two are told apart.
const QString ProvinceMapName = QStringLiteral(VELMORA_TITLE);
const QString ProvinceViewName = QStringLiteral("Province of Velmora");
// What a zoom step tells at 1:1, which the view's words leave out, and a switch to the province.
const QString OneToOneText = QStringLiteral("1:1");
// The key on the map that tells what the overview shows.
constexpr int OverviewKey = Qt::Key_O;
const QString ProvinceMapSaid = QStringLiteral("The province map");

// The platform's keys for a standard action, then those the program has always had, each once:
// one key twice on an action would be taken as two shortcuts competing for it.
QList<QKeySequence> standardKeysAnd(QKeySequence::StandardKey standard,
                                    std::initializer_list<QKeySequence> ours) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    for (const QKeySequence& key : ours) {
        if (!keys.contains(key)) {
            keys.append(key);
        }
    }
    return keys;
}

QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// How many rows the group's table has, numbered from 1.
std::size_t rowCount(const finder::Group& group) {
    return std::visit(
        [](auto id) -> std::size_t {
            using Id = decltype(id);
            if constexpr (std::is_same_v<Id, cat::CategoryId>) {
                return cat::category(id).places.size();
            } else if constexpr (std::is_same_v<Id, cat::CityId>) {
                return cat::city(id).places.size();
            } else {
                return cat::stoneCount(cat::doomstoneKind(id));
            }
        },
        group);
}

cat::PlaceEntry rowEntry(const finder::Group& group, std::size_t row) {
    return std::visit(
        [row](auto id) -> cat::PlaceEntry {
            using Id = decltype(id);
            if constexpr (std::is_same_v<Id, cat::CategoryId>) {
                return cat::category(id).places[row - 1];
            } else if constexpr (std::is_same_v<Id, cat::CityId>) {
                return cat::city(id).places[row - 1];
            } else {
                return cat::stonePlace(cat::doomstoneKind(id), row);
            }
        },
        group);
}

found::PlaceKey rowKey(const finder::Group& group, std::size_t row) {
    return std::visit([row](auto id) { return found::placeKey(id, row); }, group);
}

} // namespace

TForm1::TForm1(std::unique_ptr<PointerSource> pointer,
               std::optional<std::filesystem::path> recordFolder)
    : pictures_(std::make_unique<MapPictures>()), pointer_(std::move(pointer)),
      found_(std::make_unique<FoundMarks>(std::move(recordFolder))) {
    ui_ = buildForm(*this);
    announcer_ = new Announcer(this);
    announcer_->setObjectName(QStringLiteral("ViewAnnouncer"));
    ui_.Image2->setPicture(pictures_->overview());
    wire();
    FormCreate();
}

TForm1::~TForm1() {
    // The lists empty their models as they go, once the window's own part is gone: the counts
    // under them are not told then.
    for (const ChoiceList* list : {ui_.ListBox1, ui_.ListBox2, ui_.ListBox3}) {
        disconnect(list->model(), nullptr, this, nullptr);
    }
}

void TForm1::wire() {
    const FormControls& c = ui_;
    connect(c.RadioButton(1), &ChoiceButton::Click, this, &TForm1::RadioButton1Click);
    connect(c.RadioButton(2), &ChoiceButton::Click, this, &TForm1::RadioButton2Click);
    connect(c.RadioButton(3), &ChoiceButton::Click, this, &TForm1::RadioButton3Click);
    connect(c.RadioButton(4), &ChoiceButton::Click, this, &TForm1::RadioButton4Click);
    connect(c.RadioButton(5), &ChoiceButton::Click, this, &TForm1::RadioButton5Click);
    connect(c.RadioButton(6), &ChoiceButton::Click, this, &TForm1::RadioButton6Click);
    connect(c.RadioButton(7), &ChoiceButton::Click, this, &TForm1::RadioButton7Click);
    connect(c.RadioButton(8), &ChoiceButton::Click, this, &TForm1::RadioButton8Click);
    connect(c.RadioButton(9), &ChoiceButton::Click, this, &TForm1::RadioButton9Click);
    connect(c.RadioButton(10), &ChoiceButton::Click, this, &TForm1::RadioButton10Click);
    connect(c.ListBox1, &ChoiceList::Click, this, &TForm1::ListBox1Click);
    connect(c.RadioButton(11), &ChoiceButton::Click, this, &TForm1::RadioButton11Click);
    connect(c.RadioButton(12), &ChoiceButton::Click, this, &TForm1::RadioButton12Click);
    connect(c.ListBox2, &ChoiceList::Click, this, &TForm1::ListBox2Click);
    connect(c.RadioButton(13), &ChoiceButton::Click, this, &TForm1::RadioButton13Click);
    connect(c.RadioButton(14), &ChoiceButton::Click, this, &TForm1::RadioButton14Click);
    connect(c.RadioButton(15), &ChoiceButton::Click, this, &TForm1::RadioButton15Click);
    connect(c.RadioButton(16), &ChoiceButton::Click, this, &TForm1::RadioButton16Click);
    connect(c.RadioButton(17), &ChoiceButton::Click, this, &TForm1::RadioButton17Click);
    connect(c.RadioButton(18), &ChoiceButton::Click, this, &TForm1::RadioButton18Click);
    connect(c.RadioButton(19), &ChoiceButton::Click, this, &TForm1::RadioButton19Click);
    connect(c.RadioButton(20), &ChoiceButton::Click, this, &TForm1::RadioButton20Click);
    connect(c.ListBox3, &ChoiceList::Click, this, &TForm1::ListBox3Click);
    connect(c.TabbedNotebook1, &QTabWidget::currentChanged, this, &TForm1::TabbedNotebook1Change);
    connect(c.Image1, &MapPicture::Click, this, &TForm1::Image1Click);
    connect(c.Image2, &OverviewPicture::Click, this, &TForm1::Image2Click);
    connect(c.Image2, &OverviewPicture::frameGrabbed, this, &TForm1::Image2FrameGrabbed);
    connect(c.Image2, &OverviewPicture::frameDragged, this, &TForm1::Image2FrameDragged);
    connect(c.ScrollBox1, &ScrollBox::Click, this, &TForm1::ScrollBox1Click);
    connect(c.ScrollBox1, &ScrollBox::viewResized, this, &TForm1::ScrollBox1CanResize);
    connect(c.ScrollBox1, &ScrollBox::viewMoved, this, &TForm1::redrawFrameForView);
    // Every scroll step moves the middle the view's description tells of; the words are worked
    // out for every step only while assistive technology listens.
    connect(c.ScrollBox1, &ScrollBox::viewMoved, c.ScrollBox1, &ScrollBox::describeWhenAsked);
    c.ScrollBox1->setDescriber([this] { return viewInWords(); });
    // A key that scrolls the view tells where it now is, once the middle is somewhere else.
    c.ScrollBox1->installEventFilter(this);
    for (ChoiceList* list : {c.ListBox1, c.ListBox2, c.ListBox3}) {
        describeWhenEmpty(list);
    }
    connect(c.Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);

    // Finding and zooming are the window's actions, on the platform's own keys and ours, from
    // anywhere in the window; the finder also opens with '/' from the map or a list.
    const auto action = [this](const QString& text, const QList<QKeySequence>& keys,
                               void (TForm1::*slot)()) {
        auto* made = new QAction(text, this);
        made->setShortcuts(keys);
        addAction(made);
        connect(made, &QAction::triggered, this, slot);
        return made;
    };
    QAction* find =
        action(QStringLiteral("Find"),
               standardKeysAnd(QKeySequence::Find, {QKeySequence(Qt::CTRL | Qt::Key_F)}),
               &TForm1::FinderOpen);
    for (QWidget* from :
         std::initializer_list<QWidget*>{c.ScrollBox1, c.ListBox1, c.ListBox2, c.ListBox3}) {
        connect(
            new QShortcut(QKeySequence(Qt::Key_Slash), from, nullptr, nullptr, Qt::WidgetShortcut),
            &QShortcut::activated, find, &QAction::trigger);
    }
    connect(c.Finder, &FinderPanel::chosen, this, &TForm1::FinderChosen);
    c.Finder->setViewSpot([this] { return viewSpot(); });
    constexpr auto CtrlKeypad = Qt::ControlModifier | Qt::KeypadModifier;
    action(QStringLiteral("Zoom Out"),
           standardKeysAnd(QKeySequence::ZoomOut, {QKeySequence(Qt::CTRL | Qt::Key_Minus),
                                                   QKeySequence(CtrlKeypad | Qt::Key_Minus)}),
           &TForm1::ZoomOut);
    action(QStringLiteral("Zoom In"),
           standardKeysAnd(QKeySequence::ZoomIn, {QKeySequence(Qt::CTRL | Qt::Key_Plus),
                                                  QKeySequence(Qt::CTRL | Qt::Key_Equal),
                                                  QKeySequence(CtrlKeypad | Qt::Key_Plus)}),
           &TForm1::ZoomIn);
    action(QStringLiteral("Actual Size"),
           {QKeySequence(Qt::CTRL | Qt::Key_0), QKeySequence(CtrlKeypad | Qt::Key_0)},
           &TForm1::ZoomReset);
    // Ctrl and the wheel, or a pinch, over the map.
    connect(c.ScrollBox1, &ScrollBox::wheelZoomed, this, &TForm1::ScrollBox1Wheel);
    connect(c.ScrollBox1, &ScrollBox::pinchZoomed, this, &TForm1::ScrollBox1Pinch);
    connect(c.ScrollBox1, &ScrollBox::gestureEdge, this, &TForm1::ScrollBox1GestureEdge);

    // Marking a place found, and undoing it, are the window's actions too; a list entry and a
    // ring on the map offer the same in their menus.
    foundAction_ =
        action(QStringLiteral("Found"), {QKeySequence(Qt::CTRL | Qt::Key_D)}, &TForm1::FoundToggle);
    action(QStringLiteral("Undo"),
           standardKeysAnd(QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}),
           &TForm1::FoundUndo);
    const std::array<std::pair<ChoiceList*, QLabel*>, 3> counted{
        {{c.ListBox1, c.FoundCount1}, {c.ListBox2, c.FoundCount2}, {c.ListBox3, c.FoundCount3}}};
    for (const auto& shown : counted) {
        ChoiceList* list = shown.first;
        QLabel* count = shown.second;
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list, &QWidget::customContextMenuRequested, this,
                [this, list](QPoint at) { ListContextMenu(list, at); });
        // A list emptied has nothing found.
        connect(list->model(), &QAbstractItemModel::modelReset, this,
                [this, list, count] { countFound(list, count); });
    }
    c.Image1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(c.Image1, &QWidget::customContextMenuRequested, this, &TForm1::Image1ContextMenu);
    c.Finder->setFoundTest([this](const finder::Location& where) {
        return found_->isFound(rowKey(where.group, where.row));
    });
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutForm(ui_, size());
    // The view tells of its own new sizes, but not of a change from one empty size to another.
    redrawFrameForView();
}

void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        tellStore(found_->load());
        showFound();
    }
}

void TForm1::FormCreate() {
    putInView(pictures_->province(), std::nullopt);
    ui_.Image1->setScale(geo::OneToOne, &pictures_->levels(pictures_->province()));
    // Panel 1 keeps the program's title until a map is chosen; the view is named at once.
    ui_.ScrollBox1->setMapName(ProvinceViewName);
    enableControls();
    ui_.ScrollBox1->setRanges(ui_.Image1->width(), ui_.Image1->height());
    Ramka(0, 0, ui_.ScrollBox1->width(), ui_.ScrollBox1->height());
    describeView();
    ui_.StatusBar1->setPanelWidth(0, ui_.StatusBar1->width() / 2);
    ui_.Timer1->setInterval(HoverPollMs);
    tellStore(found_->load());
}

geometry::Size TForm1::image1Size() const { return ui_.ScrollBox1->pictureControlSize(); }

geometry::Size TForm1::shownPictureSize() const {
    const QSize size = ui_.Image1->picture()->size();
    return {size.width(), size.height()};
}

geometry::Size TForm1::framedPictureSize() const {
    return zoom_.scale() == geo::OneToOne ? image1Size() : shownPictureSize();
}

geometry::ViewPoint TForm1::viewMiddle() const {
    return geo::Zoom::viewMiddle(ui_.ScrollBox1->outerSize());
}

void TForm1::showAtScale() {
    ScrollBox* view = ui_.ScrollBox1;
    const geo::Scale scale = zoom_.scale();
    // A city map's levels are read the first time it is zoomed out; the province map's at once,
    // so that its first zoom out finds the part in view decoded.
    PictureHolder& shown = *ui_.Image1->picture();
    ui_.Image1->setScale(scale, scale != geo::OneToOne || &shown == &pictures_->province()
                                    ? &pictures_->levels(shown)
                                    : nullptr);
    const geo::Size ranges = geo::scaledSize(shownPictureSize(), scale);
    view->setRanges(ranges.width, ranges.height);
    // Zoomed out, a sign is small and minor names are left out: the key tells what each means.
    ui_.Key->setVisible(scale != geo::OneToOne);
    // The label stays beside its place, as far from it as at 1:1.
    if (located_) {
        ui_.Label1->move(geo::toView(located_->x, scale) + labelFromPlace_.x,
                         geo::toView(located_->y, scale) + labelFromPlace_.y);
    }
    markChosenKind();
}

void TForm1::resetScale() {
    if (zoom_.scale() == geo::OneToOne) {
        return;
    }
    zoom_ = zoom_.oneToOne();
    const QSignalBlocker quiet(ui_.ScrollBox1);
    showAtScale();
}

bool TForm1::zoomTo(const geometry::Zoom& next, geometry::ViewPoint anchor) {
    const geo::Scale from = zoom_.scale();
    zoom_ = next;
    if (next.scale() == from) {
        return false;
    }
    const geo::ScrollPosition target =
        geo::zoomAbout(anchor, ui_.ScrollBox1->position(), from, next.scale());
    {
        // The frame and the words follow once, below, with the view where it ends up.
        const QSignalBlocker quiet(ui_.ScrollBox1);
        showAtScale();
        ui_.ScrollBox1->setHorizontalPosition(target.horizontal);
        ui_.ScrollBox1->setVerticalPosition(target.vertical);
    }
    redrawFrameForView();
    describeView();
    return true;
}

void TForm1::zoomStep(const geometry::Zoom& next, geometry::ViewPoint anchor) {
    if (!zoomTo(next, anchor)) {
        return;
    }
    // The scale first, then where the view now is.
    const QString scale = mapScaleText(zoom_.scale(), zoom_.wholePicture(), BigMapShown);
    announcer_->say((scale.isEmpty() ? OneToOneText : scale) + QStringLiteral(". ") +
                    viewPlaceInWords(true));
}

void TForm1::ZoomOut() {
    zoomStep(zoom_.out(shownPictureSize(), ui_.ScrollBox1->room()), viewMiddle());
}

void TForm1::ZoomIn() {
    zoomStep(zoom_.in(shownPictureSize(), ui_.ScrollBox1->room()), viewMiddle());
}

void TForm1::ZoomReset() { zoomStep(zoom_.oneToOne(), viewMiddle()); }

void TForm1::ScrollBox1Wheel(int eighths, geometry::ViewPoint anchor) {
    const int steps = zoom_.wheelSteps(eighths);
    if (steps != 0) {
        zoomStep(zoom_.stepped(steps, shownPictureSize(), ui_.ScrollBox1->room()), anchor);
    }
}

void TForm1::ScrollBox1Pinch(double way, geometry::ViewPoint anchor) {
    const int steps = zoom_.pinchSteps(way);
    if (steps != 0) {
        zoomStep(zoom_.stepped(steps, shownPictureSize(), ui_.ScrollBox1->room()), anchor);
    }
}

void TForm1::ScrollBox1GestureEdge() { zoom_.gestureEdge(); }

void TForm1::markChosenKind() {
    std::vector<geo::PicturePoint> places;
    std::vector<bool> found;
    markedRows_.clear();
    const auto add = [&](const finder::Group& group) {
        for (std::size_t row = 1; row <= rowCount(group); ++row) {
            const cat::PlaceEntry entry = rowEntry(group, row);
            const std::optional<std::int32_t> x = cat::StrToInt(entry.X);
            const std::optional<std::int32_t> y = cat::StrToInt(entry.Y);
            if (x && y) {
                places.push_back({*x, *y});
                found.push_back(found_->isFound(rowKey(group, row)));
                markedRows_.push_back({group, row});
            }
        }
    };
    if (BigMapShown) {
        for (int button = cat::FirstCategoryButton; button <= cat::LastCategoryButton; ++button) {
            if (ui_.RadioButton(button)->isChecked()) {
                add(cat::categoryOnButton(button).id);
            }
        }
        for (const cat::DoomstoneKind& kind : cat::DoomstoneKinds) {
            if (ui_.RadioButton(kind.button)->isChecked()) {
                add(kind.id);
            }
        }
    } else if (shownCity_) {
        // On a city map its buildings, whether or not its button is still checked.
        add(*shownCity_);
    }
    ui_.Image1->setMarks(std::move(places), located_, std::move(found));
}

std::optional<finder::Group> TForm1::shownGroup(const ChoiceList* list) const {
    if (list->count() == 0) {
        return std::nullopt;
    }
    if (list == ui_.ListBox1) {
        for (int button = cat::FirstCategoryButton; button <= cat::LastCategoryButton; ++button) {
            if (ui_.RadioButton(button)->isChecked()) {
                return cat::categoryOnButton(button).id;
            }
        }
    } else if (list == ui_.ListBox2) {
        for (const cat::DoomstoneKind& kind : cat::DoomstoneKinds) {
            if (ui_.RadioButton(kind.button)->isChecked()) {
                return kind.id;
            }
        }
    } else if (list == ui_.ListBox3) {
        for (const cat::CityDirectory& city : cat::CityDirectories) {
            if (ui_.RadioButton(city.button)->isChecked()) {
                return city.id;
            }
        }
    }
    return std::nullopt;
}

std::optional<TForm1::TableRow> TForm1::markTarget() const {
    const QWidget* focus = QApplication::focusWidget();
    if (ui_.Finder->isVisible() && focus != nullptr && ui_.Finder->isAncestorOf(focus)) {
        const std::optional<finder::Location> where = ui_.Finder->current();
        if (!where) {
            return std::nullopt;
        }
        return TableRow{where->group, where->row};
    }
    // The list of the page shown, in the pages' order: Standard, Cities, Extras.
    const std::array<const ChoiceList*, 3> lists{ui_.ListBox1, ui_.ListBox3, ui_.ListBox2};
    const int page = ui_.TabbedNotebook1->currentIndex();
    if (page < 0 || page >= static_cast<int>(lists.size())) {
        return std::nullopt;
    }
    const ChoiceList* list = lists.at(static_cast<std::size_t>(page));
    const std::optional<finder::Group> group = shownGroup(list);
    if (!group) {
        return std::nullopt;
    }
    const std::optional<std::size_t> row =
        cat::rowForListPosition(list->ItemIndex(), rowCount(*group));
    if (!row) {
        return std::nullopt;
    }
    return TableRow{*group, *row};
}

void TForm1::toggleFound(const TableRow& target) {
    tellStore(found_->toggle(rowKey(target.group, target.row)));
    showFound();
    // Told as a notification: the entry's name, found or not, and its list's count.
    const found::Change& change = found_->lastChange();
    QString told = QString::fromStdString(change.key.name) +
                   (change.found ? QStringLiteral(", found") : QStringLiteral(", not found"));
    for (const ChoiceList* list : {ui_.ListBox1, ui_.ListBox2, ui_.ListBox3}) {
        const std::optional<finder::Group> group = shownGroup(list);
        if (group && rowKey(*group, 1).table == change.key.table) {
            told += QStringLiteral(". %1 of %2 found").arg(list->foundCount()).arg(list->count());
        }
    }
    ui_.MarkAnnouncer->say(told);
}

void TForm1::FoundToggle() {
    if (const std::optional<TableRow> target = markTarget()) {
        toggleFound(*target);
    }
}

void TForm1::FoundUndo() {
    const std::optional<found::StoreNews> news = found_->undo();
    if (!news) {
        return;
    }
    tellStore(*news);
    showFound();
    const found::Change& change = found_->lastChange();
    ui_.MarkAnnouncer->say(
        QString::fromStdString(change.key.name) +
        (change.found ? QStringLiteral(", found") : QStringLiteral(", not found")));
}

void TForm1::showFound() {
    const std::array<std::pair<ChoiceList*, QLabel*>, 3> counted{{{ui_.ListBox1, ui_.FoundCount1},
                                                                  {ui_.ListBox2, ui_.FoundCount2},
                                                                  {ui_.ListBox3, ui_.FoundCount3}}};
    for (const auto& [list, count] : counted) {
        if (const std::optional<finder::Group> group = shownGroup(list)) {
            for (int position = 0; position < list->count(); ++position) {
                list->setFound(position, found_->isFound(rowKey(
                                             *group, static_cast<std::size_t>(position) + 1)));
            }
        }
        countFound(list, count);
    }
    markChosenKind();
    ui_.Finder->showFound();
}

void TForm1::countFound(ChoiceList* list, QLabel* count) {
    const int found = list->foundCount();
    if (found == 0) {
        count->hide();
        return;
    }
    count->setText(QStringLiteral("%1 of %2 found").arg(found).arg(list->count()));
    count->show();
}

void TForm1::tellStore(const found::StoreNews& news) {
    for (const std::string& problem : storeProblems(news)) {
        ui_.StatusBar1->setPanelText(0, QString::fromStdString(problem));
        std::fprintf(stderr, "velmora-map: %s\n", problem.c_str());
    }
}

void TForm1::popUpFoundMenu(const TableRow& target, QWidget* over, QPoint at) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* found = menu->addAction(QStringLiteral("Found"));
    found->setCheckable(true);
    found->setChecked(found_->isFound(rowKey(target.group, target.row)));
    // Shown beside it, as the window's own key for the same.
    found->setShortcut(foundAction_->shortcut());
    connect(found, &QAction::triggered, this, [this, target] { toggleFound(target); });
    menu->popup(over->mapToGlobal(at));
}

void TForm1::ListContextMenu(ChoiceList* list, QPoint at) {
    const QListWidgetItem* item = list->itemAt(at);
    const std::optional<finder::Group> group = shownGroup(list);
    if (item == nullptr || !group) {
        return;
    }
    if (const std::optional<std::size_t> row =
            cat::rowForListPosition(list->row(item), rowCount(*group))) {
        popUpFoundMenu({*group, *row}, list->viewport(), at);
    }
}

void TForm1::Image1ContextMenu(QPoint at) {
    const std::optional<std::size_t> mark = ui_.Image1->markAt(at);
    if (mark && *mark < markedRows_.size()) {
        popUpFoundMenu(markedRows_[*mark], ui_.Image1, at);
    }
}

void TForm1::Pokaz(std::string_view Name, std::string_view XText, std::string_view YText) {
    // Both texts are converted before anything changes, so a bad one changes nothing.
    const std::optional<std::int32_t> x = cat::StrToInt(XText);
    const std::optional<std::int32_t> y = cat::StrToInt(YText);
    if (!x || !y) {
        return;
    }
    // A place is always shown at 1:1, as designed.
    resetScale();
    ScrollBox* view = ui_.ScrollBox1;
    const geo::PicturePoint place{*x, *y};
    const geo::Size viewOuter = view->outerSize();
    const geo::ScrollPosition wanted = geo::centringPosition(place, viewOuter);
    {
        // The overview is redrawn once, below, with the view where it ends up.
        const QSignalBlocker quiet(view);
        view->setVerticalPosition(wanted.vertical);
        view->setHorizontalPosition(wanted.horizontal);
    }
    ui_.Label1->setVisible(true);
    view->setLabelPosition(geo::labelPosition(place, viewOuter, image1Size()));
    ui_.Label1->setText(latin1(Name));
    ui_.Label1->adjustSize();
    // A long name, or a place near the bottom, would run out of sight: the label moves in.
    view->setLabelPosition(
        geo::fitLabel(view->labelPosition(), {ui_.Label1->width(), ui_.Label1->height()},
                      geo::placeInView(place, view->position()), view->visibleSize()));
    // A list with the keyboard has its entry told as it becomes current, with where it is: the
    // name is not told again.
    const bool toldByList = qobject_cast<const ChoiceList*>(QApplication::focusWidget()) != nullptr;
    ui_.StatusBar1->setPanelText(
        0, Name, toldByList ? StatusBar::Notice::AlreadyTold : StatusBar::Notice::Told);
    located_ = place;
    labelFromPlace_ = {ui_.Label1->x() - place.x, ui_.Label1->y() - place.y};
    markChosenKind();
    const geo::Rect shown = geo::viewRectangle(view->position(), viewOuter);
    Ramka(shown.left, shown.top, shown.right, shown.bottom);
    describeView();
}

void TForm1::Ramka(int x1, int y1, int x2, int y2) {
    OverviewMarks marks;
    if (BigMapShown) {
        const geo::Size image2{ui_.Image2->width(), ui_.Image2->height()};
        marks.frame = geo::overviewFrame({x1, y1, x2, y2}, framedPictureSize(), image2);
    }
    for (std::size_t i = 0; i < geo::CityMarkers.size(); ++i) {
        marks.checked.at(i) = shownCity_ == geo::CityMarkers.at(i).id;
    }
    // The same marks again draw the same picture: following the view, most scroll steps move
    // the frame by less than an overview pixel.
    if (drawnMarks_ == marks) {
        return;
    }
    drawnMarks_ = marks;
    QImage& overview = markedOverview_.fresh(pictures_->overview());
    Canvas canvas(overview);
    const std::optional<geo::Rect> framed = marks.frame;
    QString marked;
    if (framed) {
        const geo::Rect frame = *framed;
        canvas.MoveTo(frame.left, frame.top);
        canvas.LineTo(frame.left, frame.bottom);
        canvas.MoveTo(frame.left, frame.bottom);
        canvas.LineTo(frame.right, frame.bottom);
        canvas.MoveTo(frame.right, frame.bottom);
        canvas.LineTo(frame.right, frame.top);
        canvas.MoveTo(frame.right, frame.top);
        canvas.LineTo(frame.left, frame.top);
    }
    for (std::size_t i = 0; i < geo::CityMarkers.size(); ++i) {
        const geo::CityMarker& marker = geo::CityMarkers.at(i);
        if (marks.checked.at(i)) {
            const geo::Rect& m = marker.bounds;
            canvas.Ellipse(m.left, m.top, m.right, m.bottom);
            marked = ui_.RadioButton(cat::city(marker.id).button)->text();
        }
    }
    markedOverview_.drawn(canvas.touched());
    ui_.Image2->setPicture(overview, markedOverview_.changed());
    ui_.Image2->describeMarks(framed, marked);
}

void TForm1::redrawFrameForView() {
    if (!BigMapShown) {
        return;
    }
    const geo::Rect view =
        geo::pictureRectInView(ui_.ScrollBox1->position(), ui_.ScrollBox1->outerSize(),
                               framedPictureSize(), zoom_.scale());
    Ramka(view.left, view.top, view.right, view.bottom);
}

cat::MapPoint TForm1::pictureMiddle() const {
    const geo::PicturePoint centre =
        zoom_.middle(ui_.ScrollBox1->position(), ui_.ScrollBox1->outerSize(), shownPictureSize());
    return {centre.x, centre.y};
}

QString TForm1::viewPlaceInWords(bool withLocated) const {
    const cat::MapPoint middle = pictureMiddle();
    const std::string located = withLocated && ui_.Label1->isVisibleTo(ui_.ScrollBox1)
                                    ? ui_.Label1->text().toStdString()
                                    : std::string();
    return QString::fromStdString(
        shownCity_ ? cat::cityViewInWords(cat::city(*shownCity_), middle, located)
                   : cat::provinceViewInWords(middle, located));
}

std::string TForm1::viewPlace() const {
    const cat::MapPoint middle = pictureMiddle();
    if (shownCity_) {
        const cat::CityDirectory& city = cat::city(*shownCity_);
        return std::string(cat::partOf(city.size, middle.x, middle.y));
    }
    // The region and the city nearest, not the way to it, which turns with every step.
    const cat::PointInWords words = cat::pointInWords(middle);
    const std::string& relation = words.relation;
    const std::size_t of = relation.rfind(" of ");
    return std::string(words.region->name) + '|' +
           (of == std::string::npos ? relation : relation.substr(of + 4));
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_.ScrollBox1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == OverviewKey &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        // The overview's words, which the eye reads off the side panel, on the map's own key.
        announcer_->sayAgain(ui_.Image2->accessibleDescription());
        return true;
    }
    if (watched == ui_.ScrollBox1 && event->type() == QEvent::KeyPress) {
        // Looked at once the view has taken the key and moved; a zoom step tells itself.
        QTimer::singleShot(0, this, [this, before = viewPlace(), scale = zoom_.scale()] {
            if (zoom_.scale() == scale && viewPlace() != before) {
                announcer_->say(viewPlaceInWords(false));
            }
        });
    }
    return QWidget::eventFilter(watched, event);
}

QString TForm1::viewInWords() const {
    // Zoomed out, the scale is told after where the view is.
    QString described = viewPlaceInWords(true);
    const QString scale = mapScaleText(zoom_.scale(), zoom_.wholePicture(), BigMapShown);
    if (!scale.isEmpty()) {
        described = described.isEmpty() ? scale : described + QStringLiteral(", ") + scale;
    }
    return described;
}

void TForm1::describeView() { ui_.ScrollBox1->describeNow(); }

void TForm1::scrollViewTo(geometry::ScrollPosition target) {
    {
        // One redraw of the frame for the whole move, not one per scroll bar.
        const QSignalBlocker quiet(ui_.ScrollBox1);
        ui_.ScrollBox1->setHorizontalPosition(target.horizontal);
        ui_.ScrollBox1->setVerticalPosition(target.vertical);
    }
    redrawFrameForView();
    ui_.ScrollBox1->describeWhenAsked();
}

void TForm1::nameMap(const QString& panelText, const QString& viewName) {
    ui_.StatusBar1->setPanelText(1, panelText);
    ui_.ScrollBox1->setMapName(viewName);
}

void TForm1::enableControls() {
    // The category list waits for the first category or doomstone kind; nothing else waits.
    ui_.ListBox1->setEnabled(provinceListsOpened_);
    ui_.ListBox2->setEnabled(true);
    ui_.ListBox3->setEnabled(true);
}

void TForm1::duzamapa() {
    nameMap(ProvinceMapName, ProvinceViewName);
    provinceListsOpened_ = true;
    enableControls();
    ui_.ListBox2->clear();
    ui_.ListBox1->clear();
    if (BigMapShown) {
        return;
    }
    announcer_->say(ProvinceMapSaid);
    PictureHolder& province = pictures_->province();
    showPicture(province, std::nullopt);
    located_.reset();
    // Back on the province at 1:1, at the same offsets as the city map had.
    resetScale();
    ui_.ScrollBox1->setRanges(province.size().width(), province.size().height());
    ui_.Label1->clear();
    ui_.Label1->setVisible(false);
    showAtScale();
    // The overview shows what is in view as soon as the province map is back.
    redrawFrameForView();
    describeView();
}

void TForm1::zerowanie() {
    ui_.ListBox3->clear();
    ui_.Label1->clear();
    ui_.Label1->setVisible(false);
    located_.reset();
    resetScale();
    const QSize city = ui_.Image1->picture()->size();
    ui_.ScrollBox1->setRanges(city.width(), city.height());
    ui_.ScrollBox1->setVerticalPosition(0);
    ui_.ScrollBox1->setHorizontalPosition(0);
    showAtScale();
    Ramka(1, 2, 3, 4);
    describeView();
}

void TForm1::sprawdz(int x, int y) {
    ui_.StatusBar1->setPanelText(0, geo::regionNameAt(cat::HoverRegions.rows(), {x, y}));
}

void TForm1::chooseCategory(int button) {
    duzamapa();
    const cat::CategoryTable& category = cat::categoryOnButton(button);
    ui_.ListBox1->fill(cat::listContent(category.places), cat::placeDescriptions(category));
    showFound();
}

void TForm1::locateRow(std::span<const cat::PlaceEntry> table, int listPosition) {
    const std::optional<std::size_t> row = cat::rowForListPosition(listPosition, table.size());
    if (!row) {
        return;
    }
    const cat::PlaceEntry& place = table[*row - 1];
    Pokaz(place.Name, place.X, place.Y);
}

void TForm1::RadioButton1Click() { chooseCategory(1); }
void TForm1::RadioButton2Click() { chooseCategory(2); }
void TForm1::RadioButton3Click() { chooseCategory(3); }
void TForm1::RadioButton4Click() { chooseCategory(4); }
void TForm1::RadioButton5Click() { chooseCategory(5); }
void TForm1::RadioButton6Click() { chooseCategory(6); }
void TForm1::RadioButton7Click() { chooseCategory(7); }
void TForm1::RadioButton8Click() { chooseCategory(8); }
void TForm1::RadioButton9Click() { chooseCategory(9); }
void TForm1::RadioButton10Click() { chooseCategory(10); }

void TForm1::ListBox1Click() {
    const int position = ui_.ListBox1->ItemIndex();
    for (int button = cat::FirstCategoryButton; button <= cat::LastCategoryButton; ++button) {
        if (ui_.RadioButton(button)->isChecked()) {
            locateRow(cat::categoryOnButton(button).places, position);
        }
    }
}

void TForm1::chooseDoomstoneKind(int button) {
    duzamapa();
    const cat::DoomstoneKind& kind = cat::doomstoneKindOnButton(button);
    ui_.ListBox2->fill(cat::stoneNames(kind), cat::stoneDescriptions(kind));
    showFound();
}

void TForm1::RadioButton11Click() { chooseDoomstoneKind(11); }
void TForm1::RadioButton12Click() { chooseDoomstoneKind(12); }

void TForm1::ListBox2Click() {
    const int position = ui_.ListBox2->ItemIndex();
    for (const cat::DoomstoneKind& kind : cat::DoomstoneKinds) {
        if (!ui_.RadioButton(kind.button)->isChecked()) {
            continue;
        }
        const std::optional<std::size_t> row =
            cat::rowForListPosition(position, cat::stoneCount(kind));
        if (!row) {
            continue;
        }
        const cat::PlaceEntry stone = cat::stonePlace(kind, *row);
        Pokaz(stone.Name, stone.X, stone.Y);
        const cat::EffectLines lines = cat::stoneEffects(kind, *row);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            ui_.EffectLabels[i]->setText(QString::fromStdString(lines[i]));
            ui_.EffectLabels[i]->adjustSize();
        }
    }
}

void TForm1::putInView(PictureHolder& holder, std::optional<catalogue::CityId> city) {
    ui_.Image1->setPicture(holder);
    shownCity_ = city;
    BigMapShown = !city;
}

void TForm1::showPicture(PictureHolder& holder, std::optional<catalogue::CityId> city) {
    // Its callers go on to draw it at 1:1, with no copies to make.
    putInView(holder, city);
    pictures_->shown(holder);
}

void TForm1::openCity(int button) {
    const cat::CityDirectory& city = cat::cityOnButton(button);
    nameMap(ui_.RadioButton(button)->text(), ui_.RadioButton(button)->text());
    showPicture(pictures_->city(city.id), city.id);
    zerowanie();
    ui_.ListBox3->fill(cat::listContent(city.places), cat::buildingDescriptions(city));
    announcer_->say(QStringLiteral("%1's map").arg(ui_.RadioButton(button)->text()));
    showFound();
}

void TForm1::RadioButton13Click() { openCity(13); }
void TForm1::RadioButton14Click() { openCity(14); }
void TForm1::RadioButton15Click() { openCity(15); }
void TForm1::RadioButton16Click() { openCity(16); }
void TForm1::RadioButton17Click() { openCity(17); }
void TForm1::RadioButton18Click() { openCity(18); }
void TForm1::RadioButton19Click() { openCity(19); }
void TForm1::RadioButton20Click() { openCity(20); }

void TForm1::ListBox3Click() {
    const int position = ui_.ListBox3->ItemIndex();
    for (const cat::CityDirectory& city : cat::CityDirectories) {
        if (ui_.RadioButton(city.button)->isChecked()) {
            locateRow(city.places, position);
        }
    }
}

void TForm1::TabbedNotebook1Change(int NewTab) {
    ui_.ListBox1->clear();
    ui_.ListBox2->clear();
    ui_.ListBox3->clear();
    for (ChoiceButton* button : ui_.RadioButtons) {
        button->uncheck();
    }
    markChosenKind();
    // A turn by the keys on a page tells the page, once the focus has landed on it; on the tabs
    // the tab tells it, and the finder tells where it goes.
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || !ui_.TabbedNotebook1->isAncestorOf(focus) ||
        focus == ui_.TabbedNotebook1->tabBar()) {
        return;
    }
    QTimer::singleShot(0, this, [this, NewTab] { tellPage(NewTab); });
}

void TForm1::tellPage(int page) {
    if (ui_.TabbedNotebook1->currentIndex() != page) {
        return;
    }
    QString said = ui_.TabbedNotebook1->tabText(page);
    QWidget* focus = QApplication::focusWidget();
    // The group the focus lands in; the control itself the focus tells.
    const QWidget* group = nullptr;
    if (const auto* button = qobject_cast<const ChoiceButton*>(focus); button != nullptr) {
        group = button->group();
    }
    for (const QWidget* up = focus; group == nullptr && up != nullptr; up = up->parentWidget()) {
        group = qobject_cast<const QGroupBox*>(up);
    }
    // A group named as the control in it, a memo's frame, is told by the control.
    if (const auto* box = qobject_cast<const QGroupBox*>(group);
        box != nullptr && (focus == nullptr || box->title() != focus->accessibleName())) {
        said += QStringLiteral(", ") + box->title();
    }
    announcer_->say(said);
}

void TForm1::Image1Click() {
    const QPoint pointer = pointer_->globalPosition();
    const geo::ScreenPoint origin = ui_.ScrollBox1->visibleOrigin();
    scrollViewTo(geo::mapClickAtScale({pointer.x() - origin.x, pointer.y() - origin.y},
                                      ui_.ScrollBox1->position(), ui_.ScrollBox1->outerSize(),
                                      zoom_.scale()));
}

void TForm1::Image2Click() {
    if (!BigMapShown) {
        return;
    }
    const QPoint pointer = pointer_->globalPosition();
    const QPoint corner = ui_.Image2->mapToGlobal(QPoint(0, 0));
    const geo::OverviewPoint clicked =
        geo::overviewPointUnderPointer({pointer.x(), pointer.y()}, {corner.x(), corner.y()});
    scrollViewTo(geo::overviewClickAtScale(clicked, {ui_.Image2->width(), ui_.Image2->height()},
                                           framedPictureSize(), ui_.ScrollBox1->outerSize(),
                                           zoom_.scale()));
}

void TForm1::Image2FrameGrabbed() { frameGrabbedAt_ = ui_.ScrollBox1->position(); }

void TForm1::Image2FrameDragged(geometry::OverviewPoint press, geometry::OverviewPoint current) {
    if (!BigMapShown) {
        return;
    }
    scrollViewTo(geo::overviewDragAtScale(
        press, current, frameGrabbedAt_, {ui_.Image2->width(), ui_.Image2->height()},
        framedPictureSize(), ui_.ScrollBox1->visibleSize(), zoom_.scale()));
}

void TForm1::ScrollBox1Click() { redrawFrameForView(); }

void TForm1::ScrollBox1CanResize() {
    // The steps follow the view's size: the whole picture stays whole, any other step stays
    // where it can.
    zoomTo(zoom_.refit(shownPictureSize(), ui_.ScrollBox1->room()), viewMiddle());
    redrawFrameForView();
    // The middle the words tell of moves with the view's size.
    describeView();
}

void TForm1::Timer1Timer() {
    // Over a city map the province's places are not named.
    if (!BigMapShown) {
        return;
    }
    const QPoint pointer = pointer_->globalPosition();
    const geo::ScreenPoint origin = ui_.ScrollBox1->visibleOrigin();
    const geo::ViewPoint inView{pointer.x() - origin.x, pointer.y() - origin.y};
    if (!geo::insideVisibleArea(inView, ui_.ScrollBox1->visibleSize())) {
        return;
    }
    // The open finder covers that part of the map: the pointer rests on the finder.
    if (ui_.Finder->isVisible() &&
        ui_.Finder->rect().contains(ui_.Finder->mapFromGlobal(pointer))) {
        return;
    }
    const geo::PicturePoint point =
        geo::picturePointAtScale(inView, ui_.ScrollBox1->position(), zoom_.scale());
    sprawdz(point.x, point.y);
}

void TForm1::FinderOpen() { ui_.Finder->open(QApplication::focusWidget()); }

FinderPanel::ViewSpot TForm1::viewSpot() const { return {shownCity_, pictureMiddle()}; }

void TForm1::FinderChosen(finder::Location where) {
    // As a person would: the page (with its reset), the button (which fills the list or opens
    // the city map), then the entry, which locates.
    struct Way {
        int button;
        ChoiceList* list;
    };
    const Way way = std::visit(
        [this](auto id) -> Way {
            using Id = decltype(id);
            if constexpr (std::is_same_v<Id, cat::CategoryId>) {
                return {cat::category(id).button, ui_.ListBox1};
            } else if constexpr (std::is_same_v<Id, cat::CityId>) {
                return {cat::city(id).button, ui_.ListBox3};
            } else {
                return {cat::doomstoneKind(id).button, ui_.ListBox2};
            }
        },
        where.group);
    ui_.TabbedNotebook1->setCurrentIndex(static_cast<int>(where.page()));
    ui_.RadioButton(way.button)->click();
    // The list takes the focus before its entry is chosen, so that a screen reader tells the
    // entry, with where it is, as it becomes current.
    ChoiceList* list = way.list;
    list->setFocus(Qt::OtherFocusReason);
    list->choose(static_cast<int>(where.row) - 1);
}

} // namespace velmora::app
