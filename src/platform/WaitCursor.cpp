/*
 * Pushes a wait cursor on Qt's override stack and pops it only if this object pushed one, so
 * nested scopes stay balanced.
 */
#include "platform/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace velmarond {

ScopedWaitCursor::ScopedWaitCursor()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    m_shown = true;
}

ScopedWaitCursor::~ScopedWaitCursor()
{
    if (m_shown)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace velmarond
