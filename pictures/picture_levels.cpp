#include "pictures/picture_levels.h"

#include "pictures/picture_holder.h"

#include <QThreadPool>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velmora::app {
namespace {

// Each channel of the four pixels averaged, rounding halves up. Red and blue are summed side by
// side in one word, green alone, each in a lane of 16 bits that four bytes cannot overflow.
QRgb average(QRgb a, QRgb b, QRgb c, QRgb d) {
    constexpr std::uint32_t Lanes = 0x00ff00ffU;
    constexpr std::uint32_t HalfUp = 0x00020002U;
    const std::uint32_t redBlue = (a & Lanes) + (b & Lanes) + (c & Lanes) + (d & Lanes) + HalfUp;
    const std::uint32_t green =
        ((a >> 8) & Lanes) + ((b >> 8) & Lanes) + ((c >> 8) & Lanes) + ((d >> 8) & Lanes) + HalfUp;
    return 0xff000000U | ((redBlue >> 2) & Lanes) | (((green >> 2) & 0xffU) << 8);
}

// Two pixels of the half from four of each of its two rows, channel by channel as average()
// does, with SSE2's 16-bit lanes.
#if defined(__SSE2__)
void averageTwo(const QRgb* upper, const QRgb* lower, QRgb* out) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i top = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper));
    const __m128i bottom = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower));
    // The first two and the last two of the four columns, each column's two rows summed.
    const __m128i left =
        _mm_add_epi16(_mm_unpacklo_epi8(top, zero), _mm_unpacklo_epi8(bottom, zero));
    const __m128i right =
        _mm_add_epi16(_mm_unpackhi_epi8(top, zero), _mm_unpackhi_epi8(bottom, zero));
    const __m128i sums = _mm_unpacklo_epi64(_mm_add_epi16(left, _mm_srli_si128(left, 8)),
                                            _mm_add_epi16(right, _mm_srli_si128(right, 8)));
    const __m128i means = _mm_srli_epi16(_mm_add_epi16(sums, _mm_set1_epi16(2)), 2);
    const __m128i opaque = _mm_or_si128(_mm_packus_epi16(means, zero), _mm_set1_epi32(-16777216));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), opaque);
}
#endif

QImage halved(const QImage& from) {
    QImage half(from.width() / 2, from.height() / 2, QImage::Format_RGB32);
    const int width = half.width();
    const int height = half.height();
    for (int y = 0; y < height; ++y) {
        const auto* upper = reinterpret_cast<const QRgb*>(from.constScanLine(2 * y));
        const auto* lower = reinterpret_cast<const QRgb*>(from.constScanLine(2 * y + 1));
        auto* out = reinterpret_cast<QRgb*>(half.scanLine(y));
        int x = 0;
#if defined(__SSE2__)
        for (; x + 2 <= width; x += 2) {
            averageTwo(upper + 2 * x, lower + 2 * x, out + x);
        }
#endif
        for (; x < width; ++x) {
            out[x] = average(upper[2 * x], upper[2 * x + 1], lower[2 * x], lower[2 * x + 1]);
        }
    }
    return half;
}

// The halving k of a scale 1 / 2^k, or -1 for any other scale.
int halvingOf(geometry::Scale scale) {
    if (scale.numerator != 1) {
        return -1;
    }
    int k = 0;
    for (int d = scale.denominator; d > 1; d /= 2) {
        if (d % 2 != 0) {
            return -1;
        }
        ++k;
    }
    return k;
}

} // namespace

std::vector<QImage> PictureLevels::halves(const QImage& whole) {
    std::vector<QImage> made;
    const QImage* from = &whole;
    while (from->width() / 2 >= SmallestSide && from->height() / 2 >= SmallestSide) {
        made.push_back(halved(from->format() == QImage::Format_RGB32
                                  ? *from
                                  : from->convertToFormat(QImage::Format_RGB32)));
        from = &made.back();
    }
    return made;
}

std::shared_ptr<PictureLevels> PictureLevels::of(PictureHolder& holder) {
    auto levels = std::make_shared<PictureLevels>();
    const std::weak_ptr<PictureLevels> owner = levels;
    const bool onDecodingThread = holder.whenDecodedWhole([owner](const QImage& whole) {
        if (const std::shared_ptr<PictureLevels> alive = owner.lock()) {
            alive->publish(halves(whole));
        }
    });
    if (!onDecodingThread && holder.decoded()) {
        QThreadPool::globalInstance()->start([owner, whole = holder.image()] {
            if (const std::shared_ptr<PictureLevels> alive = owner.lock()) {
                alive->publish(halves(whole));
            }
        });
    }
    return levels;
}

void PictureLevels::publish(std::vector<QImage> halves) {
    std::shared_ptr<RepaintRequest> ring;
    {
        const std::lock_guard hold(lock_);
        halves_ = std::move(halves);
        ready_ = true;
        ring = std::move(awaiting_);
    }
    if (ring) {
        ring->send();
    }
}

bool PictureLevels::ready() {
    const std::lock_guard hold(lock_);
    return ready_;
}

std::size_t PictureLevels::bytes() {
    if (!ready()) {
        return 0;
    }
    std::size_t total = std::size_t(scaled_.sizeInBytes());
    for (const QImage& half : halves_) {
        total += std::size_t(half.sizeInBytes());
    }
    return total;
}

void PictureLevels::whenReady(std::shared_ptr<RepaintRequest> request) {
    {
        const std::lock_guard hold(lock_);
        if (!ready_) {
            awaiting_ = std::move(request);
            return;
        }
    }
    if (request) {
        request->send();
    }
}

const QImage* PictureLevels::drawnAt(geometry::Scale scale, geometry::Size size) {
    // Once made, the copies do not change, so they are read without the lock.
    if (scale == geometry::OneToOne || !ready() || halves_.empty()) {
        return nullptr;
    }
    const int halving = halvingOf(scale);
    if (halving >= 1 && static_cast<std::size_t>(halving) <= halves_.size()) {
        return &halves_[static_cast<std::size_t>(halving) - 1];
    }
    if (scaledFor_ != scale || scaled_.isNull()) {
        // The smallest copy still at least as large as the scale keeps the most detail for the
        // least work.
        std::size_t nearest = 0;
        while (nearest + 1 < halves_.size() && halves_[nearest + 1].width() >= size.width &&
               halves_[nearest + 1].height() >= size.height) {
            ++nearest;
        }
        scaled_ = halves_[nearest].scaled(size.width, size.height, Qt::IgnoreAspectRatio,
                                          Qt::SmoothTransformation);
        scaledFor_ = scale;
    }
    return &scaled_;
}

void PictureLevelsKeeper::shown(PictureHolder& holder) {
    if (&holder != kept_ && &holder != current_) {
        current_ = nullptr;
        currentLevels_.reset();
    }
}

PictureLevels& PictureLevelsKeeper::levels(PictureHolder& holder) {
    if (&holder == kept_) {
        if (!keptLevels_) {
            keptLevels_ = PictureLevels::of(holder);
        }
        return *keptLevels_;
    }
    if (&holder != current_ || !currentLevels_) {
        current_ = &holder;
        currentLevels_ = PictureLevels::of(holder);
    }
    return *currentLevels_;
}

bool PictureLevelsKeeper::holds(const PictureHolder& holder) const {
    return &holder == kept_ ? keptLevels_ != nullptr
                            : &holder == current_ && currentLevels_ != nullptr;
}

} // namespace velmora::app
