#include "scene/ScreenPointer.h"

#include <QCursor>
#include <QPoint>
#include <cmath>

namespace velmarond {

ScreenPointer::~ScreenPointer() = default;

cVector2D ScreenPointer::GetPos() const
{
    const QPoint p = QCursor::pos();
    return {double(p.x()), double(p.y())};
}

bool ScreenPointer::SetPos(const cVector2D& position)
{
    const QPoint target(int(std::lround(position.x)), int(std::lround(position.y)));
    QCursor::setPos(target);
    // Platforms that ignore the request leave the pointer where it was.
    return QCursor::pos() == target;
}

} // namespace velmarond
