#pragma once

#include "app/jpeg_decoder.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <future>
#include <memory>

namespace velmora::app {

// A decode running on a worker thread into a picture allocated before it started.
struct PictureDecode {
    QImage picture;
    RowsDone rowsDone{0};
    std::future<QString> finished;
};

// A map picture built into the program: the JPEG stream in the resources, its size from the
// header, and its pixels once decoded. Decoding happens when the picture is first needed, or
// earlier on a worker thread when startDecoding() asks for it.
class PictureHolder {
public:
    PictureHolder(QString name, const QString& resourcePath);

    const QString& name() const { return name_; }
    QSize size() const { return size_; }
    std::span<const unsigned char> data() const;

    // Starts decoding on a worker thread; image() joins it.
    void startDecoding();
    // The decoded pixels. A picture that cannot be decoded is reported on the error stream once
    // and shown as a plain field of its size, so the view keeps its geometry.
    const QImage& image();
    // The picture as far as its top `rows` rows go: while a decode is still under way and has
    // finished those rows, they can be drawn already; otherwise this waits as image() does.
    const QImage& imageWithRows(int rows);
    bool decoded() const { return done_ && failure_.isEmpty(); }
    // Forgets the decoded pixels; the next image() decodes again.
    void release();

private:
    QString name_;
    QByteArray bytes_;
    QSize size_;
    std::unique_ptr<PictureDecode> decode_;
    QImage image_;
    QString failure_;
    bool done_ = false;
};

// Starts decoding a picture of the resources on a worker thread before any window exists; the
// holder later made for the same resource takes the decode over.
void prefetchPicture(const QString& resourcePath);

} // namespace velmora::app
