#include "crane/superstructure/cKranSuperstructureCounterweight.h"

#include "core/NumberText.h"
#include "crane/core/CraneRecord.h"
#include "crane/superstructure/PartRecord.h"
#include "crane/superstructure/SuperstructureGeometry.h"

#include <algorithm>
#include <vector>

namespace {

using Counterweight = cKranSuperstructureCounterweight;
using Member = double Counterweight::*;

const QString kKey = QStringLiteral("OWCounterweight");
constexpr int kFirstValue = 3;     // item 2 stays empty
constexpr int kStackedItem = 8;

bool IsKnownStyle(int style)
{
    return style >= Counterweight::CurvedSlab && style <= Counterweight::ChamferedBlock;
}

// The members of the record from item 3 on, in item order; null stands for
// the stacked flag.
std::vector<Member> RecordMembers(int style)
{
    std::vector<Member> members = {&Counterweight::Weight,  &Counterweight::PositionX,
                                   &Counterweight::PositionY, &Counterweight::Height,
                                   &Counterweight::Height2, nullptr,
                                   &Counterweight::StackLength, &Counterweight::StackHeight,
                                   &Counterweight::Width};
    switch (style) {
    case Counterweight::CurvedSlab:
        members.insert(members.end(), {&Counterweight::Radius1, &Counterweight::Radius2});
        break;
    case Counterweight::ArcBlock:
        members.insert(members.end(), {&Counterweight::Radius1, &Counterweight::Length1});
        break;
    case Counterweight::NotchedBlock:
        members.insert(members.end(), {&Counterweight::Radius1, &Counterweight::Radius2, &Counterweight::Width2,
                                       &Counterweight::Length1, &Counterweight::Length2});
        break;
    case Counterweight::Rectangle:
        members.push_back(&Counterweight::Length1);
        break;
    case Counterweight::ChamferedBlock:
        members.insert(members.end(), {&Counterweight::Width2, &Counterweight::Length1, &Counterweight::Length2,
                                       &Counterweight::Radius1});
        break;
    default:
        members.clear();
        break;
    }
    return members;
}

} // namespace

cKranSuperstructureCounterweight::cKranSuperstructureCounterweight(cPropertyList* properties)
    : m_properties(properties)
{
    Reset();
    NotchVisible = true;
}

void cKranSuperstructureCounterweight::Reset()
{
    Style = Empty;
    Weight = PositionX = PositionY = Height = Height2 = 0.0;
    StackLength = StackHeight = Width = Width2 = 0.0;
    Radius1 = Radius2 = Length1 = Length2 = 0.0;
    Stacked = false;
    m_unknownStyleItems.clear();
}

bool cKranSuperstructureCounterweight::getFromDBFields(const QStringList* items)
{
    int style = Empty;
    if (!velmarond::ReadPartRecordType(items, kKey, style))
        return false;
    Style = style;
    m_unknownStyleItems.clear();
    if (!IsKnownStyle(style)) {
        const QStringList rest = items->mid(2);
        if (style != Empty && std::all_of(rest.begin(), rest.end(), velmarond::IsRecordSafeText))
            m_unknownStyleItems = rest;
        return true;
    }
    const std::vector<Member> members = RecordMembers(style);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const int index = kFirstValue + static_cast<int>(i);
        if (index >= items->size())
            break;
        if (members[i] == nullptr) {
            int stacked = 0;
            velmarond::ReadRecordWholeNumber(*items, kStackedItem, stacked);
            Stacked = stacked != 0;
        } else {
            velmarond::ReadRecordNumber(*items, index, this->*members[i], velmarond::InvalidNumber::Zero);
        }
    }
    return true;
}

QString cKranSuperstructureCounterweight::WriteDBFields() const
{
    QStringList values{QString::number(Style)};
    if (IsKnownStyle(Style)) {
        values << QString();
        for (Member member : RecordMembers(Style)) {
            values << (member == nullptr ? QString::number(Stacked ? 1 : 0)
                                         : FormatFloatDot(QStringLiteral("0.00#"), this->*member));
        }
    } else {
        values << m_unknownStyleItems;
    }
    return velmarond::JoinRecord(kKey, values);
}

void cKranSuperstructureCounterweight::AssignTo(cKranSuperstructureCounterweight& other) const
{
    cKranSuperstructureCounterweight copy(*this);
    copy.Points = other.Points;
    copy.NotchVisible = other.NotchVisible;
    copy.m_properties = other.m_properties;
    other = copy;
}

double cKranSuperstructureCounterweight::GetRotationRadius() const
{
    if (Style == Rectangle)
        return velmarond::FarCornerRadius(PositionX, PositionY, Width);
    return IsKnownStyle(Style) ? Radius1 : 0.0;
}
