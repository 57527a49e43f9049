#include "crane/boom/cKranBoomLattice.h"

#include "core/NumberText.h"
#include "crane/core/CraneRecord.h"

#include <vector>

namespace {

const QString kKey = QStringLiteral("LatticeCrane");
const QString kNumberPattern = QStringLiteral("0.00#");

// Which values each style uses, in text order; an empty list for style 0
// and for styles the record does not know.
std::vector<int> MainStyleValues(int style)
{
    switch (style) {
    case 1: return {0, 1, 5};
    case 2:
    case 3: return {0, 1, 2, 3, 4};
    default: return {};
    }
}

std::vector<int> JibStyleValues(int style)
{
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
    style = 0;
    velmarond::ReadRecordWholeNumber(lines, 0, style);
    const std::vector<int> indices = used(style);
    for (size_t k = 0; k < indices.size(); ++k)
        velmarond::ReadRecordNumber(lines, static_cast<int>(k) + 1, values[static_cast<size_t>(indices[k])],
                                    velmarond::InvalidNumber::Zero);
}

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
        if (JibStyle <= 2)
            text += QLatin1Char(',');
    }
    return text + QLatin1Char(';');
}
