#pragma once
// What the crane catalogue's fleet commands need of the catalogue page: its
// crane tree and crane list, the crane database, the search text and the
// page's refills. The page implements it; tests may use a small host of
// their own.
#include <QString>

class QTreeWidget;
class QWidget;
class cSqliteDB;

namespace velmarond {

class ICatalogueFleetHost
{
public:
    virtual ~ICatalogueFleetHost() = default;

    // The parent of the dialogs the commands open.
    virtual QWidget* PageWidget() = 0;
    virtual QTreeWidget* CraneTree() = 0;  // tvOverview
    virtual QTreeWidget* CraneList() = 0;  // lvCranes
    virtual cSqliteDB& Database() = 0;
    virtual QString SearchText() const = 0;
    // The tree again from the database, the selected node kept.
    virtual void RefillTree() = 0;
    // The list of the selected node (all cranes without one).
    virtual void RefillList() = 0;
    // The help pane shows the page's help again.
    virtual void ShowPageHelp() = 0;
};

} // namespace velmarond
