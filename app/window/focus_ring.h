#pragma once

#include <QWidget>

namespace velmora::app {

// The focus mark of a control whose look shows none of its own (a borderless memo): a ring in
// the highlight colour just outside the control, in its parent, shown while the control has the
// focus and the keyboard has been used in the window, as the platform's style shows its marks.
// It takes no clicks and draws nothing over the control itself.
class FocusRing : public QWidget {
    Q_OBJECT

public:
    explicit FocusRing(QWidget* control);

    static constexpr int Width = 2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();

    QWidget* control_;
};

} // namespace velmora::app
