#pragma once
// The hook block on the crane's property list ("Hook." keys). Hook.ID 0 means
// the hook's own values apply; another id names a hook row of the crane
// database, whose list text (fields separated by ";") is "Hook.CBOText" and
// gives the rope falls (field 3), the weight (5) and the height D (6).
#include "crane/core/PartKeys.h"
#include "crane/load/IHookDialog.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

class TCanvas;
class cPropertyList;
class cSqliteDB;
namespace pugi {
class xml_node;
}

class cKranHook
{
public:
    // Writes the hook defaults.
    explicit cKranHook(cPropertyList* properties);

    int GetID() const;
    void SetID(int id);
    QString GetCBOText() const;
    void SetCBOText(const QString& text);
    // 0 a rectangular block (a single rope fall), otherwise a tapered one.
    int GetStyle() const;
    void SetStyle(int style);
    void SetWeight(double weight);
    // The weight as the user sees it: "Hook.Weight" in display form for the
    // own hook, else field 5 of the row text, "0" when the row is shorter.
    QString GetWeightText() const;
    // The weight text as a number (display or storage form, a row's in
    // either separator), 0 when it is none.
    double GetWeight() const;
    // The weight when it is a number not below 0; nothing while it is
    // unknown (an own hook whose weight a plan refused) or the row's is none.
    std::optional<double> GetKnownWeight() const;
    // The own hook with no weight: a plan gave none the program takes. Its
    // weight text is empty until a weight is set.
    void SetWeightUnknown();
    // Whether a hook row text holds a weight (field 5) that is below 0 or
    // no number; a row too short to hold one refuses none.
    static bool RowWeightRefused(const QString& rowText);
    void SetHeightD(double height);
    // The smallest distance kept between rope top and hook block, as text
    // like the weight (field 6 of the row text).
    QString GetHeightD() const;
    double GetHeightDValue() const;

    // Sizes of the drawn hook in length units, by the crane's "CraneType"
    // and the style; unit is the application's unit system (1 imperial).
    // The radius of the hook symbol, also half the distance between two
    // rope falls.
    double GetSymbolScale(int unit) const;
    // The height of the hook block.
    double GetHeight(int unit) const;
    // The hook with its lowest point at pixel (x, y): stem, open hook and a
    // filled block (rectangular for style 0, else tapered to the stem). Pen
    // and brush end black; the pen width and the brush style are the
    // caller's.
    void Draw(TCanvas* canvas, double scale, double x, double y, int craneType, int unit) const;

    // The hook blocks of a crane record that a plan offers, smallest
    // capacity first, as the hook list's row texts: id, manufacturer id,
    // size, rope falls, capacity, weight and height, ";" between. A record
    // whose weight is below 0 or no number is not offered; the error log
    // names it.
    static QStringList OfferedRows(cSqliteDB& db, int craneId);

    // The hook dialog for a new hook of the crane record craneId, or for
    // the database hook hookId; nothing when the factory makes no dialog.
    // No key of the hook changes: the caller refreshes its hook list.
    static void EditNew(int craneId, const velmarond::HookDialogFactory& makeDialog);
    static void Edit(int hookId, const velmarond::HookDialogFactory& makeDialog);

    // Appends the "Hook" element of the crane's plan element: the id, the
    // style, the weight and height D as the getters give them with "." for
    // decimals, and the row text as it stands.
    void SaveToPlan(pugi::xml_node craneElement) const;

    cPropertyList* GetProperties() const;

private:
    using RowFields = QList<QStringView>;
    // The fields of a hook row's text, viewed in it: an empty text has no
    // field, and a trailing ";" adds none.
    static RowFields SplitRow(QStringView text);
    // The style of a hook with this id, own style and row.
    static int StyleOf(int id, int ownStyle, const RowFields& row);
    // A value of a database hook: the row's field, "0" when the row is
    // shorter; nothing for the own hook (id 0), whose key applies.
    static std::optional<QStringView> RowValue(int id, const RowFields& row, int field);
    // The fields a hook with this id reads: none for the own hook.
    static RowFields RowOf(int id, QStringView text);
    // A row's weight field as a weight, in either decimal separator.
    static std::optional<double> RowWeight(QStringView field);
    // The own hook's value in display form, or the row's field.
    QString OwnOrRowText(const QString& name, int field) const;

    bool IsMiniCrane() const;

    velmarond::PartKeys m_keys;
};
