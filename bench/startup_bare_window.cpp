// The floors of the start-up figure: a bare Qt Widgets program that shows a
// maximised QMainWindow with a menu bar, a tool bar and a tab strip, and ends
// as soon as the window has been painted and control is back in the event
// loop, without a tear-down, as the program does when it is timed. With
// --start-dialog it first shows a start dialog with a text box and two
// buttons and waits until that is painted, as the program's start screen
// stands before its main window is built.
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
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

// Quits a wait once the watched dialog has been painted.
class QuitAtPaint : public QObject
{
public:
    explicit QuitAtPaint(QEventLoop& wait) : m_wait(wait) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, &m_wait, &QEventLoop::quit);
        return false;
    }

private:
    QEventLoop& m_wait;
};

// A start dialog with a text box and two buttons, shown and painted.
void ShowStartDialogPainted(QDialog& dialog)
{
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLineEdit(QStringLiteral("Licence holder"), &dialog));
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(new QPushButton(QStringLiteral("Start")), QDialogButtonBox::AcceptRole);
    buttons->addButton(new QPushButton(QStringLiteral("Quit")), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    QEventLoop wait;
    QuitAtPaint quit(wait);
    dialog.installEventFilter(&quit);
    dialog.show();
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    dialog.removeEventFilter(&quit);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog start;
    if (QCoreApplication::arguments().contains(QStringLiteral("--start-dialog")))
        ShowStartDialogPainted(start);
    QMainWindow window;
    AddMenus(window);
    AddToolBar(window);
    window.setCentralWidget(TabStripOver(new QWidget));
    app.installEventFilter(new EndAtFirstPaint(&window));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    start.raise();
    return app.exec();
}
