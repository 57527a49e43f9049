// The batch runs exactly once and is done on return, from the caller's
// thread and from a pool thread (where it runs in place).
#include "platform/PoolThreadPainting.h"

#include <QThread>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <atomic>

namespace {

TEST(PoolThreadPainting, RunsOnceOnAPoolThreadAndIsDoneOnReturn)
{
    int runs = 0;
    bool onPool = false;
    velmarond::PaintOnPoolThread([&] {
        ++runs;
        onPool = QThreadPool::globalInstance()->contains(QThread::currentThread());
    });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(onPool);
}

TEST(PoolThreadPainting, FromAPoolThreadItRunsInPlace)
{
    std::atomic<int> runs = 0;
    std::atomic<bool> inPlace = false;
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->start([&] {
        const QThread* caller = QThread::currentThread();
        velmarond::PaintOnPoolThread([&] {
            ++runs;
            inPlace = QThread::currentThread() == caller;
        });
    });
    pool->waitForDone();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(inPlace);
}

} // namespace
