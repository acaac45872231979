#pragma once

#include <QListWidget>
#include <QStyledItemDelegate>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::app {

// The item data that says an entry is of a place found (a bool): a tick is drawn after its name.
inline constexpr int FoundRole = Qt::UserRole + 1;

// Draws entries as the style does, and after the name of one found (FoundRole) a tick. Where the
// line has no room for both, the name is drawn narrower (Condense) or cut short with "…" (Elide),
// never under the tick. Every entry is `itemHeight` pixels high; 0 keeps the style's height.
class FoundTickDelegate : public QStyledItemDelegate {
public:
    enum class Overflow { Condense, Elide };

    FoundTickDelegate(int itemHeight, Overflow overflow, QObject* parent);
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // Where the tick of a found entry drawn in `rect` by `option` stands.
    QRect tickRect(const QStyleOptionViewItem& option, const QModelIndex& index) const;

private:
    int itemHeight_;
    Overflow overflow_;
};

// A list box as the window's lists need it: Click is emitted once for every selection the user
// makes, by mouse or keyboard (the arrows, Home, End, Page Up, Page Down, a typed letter), also
// for a click, Space or Enter on the entry already selected; filling or clearing the list emits
// nothing. ItemIndex() is the selected entry, -1 when there is none.
class ChoiceList : public QListWidget {
    Q_OBJECT

public:
    // `itemHeight` is the height of every entry, in pixels.
    ChoiceList(QWidget* parent, int itemHeight);

    int ItemIndex() const;
    void fill(const std::vector<std::string_view>& names);
    // The same, each entry telling assistive technology its description beside its name.
    void fill(const std::vector<std::string_view>& names,
              const std::vector<std::string>& descriptions);
    // Selects entry `position`, brought into sight, and emits Click once, as choosing it by hand
    // does; a position with no entry changes nothing.
    void choose(int position);
    // Shows entry `position` as found or not: its tick, and its description ending with
    // ", found" for assistive technology.
    void setFound(int position, bool found);
    bool isFound(int position) const;
    int foundCount() const;

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int emittedRow_ = -1;
};

} // namespace velmora::app
