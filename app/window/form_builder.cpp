#include "app/window/form_builder.h"

#include "app/access/accessible.h"
#include "app/access/shown_page.h"
#include "app/start/faces.h"
#include "app/window/choice_button.h"
#include "app/window/choice_list.h"
#include "app/window/finder_panel.h"
#include "app/window/focus_ring.h"
#include "app/window/info_texts.h"
#include "app/window/map_key.h"
#include "app/window/map_view.h"
#include "app/window/overview_picture.h"
#include "app/window/status_bar.h"
#include "app/window/text_line.h"
#include "catalogue/catalogue.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::app {

namespace {

namespace cat = velmora::catalogue;

constexpr int SidePanelWidth = 200;
constexpr int StatusBarHeight = 19;
// The finder stands this far in from the view's top-left corner, at most this wide, and clear of
// the view's vertical scroll bar.
constexpr int FinderInset = 8;
constexpr int FinderWidest = 360;
constexpr int FinderRightClearance = 24;
constexpr int OverviewWidth = 198;
constexpr int OverviewHeight = 164;
constexpr int PageWidth = 190;
constexpr int StoredTimerIntervalMs = 10000;
constexpr int ButtonHeight = 17;
constexpr int ListItemHeight = 13;
constexpr int MemoLinePitch = 13;
// The line under a list that counts its places found stands this far in from the list's edges.
constexpr int FoundCountIndent = 3;
// Where the label stands before anything was located: it is hidden until then.
constexpr QPoint LabelStoredPlace(344, 232);
const QColor Cream(255, 251, 240);
const QColor ScrollBarGrey(200, 200, 200);
const QColor Light3D(227, 227, 227);

// A choice button's place in its parent, in pixels, and its place in the page's tab order.
struct ButtonPlace {
    int button;
    int left;
    int top;
    int width;
    int tab;
};

// The category buttons, in GroupBox3; their captions are the categories'. The tab order follows
// the button number, after the list.
constexpr std::array<ButtonPlace, 10> CategoryButtonPlaces{{
    {1, 8, 16, 113, 1},
    {2, 8, 32, 113, 2},
    {3, 8, 48, 113, 3},
    {4, 8, 64, 113, 4},
    {5, 8, 80, 113, 5},
    {6, 104, 16, 73, 6},
    {7, 104, 32, 81, 7},
    {8, 104, 48, 73, 8},
    {9, 104, 64, 65, 9},
    {10, 104, 80, 57, 10},
}};
constexpr int ListBox1Tab = 0;

// The city buttons, over RadioGroup2 but children of the page; their captions are the cities'.
constexpr std::array<ButtonPlace, 8> CityButtonPlaces{{
    {13, 8, 32, 65, 1},
    {14, 8, 48, 57, 2},
    {15, 8, 64, 73, 3},
    {16, 8, 80, 57, 4},
    {17, 96, 16, 81, 5},
    {18, 8, 16, 73, 6},
    {19, 96, 48, 73, 7},
    {20, 96, 32, 113, 9},
}};
constexpr int ListBox3Tab = 8;
// How wide a city caption may grow in each column, so that the first column keeps clear of the
// second and the second of the page's right edge.
constexpr int CityFirstColumnLeft = 8;
constexpr int CityFirstColumnWidest = 88;
constexpr int CitySecondColumnWidest = 90;

// The doomstone kind buttons, over RadioGroup1 but children of the page; their captions are
// the kinds'.
constexpr std::array<ButtonPlace, 2> DoomstoneButtonPlaces{{
    {11, 8, 16, 137, 1},
    {12, 8, 32, 129, 2},
}};
constexpr int ListBox2Tab = 0;

// Label2 .. Label10 in GroupBox1: their left edge and each one's top.
constexpr int EffectLabelLeft = 8;
constexpr std::array<int, 9> EffectLabelTops{16, 32, 72, 88, 104, 120, 136, 152, 168};

// A group box of a page: its caption and height.
struct BoxDesign {
    const char* caption;
    int height;
};
constexpr BoxDesign GroupBox3Design{"Choose Type", 105};
constexpr BoxDesign RadioGroup2Design{"Choose City", 105};
constexpr BoxDesign RadioGroup1Design{"Choose Type", 57};
constexpr BoxDesign GroupBox1Design{"Effects", 193};
constexpr BoxDesign GroupBox2Design{"Doomstones' Info", 185};
constexpr BoxDesign GroupBox4Design{"Map's Info", 201};

constexpr std::array<const char*, 4> PageCaptions{"Standard", "Cities", "Extras", "Info"};

// A memo's place in its box: left, top and height; its width follows its text.
constexpr QPoint MemoPlace(8, 16);
constexpr int Memo1Height = 161;
constexpr int Memo2Height = 177;
constexpr int MemoDesignedWidth = 169;
constexpr int MemoWidestInBox = 176;

// The status bar's panels as stored: widths, the last one's alignment, and the texts at start.
constexpr std::array<int, StatusBar::PanelCount> StoredPanelWidths{50, 150, 120};

QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A caption never clipped: the designed width, or more where the face needs it.
void fitWidth(QWidget* widget, int designedWidth) {
    widget->ensurePolished();
    widget->resize(std::max(designedWidth, widget->sizeHint().width()), widget->height());
}

// Tab goes from each widget to the next in `order`.
void chainTabOrder(const std::vector<QWidget*>& order) {
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

// The widgets of a page in tab order: each entry's tab number and the widget.
std::vector<QWidget*> byTabNumber(std::vector<std::pair<int, QWidget*>> entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QWidget*> order;
    order.reserve(entries.size());
    for (const auto& entry : entries) {
        order.push_back(entry.second);
    }
    return order;
}

QVBoxLayout* pageLayout(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QGroupBox* makeBox(const BoxDesign& design, QWidget* page, const char* name) {
    auto* box = new QGroupBox(QString::fromLatin1(design.caption), page);
    box->setObjectName(QString::fromLatin1(name));
    box->setFixedHeight(design.height);
    return box;
}

ChoiceList* makeList(QWidget* page, const char* name) {
    auto* list = new ChoiceList(page, ListItemHeight);
    list->setObjectName(QString::fromLatin1(name));
    return list;
}

// How many of a list's places are found, in a line under it; hidden until one is.
QLabel* makeFoundCount(QWidget* page, const char* name) {
    auto* count = new QLabel(page);
    count->setObjectName(QString::fromLatin1(name));
    count->setContentsMargins(FoundCountIndent, 1, FoundCountIndent, 1);
    count->hide();
    return count;
}

ChoiceButton* makeButton(FormControls& c, const ButtonPlace& place, std::string_view caption,
                         QWidget* parent) {
    auto* button = new ChoiceButton(latin1(caption), parent);
    button->setObjectName(QStringLiteral("RadioButton%1").arg(place.button));
    button->setGeometry(place.left, place.top, place.width, ButtonHeight);
    c.RadioButtons[static_cast<std::size_t>(place.button - 1)] = button;
    return button;
}

QTextEdit* makeMemo(QWidget* parent, const char* name, const QStringList& lines,
                    const QColor& colour) {
    auto* memo = new QTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setReadOnly(true);
    // A cursor of its own lets a reader go through the text line by line from the keyboard.
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo->setFrameStyle(QFrame::NoFrame);
    memo->setLineWrapMode(QTextEdit::WidgetWidth);
    memo->setAcceptRichText(false);
    memo->setWordWrapMode(QTextOption::WordWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->document()->setDocumentMargin(0);
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, colour);
    memo->setPalette(palette);
    memo->setPlainText(lines.join(QLatin1Char('\n')));
    // Lines stand at the designed pitch, so every line of the text shows without scrolling.
    QTextCursor cursor(memo->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat pitch;
    pitch.setLineHeight(MemoLinePitch, QTextBlockFormat::FixedHeight);
    cursor.mergeBlockFormat(pitch);
    return memo;
}

// The memos are as wide as their boxes allow where the face needs more than the design's width.
int memoWidth(const QWidget* memo, const QStringList& lines) {
    const QFontMetrics metrics(memo->font());
    int widest = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line.trimmed()) + 2);
    }
    return std::clamp(widest, MemoDesignedWidth, MemoWidestInBox);
}

void styleWindow(QWidget& window) {
    window.setWindowTitle(QStringLiteral(VELMORA_TITLE));
    window.setWindowIcon(QIcon(latin1(cat::WindowIconResource)));
    // A compact indicator keeps every caption clear of the neighbouring column.
    // Group box captions stand in the frame's top line, so that the contents designed to start
    // 16 pixels down sit clear below it.
    window.setStyleSheet(QStringLiteral(
        "QRadioButton { spacing: 3px; }"
        "QRadioButton::indicator { width: 12px; height: 12px; }"
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
        " left: 6px; padding: 0 2px; }"));
    window.setAutoFillBackground(true);
    window.resize(DesignedClientWidth, DesignedClientHeight);
}

// The map view, with the picture and the floating label inside.
void buildView(FormControls& c, QWidget& window) {
    c.ScrollBox1 = new ScrollBox(&window);
    c.ScrollBox1->horizontalScrollBar()->setAccessibleName(QStringLiteral("Map, horizontal"));
    c.ScrollBox1->verticalScrollBar()->setAccessibleName(QStringLiteral("Map, vertical"));
    c.ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    c.Image1 = c.ScrollBox1->picture();
    c.Image1->setObjectName(QStringLiteral("Image1"));
    c.Label1 = c.ScrollBox1->label();
    c.Label1->setObjectName(QStringLiteral("Label1"));
    c.Label1->setFont(labelFace());
    c.Label1->setAutoFillBackground(true);
    QPalette labelPalette = c.Label1->palette();
    labelPalette.setColor(QPalette::Window, Cream);
    labelPalette.setColor(QPalette::WindowText, Qt::black);
    c.Label1->setPalette(labelPalette);
    c.Label1->setText(QStringLiteral("Label1"));
    c.Label1->adjustSize();
    c.Label1->move(LabelStoredPlace);
    c.Label1->hide();
}

void buildStandardPage(FormControls& c, QWidget* page) {
    QVBoxLayout* layout = pageLayout(page);
    c.GroupBox3 = makeBox(GroupBox3Design, page, "GroupBox3");
    c.ListBox1 = makeList(page, "ListBox1");
    c.ListBox1->setAccessibleName(QStringLiteral("Places"));
    c.FoundCount1 = makeFoundCount(page, "FoundCount1");
    layout->addWidget(c.GroupBox3);
    layout->addWidget(c.ListBox1, 1);
    layout->addWidget(c.FoundCount1);

    const int firstColumnLeft = CategoryButtonPlaces.front().left;
    int firstColumnRight = 0;
    std::vector<std::pair<int, QWidget*>> tabs{{ListBox1Tab, c.ListBox1}};
    for (const ButtonPlace& place : CategoryButtonPlaces) {
        ChoiceButton* button =
            makeButton(c, place, cat::categoryOnButton(place.button).caption, c.GroupBox3);
        if (place.left == firstColumnLeft) {
            button->ensurePolished();
            button->resize(button->sizeHint().width(), ButtonHeight);
            firstColumnRight = std::max(firstColumnRight, button->geometry().right());
        }
        tabs.emplace_back(place.tab, button);
    }
    chainTabOrder(byTabNumber(std::move(tabs)));
    // The second column moves right just enough to keep clear of the first column's captions.
    for (const ButtonPlace& place : CategoryButtonPlaces) {
        if (place.left != firstColumnLeft) {
            ChoiceButton* button = c.RadioButton(place.button);
            button->move(std::max(place.left, firstColumnRight + 2), place.top);
            fitWidth(button, place.width);
        }
    }
}

void buildCitiesPage(FormControls& c, QWidget* page) {
    QVBoxLayout* layout = pageLayout(page);
    c.RadioGroup2 = makeBox(RadioGroup2Design, page, "RadioGroup2");
    c.ListBox3 = makeList(page, "ListBox3");
    c.ListBox3->setAccessibleName(QStringLiteral("Buildings"));
    c.FoundCount3 = makeFoundCount(page, "FoundCount3");
    layout->addWidget(c.RadioGroup2);
    layout->addWidget(c.ListBox3, 1);
    layout->addWidget(c.FoundCount3);

    // The city buttons lie over the frame but belong to the page, so they exclude each other;
    // a screen reader finds them in the group the frame names.
    std::vector<std::pair<int, QWidget*>> tabs{{ListBox3Tab, c.ListBox3}};
    for (const ButtonPlace& place : CityButtonPlaces) {
        ChoiceButton* button = makeButton(c, place, cat::cityOnButton(place.button).caption, page);
        const int widest =
            place.left == CityFirstColumnLeft ? CityFirstColumnWidest : CitySecondColumnWidest;
        fitWidth(button, std::min(place.width, widest));
        button->raise();
        button->standOver(c.RadioGroup2);
        tabs.emplace_back(place.tab, button);
    }
    chainTabOrder(byTabNumber(std::move(tabs)));
}

void buildExtrasPage(FormControls& c, QWidget* page) {
    QVBoxLayout* layout = pageLayout(page);
    c.RadioGroup1 = makeBox(RadioGroup1Design, page, "RadioGroup1");
    c.ListBox2 = makeList(page, "ListBox2");
    c.ListBox2->setAccessibleName(QStringLiteral("Doomstones"));
    c.GroupBox1 = makeBox(GroupBox1Design, page, "GroupBox1");
    c.FoundCount2 = makeFoundCount(page, "FoundCount2");
    layout->addWidget(c.RadioGroup1);
    layout->addWidget(c.ListBox2, 1);
    layout->addWidget(c.FoundCount2);
    layout->addWidget(c.GroupBox1);

    std::vector<std::pair<int, QWidget*>> tabs{{ListBox2Tab, c.ListBox2}};
    for (const ButtonPlace& place : DoomstoneButtonPlaces) {
        ChoiceButton* button =
            makeButton(c, place, cat::doomstoneKindOnButton(place.button).caption, page);
        fitWidth(button, button->width());
        button->raise();
        button->standOver(c.RadioGroup1);
        tabs.emplace_back(place.tab, button);
    }
    chainTabOrder(byTabNumber(std::move(tabs)));

    for (std::size_t i = 0; i < EffectLabelTops.size(); ++i) {
        auto* label = new TextLine(QStringLiteral(" "), c.GroupBox1);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 2));
        label->move(EffectLabelLeft, EffectLabelTops[i]);
        label->adjustSize();
        label->setAccessibleDescription(QStringLiteral("Effects, line %1").arg(i + 1));
        c.EffectLabels[i] = label;
    }
}

void buildInfoPage(FormControls& c, QWidget* page) {
    QVBoxLayout* layout = pageLayout(page);
    c.GroupBox2 = makeBox(GroupBox2Design, page, "GroupBox2");
    c.GroupBox4 = makeBox(GroupBox4Design, page, "GroupBox4");
    layout->addWidget(c.GroupBox2);
    layout->addStretch(1);
    layout->addWidget(c.GroupBox4);

    c.Memo1 = makeMemo(c.GroupBox2, "Memo1", doomstoneInfoLines(), ScrollBarGrey);
    c.Memo1->setGeometry(MemoPlace.x(), MemoPlace.y(), memoWidth(c.Memo1, doomstoneInfoLines()),
                         Memo1Height);
    c.Memo2 = makeMemo(c.GroupBox4, "Memo2", mapInfoLines(), Light3D);
    c.Memo2->setGeometry(MemoPlace.x(), MemoPlace.y(), memoWidth(c.Memo2, mapInfoLines()),
                         Memo2Height);
    c.Memo1->setAccessibleName(c.GroupBox2->title());
    c.Memo2->setAccessibleName(c.GroupBox4->title());
    for (QTextEdit* memo : {c.Memo1, c.Memo2}) {
        new FocusRing(memo);
    }
}

// The side panel: the overview above the notebook and its four pages.
void buildSidePanel(FormControls& c, QWidget& window) {
    c.Panel1 = new QFrame(&window);
    c.Panel1->setObjectName(QStringLiteral("Panel1"));
    c.Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    c.Panel1->setLineWidth(1);
    // A reader tells the name with the role: "Side panel".
    c.Panel1->setAccessibleName(QStringLiteral("Side"));
    c.Image2 = new OverviewPicture(c.Panel1);
    c.Image2->setObjectName(QStringLiteral("Image2"));
    c.Image2->setGeometry(1, 1, OverviewWidth, OverviewHeight);
    c.Image2->setAccessibleName(QStringLiteral("Overview"));
    c.TabbedNotebook1 = new QTabWidget(c.Panel1);
    c.TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));
    c.TabbedNotebook1->tabBar()->setUsesScrollButtons(false);
    c.TabbedNotebook1->tabBar()->setExpanding(false);
    c.TabbedNotebook1->tabBar()->setElideMode(Qt::ElideNone);
    c.TabbedNotebook1->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 7px; }"));
    c.TabbedNotebook1->setAccessibleName(QStringLiteral("Pages"));
    for (const char* caption : PageCaptions) {
        auto* page = new QWidget;
        page->setAccessibleName(QString::fromLatin1(caption));
        renewAccessibleWhenShown(page);
        c.TabbedNotebook1->addTab(page, QString::fromLatin1(caption));
    }
    buildStandardPage(c, c.TabbedNotebook1->widget(0));
    buildCitiesPage(c, c.TabbedNotebook1->widget(1));
    buildExtrasPage(c, c.TabbedNotebook1->widget(2));
    buildInfoPage(c, c.TabbedNotebook1->widget(3));
}

// The status bar as stored, and the hover timer at its stored interval.
void buildStatusBarAndTimer(FormControls& c, QWidget& window) {
    c.StatusBar1 = new StatusBar(&window);
    c.StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    for (int panel = 0; panel < StatusBar::PanelCount; ++panel) {
        c.StatusBar1->setPanelWidth(panel, StoredPanelWidths.at(static_cast<std::size_t>(panel)));
    }
    c.StatusBar1->setPanelAlignment(2, Qt::AlignRight);
    c.StatusBar1->setPanelText(1, QStringLiteral("Map of Velmora v1.5"));
    c.StatusBar1->setPanelText(2,
                               QStringLiteral("contact: %1        ").arg(latin1(ContactAddress)));
    c.Timer1 = new QTimer(&window);
    c.Timer1->setObjectName(QStringLiteral("Timer1"));
    c.Timer1->setInterval(StoredTimerIntervalMs);
    c.Timer1->start();
}

} // namespace

FormControls buildForm(QWidget& window) {
    FormControls c;
    styleWindow(window);
    buildView(c, window);
    buildSidePanel(c, window);
    buildStatusBarAndTimer(c, window);

    for (ChoiceList* list : {c.ListBox1, c.ListBox2, c.ListBox3}) {
        useListFaceWhenFilled(list, PageWidth);
    }
    chainTabOrder({c.ScrollBox1, c.TabbedNotebook1});
    c.Finder = new FinderPanel(&window);
    c.Key = new MapKey(c.Image1, c.ScrollBox1->viewport());
    c.MarkAnnouncer = new Announcer(&window);
    layoutForm(c, window.size());
    return c;
}

void layoutForm(const FormControls& c, QSize client) {
    const int viewWidth = std::max(0, client.width() - SidePanelWidth);
    const int viewHeight = std::max(0, client.height() - StatusBarHeight);
    c.ScrollBox1->setGeometry(0, 0, viewWidth, viewHeight);
    c.Panel1->setGeometry(viewWidth, 0, SidePanelWidth, viewHeight);
    c.TabbedNotebook1->setGeometry(1, 1 + OverviewHeight, OverviewWidth,
                                   std::max(0, viewHeight - 2 - OverviewHeight));
    c.StatusBar1->setGeometry(0, viewHeight, client.width(), StatusBarHeight);
    const int finderWidth =
        std::clamp(viewWidth - FinderInset - FinderRightClearance, 0, FinderWidest);
    c.Finder->setGeometry(FinderInset, FinderInset, finderWidth, c.Finder->sizeHint().height());
}

} // namespace velmora::app
