// The zoomed-out map as it is painted: the rings over the places of the kind chosen, read from
// what the window's paint events left on the screen and from the picture rendered for one region
// at a time, so that a ring left standing or cut at the edge of a partial repaint shows; and the
// view, the label and Ctrl with the wheel at a scale below 1:1. Every expected position is worked
// out here from the places' own coordinates.
#include "app/window/map_key.h"
#include "catalogue/city_places.h"
#include "catalogue/province_places.h"
#include "catalogue/strtoint.h"
#include "pictures/picture_levels.h"
#include "window_fixture.h"

#include <QApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace velmora::app::testing {
namespace {

namespace cat = velmora::catalogue;
namespace geo = velmora::geometry;

constexpr int CavesButton = 9;
constexpr int MinesButton = 8;
constexpr int BleakFlatsCaveEntry = 5;
constexpr int AnvilButton = 18;
// The province map's size, as drawn.
constexpr int ProvinceWidth = 3248;
constexpr int ProvinceHeight = 2633;

// A picture coordinate drawn at numerator / denominator: the view pixel it falls on.
int drawnAt(int picture, int numerator, int denominator) {
    return static_cast<int>(std::int64_t{picture} * numerator / denominator);
}

QPoint placeAt(const cat::PlaceEntry& place, int numerator, int denominator) {
    return {drawnAt(cat::StrToInt(place.X).value(), numerator, denominator),
            drawnAt(cat::StrToInt(place.Y).value(), numerator, denominator)};
}

bool reddish(QRgb c) { return qRed(c) > 2 * qGreen(c) && qRed(c) > 2 * qBlue(c); }
bool bluish(QRgb c) { return qBlue(c) > 2 * qRed(c) && qBlue(c) > 2 * qGreen(c); }

std::string text(const QRect& r) {
    return std::to_string(r.left()) + "," + std::to_string(r.top()) + " - " +
           std::to_string(r.right()) + "," + std::to_string(r.bottom());
}

// Every region the picture is asked to paint, as its paint events bring them.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* watched) { watched->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

class ZoomedOut : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        recorder_ = std::make_unique<PaintRecorder>(ui().Image1);
    }

    void zoomOut() { QTest::keyClick(ui().ListBox1, Qt::Key_Minus, Qt::ControlModifier); }
    void locateBleakFlatsCave() {
        ui().RadioButton(CavesButton)->click();
        clickEntry(ui().ListBox1, BleakFlatsCaveEntry);
    }
    geo::Scale scale() const { return ui().Image1->scale(); }

    // The repaints asked for done, and nothing left for the tile worker around the view.
    void settle() {
        TileWorker::instance().waitUntilIdle();
        EXPECT_TRUE(QTest::qWaitFor([&] { return screenShowsThePicture(); }))
            << "the screen never shows the picture painted whole";
    }

    // The map's key stands over the view's corner, a control of its own.
    QRect keyOnPicture() const { return ui().Key->isVisible() ? ui().Key->geometry() : QRect(); }

    bool screenShowsThePicture() {
        const QRect view = inView();
        return sameIn(onScreen(), rendered(view), view, keyOnPicture());
    }

    // The picture as drawn without marks at the scale shown.
    QImage plain() {
        const QImage* image = pictures()
                                  .levels(*ui().Image1->picture())
                                  .drawnAt(scale(), {ui().Image1->width(), ui().Image1->height()});
        return image != nullptr ? image->convertToFormat(QImage::Format_RGB32) : QImage();
    }

    // The picture control painted for `region` alone, in its own pixels.
    QImage rendered(const QRect& region) {
        QImage image(ui().Image1->size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        ui().Image1->render(&image, region.topLeft(), QRegion(region));
        return image;
    }

    // What the window's paint events have left on the screen, in the picture control's pixels:
    // nothing is painted again for it.
    QImage onScreen() {
        const QImage window = form()
                                  .screen()
                                  ->grabWindow(form().winId())
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
        QImage picture(ui().Image1->size(), QImage::Format_RGB32);
        picture.fill(Qt::black);
        const QPoint at = ui().Image1->mapTo(&form(), QPoint(0, 0));
        const QRect shown = QRect(ui().ScrollBox1->viewport()->mapTo(&form(), QPoint(0, 0)),
                                  ui().ScrollBox1->viewport()->size());
        for (int y = shown.top(); y <= shown.bottom(); ++y) {
            for (int x = shown.left(); x <= shown.right(); ++x) {
                if (picture.rect().contains(x - at.x(), y - at.y())) {
                    picture.setPixel(x - at.x(), y - at.y(), window.pixel(x, y));
                }
            }
        }
        return picture;
    }

    // The part of the picture in view, in the picture control's pixels.
    QRect inView() const {
        const geo::ScrollPosition at = position();
        const geo::Size visible = ui().ScrollBox1->visibleSize();
        return QRect(at.horizontal, at.vertical, visible.width, visible.height) &
               ui().Image1->rect();
    }

    // The bounds of the pixels in `box` of `drawn` that differ from the plain picture and are
    // of the colour `is`.
    static QRect marked(const QImage& drawn, const QImage& unmarked, const QRect& box,
                        bool (*is)(QRgb)) {
        QRect bounds;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QRgb c = drawn.pixel(x, y);
                if (c != unmarked.pixel(x, y) && is(c)) {
                    bounds |= QRect(x, y, 1, 1);
                }
            }
        }
        return bounds;
    }

    // Whether `a` and `b` are the same in `box`, but for `apart`.
    static bool sameIn(const QImage& a, const QImage& b, const QRect& box,
                       const QRect& apart = QRect()) {
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                if (a.pixel(x, y) != b.pixel(x, y) && !apart.contains(x, y)) {
                    return false;
                }
            }
        }
        return true;
    }

    PaintRecorder& recorder() { return *recorder_; }
    // At scale `s`, with Bleak Flats Cave located: the rings painted for a region about a place.
    void expectRings(geo::Scale s);

private:
    std::unique_ptr<PaintRecorder> recorder_;
};

// A ring of radius r drawn with a two-pixel pen about a pixel's corner covers the pixels from
// r + 1 before it to r after it.
QRect ringPixels(QPoint centre, int radius) {
    return {QPoint(centre.x() - radius - 1, centre.y() - radius - 1),
            QPoint(centre.x() + radius, centre.y() + radius)};
}

TEST_F(ZoomedOut, RingsStandAtTheirPlacesScaledRedAndTheLocatedOneLargerInBlue) {
    locateBleakFlatsCave();
    const geo::Scale scales[] = {{1, 2}, {1, 4}, {321, 1624}};
    for (const geo::Scale s : scales) {
        SCOPED_TRACE(s.denominator);
        zoomOut();
        ASSERT_EQ(scale(), s);
        settle();
        expectRings(s);
    }
}

void ZoomedOut::expectRings(geo::Scale s) {
    const QImage unmarked = plain();
    struct Case {
        const char* name;
        std::string_view place;
        bool located;
    };
    const Case cases[] = {
        {"the located cave: a red ring of 6 and a blue one of 11 about it", "Bleak Flats Cave",
         true},
        {"another cave: a red ring of 6 alone", "Arrowshaft Cavern", false},
        {"a cave whose x and y differ much", "Whitecap Cavern", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const cat::PlaceEntry* place = nullptr;
        for (const cat::PlaceEntry& row : cat::Caves.rows()) {
            if (row.Name == c.place) {
                place = &row;
            }
        }
        ASSERT_NE(place, nullptr);
        const QPoint centre = placeAt(*place, s.numerator, s.denominator);
        const QRect box(centre - QPoint(20, 20), QSize(41, 41));
        const QImage drawn = rendered(box);
        EXPECT_EQ(text(marked(drawn, unmarked, box, reddish)), text(ringPixels(centre, 6)));
        EXPECT_EQ(text(marked(drawn, unmarked, box, bluish)),
                  c.located ? text(ringPixels(centre, 11)) : text(QRect()));
    }
}

TEST_F(ZoomedOut, NoRingOfTheKindBeforeStaysPaintedAfterAnotherKindIsChosen) {
    ui().RadioButton(CavesButton)->click();
    for (int step = 0; step < 3; ++step) {
        zoomOut();
    }
    const geo::Scale whole = scale();
    ASSERT_EQ(whole, (geo::Scale{321, 1624}));
    settle();
    const QImage unmarked = plain();
    const auto ringBox = [&](const cat::PlaceEntry& place) {
        const QPoint centre = placeAt(place, whole.numerator, whole.denominator);
        return QRect(centre - QPoint(14, 14), QSize(29, 29)) & ui().Image1->rect();
    };
    const QImage caves = onScreen();
    int ringsShown = 0;
    for (const cat::PlaceEntry& cave : cat::Caves.rows()) {
        ringsShown += marked(caves, unmarked, ringBox(cave), reddish).isEmpty() ? 0 : 1;
    }
    ASSERT_EQ(ringsShown, 89) << "every cave is ringed on the screen";

    ui().RadioButton(MinesButton)->click();
    settle();
    const QImage mines = onScreen();
    for (const cat::PlaceEntry& cave : cat::Caves.rows()) {
        const QRect box = ringBox(cave);
        bool nearMine = false;
        for (const cat::PlaceEntry& mine : cat::Mines.rows()) {
            nearMine = nearMine || ringBox(mine).intersects(box);
        }
        if (!nearMine) {
            EXPECT_TRUE(sameIn(mines, unmarked, box)) << cave.Name << " is still ringed";
        }
    }
}

// A scroll step moves what is painted and paints the strip it uncovers: a ring whose middle lies
// outside the strip is drawn in it as far as it reaches, on whichever side of the strip it is.
TEST_F(ZoomedOut, AScrollStepDrawsThePartOfARingInTheStripItRepaints) {
    constexpr int Step = 4;
    struct Case {
        const char* name;
        int cave;
        QPoint step;
        int pastStrip;
    };
    // Caves that lie far enough from the picture's edges for the view to stand where each step
    // needs it.
    constexpr int BleakFlatsCave = 5;
    constexpr int BoulderfallCave = 7;
    constexpr int AmelionTomb = 0;
    const Case cases[] = {
        {"a step left, the blue ring crossing the strip", BleakFlatsCave, {-1, 0}, 2},
        {"a step left, the ring short of the strip, its halo not", BleakFlatsCave, {-1, 0}, 12},
        {"a step left, only the halo's outer edge in the strip", BleakFlatsCave, {-1, 0}, 13},
        {"a step right, the ring crossing", AmelionTomb, {1, 0}, 2},
        {"a step right, the halo's outer edge", AmelionTomb, {1, 0}, 13},
        {"a step up, the ring crossing", BoulderfallCave, {0, -1}, 2},
        {"a step up, the halo's outer edge", BoulderfallCave, {0, -1}, 13},
        {"a step down, the ring crossing", AmelionTomb, {0, 1}, 2},
        {"a step down, the halo's outer edge", AmelionTomb, {0, 1}, 13},
    };
    // Before the step: the place `pastStrip` beyond the side of the strip about to be uncovered,
    // in the middle of the view along it.
    const auto before = [&](int step, int centre, int extent, int past) {
        if (step < 0) {
            return centre - past;
        }
        if (step > 0) {
            return centre + 1 + past - extent;
        }
        return centre - extent / 2;
    };
    ui().RadioButton(CavesButton)->click();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const cat::PlaceEntry& cave = cat::Caves.rows()[static_cast<std::size_t>(c.cave)];
        clickEntry(ui().ListBox1, c.cave);
        ASSERT_EQ(ui().Label1->text().toStdString(), cave.Name);
        zoomOut();
        ASSERT_EQ(scale(), (geo::Scale{1, 2}));
        settle();
        const QPoint located = placeAt(cave, 1, 2);
        const geo::Size visible = ui().ScrollBox1->visibleSize();
        ui().ScrollBox1->setPosition(
            {before(c.step.x(), located.x(), visible.width, c.pastStrip),
             before(c.step.y(), located.y(), visible.height, c.pastStrip)});
        settle();
        recorder().painted = QRegion();
        ui().ScrollBox1->setPosition(
            {position().horizontal + c.step.x() * Step, position().vertical + c.step.y() * Step});
        settle();
        const QRect view = inView();
        QRect strip = view;
        if (c.step.x() < 0) {
            strip.setRight(view.left() + Step - 1);
            EXPECT_EQ(strip.right() + 1 + c.pastStrip, located.x());
        } else if (c.step.x() > 0) {
            strip.setLeft(view.right() - Step + 1);
            EXPECT_EQ(located.x() + 1 + c.pastStrip, strip.left());
        } else if (c.step.y() < 0) {
            strip.setBottom(view.top() + Step - 1);
            EXPECT_EQ(strip.bottom() + 1 + c.pastStrip, located.y());
        } else {
            strip.setTop(view.bottom() - Step + 1);
            EXPECT_EQ(located.y() + 1 + c.pastStrip, strip.top());
        }
        const QImage screen = onScreen();
        const QImage whole = rendered(view);
        const QRect near = strip & QRect(located - QPoint(16, 16), QSize(33, 33));
        EXPECT_FALSE(sameIn(whole, plain(), near)) << "the ring reaches the strip";
        EXPECT_TRUE(sameIn(screen, whole, view, keyOnPicture()))
            << "the screen is not the picture painted whole";
        // Where the view moves what it shows, only the strip is painted; the map's key over the
        // view may have it paint all of it instead, so the strip is also painted on its own.
        recorder().painted = QRegion();
        const QImage alone = rendered(strip);
        ASSERT_EQ(text(recorder().painted.boundingRect()), text(strip));
        EXPECT_TRUE(sameIn(alone, whole, strip)) << "the strip painted alone cuts the ring";
    }
}

TEST_F(ZoomedOut, AResizeKeepsAViewAt1To2At1To2) {
    zoomOut();
    ASSERT_EQ(scale(), (geo::Scale{1, 2}));
    const QSize sizes[] = {{520, 420}, {1400, 1000}, {DesignedClientWidth, DesignedClientHeight}};
    for (const QSize size : sizes) {
        SCOPED_TRACE(size.width());
        form().resize(size);
        QCoreApplication::processEvents();
        EXPECT_EQ(scale(), (geo::Scale{1, 2}));
        EXPECT_EQ(ui().ScrollBox1->ranges(), (geo::Size{ProvinceWidth / 2, ProvinceHeight / 2}));
        EXPECT_TRUE(ui().ScrollBox1->accessibleDescription().endsWith(QStringLiteral(", 1:2")))
            << ui().ScrollBox1->accessibleDescription().toStdString();
    }
}

// The label keeps the side of its place it had at 1:1, as far from the place drawn smaller as it
// was from the place itself.
TEST_F(ZoomedOut, TheLabelStaysBesideItsPlaceOnTheSameSide) {
    locateBleakFlatsCave();
    ASSERT_EQ(position(), (geo::ScrollPosition{767, 846}));
    const QPoint place(1090, 1151);
    const QPoint fromPlace = ui().Label1->pos() - place;
    ASSERT_EQ(fromPlace, QPoint(-10, 15)) << "at 1:1 the label starts left of the place, below it";
    const geo::Scale scales[] = {{1, 2}, {1, 4}, {321, 1624}};
    for (const geo::Scale s : scales) {
        SCOPED_TRACE(s.denominator);
        zoomOut();
        ASSERT_EQ(scale(), s);
        EXPECT_EQ(ui().Label1->pos(), QPoint(drawnAt(place.x(), s.numerator, s.denominator),
                                             drawnAt(place.y(), s.numerator, s.denominator)) +
                                          fromPlace);
    }
}

// The located place's blue ring is never under its label, at any scale: not where the label
// stands below its place, nor where near the bottom it stands above it, nor near the right edge.
TEST_F(ZoomedOut, TheLocatedRingIsNeverUnderItsLabel) {
    // The blue ring's radius and half its white halo's width.
    constexpr int RingReach = 11 + 3;
    ui().RadioButton(CavesButton)->click();
    for (const int entry : {BleakFlatsCaveEntry, 82, 86}) {
        QTest::keyClick(ui().ListBox1, Qt::Key_0, Qt::ControlModifier);
        clickEntry(ui().ListBox1, entry);
        const cat::PlaceEntry& row = cat::Caves.rows()[static_cast<std::size_t>(entry)];
        SCOPED_TRACE(std::string(row.Name));
        const geo::Scale scales[] = {{1, 2}, {1, 4}, {321, 1624}};
        for (const geo::Scale s : scales) {
            SCOPED_TRACE(s.denominator);
            zoomOut();
            ASSERT_EQ(scale(), s);
            const QPoint centre = placeAt(row, s.numerator, s.denominator);
            const QRect ring(centre - QPoint(RingReach, RingReach),
                             QSize(2 * RingReach + 1, 2 * RingReach + 1));
            EXPECT_FALSE(ui().Label1->geometry().intersects(ring))
                << "label " << ui().Label1->geometry().x() << "," << ui().Label1->geometry().y()
                << " ring about " << centre.x() << "," << centre.y();
        }
    }
}

// A city map zoomed out to the whole map is lower than the view: Ctrl and the wheel below it, on
// the view's empty part, zoom about the pointer there as over the picture.
TEST_F(ZoomedOut, CtrlAndTheWheelBesideASmallPictureZoomAboutThePointerClamped) {
    ui().TabbedNotebook1->setCurrentIndex(1);
    ui().RadioButton(AnvilButton)->click();
    const cat::PictureSize anvil = cat::city(cat::CityId::Anvil).size;
    ASSERT_EQ(ui().ScrollBox1->ranges(), (geo::Size{anvil.width, anvil.height}));
    for (int step = 0; step < 3; ++step) {
        zoomOut();
    }
    QCoreApplication::processEvents();
    const geo::Scale whole = scale();
    const geo::Size room = ui().ScrollBox1->room();
    ASSERT_EQ(whole.numerator * anvil.width, whole.denominator * room.width)
        << "the whole map fills the view across";
    const int pictureHeight = drawnAt(anvil.height, whole.numerator, whole.denominator);
    ASSERT_LT(pictureHeight + 40, ui().ScrollBox1->visibleSize().height);

    QWidget* viewport = ui().ScrollBox1->viewport();
    const QPoint below(300, pictureHeight + 20);
    QWheelEvent wheel(below, viewport->mapToGlobal(below), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    // Anvil's only step above the whole map is 1:1.
    ASSERT_EQ(scale(), geo::OneToOne) << "one step in";
    // The picture point under the pointer, the first one drawn on its pixel, less the pointer's
    // place in the view; below the picture that lies past the end, so it is clamped.
    const auto firstUnder = [&](int view) {
        return static_cast<int>((std::int64_t{view} * whole.denominator + whole.numerator - 1) /
                                whole.numerator);
    };
    const geo::Size visible = ui().ScrollBox1->visibleSize();
    const int across = firstUnder(below.x()) - below.x();
    const int down = firstUnder(below.y()) - below.y();
    const auto clamped = [](int wanted, int range, int extent) {
        return std::max(0, std::min(wanted, range - extent));
    };
    EXPECT_EQ(position(), (geo::ScrollPosition{clamped(across, anvil.width, visible.width),
                                               clamped(down, anvil.height, visible.height)}));
}

} // namespace
} // namespace velmora::app::testing
