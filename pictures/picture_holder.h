#pragma once

#include "pictures/tiled_picture.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace velmora::app {

// A map picture built into the program: the JPEG stream in the resources, its size from the
// header, and its pixels a tile at a time as they are needed. Only the parts drawn, and those
// asked for around them, are decoded: the part in view on the thread that draws it, if no other
// thread has done so already, the rest on the tile worker.
class PictureHolder {
public:
    PictureHolder(QString name, const QString& resourcePath);
    // A picture of the given stream.
    PictureHolder(QString name, QByteArray stream);

    const QString& name() const { return name_; }
    QSize size() const { return size_; }
    std::span<const unsigned char> data() const;
    // The bytes its decoded pixels take when it is decoded whole.
    std::size_t pixelBytes() const;

    // The picture with every tile of `area` decoded, decoding them now; the parts around it may
    // not be decoded yet. A picture that cannot be decoded is reported on the error stream once
    // and shown as a plain field of its size, so the view keeps its geometry.
    const QImage& drawable(const QRect& area);
    // Asks the tile worker to decode `area`, nearest its middle first, replacing what was asked
    // before and not yet done.
    void prefetch(const QRect& area);
    // The whole picture, decoding what is not decoded yet.
    const QImage& image();
    // Whether every part of `area` (the whole picture by default) is decoded and held.
    bool decoded(std::optional<QRect> area = std::nullopt) const;
    // How many of its tiles there are, and how many are decoded; 0 when it holds none.
    int tileCount() const;
    int tilesDecoded() const;
    // The bytes its decoded tiles take.
    std::size_t bytes() const { return tiles_ ? tiles_->bytes() : 0; }
    // Forgets the decoded pixels; the next draw decodes again.
    void release();

private:
    TiledPicture& tiles();

    QString name_;
    QByteArray bytes_;
    QSize size_;
    std::shared_ptr<TiledPicture> tiles_;
    QImage plain_;
};

// Starts decoding the part `area` of a picture of the resources on the tile worker before any
// window exists; the holder later made for the same resource takes the picture over.
void prefetchPicture(const QString& resourcePath, const QRect& area);

// Which decoded pictures stay in memory. The province map always does. City maps stay, most
// recently shown first, while their pixels together fit the budget; the one in view always
// stays. A picture let go gives its memory back to the system.
class PictureKeeper {
public:
    // Enough for the three largest city maps together (18 + 10 + 8 MiB), so going back and forth
    // between any three cities decodes nothing again, while everything decoded (the province
    // map's 33 MiB at most, and this) stays well under the 170 MiB the whole program may take.
    static constexpr std::size_t CityBudget = std::size_t{40} << 20;

    explicit PictureKeeper(PictureHolder& kept, std::size_t cityBudget = CityBudget)
        : kept_(&kept), budget_(cityBudget) {}

    // `picture` is now in view.
    void shown(PictureHolder& picture);

private:
    PictureHolder* kept_;
    std::size_t budget_;
    std::vector<PictureHolder*> recent_;
};

} // namespace velmora::app
