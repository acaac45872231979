/*
 * Checks the path of a picture from its compressed bytes to the pixels on screen. Views and the
 * real window are shown, zoomed and scrolled while the tests count frames and decoded tiles and
 * compare what is drawn with a separate decode of the same resource. Other tests cover the keeper
 * that drops decoded city maps over a byte budget, and the JPEG and bitmap readers by themselves.
 * Painting decodes what it needs at once and the tile worker does the rest, so tests wait for the
 * worker before they judge how much was decoded.
 */
#include "app/window/TForm1.h"
#include "app/window/map_view.h"
#include "app/window/window_probe.h"
#include "embedded_pictures.h"
#include "pictures/bitmap24.h"
#include "pictures/jpeg_decoder.h"
#include "pictures/picture_holder.h"
#include "pictures/picture_levels.h"
#include "window_fixture.h"

#include <QResource>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>

namespace velmora::app {
namespace {

using testing::bytes;
using testing::embedded;
using testing::plainlyUpsampled;

// The picture of a holder in a view of `viewSize`, as the window shows it.
struct View {
    explicit View(PictureHolder& holder, QSize viewSize) {
        host.resize(viewSize);
        // The host is the parent and deletes the picture, so the plain pointer is valid as long as
        // the View is. Tests declare the holder before the View, so that it is destroyed after it.
        picture = new MapPicture(&host);
        picture->setPicture(holder);
    }
    QWidget host;
    MapPicture* picture;
};

// The view's first frame decodes the tiles in view and no more; a part scrolled into that no
// tile of it is decoded yet is drawn in the very next frame, decoded there.
TEST(MapPicture, DrawsTheTilesInViewAtOnceWhileTheRestWaits) {
    PictureHolder holder(QStringLiteral("IC"), embedded(QStringLiteral("IC.jpg")));
    View view(holder, QSize(300, 200));
    // The spy has to be in place before show(), or a frame drawn during that call would be missed.
    QSignalSpy drawn(view.picture, &MapPicture::pictureDrawn);
    view.host.show();
    // wait() returns only on a new signal, so a frame that has already been drawn is looked for
    // first.
    ASSERT_TRUE(drawn.count() > 0 || drawn.wait(10000));
    EXPECT_TRUE(holder.decoded(QRect(0, 0, 300, 200)));
    EXPECT_LT(holder.tilesDecoded(), holder.tileCount() / 4) << "the first frame decoded it all";
    TileWorker::instance().waitUntilIdle();
    EXPECT_LT(holder.tilesDecoded(), holder.tileCount() / 4) << "more than the view's surroundings";

    const QRect far(2500, 2000, 300, 200);
    ASSERT_FALSE(holder.decoded(far));
    // There is no scroll area here: moving the picture to (-2500, -2000) puts the far part at the
    // host's top left corner.
    view.picture->move(-far.topLeft());
    const int frames = int(drawn.count());
    // repaint() paints before it returns, so the count can be read on the next line; update()
    // would only queue a paint.
    view.picture->repaint();
    EXPECT_EQ(drawn.count(), frames + 1);
    EXPECT_TRUE(holder.decoded(far));
    // QImage's comparison takes the format into account, so both sides have to be RGB32. The grab
    // renders the widget again, which is why the frame count and the decoded tiles are checked
    // first.
    const QImage shown = view.host.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(shown == plainlyUpsampled(embedded(QStringLiteral("IC.jpg"))).copy(far));
}

TEST(MapPicture, AnUndecodablePictureIsShownAsAPlainFieldOfItsSize) {
    const QByteArray good = embedded(QStringLiteral("anvil.jpg"));
    QByteArray corrupt = good;
    // In a JPEG stream 0xFF introduces a marker, so a run of 400 of them breaks the compressed
    // data. The start of the stream, which gives the picture's size, stays whole in both cases.
    for (qsizetype i = good.size() / 3; i < good.size() / 3 + 400; ++i) {
        corrupt[i] = static_cast<char>(0xFF);
    }
    struct Case {
        const char* what;
        QByteArray stream;
        QSize shownSize;
    } cases[] = {
        {"truncated", good.left(good.size() / 2), QSize(1488, 830)},
        {"corrupt data", corrupt, QSize(1488, 830)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PictureHolder holder(QStringLiteral("anvil"), c.stream);
        View view(holder, QSize(300, 200));
        QSignalSpy drawn(view.picture, &MapPicture::pictureDrawn);
        view.host.show();
        ASSERT_TRUE(drawn.count() > 0 || drawn.wait(10000)) << "the view waits for nothing";
        // The frame is drawn and the signal sent even so: the holder keeps reporting the picture
        // as not decoded while image() hands out the field.
        EXPECT_FALSE(holder.decoded());
        const QImage& field = holder.image();
        EXPECT_EQ(field.size(), c.shownSize);
        EXPECT_EQ(view.picture->size(), c.shownSize);
        EXPECT_EQ(field.pixel(0, 0), qRgb(200, 190, 170));
        EXPECT_EQ(field.pixel(field.width() - 1, field.height() - 1), qRgb(200, 190, 170));
    }
}

// Counts the paint events a widget is sent.
class PaintCounter : public QObject {
public:
    // A filter sees the event before the widget does, so the count already includes a paint while
    // that paint is still running. Passing the event to the base class lets the widget paint as
    // usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
    int paints = 0;
};

class FirstZoomOutTest : public testing::WindowTest {};

// The province map's 1:2 level around the view is decoded on the tile worker once the first
// frame is drawn: the very first paint after the key shows the map, never a plain view.
TEST_F(FirstZoomOutTest, ThePaintRightAfterTheKeyShowsTheMap) {
    MapPicture* picture = ui().Image1;
    ASSERT_TRUE(pictures().holdsLevels(pictures().province()));
    // The first frame has to be painted before the wait, since it is what gives the worker the 1:2
    // level to decode.
    QCoreApplication::processEvents();
    TileWorker::instance().waitUntilIdle();
    PaintCounter counter;
    // Installed only now, so that paints from opening the window are not counted.
    picture->installEventFilter(&counter);
    int paintsWhenDrawn = -1;
    QObject::connect(picture, &MapPicture::pictureDrawn, picture, [&] {
        // Only the first drawing is recorded. A result of 1 means the map came with the first
        // paint after the key, 2 that one paint passed without it, and -1 that it was not drawn at
        // all.
        if (paintsWhenDrawn < 0) {
            paintsWhenDrawn = counter.paints;
        }
    });
    QTest::keyClick(ui().ListBox1, Qt::Key_Minus, Qt::ControlModifier);
    ASSERT_EQ(picture->scale(), (geometry::Scale{1, 2}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, 5000));
    EXPECT_EQ(paintsWhenDrawn, 1) << "the first frame after the key was drawn without the map";
    // What it shows is the level itself, where the view stands.
    const QImage level = plainlyUpsampled(embedded(QStringLiteral("IC-2.jpg")));
    const QImage shown = ui().ScrollBox1->viewport()->grab().toImage();
    const geometry::ScrollPosition at = ui().ScrollBox1->position();
    // The scroll position counts pixels of the scaled picture, so it is added to the view's pixel
    // without conversion: at position (100, 50), view pixel (40, 40) is level pixel (140, 90).
    EXPECT_EQ(shown.pixel(40, 40), level.pixel(40 + at.horizontal, 40 + at.vertical));
}

class TiledWindowTest : public testing::WindowTest {};

// The window's first frame shows the part of the province map in view, decoded, while the rest
// of the picture is not; the view scrolled to a part with nothing decoded yet shows it in the
// very next frame, the picture's own pixels.
TEST_F(TiledWindowTest, TheFirstFrameShowsTheViewsTilesAndAScrollDecodesWhatItReveals) {
    ScrollBox* view = ui().ScrollBox1;
    PictureHolder& province = pictures().province();
    const QImage whole = plainlyUpsampled(embedded(QStringLiteral("IC.jpg")));
    // Works out the part from the current scroll position on each call, so the same lambda serves
    // before and after the scroll.
    const auto shownPart = [&] {
        const geometry::ScrollPosition at = view->position();
        return QRect(QPoint(at.horizontal, at.vertical), view->viewport()->size());
    };
    const auto viewShows = [&](const QRect& part) {
        return view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32) ==
               whole.copy(part);
    };
    QCoreApplication::processEvents();
    // Asked before viewShows(), whose grab renders the view and could itself decode tiles.
    EXPECT_TRUE(province.decoded(shownPart()));
    EXPECT_LT(province.tilesDecoded(), province.tileCount() / 3)
        << province.tilesDecoded() << " of " << province.tileCount() << " tiles decoded";
    EXPECT_TRUE(viewShows(shownPart()));
    TileWorker::instance().waitUntilIdle();
    EXPECT_LT(province.tilesDecoded(), province.tileCount() / 3) << "decoded far from the view";

    view->setPosition({2400, 1900});
    const QRect far = shownPart();
    // Confirms that the position was taken as given and not limited by the scroll range, as the
    // checks below rely on it.
    ASSERT_EQ(far.topLeft(), QPoint(2400, 1900));
    // Only the top left corner moves in, by 200 pixels each way, so the part tested runs from
    // (2600, 2100) to the view's lower right corner.
    ASSERT_FALSE(province.decoded(far.adjusted(200, 200, 0, 0)));
    // Created after the scroll, so the count of 1 below belongs to the repaint alone.
    QSignalSpy drawn(ui().Image1, &MapPicture::pictureDrawn);
    view->viewport()->repaint();
    EXPECT_EQ(drawn.count(), 1) << "not one frame";
    EXPECT_TRUE(province.decoded(far));
    EXPECT_TRUE(viewShows(far));
}

TEST(PictureHolder, TheWindowTakesOverTheProvinceMapsEarlyDecode) {
    const QRect firstView(0, 0, 400, 300);
    // Runs before the form exists. The form's own province map can have these tiles only if it
    // shares the holder that was filled here.
    prefetchPicture(ProvinceMapResource, firstView);
    TileWorker::instance().waitUntilIdle();
    TForm1 form;
    const PictureHolder& province = WindowProbe::pictures(form).province();
    EXPECT_TRUE(province.decoded(firstView)) << "the window's province map is another";
    // Four tiles across and three down cover the 400 by 300 part. The form is not shown, so
    // nothing has added to those twelve.
    EXPECT_EQ(province.tilesDecoded(), 4 * 3);
}

TEST(PictureKeeper, KeepsTheMostRecentCitiesWithinItsBudgetAndTheProvinceMapAlways) {
    auto holder = [](const char* name) {
        return std::make_unique<PictureHolder>(QString::fromLatin1(name),
                                               QStringLiteral(":/pictures/%1.jpg").arg(name));
    };
    auto province = holder("IC");
    auto bravil = holder("bravil");
    auto anvil = holder("anvil");
    auto bruma = holder("bruma");
    // Room for two of the three small cities, never for all three.
    PictureKeeper keeper(*province, bravil->pixelBytes() + bruma->pixelBytes());
    // The keeper is told first and makes room; image() then decodes the whole picture, as showing
    // it would.
    auto show = [&keeper](PictureHolder& picture) {
        keeper.shown(picture);
        picture.image();
    };
    show(*province);
    show(*bravil);
    show(*anvil);
    EXPECT_TRUE(bravil->decoded() && anvil->decoded());
    // Showing bravil again makes anvil the least recently shown, so anvil and not bravil has to
    // give way to bruma.
    show(*bravil);
    show(*bruma);
    EXPECT_FALSE(anvil->decoded()) << "the least recently shown goes first";
    EXPECT_TRUE(bravil->decoded() && bruma->decoded());
    // One byte is less than any picture takes. Both cities are still decoded from the steps above,
    // so shown() alone is enough to see which one is dropped.
    PictureKeeper tight(*province, 1);
    tight.shown(*bravil);
    tight.shown(*bruma);
    EXPECT_TRUE(bruma->decoded()) << "the picture in view stays, over budget or not";
    EXPECT_FALSE(bravil->decoded());
    // Going back to the province map does not drop the last city shown, even with this budget.
    tight.shown(*province);
    EXPECT_TRUE(province->decoded() && bruma->decoded());
}

TEST(JpegDecoder, EveryPictureDecodesAsTurboJpegAloneDoesAndGivesItsWorkingMemoryBack) {
    for (const char* name : {"IC", "icmap", "bravil", "skin", "ley"}) {
        SCOPED_TRACE(name);
        const QByteArray data = embedded(QString::fromLatin1(name) + ".jpg");
        const DecodedPicture decoded = decodeJpeg(bytes(data), QString::fromLatin1(name));
        ASSERT_TRUE(decoded.ok()) << decoded.error.toStdString();
        EXPECT_EQ(decoded.image, testing::turboDecoded(data));
        // The decoded picture is still alive here, so this count covers the decoder's working
        // memory and not the image it returned.
        EXPECT_EQ(decoderMemoryInUse(), 0U) << "the coefficients were kept after the decode";
    }
}

TEST(Bitmap24, ReadsTheOverviewAsTheImagePluginsDo) {
    const QByteArray data = embedded(QStringLiteral("overview.bmp"));
    const QImage read = readBitmap24(data);
    EXPECT_EQ(read.format(), QImage::Format_RGB32);
    // The plugin's image is converted because the comparison would fail on a different format even
    // with equal colours.
    EXPECT_EQ(read, QImage::fromData(data, "BMP").convertToFormat(QImage::Format_RGB32));
    // Returns a changed copy, so each damaged case differs from the sound file in one byte.
    auto with = [&data](qsizetype at, char value) {
        QByteArray changed = data;
        changed[at] = value;
        return changed;
    };
    struct Case {
        const char* what;
        QByteArray data;
    } damaged[] = {
        {"empty", QByteArray()},
        {"headers cut short", data.left(40)},
        {"pixels cut short", data.left(data.size() - 10)},
        {"not a bitmap", with(0, 'X')},
        {"32 bits a pixel", with(28, 32)},
        {"compressed", with(30, 1)},
    };
    for (const Case& c : damaged) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(readBitmap24(c.data).isNull());
    }
}

} // namespace
} // namespace velmora::app
