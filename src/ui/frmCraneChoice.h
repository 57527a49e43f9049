#pragma once
// The crane chooser of a new plan: the crane tree (all cranes, the fleet,
// the manufacturers) beside the list of the chosen node's cranes with a
// search field. The chosen crane and fleet record are its result.
#include <QDialog>

#include <functional>

class QDialogButtonBox;
class QLineEdit;
class QTreeWidget;
class cSqliteDB;

class TFormCraneChoice : public QDialog
{
public:
    // The crane and the fleet record chosen; -1 for none.
    struct Choice
    {
        int CraneId = -1;
        int FleetId = -1;
    };

    // Shows the dialog modally over parent. {-1, -1} when it was cancelled
    // or closed or no crane was chosen.
    static Choice Ask(QWidget* parent, cSqliteDB& db);
    // In place of the user: gets the filled dialog and returns whether it
    // was confirmed. An empty handler goes back to the user. Returns the
    // old one.
    using Handler = std::function<bool(TFormCraneChoice& dialog)>;
    static Handler SetHandler(Handler handler);

    TFormCraneChoice(QWidget* parent, cSqliteDB& db);

    // The crane of the list's current row.
    Choice Chosen() const;

    void tvCranesChange();
    void edtFilterChange();
    void lvCranesDblClick();

    QTreeWidget* tvCranes;
    QLineEdit* edtFilter;
    QTreeWidget* lvCranes;
    QDialogButtonBox* Buttons;

private:
    void FillList();
    void UpdateButtons();

    cSqliteDB& m_db;
};
