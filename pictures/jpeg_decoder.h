#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <span>

namespace velmora::app {

// A decoded picture, or the reason it could not be decoded (naming the picture).
struct DecodedPicture {
    QImage image;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Told on the decoding thread each time more rows are final, with how many are, from the top.
using RowsProgress = std::function<void(int rows)>;

// A 32-bit picture for the decoder to write in place, in memory of its own that goes back to the
// system when the last copy of the picture is gone; null when there is no memory for it.
QImage newPicture(QSize size);

// Decodes a JPEG stream straight into `picture`, a newPicture of the stream's size, row by row
// from the top, telling `progress` (when given) as rows are finished. Any damage (a truncated
// stream, corrupt data, even one the decoder only warns about) is a failure: the result is the
// decoder's reason, empty on success.
QString decodeJpegInto(std::span<const unsigned char> data, QImage& picture,
                       const RowsProgress& progress = {});

// Decodes a JPEG stream of `size` pixels into the part of `picture` from `at`, with plain
// upsampling of its chroma (each value covers its own pixels alone), so that parts of one picture
// decoded each from a stream of its own meet without a seam. `picture` is written in place,
// without being detached; other threads may write other parts of it meanwhile. The result is the
// decoder's reason for a failure, empty on success.
QString decodeJpegAt(std::span<const unsigned char> data, QImage& picture, QPoint at, QSize size);

// Decodes a JPEG stream into a new picture; errors name the picture.
DecodedPicture decodeJpeg(std::span<const unsigned char> data, const QString& name);

// The pixel size written in a JPEG stream's header, without decoding it.
std::optional<QSize> jpegSize(std::span<const unsigned char> data);

// Whether the stream is a progressive JPEG (its frame header is a SOF2 marker).
bool isProgressiveJpeg(std::span<const unsigned char> data);

// The decoder's working memory for a progressive picture (its coefficients, about 3 bytes a
// pixel) is taken for each decode and given back to the system when the decode ends. How many
// bytes the decodes under way hold now.
std::size_t decoderMemoryInUse();

} // namespace velmora::app
