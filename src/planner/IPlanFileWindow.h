#pragma once
// What the file commands of a plan window (open, save, save as, the save
// question when it closes) ask of the window: message boxes, the save-file
// dialog, the beep, closing itself later, the wait cursor and the crane
// panel. The plan window implements it; tests implement it with a recorder.
#include <QString>

namespace velmarond {

// What the save-file dialog shows: its title and filter (language keys and
// the pattern after them), the extension a name typed without one gets,
// and the folder and name it starts with.
struct SaveFileRequest
{
    QString TitleKey = QStringLiteral("word.planner.saveas");
    QString FilterKey = QStringLiteral("word.planner.file");
    QString FilterPattern = QStringLiteral("*.plan");
    QString DefaultSuffix = QStringLiteral("plan");
    QString Folder;    // ending with "/"
    QString FileName;  // without folder
};

class IPlanFileWindow
{
public:
    // The answers of a question box; 0 when it was closed without a button.
    enum Answer { AnswerNone = 0, AnswerCancel = 2, AnswerYes = 6, AnswerNo = 7 };

    virtual ~IPlanFileWindow() = default;

    // The window's caption, as its tab shows it.
    virtual QString FileCaption() const = 0;
    // An error box: the text of key, every "%%2" in it replaced by
    // argument2 and then every "%%" by argument.
    virtual void ShowFileError(const QString& key, const QString& argument, const QString& argument2) = 0;
    // A question box of the key's text with every "%%" replaced by
    // argument: yes and no, and cancel when withCancel. Returns an Answer.
    virtual int AskFileQuestion(const QString& key, const QString& argument, bool withCancel) = 0;
    // The save-file dialog: the path chosen, empty when it was cancelled.
    virtual QString AskSaveFileName(const SaveFileRequest& request) = 0;
    // The system beep of a command that cannot go further.
    virtual void FileBeep() = 0;
    // Closes the window once the code running now has returned, asking
    // nothing.
    virtual void CloseLater() = 0;
    // The hourglass on or off again.
    virtual void SetWaitCursor(bool waiting) = 0;
    // The crane panel of the right bar shown or hidden.
    virtual void SetCranePanelVisible(bool visible) = 0;
};

} // namespace velmarond
