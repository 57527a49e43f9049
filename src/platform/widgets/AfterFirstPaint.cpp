#include "platform/widgets/AfterFirstPaint.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace velmarond {

namespace {

// Watches the paints of the whole application (a child paints without its
// parent) until the first one inside its widget; it lives as long as the
// widget at most.
class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QWidget* widget, std::function<void()> work)
        : QObject(widget), m_widget(widget), m_work(std::move(work))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted && watched->isWidgetType() && Inside(watched)) {
            m_painted = true;
            qApp->removeEventFilter(this);
            // The zero timer runs once the whole paint has gone out.
            QTimer::singleShot(0, this, [this] {
                const std::function<void()> work = std::move(m_work);
                deleteLater();
                work();
            });
        }
        return false;
    }

private:
    bool Inside(QObject* watched) const
    {
        auto* painted = static_cast<QWidget*>(watched);
        return painted == m_widget || m_widget->isAncestorOf(painted);
    }

    QWidget* m_widget;
    std::function<void()> m_work;
    bool m_painted = false;
};

} // namespace

void AfterFirstPaint(QWidget* widget, std::function<void()> work)
{
    new FirstPaintWatch(widget, std::move(work));
}

} // namespace velmarond
