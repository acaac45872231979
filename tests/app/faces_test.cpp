// The window is drawn with the faces built into the program: its side panel is the same pixels
// with the machine's fonts and with no fonts configured at all.
#include "app/window/TForm1.h"
#include "app/window/choice_button.h"
#include "app/window/window_probe.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QImage renderSidePanel(const QString& file, const QString& fontConfig) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!fontConfig.isEmpty()) {
        environment.insert(QStringLiteral("FONTCONFIG_FILE"), fontConfig);
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELMORA_SIDE_PANEL_RENDER), {file});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << process.readAllStandardError().toStdString();
        return {};
    }
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

// The share of pixels that are nearly black: the captions' ink.
double inkShare(const QImage& image) {
    qsizetype ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ink += qGray(image.pixel(x, y)) < 64 ? 1 : 0;
        }
    }
    return static_cast<double>(ink) / static_cast<double>(image.width() * image.height());
}

TEST(BuiltInFaces, SidePanelIsTheSameWithAndWithoutSystemFonts) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QImage withSystemFonts = renderSidePanel(dir.filePath(QStringLiteral("system.png")), {});
    const QImage withoutFonts = renderSidePanel(dir.filePath(QStringLiteral("none.png")),
                                                QStringLiteral(VELMORA_NO_FONTS_CONFIG));
    ASSERT_FALSE(withSystemFonts.isNull());
    ASSERT_FALSE(withoutFonts.isNull());
    // Captions were drawn at all, not boxes or nothing.
    EXPECT_GT(inkShare(withSystemFonts), 0.01);
    EXPECT_EQ(withSystemFonts.size(), withoutFonts.size());
    EXPECT_TRUE(withSystemFonts == withoutFonts)
        << "the side panels differ; see " << dir.path().toStdString();
    if (withSystemFonts != withoutFonts) {
        dir.setAutoRemove(false);
    }
}

// The font files the process has mapped: FreeType maps a face it opens from a file.
QStringList mappedFontFiles() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no /proc/self/maps";
        return {};
    }
    QStringList files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (line.contains('/') &&
            (path.endsWith(QStringLiteral(".ttf")) || path.endsWith(QStringLiteral(".otf")) ||
             path.contains(QStringLiteral("/fonts/")))) {
            files.push_back(path);
        }
    }
    return files;
}

TEST(BuiltInFaces, TheWindowAndItsLabelOpenNoFontFileOfTheSystem) {
    velmora::app::TForm1 form;
    form.Pokaz("Bleak Flats Cave", "1090", "1151");
    velmora::app::WindowProbe::controls(form).RadioButton(9)->click();
    const QImage drawn = form.grab().toImage();
    ASSERT_FALSE(drawn.isNull());
    EXPECT_FALSE(velmora::app::WindowProbe::controls(form).Label1->isHidden());
    const QStringList files = mappedFontFiles();
    EXPECT_TRUE(files.isEmpty()) << files.join(QStringLiteral(", ")).toStdString();
}

} // namespace
