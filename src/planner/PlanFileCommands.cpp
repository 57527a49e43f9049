/*
 * Runs opening, saving and closing for one plan window, turning the document's results into
 * messages and window actions. Save and SaveAs both end in Write, which reports failures and
 * records the file as used on success. Two flags steer the commands: m_closing blocks further
 * opening and saving once the window is due to close, and m_closeAgreed remembers that the user
 * chose to drop the changes.
 */
#include "planner/PlanFileCommands.h"

#include "crane/core/cCranes.h"
#include "planner/PlanFolders.h"
#include "planner/cPlaner.h"
#include "planner/cProject.h"
#include "planner/cUpdatesLock.h"

#include <QFileInfo>

namespace velmarond {

namespace {

const QString kPlanExtension = QStringLiteral(".plan");

// The hourglass of the window for the length of a scope.
class WindowWaitCursor
{
public:
    // The destructor takes the hourglass away on every way out of the scope, an exception
    // included.
    explicit WindowWaitCursor(IPlanFileWindow& window) : m_window(window) { m_window.SetWaitCursor(true); }
    ~WindowWaitCursor() { m_window.SetWaitCursor(false); }
    WindowWaitCursor(const WindowWaitCursor&) = delete;
    WindowWaitCursor& operator=(const WindowWaitCursor&) = delete;

private:
    IPlanFileWindow& m_window;
};

} // namespace

QString WithPlanExtension(const QString& path)
{
    if (path.endsWith(kPlanExtension, Qt::CaseInsensitive))
        return path;
    return path + kPlanExtension;
}

PlanFileCommands::PlanFileCommands(cPlaner& plan, IPlanFileWindow& window) : m_plan(plan), m_window(window) {}

PlanLoadResult PlanFileCommands::OpenFile(const QString& fileName, int craneId, int fleetId)
{
    PlanLoadResult result;
    // The window is already due to close; the refusal is returned without a message and without
    // scheduling another close.
    if (m_closing) {
        result.outcome = PlanLoadResult::Refused;
        return result;
    }
    {
        // The inner scope ends the updates lock and then the hourglass before any message is shown
        // below.
        WindowWaitCursor wait(m_window);
        cUpdatesLock lock(m_plan.UpdatesLocked);
        result = m_plan.LoadFromFile(fileName, craneId, fleetId);
    }
    if (!m_plan.Cranes || !m_plan.Cranes->GetActiveCrane())
        m_window.SetCranePanelVisible(false);
    // A new plan has no file to record, and a file that opened nothing is left out too.
    if (result.outcome == PlanLoadResult::Read || result.outcome == PlanLoadResult::Partial)
        FileUsed(fileName);
    Tell(result, fileName);
    return result;
}

// A refused file and a placeholder close the window; so does a name that
// names no file, which would leave an empty window with that name.
void PlanFileCommands::Tell(const PlanLoadResult& result, const QString& fileName)
{
    switch (result.outcome) {
    case PlanLoadResult::Read:
    case PlanLoadResult::NewPlan:
        return;
    case PlanLoadResult::Partial:
        // A partial plan returns after its message instead of reaching CloseWindowLater, so the
        // window stays open with what was read.
        if (!result.MessageKey.isEmpty())
            m_window.ShowFileError(result.MessageKey, result.Argument, result.Argument2);
        return;
    case PlanLoadResult::Missing:
        m_window.ShowFileError(QStringLiteral("msg.file.notfound"), fileName, QString());
        break;
    case PlanLoadResult::Refused:
        if (!result.MessageKey.isEmpty())
            m_window.ShowFileError(result.MessageKey, result.Argument, result.Argument2);
        break;
    case PlanLoadResult::Placeholder:
        break;
    }
    CloseWindowLater();
}

void PlanFileCommands::CloseWindowLater()
{
    // Set before the window is told, so commands arriving until it really closes are turned away.
    m_closing = true;
    m_window.CloseLater();
}

bool PlanFileCommands::Save()
{
    if (m_closing) {
        m_window.FileBeep();
        return false;
    }
    // A plan of the program's own (a sample) becomes the user's under a
    // name the user chooses; the program's folder is never written.
    const PlanFolders folders(m_plan.Services().Options, m_plan.Services().CommonDataFolder);
    // The three cases that must not be written in place: no name yet, a plan that must be saved
    // under another name, and a file inside the program's data folder.
    if (m_plan.FileName.isEmpty() || m_plan.MustSaveAs()
        || folders.IsProgramFolder(QFileInfo(m_plan.FileName).absolutePath()))
        return SaveAs();
    return Write(m_plan.FileName);
}

SaveFileRequest PlanFileCommands::SaveAsRequest() const
{
    SaveFileRequest request;
    const QString& current = m_plan.FileName;
    const PlanFolders folders(m_plan.Services().Options, m_plan.Services().CommonDataFolder);
    request.Folder = folders.FolderFor(current);
    // A new plan and a plan of the program's own are named after their
    // project, else after their caption or the program's file.
    const bool ours = !current.isEmpty() && folders.IsProgramFolder(QFileInfo(current).absolutePath());
    // A new plan in project "Bridge" is proposed as "Bridge.plan". Without a project name, a
    // program file "Sample.plan" loses its extension in PlanName and gets it back here, giving
    // "Sample.plan" rather than a doubled ending.
    request.FileName = current.isEmpty() || ours
        ? PlanFolders::PlanName(QString(), m_plan.Project ? m_plan.Project->GetName() : QString(),
                                ours ? QFileInfo(current).fileName() : m_window.FileCaption())
            + kPlanExtension
        : QFileInfo(current).fileName();
    return request;
}

void PlanFileCommands::FileUsed(const QString& fileName) const
{
    if (m_plan.Services().PlanFileUsed)
        m_plan.Services().PlanFileUsed(fileName);
}

bool PlanFileCommands::SaveAs()
{
    if (m_closing) {
        m_window.FileBeep();
        return false;
    }
    const QString kept = m_plan.FileName;
    const QString answer = m_window.AskSaveFileName(SaveAsRequest());
    if (answer.isEmpty())
        return false;
    // The extension is added before the existence test, so the overwrite question concerns the
    // file that will really be written: "Bridge" asks about "Bridge.plan".
    const QString chosen = WithPlanExtension(answer);
    if (QFileInfo::exists(chosen)
        && m_window.AskFileQuestion(QStringLiteral("msg.fileoverride"), chosen, false) != IPlanFileWindow::AnswerYes)
        return false;
    // Up to here the plan's name is untouched, so cancelling the dialog or declining to overwrite
    // needs no undoing.
    m_plan.SetFileName(chosen);
    if (Write(chosen))
        return true;
    // Not written there: the plan still belongs where it was.
    m_plan.SetFileName(kept);
    return false;
}

bool PlanFileCommands::Write(const QString& fileName)
{
    switch (m_plan.SaveToFile(fileName)) {
    case PlanSaveResult::Saved:
        FileUsed(fileName);
        return true;
    case PlanSaveResult::Failed:
        m_window.ShowFileError(QStringLiteral("msg.file.notsaved"), fileName, QString());
        return false;
    case PlanSaveResult::NeedsSaveAs:
        m_window.ShowFileError(QStringLiteral("msg.plan.keeporiginal"), fileName, QString());
        return false;
    case PlanSaveResult::NoWindow:
        break;
    }
    // Reached for NoWindow, which is answered with a beep instead of a message.
    m_window.FileBeep();
    return false;
}

bool PlanFileCommands::CloseQuery()
{
    if (!AgreeToClose())
        return false;
    // Modified is cleared only for dropped changes, and only at the actual close. AgreeToClose
    // leaves it set, so an agreement that is withdrawn finds the plan still modified.
    if (m_closeAgreed)
        m_plan.Modified = false;
    return true;
}

bool PlanFileCommands::AgreeToClose()
{
    // Nothing is asked for a window already closing, an earlier "no" still in force, or an
    // unmodified plan.
    if (m_closing || m_closeAgreed || !m_plan.Modified)
        return true;
    const int answer =
        m_window.AskFileQuestion(QStringLiteral("msg.plannerchangesave"), m_window.FileCaption(), true);
    if (answer == IPlanFileWindow::AnswerNo) {
        m_closeAgreed = true;
        return true;
    }
    // A "yes" counts only if Save wrote the plan: cancelling the file dialog or a failed write
    // keeps the window open. An answer other than yes or no also gives false.
    return answer == IPlanFileWindow::AnswerYes && Save();
}

} // namespace velmarond
