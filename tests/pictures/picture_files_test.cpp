/*
 * Checks the picture files that the build left in VELMORA_PICTURE_DIR against the catalogue's
 * sizes and names. The map JPEGs go through one parameterised test, whose cases come from
 * jpegPictures: readPicture loads the bytes, frameMarkers walks their segments and turbojpeg reads
 * the header. The bitmap and icon tests read header fields at fixed offsets through le16 and le32,
 * and the bitmap is also compared pixel by pixel with the decoded province map. The last test
 * opens no file: it compares the build's list of names with the names the catalogue yields.
 */
#include "catalogue/catalogue.h"
#include "geometry/scale.h"
#include "tools/mapgen/drawing/reduce.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <turbojpeg.h>
#include <vector>

// The files the build wrote for the program to embed.
namespace velmora::mapgen {
namespace {

// A file that cannot be opened is recorded as a failure, but the caller still runs on with an
// empty array, so callers check the size or the decoded image before they index into it.
QByteArray readPicture(const std::string& name) {
    QFile file(QString::fromStdString(std::string(VELMORA_PICTURE_DIR) + "/" + name));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << name;
        return {};
    }
    return file.readAll();
}

// The casts matter because char may be signed: bytes C8 00 must give 200, not a negative number.
// Nothing here checks bounds, so at + 1 must lie inside the array.
std::uint32_t le16(const QByteArray& b, qsizetype at) {
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8;
}

// The low half comes first, so bytes 36 00 00 00 give 54. Four bytes from `at` must exist.
std::uint32_t le32(const QByteArray& b, qsizetype at) {
    return le16(b, at) | le16(b, at + 2) << 16;
}

// The start-of-frame markers of a JPEG stream, read segment by segment up to the first scan.
std::vector<int> frameMarkers(const QByteArray& jpeg) {
    std::vector<int> frames;
    // Skips the two-byte start-of-image marker, which has no length field.
    qsizetype at = 2;
    // Four bytes are needed for a marker and its length; a truncated stream, or a byte other than
    // FF where a marker should be, ends the walk.
    while (at + 4 <= jpeg.size() && static_cast<std::uint8_t>(jpeg[at]) == 0xFF) {
        const int marker = static_cast<std::uint8_t>(jpeg[at + 1]);
        if (marker == 0xDA) {
            break;
        }
        // C4, C8 and CC fall within the range but do not start a frame: they are Huffman tables, a
        // reserved code and arithmetic-coding conditioning.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC) {
            frames.push_back(marker);
        }
        // The length is big-endian and counts its own two bytes but not the marker's. A length of
        // 00 11 is 17, so the walk moves on by 19.
        at += 2 + static_cast<qsizetype>(static_cast<std::uint8_t>(jpeg[at + 2]) << 8 |
                                         static_cast<std::uint8_t>(jpeg[at + 3]));
    }
    return frames;
}

// Gives a null image if either the header or the pixels fail to decode; the handle is destroyed on
// both paths.
QImage decodeJpeg(const QByteArray& jpeg) {
    tjhandle handle = tjInitDecompress();
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    const auto* data = reinterpret_cast<const unsigned char*>(jpeg.constData());
    const auto size = static_cast<unsigned long>(jpeg.size());
    QImage image;
    if (tjDecompressHeader3(handle, data, size, &width, &height, &subsampling, &colourspace) == 0) {
        image = QImage(width, height, QImage::Format_RGB888);
        // QImage pads its lines to four bytes, so the line length is passed as the pitch: three
        // RGB pixels take 9 bytes of a 12-byte line.
        if (tjDecompress2(handle, data, size, image.bits(), width,
                          static_cast<int>(image.bytesPerLine()), height, TJPF_RGB, 0) != 0) {
            image = QImage();
        }
    }
    tjDestroy(handle);
    return image;
}

struct JpegPicture {
    std::string file;
    catalogue::PictureSize size;
};

// Every map picture, then every map's levels, each of the size the program draws its map at
// that scale.
std::vector<JpegPicture> jpegPictures() {
    std::vector<JpegPicture> maps{{"IC.jpg", catalogue::ProvinceMapSize}};
    for (const catalogue::CityDirectory& city : catalogue::CityDirectories) {
        maps.push_back({std::string(city.picture) + ".jpg", city.size});
    }
    // A copy, because the levels are appended while `maps` is being walked; growing that vector
    // inside its own loop would invalidate the iteration.
    std::vector<JpegPicture> pictures = maps;
    for (const JpegPicture& map : maps) {
        for (const int denominator : catalogue::MapLevels) {
            const geometry::Size size =
                geometry::scaledSize({map.size.width, map.size.height}, {1, denominator});
            // The denominator goes between the stem and the extension: IC.jpg at 1:4 becomes
            // IC-4.jpg.
            pictures.push_back({map.file.substr(0, map.file.find('.')) + "-" +
                                    std::to_string(denominator) + ".jpg",
                                {size.width, size.height}});
        }
    }
    return pictures;
}

class JpegPictureTest : public ::testing::TestWithParam<JpegPicture> {};

TEST_P(JpegPictureTest, IsABaselineColourJpegOfItsSizeThatRestartsAtEveryTile) {
    const QByteArray jpeg = readPicture(GetParam().file);
    ASSERT_GE(jpeg.size(), 4);
    EXPECT_EQ(static_cast<std::uint8_t>(jpeg[0]), 0xFF);
    EXPECT_EQ(static_cast<std::uint8_t>(jpeg[1]), 0xD8);
    // Exactly one frame, and a baseline one; a progressive file would give C2 here.
    EXPECT_EQ(frameMarkers(jpeg), std::vector<int>{0xC0});
    // The marker FF DD and its fixed length of 4. The explicit size keeps the zero byte from
    // ending the literal early.
    const qsizetype restart = jpeg.indexOf(QByteArray("\xFF\xDD\x00\x04", 4));
    ASSERT_GT(restart, 0) << "no restart interval";
    // The interval follows the length as a big-endian pair, so le16 would read it the wrong way
    // round.
    EXPECT_EQ((std::uint8_t(jpeg[restart + 4]) << 8) | std::uint8_t(jpeg[restart + 5]),
              catalogue::restartInterval(GetParam().size.width));

    tjhandle handle = tjInitDecompress();
    int width = 0, height = 0, subsampling = -1, colourspace = -1;
    ASSERT_EQ(tjDecompressHeader3(handle, reinterpret_cast<const unsigned char*>(jpeg.constData()),
                                  static_cast<unsigned long>(jpeg.size()), &width, &height,
                                  &subsampling, &colourspace),
              0);
    tjDestroy(handle);
    EXPECT_EQ(width, GetParam().size.width);
    EXPECT_EQ(height, GetParam().size.height);
    EXPECT_EQ(subsampling, TJSAMP_420);
    EXPECT_EQ(colourspace, TJCS_YCbCr);
}

INSTANTIATE_TEST_SUITE_P(AllMaps, JpegPictureTest, ::testing::ValuesIn(jpegPictures()),
                         [](const ::testing::TestParamInfo<JpegPicture>& info) {
                             std::string name =
                                 info.param.file.substr(0, info.param.file.find('.'));
                             // GoogleTest accepts letters, digits and underscores in a test name,
                             // so IC-4 becomes IC_4.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(OverviewFileTest, IsAnUncompressedBottomUp24BitBitmapOf200By162) {
    const QByteArray bmp = readPicture("overview.bmp");
    // 600 bytes is already a multiple of four, so the bitmap's rows carry no padding.
    const int rowBytes = 200 * 3;
    // A 14-byte file header and a 40-byte info header, then 97200 bytes of pixels: 97254 in all.
    ASSERT_EQ(bmp.size(), 54 + rowBytes * 162);
    EXPECT_EQ(bmp.left(2), QByteArray("BM"));
    EXPECT_EQ(le32(bmp, 2), static_cast<std::uint32_t>(bmp.size()));
    EXPECT_EQ(le32(bmp, 10), 54u);
    EXPECT_EQ(le32(bmp, 14), 40u);
    EXPECT_EQ(le32(bmp, 18), 200u);
    // A positive height means the rows are stored from the bottom up.
    EXPECT_EQ(le32(bmp, 22), 162u);
    EXPECT_EQ(le16(bmp, 26), 1u);
    EXPECT_EQ(le16(bmp, 28), 24u);
    EXPECT_EQ(le32(bmp, 30), 0u);
}

TEST(OverviewFileTest, IsTheProvinceMapReducedByArea) {
    const QImage province = decodeJpeg(readPicture("IC.jpg"));
    ASSERT_FALSE(province.isNull());
    const QImage reduced = reduceByArea(province, 200, 162);
    const QByteArray bmp = readPicture("overview.bmp");
    ASSERT_EQ(bmp.size(), 54 + 600 * 162);
    double total = 0;
    int worst = 0;
    for (int y = 0; y < 162; ++y) {
        // The top row is stored last: y = 0 starts at 54 + 161 * 600 = 96654.
        const qsizetype row = 54 + static_cast<qsizetype>(161 - y) * 600;
        for (int x = 0; x < 200; ++x) {
            const QRgb want = reduced.pixel(x, y);
            // A 24-bit bitmap stores blue first, then green, then red.
            const int b = static_cast<std::uint8_t>(bmp[row + qsizetype{x} * 3]);
            const int g = static_cast<std::uint8_t>(bmp[row + qsizetype{x} * 3 + 1]);
            const int r = static_cast<std::uint8_t>(bmp[row + qsizetype{x} * 3 + 2]);
            for (const int d : {r - qRed(want), g - qGreen(want), b - qBlue(want)}) {
                total += std::abs(d);
                worst = std::max(worst, std::abs(d));
            }
        }
    }
    // JPEG is lossy, so small differences are allowed: on average less than one step over the
    // 97200 channel values, and at most 8 in one of them.
    EXPECT_LT(total / (200 * 162 * 3), 1.0);
    EXPECT_LE(worst, 8);
}

struct IconEntry {
    int size;
    int colours;
    int bits;
};

TEST(IconFileTest, HoldsThe16And256ColourImagesAsBitmapsWithBothMasks) {
    const QByteArray ico = readPicture("velmora.ico");
    // A 6-byte header and three 16-byte directory entries must be there before they are read.
    ASSERT_GE(ico.size(), 6 + 3 * 16);
    EXPECT_EQ(le16(ico, 0), 0u);
    EXPECT_EQ(le16(ico, 2), 1u);
    ASSERT_EQ(le16(ico, 4), 3u);
    // The order counts, since entry i of the file is compared with row i.
    const std::vector<IconEntry> expected{{32, 16, 4}, {16, 16, 4}, {32, 256, 8}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("image " + std::to_string(i));
        const IconEntry& e = expected[i];
        const qsizetype entry = 6 + static_cast<qsizetype>(i) * 16;
        EXPECT_EQ(static_cast<std::uint8_t>(ico[entry]), e.size);
        EXPECT_EQ(static_cast<std::uint8_t>(ico[entry + 1]), e.size);
        // The count is a single byte, which cannot hold 256; the format writes 0 instead.
        EXPECT_EQ(static_cast<std::uint8_t>(ico[entry + 2]), e.colours == 256 ? 0 : e.colours);
        EXPECT_EQ(le16(ico, entry + 4), 1u);
        EXPECT_EQ(le16(ico, entry + 6), static_cast<std::uint32_t>(e.bits));
        const std::uint32_t bytes = le32(ico, entry + 8);
        const std::uint32_t offset = le32(ico, entry + 12);
        ASSERT_LE(offset + bytes, static_cast<std::uint32_t>(ico.size()));

        const auto at = static_cast<qsizetype>(offset);
        EXPECT_EQ(le32(ico, at), 40u);
        EXPECT_EQ(le32(ico, at + 4), static_cast<std::uint32_t>(e.size));
        // The header's height covers the colour rows and the mask rows together, so a 32-pixel
        // image states 64.
        EXPECT_EQ(le32(ico, at + 8), static_cast<std::uint32_t>(2 * e.size));
        EXPECT_EQ(le16(ico, at + 14), static_cast<std::uint32_t>(e.bits));
        EXPECT_EQ(le32(ico, at + 16), 0u);
        // Rows are padded to 32 bits: 16 pixels at 4 bits take 8 bytes, while their 16 mask bits
        // are padded from 2 bytes to 4.
        const int xorRow = ((e.size * e.bits + 31) / 32) * 4;
        const int andRow = ((e.size + 31) / 32) * 4;
        // Header, palette of four bytes a colour, then both bitmaps: 32 pixels at 16 colours give
        // 40 + 64 + (16 + 4) * 32 = 744.
        EXPECT_EQ(bytes,
                  static_cast<std::uint32_t>(40 + e.colours * 4 + (xorRow + andRow) * e.size));

        // The corner lies outside the emblem: its mask bit is set and its colour is black.
        const qsizetype pixels = at + 40 + qsizetype{e.colours} * 4;
        const qsizetype mask = pixels + static_cast<qsizetype>(xorRow) * e.size;
        // Rows run from the bottom up, so the picture's top row is the last one.
        const qsizetype topRow = static_cast<qsizetype>(e.size - 1);
        EXPECT_TRUE(static_cast<std::uint8_t>(ico[mask + topRow * andRow]) & 0x80);
        EXPECT_EQ(static_cast<std::uint8_t>(ico[pixels + topRow * xorRow]) &
                      (e.bits == 4 ? 0xF0 : 0xFF),
                  0);
        // The middle is the emblem: opaque.
        const qsizetype midRow = e.size / 2;
        // Mask bits run from the high bit down: pixel 16 of a 32-pixel row is the top bit of byte
        // 2.
        const int midByte = (e.size / 2) / 8;
        EXPECT_FALSE(static_cast<std::uint8_t>(ico[mask + midRow * andRow + midByte]) &
                     (0x80 >> ((e.size / 2) % 8)));
    }
}

// The build draws and embeds the files it lists on the generator's target; that list is read from
// the catalogue's records, and must hold each picture the program asks for, and no other.
TEST(PictureList, IsThePicturesTheCatalogueNames) {
    // A multiset, so a picture listed twice does not pass for one listed once.
    std::multiset<std::string> named{
        std::string(catalogue::pictureFile(catalogue::ProvinceMapResource)),
        std::string(catalogue::pictureFile(catalogue::OverviewResource)),
        std::string(catalogue::pictureFile(catalogue::WindowIconResource)),
        std::string(catalogue::pictureFile(catalogue::MapKeyResource))};
    std::vector<std::string_view> maps{catalogue::ProvinceMapResource};
    for (const catalogue::CityDirectory& city : catalogue::CityDirectories) {
        named.emplace(catalogue::pictureFile(city.resource));
        maps.push_back(city.resource);
    }
    for (const std::string_view map : maps) {
        for (const int denominator : catalogue::MapLevels) {
            named.emplace(catalogue::pictureFile(catalogue::levelResource(map, denominator)));
        }
    }
    std::multiset<std::string> listed;
    std::stringstream list(VELMORA_PICTURE_NAMES);
    // Names are split at commas and not trimmed, so a space beside a comma would make a name
    // differ.
    for (std::string name; std::getline(list, name, ',');) {
        listed.insert(name);
    }
    EXPECT_EQ(listed, named);
}

} // namespace
} // namespace velmora::mapgen
