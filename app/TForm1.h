#pragma once

#include "app/form_builder.h"
#include "app/picture_holder.h"
#include "app/pointer_source.h"
#include "catalogue/city_places.h"
#include "catalogue/pictures.h"
#include "catalogue/province_places.h"
#include "finder/finder.h"
#include "geometry/spaces.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace velmora::app {

// The main window: the handlers and the five operations. Each handler reads the controls, calls
// the catalogue and the geometry, and writes the controls; the controls themselves are made by
// buildForm.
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
    void Image2FrameGrabbed();
    void Image2FrameDragged(geometry::OverviewPoint press, geometry::OverviewPoint current);
    void ScrollBox1Click();
    void ScrollBox1CanResize();
    void Timer1Timer();
    // The finder: opened by its keys, and going to the place chosen in it as by hand.
    void FinderOpen();
    void FinderChosen(finder::Location where);

    // True while the view shows the province map.
    bool bigMapShown() const { return BigMapShown; }

    // The controls, by their designer names.
    ScrollBox* ScrollBox1() const { return ui_.ScrollBox1; }
    MapPicture* Image1() const { return ui_.Image1; }
    QLabel* Label1() const { return ui_.Label1; }
    QFrame* Panel1() const { return ui_.Panel1; }
    OverviewPicture* Image2() const { return ui_.Image2; }
    QTabWidget* TabbedNotebook1() const { return ui_.TabbedNotebook1; }
    ChoiceButton* RadioButton(int n) const { return ui_.RadioButton(n); }
    ChoiceList* ListBox1() const { return ui_.ListBox1; }
    ChoiceList* ListBox2() const { return ui_.ListBox2; }
    ChoiceList* ListBox3() const { return ui_.ListBox3; }
    QGroupBox* GroupBox1() const { return ui_.GroupBox1; }
    QGroupBox* GroupBox2() const { return ui_.GroupBox2; }
    QGroupBox* GroupBox3() const { return ui_.GroupBox3; }
    QGroupBox* GroupBox4() const { return ui_.GroupBox4; }
    const std::array<QLabel*, 9>& EffectLabels() const { return ui_.EffectLabels; }
    QTextEdit* Memo1() const { return ui_.Memo1; }
    QTextEdit* Memo2() const { return ui_.Memo2; }
    StatusBar* StatusBar1() const { return ui_.StatusBar1; }
    QTimer* Timer1() const { return ui_.Timer1; }
    FinderPanel* Finder() const { return ui_.Finder; }

    // The picture holders, never shown themselves, and the unmarked overview.
    PictureHolder& IC() { return IC_; }
    PictureHolder& cityMap(catalogue::CityId city) {
        return *cityMaps_.at(static_cast<std::size_t>(city));
    }
    const QImage& Image3() const { return Image3_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void wire();

    void showPicture(PictureHolder& holder);
    void chooseCategory(int button);
    void chooseDoomstoneKind(int button);
    void openCity(int button);
    void locateRow(std::span<const catalogue::PlaceEntry> table, int listPosition);
    void scrollViewTo(geometry::ScrollPosition target);
    void redrawFrameForView();
    geometry::Size image1Size() const;

    // What the overview was last drawn with: the frame, if any, and which city buttons were
    // checked, in the order of the city markers.
    struct OverviewMarks {
        std::optional<geometry::Rect> frame;
        std::array<bool, catalogue::CityCount> checked{};
        friend bool operator==(const OverviewMarks&, const OverviewMarks&) = default;
    };
    std::optional<OverviewMarks> drawnMarks_;

    PictureHolder IC_;
    // In the order of catalogue::CityDirectories; each holder stays where it was made.
    std::vector<std::unique_ptr<PictureHolder>> cityMaps_;
    QImage Image3_;
    FormControls ui_;
    bool BigMapShown = false;
    // Where the view was when the overview's frame was taken to be dragged.
    geometry::ScrollPosition frameGrabbedAt_;
    std::unique_ptr<PointerSource> pointer_;
    PictureKeeper keeper_{IC_};
};

// Where the province map lies in the resources.
inline const QString ProvinceMapResource =
    QString::fromLatin1(catalogue::ProvinceMapResource.data(),
                        static_cast<qsizetype>(catalogue::ProvinceMapResource.size()));

} // namespace velmora::app
