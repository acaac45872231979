#include "app/access/shown_page.h"

#include <QAccessible>
#include <QEvent>
#include <QWidget>

namespace velmora::app {
namespace {

// Nothing is announced: a reader keeps no children of a Qt window to correct, and Orca speaks
// each control a page turn's focus passes through when a children-changed event comes between.
void renew(QWidget* page) {
    QList<QWidget*> widgets = page->findChildren<QWidget*>();
    widgets.push_front(page);
    for (QWidget* widget : widgets) {
        if (!widget->isWindow()) {
            QAccessible::deleteAccessibleInterface(
                QAccessible::uniqueId(QAccessible::queryAccessibleInterface(widget)));
        }
    }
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
