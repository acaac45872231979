#include "app/window/status_bar.h"

#include "app/access/accessible.h"

#include <QAccessible>
#include <QPainter>
#include <QSizeGrip>
#include <algorithm>
#include <array>

namespace velmora::app {
namespace {
constexpr int PanelGap = 2;
constexpr int TextInset = 3;
} // namespace

StatusBar::StatusBar(QWidget* parent) : QWidget(parent), grip_(new QSizeGrip(this)) {
    installAccessibleInterfaces();
    setAccessibleName(QStringLiteral("Status"));
}

void StatusBar::setPanelWidth(int panel, int width) {
    panels_.at(panel).width = width;
    update();
}

int StatusBar::panelWidth(int panel) const { return panelRect(panel).width() + PanelGap; }

void StatusBar::setPanelAlignment(int panel, Qt::Alignment alignment) {
    panels_.at(panel).alignment = alignment;
    update();
}

void StatusBar::setPanelText(int panel, const QString& text, Notice notice) {
    Panel& p = panels_.at(panel);
    if (p.text == text) {
        return;
    }
    p.text = text;
    update(panelRect(panel));
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    renamed.setChild(panel);
    QAccessible::updateAccessibility(&renamed);
    if (panel == 0 && !text.isEmpty() && notice == Notice::Told && QAccessible::isActive()) {
        announceShown(QAccessible::queryAccessibleInterface(this)->child(0));
    }
}

void StatusBar::setPanelText(int panel, std::string_view latin1Text, Notice notice) {
    const QLatin1StringView view(latin1Text.data(), static_cast<qsizetype>(latin1Text.size()));
    if (panels_.at(panel).text == view) {
        return;
    }
    setPanelText(panel, QString(view), notice);
}

QRect StatusBar::panelRect(int panel) const {
    // A bar too narrow for every panel at its width, as on a small screen or at a large scale
    // factor, takes what is missing from the panels before the last, the first first: the last
    // keeps its own width and never lies beyond the bar's end.
    std::array<int, PanelCount> widths{};
    int missing = -width();
    for (int i = 0; i < PanelCount; ++i) {
        widths.at(i) = panels_.at(i).width;
        missing += widths.at(i);
    }
    for (int i = 0; i < PanelCount - 1 && missing > 0; ++i) {
        const int given = std::min(missing, widths.at(i));
        widths.at(i) -= given;
        missing -= given;
    }
    int left = 0;
    for (int i = 0; i < panel; ++i) {
        left += widths.at(i);
    }
    // The last panel reaches to the right end of the bar; the size grip lies over its end.
    const int right = panel == PanelCount - 1 ? width() : left + widths.at(panel);
    return QRect(left, PanelGap, std::max(0, right - left - PanelGap), height() - PanelGap);
}

QRect StatusBar::textArea(int panel) const {
    const int gripCover = panel == PanelCount - 1 ? grip_->width() : 0;
    return panelRect(panel).adjusted(TextInset, 0, -TextInset - gripCover, 0);
}

QString StatusBar::shownText(int panel) const {
    const QString& text = panels_.at(panel).text;
    const int room = std::max(0, textArea(panel).width());
    // A text too long for its panel loses its end, never its start, whatever its alignment.
    if (fontMetrics().horizontalAdvance(text) <= room) {
        return text;
    }
    return fontMetrics().elidedText(text, Qt::ElideRight, room);
}

void StatusBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    for (int i = 0; i < PanelCount; ++i) {
        const QRect r = panelRect(i);
        if (r.width() <= 0) {
            continue;
        }
        painter.setPen(pal.color(QPalette::Dark));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(pal.color(QPalette::Light));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        painter.setPen(pal.color(QPalette::WindowText));
        painter.drawText(textArea(i),
                         int(panels_.at(i).alignment | Qt::AlignVCenter) | Qt::TextSingleLine,
                         shownText(i));
    }
}

void StatusBar::resizeEvent(QResizeEvent*) {
    const QSize grip = grip_->sizeHint();
    grip_->setGeometry(width() - grip.width(), height() - grip.height(), grip.width(),
                       grip.height());
}

} // namespace velmora::app
