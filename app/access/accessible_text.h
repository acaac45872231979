#pragma once

#include <QAccessible>
#include <QString>
#include <vector>

class QAccessibleInterface;
class QWidget;

namespace velmora::app {

// The text of a control as assistive technology reads it by offset, character, word, sentence,
// paragraph or line at a time. Qt's own answers loop for ever at the end of a word (where a screen
// reader asks as the caret stands after the last letter) and answer "before" and "after" with the
// item itself: here every offset from 0 to the text's length has its item, and the items before
// and after it are the neighbours or nothing.
class AccessibleText : public QAccessibleTextInterface {
public:
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType kind, int* startOffset,
                         int* endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType kind, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType kind, int* startOffset,
                            int* endOffset) const override;
    // One run for the whole text, which the controls show in one face. A screen reader speaks
    // the text run by run: Qt's empty runs lose it the last letter.
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

protected:
    // The text as the control shows it: every answer is taken from it.
    virtual QString shownText() const = 0;
    // Where the text's lines start, the first at 0; a line that starts at the text's end is an
    // empty last line.
    virtual std::vector<int> lineStarts() const { return {0}; }

private:
    enum class Side { Before, At, After };
    QString answer(int offset, QAccessible::TextBoundaryType kind, Side side, int* startOffset,
                   int* endOffset) const;
};

// The accessible face of a text control of the window, the finder's field or a memo, or null for
// another kind of widget.
QAccessibleInterface* textControlInterface(const QString& className, QWidget* widget);

} // namespace velmora::app
