/*
 * Builds the map window and turns clicks into scroll positions, place labels and marks on the
 * overview. Choosing a category or doomstone group goes through duzamapa, which brings the
 * province map back, while choosing a city goes through openCity and zerowanie, which put up the
 * city's picture. A click on a list row ends in Pokaz, which scrolls to the place, labels it and
 * has Ramka redraw the overview. BigMapShown is shared by these paths and decides whether the
 * frame, overview clicks and hover names are active. The pages must be built before wire and
 * FormCreate run, as both use their controls.
 */
#include "app/TForm1.h"

#include "app/bitmap24.h"
#include "app/canvas.h"
#include "app/choice_button.h"
#include "app/choice_list.h"
#include "app/embedded_faces.h"
#include "app/focus_ring.h"
#include "app/info_texts.h"
#include "app/map_view.h"
#include "app/overview_picture.h"
#include "app/status_bar.h"
#include "app/text_line.h"
#include "catalogue/catalogue.h"
#include "geometry/overview.h"
#include "geometry/pointer.h"
#include "geometry/view.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QResource>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace velmora::app {

// True while the province map is up. It starts false and FormCreate sets it. It belongs to the
// namespace and not to a window, so two windows at once would share it.
bool BigMapShown = false;

namespace {

namespace cat = velmora::catalogue;
namespace geo = velmora::geometry;

constexpr int SidePanelWidth = 200;
constexpr int StatusBarHeight = 19;
// The side panel's width less one pixel of its frame on either side: 200 - 2 = 198.
constexpr int OverviewWidth = 198;
constexpr int OverviewHeight = 164;
constexpr int PageWidth = 190;
constexpr int HoverPollMs = 100;
// In force just until FormCreate, at the end of the constructor, sets HoverPollMs instead.
constexpr int StoredTimerIntervalMs = 10000;
constexpr int ButtonHeight = 17;
constexpr int ListItemHeight = 13;
constexpr int FormFontPixels = 11;
constexpr int LabelFontPixels = 19;
constexpr int MemoLinePitch = 13;
// Where the label stands before anything was located: it is hidden until then.
constexpr QPoint LabelStoredPlace(344, 232);
const QColor Cream(255, 251, 240);
// What assistive technology calls the view while it shows the province map.
const QString ProvinceMapName = QStringLiteral("Map of Velmora");
const QColor ScrollBarGrey(200, 200, 200);
const QColor Light3D(227, 227, 227);

QString latin1(std::string_view text) {
    // The length is passed along because a string_view need not end in a zero byte.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A caption never clipped: the designed width, or more where the face needs it.
void fitWidth(QWidget* widget, int designedWidth) {
    // Polishing applies the style sheet and font first; a size hint taken earlier could measure
    // the caption with the wrong ones.
    widget->ensurePolished();
    widget->resize(std::max(designedWidth, widget->sizeHint().width()), widget->height());
}

QFont labelFont() {
    QFont font(LabelFaceFamily);
    // An installed VictorianD is preferred to LabelFaceFamily. If neither can be had, the
    // typewriter hint and the fixed pitch steer Qt's choice of a substitute.
    if (QFontDatabase::hasFamily(QStringLiteral("VictorianD"))) {
        font.setFamily(QStringLiteral("VictorianD"));
    }
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(LabelFontPixels);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

QTextEdit* makeMemo(QWidget* parent, const QStringList& lines, const QColor& colour) {
    auto* memo = new QTextEdit(parent);
    memo->setReadOnly(true);
    // A cursor of its own lets a reader go through the text line by line from the keyboard.
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo->setFrameStyle(QFrame::NoFrame);
    memo->setLineWrapMode(QTextEdit::WidgetWidth);
    memo->setAcceptRichText(false);
    memo->setWordWrapMode(QTextOption::WordWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A document margin would take width from the text and push the lines down, and memoWidth does
    // not count one.
    memo->document()->setDocumentMargin(0);
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, colour);
    memo->setPalette(palette);
    // The text goes in before the line pitch is set, since the merge below reaches just the blocks
    // that exist at that moment.
    memo->setPlainText(lines.join(QLatin1Char('\n')));
    // Lines stand at the designed pitch, so every line of the text shows without scrolling.
    QTextCursor cursor(memo->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat pitch;
    pitch.setLineHeight(MemoLinePitch, QTextBlockFormat::FixedHeight);
    cursor.mergeBlockFormat(pitch);
    return memo;
}

// Gives the widest trimmed line plus 2 pixels, held between 169 and 176. A widest line of 172
// gives 174; one of 180 would give 182, is held to 176 and wraps at a word. The memo's font must
// be final before this is called.
int memoWidth(const QWidget* memo, const QStringList& lines) {
    constexpr int DesignedWidth = 169;
    constexpr int WidestInBox = 176;
    const QFontMetrics metrics(memo->font());
    int widest = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line.trimmed()) + 2);
    }
    return std::clamp(widest, DesignedWidth, WidestInBox);
}

// The lists' face, narrowed just enough that the longest name of any table fits a list of the
// page's width with its scroll bar.
QFont listFont(const QWidget* list, int listWidth) {
    // Every name is measured with the list's own font, so the list needs its final font before the
    // call. One result serves all the tables, and the letters do not change width from one
    // category to the next.
    const QFontMetrics metrics(list->font());
    int needed = 0;
    auto consider = [&](std::string_view name) {
        needed = std::max(needed, metrics.horizontalAdvance(latin1(name)));
    };
    for (const cat::CategoryTable& table : cat::CategoryTables) {
        for (const cat::PlaceEntry& place : table.places) {
            consider(place.Name);
        }
    }
    for (const cat::CityDirectory& city : cat::CityDirectories) {
        for (const cat::PlaceEntry& place : city.places) {
            consider(place.Name);
        }
    }
    constexpr int ItemMargins = 8;
    // What is left for text after the frame on both sides, the scroll bar and the item margins.
    // With a 1 pixel frame and a 16 pixel bar, a list of 190 leaves 190 - 2 - 16 - 8 = 164.
    const int available = listWidth - 2 * list->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) -
                          list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - ItemMargins;
    QFont font = list->font();
    if (needed > available) {
        // The division rounds down, towards the narrower face. With 164 available, a name of 200
        // pixels gives a stretch of 82; one of 240 would give 68 and is held at 80, so legibility
        // wins over a full fit.
        font.setStretch(std::max(80, 100 * available / needed));
    }
    return font;
}

// Ties a button's number, counted from 1, to the rows its list shows. The span owns nothing, so
// the catalogue's rows must live as long as the arrays below.
struct CategoryButton {
    int button;
    std::span<const cat::PlaceEntry> table;
};

// The category buttons in the order the list click tests them.
const std::array<CategoryButton, 10> CategoryButtons{{
    {1, cat::ElvenRuins.rows()},
    {2, cat::Landmarks.rows()},
    {3, cat::DaedricShrines.rows()},
    {4, cat::FortRuins.rows()},
    {5, cat::Cities.rows()},
    {6, cat::Camps.rows()},
    {7, cat::Settlements.rows()},
    {8, cat::Mines.rows()},
    {9, cat::Caves.rows()},
    {10, cat::Inns.rows()},
}};

// The city buttons in the order the directory click tests them.
const std::array<CategoryButton, 8> CityButtons{{
    {13, cat::BravilPlaces.rows()},
    {18, cat::AnvilPlaces.rows()},
    {19, cat::SkingradPlaces.rows()},
    {16, cat::ChorrolPlaces.rows()},
    {14, cat::BrumaPlaces.rows()},
    {20, cat::LeyawiinPlaces.rows()},
    {15, cat::CheydinhalPlaces.rows()},
    {17, cat::ImperialCityPlaces.rows()},
}};

// The overview marker of each city button, in the order the overview tests them.
constexpr std::array<int, 8> MarkerButtons{18, 13, 14, 15, 16, 17, 20, 19};

} // namespace

// Takes over the pointer source, which Image1Click, Image2Click and Timer1Timer later ask for the
// pointer's place. They use it without a test, so it must not be null.
TForm1::TForm1(std::unique_ptr<PointerSource> pointer)
    : IC(QStringLiteral("IC"), ProvinceMapResource),
      bravil(QStringLiteral("bravil"), QStringLiteral(":/pictures/bravil.jpg")),
      anvil(QStringLiteral("anvil"), QStringLiteral(":/pictures/anvil.jpg")),
      skin(QStringLiteral("skin"), QStringLiteral(":/pictures/skin.jpg")),
      chorrol(QStringLiteral("chorrol"), QStringLiteral(":/pictures/chorrol.jpg")),
      chey(QStringLiteral("chey"), QStringLiteral(":/pictures/chey.jpg")),
      ley(QStringLiteral("ley"), QStringLiteral(":/pictures/ley.jpg")),
      bruma(QStringLiteral("bruma"), QStringLiteral(":/pictures/bruma.jpg")),
      icmap(QStringLiteral("icmap"), QStringLiteral(":/pictures/icmap.jpg")),
      pointer_(std::move(pointer)) {
    // The province map decodes on a worker thread while the controls are built.
    IC.startDecoding();
    // The overview without any marks. It stays unchanged, as Ramka draws on a copy of it each
    // time.
    Image3 = readBitmap24(QResource(QStringLiteral(":/pictures/overview.bmp")).uncompressedData());

    // The window itself.
    setWindowTitle(QStringLiteral("Map of Velmora"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/velmora.ico")));
    QFont formFont(FormFaceFamily);
    formFont.setPixelSize(FormFontPixels);
    // Light hinting, as Debian's desktops set it, whatever the font configuration says.
    formFont.setHintingPreference(QFont::PreferVerticalHinting);
    // Every control uses the window's face, the pages built apart from the window too.
    QApplication::setFont(formFont);
    setFont(formFont);
    // A compact indicator keeps every caption clear of the neighbouring column.
    // Group box captions stand in the frame's top line, so that the contents designed to start
    // 16 pixels down sit clear below it.
    setStyleSheet(QStringLiteral(
        "QRadioButton { spacing: 3px; }"
        "QRadioButton::indicator { width: 12px; height: 12px; }"
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
        " left: 6px; padding: 0 2px; }"));
    setAutoFillBackground(true);
    // A widget that is not yet shown gets its resize event later, when it is shown. This call
    // therefore does not enter layoutControls while the control pointers are still unset.
    resize(DesignedClientWidth, DesignedClientHeight);

    // The map view, with the picture and the floating label inside.
    ScrollBox1 = new ScrollBox(this);
    // The picture and label are made by the scroll box; the window keeps these pointers to them
    // for direct use.
    Image1 = ScrollBox1->picture();
    Label1 = ScrollBox1->label();
    Label1->setFont(labelFont());
    Label1->setAutoFillBackground(true);
    QPalette labelPalette = Label1->palette();
    labelPalette.setColor(QPalette::Window, Cream);
    labelPalette.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(labelPalette);
    Label1->setText(QStringLiteral("Label1"));
    Label1->adjustSize();
    Label1->move(LabelStoredPlace);
    Label1->hide();

    // The side panel: the overview above the notebook.
    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    Panel1->setAccessibleName(QStringLiteral("Side panel"));
    Image2 = new OverviewPicture(Panel1);
    Image2->setGeometry(1, 1, OverviewWidth, OverviewHeight);
    Image2->setPicture(Image3);
    Image2->setAccessibleName(QStringLiteral("Overview"));
    TabbedNotebook1 = new QTabWidget(Panel1);
    // With neither scroll buttons nor shortened captions, the four tabs have to fit side by side
    // in the notebook's width. The small padding set below helps with that.
    TabbedNotebook1->tabBar()->setUsesScrollButtons(false);
    TabbedNotebook1->tabBar()->setExpanding(false);
    TabbedNotebook1->tabBar()->setElideMode(Qt::ElideNone);
    TabbedNotebook1->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 7px; }"));
    TabbedNotebook1->setAccessibleName(QStringLiteral("Pages"));
    for (const char* caption : {"Standard", "Cities", "Extras", "Info"}) {
        auto* page = new QWidget;
        page->setAccessibleName(QString::fromLatin1(caption));
        TabbedNotebook1->addTab(page, QString::fromLatin1(caption));
    }
    // The page numbers follow the order of the captions in the loop above, so a caption moved
    // there needs its builder moved here.
    buildStandardPage(TabbedNotebook1->widget(0));
    buildCitiesPage(TabbedNotebook1->widget(1));
    buildExtrasPage(TabbedNotebook1->widget(2));
    buildInfoPage(TabbedNotebook1->widget(3));

    // The status bar and the hover timer.
    StatusBar1 = new StatusBar(this);
    StatusBar1->setPanelWidth(0, 50);
    StatusBar1->setPanelWidth(1, 150);
    StatusBar1->setPanelWidth(2, 120);
    StatusBar1->setPanelAlignment(2, Qt::AlignRight);
    StatusBar1->setPanelText(1, QStringLiteral("Map of Velmora v1.5"));
    // The panel is right aligned, so the trailing spaces hold the text away from the right edge.
    StatusBar1->setPanelText(2, QStringLiteral("contact: %1        ").arg(latin1(ContactAddress)));
    Timer1 = new QTimer(this);
    Timer1->setInterval(StoredTimerIntervalMs);
    Timer1->start();

    // Measured once on ListBox1 and given to all three lists, so their rows look alike. The pages
    // must exist by now, since they create the lists.
    const QFont entries = listFont(ListBox1, PageWidth);
    for (ChoiceList* list : {ListBox1, ListBox2, ListBox3}) {
        list->setFont(entries);
    }

    setTabOrder(ScrollBox1, TabbedNotebook1);
    // FormCreate reads the sizes of the view and the status bar, so the layout must be in place
    // before it. The window's own resize event comes too late for that.
    layoutControls();
    // Connected after the pages are built: adding the first tab already changes the current page,
    // and TabbedNotebook1Change would then reach for lists and buttons that do not exist yet.
    wire();
    FormCreate();
}

// The controls hang in the window's Qt tree, so the base class deletes them, after the members
// declared here are gone.
TForm1::~TForm1() = default;

// Puts the group box at a fixed height above a list that takes the remaining space. The buttons
// are children of the box, so their places count from its corner, not from the page's.
void TForm1::buildStandardPage(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    GroupBox3 = new QGroupBox(QStringLiteral("Choose Type"), page);
    GroupBox3->setFixedHeight(105);
    ListBox1 = new ChoiceList(page, ListItemHeight);
    ListBox1->setAccessibleName(QStringLiteral("Places"));
    // Disabled until duzamapa enables it, which happens at the first choice of a category or
    // doomstone group.
    ListBox1->setEnabled(false);
    layout->addWidget(GroupBox3);
    layout->addWidget(ListBox1, 1);

    struct Placement {
        const char* caption;
        int left, top, width;
    };
    constexpr std::array<Placement, 10> buttons{{
        {"Elven Ruins", 8, 16, 113},
        {"Landmarks", 8, 32, 113},
        {"Daedric Shrines", 8, 48, 113},
        {"Fort Ruins", 8, 64, 113},
        {"Cities", 8, 80, 113},
        {"Camps", 104, 16, 73},
        {"Settlements", 104, 32, 81},
        {"Mines", 104, 48, 73},
        {"Caves", 104, 64, 65},
        {"Inns", 104, 80, 57},
    }};
    // The keyboard order starts at the list and then runs down the first column of buttons and on
    // to the second.
    QWidget* previous = ListBox1;
    int firstColumnRight = 0;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto* button = new ChoiceButton(QString::fromLatin1(buttons[i].caption), GroupBox3);
        button->setGeometry(buttons[i].left, buttons[i].top, buttons[i].width, ButtonHeight);
        if (buttons[i].left == buttons[0].left) {
            button->ensurePolished();
            // First column buttons take exactly the width their caption needs, even below the
            // designed one, which leaves the second column as much room as possible.
            button->resize(button->sizeHint().width(), ButtonHeight);
            firstColumnRight = std::max(firstColumnRight, button->geometry().right());
        }
        RadioButtons[i] = button;
        setTabOrder(previous, button);
        previous = button;
    }
    // The second column moves right just enough to keep clear of the first column's captions.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].left != buttons[0].left) {
            // A first column button at 8 that is 100 wide has its last pixel at 107. The second
            // column then starts at 109 instead of 104, with one pixel free between them.
            const int left = std::max(buttons[i].left, firstColumnRight + 2);
            RadioButtons[i]->move(left, buttons[i].top);
            fitWidth(RadioButtons[i], buttons[i].width);
        }
    }
}

// Same arrangement as the standard page, except that the buttons are children of the page and
// their places count from its corner. The table lists them by button number; their places on
// screen follow another order.
void TForm1::buildCitiesPage(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    RadioGroup2 = new QGroupBox(QStringLiteral("Choose City"), page);
    RadioGroup2->setFixedHeight(105);
    ListBox3 = new ChoiceList(page, ListItemHeight);
    ListBox3->setAccessibleName(QStringLiteral("Buildings"));
    layout->addWidget(RadioGroup2);
    layout->addWidget(ListBox3, 1);

    // The city buttons lie over the frame but belong to the page, so they exclude each other.
    struct Placement {
        int number;
        const char* caption;
        int left, top, width;
    };
    constexpr std::array<Placement, 8> buttons{{
        {13, "Bravil", 8, 32, 65},
        {14, "Bruma", 8, 48, 57},
        {15, "Cheydinhal", 8, 64, 73},
        {16, "Chorrol", 8, 80, 57},
        {17, "Imperial City", 96, 16, 81},
        {18, "Anvil", 8, 16, 73},
        {19, "Skingrad", 96, 48, 73},
        {20, "Leyawiin", 96, 32, 113},
    }};
    for (const Placement& p : buttons) {
        auto* button = new ChoiceButton(QString::fromLatin1(p.caption), page);
        button->setGeometry(p.left, p.top, p.width, ButtonHeight);
        // The first column may take 88 pixels, since it starts at 8 and the second begins at 96.
        // The second may take 90 and so ends at 186, inside the page; Leyawiin's 113 is cut to
        // that. A caption that needs more still gets it from fitWidth.
        fitWidth(button, std::min(p.width, p.left == 8 ? 88 : 90));
        button->raise();
        // Numbers count from 1 and slots from 0, so button 13 goes into slot 12.
        RadioButtons[static_cast<std::size_t>(p.number - 1)] = button;
    }
    // The keyboard order follows the numbers, not the places: Anvil, number 18, stands at the top
    // of the first column but comes after Imperial City. The list comes between buttons 19 and 20.
    setTabOrder(RadioButton(13), RadioButton(14));
    setTabOrder(RadioButton(14), RadioButton(15));
    setTabOrder(RadioButton(15), RadioButton(16));
    setTabOrder(RadioButton(16), RadioButton(17));
    setTabOrder(RadioButton(17), RadioButton(18));
    setTabOrder(RadioButton(18), RadioButton(19));
    setTabOrder(RadioButton(19), ListBox3);
    setTabOrder(ListBox3, RadioButton(20));
}

// The list between two boxes of fixed height takes the space they leave. The two buttons are
// children of the page and lie over the upper box, as on the cities page.
void TForm1::buildExtrasPage(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    RadioGroup1 = new QGroupBox(QStringLiteral("Choose Type"), page);
    RadioGroup1->setFixedHeight(57);
    ListBox2 = new ChoiceList(page, ListItemHeight);
    ListBox2->setAccessibleName(QStringLiteral("Doomstones"));
    GroupBox1 = new QGroupBox(QStringLiteral("Effects"), page);
    GroupBox1->setFixedHeight(193);
    layout->addWidget(RadioGroup1);
    layout->addWidget(ListBox2, 1);
    layout->addWidget(GroupBox1);

    auto* heavenly = new ChoiceButton(QStringLiteral("Heavenly Doomstones"), page);
    heavenly->setGeometry(8, 16, 137, ButtonHeight);
    auto* birthsign = new ChoiceButton(QStringLiteral("Birthsign Doomstones"), page);
    birthsign->setGeometry(8, 32, 129, ButtonHeight);
    for (ChoiceButton* button : {heavenly, birthsign}) {
        // The width just set serves as the minimum, so the button can grow for its caption but not
        // shrink.
        fitWidth(button, button->width());
        button->raise();
    }
    // Slots 10 and 11 hold the buttons that the handlers address as 11 and 12.
    RadioButtons[10] = heavenly;
    RadioButtons[11] = birthsign;
    setTabOrder(ListBox2, heavenly);
    setTabOrder(heavenly, birthsign);

    // The lines stand 16 pixels apart, except for 40 after the second, which sets the first two
    // apart from the other seven. ListBox2Click writes one label for each line of
    // cat::effectLines, so there must be at least as many labels as lines.
    constexpr std::array<int, 9> tops{16, 32, 72, 88, 104, 120, 136, 152, 168};
    for (std::size_t i = 0; i < tops.size(); ++i) {
        auto* label = new TextLine(QStringLiteral(" "), GroupBox1);
        label->move(8, tops[i]);
        label->adjustSize();
        label->setAccessibleDescription(QStringLiteral("Effects, line %1").arg(i + 1));
        EffectLabels[i] = label;
    }
}

// Two boxes of fixed height with the stretch between them: one stays at the top of the page, the
// other at the bottom, and spare height opens in the middle.
void TForm1::buildInfoPage(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    GroupBox2 = new QGroupBox(QStringLiteral("Doomstones' Info"), page);
    GroupBox2->setFixedHeight(185);
    GroupBox4 = new QGroupBox(QStringLiteral("Map's Info"), page);
    GroupBox4->setFixedHeight(201);
    layout->addWidget(GroupBox2);
    layout->addStretch(1);
    layout->addWidget(GroupBox4);

    // The memos are as wide as their boxes allow where the face needs more than the design's 169.
    Memo1 = makeMemo(GroupBox2, doomstoneInfoLines(), ScrollBarGrey);
    // At a pitch of 13 pixels this height shows 12 full lines, and the 177 of the second memo show
    // 13. Both scroll bars are off, so a longer text, or one that wraps more, would run out of
    // sight.
    Memo1->setGeometry(8, 16, memoWidth(Memo1, doomstoneInfoLines()), 161);
    Memo1->setAccessibleName(GroupBox2->title());
    Memo2 = makeMemo(GroupBox4, mapInfoLines(), Light3D);
    Memo2->setGeometry(8, 16, memoWidth(Memo2, mapInfoLines()), 177);
    Memo2->setAccessibleName(GroupBox4->title());
    for (QTextEdit* memo : {Memo1, Memo2}) {
        new FocusRing(memo);
    }
}

// Connects every control to its handler. It needs all twenty button slots filled, and must run
// once, as a second run would make each click act twice.
void TForm1::wire() {
    connect(RadioButton(1), &ChoiceButton::Click, this, &TForm1::RadioButton1Click);
    connect(RadioButton(2), &ChoiceButton::Click, this, &TForm1::RadioButton2Click);
    connect(RadioButton(3), &ChoiceButton::Click, this, &TForm1::RadioButton3Click);
    connect(RadioButton(4), &ChoiceButton::Click, this, &TForm1::RadioButton4Click);
    connect(RadioButton(5), &ChoiceButton::Click, this, &TForm1::RadioButton5Click);
    connect(RadioButton(6), &ChoiceButton::Click, this, &TForm1::RadioButton6Click);
    connect(RadioButton(7), &ChoiceButton::Click, this, &TForm1::RadioButton7Click);
    connect(RadioButton(8), &ChoiceButton::Click, this, &TForm1::RadioButton8Click);
    connect(RadioButton(9), &ChoiceButton::Click, this, &TForm1::RadioButton9Click);
    connect(RadioButton(10), &ChoiceButton::Click, this, &TForm1::RadioButton10Click);
    connect(ListBox1, &ChoiceList::Click, this, &TForm1::ListBox1Click);
    connect(RadioButton(11), &ChoiceButton::Click, this, &TForm1::RadioButton11Click);
    connect(RadioButton(12), &ChoiceButton::Click, this, &TForm1::RadioButton12Click);
    connect(ListBox2, &ChoiceList::Click, this, &TForm1::ListBox2Click);
    connect(RadioButton(13), &ChoiceButton::Click, this, &TForm1::RadioButton13Click);
    connect(RadioButton(14), &ChoiceButton::Click, this, &TForm1::RadioButton14Click);
    connect(RadioButton(15), &ChoiceButton::Click, this, &TForm1::RadioButton15Click);
    connect(RadioButton(16), &ChoiceButton::Click, this, &TForm1::RadioButton16Click);
    connect(RadioButton(17), &ChoiceButton::Click, this, &TForm1::RadioButton17Click);
    connect(RadioButton(18), &ChoiceButton::Click, this, &TForm1::RadioButton18Click);
    connect(RadioButton(19), &ChoiceButton::Click, this, &TForm1::RadioButton19Click);
    connect(RadioButton(20), &ChoiceButton::Click, this, &TForm1::RadioButton20Click);
    connect(ListBox3, &ChoiceList::Click, this, &TForm1::ListBox3Click);
    connect(TabbedNotebook1, &QTabWidget::currentChanged, this, &TForm1::TabbedNotebook1Change);
    connect(Image1, &MapPicture::Click, this, &TForm1::Image1Click);
    connect(Image2, &OverviewPicture::Click, this, &TForm1::Image2Click);
    connect(ScrollBox1, &ScrollBox::Click, this, &TForm1::ScrollBox1Click);
    // Resizing and scrolling both change what is in view, so both lead to redrawFrameForView and
    // the overview's frame follows.
    connect(ScrollBox1, &ScrollBox::viewResized, this, &TForm1::ScrollBox1CanResize);
    connect(ScrollBox1, &ScrollBox::viewMoved, this, &TForm1::redrawFrameForView);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
}

void TForm1::layoutControls() {
    // The side panel keeps its width and the status bar its height; the view takes the rest.
    const int viewWidth = std::max(0, width() - SidePanelWidth);
    const int viewHeight = std::max(0, height() - StatusBarHeight);
    ScrollBox1->setGeometry(0, 0, viewWidth, viewHeight);
    Panel1->setGeometry(viewWidth, 0, SidePanelWidth, viewHeight);
    // The notebook begins right under the overview, at 165, and ends one pixel above the panel's
    // bottom. With a view height of 581 it is 581 - 2 - 164 = 415 high.
    TabbedNotebook1->setGeometry(1, 1 + OverviewHeight, OverviewWidth,
                                 std::max(0, viewHeight - 2 - OverviewHeight));
    StatusBar1->setGeometry(0, viewHeight, width(), StatusBarHeight);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutControls();
}

// Brings the finished window to its first state with the province map. The picture comes first
// because the ranges are read from Image1, and BigMapShown must be true before Ramka, which would
// otherwise draw no frame.
void TForm1::FormCreate() {
    Image1->setPicture(IC);
    ScrollBox1->setMapName(ProvinceMapName);
    BigMapShown = true;
    ScrollBox1->setRanges(Image1->width(), Image1->height());
    Ramka(0, 0, ScrollBox1->width(), ScrollBox1->height());
    // Replaces the 50 pixels given in the constructor. It is worked out once here, and later
    // resizing of the window leaves it alone.
    StatusBar1->setPanelWidth(0, StatusBar1->width() / 2);
    Timer1->setInterval(HoverPollMs);
}

geometry::Size TForm1::image1Size() const { return ScrollBox1->pictureControlSize(); }

// Scrolls to a place of the picture now shown, puts the label there and updates the overview. It
// serves province and city maps alike, since the sizes it works with come from the current
// picture.
void TForm1::Pokaz(std::string_view Name, std::string_view XText, std::string_view YText) {
    // Both texts are converted before anything changes, so a bad one changes nothing.
    const std::optional<std::int32_t> x = cat::StrToInt(XText);
    const std::optional<std::int32_t> y = cat::StrToInt(YText);
    if (!x || !y) {
        return;
    }
    const geo::PicturePoint place{*x, *y};
    const geo::Size viewOuter = ScrollBox1->outerSize();
    const geo::ScrollPosition wanted = geo::centringPosition(place, viewOuter);
    // Scrolling comes before the label appears, so the label does not flash up over the part of
    // the map being left.
    ScrollBox1->setVerticalPosition(wanted.vertical);
    ScrollBox1->setHorizontalPosition(wanted.horizontal);
    Label1->setVisible(true);
    ScrollBox1->setLabelPosition(geo::labelPosition(place, viewOuter, image1Size()));
    Label1->setText(latin1(Name));
    // The label keeps the size of its former text until it is adjusted to the new name.
    Label1->adjustSize();
    StatusBar1->setPanelText(0, Name);
    // Read back from the view rather than taken from the wanted position, so the frame is right
    // even where the view did not move all the way.
    const geo::Rect view = geo::viewRectangle(ScrollBox1->position(), viewOuter);
    Ramka(view.left, view.top, view.right, view.bottom);
}

// Draws the overview afresh: the frame around the given part of the province map, and a ring at
// the city whose button is checked. While a city map is up the four coordinates are ignored and
// there is no frame.
void TForm1::Ramka(int x1, int y1, int x2, int y2) {
    // Starting from the unmarked picture makes the earlier frame and ring vanish without having to
    // be erased.
    QImage overview = Image3;
    Canvas canvas(overview);
    std::optional<geo::Rect> framed;
    QString marked;
    if (BigMapShown) {
        const geo::Size image2{Image2->width(), Image2->height()};
        // The rectangle is given in pixels of the large map and is scaled here to the size of the
        // overview control.
        const geo::Rect frame = geo::overviewFrame({x1, y1, x2, y2}, image1Size(), image2);
        framed = frame;
        // The sides are drawn in the order left, bottom, right, top, each starting at the corner
        // where the one before it ended.
        canvas.MoveTo(frame.left, frame.top);
        canvas.LineTo(frame.left, frame.bottom);
        canvas.MoveTo(frame.left, frame.bottom);
        canvas.LineTo(frame.right, frame.bottom);
        canvas.MoveTo(frame.right, frame.bottom);
        canvas.LineTo(frame.right, frame.top);
        canvas.MoveTo(frame.right, frame.top);
        canvas.LineTo(frame.left, frame.top);
    }
    for (std::size_t i = 0; i < MarkerButtons.size(); ++i) {
        if (RadioButton(MarkerButtons[i])->isChecked()) {
            // The same index serves both arrays, so MarkerButtons and geo::CityMarkers must keep
            // the same order: entry 0 is button 18, Anvil. Were several buttons checked, each
            // would get a ring and the last one's name would be described.
            const geo::Rect marker = geo::CityMarkers[i].bounds;
            canvas.Ellipse(marker.left, marker.top, marker.right, marker.bottom);
            marked = RadioButton(MarkerButtons[i])->text();
        }
    }
    Image2->setPicture(overview);
    Image2->describeMarks(framed, marked);
}

void TForm1::redrawFrameForView() {
    // Over a city map the frame has no meaning, and the overview keeps the ring from the last
    // Ramka call.
    if (!BigMapShown) {
        return;
    }
    const geo::Rect view = geo::viewRectangle(ScrollBox1->position(), ScrollBox1->outerSize());
    Ramka(view.left, view.top, view.right, view.bottom);
}

// Prepares for a category or doomstone list: it empties both lists and brings the province map
// back if a city is shown. Callers fill their list afterwards, as anything put in earlier would be
// cleared here.
void TForm1::duzamapa() {
    StatusBar1->setPanelText(1, QStringLiteral("Map of Velmora"));
    ListBox2->setEnabled(true);
    ListBox2->clear();
    ListBox1->setEnabled(true);
    ListBox1->clear();
    // If the province map is already up, the scroll position and the label of the last place stay
    // as they are.
    if (BigMapShown) {
        return;
    }
    showPicture(IC);
    ScrollBox1->setMapName(ProvinceMapName);
    ScrollBox1->setRanges(IC.size().width(), IC.size().height());
    // Must be set before redrawFrameForView, which returns at once while it is false.
    BigMapShown = true;
    Label1->clear();
    Label1->setVisible(false);
    // The overview shows what is in view as soon as the province map is back.
    redrawFrameForView();
}

// Resets the view for a city picture that is already in place. Its size is read from Image1, so
// showPicture has to come before this.
void TForm1::zerowanie() {
    ListBox3->clear();
    Label1->clear();
    Label1->setVisible(false);
    // Cleared before the ranges and positions change, so that a viewMoved raised by them does not
    // draw a province frame.
    BigMapShown = false;
    const QSize city = Image1->picture()->size();
    ScrollBox1->setRanges(city.width(), city.height());
    ScrollBox1->setVerticalPosition(0);
    ScrollBox1->setHorizontalPosition(0);
    // The four numbers have no effect, as BigMapShown is false by now. The call removes the frame
    // and draws the ring of the checked city.
    Ramka(1, 2, 3, 4);
}

void TForm1::sprawdz(int x, int y) {
    // Panel 0 is shared with Pokaz, so the name of a located place gives way to the hover text at
    // the next timer tick with the pointer over the province map.
    StatusBar1->setPanelText(0, geo::regionNameAt(cat::HoverRegions.rows(), {x, y}));
}

void TForm1::chooseCategory(std::span<const cat::PlaceEntry> table) {
    duzamapa();
    ListBox1->fill(cat::listContent(table));
}

// Shows the place behind a list position, or does nothing if that position has no row in the
// table.
void TForm1::locateRow(std::span<const cat::PlaceEntry> table, int listPosition) {
    const std::optional<std::size_t> row = cat::rowForListPosition(listPosition, table.size());
    if (!row) {
        return;
    }
    // Rows count from 1, so row 3 is table[2].
    const cat::PlaceEntry& place = table[*row - 1];
    Pokaz(place.Name, place.X, place.Y);
}

// Each of these ten handlers must name the same table as its button's entry in CategoryButtons.
// ListBox1Click looks the row up there, and a mismatch would locate a different place from the one
// listed.
void TForm1::RadioButton1Click() { chooseCategory(cat::ElvenRuins.rows()); }
void TForm1::RadioButton2Click() { chooseCategory(cat::Landmarks.rows()); }
void TForm1::RadioButton3Click() { chooseCategory(cat::DaedricShrines.rows()); }
void TForm1::RadioButton4Click() { chooseCategory(cat::FortRuins.rows()); }
void TForm1::RadioButton5Click() { chooseCategory(cat::Cities.rows()); }
void TForm1::RadioButton6Click() { chooseCategory(cat::Camps.rows()); }
void TForm1::RadioButton7Click() { chooseCategory(cat::Settlements.rows()); }
void TForm1::RadioButton8Click() { chooseCategory(cat::Mines.rows()); }
void TForm1::RadioButton9Click() { chooseCategory(cat::Caves.rows()); }
void TForm1::RadioButton10Click() { chooseCategory(cat::Inns.rows()); }

void TForm1::ListBox1Click() {
    const int position = ListBox1->ItemIndex();
    // The list does not know which table filled it; the checked button tells. With no button
    // checked the click does nothing.
    for (const CategoryButton& category : CategoryButtons) {
        if (RadioButton(category.button)->isChecked()) {
            locateRow(category.table, position);
        }
    }
}

void TForm1::RadioButton11Click() {
    // Also empties and enables ListBox2, so it has to come before the fill.
    duzamapa();
    ListBox2->fill(cat::listContent(cat::HeavenlyDoomstones.rows()));
}

void TForm1::RadioButton12Click() {
    duzamapa();
    ListBox2->fill(cat::listContent(cat::BirthsignDoomstones.rows()));
}

void TForm1::ListBox2Click() {
    const int position = ListBox2->ItemIndex();
    // Generic, so that it accepts the rows of both doomstone tables whatever their types. The
    // effect lines are written even if Pokaz returns early because a coordinate is not a number.
    auto show = [this](const auto& stone) {
        Pokaz(stone.Name, stone.X, stone.Y);
        const cat::EffectLines lines = cat::effectLines(stone);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EffectLabels[i]->setText(QString::fromStdString(lines[i]));
            // Without this a longer text would be cut at the width of the one before it.
            EffectLabels[i]->adjustSize();
        }
    };
    if (RadioButton(11)->isChecked()) {
        if (auto row = cat::rowForListPosition(position, cat::HeavenlyDoomstones.count())) {
            show(cat::HeavenlyDoomstones.row(*row));
        }
    }
    if (RadioButton(12)->isChecked()) {
        if (auto row = cat::rowForListPosition(position, cat::BirthsignDoomstones.count())) {
            show(cat::BirthsignDoomstones.row(*row));
        }
    }
}

void TForm1::showPicture(PictureHolder& holder) {
    // Image1 changes to the new picture before keeper_ hears of it, so whatever keeper_ does about
    // an earlier one happens when Image1 no longer uses it. FormCreate sets the first picture
    // without going through here.
    Image1->setPicture(holder);
    keeper_.shown(holder);
}

// The order matters: zerowanie measures the picture that showPicture put up, and it empties
// ListBox3, so the fill comes last. The ring on the overview is found through the checked button
// and not through the number passed in.
void TForm1::openCity(int button, PictureHolder& holder, std::span<const cat::PlaceEntry> places) {
    StatusBar1->setPanelText(1, RadioButton(button)->text());
    showPicture(holder);
    ScrollBox1->setMapName(RadioButton(button)->text());
    zerowanie();
    ListBox3->fill(cat::listContent(places));
}

// As with the categories, the places named here must match the button's entry in CityButtons, from
// which ListBox3Click takes the row. The picture must belong to the same city, since the rows'
// coordinates are points in it.
void TForm1::RadioButton13Click() { openCity(13, bravil, cat::BravilPlaces.rows()); }
void TForm1::RadioButton14Click() { openCity(14, bruma, cat::BrumaPlaces.rows()); }
void TForm1::RadioButton15Click() { openCity(15, chey, cat::CheydinhalPlaces.rows()); }
void TForm1::RadioButton16Click() { openCity(16, chorrol, cat::ChorrolPlaces.rows()); }
void TForm1::RadioButton17Click() { openCity(17, icmap, cat::ImperialCityPlaces.rows()); }
void TForm1::RadioButton18Click() { openCity(18, anvil, cat::AnvilPlaces.rows()); }
void TForm1::RadioButton19Click() { openCity(19, skin, cat::SkingradPlaces.rows()); }
void TForm1::RadioButton20Click() { openCity(20, ley, cat::LeyawiinPlaces.rows()); }

void TForm1::ListBox3Click() {
    const int position = ListBox3->ItemIndex();
    // The checked city button selects the table, and Pokaz then moves within the city picture
    // openCity put up.
    for (const CategoryButton& city : CityButtons) {
        if (RadioButton(city.button)->isChecked()) {
            locateRow(city.table, position);
        }
    }
}

// Leaves no list filled and no button checked, so a click on the new page cannot act on a choice
// from the old one. The picture, its label and the effect lines stay; a city map remains until a
// category or doomstone group is chosen.
void TForm1::TabbedNotebook1Change(int) {
    ListBox1->clear();
    ListBox2->clear();
    ListBox3->clear();
    for (ChoiceButton* button : RadioButtons) {
        button->uncheck();
    }
}

// Scrolls according to the point clicked, on province and city maps alike. The pointer's screen
// place becomes a picture point through the view's corner and its scroll position.
void TForm1::Image1Click() {
    const QPoint pointer = pointer_->globalPosition();
    const geo::PicturePoint clicked = geo::picturePointUnderPointer(
        {pointer.x(), pointer.y()}, ScrollBox1->visibleOrigin(), ScrollBox1->position());
    // Both target values are worked out before the view moves, so the first move cannot disturb
    // the second.
    const geo::ScrollPosition target = geo::mapClickTarget(clicked, ScrollBox1->outerSize());
    ScrollBox1->setHorizontalPosition(target.horizontal);
    ScrollBox1->setVerticalPosition(target.vertical);
}

void TForm1::Image2Click() {
    // The overview shows the province, so its points mean nothing on a city map.
    if (!BigMapShown) {
        return;
    }
    const QPoint pointer = pointer_->globalPosition();
    // The overview's corner is taken in screen coordinates because the pointer is given in them
    // too.
    const QPoint corner = Image2->mapToGlobal(QPoint(0, 0));
    const geo::OverviewPoint clicked =
        geo::overviewPointUnderPointer({pointer.x(), pointer.y()}, {corner.x(), corner.y()});
    // The target depends on the overview's size, the map's size and the view's size, all read at
    // the moment of the click, so it stays right after the window was resized.
    const geo::ScrollPosition target = geo::overviewClickTarget(
        clicked, {Image2->width(), Image2->height()}, image1Size(), ScrollBox1->outerSize());
    ScrollBox1->setHorizontalPosition(target.horizontal);
    ScrollBox1->setVerticalPosition(target.vertical);
}

void TForm1::ScrollBox1Click() { redrawFrameForView(); }

void TForm1::ScrollBox1CanResize() { redrawFrameForView(); }

// Looks up what lies under the pointer on each tick, ten times a second. It asks for the pointer's
// place itself, so the name also follows when the map scrolls under a pointer at rest.
void TForm1::Timer1Timer() {
    // Over a city map the province's places are not named.
    if (!BigMapShown) {
        return;
    }
    const QPoint pointer = pointer_->globalPosition();
    const geo::ScreenPoint origin = ScrollBox1->visibleOrigin();
    // With the pointer at (350, 240) and the view's corner at (100, 40), the point in the view is
    // (250, 200).
    const geo::ViewPoint inView{pointer.x() - origin.x, pointer.y() - origin.y};
    // Outside the view panel 0 is left alone, so the name Pokaz wrote stays readable while the
    // pointer is over the lists.
    if (!geo::insideVisibleArea(inView, ScrollBox1->visibleSize())) {
        return;
    }
    const geo::PicturePoint point =
        geo::picturePointUnderPointer({pointer.x(), pointer.y()}, origin, ScrollBox1->position());
    sprawdz(point.x, point.y);
}

} // namespace velmora::app
