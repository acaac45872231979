#include "app/access/accessible.h"

#include "app/access/accessible_rects.h"
#include "app/access/accessible_text.h"
#include "app/window/choice_button.h"
#include "app/window/map_view.h"
#include "app/window/overview_picture.h"
#include "app/window/status_bar.h"
#include "app/window/text_line.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <array>
#include <deque>

namespace velmora::app {
namespace {

// One panel of the status bar: a static text named by what the panel shows, at its rectangle.
class StatusPanelAccessible final : public QAccessibleInterface {
public:
    StatusPanelAccessible(StatusBar* bar, int panel) : bar_(bar), panel_(panel) {}

    bool isValid() const override { return !bar_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return bar_ != nullptr ? bar_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(bar_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        if (bar_ == nullptr || kind != QAccessible::Name) {
            return {};
        }
        return bar_->panelText(panel_);
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (bar_ == nullptr) {
            return {};
        }
        const QRect r = bar_->panelRect(panel_);
        return screenPixels(*bar_, {bar_->mapToGlobal(r.topLeft()), r.size()});
    }
    // Panel 0 tells what is located or pointed at: a notification, spoken as its text changes.
    QAccessible::Role role() const override {
        return panel_ == 0 ? QAccessible::Notification : QAccessible::StaticText;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        if (bar_ == nullptr || !bar_->isVisible()) {
            state.invisible = true;
        }
        return state;
    }

private:
    QPointer<StatusBar> bar_;
    int panel_;
};

// The status bar: its panels are its children, in order; the size grip is not one of them.
class StatusBarAccessible final : public ScreenAccessibleWidget {
public:
    explicit StatusBarAccessible(StatusBar* bar)
        : ScreenAccessibleWidget(bar, QAccessible::StatusBar) {}

    ~StatusBarAccessible() override {
        for (QAccessible::Id id : panels_) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }
    StatusBarAccessible(const StatusBarAccessible&) = delete;
    StatusBarAccessible& operator=(const StatusBarAccessible&) = delete;

    int childCount() const override { return StatusBar::PanelCount; }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= StatusBar::PanelCount) {
            return nullptr;
        }
        QAccessible::Id& id = panels_.at(static_cast<std::size_t>(index));
        if (id == 0) {
            id = QAccessible::registerAccessibleInterface(
                new StatusPanelAccessible(static_cast<StatusBar*>(widget()), index));
        }
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < StatusBar::PanelCount; ++i) {
            if (panels_.at(static_cast<std::size_t>(i)) != 0 && this->child(i) == child) {
                return i;
            }
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < StatusBar::PanelCount; ++i) {
            QAccessibleInterface* panel = child(i);
            if (panel->rect().contains(x, y)) {
                return panel;
            }
        }
        return nullptr;
    }

private:
    mutable std::array<QAccessible::Id, StatusBar::PanelCount> panels_{};
};

// A line of text: its name is its text, blank or not.
class TextLineAccessible final : public ScreenAccessibleWidget {
public:
    explicit TextLineAccessible(TextLine* line)
        : ScreenAccessibleWidget(line, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<const TextLine*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

// A widget whose children are in the tree only while shown: a hidden label or a blank line of
// text is nothing a screen reader should find. Choice buttons are the children of their group:
// those that stand over a box are the box's, not their parent's.
class ShownChildrenAccessible : public ScreenAccessibleWidget {
public:
    ShownChildrenAccessible(QWidget* widget, QAccessible::Role role)
        : ScreenAccessibleWidget(widget, role) {}

    int childCount() const override { return static_cast<int>(shown().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = shown();
        return index >= 0 && index < children.size()
                   ? QAccessible::queryAccessibleInterface(children.at(index))
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr || child->object() == nullptr || !child->object()->isWidgetType()) {
            return -1;
        }
        return static_cast<int>(shown().indexOf(static_cast<QWidget*>(child->object())));
    }

protected:
    virtual QList<QWidget*> shown() const {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child == nullptr || child->isWindow() || child->isHidden()) {
                continue;
            }
            if (const auto* line = qobject_cast<const TextLine*>(child);
                line != nullptr && line->text().trimmed().isEmpty()) {
                continue;
            }
            if (const auto* button = qobject_cast<const ChoiceButton*>(child);
                button != nullptr && button->group() != widget()) {
                continue;
            }
            children.push_back(child);
        }
        return children;
    }
};

// A framed group of controls, named by its title.
class GroupAccessible final : public ShownChildrenAccessible {
public:
    explicit GroupAccessible(QGroupBox* box)
        : ShownChildrenAccessible(box, QAccessible::Grouping) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<const QGroupBox*>(widget())->title();
        }
        return QAccessibleWidget::text(kind);
    }

protected:
    // Its own children, then the choice buttons that lie over it.
    QList<QWidget*> shown() const override {
        QList<QWidget*> children = ShownChildrenAccessible::shown();
        if (const QWidget* parent = widget()->parentWidget(); parent != nullptr) {
            for (QObject* object : parent->children()) {
                auto* button = qobject_cast<ChoiceButton*>(object);
                if (button != nullptr && button->group() == widget() && !button->isHidden()) {
                    children.push_back(button);
                }
            }
        }
        return children;
    }
};

// A choice button: a radio button of the group it stands in. The group is its parent and
// names it once as the focus enters; the platform's button would also be labelled by its box,
// which a screen reader speaks before every button of the group.
class ChoiceButtonAccessible final : public ScreenAccessibleWidget {
public:
    explicit ChoiceButtonAccessible(ChoiceButton* button)
        : ScreenAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return button()->text();
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        state.pressed = button()->isDown();
        return state;
    }

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(button()->group());
    }

    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto related = QAccessibleWidget::relations(match);
        const QObject* group = button()->group();
        related.removeIf([group](const auto& relation) {
            return relation.second == QAccessible::Label && relation.first->object() == group;
        });
        return related;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled()) {
            names << toggleAction();
        }
        return names + QAccessibleWidget::actionNames();
    }
    // A tool's toggle chooses as a click does: a checked button stays as it is.
    void doAction(const QString& action) override {
        if (action == toggleAction()) {
            if (widget()->isEnabled()) {
                button()->click();
            }
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    ChoiceButton* button() const { return static_cast<ChoiceButton*>(widget()); }
};

// The map view: a panel whose description is worked out when it is read.
class MapViewAccessible final : public ScreenAccessibleWidget {
public:
    explicit MapViewAccessible(ScrollBox* view) : ScreenAccessibleWidget(view, QAccessible::Pane) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Description) {
            return static_cast<ScrollBox*>(widget())->description();
        }
        return ScreenAccessibleWidget::text(kind);
    }
};

// A plain widget: a window while it is one (a page is one until the notebook takes it). Its
// hidden children, such as the closed finder, are not in the tree.
class PlainWidgetAccessible final : public ShownChildrenAccessible {
public:
    explicit PlainWidgetAccessible(QWidget* widget)
        : ShownChildrenAccessible(widget, QAccessible::Client) {}

    QAccessible::Role role() const override {
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Client;
    }
};

// The floating label of the place located on the map: a text labelling the picture, which the
// view's description already names. The relation keeps a screen reader from telling it again
// as a stray label of the view; out of the visible area it is not on screen at all.
class LocatedLabelAccessible final : public ScreenAccessibleWidget {
public:
    explicit LocatedLabelAccessible(QLabel* label)
        : ScreenAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return ScreenAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = ScreenAccessibleWidget::state();
        state.readOnly = true;
        if (widget()->visibleRegion().isEmpty()) {
            state.invisible = true;
            state.offscreen = true;
        }
        return state;
    }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto related = ScreenAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) != 0) {
            related.push_back({QAccessible::queryAccessibleInterface(widget()->parentWidget()),
                               QAccessible::Labelled});
        }
        return related;
    }
};

// One text an announcer said: a notification, named by it for good. A screen reader reads the
// name as it comes to the event, which may be after the next text is said: each text has an
// object of its own, so that a late reader still hears the text that was shown, not the next.
class AnnouncedAccessible final : public QAccessibleInterface {
public:
    AnnouncedAccessible(Announcer* announcer, QString text)
        : announcer_(announcer), text_(std::move(text)) {}

    bool isValid() const override { return !announcer_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return announcer_ != nullptr ? announcer_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(announcer_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? text_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = true;
        return state;
    }

private:
    QPointer<Announcer> announcer_;
    QString text_;
};

// An announcer: a status line of its own, whose one child is what it said last. A screen reader
// speaks a notification as it shows, and one in a status line by its text alone; elsewhere it
// says "notification" before every text.
class AnnouncerAccessible final : public ScreenAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : ScreenAccessibleWidget(announcer, QAccessible::StatusBar) {}

    ~AnnouncerAccessible() override {
        for (QAccessible::Id id : said_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    AnnouncerAccessible(const AnnouncerAccessible&) = delete;
    AnnouncerAccessible& operator=(const AnnouncerAccessible&) = delete;

    // A new child for `text`, kept while a reader may still come to the events of the last few.
    QAccessibleInterface* tell(const QString& text) {
        said_.push_back(QAccessible::registerAccessibleInterface(
            new AnnouncedAccessible(static_cast<Announcer*>(widget()), text)));
        if (said_.size() > TextsKept) {
            QAccessible::deleteAccessibleInterface(said_.front());
            said_.pop_front();
        }
        return child(0);
    }

    QString text(QAccessible::Text) const override { return {}; }
    int childCount() const override { return said_.empty() ? 0 : 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && !said_.empty() ? QAccessible::accessibleInterface(said_.back())
                                            : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child == this->child(0) ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

private:
    // As many texts as a reader lags behind on a busy machine, typing fast.
    static constexpr std::size_t TextsKept = 16;
    std::deque<QAccessible::Id> said_;
};

QAccessibleInterface* interfaceFor(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String(StatusBar::staticMetaObject.className())) {
        return new StatusBarAccessible(static_cast<StatusBar*>(widget));
    }
    if (className == QLatin1String(Announcer::staticMetaObject.className())) {
        return new AnnouncerAccessible(static_cast<Announcer*>(widget));
    }
    if (className == QLatin1String(ChoiceButton::staticMetaObject.className())) {
        return new ChoiceButtonAccessible(static_cast<ChoiceButton*>(widget));
    }
    if (className == QLatin1String("QLabel") &&
        qobject_cast<MapPicture*>(widget->parentWidget()) != nullptr) {
        return new LocatedLabelAccessible(static_cast<QLabel*>(widget));
    }
    if (className == QLatin1String(TextLine::staticMetaObject.className())) {
        return new TextLineAccessible(static_cast<TextLine*>(widget));
    }
    if (QAccessibleInterface* text = textControlInterface(className, widget); text != nullptr) {
        return text;
    }
    if (className == QLatin1String(ScrollBox::staticMetaObject.className())) {
        return new MapViewAccessible(static_cast<ScrollBox*>(widget));
    }
    // Assistive technology takes a frame for a window: the window is one, the side panel's
    // framed box is a panel. Both come here only as plain widgets, past their own classes.
    if (className == QLatin1String("QWidget")) {
        return new PlainWidgetAccessible(widget);
    }
    if (className == QLatin1String("QFrame")) {
        return new ScreenAccessibleWidget(widget, QAccessible::Pane);
    }
    // The pictures are named by the window; they take no input of their own.
    if (className == QLatin1String(MapPicture::staticMetaObject.className()) ||
        className == QLatin1String(OverviewPicture::staticMetaObject.className())) {
        return new ShownChildrenAccessible(widget, QAccessible::Graphic);
    }
    if (className == QLatin1String("QGroupBox") &&
        !static_cast<QGroupBox*>(widget)->isCheckable()) {
        return new GroupAccessible(static_cast<QGroupBox*>(widget));
    }
    // The notebook's stack of pages is no layer of its own to a reader: a plain unnamed pane.
    if (className == QLatin1String("QStackedWidget")) {
        return new ScreenAccessibleWidget(widget, QAccessible::Pane);
    }
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    installAccessibleInterfaces();
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(0, 0);
    // Never shown on screen: it appears to assistive technology only when it has something to say.
    setVisible(false);
}

void Announcer::say(const QString& text) {
    if (text == said_) {
        return;
    }
    sayAgain(text);
}

void Announcer::sayAgain(const QString& text) {
    said_ = text;
    if (text.isEmpty()) {
        return;
    }
    if (auto* face =
            dynamic_cast<AnnouncerAccessible*>(QAccessible::queryAccessibleInterface(this));
        face != nullptr) {
        announceShown(face->tell(text));
    }
}

void announceShown(QAccessibleInterface* object) {
    if (object == nullptr || !QAccessible::isActive()) {
        return;
    }
    // Hidden and shown again: a screen reader speaks a notification as it shows.
    QAccessibleEvent hidden(object, QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&hidden);
    QAccessibleEvent shown(object, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void describeWhenEmpty(QAbstractItemView* view) {
    // The model empties itself while the list is being destroyed, when it is a list no more.
    const QPointer<QObject> owner(view);
    const auto describe = [owner] {
        auto* list = qobject_cast<QAbstractItemView*>(owner.data());
        if (list == nullptr) {
            return;
        }
        const QString empty = QString::fromLatin1(EmptyListText);
        const bool isEmpty = list->model() == nullptr || list->model()->rowCount() == 0;
        if (isEmpty) {
            list->setAccessibleDescription(empty);
        } else if (list->accessibleDescription() == empty) {
            list->setAccessibleDescription(QString());
        }
    };
    QAbstractItemModel* model = view->model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, view, describe);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, view, describe);
    QObject::connect(model, &QAbstractItemModel::modelReset, view, describe);
    describe();
}

void installAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(&interfaceFor);
        return true;
    }();
    (void)installed;
}

} // namespace velmora::app
