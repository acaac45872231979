/*
 * Builds a plain label and makes sure the accessible interfaces are installed.
 */
#include "app/window/text_line.h"

#include "app/access/accessible.h"

namespace velmora::app {

TextLine::TextLine(const QString& text, QWidget* parent) : QLabel(text, parent) {
    installAccessibleInterfaces();
}

} // namespace velmora::app
