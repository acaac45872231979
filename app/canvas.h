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

private:
    void plot(int x, int y, QRgb colour);

    QImage& image_;
    int x_ = 0;
    int y_ = 0;
};

} // namespace velmora::app
