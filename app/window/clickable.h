#pragma once

#include <QWidget>

namespace velmora::app {

// A control that reports a click: a left press and release both on the control.
class Clickable : public QWidget {
    Q_OBJECT

public:
    explicit Clickable(QWidget* parent) : QWidget(parent) {}

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The press so far is no longer one half of a click: its release is not reported.
    void forgetPress() { pressed_ = false; }

private:
    bool pressed_ = false;
};

} // namespace velmora::app
