#pragma once

#include <QListWidget>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::app {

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
