/*
 * Keeps the rigging's type and dimensions as values in a property list and carries them to and
 * from the dialog and the plan's XML element. Getters and setters go through the key group, so the
 * list is the one store of these values and nothing is cached here. RiggingDimensionNames decides
 * which dimensions take part: the dialog and the plan writer use the names of the current type,
 * while the constructor and the plan reader go through the list of type 6. The plan writer fetches
 * its values in one lookup through a shared key table, and relies on the slot order of that table.
 */
#include "crane/load/cKranLoadRigging.h"

#include "core/NumberText.h"
#include "crane/load/IRiggingDialog.h"
#include "crane/load/PlanAttributes.h"
#include "crane/load/RiggingDimensions.h"

#include <string>
#include <vector>

namespace {
// The name list of this type stands for all dimensions. A name that another type uses but this
// list lacks would get no slot of its own in SlotOf, so new dimensions have to appear in it too.
constexpr int kAllDimensionsType = 6;

// What the plan element writes: "Type", then every dimension under its
// name in the order of all dimensions, with the attribute names ("x1").
struct WrittenValues
{
    WrittenValues()
        : keys([this] {
              // "Type" goes in first and takes slot 0, which pushes each dimension one slot behind
              // its index in attributes.
              std::vector<QString> names{QStringLiteral("Type")};
              for (const QString& name : velmarond::RiggingDimensionNames(kAllDimensionsType)) {
                  names.push_back(name);
                  attributes.push_back(name.toLower().toStdString());
              }
              return velmarond::PartKeys::Joined(QStringLiteral("Rigging."), names);
          }())
    {
    }

    // The slot of a dimension's value; its attribute is attributes[slot - 1].
    static int SlotOf(const QString& name)
    {
        // The first dimension in the list has index 0 and slot 1, so its attribute is
        // attributes[0]. A name not in the list gives -1 + 1 = 0, the slot of "Type", so callers
        // must pass listed names.
        const QStringList& all = velmarond::RiggingDimensionNames(kAllDimensionsType);
        return static_cast<int>(all.indexOf(name)) + 1;
    }

    // Has to stay declared before keys: members are initialised in declaration order, and the
    // initialiser of keys fills this vector.
    std::vector<std::string> attributes;
    cPropertyList::KeyGroup keys;
};

const WrittenValues& Written()
{
    // Built on the first call and then shared by every rigging; it holds key and attribute names,
    // no values of a particular crane.
    static const WrittenValues values;
    return values;
}
} // namespace

cKranLoadRigging::cKranLoadRigging(cPropertyList* properties)
    : m_keys(properties, QStringLiteral("Rigging."))
{
    // Whatever the list held under these keys is overwritten, so a plan must be read after
    // construction.
    SetType(0);
    for (const QString& name : velmarond::RiggingDimensionNames(kAllDimensionsType))
        SetDimension(name, 0.0);
}

int cKranLoadRigging::GetType() const { return m_keys.Integer(QStringLiteral("Type")); }
void cKranLoadRigging::SetType(int type) { m_keys.SetInteger(QStringLiteral("Type"), type); }

// The name is the key without its "Rigging." prefix, as RiggingDimensionNames gives it, so loops
// over names and accessors such as GetX1 reach the same value.
double cKranLoadRigging::GetDimension(const QString& name) const { return m_keys.Double(name); }
void cKranLoadRigging::SetDimension(const QString& name, double value) { m_keys.SetDouble(name, value); }

double cKranLoadRigging::GetX1() const { return GetDimension(QStringLiteral("X1")); }
double cKranLoadRigging::GetX2() const { return GetDimension(QStringLiteral("X2")); }
double cKranLoadRigging::GetX3() const { return GetDimension(QStringLiteral("X3")); }
double cKranLoadRigging::GetX4() const { return GetDimension(QStringLiteral("X4")); }
double cKranLoadRigging::GetZ1() const { return GetDimension(QStringLiteral("Z1")); }
double cKranLoadRigging::GetZ2() const { return GetDimension(QStringLiteral("Z2")); }
double cKranLoadRigging::GetZ3() const { return GetDimension(QStringLiteral("Z3")); }
double cKranLoadRigging::GetZ4() const { return GetDimension(QStringLiteral("Z4")); }
double cKranLoadRigging::GetY1() const { return GetDimension(QStringLiteral("Y1")); }
double cKranLoadRigging::GetY2() const { return GetDimension(QStringLiteral("Y2")); }
double cKranLoadRigging::GetL1() const { return GetDimension(QStringLiteral("L1")); }
double cKranLoadRigging::GetL2() const { return GetDimension(QStringLiteral("L2")); }
void cKranLoadRigging::SetX1(double value) { SetDimension(QStringLiteral("X1"), value); }
void cKranLoadRigging::SetX2(double value) { SetDimension(QStringLiteral("X2"), value); }
void cKranLoadRigging::SetX3(double value) { SetDimension(QStringLiteral("X3"), value); }
void cKranLoadRigging::SetX4(double value) { SetDimension(QStringLiteral("X4"), value); }
void cKranLoadRigging::SetZ1(double value) { SetDimension(QStringLiteral("Z1"), value); }
void cKranLoadRigging::SetZ2(double value) { SetDimension(QStringLiteral("Z2"), value); }
void cKranLoadRigging::SetZ3(double value) { SetDimension(QStringLiteral("Z3"), value); }
void cKranLoadRigging::SetZ4(double value) { SetDimension(QStringLiteral("Z4"), value); }
void cKranLoadRigging::SetY1(double value) { SetDimension(QStringLiteral("Y1"), value); }
void cKranLoadRigging::SetY2(double value) { SetDimension(QStringLiteral("Y2"), value); }
void cKranLoadRigging::SetL1(double value) { SetDimension(QStringLiteral("L1"), value); }
void cKranLoadRigging::SetL2(double value) { SetDimension(QStringLiteral("L2"), value); }

void cKranLoadRigging::ToForm(velmarond::IRiggingDialog& dialog) const
{
    // The labels carry at most three decimals, so a dimension of 1.2346 shows as 1.235 and
    // FromForm then stores 1.235.
    const int type = GetType();
    dialog.SetFieldItemIndex(QStringLiteral("cboRiggingType"), type);
    for (const QString& name : velmarond::RiggingDimensionNames(type))
        dialog.SetFieldText(velmarond::RiggingDimensionLabel(type, name),
                            FormatFloat(QStringLiteral("0.00#"), GetDimension(name)));
    dialog.HideValueEditor();
    dialog.CalculateRopes();
    dialog.RiggingTypeChanged();
}

void cKranLoadRigging::FromForm(const velmarond::IRiggingFields& fields)
{
    // The type comes from the dialog and not from the list, because it decides which labels are
    // read. Text that is no number is stored as 0.
    const int type = fields.FieldItemIndex(QStringLiteral("cboRiggingType"));
    SetType(type);
    for (const QString& name : velmarond::RiggingDimensionNames(type))
        SetDimension(name, velmarond::StrToFloatDef(fields.FieldText(velmarond::RiggingDimensionLabel(type, name)), 0.0));
}

void cKranLoadRigging::FitToLoadWidth(double width)
{
    const int type = GetType();
    if (type != 1 && type != 2)
        return;
    // Z3 too for type 1: a later change to three legs finds it centred.
    SetZ1(width * 0.5);
    // A width of 2.4 puts the points at 1.2.
    SetZ2(width * 0.5);
    SetZ3(width * 0.5);
}

void cKranLoadRigging::SaveToPlan(pugi::xml_node craneElement) const
{
    static const QString pattern = QStringLiteral("0.00#");
    const WrittenValues& written = Written();
    // The values come back in the order of the joined keys: the type at index 0, then the
    // dimensions at the slots SlotOf gives.
    const cPropertyList::Found* values = m_keys.List()->Locate(written.keys);
    pugi::xml_node element = craneElement.append_child("Rigging");
    const int type = values[0].Integer();
    velmarond::WriteAttribute(element, "type", type);
    for (const QString& name : velmarond::RiggingDimensionNames(type)) {
        const int slot = WrittenValues::SlotOf(name);
        element.append_attribute(written.attributes[size_t(slot - 1)].c_str())
            .set_value(FormatFloatUtf8Dot(pattern, values[slot].Double()));
    }
}

void cKranLoadRigging::LoadFromPlan(pugi::xml_node element)
{
    // The writer only ever writes an integer; other text leaves the type.
    int type = GetType();
    if (velmarond::ReadIntAttribute(element, "type", type, type))
        SetType(type);
    QString text;
    // Hand-edited files may carry dimensions of other types: they are kept.
    for (const QString& name : velmarond::RiggingDimensionNames(kAllDimensionsType)) {
        // The lower-cased name has to match the rule by which WrittenValues forms the attribute
        // names. A dimension without an attribute keeps its present value, and as the writer
        // leaves out those its type does not use, reading into a rigging already in use does not
        // reset them.
        if (velmarond::ReadAttribute(element, name.toLower().toLatin1().constData(), text))
            SetDimension(name, StrToFloatLocale(text));
    }
}

cPropertyList* cKranLoadRigging::GetProperties() const
{
    return m_keys.List();
}
