#pragma once

#include <QPointF>
#include <QString>
#include <vector>

namespace velmora::mapgen {

using Outline = std::vector<QPointF>;

// What covers the land outside a city's walls.
enum class Countryside { Marsh, Coast, Vineyards, Forest, Valley, Snow, Lakeshore };

struct Way {
    Outline path;
    double width;
};

struct AreaName {
    QString text;
    QPointF at;
    double angle = 0;
    int pixelSize = 18;
    bool water = false;
};

// Everything a city map shows but its directory's markers, in pixels of its picture.
struct CityPlan {
    Countryside countryside = Countryside::Valley;
    Outline wall;
    bool wallOpenAtEnds = false;
    std::vector<Outline> suburbs;
    std::vector<Outline> water;
    std::vector<Outline> islands;
    std::vector<Way> rivers;
    std::vector<Way> streets;
    std::vector<Way> roads;
    std::vector<Way> bridges;
    std::vector<Outline> greens;
    std::vector<Outline> plazas;
    std::vector<AreaName> names;
    std::vector<Outline> districts;
    std::vector<Outline> innerWalls;
    QPointF cartouche;
    QPointF compass;
};

// The plan of each city's map.
CityPlan bravilPlan();
CityPlan anvilPlan();
CityPlan skingradPlan();
CityPlan chorrolPlan();
CityPlan cheydinhalPlan();
CityPlan leyawiinPlan();
CityPlan brumaPlan();
CityPlan imperialCityPlan();

} // namespace velmora::mapgen
