#pragma once

#include <QLabel>

namespace velmora::app {

// A line of text that assistive technology reads as just its text, also while it is blank: a
// plain label in a group box would be read by the box's caption when it shows nothing.
class TextLine : public QLabel {
    Q_OBJECT

public:
    TextLine(const QString& text, QWidget* parent);
};

} // namespace velmora::app
