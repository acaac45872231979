#pragma once

#include <QString>
#include <QWidget>

class QAbstractItemView;
class QAccessibleInterface;

namespace velmora::app {

// Says a short text to a screen reader without taking the focus: to assistive technology it is
// a notification, shown anew with each text, which a screen reader speaks as it appears (a
// change of a name or a description alone is not spoken by every reader). It takes no room and
// draws nothing.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    // Tells `text`; the empty text, or the text told last, tells nothing.
    void say(const QString& text);
    // Tells `text` even where it was told last: the user asked for it.
    void sayAgain(const QString& text);
    const QString& said() const { return said_; }

private:
    QString said_;
};

// Tells assistive technology that the object has just appeared, with its present name: how a
// notification is announced.
void announceShown(QAccessibleInterface* object);

// Gives `list` the description "empty" while it has no rows, and none while it has: a screen
// reader tells an empty list only as "list", the role it has.
void describeWhenEmpty(QAbstractItemView* list);

// What an empty list is told as beside its name.
inline constexpr const char* EmptyListText = "empty";

// Makes the window's own controls known to assistive technology: the status bar with its three
// panels as readable children, the map view as a panel, the map and the overview as pictures,
// the effect lines as texts also while blank; and, for the whole program, a plain top-level
// widget as a window and a plain framed box as a panel (not as a "frame", which assistive
// technology takes for a window). The controls call it when they are made; it installs the
// interfaces once.
void installAccessibleInterfaces();

} // namespace velmora::app
