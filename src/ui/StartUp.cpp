#include "ui/StartUp.h"

#include "app/cApp.h"
#include "app/widgets/Messages.h"
#include "language/cLanguage.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace velmarond {

namespace {

// Watches the paints of one window, its children's too.
class EndAtFirstPaint : public QObject
{
public:
    explicit EndAtFirstPaint(QWidget* window) : QObject(window), m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == m_window) {
            qApp->removeEventFilter(this);
            // The zero timer runs once the paint has gone out to the screen.
            QTimer::singleShot(0, qApp, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
};

} // namespace

void ShowStartMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, cApp::Title(), text, QMessageBox::Ok);
    box.exec();
}

bool CheckStart(const cApp& app)
{
    if (!app.Language->IsLoaded()) {
        ShowStartMessage(app.Language->GetErrorText());
        return false;
    }
    if (!app.UserDataFolderWritable()) {
        MsgBox(ReplacePlaceholder(app.Language->GetText(QStringLiteral("msg.userfolder.notwritable")),
                                  QDir::toNativeSeparators(app.UserDataFolder)),
               0);
    }
    return true;
}

void EndOnceShown(QWidget* window)
{
    qApp->installEventFilter(new EndAtFirstPaint(window));
}

} // namespace velmarond
