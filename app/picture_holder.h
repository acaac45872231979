#pragma once

#include "app/jpeg_decoder.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <future>

namespace velmora::app {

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
    bool decoded() const { return !image_.isNull(); }
    // Forgets the decoded pixels; the next image() decodes again.
    void release();

private:
    QString name_;
    QByteArray bytes_;
    QSize size_;
    std::future<DecodedPicture> pending_;
    QImage image_;
};

// Starts decoding a picture of the resources on a worker thread before any window exists; the
// holder later made for the same resource takes the decode over.
void prefetchPicture(const QString& name, const QString& resourcePath);

} // namespace velmora::app
