#pragma once

#include <QImage>

namespace velmora::app {

// Pixel-exact drawing on a bitmap with the pen and brush of a fresh bitmap: a solid black pen one
// pixel wide and a solid white brush. Pixels outside the bitmap are not drawn.
class Canvas {
public:
    explicit Canvas(QImage& image) : image_(image) {}

    void MoveTo(int x, int y);
    // A line from the current point up to (x, y), that pixel excluded; (x, y) becomes current.
    void LineTo(int x, int y);
    // The ellipse inscribed in (x1, y1) - (x2, y2), right and bottom edges excluded, outlined
    // with the pen and filled with the brush.
    void Ellipse(int x1, int y1, int x2, int y2);

    // The smallest rectangle holding every pixel drawn so far; empty before the first.
    QRect touched() const;

private:
    void plot(int x, int y, QRgb colour);

    QImage& image_;
    // A 32-bit bitmap is written in place: its pixels are reached once, on the first plot, and
    // each plot is then one store. Other formats go through QImage::setPixel.
    QRgb* pixels_ = nullptr;
    qsizetype pixelsPerLine_ = 0;
    bool reached_ = false;
    int x_ = 0;
    int y_ = 0;
    int left_ = 0;
    int top_ = 0;
    int right_ = -1;
    int bottom_ = -1;
};

} // namespace velmora::app
