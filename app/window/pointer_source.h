#pragma once

#include <QCursor>
#include <QPoint>

namespace velmora::app {

// Where the pointer is on the screen. The window asks this one source, so tests can put a
// pointer of their own in its place.
class PointerSource {
public:
    virtual ~PointerSource() = default;
    virtual QPoint globalPosition() const = 0;
};

class CursorPointerSource final : public PointerSource {
public:
    QPoint globalPosition() const override { return QCursor::pos(); }
};

} // namespace velmora::app
