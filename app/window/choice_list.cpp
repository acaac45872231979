#include "app/window/choice_list.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace velmora::app {
namespace {

// Entries of one fixed height, as the list was designed.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    FixedHeightDelegate(int height, QObject* parent)
        : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};

} // namespace

ChoiceList::ChoiceList(QWidget* parent, int itemHeight) : QListWidget(parent) {
    setItemDelegate(new FixedHeightDelegate(itemHeight, this));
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
        item(first + static_cast<int>(i))
            ->setData(Qt::AccessibleDescriptionRole, QString::fromStdString(descriptions[i]));
    }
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
