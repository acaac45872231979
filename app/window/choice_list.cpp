#include "app/window/choice_list.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <algorithm>

namespace velmora::app {
namespace {

// The tick: its box beside the name, the gap before it and the stroke it is drawn with.
constexpr int TickWidth = 8;
constexpr int TickHeight = 7;
constexpr int TickGap = 3;
constexpr qreal TickPen = 1.8;
const QColor TickColour{0, 122, 40};
// An entry's own description, kept beside the one told, which ends with FoundSuffix when found.
constexpr int BaseDescriptionRole = Qt::UserRole + 2;
const QString FoundSuffix = QStringLiteral(", found");
// The narrowest a condensed name is drawn, in percent of the face's width.
constexpr int NarrowestStretch = 50;

QStyle* styleOf(const QStyleOptionViewItem& option) {
    return option.widget != nullptr ? option.widget->style() : QApplication::style();
}

// Where the style draws an entry's text, inside the margins it leaves beside it.
QRect textArea(const QStyleOptionViewItem& option) {
    QStyle* style = styleOf(option);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    return style->subElementRect(QStyle::SE_ItemViewItemText, &option, option.widget)
        .adjusted(margin, 0, -margin, 0);
}

} // namespace

FoundTickDelegate::FoundTickDelegate(int itemHeight, Overflow overflow, QObject* parent)
    : QStyledItemDelegate(parent), itemHeight_(itemHeight), overflow_(overflow) {}

QSize FoundTickDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    const QSize hint = QStyledItemDelegate::sizeHint(option, index);
    return {hint.width(), itemHeight_ > 0 ? itemHeight_ : hint.height()};
}

QRect FoundTickDelegate::tickRect(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QRect area = textArea(item);
    const int afterName = area.left() + item.fontMetrics.horizontalAdvance(item.text) + TickGap;
    const int left = std::min(afterName, area.right() + 1 - TickWidth);
    return {left, area.center().y() - TickHeight / 2, TickWidth, TickHeight};
}

void FoundTickDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    if (!index.data(FoundRole).toBool()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QRect tick = tickRect(option, index);
    const int room = tick.left() - TickGap - textArea(item).left();
    if (item.fontMetrics.horizontalAdvance(item.text) > room) {
        if (overflow_ == Overflow::Elide) {
            item.text = item.fontMetrics.elidedText(item.text, Qt::ElideRight, room);
        } else {
            // The whole name, a little narrower, as the lists fit their longest names.
            const int full = item.font.stretch() > 0 ? item.font.stretch() : QFont::Unstretched;
            int stretch = full * room / std::max(1, item.fontMetrics.horizontalAdvance(item.text));
            do {
                item.font.setStretch(std::max(NarrowestStretch, stretch--));
                item.fontMetrics = QFontMetrics(item.font);
            } while (item.fontMetrics.horizontalAdvance(item.text) > room &&
                     stretch >= NarrowestStretch);
        }
    }
    styleOf(item)->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const bool selected = (item.state & QStyle::State_Selected) != 0;
    painter->setPen(QPen(selected ? item.palette.color(QPalette::HighlightedText) : TickColour,
                         TickPen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath mark;
    const QRectF box(tick);
    mark.moveTo(box.left() + 0.5, box.top() + box.height() * 0.55);
    mark.lineTo(box.left() + box.width() * 0.38, box.bottom() - 0.5);
    mark.lineTo(box.right() - 0.5, box.top() + 0.5);
    painter->drawPath(mark);
    painter->restore();
}

ChoiceList::ChoiceList(QWidget* parent, int itemHeight) : QListWidget(parent) {
    setItemDelegate(new FoundTickDelegate(itemHeight, FoundTickDelegate::Overflow::Condense, this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

int ChoiceList::ItemIndex() const {
    const QListWidgetItem* item = currentItem();
    return item != nullptr && item->isSelected() ? row(item) : -1;
}

void ChoiceList::fill(const std::vector<std::string_view>& names) {
    QStringList items;
    items.reserve(static_cast<qsizetype>(names.size()));
    for (std::string_view name : names) {
        items.push_back(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    }
    addItems(items);
}

void ChoiceList::fill(const std::vector<std::string_view>& names,
                      const std::vector<std::string>& descriptions) {
    const int first = count();
    fill(names);
    for (std::size_t i = 0; i < names.size() && i < descriptions.size(); ++i) {
        const QString description = QString::fromStdString(descriptions[i]);
        QListWidgetItem* entry = item(first + static_cast<int>(i));
        entry->setData(Qt::AccessibleDescriptionRole, description);
        entry->setData(BaseDescriptionRole, description);
    }
}

void ChoiceList::setFound(int position, bool found) {
    QListWidgetItem* entry = item(position);
    if (entry == nullptr || isFound(position) == found) {
        return;
    }
    entry->setData(FoundRole, found);
    const QString description = entry->data(BaseDescriptionRole).toString();
    entry->setData(Qt::AccessibleDescriptionRole, found ? description + FoundSuffix : description);
}

bool ChoiceList::isFound(int position) const {
    const QListWidgetItem* entry = item(position);
    return entry != nullptr && entry->data(FoundRole).toBool();
}

int ChoiceList::foundCount() const {
    int found = 0;
    for (int i = 0; i < count(); ++i) {
        found += isFound(i) ? 1 : 0;
    }
    return found;
}

void ChoiceList::choose(int position) {
    QListWidgetItem* entry = item(position);
    if (entry == nullptr) {
        return;
    }
    setCurrentItem(entry, QItemSelectionModel::ClearAndSelect);
    scrollToItem(entry);
    emit Click();
}

void ChoiceList::mousePressEvent(QMouseEvent* event) {
    QListWidget::mousePressEvent(event);
    emittedRow_ = -1;
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid() &&
        ItemIndex() >= 0) {
        emittedRow_ = ItemIndex();
        emit Click();
    }
}

void ChoiceList::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    // A press dragged onto another entry selects that one: it is a selection of its own.
    if (event->button() == Qt::LeftButton && emittedRow_ >= 0 && ItemIndex() >= 0 &&
        ItemIndex() != emittedRow_) {
        emittedRow_ = ItemIndex();
        emit Click();
    }
}

void ChoiceList::focusInEvent(QFocusEvent* event) {
    // The platform puts the cursor on the first entry without selecting it: then Home would not
    // choose it, Down would choose the second, and a screen reader would name an entry that
    // nothing chose. With no cursor, the first key chooses; the move is kept from everyone.
    const QSignalBlocker quiet(selectionModel());
    QListWidget::focusInEvent(event);
    if (ItemIndex() < 0 && currentIndex().isValid()) {
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    // Coming in on a chosen entry, a screen reader hears that entry, not the list alone: told
    // once the platform has told of the list's own focus, which comes after this handler.
    if (ItemIndex() >= 0 && QAccessible::isActive()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (hasFocus() && ItemIndex() >= 0) {
                    QAccessibleEvent entered(this, QAccessible::Focus);
                    entered.setChild(ItemIndex());
                    QAccessible::updateAccessibility(&entered);
                }
            },
            Qt::QueuedConnection);
    }
}

void ChoiceList::keyPressEvent(QKeyEvent* event) {
    const int before = ItemIndex();
    QListWidget::keyPressEvent(event);
    // Space or Enter on the selected entry chooses it again, as a click on it does.
    const bool chooses = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                         event->key() == Qt::Key_Enter;
    if (ItemIndex() >= 0 && (ItemIndex() != before || chooses)) {
        emit Click();
    }
}

} // namespace velmora::app
