// What assistive technology reads of the window's text controls offset by offset: every offset
// of every text answered at once, for every kind of item, with spans that lie in the text.
#include "app/window/finder_panel.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace velmora::app::testing {
namespace {

constexpr int InfoPage = 3;

// A query that never comes back would hang the run: past this without an answer the run stops,
// naming the query.
constexpr std::chrono::seconds LongestAnswer{60};

// Watches the queries from a thread of its own, which touches no control: it only reads what is
// being asked, and ends the run when one question stays unanswered.
class HangGuard {
public:
    HangGuard() : watcher_([this] { watch(); }) {}
    ~HangGuard() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        changed_.notify_one();
        watcher_.join();
    }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

    void asking(std::string what) {
        {
            const std::lock_guard lock(mutex_);
            asked_ = std::move(what);
            ++count_;
        }
        changed_.notify_one();
    }

private:
    void watch() {
        std::unique_lock lock(mutex_);
        while (!done_) {
            const unsigned long seen = count_;
            if (!changed_.wait_for(lock, LongestAnswer, [&] { return done_ || count_ != seen; })) {
                std::fprintf(stderr, "no answer within %lld s to %s\n",
                             static_cast<long long>(LongestAnswer.count()), asked_.c_str());
                std::_Exit(EXIT_FAILURE);
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::string asked_;
    unsigned long count_ = 0;
    bool done_ = false;
    std::thread watcher_;
};

struct Kind {
    QAccessible::TextBoundaryType type;
    const char* name;
};
constexpr Kind Kinds[] = {
    {QAccessible::CharBoundary, "character"},    {QAccessible::WordBoundary, "word"},
    {QAccessible::SentenceBoundary, "sentence"}, {QAccessible::ParagraphBoundary, "paragraph"},
    {QAccessible::LineBoundary, "line"},         {QAccessible::NoBoundary, "whole text"}};

struct Answer {
    QString text;
    int start = -1;
    int end = -1;
};

enum class Side { Before, At, After };

Answer ask(HangGuard& guard, QAccessibleTextInterface* text, const std::string& control, Side side,
           int offset, const Kind& kind) {
    static constexpr const char* Sides[] = {"textBeforeOffset", "textAtOffset", "textAfterOffset"};
    guard.asking(control + ": " + Sides[static_cast<int>(side)] + "(" + std::to_string(offset) +
                 ", " + kind.name + ")");
    Answer a;
    switch (side) {
    case Side::Before:
        a.text = text->textBeforeOffset(offset, kind.type, &a.start, &a.end);
        break;
    case Side::At:
        a.text = text->textAtOffset(offset, kind.type, &a.start, &a.end);
        break;
    case Side::After:
        a.text = text->textAfterOffset(offset, kind.type, &a.start, &a.end);
        break;
    }
    return a;
}

std::string describe(const Answer& a) {
    return "\"" + a.text.toStdString() + "\" [" + std::to_string(a.start) + ", " +
           std::to_string(a.end) + ")";
}

// Every offset of the control's present text, for every kind: the item at an offset holds it
// (an offset inside the text is in a non-empty item), the item before ends where that one starts
// or earlier, the item after starts where it ends or later, and each answer is its span of the
// text. Walking from the first item by "after", and from the last by "before", goes through the
// whole text, each item once. Every character lies in a run of attributes: a screen reader
// reads the text run by run, and a run that ends where it starts loses the last character.
void checkEveryOffset(HangGuard& guard, QAccessibleInterface* control, const std::string& name) {
    QAccessibleTextInterface* text = control->textInterface();
    ASSERT_NE(text, nullptr);
    const int length = text->characterCount();
    const QString whole = text->text(0, length);
    ASSERT_EQ(whole.size(), length) << name;
    const auto inText = [&](const Answer& a) {
        return 0 <= a.start && a.start <= a.end && a.end <= length &&
               a.text == whole.mid(a.start, a.end - a.start);
    };
    for (int offset = 0; offset < length; ++offset) {
        guard.asking(name + ": attributes(" + std::to_string(offset) + ")");
        Answer run;
        text->attributes(offset, &run.start, &run.end);
        EXPECT_TRUE(0 <= run.start && run.start <= offset && offset < run.end && run.end <= length)
            << name << ", attributes at " << offset << ": [" << run.start << ", " << run.end << ")";
    }
    for (const Kind& kind : Kinds) {
        for (int offset = 0; offset <= length; ++offset) {
            const std::string where = name + ", " + kind.name + " at " + std::to_string(offset);
            const Answer at = ask(guard, text, name, Side::At, offset, kind);
            EXPECT_TRUE(inText(at) && at.start <= offset && offset <= at.end)
                << where << ": " << describe(at);
            EXPECT_TRUE(offset == length || offset < at.end) << where << ": " << describe(at);
            const Answer before = ask(guard, text, name, Side::Before, offset, kind);
            EXPECT_TRUE(inText(before) && before.end <= at.start)
                << where << ": " << describe(before);
            const Answer after = ask(guard, text, name, Side::After, offset, kind);
            EXPECT_TRUE(inText(after) && at.end <= after.start) << where << ": " << describe(after);
        }
        QString forwards = ask(guard, text, name, Side::At, 0, kind).text;
        Answer step = ask(guard, text, name, Side::At, 0, kind);
        for (int guardSteps = 0; step.end < length && guardSteps <= length; ++guardSteps) {
            const Answer next = ask(guard, text, name, Side::After, step.start, kind);
            ASSERT_EQ(next.start, step.end) << name << ", " << kind.name << " after "
                                            << describe(step) << ": " << describe(next);
            forwards += next.text;
            step = next;
        }
        EXPECT_EQ(forwards.toStdString(), whole.toStdString())
            << name << ", " << kind.name << " forwards";
        step = ask(guard, text, name, Side::At, length, kind);
        QString backwards = step.text;
        for (int guardSteps = 0; step.start > 0 && guardSteps <= length; ++guardSteps) {
            const Answer previous = ask(guard, text, name, Side::Before, step.start, kind);
            ASSERT_EQ(previous.end, step.start) << name << ", " << kind.name << " before "
                                                << describe(step) << ": " << describe(previous);
            backwards.prepend(previous.text);
            step = previous;
        }
        EXPECT_EQ(backwards.toStdString(), whole.toStdString())
            << name << ", " << kind.name << " backwards";
    }
}

// Puts `text` in a text control the window has, the caret at its end, as typing leaves it.
bool hold(QWidget* control, const QString& text) {
    if (auto* field = qobject_cast<QLineEdit*>(control)) {
        field->setText(text);
        field->end(false);
        return true;
    }
    if (auto* memo = qobject_cast<QTextEdit*>(control)) {
        memo->setPlainText(text);
        memo->moveCursor(QTextCursor::End);
        return true;
    }
    return false;
}

class AccessibleTextTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        WindowProbe::openFinder(form());
    }

    // Every control of the window that assistive technology reads as a text, shown or not.
    std::vector<std::pair<QWidget*, QAccessibleInterface*>> textControls() {
        std::vector<std::pair<QWidget*, QAccessibleInterface*>> found;
        for (QWidget* widget : form().findChildren<QWidget*>()) {
            QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
            if (control != nullptr && control->textInterface() != nullptr) {
                found.emplace_back(widget, control);
            }
        }
        return found;
    }
};

TEST_F(AccessibleTextTest, EveryTextControlAnswersEveryOffsetForEveryKindOfItem) {
    HangGuard guard;
    const auto controls = textControls();
    std::vector<QWidget*> widgets;
    widgets.reserve(controls.size());
    for (const auto& [widget, control] : controls) {
        widgets.push_back(widget);
    }
    for (QWidget* expected :
         {static_cast<QWidget*>(ui().Finder->field()), static_cast<QWidget*>(ui().Memo1),
          static_cast<QWidget*>(ui().Memo2)}) {
        EXPECT_NE(std::find(widgets.begin(), widgets.end(), expected), widgets.end())
            << expected->objectName().toStdString() << " reads as a text";
    }
    const QString texts[] = {
        QString(),
        QStringLiteral("bleak"),
        QStringLiteral("bleak flats cave"),
        QStringLiteral("bleak "),
        QStringLiteral("Bleak Flats Cave. North-west of Skingrad!  Two spaces"),
        QStringLiteral("skingrad"),
    };
    for (const auto& [widget, control] : controls) {
        const std::string name = widget->objectName().toStdString();
        checkEveryOffset(guard, control, name + " as the window has it");
        for (const QString& text : texts) {
            if (!hold(widget, text)) {
                break;
            }
            checkEveryOffset(guard, control, name + " holding \"" + text.toStdString() + "\"");
            EXPECT_EQ(control->textInterface()->cursorPosition(), text.size()) << name;
        }
    }
}

// A memo's items by kind, where its lines are those it shows: a paragraph too long for its width
// wraps onto several lines.
TEST_F(AccessibleTextTest, AMemoTellsItsParagraphsAndItsShownLines) {
    HangGuard guard;
    // The memo lays its text out at its width once its page shows.
    ui().TabbedNotebook1->setCurrentIndex(InfoPage);
    QTextEdit* memo = ui().Memo1;
    const QString first = QStringLiteral(
        "Bleak Flats Cave lies in the West Weald, north-west of Skingrad, past the old road.");
    const QString second = QStringLiteral("Second.");
    hold(memo, first + QLatin1Char('\n') + second);
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(memo);
    checkEveryOffset(guard, control, "Memo1 with a wrapped paragraph");
    QAccessibleTextInterface* text = control->textInterface();
    int start = -1;
    int end = -1;
    EXPECT_EQ(text->textAtOffset(3, QAccessible::ParagraphBoundary, &start, &end).toStdString(),
              (first + QLatin1Char('\n')).toStdString());
    const QString line = text->textAtOffset(3, QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_TRUE(first.startsWith(line) && line.size() < first.size())
        << "the first shown line: " << line.toStdString();
    EXPECT_EQ(text->textAtOffset(static_cast<int>(first.size()) + 3, QAccessible::LineBoundary,
                                 &start, &end)
                  .toStdString(),
              second.toStdString());
}

// The finder's field read back as typed: the whole text, the caret after it, all of it selected
// when the finder is opened again; and the word at the caret where it stands after the last
// letter, as a screen reader asks on Ctrl+Left.
TEST_F(AccessibleTextTest, TheFindersFieldReadsBackWhatWasTyped) {
    HangGuard guard;
    QLineEdit* field = ui().Finder->field();
    field->clear();
    QTest::keyClicks(field, QStringLiteral("julianos"));
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(field);
    QAccessibleTextInterface* text = control->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 8);
    EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), "julianos");
    EXPECT_EQ(text->text(0, -1).toStdString(), "julianos");
    EXPECT_EQ(control->text(QAccessible::Value).toStdString(), "julianos");
    EXPECT_EQ(text->cursorPosition(), 8);
    EXPECT_EQ(text->selectionCount(), 0);

    const Answer word = ask(guard, text, "FinderField", Side::At, 8, Kinds[1]);
    EXPECT_EQ(describe(word), describe({QStringLiteral("julianos"), 0, 8}));
    const Answer last = ask(guard, text, "FinderField", Side::Before, 8, Kinds[0]);
    EXPECT_EQ(describe(last), describe({QStringLiteral("s"), 7, 8}));
    const Answer none = ask(guard, text, "FinderField", Side::At, 8, Kinds[0]);
    EXPECT_EQ(describe(none), describe({QString(), 8, 8}));

    WindowProbe::openFinder(form());
    ASSERT_EQ(text->selectionCount(), 1);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(text->text(start, end).toStdString(), "julianos");
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_Home, Qt::ShiftModifier);
    text->selection(0, &start, &end);
    EXPECT_EQ(text->text(start, end).toStdString(), "julianos") << "selected towards the start";
    EXPECT_EQ(text->cursorPosition(), 0);
}

} // namespace
} // namespace velmora::app::testing
