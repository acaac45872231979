/*
 * Checks the picture file writers, the reduction by area and the distance field against results
 * worked out another way: byte offsets for BMP and ICO, a decoded picture for JPEG, means taken by
 * hand, and a search through all seeds. Each test builds its own input, so they do not depend on
 * order. The BMP and ICO tests read at offsets counted from the header sizes, so a changed header
 * or padding shows up as wrong bytes.
 */
#include "tools/mapgen/drawing/distance_field.h"
#include "tools/mapgen/drawing/file_formats.h"
#include "tools/mapgen/drawing/noise.h"
#include "tools/mapgen/drawing/reduce.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>

namespace velmora::mapgen {
namespace {

// QByteArray holds char, which may be signed; without the cast a byte of 200 could compare as -56.
std::uint8_t byteAt(const QByteArray& b, qsizetype i) { return static_cast<std::uint8_t>(b[i]); }

struct BmpCase {
    int width;
    int height;
    int rowBytes;
};

class BmpLayoutTest : public ::testing::TestWithParam<BmpCase> {};

TEST_P(BmpLayoutTest, RowsArePaddedToFourBytesAndStoredBottomUpAsBlueGreenRed) {
    const BmpCase c = GetParam();
    QImage image(c.width, c.height, QImage::Format_RGB32);
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            // Red tells the column, green the row, and blue is fixed, so a swapped channel, row or
            // column changes a checked byte.
            image.setPixel(x, y, qRgb(10 + x, 100 + y, 200));
        }
    }
    const QByteArray bmp = encodeBmp24(image);
    ASSERT_EQ(bmp.size(), 54 + c.rowBytes * c.height);
    for (int y = 0; y < c.height; ++y) {
        // After the 14 and 40 bytes of headers the last row comes first: with 3 rows of 8 bytes,
        // row 0 starts at 54 + 2 * 8 = 70.
        const qsizetype row = 54 + static_cast<qsizetype>(c.height - 1 - y) * c.rowBytes;
        for (int x = 0; x < c.width; ++x) {
            EXPECT_EQ(byteAt(bmp, row + qsizetype{x} * 3), 200);
            EXPECT_EQ(byteAt(bmp, row + qsizetype{x} * 3 + 1), 100 + y);
            EXPECT_EQ(byteAt(bmp, row + qsizetype{x} * 3 + 2), 10 + x);
        }
        for (int pad = c.width * 3; pad < c.rowBytes; ++pad) {
            EXPECT_EQ(byteAt(bmp, row + pad), 0);
        }
    }
}

// The widths cover each possible padding: 1, 2, 3, 0 and again 1 byte. Width 3 needs 9 bytes and
// is filled up to 12.
INSTANTIATE_TEST_SUITE_P(Widths, BmpLayoutTest,
                         ::testing::Values(BmpCase{1, 2, 4}, BmpCase{2, 3, 8}, BmpCase{3, 2, 12},
                                           BmpCase{4, 1, 12}, BmpCase{5, 2, 16}));

TEST(ReduceByAreaTest, EachOutputPixelIsTheMeanOfTheSourcePixelsItCovers) {
    QImage source(4, 2, QImage::Format_RGB32);
    const int values[2][4] = {{0, 40, 80, 120}, {20, 60, 100, 140}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            source.setPixel(x, y, qRgb(values[y][x], 0, 0));
        }
    }
    // Each output pixel covers a block of 2 by 2: (0 + 40 + 20 + 60) / 4 = 30.
    const QImage half = reduceByArea(source, 2, 1);
    EXPECT_EQ(qRed(half.pixel(0, 0)), 30);
    EXPECT_EQ(qRed(half.pixel(1, 0)), 110);
}

TEST(ReduceByAreaTest, PartlyCoveredSourcePixelsCountByTheCoveredPart) {
    // Three pixels into two: each output covers one whole pixel and half of the middle one.
    QImage source(3, 1, QImage::Format_RGB32);
    source.setPixel(0, 0, qRgb(0, 0, 0));
    source.setPixel(1, 0, qRgb(90, 0, 0));
    source.setPixel(2, 0, qRgb(180, 0, 0));
    // The weights are 1 and 0.5 over an area of 1.5: (0 + 45) / 1.5 = 30 and (45 + 180) / 1.5 =
    // 150.
    const QImage out = reduceByArea(source, 2, 1);
    EXPECT_EQ(qRed(out.pixel(0, 0)), 30);
    EXPECT_EQ(qRed(out.pixel(1, 0)), 150);
}

TEST(ReduceByAreaTest, AnEvenColourStaysTheSameAtTheOverviewScale) {
    QImage source(3248, 2633, QImage::Format_RGB32);
    source.fill(qRgb(17, 130, 251));
    // One output pixel covers 16.24 columns, so the weights are fractions; if they did not add up
    // to the area, the even colour would drift.
    const QImage out = reduceByArea(source, 200, 162);
    for (const QPoint p : {QPoint(0, 0), QPoint(199, 161), QPoint(100, 80)}) {
        EXPECT_EQ(out.pixel(p), qRgb(17, 130, 251));
    }
}

TEST(DistanceFieldTest, MatchesTheNearestSeedFoundByBruteForce) {
    constexpr int W = 61;
    constexpr int H = 47;
    std::vector<std::uint8_t> seeds(static_cast<std::size_t>(W) * H, 0);
    std::vector<std::pair<int, int>> points;
    for (int k = 0; k < 23; ++k) {
        const int x = static_cast<int>(hash3(k, 1, 7) % W);
        const int y = static_cast<int>(hash3(k, 2, 7) % H);
        // Two points may fall on the same pixel, which does no harm: the search then just meets
        // that distance twice.
        seeds[y * W + x] = 1;
        points.emplace_back(x, y);
    }
    const DistanceField field = distanceToSeeds(seeds, W, H);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            double best = 1e9;
            for (const auto& [px, py] : points) {
                best = std::min(best, std::hypot(px - x, py - y));
            }
            ASSERT_NEAR(field.at(x, y), best, 1e-3) << x << "," << y;
            // An index into the seed array, row by row: 125 is column 125 % 61 = 3, row 125 / 61 =
            // 2. Its distance is compared, not the index, since two seeds may be equally near.
            const int n = field.nearestAt(x, y);
            ASSERT_EQ(seeds[n], 1);
            EXPECT_NEAR(std::hypot(n % W - x, n / W - y), best, 1e-3);
        }
    }
}

TEST(DistanceFieldTest, WithoutSeedsNothingIsNear) {
    const DistanceField field = distanceToSeeds(std::vector<std::uint8_t>(12, 0), 4, 3);
    // Without seeds the index is -1, so it must be checked before it is used to look anything up.
    EXPECT_EQ(field.nearestAt(2, 1), -1);
    EXPECT_GT(field.at(2, 1), 1e6f);
}

TEST(JpegEncoderTest, WritesAProgressiveStreamThatDecodesToThePicture) {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(qRgb(200, 120, 40));
    const QByteArray jpeg = encodeProgressiveJpeg(image, 88);
    ASSERT_GT(jpeg.size(), 100);
    // FF C2 starts a progressive frame and FF C0 a baseline one. Compressed data cannot imitate
    // them, as JPEG puts a zero after an FF byte there.
    EXPECT_TRUE(jpeg.contains(QByteArray("\xFF\xC2", 2)));
    EXPECT_FALSE(jpeg.contains(QByteArray("\xFF\xC0", 2)));
    const QImage back = QImage::fromData(jpeg);
    ASSERT_EQ(back.size(), image.size());
    const QColor c = back.pixelColor(30, 20);
    EXPECT_NEAR(c.red(), 200, 4);
    EXPECT_NEAR(c.green(), 120, 4);
    EXPECT_NEAR(c.blue(), 40, 4);
}

TEST(IcoEncoderTest, PacksFourBitPixelsHighNibbleFirstAndMarksClearPixelsInTheMask) {
    IconImage icon;
    icon.width = 2;
    icon.height = 1;
    icon.bitsPerPixel = 4;
    icon.palette = {qRgb(0, 0, 0), qRgb(10, 20, 30), qRgb(40, 50, 60)};
    icon.indices = {1, 2};
    icon.transparent = {false, true};
    const QByteArray ico = encodeIco({icon});
    const qsizetype image = 6 + 16;
    const qsizetype palette = image + 40;
    EXPECT_EQ(byteAt(ico, palette + 4), 30);
    EXPECT_EQ(byteAt(ico, palette + 5), 20);
    EXPECT_EQ(byteAt(ico, palette + 6), 10);
    // The palette takes all 16 entries of 4 bytes, although only three colours are given.
    const qsizetype pixels = palette + qsizetype{16} * 4;
    // Index 1 fills the high nibble. The clear pixel is written as 0, not as its index 2, which
    // would give 0x12.
    EXPECT_EQ(byteAt(ico, pixels), 0x10);
    // The mask follows the one pixel row, padded to 4 bytes. Its highest bit is the first pixel,
    // so the clear second one gives 0x40.
    EXPECT_EQ(byteAt(ico, pixels + 4), 0x40);
    EXPECT_EQ(ico.size(), pixels + 4 + 4);
}

} // namespace
} // namespace velmora::mapgen
