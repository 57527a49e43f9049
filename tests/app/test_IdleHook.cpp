// The idle hook: one run after each batch of events, none for what its own
// handler causes.
#include <gtest/gtest.h>

#include "app/cIdleHook.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace {

TEST(IdleHook, RunsOnceAfterEachBatchOfEvents)
{
    QObject receiver;
    int ticks = 0;
    QEventLoop loop;
    // A handler that draws: it posts an update request, as a render does.
    cIdleHook hook([&receiver]() { QCoreApplication::postEvent(&receiver, new QEvent(QEvent::UpdateRequest)); });
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&]() {
        if (++ticks == 6)
            loop.quit();
    });
    timer.start();
    loop.exec();
    // The first idle moment and one per timer tick at most; a hook that
    // counted its own posts would have run thousands of times.
    EXPECT_GE(hook.Runs(), 2);
    EXPECT_LE(hook.Runs(), ticks + 1);
}

} // namespace
