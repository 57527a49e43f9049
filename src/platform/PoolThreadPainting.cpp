/*
 * Hands one painting job to the application's thread pool and blocks until it has run.
 */
#include "platform/PoolThreadPainting.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

namespace velmarond {

void PaintOnPoolThread(const std::function<void()>& paint)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    if (!pool || pool->contains(QThread::currentThread())) {
        paint();
        return;
    }
    QSemaphore done;
    // Capturing by reference holds because acquire() keeps this frame alive until the job
    // releases.
    const bool started = pool->tryStart([&paint, &done] {
        paint();
        done.release();
    });
    if (!started) {
        paint();
        return;
    }
    done.acquire();
}

} // namespace velmarond
