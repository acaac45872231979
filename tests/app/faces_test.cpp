// The window is drawn with the faces built into the program: its side panel is the same pixels
// with the machine's fonts and with no fonts configured at all.
#include <QImage>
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

} // namespace
