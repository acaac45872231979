#pragma once

#include <QPointer>
#include <QRadioButton>

namespace velmora::app {

// A radio button that behaves as the window's choice buttons must: however it becomes checked
// (a click, Space, the arrow keys within its group, an assistive tool's toggle), the choice
// buttons with the same parent are unchecked first and then Click is emitted, so the handler
// sees its own button checked and its siblings unchecked. A click on a button that is already
// checked does nothing, and the program can uncheck any button with uncheck(), silently.
//
// The buttons of a parent exclude each other as the platform's radio buttons do, so assistive
// technology sees one choice of radio buttons and the arrow keys move within it. Only uncheck()
// lifts the exclusion, for the moment it takes: setChecked(false) on the checked button of a
// group is refused, as for any exclusive radio button.
//
// A group is the buttons of one parent that belong to one box: the parent itself when they
// stand in a box, or the framed box they are said to stand over. Assistive technology finds them
// as the box's children. Down and Up go through the whole group, column by column: from the foot of
// a column to the top of the next, from the top of one to the foot of the one before, round from
// the last button to the first. Left and Right go across to the neighbouring column. Once a button
// of the group is checked, the check moves with the focus.
class ChoiceButton : public QRadioButton {
    Q_OBJECT

public:
    ChoiceButton(const QString& caption, QWidget* parent);

    // Unchecks the button without any signal, also when it is the group's checked one.
    void uncheck();

    // The framed box, one of the parent's other children, that the button lies over: its group
    // to assistive technology and to the arrow keys.
    void standOver(QWidget* box) { box_ = box; }
    // The box the button belongs to: the one it stands over, or else its parent.
    QWidget* group() const { return box_ != nullptr ? box_.data() : parentWidget(); }

signals:
    void Click();

protected:
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The button Down (`forward`) or Up goes to: the next or the previous in column order.
    ChoiceButton* neighbour(bool forward) const;

    QPointer<QWidget> box_;
};

} // namespace velmora::app
