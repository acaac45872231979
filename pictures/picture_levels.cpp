/*
 * Gives a zoomed-out map its pixels, either from a stored level or from a smoothly scaled copy of
 * one. A scale that matches a level decodes just the part asked for; another scale decodes one
 * level whole and keeps a single scaled copy until a different such scale is drawn. The keeper
 * reads levels on first demand and holds at most two sets: the kept picture's, which it does not
 * drop, and one other picture's, which goes when yet another is shown or asked for.
 */
#include "pictures/picture_levels.h"

#include "assets/pictures.h"
#include "catalogue/pictures.h"
#include "pictures/picture_holder.h"

#include <QResource>
#include <algorithm>
#include <cstdint>
#include <string>

namespace velmora::app {
namespace {

// Whether the level 1:denominator is no more than a zoom step's ratio below `scale`.
bool withinAStepBelow(int denominator, geometry::Scale scale) {
    // Compares scale / (1/denominator) with the step ratio by cross-multiplying in 64 bits, so
    // nothing is rounded. Were the step 5:4, scale 2/5 would accept level 1:3 (25 >= 24) and
    // refuse 1:4 (25 < 32).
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

// The order matters to drawnAt, which takes the first slot for the largest level and the last
// fitting one for the smallest.
PictureLevels::PictureLevels(QString name, std::vector<Level> levels) : name_(std::move(name)) {
    for (Level& level : levels) {
        const QString levelName = QStringLiteral("%1 at 1:%2").arg(name_).arg(level.denominator);
        slots_.push_back({level.denominator,
                          std::make_shared<TiledPicture>(std::move(level.stream), levelName)});
    }
}

bool PictureLevels::ready() {
    return std::all_of(slots_.begin(), slots_.end(),
                       [](const Slot& slot) { return slot.picture->whole(); });
}

std::size_t PictureLevels::bytes() {
    std::size_t total = std::size_t(scaled_.sizeInBytes());
    for (const Slot& slot : slots_) {
        total += slot.picture->bytes();
    }
    return total;
}

const QImage* PictureLevels::drawnAt(geometry::Scale scale, geometry::Size size,
                                     std::optional<QRect> area) {
    if (scale == geometry::OneToOne || slots_.empty()) {
        return nullptr;
    }
    const auto drawable = [](TiledPicture& picture, const QRect& part) -> const QImage* {
        if (picture.pixels().isNull()) {
            return nullptr;
        }
        picture.decode(part);
        return &picture.pixels();
    };
    for (const Slot& slot : slots_) {
        if (scale == geometry::Scale{1, slot.denominator}) {
            return drawable(*slot.picture,
                            area.value_or(QRect(QPoint(0, 0), slot.picture->size())));
        }
    }
    // The copy is keyed by scale alone: the size is read just when the copy is made, so a given
    // scale must come with the same size each time.
    if (scaledFor_ != scale || scaled_.isNull()) {
        // A level a little smaller than the scale, enlarged, keeps its names as large as they
        // were drawn; a much smaller one would be blurred, and the larger one is taken then.
        const Slot* from = &slots_.front();
        // The loop runs to the end because the last level that passes is the smallest. If none
        // passes, the first slot is enlarged.
        for (const Slot& slot : slots_) {
            if (withinAStepBelow(slot.denominator, scale)) {
                from = &slot;
            }
        }
        const QImage* level = drawable(*from->picture, QRect(QPoint(0, 0), from->picture->size()));
        if (level == nullptr) {
            scaled_ = QImage(size.width, size.height, QImage::Format_RGB32);
            scaled_.fill(PlainField);
        } else {
            scaled_ = level->scaled(size.width, size.height, Qt::IgnoreAspectRatio,
                                    Qt::SmoothTransformation);
        }
        scaledFor_ = scale;
    }
    return &scaled_;
}

// A scale between levels asks for nothing here; drawnAt decodes the level it needs whole when it
// makes the copy.
void PictureLevels::prefetch(geometry::Scale scale, const QRect& area) {
    for (const Slot& slot : slots_) {
        if (scale == geometry::Scale{1, slot.denominator}) {
            TileWorker::instance().decode(slot.picture, area);
        }
    }
}

// Showing the kept picture drops nothing, so going from a city map to it and back finds the city's
// levels still held.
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
    // Assigning the new set destroys the former one, so a reference returned earlier for another
    // city map must not be used after this.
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
