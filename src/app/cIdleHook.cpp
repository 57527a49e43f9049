#include "app/cIdleHook.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QThread>

namespace {

// Events that follow from drawing, not from anything the user or a timer did.
bool IsDrawing(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::Paint:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
        return true;
    default:
        return false;
    }
}

} // namespace

cIdleHook::cIdleHook(std::function<void()> handler, QObject* parent)
    : QObject(parent), m_handler(std::move(handler))
{
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(thread()))
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &cIdleHook::AboutToBlock);
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

cIdleHook::~cIdleHook()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool cIdleHook::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != this && !IsDrawing(event))
        m_news = true;
    return false;
}

void cIdleHook::AboutToBlock()
{
    if (!m_news || m_pending)
        return;
    m_pending = true;
    // Queued: the loop runs it at once instead of going to sleep.
    QMetaObject::invokeMethod(this, &cIdleHook::Run, Qt::QueuedConnection);
}

void cIdleHook::Run()
{
    m_pending = false;
    m_news = false;
    ++m_runs;
    if (m_handler)
        m_handler();
}
