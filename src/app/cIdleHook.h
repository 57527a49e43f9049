#pragma once
// Runs a handler whenever the thread's event loop has worked off what came
// in and is about to wait again: once after every batch of events, such as
// a mouse move, a key, a timer. What the handler itself causes - its queued
// call, the paints and update requests a render posts - does not count as
// something new, so a handler that repaints a view does not keep the loop
// spinning while nothing happens.
#include <QObject>

#include <functional>

class cIdleHook : public QObject
{
    Q_OBJECT
public:
    // On the calling thread's event loop; the first run comes at the loop's
    // first idle moment.
    explicit cIdleHook(std::function<void()> handler, QObject* parent = nullptr);
    ~cIdleHook() override;

    int Runs() const { return m_runs; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AboutToBlock();
    void Run();

    std::function<void()> m_handler;
    bool m_news = true;
    bool m_pending = false;
    int m_runs = 0;
};
