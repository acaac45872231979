#pragma once

#include "app/picture_holder.h"
#include "app/pointer_source.h"
#include "catalogue/rows.h"
#include "geometry/spaces.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <memory>
#include <span>
#include <string_view>

class QFrame;
class QGroupBox;
class QLabel;
class QTextEdit;
class QTabWidget;
class QTimer;

namespace velmora::app {

class ChoiceButton;
class ChoiceList;
class MapPicture;
class OverviewPicture;
class ScrollBox;
class StatusBar;

// True while the view shows the province map.
extern bool BigMapShown;

// The main window: builds and wires the controls; every handler reads the controls, calls the
// catalogue and the geometry, and writes the controls.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    // `pointer` is where the handlers read the pointer position; the window keeps it.
    explicit TForm1(
        std::unique_ptr<PointerSource> pointer = std::make_unique<CursorPointerSource>());
    ~TForm1() override;

    // The window's five operations.
    void Pokaz(std::string_view Name, std::string_view XText, std::string_view YText);
    void Ramka(int x1, int y1, int x2, int y2);
    void duzamapa();
    void zerowanie();
    void sprawdz(int x, int y);

    // Handlers.
    void FormCreate();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void RadioButton6Click();
    void RadioButton7Click();
    void RadioButton8Click();
    void RadioButton9Click();
    void RadioButton10Click();
    void ListBox1Click();
    void RadioButton11Click();
    void RadioButton12Click();
    void ListBox2Click();
    void RadioButton13Click();
    void RadioButton14Click();
    void RadioButton15Click();
    void RadioButton16Click();
    void RadioButton17Click();
    void RadioButton18Click();
    void RadioButton19Click();
    void RadioButton20Click();
    void ListBox3Click();
    void TabbedNotebook1Change(int NewTab);
    void Image1Click();
    void Image2Click();
    void ScrollBox1Click();
    void ScrollBox1CanResize();
    void Timer1Timer();

    // The picture holders, never shown themselves.
    PictureHolder IC;
    PictureHolder bravil;
    PictureHolder anvil;
    PictureHolder skin;
    PictureHolder chorrol;
    PictureHolder chey;
    PictureHolder ley;
    PictureHolder bruma;
    PictureHolder icmap;
    QImage Image3;

    // The controls, by their designer names.
    ScrollBox* ScrollBox1;
    MapPicture* Image1;
    QLabel* Label1;
    QFrame* Panel1;
    OverviewPicture* Image2;
    QTabWidget* TabbedNotebook1;
    QGroupBox* GroupBox3;
    std::array<ChoiceButton*, 20> RadioButtons{};
    ChoiceList* ListBox1;
    QGroupBox* RadioGroup2;
    ChoiceList* ListBox3;
    ChoiceList* ListBox2;
    QGroupBox* RadioGroup1;
    QGroupBox* GroupBox1;
    std::array<QLabel*, 9> EffectLabels{}; // Label2 .. Label10
    QGroupBox* GroupBox2;
    QTextEdit* Memo1;
    QGroupBox* GroupBox4;
    QTextEdit* Memo2;
    StatusBar* StatusBar1;
    QTimer* Timer1;

    // RadioButton(n) is the designer's RadioButtonn, n from 1 to 20.
    ChoiceButton* RadioButton(int n) const {
        return RadioButtons.at(static_cast<std::size_t>(n - 1));
    }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildStandardPage(QWidget* page);
    void buildCitiesPage(QWidget* page);
    void buildExtrasPage(QWidget* page);
    void buildInfoPage(QWidget* page);
    void wire();
    void layoutControls();

    void showPicture(PictureHolder& holder);
    void chooseCategory(std::span<const catalogue::PlaceEntry> table);
    void openCity(int button, PictureHolder& holder, std::span<const catalogue::PlaceEntry> places);
    void locateRow(std::span<const catalogue::PlaceEntry> table, int listPosition);
    void redrawFrameForView();
    geometry::Size image1Size() const;

    std::unique_ptr<PointerSource> pointer_;
    PictureKeeper keeper_{IC};
};

// The window's designed client size, in pixels.
inline constexpr int DesignedClientWidth = 846;
inline constexpr int DesignedClientHeight = 629;

// Where the province map lies in the resources.
inline const QString ProvinceMapResource = QStringLiteral(":/pictures/IC.jpg");

// The contact address shown in the status bar and on the Info page.
inline constexpr std::string_view ContactAddress = "maps@velmora.example";

} // namespace velmora::app
