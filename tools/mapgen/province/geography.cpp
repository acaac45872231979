/*
 * Builds one Markdown document as a string, from the constants of the land plan, the city and
 * region records and the surface's clearances. Small helpers turn numbers, points, point chains
 * and rectangles into text, and geographyText appends their results to a single growing string, so
 * the order of its statements is the order of the document. Nothing is read from or written to
 * disk here; the caller receives the text. The words around the figures are fixed, so a changed
 * constant changes its figure but not the sentence that describes it.
 */
#include "tools/mapgen/province/geography.h"

#include "catalogue/city_places.h"
#include "catalogue/regions.h"
#include "tools/mapgen/city/city_drawings.h"
#include "tools/mapgen/province/land_plan.h"
#include "tools/mapgen/province/surface.h"

#include <cstdio>
#include <span>
#include <string_view>

namespace velmora::mapgen {

namespace {

// %g keeps six significant digits and drops trailing zeros, so 307.5 stays 307.5 and 860.0 becomes
// 860; from a million upwards it would switch to exponent form. Such a text fits well within 32
// characters.
std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

std::string point(Point p) { return "(" + number(p.x) + ", " + number(p.y) + ")"; }

// Two points give "(0, 1420), (150, 1470)"; an empty line gives an empty string.
std::string points(std::span<const Point> line) {
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        out += (i == 0 ? "" : ", ") + point(line[i]);
    }
    return out;
}

// Prints the x range before the y range, although Area stores left, top, right, bottom: the marsh
// reads "x 2300 to 2900, y 2100 to 2460".
std::string area(const Area& a) {
    return "x " + number(a.left) + " to " + number(a.right) + ", y " + number(a.top) + " to " +
           number(a.bottom);
}

// Copies the view into a string, because operator+ does not join a std::string and a string_view
// before C++26.
std::string text(std::string_view s) { return std::string(s); }

} // namespace

std::string geographyText() {
    std::string t;
    t += "# The province of Velmora: the lie of the land\n\n";
    t += "<!-- Written by `velmora-mapgen --geography docs/geography.md` from "
         "tools/mapgen/province/land_plan.h\n     and the city and region records; edit those, not "
         "this "
         "file. -->\n\n";
    // The line breaks inside these sentences only wrap the Markdown source; a blank line is what
    // ends a paragraph.
    t += "The province map is " + number(MapWidth) + " x " + number(MapHeight) +
         " pixels; x grows to the right, y downwards. The place\ntables, the picture generator "
         "and its checks all follow this plan, so a place stands where the\nmap shows the kind "
         "of ground it needs. Shapes are given coarsely; the generator works coasts\nand "
         "shores into bays and points, but keeps the water clear of every table point on "
         "land.\n\n";

    // Markdown needs the row of dashes under the heading row to read what follows as a table, and
    // each row below must keep the same three cells.
    t += "## Cities\n\n| City | Centre | Setting |\n|---|---|---|\n";
    for (const City& city : Cities) {
        t += "| " + text(city.name) + " | " + point(city.centre) + " | " + text(city.setting) +
             " |\n";
    }
    t += "\nOn the province map each city is drawn within its walls, the gates of the city "
         "table on or\njust inside them:\n\n| City | Walls' centre | Radius |\n|---|---|---|\n";
    // The drawings set the number of rows, but each row is read from CityDirectories at the same
    // index, so that table needs at least as many entries.
    for (std::size_t i = 0; i < CityDrawings.size(); ++i) {
        t += "| " + text(catalogue::CityDirectories[i].caption) + " | " +
             point(wallCentre(catalogue::CityDirectories[i])) + " | " +
             number(catalogue::CityDirectories[i].walls.radius) + " |\n";
    }

    t += "\n## Water\n\n";
    t += "- **The sea** lies below the coast line through " + points(CoastLine) +
         ". A strip along the west edge, x < " + number(WestSeaRight) + " for y > " +
         number(WestSeaTop) + ", is sea too.\n";
    t += "- **Anvil's harbour**: a bay, the oval centred on " + point(AnvilHarbour.centre) +
         " with radii " + number(AnvilHarbour.radiusX) + " across and " +
         number(AnvilHarbour.radiusY) + " down, open to the sea at its bottom; an inlet (centre " +
         point(AnvilDockInlet.centre) + ", radii " + number(AnvilDockInlet.radiusX) + " and " +
         number(AnvilDockInlet.radiusY) + ") reaches the docks at " + point(AnvilDocks) +
         ". The lighthouse stands at " + point(AnvilLighthouse) + ".\n";
    t += "- **Islands** off the coast: the ovals";
    // The separator is wrapped in std::string because two string literals cannot be added to each
    // other.
    for (std::size_t i = 0; i < SeaIslands.size(); ++i) {
        t += std::string(i == 0 ? " " : "; ") + "centred on " + point(SeaIslands[i].centre) +
             ", radii " + number(SeaIslands[i].radiusX) + " and " + number(SeaIslands[i].radiusY);
    }
    t += ".\n";
    t += "- **The great lake**: the ellipse centred on " + point(LakeCentre) + " with radii " +
         number(LakeRadiusX) + " across and " + number(LakeRadiusY) +
         " down, reaching out into bays";
    // Reach and angle keep their signs: the last bay reads -0.05 radii at -170 degrees.
    for (std::size_t i = 0; i < LakeBays.size(); ++i) {
        t += std::string(i == 0 ? " " : "; ") + number(LakeBays[i].reach) + " radii at " +
             number(LakeBays[i].angle) + " degrees (spread " + number(LakeBays[i].spread) + ")";
    }
    // The width is twice the stored half, 2 * 6 = 12 pixels. That the island lies in the
    // north-west is fixed text and holds only while the bays reach further south and east than
    // north and west.
    t += ", angles from east growing southwards. The Imperial City's island is the circle of "
         "radius " +
         number(IslandRadius) +
         " around the ellipse's centre, so it lies in the lake's north-west; a bridge " +
         number(2 * BridgeHalfWidth) + " pixels wide joins it to the west shore at " +
         point(BridgeWestEnd) + ".\n";
    t += "- **Rivers**, from source to mouth, widening downstream, meandering more as they go:\n";
    // A river whose joins is empty ends in the sea or the lake, and its closing clause is left
    // out.
    for (const River& river : Rivers) {
        t += "  - the " + text(river.name) + ", " + text(river.about) + " (" +
             number(river.sourceWidth) + " to " + number(river.mouthWidth) +
             " pixels wide): " + points(river.course) +
             (river.joins.empty() ? std::string() : ", joining the " + text(river.joins)) + ";\n";
    }
    t += "- **Marsh**: " + area(Marsh) + ", pools and reeds on land.\n";

    t += "\n## Land\n\n";
    t += "- **Mountains**: the northern range, " + area(NorthernRange) + ", highest at " +
         point(RangePeak) + "; the eastern range along the east edge, x > " +
         number(EasternRangeLeft) + ".\n";
    t += "- **Hills**:";
    for (std::size_t i = 0; i < Hills.size(); ++i) {
        t += (i == 0 ? " " : "; ") + area(Hills[i]);
    }
    t += ".\n";
    t += "- **Forest**: the Great Forest " + area(GreatForest) + "; the southern woods " +
         area(SouthernWoods) + "; scattered woods elsewhere.\n";
    t += "- **Roads** join the cities, through these waypoints:\n";
    for (const PlannedRoad& road : Roads) {
        t += "  - " + text(road.joins) + ": " + points(road.waypoints) + ";\n";
    }

    t += "\n## Regions named on the map\n\n| Region | Name written at | Over |\n|---|---|---|\n";
    for (const catalogue::Region& region : catalogue::Regions) {
        const Point centre{static_cast<double>(region.centre.x),
                           static_cast<double>(region.centre.y)};
        t += "| " + text(region.name) + " (" + text(region.about) + ") | " + point(centre) + " | " +
             (region.water ? "water" : "land") + " |\n";
    }

    t += "\n## Where places stand\n\n";
    t += "- Nothing stands in the sea, the lake or a river, except the island places of the "
         "Imperial City\n  and the harbour places of Anvil. The generator keeps the ground dry "
         "within " +
         number(PlaceLandRadius) + " pixels of every\n  other place and " +
         number(StoneLandRadius) + " of every doomstone, and no marsh pool within " +
         number(PoolClearance) + " of a place.\n";
    return t;
}

} // namespace velmora::mapgen
