#include "catalogue/catalogue.h"
#include "tools/mapgen/city_map.h"
#include "tools/mapgen/file_formats.h"
#include "tools/mapgen/icon.h"
#include "tools/mapgen/province_map.h"
#include "tools/mapgen/reduce.h"
#include "tools/mapgen/surface.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

namespace {

bool writeFile(const QDir& dir, const QString& name, const QByteArray& bytes) {
    QSaveFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "velmora-mapgen: cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora-mapgen <output directory>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "velmora-mapgen: cannot create %s\n", argv[1]);
        return 1;
    }
    using namespace velmora;
    constexpr int Quality = 88;

    const mapgen::SurfaceMask mask = mapgen::SurfaceMask::build();
    const mapgen::ProvinceMap province = mapgen::renderProvinceMap(mask);
    bool ok = writeFile(dir, "IC.jpg", mapgen::encodeProgressiveJpeg(province.image, Quality));
    ok = writeFile(
             dir, "overview.bmp",
             mapgen::encodeBmp24(mapgen::reduceByArea(province.image, catalogue::OverviewSize.width,
                                                      catalogue::OverviewSize.height))) &&
         ok;
    for (const catalogue::CityDirectory& city : catalogue::CityDirectories) {
        const QString name =
            QString::fromLatin1(city.picture.data(), static_cast<qsizetype>(city.picture.size())) +
            QStringLiteral(".jpg");
        ok = writeFile(dir, name,
                       mapgen::encodeProgressiveJpeg(mapgen::renderCityMap(city), Quality)) &&
             ok;
    }
    ok = writeFile(dir, "velmora.ico", mapgen::encodeIco(mapgen::windowIconImages())) && ok;
    return ok ? 0 : 1;
}
