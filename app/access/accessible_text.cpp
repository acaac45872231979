/*
 * Lets assistive technology read single-line fields and memos by character offset, and select,
 * point at and scroll to parts of them. textControlInterface picks the class for a widget; the
 * shared AccessibleText then answers offset questions by cutting the shown text into items and
 * finding the one at the offset, while the two classes supply the text, the caret and the
 * geometry. Nothing is cached: each question reads the widget anew, so an offset holds only for
 * the text as it stood when it was given out. Positions on the screen pass through screenPixels on
 * the way out and logicalPoint on the way in.
 */
#include "app/access/accessible_text.h"

#include "app/access/accessible_rects.h"

#include <QAbstractTextDocumentLayout>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <iterator>

namespace velmora::app {
namespace {

// Where an offset asks for the caret, and for the text's end, as Qt's bridge passes them on.
constexpr int CaretOffset = -2;
constexpr int EndOffset = -1;

// A half-open range: `end` is one past the last character, so an empty span has both equal.
struct Span {
    int start = 0;
    int end = 0;
};

bool endsParagraph(QChar c) { return c == QLatin1Char('\n') || c == QChar::ParagraphSeparator; }

// Where each item of `kind` starts in `text`, ascending from 0. The text's end is one of them
// where an empty item stands there: the place after the last character, the paragraph or line
// after a last line break.
std::vector<int> itemStarts(const QString& text, QAccessible::TextBoundaryType kind,
                            const std::vector<int>& lines) {
    const auto length = static_cast<int>(text.size());
    // The 0 is there even for an empty text, so the list is never empty; indexAt and item rely on
    // that.
    std::vector<int> starts{0};
    const auto finderStarts = [&](QTextBoundaryFinder::BoundaryType type) {
        // The finder begins at 0 and answers -1 once it has run out. For the words of "a b" it
        // reports 1, 2 and 3; 3 is the length and is left out, so the starts are 0, 1 and 2, and
        // the space is an item of its own.
        QTextBoundaryFinder finder(type, text);
        // Each boundary up to the end, which the finder reports last.
        for (qsizetype at = finder.toNextBoundary(); at > 0 && at < length;
             at = finder.toNextBoundary()) {
            starts.push_back(static_cast<int>(at));
        }
    };
    switch (kind) {
    case QAccessible::CharBoundary:
        finderStarts(QTextBoundaryFinder::Grapheme);
        // Makes the place after the last character an empty item: a caret at the end of "ab" gets
        // an empty answer, not "b" again. An empty text already has its one empty item at 0.
        if (length > 0) {
            starts.push_back(length);
        }
        break;
    case QAccessible::WordBoundary:
        finderStarts(QTextBoundaryFinder::Word);
        break;
    case QAccessible::SentenceBoundary:
        finderStarts(QTextBoundaryFinder::Sentence);
        break;
    case QAccessible::ParagraphBoundary:
        for (int i = 0; i < length; ++i) {
            // The break belongs to the paragraph it ends. "a\nb" gives the starts 0 and 2; "a\n"
            // gives 0 and 2 as well, the second being an empty paragraph at the text's end.
            if (endsParagraph(text.at(i))) {
                starts.push_back(i + 1);
            }
        }
        break;
    case QAccessible::LineBoundary:
        for (int line : lines) {
            // Keeps the starts strictly ascending, as the binary search in indexAt needs: a first
            // line at 0 is already in the list, and a repeated start is dropped. A start equal to
            // the length stays, for an empty last line.
            if (line > starts.back() && line <= length) {
                starts.push_back(line);
            }
        }
        break;
    // With no boundary asked for, the whole text is the one item.
    case QAccessible::NoBoundary:
        break;
    }
    return starts;
}

// The item of `starts` (for a text `length` long) at `offset`: the last that starts at or
// before it.
std::size_t indexAt(const std::vector<int>& starts, int offset) {
    // upper_bound finds the first start beyond the offset, and the item wanted is the one before
    // it. With starts 0, 2 and 5, offset 2 finds the 5 and yields index 1. The offset must not be
    // negative, or there would be nothing before it.
    const auto after = std::upper_bound(starts.begin(), starts.end(), offset);
    return static_cast<std::size_t>(std::distance(starts.begin(), after)) - 1;
}

// An item runs up to the start of the next, the last one up to the text's end, so the items cover
// the text without gaps.
Span item(const std::vector<int>& starts, int length, std::size_t index) {
    return {starts[index], index + 1 < starts.size() ? starts[index + 1] : length};
}

} // namespace

QString AccessibleText::text(int startOffset, int endOffset) const {
    const QString shown = shownText();
    const auto length = static_cast<int>(shown.size());
    // An end of -1 is the text's end.
    const int end = endOffset < 0 ? length : std::min(endOffset, length);
    // The start is held to the end worked out above, so a reversed range gives an empty text: from
    // 5 to 2 becomes from 2 to 2.
    const int start = std::clamp(startOffset, 0, end);
    return shown.mid(start, end - start);
}

int AccessibleText::characterCount() const { return static_cast<int>(shownText().size()); }

QString AccessibleText::textAtOffset(int offset, QAccessible::TextBoundaryType kind,
                                     int* startOffset, int* endOffset) const {
    return answer(offset, kind, Side::At, startOffset, endOffset);
}

QString AccessibleText::textBeforeOffset(int offset, QAccessible::TextBoundaryType kind,
                                         int* startOffset, int* endOffset) const {
    return answer(offset, kind, Side::Before, startOffset, endOffset);
}

QString AccessibleText::textAfterOffset(int offset, QAccessible::TextBoundaryType kind,
                                        int* startOffset, int* endOffset) const {
    return answer(offset, kind, Side::After, startOffset, endOffset);
}

// The common path of the three questions above: resolve the offset, cut the text into items, then
// take the item at the offset or its neighbour. In "one two" the words start at 0, 3 and 4; offset
// 4 gives "two", the side before gives the space from 3 to 4, and the side after gives an empty
// span at 7.
QString AccessibleText::answer(int offset, QAccessible::TextBoundaryType kind, Side side,
                               int* startOffset, int* endOffset) const {
    const QString shown = shownText();
    const auto length = static_cast<int>(shown.size());
    // The two special offsets are negative, so they have to be turned into real ones before the
    // range check below refuses them.
    if (offset == CaretOffset) {
        offset = std::min(cursorPosition(), length);
    } else if (offset == EndOffset) {
        offset = length;
    }
    // An offset equal to the length is valid: it is where the caret stands after the last
    // character.
    if (offset < 0 || offset > length) {
        *startOffset = *endOffset = -1;
        return {};
    }
    const std::vector<int> starts = itemStarts(shown, kind, lineStarts());
    const std::size_t at = indexAt(starts, offset);
    Span span = item(starts, length, at);
    // Nothing before the first item or after the last: an empty span where the one at the offset
    // ends on that side.
    if (side == Side::Before) {
        span = at > 0 ? item(starts, length, at - 1) : Span{span.start, span.start};
    } else if (side == Side::After) {
        span = at + 1 < starts.size() ? item(starts, length, at + 1) : Span{span.end, span.end};
    }
    *startOffset = span.start;
    *endOffset = span.end;
    return shown.mid(span.start, span.end - span.start);
}

// No attributes are reported, and the whole text is told as one run of the same formatting.
QString AccessibleText::attributes(int offset, int* startOffset, int* endOffset) const {
    const int length = characterCount();
    if (offset < 0 || offset > length) {
        *startOffset = *endOffset = -1;
    } else {
        *startOffset = 0;
        *endOffset = length;
    }
    return {};
}

namespace {

// The finder's field, or any single line to type in: the text it shows, one line.
class FieldAccessible final : public ScreenAccessibleWidget,
                              public AccessibleText,
                              public QAccessibleEditableTextInterface {
public:
    explicit FieldAccessible(QLineEdit* field)
        : ScreenAccessibleWidget(field, QAccessible::EditableText) {}

    // The caller gets a bare void pointer and takes it for the interface it asked for. With
    // several base classes each lies at its own address in the object, so the cast to the exact
    // base must come before the return.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return ScreenAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return shownText();
        }
        QString said = ScreenAccessibleWidget::text(kind);
        // The placeholder serves as the description only where the base class has none to give.
        if (said.isEmpty() && kind == QAccessible::Description) {
            said = field()->placeholderText();
        }
        return said;
    }
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind == QAccessible::Value && !field()->isReadOnly()) {
            field()->setText(text);
            return;
        }
        ScreenAccessibleWidget::setText(kind, text);
    }
    using AccessibleText::text;

    QAccessible::State state() const override {
        QAccessible::State state = ScreenAccessibleWidget::state();
        state.readOnly = field()->isReadOnly();
        state.editable = !field()->isReadOnly();
        // Any echo mode but the normal one counts as a password, the one that shows nothing
        // included.
        state.passwordEdit = field()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    void selection(int index, int* startOffset, int* endOffset) const override {
        if (index != 0 || !field()->hasSelectedText()) {
            *startOffset = *endOffset = -1;
            return;
        }
        *startOffset = field()->selectionStart();
        *endOffset = *startOffset + field()->selectionLength();
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    // One selection at most: a new one takes the place of the old.
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int index) override {
        if (index == 0) {
            field()->deselect();
        }
    }
    void setSelection(int index, int startOffset, int endOffset) override {
        if (index == 0) {
            // QLineEdit takes a start and a length, not two ends: offsets 2 and 5 become three
            // characters from 2.
            field()->setSelection(startOffset, endOffset - startOffset);
        }
    }

    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }

    QRect characterRect(int offset) const override {
        const QString shown = shownText();
        if (offset < 0 || offset >= shown.size()) {
            return {};
        }
        // The caret's place tells where the shown text stands, scrolled and aligned as it is.
        const QRect caret = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QFontMetrics metrics = field()->fontMetrics();
        const int caretAt = std::min(field()->cursorPosition(), static_cast<int>(shown.size()));
        // Measures from the caret, whose place is known: with the caret at x 50 after five
        // characters of 8 pixels each, offset 2 lies at 50 + 16 - 40 = 26. Whole prefixes are
        // measured, not single characters added up, so that kerning counts.
        const int x = caret.x() + metrics.horizontalAdvance(shown.left(offset)) -
                      metrics.horizontalAdvance(shown.left(caretAt));
        const QRect local(x, caret.y(), metrics.horizontalAdvance(shown.at(offset)),
                          caret.height());
        return screenPixels(*field(), {field()->mapToGlobal(local.topLeft()), local.size()});
    }
    int offsetAtPoint(const QPoint& point) const override {
        // Undoes characterRect's conversions in the opposite order: screen pixels to Qt's, then
        // global to the field's own coordinates.
        const QPoint local = field()->mapFromGlobal(logicalPoint(*field(), point));
        if (!field()->rect().contains(local)) {
            return -1;
        }
        return field()->cursorPositionAt(local);
    }
    void scrollToSubstring(int startIndex, int /*endIndex*/) override {
        // A single-line field scrolls to follow its caret, so the caret itself is moved and stays
        // at the start of the range.
        field()->setCursorPosition(startIndex);
    }

    void deleteText(int startOffset, int endOffset) override {
        // Deleting is replacing with nothing, and inserting is replacing an empty range, so the
        // read-only check in replaceText covers all three.
        replaceText(startOffset, endOffset, {});
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (field()->isReadOnly()) {
            return;
        }
        // Edits the real text, not the shown one, or a masked field would have its mask characters
        // written back as content. Replacing 2 to 4 of "abcdef" with "X" gives "abXef". Setting
        // the text also puts the caret at the end and clears the undo history.
        field()->setText(field()->text().replace(startOffset, endOffset - startOffset, text));
    }

protected:
    // What the field shows, masked as it is for a password.
    QString shownText() const override { return field()->displayText(); }

private:
    QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }
};

// A memo: a text of several lines, as they are wrapped on the screen.
class MemoAccessible final : public ScreenAccessibleWidget, public AccessibleText {
public:
    explicit MemoAccessible(QTextEdit* memo)
        : ScreenAccessibleWidget(memo, QAccessible::EditableText) {}

    // Unlike the field, a memo offers the reading interface here and has no case for the editing
    // one.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return ScreenAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return shownText();
        }
        return ScreenAccessibleWidget::text(kind);
    }
    using AccessibleText::text;

    QAccessible::State state() const override {
        QAccessible::State state = ScreenAccessibleWidget::state();
        // The role is editable text for a read-only memo too; these flags tell a reader which it
        // is.
        state.readOnly = memo()->isReadOnly();
        state.editable = !memo()->isReadOnly();
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    void selection(int index, int* startOffset, int* endOffset) const override {
        const QTextCursor cursor = memo()->textCursor();
        if (index != 0 || !cursor.hasSelection()) {
            *startOffset = *endOffset = -1;
            return;
        }
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
    int selectionCount() const override { return memo()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int index) override {
        if (index == 0) {
            // textCursor returns a copy, so the change takes effect only once it is set back.
            // Clearing the selection leaves the caret where it was.
            QTextCursor cursor = memo()->textCursor();
            cursor.clearSelection();
            memo()->setTextCursor(cursor);
        }
    }
    void setSelection(int index, int startOffset, int endOffset) override {
        if (index == 0) {
            memo()->setTextCursor(cursorAt(startOffset, endOffset));
        }
    }

    int cursorPosition() const override { return memo()->textCursor().position(); }
    void setCursorPosition(int position) override {
        memo()->setTextCursor(cursorAt(position, position));
    }

    QRect characterRect(int offset) const override {
        if (offset < 0 || offset >= characterCount()) {
            return {};
        }
        // The width is the distance to the caret place after the character: carets at 40 and 47 on
        // one line make it 7 wide. The check above keeps offset + 1 within the text, so cursorAt
        // does not clamp it back onto the same place.
        const QRect caret = memo()->cursorRect(cursorAt(offset, offset));
        const QRect next = memo()->cursorRect(cursorAt(offset + 1, offset + 1));
        // A character at a line's end is as wide as the space it stands for.
        const int width = next.top() == caret.top() && next.left() > caret.left()
                              ? next.left() - caret.left()
                              : memo()->fontMetrics().horizontalAdvance(QLatin1Char(' '));
        // cursorRect answers in the viewport's coordinates, scrolling included, so the viewport
        // does the mapping; the memo's own origin differs by its frame.
        const QWidget* viewport = memo()->viewport();
        return screenPixels(*memo(),
                            {viewport->mapToGlobal(caret.topLeft()), QSize(width, caret.height())});
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QWidget* viewport = memo()->viewport();
        const QPoint local = viewport->mapFromGlobal(logicalPoint(*memo(), point));
        // A point on the memo's frame or scroll bars is outside the viewport and hits no text.
        if (!viewport->rect().contains(local)) {
            return -1;
        }
        return memo()->cursorForPosition(local).position();
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        // ensureCursorVisible follows the memo's caret, so the caret is moved for the scrolling
        // and put back with its selection afterwards. The end is shown first and the start last:
        // where the range is taller than the view, its start is what remains visible.
        const QTextCursor kept = memo()->textCursor();
        memo()->setTextCursor(cursorAt(endIndex, endIndex));
        memo()->ensureCursorVisible();
        memo()->setTextCursor(cursorAt(startIndex, startIndex));
        memo()->ensureCursorVisible();
        memo()->setTextCursor(kept);
    }

protected:
    // toPlainText puts one line break for each paragraph separator, so an offset in this text is
    // also a position in the document; cursorAt and lineStarts depend on that.
    QString shownText() const override { return memo()->document()->toPlainText(); }

    // The lines as the memo wraps them, each paragraph laid out before it is read.
    std::vector<int> lineStarts() const override {
        std::vector<int> starts;
        const QTextDocument* document = memo()->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            // Called for its effect, not its result: the document lays paragraphs out lazily, and
            // one not yet reached could have no lines to count.
            document->documentLayout()->blockBoundingRect(block);
            const QTextLayout* layout = block.layout();
            const int lines = layout != nullptr ? layout->lineCount() : 0;
            starts.push_back(block.position());
            for (int i = 1; i < lines; ++i) {
                // textStart counts from the start of its paragraph: a second line starting at 6 in
                // a paragraph at 10 begins at 16. The first line is the paragraph's own start,
                // pushed above, so a paragraph without lines still has one entry.
                starts.push_back(block.position() + layout->lineAt(i).textStart());
            }
        }
        return starts;
    }

private:
    QTextEdit* memo() const { return static_cast<QTextEdit*>(widget()); }

    // Builds a separate cursor, so the memo's caret stays put until a caller sets it. Both ends
    // are clamped, since QTextCursor ignores a position out of range. The second move keeps the
    // anchor: 2 and 5 select three characters, while equal ends select none.
    QTextCursor cursorAt(int anchor, int position) const {
        QTextCursor cursor(memo()->document());
        const int last = characterCount();
        cursor.setPosition(std::clamp(anchor, 0, last));
        cursor.setPosition(std::clamp(position, 0, last), QTextCursor::KeepAnchor);
        return cursor;
    }
};

} // namespace

// The names are matched exactly and the casts are unchecked, so `widget` must really be of the
// class named. A null answer tells interfaceFor to go on to its remaining classes.
QAccessibleInterface* textControlInterface(const QString& className, QWidget* widget) {
    if (className == QLatin1String("QLineEdit")) {
        return new FieldAccessible(static_cast<QLineEdit*>(widget));
    }
    if (className == QLatin1String("QTextEdit")) {
        return new MemoAccessible(static_cast<QTextEdit*>(widget));
    }
    return nullptr;
}

} // namespace velmora::app
