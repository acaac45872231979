#include "app/choice_button.h"

namespace velmora::app {

ChoiceButton::ChoiceButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {
    // Exclusion is done here, so that the program may uncheck every button of a group.
    setAutoExclusive(false);
}

void ChoiceButton::nextCheckState() {
    if (isChecked()) {
        return;
    }
    if (parentWidget() != nullptr) {
        const auto siblings =
            parentWidget()->findChildren<ChoiceButton*>(Qt::FindDirectChildrenOnly);
        for (ChoiceButton* sibling : siblings) {
            if (sibling != this) {
                sibling->setChecked(false);
            }
        }
    }
    setChecked(true);
    emit Click();
}

} // namespace velmora::app
