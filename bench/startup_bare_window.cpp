// The floor of the start-up figure: a bare Qt Widgets program that shows a
// maximised QMainWindow with a menu bar, a tool bar and a tab strip, and ends
// as soon as the window has been painted and control is back in the event
// loop, without a tear-down, as the program does when it is timed.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>

namespace {

// Ends the program after the first paint of any widget of the window.
class EndAtFirstPaint : public QObject
{
public:
    explicit EndAtFirstPaint(QWidget* window) : m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == m_window) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    QWidget* m_window;
};

void AddMenus(QMainWindow& window)
{
    const char* const menus[] = {"File", "Options", "Language", "Tools", "Help"};
    for (const char* title : menus) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        for (int i = 1; i <= 6; ++i)
            menu->addAction(QStringLiteral("%1 %2").arg(QString::fromLatin1(title)).arg(i));
    }
}

void AddToolBar(QMainWindow& window)
{
    QToolBar* bar = window.addToolBar(QStringLiteral("Main"));
    const char* const actions[] = {"New", "Open", "Save", "Print", "Cranes", "Compare", "Help"};
    for (const char* text : actions)
        bar->addAction(QString::fromLatin1(text));
}

QWidget* TabStripOver(QWidget* area)
{
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* tabs = new QTabBar(central);
    tabs->addTab(QStringLiteral("Welcome"));
    layout->addWidget(tabs);
    layout->addWidget(area, 1);
    return central;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    AddMenus(window);
    AddToolBar(window);
    window.setCentralWidget(TabStripOver(new QWidget));
    app.installEventFilter(new EndAtFirstPaint(&window));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return app.exec();
}
