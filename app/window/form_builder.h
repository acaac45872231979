#pragma once

#include <QSize>
#include <array>
#include <cstddef>

class QFrame;
class QGroupBox;
class QLabel;
class QTabWidget;
class QTextEdit;
class QTimer;
class QWidget;

namespace velmora::app {

class Announcer;
class ChoiceButton;
class ChoiceList;
class FinderPanel;
class MapKey;
class MapPicture;
class OverviewPicture;
class ScrollBox;
class StatusBar;

// The controls of the window, by their designer names.
struct FormControls {
    ScrollBox* ScrollBox1 = nullptr;
    MapPicture* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QFrame* Panel1 = nullptr;
    OverviewPicture* Image2 = nullptr;
    QTabWidget* TabbedNotebook1 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    std::array<ChoiceButton*, 20> RadioButtons{};
    ChoiceList* ListBox1 = nullptr;
    QGroupBox* RadioGroup2 = nullptr;
    ChoiceList* ListBox3 = nullptr;
    ChoiceList* ListBox2 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    std::array<QLabel*, 9> EffectLabels{}; // Label2 .. Label10
    QGroupBox* GroupBox2 = nullptr;
    QTextEdit* Memo1 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QTextEdit* Memo2 = nullptr;
    StatusBar* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;
    // Not of the designed window: the finder, hidden until asked for.
    FinderPanel* Finder = nullptr;
    // Not of the designed window either: the key of the map's signs, shown while zoomed out.
    MapKey* Key = nullptr;
    // Not of the designed window either: under each list, how many of its places are found,
    // hidden while none is (FoundCount1 under ListBox1, ...); and what tells a change of a mark.
    QLabel* FoundCount1 = nullptr;
    QLabel* FoundCount2 = nullptr;
    QLabel* FoundCount3 = nullptr;
    Announcer* MarkAnnouncer = nullptr;

    // RadioButton(n) is the designer's RadioButtonn, n from 1 to 20.
    ChoiceButton* RadioButton(int n) const {
        return RadioButtons.at(static_cast<std::size_t>(n - 1));
    }
};

// The window's designed client size, in pixels.
inline constexpr int DesignedClientWidth = 846;
inline constexpr int DesignedClientHeight = 629;

// Makes every control of the window inside `window`, named, placed, captioned and styled as
// designed, with each page's tab order, and sizes the window to its designed client size. The
// controls show no picture yet and nothing is wired.
FormControls buildForm(QWidget& window);

// Places the view, the side panel and the status bar for a window of client size `client`: the
// side panel keeps its width and the status bar its height; the view takes the rest.
void layoutForm(const FormControls& controls, QSize client);

} // namespace velmora::app
