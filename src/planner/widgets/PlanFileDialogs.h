#pragma once
// The boxes, the save dialog, the beep, the later close and the hourglass
// that a plan window's file commands ask for, over the window itself. The
// plan window hands this to its PlanFileCommands; only the crane panel is
// its own.
#include "planner/IPlanFileWindow.h"

#include <QPointer>

#include <functional>

class QWidget;

namespace velmarond {

class PlanFileDialogs : public IPlanFileWindow
{
public:
    // cranePanelVisible: shows or hides the window's crane panel.
    PlanFileDialogs(QWidget* window, std::function<void(bool)> cranePanelVisible);

    QString FileCaption() const override;
    void ShowFileError(const QString& key, const QString& argument, const QString& argument2) override;
    int AskFileQuestion(const QString& key, const QString& argument, bool withCancel) override;
    QString AskSaveFileName(const SaveFileRequest& request) override;
    void FileBeep() override;
    // The window's MDI frame when it has one, else the window, once the
    // events of now are done.
    void CloseLater() override;
    void SetWaitCursor(bool waiting) override;
    void SetCranePanelVisible(bool visible) override;

private:
    QPointer<QWidget> m_window;
    std::function<void(bool)> m_cranePanelVisible;
};

} // namespace velmarond
