// Text in scripts the built-in faces lack, typed into the finder of the program as it starts:
// drawn with a face that has it, or as boxes where no face has it, and nothing said about it on
// standard error.
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Typed {
    QString text;
    QString stderrText;
    QStringList runs; // "family<TAB>glyphs lacking", one a run of glyphs
    QImage field;
};

// Runs the finder's text renderer on `text`, with `fontConfig` as the font configuration
// (the system's where empty).
Typed typeIntoFinder(const QTemporaryDir& dir, const QString& name, const QString& text,
                     const QString& fontConfig = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A runtime folder of its own, so that Qt has nothing to say about a missing one.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    if (!fontConfig.isEmpty()) {
        environment.insert(QStringLiteral("FONTCONFIG_FILE"), fontConfig);
    }
    const QString file = dir.filePath(name + QStringLiteral(".png"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELMORA_FINDER_TEXT_RENDER), {text, file});
    Typed typed{text, {}, {}, {}};
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << "the renderer failed on " << name.toStdString() << ": "
                      << process.readAllStandardError().toStdString();
        return typed;
    }
    typed.stderrText = QString::fromUtf8(process.readAllStandardError());
    typed.runs = QString::fromUtf8(process.readAllStandardOutput())
                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    typed.field = QImage(file).convertToFormat(QImage::Format_RGB32);
    return typed;
}

// How many pixels of the picture are drawn darker than the field's white: the text's ink, the
// cursor's and the field's frame.
int ink(const QImage& image) {
    constexpr int Paper = 200;
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            drawn += qGray(image.pixel(x, y)) < Paper ? 1 : 0;
        }
    }
    return drawn;
}

// The ink of the field with as many spaces typed as `text` has characters: no text's ink.
int blankInk(const QTemporaryDir& dir, const QString& text, const QString& fontConfig = {}) {
    const Typed blank = typeIntoFinder(dir, QStringLiteral("blank"),
                                       QString(text.size(), QLatin1Char(' ')), fontConfig);
    return blank.field.isNull() ? 0 : ink(blank.field);
}

// Each character leaves at least this much ink, a glyph or a box: the field is not blank.
constexpr int InkPerCharacter = 6;

int glyphsLacking(const Typed& typed) {
    int lacking = 0;
    for (const QString& run : typed.runs) {
        lacking += run.section(QLatin1Char('\t'), 1, 1).toInt();
    }
    return lacking;
}

struct Script {
    const char* name;
    const char* text;
    // Whether the built-in faces or DejaVu Sans, which every install has, draw it all.
    bool drawnByFaceEverywhere;
};

TEST(FinderText, ScriptsTheBuiltInFacesLackAreDrawnAndNothingIsSaid) {
    const Script scripts[] = {
        {"cyrillic", "Привет Мир", true}, {"greek", "Ελληνικά", true}, {"arabic", "مرحبا", true},
        {"hebrew", "שלום", true},         {"armenian", "Բարեւ", true}, {"han", "漢字地図", false},
        {"devanagari", "नमस्ते", false},    {"tamil", "தமிழ்", false},    {"thaana", "ދިވެހި", false},
        {"syriac", "ܫܠܡܐ", false},        {"khmer", "ខ្មែរ", false},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Script& script : scripts) {
        SCOPED_TRACE(script.name);
        const Typed typed =
            typeIntoFinder(dir, QString::fromLatin1(script.name), QString::fromUtf8(script.text));
        ASSERT_FALSE(typed.field.isNull());
        EXPECT_EQ(typed.stderrText, QString()) << typed.stderrText.toStdString();
        EXPECT_GT(ink(typed.field),
                  blankInk(dir, typed.text) + InkPerCharacter * typed.text.size());
        if (script.drawnByFaceEverywhere) {
            EXPECT_EQ(glyphsLacking(typed), 0) << typed.runs.join(QLatin1Char(' ')).toStdString();
        }
    }
}

TEST(FinderText, WithNoSystemFontsTheBoxesAreDrawnAndNothingIsSaid) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Typed typed = typeIntoFinder(dir, QStringLiteral("mixed"),
                                       QString::fromUtf8("Привет مرحبا नमस्ते 漢字 ދިވެހި"),
                                       QStringLiteral(VELMORA_NO_FONTS_CONFIG));
    ASSERT_FALSE(typed.field.isNull());
    EXPECT_EQ(typed.stderrText, QString()) << typed.stderrText.toStdString();
    EXPECT_GT(glyphsLacking(typed), 0) << "no face on the machine has the Devanagari";
    EXPECT_GT(ink(typed.field), blankInk(dir, typed.text, QStringLiteral(VELMORA_NO_FONTS_CONFIG)) +
                                    InkPerCharacter * typed.text.size());
}

} // namespace
