// The floor of the start-up figure: a bare Qt Widgets program that shows a
// QMainWindow and ends as soon as the window has been painted once, without
// a tear-down, as the program does when it is timed.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

class BareWindow : public QMainWindow
{
protected:
    void paintEvent(QPaintEvent* event) override
    {
        QMainWindow::paintEvent(event);
        // Once the paint has gone out to the screen.
        QTimer::singleShot(0, qApp, [] {
            std::fflush(nullptr);
            std::_Exit(0);
        });
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BareWindow window;
    window.resize(589, 439);
    window.show();
    return app.exec();
}
