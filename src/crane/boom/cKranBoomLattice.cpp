/*
 * Converts one lattice style between its record text, its value arrays and the fields of its
 * dialog. A style number decides which slots of the arrays are in use, and the two functions that
 * list these slots steer reading, writing and the names of the edits alike, so a change there
 * alters the text format and the expected controls together. Slots outside the chosen style are
 * neither read nor written and keep what they held.
 */
#include "crane/boom/cKranBoomLattice.h"

#include "core/NumberText.h"
#include "crane/core/CraneRecord.h"
#include "crane/core/IEditableFormFields.h"

#include <vector>

namespace {

const QString kKey = QStringLiteral("LatticeCrane");
const QString kNumberPattern = QStringLiteral("0.00#");

// Which values each style uses, in text order; an empty list for style 0
// and for styles the record does not know.
std::vector<int> MainStyleValues(int style)
{
    // The place in the list is the place in the text, the number is the array slot. For style 1
    // the text 1#10#2#45 puts 10 into M0, 2 into M1 and 45 into M5.
    switch (style) {
    case 1: return {0, 1, 5};
    case 2:
    case 3: return {0, 1, 2, 3, 4};
    default: return {};
    }
}

std::vector<int> JibStyleValues(int style)
{
    // Style 2 skips J1: the text 2#8#30 gives J0 the 8 and J2 the 30.
    switch (style) {
    case 1: return {0, 1, 2};
    case 2: return {0, 2};
    case 3:
    case 4: return {0, 1, 2, 3};
    default: return {};
    }
}

// "style#v#v..." of one group; its lines are the parts between the "#". A
// value that is no number reads as 0.
template <size_t N>
void ReadGroup(const QString& item, int& style, std::array<double, N>& values,
               std::vector<int> (*used)(int))
{
    const QStringList lines = item.split(QLatin1Char('#'));
    // Set first, so that an item without a readable style does not leave the previous style in
    // place.
    style = 0;
    velmarond::ReadRecordWholeNumber(lines, 0, style);
    const std::vector<int> indices = used(style);
    // Part 0 is the style itself, hence the values start at part 1.
    for (size_t k = 0; k < indices.size(); ++k)
        velmarond::ReadRecordNumber(lines, static_cast<int>(k) + 1, values[static_cast<size_t>(indices[k])],
                                    velmarond::InvalidNumber::Zero);
}

// The dialog's controls of one style group: the combo box, and per style
// page the edit fields of its values in text order, lengths counted apart
// from angles ("edtJib3_Length2", "edtJib3_Angle1").
struct DialogGroup
{
    const char* combo;
    const char* page;   // "edtMain" or "edtJib", the style's digit follows
    // Main values use 5, so M0 to M4 are lengths and M5 is an angle. Jib values use 2, so J0 and
    // J1 are lengths, J2 and J3 angles.
    size_t firstAngle;  // values from this index on are angles
    std::vector<int> (*used)(int);

    QStringList Controls(int style) const
    {
        QStringList names;
        int lengths = 0;
        int angles = 0;
        for (int index : used(style)) {
            // Only the counter of the value's own kind advances, so the numbers in the names are
            // not array slots. Jib style 2 uses slots 0 and 2 and gives edtJib2_Length1 and
            // edtJib2_Angle1.
            const bool angle = static_cast<size_t>(index) >= firstAngle;
            names << QStringLiteral("%1%2_%3%4")
                         .arg(QLatin1String(page))
                         .arg(style)
                         .arg(angle ? QStringLiteral("Angle") : QStringLiteral("Length"))
                         .arg(angle ? ++angles : ++lengths);
        }
        return names;
    }
};

const DialogGroup kMainDialog{"cbbMainBoomStyle", "edtMain", 5, MainStyleValues};
const DialogGroup kJibDialog{"cbbJibStyle", "edtJib", 2, JibStyleValues};

template <size_t N>
void GroupToForm(const DialogGroup& group, int style, const std::array<double, N>& values,
                 velmarond::IEditableFormFields& form)
{
    // The choice is set and its handler run before the texts are written, so whatever the handler
    // does to the edits cannot overwrite the values.
    form.SetFieldItemIndex(QLatin1String(group.combo), style);
    form.RunChangeHandler(QLatin1String(group.combo));
    const QStringList controls = group.Controls(style);
    const std::vector<int> indices = group.used(style);
    // Controls builds its names from the same slot list, so both lists have equal length and entry
    // k of one belongs to entry k of the other. Style 0 has no entries and writes no text.
    for (size_t k = 0; k < indices.size(); ++k)
        form.SetFieldText(controls[static_cast<int>(k)],
                          FormatFloat(kNumberPattern, values[static_cast<size_t>(indices[k])]));
}

template <size_t N>
void GroupFromForm(const DialogGroup& group, int& style, std::array<double, N>& values,
                   const velmarond::IFormFields& form)
{
    // No choice, or one the record has no group for, is no style: a style
    // without its group would shift the next group into its place.
    style = form.FieldItemIndex(QLatin1String(group.combo));
    if (group.used(style).empty())
        style = 0;
    // Taken only after the style is settled, so a choice turned into 0 looks up no controls and
    // reads no values.
    const QStringList controls = group.Controls(style);
    const std::vector<int> indices = group.used(style);
    for (size_t k = 0; k < indices.size(); ++k)
        values[static_cast<size_t>(indices[k])] =
            velmarond::StrToFloatDef(form.FieldText(controls[static_cast<int>(k)]), 0.0);
}

// Joins the style and its values in slot-list order, the form ReadGroup takes apart. Main style 1
// with 10, 2 and 45 gives 1#10.00#2.00#45.00.
template <size_t N>
QString WriteGroup(int style, const std::array<double, N>& values, const std::vector<int>& indices)
{
    QString text = QString::number(style);
    for (int index : indices)
        text += QLatin1Char('#') + FormatFloatDot(kNumberPattern, values[static_cast<size_t>(index)]);
    return text;
}

} // namespace

QString cKranBoomLattice::GetName() const
{
    return m_name;
}

bool cKranBoomLattice::SetName(const QString& name)
{
    if (!velmarond::IsRecordSafeText(name))
        return false;
    m_name = name;
    return true;
}

void cKranBoomLattice::Clear()
{
    MainStyle = 0;
    MainValues.fill(0.0);
    JibStyle = 0;
    JibValues.fill(0.0);
}

void cKranBoomLattice::AssignTo(cKranBoomLattice& target) const
{
    target = *this;
}

void cKranBoomLattice::ReadData(const QStringList* items)
{
    if (items == nullptr || items->isEmpty() || items->at(0) != kKey)
        return;
    // Each item is optional: a shorter record keeps the present name, styles and values for the
    // items it lacks.
    if (items->size() > 1)
        m_name = items->at(1);
    if (items->size() > 2)
        ReadGroup(items->at(2), MainStyle, MainValues, MainStyleValues);
    if (items->size() > 3)
        ReadGroup(items->at(3), JibStyle, JibValues, JibStyleValues);
}

QString cKranBoomLattice::WriteData() const
{
    QString text = kKey + QLatin1Char(':') + m_name + QLatin1Char(',');
    if (MainStyle >= 0 && MainStyle <= 3)
        text += WriteGroup(MainStyle, MainValues, MainStyleValues(MainStyle)) + QLatin1Char(',');
    if (JibStyle >= 0 && JibStyle <= 4) {
        text += WriteGroup(JibStyle, JibValues, JibStyleValues(JibStyle));
        // Jib styles 0 to 2 end with a comma before the semicolon, styles 3 and 4 do not. The
        // comma only adds an empty item 4, and ReadData looks no further than item 3.
        if (JibStyle <= 2)
            text += QLatin1Char(',');
    }
    return text + QLatin1Char(';');
}

void cKranBoomLattice::ToForm(velmarond::IEditableFormFields* form) const
{
    if (form == nullptr || form->FormRole() != velmarond::IFormFields::Role::LatticeDialog)
        return;
    form->SetFieldText(QStringLiteral("edtOperationMode"), m_name);
    GroupToForm(kMainDialog, MainStyle, MainValues, *form);
    GroupToForm(kJibDialog, JibStyle, JibValues, *form);
}

bool cKranBoomLattice::FromForm(const velmarond::IFormFields* form)
{
    if (form == nullptr || form->FormRole() != velmarond::IFormFields::Role::LatticeDialog)
        return false;
    // The name goes first because it is the only field that can be refused: at that point neither
    // style nor any value has been changed.
    if (!SetName(form->FieldText(QStringLiteral("edtOperationMode"))))
        return false;
    GroupFromForm(kMainDialog, MainStyle, MainValues, *form);
    GroupFromForm(kJibDialog, JibStyle, JibValues, *form);
    return true;
}
