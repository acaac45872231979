#pragma once

#include <QImage>
#include <QWidget>

namespace velmora::app {

// The overview: its bitmap drawn at 1:1 from the control's top-left corner, clipped to the
// control; what the bitmap does not cover shows the panel behind.
class OverviewPicture : public QWidget {
    Q_OBJECT

public:
    explicit OverviewPicture(QWidget* parent);

    void setPicture(const QImage& image);
    const QImage& picture() const { return image_; }

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage image_;
    bool pressed_ = false;
};

} // namespace velmora::app
