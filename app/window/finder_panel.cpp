#include "app/window/finder_panel.h"

#include "app/access/accessible.h"
#include "app/window/choice_list.h"
#include "catalogue/where.h"
#include "finder/near.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace velmora::app {
namespace {

// As many results as a player reads at a glance; a closer name comes with more letters.
constexpr std::size_t MostResults = 12;
constexpr int ResultRowsShown = 8;
constexpr int Margin = 3;
// What a result's description is before ", found" is added to it.
constexpr int BaseDescriptionRole = Qt::UserRole + 2;

QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Where a result is, in words: its whereabouts as the catalogue tells them.
catalogue::Whereabouts whereabouts(const finder::Location& where) {
    struct Tell {
        std::size_t row;
        catalogue::Whereabouts operator()(catalogue::CategoryId id) const {
            return catalogue::placeWhereabouts(catalogue::category(id), row);
        }
        catalogue::Whereabouts operator()(catalogue::CityId id) const {
            return catalogue::buildingWhereabouts(catalogue::city(id), row);
        }
        catalogue::Whereabouts operator()(catalogue::DoomstoneKindId id) const {
            return catalogue::doomstoneWhereabouts(catalogue::doomstoneKind(id), row);
        }
    };
    return std::visit(Tell{where.row}, where.group);
}

// What assistive technology hears of a result after its name: where it is as a sentence, and of
// a doomstone its effects too, as the Extras page's list tells them.
QString description(const finder::Location& where) {
    if (const auto* kind = std::get_if<catalogue::DoomstoneKindId>(&where.group)) {
        return QString::fromStdString(
            catalogue::stoneDescription(catalogue::doomstoneKind(*kind), where.row));
    }
    return QString::fromStdString(whereabouts(where).sentence);
}

// "Bleak Flats Cave, cave, West Weald, 1.4 leagues north-west of Skingrad": the name and where it
// is, so that rows sharing a name are told apart by where they are. Assistive technology hears
// the name, then its description.
QListWidgetItem* resultItem(const finder::Result& result) {
    const catalogue::Whereabouts where = whereabouts(result.where);
    const QString name = latin1(result.name);
    auto* item =
        new QListWidgetItem(name + QStringLiteral(", ") + QString::fromStdString(where.brief));
    item->setData(Qt::AccessibleTextRole, name);
    const QString told = description(result.where);
    item->setData(BaseDescriptionRole, told);
    item->setData(Qt::AccessibleDescriptionRole, told);
    return item;
}

// "Bleak Flats Cave, cave, 300 paces north-west": the name, what it is, and how far and which way
// it is from the middle of the view. Assistive technology hears the name, then the rest as a
// sentence, and of a doomstone its effects.
QListWidgetItem* nearItem(const finder::Near& near) {
    const QString name = latin1(near.name);
    const std::string line = finder::nearInWords(near);
    auto* item = new QListWidgetItem(latin1(line));
    item->setData(Qt::AccessibleTextRole, name);
    // The line goes on after the name and its comma.
    QString rest = latin1(line).mid(name.size() + 2);
    rest.front() = rest.front().toUpper();
    if (const auto* kind = std::get_if<catalogue::DoomstoneKindId>(&near.where.group)) {
        rest += QStringLiteral(". ") +
                QString::fromStdString(catalogue::effectsInWords(
                    catalogue::stoneEffects(catalogue::doomstoneKind(*kind), near.where.row)));
    }
    item->setData(BaseDescriptionRole, rest);
    item->setData(Qt::AccessibleDescriptionRole, rest);
    return item;
}

// The list of results. While the field has the keyboard, moving through the list is told by the
// field, so the list sends no focus or selection of its own then: a screen reader would follow
// it into the list, away from where the user types. Entered, it tells the row already current,
// which it did not tell as it became so.
class ResultList final : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    // After the list's own focus, which the toolkit tells once the list has taken it.
    void focusInEvent(QFocusEvent* event) override {
        QListWidget::focusInEvent(event);
        QMetaObject::invokeMethod(this, &ResultList::tellCurrent, Qt::QueuedConnection);
    }

private:
    void tellCurrent() {
        const QModelIndex current = currentIndex();
        if (hasFocus() && current.isValid() && QAccessible::isActive()) {
            QAccessibleEvent told(this, QAccessible::Focus);
            told.setChild(current.row());
            QAccessible::updateAccessibility(&told);
        }
    }

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
        if (hasFocus()) {
            QListWidget::currentChanged(current, previous);
        } else {
            // NOLINTNEXTLINE(bugprone-parent-virtual-call): past the list's own telling
            QAbstractItemView::currentChanged(current, previous);
        }
    }
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override {
        if (hasFocus()) {
            QListWidget::selectionChanged(selected, deselected);
        } else {
            // NOLINTNEXTLINE(bugprone-parent-virtual-call): past the list's own telling
            QAbstractItemView::selectionChanged(selected, deselected);
        }
    }
};

QString countText(std::size_t count, bool more) {
    if (count == 0) {
        return FinderPanel::NothingFound;
    }
    if (more) {
        return QStringLiteral("The first %1 places found").arg(count);
    }
    return count == 1 ? QStringLiteral("1 place found")
                      : QStringLiteral("%1 places found").arg(count);
}

QString nearCountText(std::size_t count) {
    if (count == 0) {
        return {};
    }
    return count == 1 ? QStringLiteral("1 place near the middle of the view")
                      : QStringLiteral("%1 places near the middle of the view").arg(count);
}

} // namespace

const QString FinderPanel::NothingFound = QStringLiteral("No place of that name");

FinderPanel::FinderPanel(QWidget* parent)
    : QFrame(parent), field_(new QLineEdit(this)), results_(new ResultList(this)),
      announcer_(new Announcer(this)) {
    setObjectName(QStringLiteral("Finder"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    setAccessibleName(QStringLiteral("Finder"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->setSpacing(Margin);
    layout->addWidget(field_);
    layout->addWidget(results_);

    field_->setObjectName(QStringLiteral("FinderField"));
    field_->setAccessibleName(QStringLiteral("Find a place"));
    field_->setPlaceholderText(QStringLiteral("Find a place"));
    field_->setClearButtonEnabled(false);
    // Cut where no name could still match, so that a burst of keys of any length costs no more
    // than a short query: the field takes no more, and its text stays short to lay out.
    field_->setMaxLength(static_cast<int>(finder::Index::MaxQueryLength));
    field_->installEventFilter(this);

    results_->setObjectName(QStringLiteral("FinderResults"));
    results_->setAccessibleName(QStringLiteral("Places found"));
    results_->setSelectionMode(QAbstractItemView::SingleSelection);
    results_->setUniformItemSizes(true);
    results_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    results_->setItemDelegate(
        new FoundTickDelegate(0, FoundTickDelegate::Overflow::Elide, results_));
    results_->installEventFilter(this);
    fitResults();

    connect(field_, &QLineEdit::textChanged, this, &FinderPanel::search);
    connect(results_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { choose(results_->row(item)); });
    hide();
}

void FinderPanel::open(QWidget* returnTo) {
    if (!isVisible()) {
        returnTo_ = returnTo;
    }
    // An empty field lists what is near the view as it is now; a query is kept as it was left.
    if (field_->text().trimmed().isEmpty()) {
        listNear();
    }
    show();
    raise();
    // The focus first, then the selection: a screen reader names the field on its focus, and a
    // selection made as the focus arrives would make it take the field as already named.
    field_->setFocus(Qt::OtherFocusReason);
    field_->selectAll();
}

void FinderPanel::close() {
    // The focus goes back first, so that hiding the finder does not pass it on to a neighbour.
    if (returnTo_ != nullptr) {
        returnTo_->setFocus(Qt::OtherFocusReason);
    }
    hide();
}

void FinderPanel::search(const QString& query) {
    if (query.trimmed().isEmpty()) {
        listNear();
        return;
    }
    const QByteArray text = query.toUtf8();
    // One more than is shown tells whether there are more.
    index_.search({text.constData(), static_cast<std::size_t>(text.size())}, found_,
                  MostResults + 1);
    const bool more = found_.size() > MostResults;
    if (more) {
        found_.pop_back();
    }
    results_->clear();
    for (const finder::Result& result : found_) {
        results_->addItem(resultItem(result));
    }
    if (found_.empty()) {
        // Said in the list itself, where the eye and the reader look, but never chosen.
        auto* nothing = new QListWidgetItem(NothingFound, results_);
        nothing->setFlags(Qt::ItemIsEnabled);
    }
    showFound();
    if (!found_.empty()) {
        results_->setCurrentRow(0);
    }
    fitResults();
    announce(countText(found_.size(), more));
}

void FinderPanel::listNear() {
    found_.clear();
    results_->clear();
    if (viewSpot_) {
        const ViewSpot spot = viewSpot_();
        const std::vector<finder::Near> near =
            spot.city ? finder::nearInCity(catalogue::city(*spot.city), spot.middle, NearPlaces)
                      : finder::nearOnProvince(spot.middle, NearPlaces);
        for (const finder::Near& place : near) {
            found_.push_back({.name = place.name, .where = place.where});
            results_->addItem(nearItem(place));
        }
    }
    showFound();
    if (!found_.empty()) {
        results_->setCurrentRow(0);
    }
    fitResults();
    announce(nearCountText(found_.size()));
}

std::optional<finder::Location> FinderPanel::current() const {
    const int row = results_->currentRow();
    if (row < 0 || static_cast<std::size_t>(row) >= found_.size()) {
        return std::nullopt;
    }
    return found_[static_cast<std::size_t>(row)].where;
}

void FinderPanel::setFoundTest(std::function<bool(const finder::Location&)> isFound) {
    isFound_ = std::move(isFound);
    showFound();
}

void FinderPanel::showFound() {
    for (std::size_t i = 0; i < found_.size(); ++i) {
        const finder::Location& where = found_[i].where;
        const bool found = isFound_ && isFound_(where);
        QListWidgetItem* item = results_->item(static_cast<int>(i));
        if (item == nullptr || item->data(FoundRole).toBool() == found) {
            continue;
        }
        item->setData(FoundRole, found);
        const QString told = item->data(BaseDescriptionRole).toString();
        item->setData(Qt::AccessibleDescriptionRole,
                      found ? told + QStringLiteral(", found") : told);
    }
}

void FinderPanel::fitResults() {
    // As tall as its entries, one at least and a screenful at most, so the map shows below.
    const int rows = std::clamp(results_->count(), 1, ResultRowsShown);
    const int rowHeight = std::max(results_->sizeHintForRow(0), results_->fontMetrics().height());
    results_->setFixedHeight(rows * rowHeight + 2 * results_->frameWidth());
    resize(width(), sizeHint().height());
}

void FinderPanel::announce(const QString& count) {
    // Told as it changes; the field's description keeps it for the return to the field. The list
    // has none: entered, it tells its size and its current row, and the count again is noise.
    if (field_->accessibleDescription() == count) {
        return;
    }
    field_->setAccessibleDescription(count);
    // Before the field has the focus, the focus tells its description as it arrives.
    if (field_->hasFocus()) {
        announcer_->say(count);
    }
}

void FinderPanel::moveCurrent(int by) {
    if (found_.empty()) {
        return;
    }
    const int last = static_cast<int>(found_.size()) - 1;
    results_->setCurrentRow(std::clamp(results_->currentRow() + by, 0, last));
    // The field keeps the keyboard, so the result now under the cursor is told beside it.
    const QListWidgetItem* current = results_->currentItem();
    announcer_->say(current->data(Qt::AccessibleTextRole).toString() + QStringLiteral(". ") +
                    current->data(Qt::AccessibleDescriptionRole).toString());
}

void FinderPanel::choose(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= found_.size()) {
        return;
    }
    const finder::Location where = found_[static_cast<std::size_t>(row)].where;
    // Going there puts the focus where the place is shown; only then does the finder go.
    emit chosen(where);
    hide();
}

bool FinderPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QFrame::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        choose(results_->currentRow());
        return true;
    case Qt::Key_Up:
        if (watched == field_) {
            moveCurrent(-1);
            return true;
        }
        break;
    case Qt::Key_Down:
        if (watched == field_) {
            moveCurrent(1);
            return true;
        }
        break;
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

bool FinderPanel::focusNextPrevChild(bool next) {
    if (!isVisible()) {
        return QFrame::focusNextPrevChild(next);
    }
    // While open, Tab goes between the field and the list and does not wander into the window.
    if (field_->hasFocus() && !found_.empty()) {
        results_->setFocus(Qt::TabFocusReason);
    } else {
        field_->setFocus(Qt::TabFocusReason);
    }
    return true;
}

} // namespace velmora::app
