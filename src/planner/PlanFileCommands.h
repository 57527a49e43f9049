#pragma once
// The file commands of one plan window over its plan document: opening a
// plan file or starting a new plan, saving, saving under a chosen name, and
// the save question when the window closes. The plan window's OpenFile,
// Save, SaveAs and FormCloseQuery call these; it shows what they ask for
// through IPlanFileWindow.
//
// Only a written plan or the user's "no" lets a modified plan close. A file
// the document refuses closes the window later, asking nothing, and the
// commands leave that window alone from then on.
#include "planner/IPlanFileWindow.h"
#include "planner/PlanFileResults.h"

#include <QString>

class cPlaner;

namespace velmarond {

class PlanFileCommands
{
public:
    PlanFileCommands(cPlaner& plan, IPlanFileWindow& window);

    // Loads the file into the plan under the wait cursor with the plan's
    // updates locked; an empty name starts a new plan with that crane
    // (fleet record fleetId, -1 for none). Hides the crane panel when no
    // crane is active afterwards. What went wrong is told here; a file
    // that opened nothing closes the window later.
    PlanLoadResult OpenFile(const QString& fileName, int craneId = -1, int fleetId = -1);
    // Under the plan's name; a plan never saved, read only in part, or one
    // of the program's own data (a sample) asks for a name first. True when
    // the plan was written.
    bool Save();
    // Asks for a name and writes the plan under it. True when written;
    // otherwise the plan keeps the name it had.
    bool SaveAs();
    // Whether the window may close now: asks whether to save a modified
    // plan (yes writes it, no drops the changes, anything else stays).
    bool CloseQuery();
    // The same question for a close that waits on the answers of other
    // windows (quitting the program): yes writes the plan, no is kept as
    // agreed and the plan stays modified until the window closes; false
    // when the user stays or the plan was not written.
    bool AgreeToClose();
    // Takes back an agreement to drop the changes: the quit was called off,
    // and the next close asks again.
    void WithdrawCloseAgreement() { m_closeAgreed = false; }

    // The dialog's start for SaveAs: a plan never saved is proposed under
    // its name (the project's, else the caption) plus ".plan" in the start
    // folder of PlanFolders, a saved plan under its file name in its folder
    // (the start folder when plans cannot be saved there).
    SaveFileRequest SaveAsRequest() const;
    // True once a file that opened nothing has the window closing.
    bool Closing() const { return m_closing; }

private:
    bool Write(const QString& fileName);
    void FileUsed(const QString& fileName) const;
    void Tell(const PlanLoadResult& result, const QString& fileName);
    void CloseWindowLater();

    cPlaner& m_plan;
    IPlanFileWindow& m_window;
    bool m_closing = false;
    bool m_closeAgreed = false;
};

// The path with ".plan" appended unless it already ends so (any case).
QString WithPlanExtension(const QString& path);

} // namespace velmarond
