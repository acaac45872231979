#include "pictures/picture_levels.h"

#include "assets/pictures.h"
#include "catalogue/pictures.h"
#include "pictures/jpeg_decoder.h"
#include "pictures/picture_holder.h"

#include <QResource>
#include <QThreadPool>
#include <cstdint>
#include <span>
#include <string>

namespace velmora::app {
namespace {

// A level that cannot be decoded is shown as the holders show such a picture.
const QColor PlainField(200, 190, 170);

std::span<const unsigned char> bytesOf(const QByteArray& stream) {
    return {reinterpret_cast<const unsigned char*>(stream.constData()),
            static_cast<std::size_t>(stream.size())};
}

// Whether the level 1:denominator is no more than a zoom step's ratio below `scale`.
bool withinAStepBelow(int denominator, geometry::Scale scale) {
    return std::int64_t{geometry::StepRatioNumerator} * scale.denominator >=
           std::int64_t{geometry::StepRatioDenominator} * scale.numerator * denominator;
}

} // namespace

std::shared_ptr<PictureLevels> PictureLevels::ofResource(const QString& name,
                                                         std::string_view resource) {
    assets::loadPictures();
    std::vector<Level> levels;
    for (const int denominator : catalogue::MapLevels) {
        const std::string path = catalogue::levelResource(resource, denominator);
        // The resource's bytes stay where the program's image holds them: nothing is copied.
        const QResource level(
            QString::fromLatin1(path.data(), static_cast<qsizetype>(path.size())));
        levels.push_back({denominator, level.uncompressedData()});
    }
    return std::make_shared<PictureLevels>(name, std::move(levels));
}

PictureLevels::PictureLevels(QString name, std::vector<Level> levels) : name_(std::move(name)) {
    for (Level& level : levels) {
        auto slot = std::make_unique<Slot>();
        slot->denominator = level.denominator;
        slot->stream = std::move(level.stream);
        slot->image = slot->decoded.get_future().share();
        slots_.push_back(std::move(slot));
    }
}

void PictureLevels::decodeUnclaimed(Slot& slot) {
    if (slot.claimed.exchange(true)) {
        return;
    }
    const QString name = QStringLiteral("%1 at 1:%2").arg(name_).arg(slot.denominator);
    DecodedPicture decoded = decodeJpeg(bytesOf(slot.stream), name);
    if (!decoded.ok()) {
        qCritical("velmora-map: %s", qPrintable(decoded.error));
        const QSize size = jpegSize(bytesOf(slot.stream)).value_or(QSize(1, 1));
        decoded.image = QImage(size, QImage::Format_RGB32);
        decoded.image.fill(PlainField);
    }
    slot.decoded.set_value(std::move(decoded.image));
}

const QImage& PictureLevels::imageOf(Slot& slot) {
    decodeUnclaimed(slot);
    return slot.image.get();
}

void PictureLevels::decodeRestOnWorker() {
    std::call_once(restStarted_, [this] {
        QThreadPool::globalInstance()->start([alive = shared_from_this()] {
            for (const std::unique_ptr<Slot>& slot : alive->slots_) {
                alive->decodeUnclaimed(*slot);
            }
        });
    });
}

bool PictureLevels::ready() {
    for (const std::unique_ptr<Slot>& slot : slots_) {
        if (slot->image.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return false;
        }
    }
    return true;
}

std::size_t PictureLevels::bytes() {
    std::size_t total = std::size_t(scaled_.sizeInBytes());
    for (const std::unique_ptr<Slot>& slot : slots_) {
        if (slot->image.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            total += std::size_t(slot->image.get().sizeInBytes());
        }
    }
    return total;
}

const QImage* PictureLevels::drawnAt(geometry::Scale scale, geometry::Size size) {
    if (scale == geometry::OneToOne || slots_.empty()) {
        return nullptr;
    }
    for (const std::unique_ptr<Slot>& slot : slots_) {
        if (scale == geometry::Scale{1, slot->denominator}) {
            const QImage& level = imageOf(*slot);
            decodeRestOnWorker();
            return &level;
        }
    }
    if (scaledFor_ != scale || scaled_.isNull()) {
        // A level a little smaller than the scale, enlarged, keeps its names as large as they
        // were drawn; a much smaller one would be blurred, and the larger one is taken then.
        Slot* from = slots_.front().get();
        for (const std::unique_ptr<Slot>& slot : slots_) {
            if (withinAStepBelow(slot->denominator, scale)) {
                from = slot.get();
            }
        }
        scaled_ = imageOf(*from).scaled(size.width, size.height, Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation);
        scaledFor_ = scale;
        decodeRestOnWorker();
    }
    return &scaled_;
}

void PictureLevelsKeeper::shown(PictureHolder& holder) {
    if (&holder != kept_ && &holder != current_) {
        current_ = nullptr;
        currentLevels_.reset();
    }
}

PictureLevels& PictureLevelsKeeper::levels(PictureHolder& holder, std::string_view resource) {
    if (&holder == kept_) {
        if (!keptLevels_) {
            keptLevels_ = PictureLevels::ofResource(holder.name(), resource);
        }
        return *keptLevels_;
    }
    if (&holder != current_ || !currentLevels_) {
        current_ = &holder;
        currentLevels_ = PictureLevels::ofResource(holder.name(), resource);
    }
    return *currentLevels_;
}

bool PictureLevelsKeeper::holds(const PictureHolder& holder) const {
    return &holder == kept_ ? keptLevels_ != nullptr
                            : &holder == current_ && currentLevels_ != nullptr;
}

} // namespace velmora::app
