#pragma once

#include "app/window/finder_panel.h"
#include "app/window/form_builder.h"
#include "app/window/pointer_source.h"
#include "catalogue/city_places.h"
#include "catalogue/regions.h"
#include "finder/finder.h"
#include "geometry/spaces.h"
#include "geometry/zoom.h"
#include "pictures/marked_overview.h"

#include <QString>
#include <QWidget>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class QAction;

namespace velmora::catalogue {
struct PlaceEntry;
}

namespace velmora::found {
struct PlaceKey;
struct StoreNews;
} // namespace velmora::found

namespace velmora::app {

class Announcer;
class ChoiceList;
class FoundMarks;
class MapPictures;
class PictureHolder;

// The main window: the handlers and the five operations. Each handler reads the controls, calls
// the catalogue and the geometry, and writes the controls; the controls themselves are made by
// buildForm and the pictures kept by MapPictures.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    // `pointer` is where the handlers read the pointer position; the window keeps it. The
    // player's marks are kept in `recordFolder`; with none, in memory only, and the first mark
    // says so.
    explicit TForm1(
        std::unique_ptr<PointerSource> pointer = std::make_unique<CursorPointerSource>(),
        std::optional<std::filesystem::path> recordFolder = std::nullopt);
    ~TForm1() override;

    // The window's five operations.
    void Pokaz(std::string_view Name, std::string_view XText, std::string_view YText);
    void Ramka(int x1, int y1, int x2, int y2);
    void duzamapa();
    void zerowanie();
    void sprawdz(int x, int y);

    // True while the view shows the province map.
    bool bigMapShown() const { return BigMapShown; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Back at the front, the window reads the record again: another window may have marked.
    void changeEvent(QEvent* event) override;

private slots:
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
    // Zooming: a step out or in about the middle of the view, back to 1:1, or about a point of
    // the view as far as Ctrl and the wheel or a pinch have gone, each gesture on its own.
    void ZoomOut();
    void ZoomIn();
    void ZoomReset();
    void ScrollBox1Wheel(int eighths, geometry::ViewPoint anchor);
    void ScrollBox1Pinch(double way, geometry::ViewPoint anchor);
    void ScrollBox1GestureEdge();
    // Marking: the entry chosen, in the list of the page shown or the finder's result under the
    // cursor, turned found or not; the newest change undone; a list entry's or a ring's menu.
    void FoundToggle();
    void FoundUndo();
    void ListContextMenu(ChoiceList* list, QPoint at);
    void Image1ContextMenu(QPoint at);

private:
    // Tests and benchmarks look inside through this one view (app/window/window_probe.h).
    friend struct WindowProbe;

    void FormCreate();
    void wire();

    // Writes the name of the map in view where it is told: status panel 1 and the view's own
    // name for assistive technology.
    void nameMap(const QString& panelText, const QString& viewName);
    // Decides which controls can be used, from what was chosen so far.
    void enableControls();

    // Puts a map's picture in the view and keeps which map it is: the province (no city) or
    // `city`. Everything that asks which map is shown reads that, not the buttons.
    void putInView(PictureHolder& holder, std::optional<catalogue::CityId> city);
    void showPicture(PictureHolder& holder, std::optional<catalogue::CityId> city);
    void chooseCategory(int button);
    void chooseDoomstoneKind(int button);
    void openCity(int button);
    void locateRow(std::span<const catalogue::PlaceEntry> table, int listPosition);
    void scrollViewTo(geometry::ScrollPosition target);
    void redrawFrameForView();
    // Tells assistive technology, in words, what the view shows.
    void describeView();
    QString viewInWords() const;
    // What the view's middle is in words, the located place with it or not.
    QString viewPlaceInWords(bool withLocated) const;
    // The region and nearest city of the view's middle, or the part of the city map: a scroll
    // step is told when it changes.
    std::string viewPlace() const;
    // Tells the page turned to, with the group the focus lands in.
    void tellPage(int page);
    // The map in view and its middle, which the finder's near list is about.
    FinderPanel::ViewSpot viewSpot() const;
    geometry::Size image1Size() const;

    // The size of the picture in view, in picture pixels, at whatever scale it is drawn.
    geometry::Size shownPictureSize() const;
    // The picture size the overview stands for: the picture control's at 1:1, as designed;
    // below it the picture's own, so a picture smaller than the view does not shrink the frame.
    geometry::Size framedPictureSize() const;
    geometry::ViewPoint viewMiddle() const;
    // The picture point in the middle of the view, which the view's words tell of.
    catalogue::MapPoint pictureMiddle() const;
    // Draws the view at `next`, about `anchor`, once it is at another scale than now: true then.
    bool zoomTo(const geometry::Zoom& next, geometry::ViewPoint anchor);
    // A zoom step asked for, told with the new scale and where the view is.
    void zoomStep(const geometry::Zoom& next, geometry::ViewPoint anchor);
    // Draws the picture at the current scale: its ranges, the label by its place and the marks.
    // The scroll positions, and the words told once they are set, are left to the caller.
    void showAtScale();
    // Back to 1:1 without moving the positions, before a locate or on a new picture.
    void resetScale();
    void markChosenKind();

    // A row of a table, as the finder names it: its group and its row from 1.
    struct TableRow {
        finder::Group group;
        std::size_t row = 0;
    };
    // The table whose rows the list shows, if it shows any.
    std::optional<finder::Group> shownGroup(const ChoiceList* list) const;
    // What Ctrl+D marks: the finder's result under the cursor while the finder has the focus,
    // else the entry chosen in the list of the page shown.
    std::optional<TableRow> markTarget() const;
    // Turns the row found or not, written through the store before it shows.
    void toggleFound(const TableRow& target);
    // Shows every mark: the lists' ticks and counts, the rings and the finder's results.
    void showFound();
    void countFound(ChoiceList* list, QLabel* count);
    // Tells the player, once, what the store could not do.
    void tellStore(const found::StoreNews& news);
    void popUpFoundMenu(const TableRow& target, QWidget* over, QPoint at);

    // What the overview was last drawn with: the frame, if any, and which city buttons were
    // checked, in the order of the city markers.
    struct OverviewMarks {
        std::optional<geometry::Rect> frame;
        std::array<bool, catalogue::CityCount> checked{};
        friend bool operator==(const OverviewMarks&, const OverviewMarks&) = default;
    };
    std::optional<OverviewMarks> drawnMarks_;
    MarkedOverview markedOverview_;

    std::unique_ptr<MapPictures> pictures_;
    FormControls ui_;
    // The city whose map is in view, none while the province map is; BigMapShown is set with it.
    std::optional<catalogue::CityId> shownCity_;
    bool BigMapShown = false;
    // Whether a category or a doomstone kind was ever chosen; the category list waits for it.
    bool provinceListsOpened_ = false;
    // Where the view was when the overview's frame was taken to be dragged.
    geometry::ScrollPosition frameGrabbedAt_;
    std::unique_ptr<PointerSource> pointer_;
    // Tells assistive technology what changes in view: a zoom step, a map, a page, a region.
    Announcer* announcer_ = nullptr;
    // How far the view is zoomed out, and what a wheel or a pinch has left of a step.
    geometry::Zoom zoom_;
    // The place located last on the map in view, and where its label stands from it at 1:1.
    std::optional<geometry::PicturePoint> located_;
    geometry::PicturePoint labelFromPlace_;
    // The player's marks, and the rows of the rings drawn now, in the order of the view's marks.
    std::unique_ptr<FoundMarks> found_;
    std::vector<TableRow> markedRows_;
    QAction* foundAction_ = nullptr;
};

} // namespace velmora::app
