#pragma once
// One lattice drawing style of a lattice crane: the operation mode it applies
// to, a main-boom style with its values and a jib style with its values. One
// "LatticeCrane" record of the boom data text.
#include <QString>
#include <QStringList>
#include <array>

namespace velmarond {
class IEditableFormFields;
class IFormFields;
}

class cKranBoomLattice
{
public:
    // Main style 1 uses M0, M1, M5; styles 2 and 3 M0 to M4. Jib style 1 uses
    // J0, J1, J2; style 2 J0, J2; styles 3 and 4 J0 to J3.
    int MainStyle = 0;
    std::array<double, 6> MainValues{};
    int JibStyle = 0;
    std::array<double, 4> JibValues{};

    cKranBoomLattice() = default;

    QString GetName() const;
    // The name goes into the record as an item, so a name with ";", ":" or
    // "," is refused (false, name unchanged).
    bool SetName(const QString& name);

    // Styles and values 0; the name stays.
    void Clear();
    void AssignTo(cKranBoomLattice& target) const;

    // Items of one record, item 0 the key; other keys and a null list are
    // ignored.
    void ReadData(const QStringList* items);
    QString WriteData() const;

    // The lattice dialog's fields: the name, both style choices and the
    // values of the chosen styles, shown as "0.00#" in the user's format.
    // Fields of the other styles are left alone. Nothing happens for a form
    // that is not the lattice dialog.
    void ToForm(velmarond::IEditableFormFields* form) const;
    // Reads the dialog back: the name, both styles and the values of the
    // chosen styles (0 for a text that is no number); values of the other
    // styles stay. False, and nothing read, for a form that is not the
    // lattice dialog or a name the record cannot hold (";", ":" or ",").
    bool FromForm(const velmarond::IFormFields* form);

private:
    QString m_name;
};
