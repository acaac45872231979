#include "embedded_pictures.h"
#include "pictures/picture_holder.h"
#include "pictures/picture_levels.h"

#include <QTest>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <gtest/gtest.h>
#include <mutex>

namespace velmora::app {
namespace {

using namespace std::chrono_literals;
using testing::embedded;

// A picture of `size` whose pixel (x, y) is `colour(x, y)`.
template <typename Colour> QImage pictureOf(QSize size, Colour colour) {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            picture.setPixel(x, y, colour(x, y));
        }
    }
    return picture;
}

TEST(PictureLevels, HalvesAverageEveryFourPixels) {
    struct Case {
        const char* name;
        QRgb (*colour)(int x, int y);
        QRgb halfAtOrigin;
        QRgb quarterAtOrigin;
    };
    const Case cases[] = {
        {"a plain field stays its colour", [](int, int) { return qRgb(90, 140, 60); },
         qRgb(90, 140, 60), qRgb(90, 140, 60)},
        // (0 + 255 + 255 + 0 + 2) / 4 = 128: no pixel is picked, every one counts.
        {"a fine checker becomes its grey",
         [](int x, int y) { return (x + y) % 2 == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255); },
         qRgb(128, 128, 128), qRgb(128, 128, 128)},
        {"each channel is averaged on its own",
         [](int x, int) { return x % 2 == 0 ? qRgb(200, 0, 40) : qRgb(0, 100, 42); },
         qRgb(100, 50, 41), qRgb(100, 50, 41)},
        // Stripes two pixels wide: the half alternates, the quarter averages the halves.
        {"a coarser pattern survives one halving and not the next",
         [](int x, int) { return (x / 2) % 2 == 0 ? qRgb(0, 0, 0) : qRgb(240, 240, 240); },
         qRgb(0, 0, 0), qRgb(120, 120, 120)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<QImage> halves = PictureLevels::halves(pictureOf({400, 410}, c.colour));
        ASSERT_EQ(halves.size(), 2U);
        EXPECT_EQ(halves[0].size(), QSize(200, 205));
        EXPECT_EQ(halves[1].size(), QSize(100, 102));
        EXPECT_EQ(halves[0].pixel(0, 0), c.halfAtOrigin);
        EXPECT_EQ(halves[1].pixel(0, 0), c.quarterAtOrigin);
    }
}

TEST(PictureLevels, EveryPixelOfAHalfIsTheRoundedMeanOfItsFourInEachChannel) {
    // Noise in every channel, and an odd number of columns in the half, so that no pixel of any
    // column and no rounding of any channel goes unchecked.
    std::uint32_t state = 12345;
    const QImage whole = pictureOf({406, 204}, [&state](int, int) {
        state = state * 1664525U + 1013904223U;
        return state;
    });
    const std::vector<QImage> halves = PictureLevels::halves(whole);
    ASSERT_EQ(halves.size(), 1U);
    const QImage& half = halves[0];
    ASSERT_EQ(half.size(), QSize(203, 102));
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            const QRgb four[] = {whole.pixel(2 * x, 2 * y), whole.pixel(2 * x + 1, 2 * y),
                                 whole.pixel(2 * x, 2 * y + 1), whole.pixel(2 * x + 1, 2 * y + 1)};
            const auto mean = [&four](int (*channel)(QRgb)) {
                int sum = 0;
                for (const QRgb pixel : four) {
                    sum += channel(pixel);
                }
                return (sum + 2) / 4;
            };
            ASSERT_EQ(half.pixel(x, y), qRgb(mean(qRed), mean(qGreen), mean(qBlue)))
                << x << "," << y;
        }
    }
}

TEST(PictureLevels, HalvingStopsBeforeASideWouldBeTooShort) {
    const auto plain = [](int, int) { return qRgb(1, 2, 3); };
    EXPECT_EQ(PictureLevels::halves(pictureOf({199, 800}, plain)).size(), 0U);
    EXPECT_EQ(PictureLevels::halves(pictureOf({200, 800}, plain)).size(), 1U);
    EXPECT_EQ(PictureLevels::halves(pictureOf({3248, 2633}, plain)).size(), 4U);
}

// A decoder that paints a plain picture, row by row, and waits before its last row until the
// test lets it go on (or a while has passed, so a wrong wait fails rather than hangs).
class HeldPlainDecoder {
public:
    PictureDecoder decoder() {
        return
            [this](std::span<const unsigned char>, QImage& picture, const RowsProgress& progress) {
                picture.fill(qRgb(10, 200, 30));
                progress(picture.height() - 1);
                std::unique_lock hold(lock_);
                going_.wait_for(hold, 5s, [this] { return goOn_; });
                progress(picture.height());
                return QString();
            };
    }
    void goOn() {
        const std::lock_guard hold(lock_);
        goOn_ = true;
        going_.notify_all();
    }

private:
    std::mutex lock_;
    std::condition_variable going_;
    bool goOn_ = false;
};

bool waitForReady(PictureLevels& levels) {
    return QTest::qWaitFor([&] { return levels.ready(); }, 5000);
}

TEST(PictureLevels, AreMadeOnceTheWholePictureIsDecodedAndNotBefore) {
    HeldPlainDecoder held;
    PictureHolder holder(QStringLiteral("field"), embedded(QStringLiteral("anvil.jpg")),
                         held.decoder());
    ASSERT_EQ(holder.size(), QSize(1488, 830));
    holder.startDecoding();
    const std::shared_ptr<PictureLevels> levels = PictureLevels::of(holder);
    // All rows but the last are there: the picture can be drawn at 1:1, but not yet halved.
    ASSERT_TRUE(QTest::qWaitFor([&] { return holder.imageWithRows(829) != nullptr; }, 5000));
    EXPECT_FALSE(levels->ready());
    EXPECT_EQ(levels->drawnAt({1, 2}, {744, 415}), nullptr);
    held.goOn();
    ASSERT_TRUE(waitForReady(*levels)) << "the copies were never made";
    const QImage* half = levels->drawnAt({1, 2}, {744, 415});
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->size(), QSize(744, 415));
    EXPECT_EQ(half->pixel(372, 207), qRgb(10, 200, 30));
}

TEST(PictureLevels, OfAPictureDecodedAlreadyAreMadeAtOnceOffTheWindowsThread) {
    HeldPlainDecoder held;
    held.goOn();
    PictureHolder holder(QStringLiteral("field"), embedded(QStringLiteral("anvil.jpg")),
                         held.decoder());
    ASSERT_EQ(holder.image().size(), QSize(1488, 830));
    const std::shared_ptr<PictureLevels> levels = PictureLevels::of(holder);
    ASSERT_TRUE(waitForReady(*levels)) << "the copies were never made";
    EXPECT_NE(levels->drawnAt({1, 4}, {372, 207}), nullptr);
}

TEST(PictureLevels, DrawEachScaleAtItsOwnSize) {
    HeldPlainDecoder held;
    held.goOn();
    PictureHolder holder(QStringLiteral("field"), embedded(QStringLiteral("IC.jpg")),
                         held.decoder());
    holder.image();
    const std::shared_ptr<PictureLevels> levels = PictureLevels::of(holder);
    ASSERT_TRUE(waitForReady(*levels));
    struct Case {
        const char* name;
        geometry::Scale scale;
        QSize size;
    };
    const Case cases[] = {
        {"a halving is its copy", {1, 2}, {1624, 1316}},
        {"two halvings are the second copy", {1, 4}, {812, 658}},
        {"the whole province is the nearest copy scaled", {321, 1624}, {642, 520}},
        {"past the smallest copy the smallest is scaled", {1, 64}, {50, 41}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage* drawn = levels->drawnAt(c.scale, {c.size.width(), c.size.height()});
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->size(), c.size);
        EXPECT_EQ(drawn->pixel(c.size.width() / 2, c.size.height() / 2), qRgb(10, 200, 30));
    }
    EXPECT_EQ(levels->drawnAt(geometry::OneToOne, {3248, 2633}), nullptr);
}

} // namespace
} // namespace velmora::app
