#include "tools/mapgen/city_map.h"

#include "catalogue/strtoint.h"

#include <QPainter>

namespace velmora::mapgen {

QImage renderCityMap(const catalogue::CityDirectory& city) {
    QImage image(city.size.width, city.size.height, QImage::Format_RGB888);
    image.fill(QColor(226, 214, 184));
    QPainter painter(&image);
    painter.setPen(QColor(90, 60, 40));
    painter.setBrush(QColor(160, 110, 80));
    for (const catalogue::PlaceEntry& place : city.places) {
        const int x = catalogue::StrToInt(place.X).value_or(0);
        const int y = catalogue::StrToInt(place.Y).value_or(0);
        painter.drawRect(x - 6, y - 6, 12, 12);
    }
    return image;
}

} // namespace velmora::mapgen
