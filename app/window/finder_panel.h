#pragma once

#include "catalogue/city_places.h"
#include "catalogue/regions.h"
#include "finder/finder.h"

#include <QFrame>
#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

class QLineEdit;
class QListWidget;

namespace velmora::app {

class Announcer;

// The finder: a field to type a name in, over the top of the map view, and the places it finds
// in a list under it, each with where it is; with the field empty, the places nearest the middle
// of the view, nearest first. Up and Down in the field move through the list, Enter or a click
// chooses, Escape closes and gives the focus back to where it was; Tab goes between the field
// and the list. Made hidden, it shows only while open.
class FinderPanel : public QFrame {
    Q_OBJECT

public:
    explicit FinderPanel(QWidget* parent);

    // Shows the finder with the field focused and its text selected; the focus goes back to
    // `returnTo` when it is closed.
    void open(QWidget* returnTo);
    // Hides the finder and gives the focus back.
    void close();

    // The result under the cursor, if any.
    std::optional<finder::Location> current() const;
    // How the finder tells which results are of places found: each shows a tick, and its
    // description ends with ", found". showFound() tells the results shown again.
    void setFoundTest(std::function<bool(const finder::Location&)> isFound);
    void showFound();

    // Where the view is when the near list is made: the map shown, a city's or the province's
    // (no city), and the picture point in the middle of the view.
    struct ViewSpot {
        std::optional<catalogue::CityId> city;
        catalogue::MapPoint middle;
    };
    void setViewSpot(std::function<ViewSpot()> ask) { viewSpot_ = std::move(ask); }

    QLineEdit* field() const { return field_; }
    QListWidget* results() const { return results_; }

    // What the list says when nothing answers the query.
    static const QString NothingFound;
    // How many places the near list holds.
    static constexpr std::size_t NearPlaces = 12;

signals:
    // A result was chosen; the finder is closed by then.
    void chosen(finder::Location where);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void search(const QString& query);
    // Lists the places nearest the middle of the view, for an empty field.
    void listNear();
    void choose(int row);
    void moveCurrent(int by);
    void fitResults();
    // Says how many places were found, to assistive technology.
    void announce(const QString& count);

    QLineEdit* field_;
    QListWidget* results_;
    Announcer* announcer_;
    finder::Index index_;
    std::vector<finder::Result> found_;
    QPointer<QWidget> returnTo_;
    std::function<bool(const finder::Location&)> isFound_;
    std::function<ViewSpot()> viewSpot_;
};

} // namespace velmora::app
