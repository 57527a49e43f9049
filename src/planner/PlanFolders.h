#pragma once
// Where the plan and PDF file dialogs start and what they propose. A dialog
// only shows what this works out.
//
// The start folder is the first of: the folder of the plan last opened or
// saved, the save folder of the options (the documents folder unless the
// user chose another), the documents folder, the home folder - that exists,
// that this user may write and that is not inside the program's own data
// (a sample plan's folder is no place to save the user's plans). A file
// dialog given a folder that does not exist starts in the working folder
// and takes the folder's last name for a file name.
#include <QString>

class cOptions;

namespace velmarond {

class PlanFolders
{
public:
    // Neither is owned; options may be null. programDataFolder is the
    // program's common data folder.
    PlanFolders(const cOptions* options, const QString& programDataFolder);

    // The open dialog's folder and a new plan's; ends with "/".
    QString StartFolder() const;
    // The folder of a saved plan when plans may be saved there, else the
    // start folder; ends with "/".
    QString FolderFor(const QString& planFile) const;
    // The path proposed for the plan's PDF: beside the plan with the plan's
    // name ("roof-lift.plan" gives "roof-lift.pdf").
    QString PdfFileFor(const QString& planFile, const QString& projectName, const QString& caption) const;
    // Whether plans may be saved in the folder and a dialog start there.
    bool IsUserFolder(const QString& folder) const;
    // Whether the folder lies inside the program's own data (its samples).
    bool IsProgramFolder(const QString& folder) const;
    // The folder of a plan just opened or saved, for StartFolder(); a plan
    // of the program's own data leaves it as it was.
    void Remember(cOptions& options, const QString& planFile) const;

    // A plan's name without folder and extension: a saved plan's file name,
    // else the project's name made fit for a file name, else the caption.
    static QString PlanName(const QString& planFile, const QString& projectName, const QString& caption);

private:
    const cOptions* m_options;
    QString m_programDataFolder;
};

} // namespace velmarond
