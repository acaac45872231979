// Types a text into the finder of a window made as the program makes it, then saves a picture
// of the finder's field and prints, for each run of glyphs the field's face draws the text with,
// its face's family and how many of its glyphs the face lacks: for the test that looks at this
// program's standard error and at the glyphs.
#include "app/start/Project1.h"
#include "app/window/TForm1.h"
#include "app/window/finder_panel.h"
#include "app/window/window_probe.h"

#include <QApplication>
#include <QGlyphRun>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>
#include <algorithm>
#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: finder_text_render TEXT OUTPUT.png\n");
        return 2;
    }
    const std::unique_ptr<QApplication> application = velmora::app::openApplication(argc, argv);
    const QString text = QString::fromUtf8(argv[1]);
    // The text cursor shows all the time, so that every picture has it.
    QApplication::setCursorFlashTime(0);
    velmora::app::TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        return 1;
    }
    velmora::app::WindowProbe::openFinder(form);
    QLineEdit* field = velmora::app::WindowProbe::controls(form).Finder->field();
    // Typed a character a key, as a keyboard of that script sends them (QTest's keys are ASCII).
    for (const char32_t character : text.toUcs4()) {
        const QString typed = QString::fromUcs4(&character, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, typed);
        QApplication::sendEvent(field, &release);
    }
    QApplication::processEvents();
    if (field->text() != text || !field->grab().save(QString::fromLocal8Bit(argv[2]))) {
        return 1;
    }
    QTextLayout layout(text, field->font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        // Glyph 0 is the face's box for a character it has no glyph of; a run no face has is
        // drawn by a face of boxes, with no tables.
        const QRawFont face = run.rawFont();
        const bool boxes = !face.isValid() || face.fontTable("cmap").isEmpty();
        const auto lacking = boxes ? glyphs.size() : std::count(glyphs.begin(), glyphs.end(), 0U);
        std::printf("%s\t%lld\n", boxes ? "(boxes)" : face.familyName().toUtf8().constData(),
                    static_cast<long long>(lacking));
    }
    return 0;
}
