#pragma once
// The part the crane catalogue page and the crane selection dialog share:
// the crane tree, the crane list with its search field, and the picture
// strip of the selected crane. The list keeps the rows it read for its node,
// so that a search typed key by key only filters them.
#include "db/CraneRowCache.h"
#include "db/widgets/CraneListViews.h"

#include <QObject>

#include <functional>

class QAction;
class QLabel;
class QLayout;
class QLineEdit;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class cSqliteDB;

namespace velmarond {

class CranePictureStrip;

class CraneBrowser : public QObject
{
public:
    // An action of a page: object name, language key and icon of the main list.
    static QAction* MakeAction(QWidget* owner, const char* name, const char* key, int image = -1);

    // The widgets are made as children of `owner`; the form lays them out.
    CraneBrowser(QWidget* owner, const CraneListHeaders& headers);

    // A node was clicked or became the selected one (not by the program).
    std::function<void()> nodeClicked;
    // After every key released in the search field, and after its clear
    // button emptied it.
    std::function<void()> searchKeyReleased;
    std::function<void()> searchCleared;

    // Texts of the search label and the list's headers; the tree anew.
    void Translate();
    void FillTree();
    // The node's rows read anew, filtered by the search text.
    void FillList();
    void FillList(const CraneNodeData& node);
    // The rows read last, filtered by the search text as it is now.
    void FilterList();

    // Selects, without telling nodeClicked, the node a crane chooser opens
    // on: `kept` while it lists a crane, else the node OpeningCraneNode
    // names (the first in tree order that carries its data).
    void SelectOpeningNode(QTreeWidgetItem* kept);
    // The data of the selected node; all cranes when none is selected.
    CraneNodeData SelectedNode() const;
    QTreeWidgetItem* SelectedRow() const;
    // A cell of the selected row read as an integer; -1 without a row or number.
    int SelectedInteger(int column) const;
    // The crane id of the selected row, for a command that needs one: a
    // beep without a row; -1 then and for a row without a valid id.
    int CraneIdForCommand() const;
    // The row above the tree and list: the form's tool bar with these
    // actions, then the search label and field at the right.
    QLayout* ToolRow(QWidget* owner, const QList<QAction*>& actions, QToolBar*& bar);
    // The row under the list: the picture-folder tool bar beside the strip.
    QLayout* PictureRow(QWidget* owner, QAction* openFolder, QToolBar*& bar);
    // The strip shows the selected row's picture folder (the Data folder
    // when the crane has none).
    void ShowRowPictures();
    // The strip shows the Data folder itself.
    void ShowDataPictures();
    // The search field's colour for what it holds.
    void SearchChanged();
    void ClearSearch();

    QTreeWidget* tvOverview;
    QTreeWidget* lvCranes;
    QLabel* lblSearch;
    QLineEdit* bedtSearch;
    QAction* actSearchClear;
    CranePictureStrip* ivImages;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static cSqliteDB& Db();

    CraneListHeaders m_headers;
    // The selection changed in the press of the click that follows.
    bool m_nodeChanged = false;
    CraneRowCache m_rows;
};

} // namespace velmarond
