#include "app/window/choice_button.h"

#include "app/access/accessible.h"

#include <QKeyEvent>
#include <algorithm>
#include <vector>

namespace velmora::app {

ChoiceButton::ChoiceButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {
    installAccessibleInterfaces();
    // A radio button's own default, said here because uncheck() lifts it for a moment.
    setAutoExclusive(true);
    // The platform unchecks the previous sibling before it reports the new one checked.
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked) {
            emit Click();
        }
    });
}

void ChoiceButton::uncheck() {
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

void ChoiceButton::nextCheckState() {
    // Also the only button of its parent stays checked when clicked again.
    if (!isChecked()) {
        QRadioButton::nextCheckState();
    }
}

void ChoiceButton::keyPressEvent(QKeyEvent* event) {
    const bool down = event->key() == Qt::Key_Down;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!plain || (!down && event->key() != Qt::Key_Up)) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    ChoiceButton* next = neighbour(down);
    if (next == nullptr) {
        event->ignore();
        return;
    }
    // As the platform moves within a group: the check first, where there is one, then the focus.
    if (isChecked()) {
        next->click();
    }
    next->setFocus(down ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

ChoiceButton* ChoiceButton::neighbour(bool forward) const {
    if (parentWidget() == nullptr) {
        return nullptr;
    }
    std::vector<ChoiceButton*> members;
    for (QObject* object : parentWidget()->children()) {
        auto* button = qobject_cast<ChoiceButton*>(object);
        if (button != nullptr && button->group() == group() &&
            (button == this || (!button->isHidden() && button->isEnabled()))) {
            members.push_back(button);
        }
    }
    if (members.size() < 2) {
        return nullptr;
    }
    // Column by column, each from the top down.
    std::sort(members.begin(), members.end(), [](const ChoiceButton* a, const ChoiceButton* b) {
        return std::pair(a->x(), a->y()) < std::pair(b->x(), b->y());
    });
    const auto at = std::find(members.begin(), members.end(), this) - members.begin();
    const auto count = static_cast<std::ptrdiff_t>(members.size());
    return members.at(static_cast<std::size_t>((at + (forward ? 1 : count - 1)) % count));
}

} // namespace velmora::app
