#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <string_view>

class QSizeGrip;

namespace velmora::app {

// The status bar: three panels with lowered bevels side by side, the last one reaching to the
// size grip at the right end; where the bar is too narrow for them all, the panels before the
// last give way, so the last keeps its width inside the bar. To assistive technology the panels are
// three static texts, and a change of a panel's text is announced as a change of that text's name;
// a new text in panel 0 is also told as a notification, unless the writer says it is told already.
class StatusBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int PanelCount = 3;

    // Whether a new text of panel 0 is told as a notification.
    enum class Notice { Told, AlreadyTold };

    explicit StatusBar(QWidget* parent);

    void setPanelWidth(int panel, int width);
    int panelWidth(int panel) const;
    void setPanelAlignment(int panel, Qt::Alignment alignment);
    // Writing the text a panel already shows changes nothing and costs no allocation.
    void setPanelText(int panel, const QString& text, Notice notice = Notice::Told);
    void setPanelText(int panel, std::string_view latin1Text, Notice notice = Notice::Told);
    const QString& panelText(int panel) const { return panels_.at(panel).text; }
    // Where the panel's bevel lies in the bar.
    QRect panelRect(int panel) const;
    // The text as the panel shows it: whole where it fits, otherwise cut at its end with "…".
    QString shownText(int panel) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect textArea(int panel) const;

    struct Panel {
        int width = 50;
        Qt::Alignment alignment = Qt::AlignLeft;
        QString text;
    };

    std::array<Panel, PanelCount> panels_;
    QSizeGrip* grip_;
};

} // namespace velmora::app
