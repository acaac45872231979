#include "catalogue/city_places.h"
#include "embedded_pictures.h"
#include "pictures/jpeg_decoder.h"
#include "pictures/picture_holder.h"

#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QResource>
#include <gtest/gtest.h>

namespace velmora::app {
namespace {

using testing::bytes;
using testing::embedded;

struct Picture {
    const char* name;
    QSize size;
};

std::vector<Picture> mapPictures() {
    std::vector<Picture> pictures{{"IC", {3248, 2633}}};
    for (const catalogue::CityDirectory& city : catalogue::CityDirectories) {
        pictures.push_back({city.picture.data(), {city.size.width, city.size.height}});
    }
    return pictures;
}

TEST(EmbeddedPictures, EveryMapDecodesAtItsSizeFromAProgressiveStream) {
    for (const Picture& picture : mapPictures()) {
        SCOPED_TRACE(picture.name);
        const QByteArray data = embedded(QString::fromLatin1(picture.name) + ".jpg");
        ASSERT_FALSE(data.isEmpty());
        EXPECT_TRUE(isProgressiveJpeg(bytes(data)));
        EXPECT_EQ(jpegSize(bytes(data)), picture.size);
        const DecodedPicture decoded = decodeJpeg(bytes(data), QString::fromLatin1(picture.name));
        ASSERT_TRUE(decoded.ok()) << decoded.error.toStdString();
        EXPECT_EQ(decoded.image.size(), picture.size);
        EXPECT_EQ(decoded.image.format(), QImage::Format_RGB32);
    }
}

TEST(EmbeddedPictures, EveryMapPictureIsLargerThanTheDesignedView) {
    for (const Picture& picture : mapPictures()) {
        SCOPED_TRACE(picture.name);
        EXPECT_GT(picture.size.width(), 646);
        EXPECT_GT(picture.size.height(), 610);
    }
}

TEST(EmbeddedPictures, OverviewIsA24BitBitmapOfTheReducedProvince) {
    const QByteArray data = embedded(QStringLiteral("overview.bmp"));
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
    EXPECT_EQ(std::count(sizes.begin(), sizes.end(), QSize(32, 32)), 2);
    EXPECT_EQ(std::count(sizes.begin(), sizes.end(), QSize(16, 16)), 1);
}

TEST(JpegDecoder, DamagedStreamsFailWithTheirPictureNamed) {
    const QByteArray good = embedded(QStringLiteral("anvil.jpg"));
    ASSERT_GT(good.size(), 1000);
    QByteArray corrupt = good;
    for (qsizetype i = good.size() / 3; i < good.size() / 3 + 400; ++i) {
        corrupt[i] = static_cast<char>(0xFF);
    }
    QByteArray badHeader = good;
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
    EXPECT_EQ(decodeJpegInto(bytes(data), picture, [&told](int rows) { told.push_back(rows); }),
              QString());
    ASSERT_FALSE(told.empty());
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    EXPECT_EQ(told.back(), picture.height());
    QImage wrongSize = newPicture(QSize(10, 10));
    EXPECT_FALSE(decodeJpegInto(bytes(data), wrongSize).isEmpty());
}

TEST(PictureHolder, KnowsItsSizeBeforeDecodingAndDecodesOnAWorker) {
    PictureHolder holder(QStringLiteral("IC"), QStringLiteral(":/pictures/IC.jpg"));
    EXPECT_EQ(holder.size(), QSize(3248, 2633));
    EXPECT_FALSE(holder.decoded());
    holder.startDecoding();
    EXPECT_EQ(holder.image().size(), QSize(3248, 2633));
    EXPECT_TRUE(holder.decoded());
    holder.release();
    EXPECT_FALSE(holder.decoded());
    EXPECT_EQ(holder.image().size(), QSize(3248, 2633));
}

} // namespace
} // namespace velmora::app
