#include "app/shown_page.h"

#include <QAccessible>
#include <QEvent>
#include <QWidget>

namespace velmora::app {
namespace {

void renew(QWidget* page) {
    QAccessibleInterface* old = QAccessible::queryAccessibleInterface(page);
    // The page leaves its parent's children and comes back as a new one.
    QAccessibleEvent gone(old, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&gone);
    QList<QWidget*> widgets = page->findChildren<QWidget*>();
    widgets.push_front(page);
    for (QWidget* widget : widgets) {
        if (!widget->isWindow()) {
            QAccessible::deleteAccessibleInterface(
                QAccessible::uniqueId(QAccessible::queryAccessibleInterface(widget)));
        }
    }
    QAccessibleEvent created(page, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&created);
}

class RenewWhenShown final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        // A window brought back from the task bar shows its pages again as they were, focus and
        // all: only a page that was hidden itself is renewed.
        if (event->type() == QEvent::Show && !event->spontaneous() && QAccessible::isActive()) {
            renew(static_cast<QWidget*>(watched));
        }
        return false;
    }
};

} // namespace

void renewAccessibleWhenShown(QWidget* page) { page->installEventFilter(new RenewWhenShown(page)); }

} // namespace velmora::app
