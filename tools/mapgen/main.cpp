/*
 * Draws the maps and their companion pictures and writes them as files. An option as first
 * argument selects a single job, such as the icons, the geography text or a sheet; a lone
 * directory asks for the full set. The full run draws the maps on the main thread, queues an
 * encoding task per file, then collects the results in queue order and writes them. The exit code
 * is 0 on success, 1 when something could not be read or written, and 2 for wrong usage.
 */
#include "catalogue/catalogue.h"
#include "tools/mapgen/city/city_map.h"
#include "tools/mapgen/drawing/file_formats.h"
#include "tools/mapgen/drawing/reduce.h"
#include "tools/mapgen/icon.h"
#include "tools/mapgen/key.h"
#include "tools/mapgen/province/geography.h"
#include "tools/mapgen/province/layout.h"
#include "tools/mapgen/province/province_map.h"
#include "tools/mapgen/sheet.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The sheet is a document, looked at whole: a lower quality than the maps keeps it small.
constexpr int SheetQuality = 80;

// The file a picture is written to: the one its resource in the catalogue names.
QString fileName(std::string_view resource) {
    const std::string_view file = velmora::catalogue::pictureFile(resource);
    return QString::fromLatin1(file.data(), static_cast<qsizetype>(file.size()));
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
// short write leaves an earlier file as it was. The result is returned and not acted on here,
// which lets callers go on with their other files.
bool writeFile(const QDir& dir, const QString& name, const QByteArray& bytes) {
    QSaveFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "velmora-mapgen: cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

// The desktop's icons: the emblem drawn at each size a menu or a launcher asks for, and once
// as a scalable picture.
int writeDesktopIcons(const QDir& dir) {
    bool ok = true;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        velmora::mapgen::drawIconArt(size).save(&buffer, "PNG");
        // The write stands left of &&, so one failed icon does not keep the others from being
        // written.
        ok = writeFile(dir, QStringLiteral("icon-%1.png").arg(size), png) && ok;
    }
    ok = writeFile(dir, QStringLiteral("icon.svg"), velmora::mapgen::drawIconSvg()) && ok;
    return ok ? 0 : 1;
}

// Today's column of the sheet alone, kept as the "before" of a later sheet; or the sheet of a
// saved column beside today's.
int writeSheet(const char* before, const char* output) {
    using namespace velmora;
    const QImage map = mapgen::renderProvinceMap(mapgen::layOutProvince()).image;
    QImage sheet = mapgen::sheetColumn(map);
    if (before != nullptr) {
        const QImage saved(QString::fromLocal8Bit(before));
        // A file that cannot be read gives a null image of size 0 by 0, so this one test turns
        // away both a missing column and one of another size.
        if (saved.size() != sheet.size()) {
            std::fprintf(stderr, "velmora-mapgen: %s is not a sheet column\n", before);
            return 1;
        }
        // The loader picks the pixel format from the file; converting gives the sheet a fixed one.
        sheet = mapgen::beforeAfterSheet(saved.convertToFormat(QImage::Format_RGB32), sheet);
    }
    const QFileInfo file(QString::fromLocal8Bit(output));
    return writeFile(file.dir(), file.fileName(),
                     mapgen::encodeProgressiveJpeg(sheet, SheetQuality))
               ? 0
               : 1;
}

} // namespace

int main(int argc, char** argv) {
    // Qt needs the application object before fonts are used, so it comes ahead of every mode.
    QGuiApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--geography") {
        // The land plan as text, for docs/geography.md.
        const std::string text = velmora::mapgen::geographyText();
        QSaveFile file(QString::fromLocal8Bit(argv[2]));
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(text.data(), static_cast<qint64>(text.size())) !=
                static_cast<qint64>(text.size()) ||
            !file.commit()) {
            std::fprintf(stderr, "velmora-mapgen: cannot write %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    if (argc == 3 && QByteArray(argv[1]) == "--level-sheet") {
        // The before/after sheet of the zoomed-out views in docs/.
        using namespace velmora;
        const mapgen::ProvinceLayout layout = mapgen::layOutProvince();
        const mapgen::ProvinceMap map = mapgen::renderProvinceMap(layout);
        // The levels are made from the finished map, so that has to be rendered first; the sheet
        // then shows the last level in the list.
        const std::vector<mapgen::LevelPicture> levels = mapgen::renderProvinceLevels(layout, map);
        const QFileInfo file(QString::fromLocal8Bit(argv[2]));
        return writeFile(file.dir(), file.fileName(),
                         mapgen::encodeProgressiveJpeg(
                             mapgen::levelSheet(map.image, levels.back().image), SheetQuality))
                   ? 0
                   : 1;
    }
    if ((argc == 3 && QByteArray(argv[1]) == "--sheet-column") ||
        (argc == 4 && QByteArray(argv[1]) == "--sheet")) {
        // The before/after sheet of the province map in docs/, from a column saved earlier.
        return writeSheet(argc == 4 ? argv[2] : nullptr, argv[argc - 1]);
    }
    const bool icons = argc == 3 && QByteArray(argv[1]) == "--icons";
    if (argc != 2 && !icons) {
        std::fprintf(stderr, "usage: velmora-mapgen <output directory>\n"
                             "       velmora-mapgen --icons <output directory>\n"
                             "       velmora-mapgen --geography <file>\n"
                             "       velmora-mapgen --sheet-column <file>\n"
                             "       velmora-mapgen --sheet <saved column> <file>\n"
                             "       velmora-mapgen --level-sheet <file>\n");
        return 2;
    }
    const char* const output = argv[argc - 1];
    const QDir dir(QString::fromLocal8Bit(output));
    // mkpath also succeeds when the directory is already there, so a repeated run writes into the
    // same place.
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "velmora-mapgen: cannot create %s\n", output);
        return 1;
    }
    if (icons) {
        return writeDesktopIcons(dir);
    }
    using namespace velmora;

    // Encoding runs beside the drawing; each picture is encoded on its own, so the bytes do not
    // depend on the order in which the encoders finish.
    std::vector<std::pair<QString, std::future<QByteArray>>> pictures;
    // The image moves into a shared pointer that the task copies, so the pixels outlive this call.
    // The future has to be kept in `pictures`: one dropped on the spot would block until its
    // encoder was done, and the drawing would wait for it.
    const auto encode = [&pictures](std::string_view resource, QImage image) {
        auto shared = std::make_shared<const QImage>(std::move(image));
        pictures.emplace_back(fileName(resource), std::async(std::launch::async, [shared] {
                                  return mapgen::encodeMapJpeg(*shared, mapgen::MapQuality);
                              }));
    };
    // Takes the levels by value, so that each image can be moved on to its encoder.
    const auto encodeLevels = [&encode](std::string_view resource,
                                        std::vector<mapgen::LevelPicture> levels) {
        for (mapgen::LevelPicture& level : levels) {
            encode(catalogue::levelResource(resource, level.denominator), std::move(level.image));
        }
    };
    const mapgen::ProvinceLayout layout = mapgen::layOutProvince();
    mapgen::ProvinceMap provinceMap = mapgen::renderProvinceMap(layout);
    // The levels need the full map's image, so they are drawn before the next line moves it away.
    encodeLevels(catalogue::ProvinceMapResource, mapgen::renderProvinceLevels(layout, provinceMap));
    // Two tasks read this one image, the JPEG of the map and the reduced overview. Each holds a
    // share of it, and it is const, so neither can change it under the other.
    auto province = std::make_shared<const QImage>(std::move(provinceMap.image));
    pictures.emplace_back(fileName(catalogue::ProvinceMapResource),
                          std::async(std::launch::async, [province] {
                              return mapgen::encodeMapJpeg(*province, mapgen::MapQuality);
                          }));
    pictures.emplace_back(
        fileName(catalogue::OverviewResource), std::async(std::launch::async, [province] {
            return mapgen::encodeBmp24(mapgen::reduceByArea(
                *province, catalogue::OverviewSize.width, catalogue::OverviewSize.height));
        }));
    // Each city is drawn here in turn, while the encoders of the earlier ones may still be
    // running.
    for (const catalogue::CityDirectory& city : catalogue::CityDirectories) {
        mapgen::CityMapPictures drawn = mapgen::renderCityMapAndLevels(city);
        encode(city.resource, std::move(drawn.map));
        encodeLevels(city.resource, std::move(drawn.levels));
    }
    // A deferred task does not start a thread: the icon, and the key after it, are drawn and
    // encoded on the main thread when get() is called below.
    pictures.emplace_back(fileName(catalogue::WindowIconResource),
                          std::async(std::launch::deferred,
                                     [] { return mapgen::encodeIco(mapgen::windowIconImages()); }));
    pictures.emplace_back(fileName(catalogue::MapKeyResource),
                          std::async(std::launch::deferred, [] {
                              QByteArray png;
                              // The buffer writes into `png` itself, so the bytes are there to
                              // return once save is done.
                              QBuffer buffer(&png);
                              buffer.open(QIODevice::WriteOnly);
                              mapgen::drawMapKey().save(&buffer, "PNG");
                              return png;
                          }));
    bool ok = true;
    for (auto& [name, bytes] : pictures) {
        // get() waits for an encoder still at work, and an exception thrown in a task comes out
        // here. The write again stands left of &&, so a file that fails does not stop the later
        // ones, yet the exit code still tells of it.
        ok = writeFile(dir, name, bytes.get()) && ok;
    }
    return ok ? 0 : 1;
}
