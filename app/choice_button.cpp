#include "app/choice_button.h"

namespace velmora::app {

ChoiceButton::ChoiceButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {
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

} // namespace velmora::app
