/*
 * Checks the embedded map pictures and the code that decodes them, mostly by comparing the result
 * with a plain TurboJPEG decode of the same stream. The helpers list the province map, the city
 * maps and their reduced levels, and the tile test walks that list. RestartTiles::read decides
 * whether a stream can be cut at its restart markers; TiledPicture then decodes the tiles a
 * rectangle touches, or the whole stream as a single tile when it cannot be cut. Damaged inputs
 * are made by altering copies of good streams.
 */
#include "catalogue/city_places.h"
#include "embedded_pictures.h"
#include "pictures/jpeg_decoder.h"
#include "pictures/picture_holder.h"
#include "pictures/restart_tiles.h"
#include "pictures/tiled_picture.h"

#include <QBuffer>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QImageWriter>
#include <QResource>
#include <gtest/gtest.h>
#include <thread>

namespace velmora::app {
namespace {

using testing::bytes;
using testing::embedded;
using testing::plainlyUpsampled;

struct Picture {
    // Borrowed, not owned: it is read up to a terminating zero, so it must point at
    // zero-terminated text that outlives the Picture.
    const char* name;
    QSize size;
};

// The province map comes first, with its size written out here; the cities follow from their
// directory, so a city added there is tested without a change here.
std::vector<Picture> mapPictures() {
    std::vector<Picture> pictures{{"IC", {3248, 2633}}};
    for (const catalogue::CityDirectory& city : catalogue::CityDirectories) {
        pictures.push_back({city.picture.data(), {city.size.width, city.size.height}});
    }
    return pictures;
}

// Every map picture and level, as the program's picture files name them.
std::vector<std::pair<QString, QSize>> storedPictures() {
    std::vector<std::pair<QString, QSize>> stored;
    for (const Picture& picture : mapPictures()) {
        const QString name = QString::fromLatin1(picture.name);
        stored.emplace_back(name + ".jpg", picture.size);
        // Each level is stored under the picture's name, a hyphen and the denominator, so level 4
        // of skin is skin-4.jpg.
        for (const int denominator : catalogue::MapLevels) {
            const catalogue::PictureSize level =
                catalogue::levelSize({picture.size.width(), picture.size.height()}, denominator);
            stored.emplace_back(QStringLiteral("%1-%2.jpg").arg(name).arg(denominator),
                                QSize(level.width, level.height));
        }
    }
    return stored;
}

// Tiles decoded each from a stream of its own meet without a seam: the picture they make, in
// whatever order and on whichever threads, is the whole stream's, pixel for pixel.
TEST(EmbeddedPictures, EveryMapAndLevelIsStoredInTilesThatMakeTheWholePicture) {
    for (const auto& stored : storedPictures()) {
        const QString& name = stored.first;
        const QSize size = stored.second;
        SCOPED_TRACE(name.toStdString());
        const QByteArray data = embedded(name);
        // A picture missing from the resources comes back as empty data, so this stops the test
        // before the header checks.
        ASSERT_FALSE(data.isEmpty());
        EXPECT_FALSE(isProgressiveJpeg(bytes(data)));
        EXPECT_EQ(jpegSize(bytes(data)), size);
        const std::optional<RestartTiles> tiles = RestartTiles::read(bytes(data));
        ASSERT_TRUE(tiles.has_value()) << "not stored in tiles";
        // The restart interval counts MCUs of 16 pixels: an interval of 7 gives tiles 112 pixels
        // wide, and the limit of 128 below allows at most 8.
        EXPECT_EQ(tiles->tileWidth(), catalogue::restartInterval(size.width()) * 16);
        EXPECT_LE(tiles->tileWidth(), 128);

        TiledPicture picture(data, name);
        ASSERT_EQ(picture.size(), size);
        // The bottom-right tiles first on a thread of its own, the rest from the top here.
        std::thread other([&picture, size] {
            // The rectangle starts at the middle but has the full size, so it runs past the right
            // and bottom edges and decode must keep to the tiles that exist.
            picture.decode(QRect(size.width() / 2, size.height() / 2, size.width(), size.height()));
        });
        picture.decodeAll();
        // The thread holds a reference to picture, so it has to end before the results are read
        // and before picture goes out of scope.
        other.join();
        // Both threads ask for the bottom-right tiles, so the totals agree only if each shared
        // tile is counted once.
        EXPECT_EQ(picture.tilesDecoded(), picture.tileCount()) << "a tile was decoded twice";
        EXPECT_FALSE(picture.failed()) << picture.failure().toStdString();
        EXPECT_TRUE(picture.pixels() == plainlyUpsampled(data));
    }
}

TEST(TiledPicture, DecodesTheTilesOfAPartAloneAndDrawsThemAsTheWholePictureHasThem) {
    const QByteArray data = embedded(QStringLiteral("IC.jpg"));
    const QImage whole = plainlyUpsampled(data);
    TiledPicture picture(data, QStringLiteral("IC"));
    ASSERT_EQ(picture.tileRect(0, 0), QRect(0, 0, 112, 128)) << "seven MCUs by eight";
    EXPECT_EQ(picture.tilesDecoded(), 0);
    const QRect part(500, 300, 300, 200);
    // The part spans x 500 to 799 and y 300 to 499: 500 / 112 = 4 and 799 / 112 = 7 give the
    // columns, 300 / 128 = 2 and 499 / 128 = 3 the rows.
    picture.decode(part);
    // Columns 4 to 7 (448 to 895), rows 2 to 3 (256 to 511).
    EXPECT_EQ(picture.tilesDecoded(), 4 * 2);
    EXPECT_TRUE(picture.decoded(part));
    // Moved down by 300 the part covers y 600 to 799, rows 4 to 6, which nothing has asked for
    // yet.
    EXPECT_FALSE(picture.decoded(part.translated(0, 300)));
    EXPECT_TRUE(picture.pixels().copy(part) == whole.copy(part));
    // The last column and row, cut short by the picture's edge.
    const QRect corner(3200, 2600, 48, 33);
    picture.decode(corner);
    // Column 28 starts at 28 * 112 = 3136 and ends exactly at 3248, so it keeps its full width;
    // row 20 starts at 20 * 128 = 2560 and has 2633 - 2560 = 73 pixel rows left.
    EXPECT_EQ(picture.tileRect(28, 20), QRect(3136, 2560, 112, 73));
    EXPECT_TRUE(picture.pixels().copy(corner) == whole.copy(corner));
    EXPECT_EQ(picture.tilesDecoded(), 4 * 2 + 1);
}

TEST(RestartTiles, StreamsThatCannotBeCutAreDecodedWhole) {
    const QByteArray good = embedded(QStringLiteral("anvil.jpg"));
    ASSERT_TRUE(RestartTiles::read(bytes(good)).has_value());
    // The interval field of the restart definition set to 5: no row of 93 MCUs holds it evenly.
    const qsizetype dri = good.indexOf(QByteArray("\xFF\xDD\x00\x04", 4));
    // indexOf gives -1 when the marker is absent, and the write below would then land in the wrong
    // place.
    ASSERT_GT(dri, 0);
    QByteArray unevenRows = good;
    // The two marker bytes and two length bytes come first, so the interval is at offsets 4 and 5,
    // high byte first; this sets the low one. 93 = 18 * 5 + 3, so intervals would run over row
    // ends.
    unevenRows[dri + 5] = 5;
    QImage progressive(64, 48, QImage::Format_RGB32);
    progressive.fill(QColor(30, 120, 200));
    QByteArray progressiveStream;
    {
        // The writer and buffer live only in this block, so the stream is finished before it is
        // copied into the cases.
        QBuffer buffer(&progressiveStream);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setProgressiveScanWrite(true);
        ASSERT_TRUE(writer.write(progressive));
    }
    QByteArray lostMarker = good;
    const qsizetype restart = good.indexOf(QByteArray("\xFF\xD3", 2));
    ASSERT_GT(restart, 0);
    // Restart markers count round from D0 to D7, so a D5 where D3 is due breaks the sequence.
    lostMarker[restart + 1] = static_cast<char>(0xD5);
    struct Case {
        const char* what;
        QByteArray data;
    } cases[] = {
        {"a progressive stream", progressiveStream},
        {"intervals across rows", unevenRows},
        {"a restart out of turn", lostMarker},
        {"truncated", good.left(good.size() / 2)},
        {"header only", good.left(300)},
        {"empty", QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(RestartTiles::read(bytes(c.data)).has_value());
    }
    // A plain stream is one tile, decoded whole.
    TiledPicture plain(progressiveStream, QStringLiteral("plain"));
    EXPECT_EQ(plain.tileCount(), 1);
    plain.decode(QRect(10, 10, 5, 5));
    EXPECT_TRUE(plain.whole());
    // This pixel lies outside the 5 by 5 part asked for, so it shows that the single tile covers
    // everything. The picture is one flat colour, so differences in chroma upsampling cannot
    // matter.
    EXPECT_EQ(plain.pixels().pixel(32, 24), QImage::fromData(progressiveStream).pixel(32, 24));
}

TEST(EmbeddedPictures, EveryMapPictureIsLargerThanTheDesignedView) {
    for (const Picture& picture : mapPictures()) {
        SCOPED_TRACE(picture.name);
        // The view is 646 by 610 pixels; the strict comparison means every map can be scrolled
        // both ways at full size.
        EXPECT_GT(picture.size.width(), 646);
        EXPECT_GT(picture.size.height(), 610);
    }
}

TEST(EmbeddedPictures, OverviewIsA24BitBitmapOfTheReducedProvince) {
    const QByteArray data = embedded(QStringLiteral("overview.bmp"));
    // The two BMP headers take 14 + 40 = 54 bytes, so the reads at offsets 0, 1 and 28 below stay
    // inside the data.
    ASSERT_GE(data.size(), 54);
    EXPECT_EQ(data.left(2), QByteArray("BM"));
    EXPECT_EQ(static_cast<unsigned char>(data[28]), 24) << "bits per pixel";
    const QImage overview = QImage::fromData(data, "BMP");
    EXPECT_EQ(overview.size(), QSize(200, 162));
}

TEST(EmbeddedPictures, IconHoldsItsThreeImages) {
    QImageReader reader(QStringLiteral(":/pictures/velmora.ico"));
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    EXPECT_EQ(reader.imageCount(), 3);
    std::vector<QSize> sizes;
    for (int i = 0; i < reader.imageCount(); ++i) {
        reader.jumpToImage(i);
        sizes.push_back(reader.read().size());
    }
    // Counting sizes instead of comparing the list leaves the order of the images in the icon
    // free.
    EXPECT_EQ(std::count(sizes.begin(), sizes.end(), QSize(32, 32)), 2);
    EXPECT_EQ(std::count(sizes.begin(), sizes.end(), QSize(16, 16)), 1);
}

TEST(JpegDecoder, DamagedStreamsFailWithTheirPictureNamed) {
    const QByteArray good = embedded(QStringLiteral("anvil.jpg"));
    ASSERT_GT(good.size(), 1000);
    QByteArray corrupt = good;
    // The size check above keeps these 400 bytes inside the stream: from 1001 bytes, the run
    // covers 333 to 732.
    for (qsizetype i = good.size() / 3; i < good.size() / 3 + 400; ++i) {
        corrupt[i] = static_cast<char>(0xFF);
    }
    QByteArray badHeader = good;
    // A JPEG stream opens with FF D8; without the second byte it has no start marker.
    badHeader[1] = 0x00;
    struct Case {
        const char* what;
        QByteArray data;
    } cases[] = {
        {"empty", QByteArray()},
        {"header only", good.left(200)},
        {"truncated", good.left(good.size() / 2)},
        {"corrupt data", corrupt},
        {"no start marker", badHeader},
        {"not a picture", QByteArray("just some text, no picture at all")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DecodedPicture decoded = decodeJpeg(bytes(c.data), QStringLiteral("anvil"));
        // A damaged scan must fail outright: no partly filled image is handed back, and the
        // message names the picture.
        EXPECT_FALSE(decoded.ok());
        EXPECT_TRUE(decoded.image.isNull());
        EXPECT_TRUE(decoded.error.startsWith(QStringLiteral("picture anvil: ")))
            << decoded.error.toStdString();
    }
}

TEST(JpegDecoder, CountsItsRowsAsTheyAreFinished) {
    const QByteArray data = embedded(QStringLiteral("bruma.jpg"));
    QImage picture = newPicture(*jpegSize(bytes(data)));
    std::vector<int> told;
    // The target must already have the stream's size. An empty string means success, and the
    // callback gets a running total of finished rows, which may repeat but not fall and must end
    // at the full height.
    EXPECT_EQ(decodeJpegInto(bytes(data), picture, [&told](int rows) { told.push_back(rows); }),
              QString());
    ASSERT_FALSE(told.empty());
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    EXPECT_EQ(told.back(), picture.height());
    QImage wrongSize = newPicture(QSize(10, 10));
    EXPECT_FALSE(decodeJpegInto(bytes(data), wrongSize).isEmpty());
}

// Every cut of a stream, and streams with a byte changed anywhere, are read within their bytes,
// and whatever they are taken for decodes or fails without harm (the sanitizer build watches).
TEST(RestartTiles, ACutOrDamagedStreamIsNeverReadPastItsEnd) {
    const QByteArray good = embedded(QStringLiteral("skin-4.jpg"));
    ASSERT_GT(good.size(), 1000);
    std::vector<QByteArray> streams;
    // The cuts start at length 0, so the empty stream is among them.
    for (qsizetype length = 0; length < good.size(); length += 97) {
        streams.push_back(good.left(length));
    }
    // A fixed seed makes the same 300 changes on every run, so a failure can be repeated.
    std::uint32_t seed = 12345;
    for (int i = 0; i < 300; ++i) {
        seed = seed * 1103515245U + 12345U;
        QByteArray changed = good;
        // One value picks both the position, by remainder, and the new byte, from its top 8 bits.
        // The new byte may equal the old one, which leaves that stream unchanged.
        changed[qsizetype(seed % std::uint32_t(good.size()))] = char(seed >> 24);
        streams.push_back(changed);
    }
    int read = 0;
    for (const QByteArray& stream : streams) {
        // A copy of its own, so that a read past the end is past the end of an allocation.
        const std::vector<unsigned char> bytes(stream.begin(), stream.end());
        if (const std::optional<RestartTiles> tiles = RestartTiles::read(bytes)) {
            ++read;
            // This QByteArray constructor copies the bytes, so the picture too reads from an
            // allocation of its own.
            TiledPicture picture(QByteArray(stream.constData(), stream.size()), "damaged");
            picture.decodeAll();
            // A header the size cannot be read from gives no picture to decode into.
            if (!picture.pixels().isNull()) {
                // Tiles may fail here, so failed() is not checked, but the count must still reach
                // the total.
                EXPECT_EQ(picture.tilesDecoded(), picture.tileCount());
            }
        }
    }
    // Without this, a reader that refused every stream would pass the loop untested.
    EXPECT_GT(read, 100) << "most changes within the coded data still read as tiles";
}

TEST(PictureHolder, KnowsItsSizeBeforeDecodingAndDecodesTheWholeWhenAsked) {
    PictureHolder holder(QStringLiteral("IC"), QStringLiteral(":/pictures/IC.jpg"));
    EXPECT_EQ(holder.size(), QSize(3248, 2633));
    EXPECT_FALSE(holder.decoded());
    EXPECT_EQ(holder.tilesDecoded(), 0);
    // The 100 by 100 corner fits inside the first tile of 112 by 128, so exactly one tile is
    // decoded.
    holder.drawable(QRect(0, 0, 100, 100));
    EXPECT_EQ(holder.tilesDecoded(), 1);
    EXPECT_TRUE(holder.decoded(QRect(0, 0, 100, 100)));
    // Without a rectangle, decoded() asks about the whole picture, which one tile does not
    // satisfy; image() then decodes the rest.
    EXPECT_FALSE(holder.decoded());
    EXPECT_EQ(holder.image().size(), QSize(3248, 2633));
    EXPECT_TRUE(holder.decoded());
    // Releasing drops the decoded pixels but not the ability to decode: the next image() call
    // builds the whole picture again.
    holder.release();
    EXPECT_FALSE(holder.decoded());
    EXPECT_EQ(holder.image().size(), QSize(3248, 2633));
}

} // namespace
} // namespace velmora::app
