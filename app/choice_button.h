#pragma once

#include <QRadioButton>

namespace velmora::app {

// A radio button that behaves as the window's choice buttons must: when the user checks it, the
// choice buttons with the same parent are unchecked first and then Click is emitted, so the
// handler sees its own button checked and its siblings unchecked. A click on a button that is
// already checked does nothing, and the program can uncheck a button (setChecked(false)) without
// any signal.
class ChoiceButton : public QRadioButton {
    Q_OBJECT

public:
    ChoiceButton(const QString& caption, QWidget* parent);

signals:
    void Click();

protected:
    void nextCheckState() override;
};

} // namespace velmora::app
