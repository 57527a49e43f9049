#pragma once
// The language editor: every language table side by side, one row per key,
// one column per language, and the command that starts a new language. A
// child window of the main window with a tab of its own. The tables and
// their files are language/LanguageGrid.h; this window only shows and edits
// them. Saved tables go into the user's language folder.
#include "language/LanguageGrid.h"

#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QTableWidget;
class QTableWidgetItem;
class QToolBar;

class TFormLanguage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kKeyColumnColor = 0xFFEFDB;

    explicit TFormLanguage(QWidget* owner = nullptr);

    void Translate();
    void ApplyColors();
    // Commands of "action::" links that begin with "language.".
    void ExecuteAction(const QString& command);
    // The page's menu, shown in the main window's menu bar.
    QMenu* MergedMenu() const { return mnuLanguage; }

    bool Modified() const { return m_grid.Modified(); }
    const velmarond::LanguageGrid& Grid() const { return m_grid; }

    void actCloseExecute();
    void actSaveExecute();
    void actNewLanguageExecute();
    void actHelpExecute();

    QMenuBar* MainMenu1;
    QMenu* mnuLanguage;
    QToolBar* ToolBarMain;
    QAction* actClose;
    QAction* actSave;
    QAction* actNewLanguage;
    QAction* actHelp;
    QTableWidget* NextGrid;
    QLabel* pnlReadOnly;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FillGrid();
    void AddColumnHeader(int column, const TLanguage& language);
    void NextGridChange(QTableWidgetItem* item);

    velmarond::LanguageGrid m_grid;
    bool m_filling = false;
};
