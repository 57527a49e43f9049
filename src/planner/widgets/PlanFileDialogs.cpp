/*
 * Carries out what a plan window's file commands ask of the screen: message boxes, the save
 * dialog, the beep, the wait cursor and the delayed close. Texts arrive as language keys and are
 * looked up here. The window is held by a guarded pointer, so it may go before this object does.
 */
#include "planner/widgets/PlanFileDialogs.h"

#include "app/cApp.h"
#include "app/widgets/Messages.h"
#include "language/cLanguage.h"
#include "platform/Beep.h"
#include "platform/widgets/CommonDialogs.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QTimer>
#include <QWidget>

namespace velmarond {

namespace {

QString Text(const QString& key)
{
    return cApp::GetInstance()->Language->GetText(key);
}

} // namespace

PlanFileDialogs::PlanFileDialogs(QWidget* window, std::function<void(bool)> cranePanelVisible)
    : m_window(window), m_cranePanelVisible(std::move(cranePanelVisible))
{
}

QString PlanFileDialogs::FileCaption() const
{
    return m_window ? m_window->windowTitle() : QString();
}

// "%%2" first: it begins with "%%".
void PlanFileDialogs::ShowFileError(const QString& key, const QString& argument, const QString& argument2)
{
    QString text = Text(key);
    text.replace(QLatin1String("%%2"), argument2);
    MsgErrorFmt(text, argument);
}

int PlanFileDialogs::AskFileQuestion(const QString& key, const QString& argument, bool withCancel)
{
    return MsgConfirmFmt(Text(key), argument, withCancel);
}

QString PlanFileDialogs::AskSaveFileName(const SaveFileRequest& request)
{
    // The folder and name are joined as they are, so the folder must bring its own trailing
    // separator.
    QString path = request.Folder + request.FileName;
    const QString filter = Text(request.FilterKey) + QStringLiteral(" (") + request.FilterPattern + u')';
    // A cancelled dialog gives an empty string, which callers must take as no file chosen.
    if (!SelectSaveFile(m_window, Text(request.TitleKey), filter, path))
        return QString();
    return path;
}

void PlanFileDialogs::FileBeep()
{
    Beep();
}

void PlanFileDialogs::CloseLater()
{
    QWidget* window = m_window;
    if (!window)
        return;
    QWidget* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    QPointer<QWidget> target = frame ? frame : window;
    // The target is also the timer's context: if it is destroyed before the event loop runs again,
    // the call is dropped.
    QTimer::singleShot(0, target, [target] {
        if (target)
            target->close();
    });
}

void PlanFileDialogs::SetWaitCursor(bool waiting)
{
    // Override cursors stack, so each call with true needs one with false.
    if (waiting)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

void PlanFileDialogs::SetCranePanelVisible(bool visible)
{
    if (m_cranePanelVisible)
        m_cranePanelVisible(visible);
}

} // namespace velmarond
