/*
 * Works out the orders, steps and template values of the crane editor's part lists and views as
 * plain functions that keep no state between calls.
 */
#include "editors/PartListControls.h"

#include "core/NumberText.h"

#include <algorithm>

namespace velmarond {

namespace {

const QString kBasicCab = QStringLiteral("Basic cab");

double SubItemNumber(const QStringList& row)
{
    // A row without sub-item 1 yields an empty text here and so sorts as 0.
    return StrToFloatDef(row.value(1), 0.0);
}

} // namespace

int CounterweightCompare(const QStringList& a, const QStringList& b)
{
    return SubItemNumber(a) > SubItemNumber(b) ? 1 : 0;
}

void SortByFirstSubItem(ListRows& rows)
{
    // The compare returns 1 only for "greater", so swapping its arguments gives the strict
    // less-than that stable_sort requires.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const QStringList& a, const QStringList& b) { return CounterweightCompare(b, a) == 1; });
}

QString StepViewAngle(const QString& label, bool up)
{
    const double angle = StrToFloatDef(label, 0.0) + (up ? 5.0 : -5.0);
    // Stepping up from 355 gives 360 and so "0"; stepping down from 0 gives -5 and so 355.
    if (angle >= 360.0)
        return QStringLiteral("0");
    return FormatFloat(QStringLiteral("0.0"), angle < 0.0 ? 355.0 : angle);
}

int WheelViewMargin(int margin, int delta)
{
    return delta > 0 ? std::max(margin - 2, -60) : std::min(margin + 2, 300);
}

QStringList CabTemplateNames()
{
    return {kBasicCab};
}

std::vector<TemplateMeasure> CabTemplateMeasures(const QString& name)
{
    if (name != kBasicCab)
        return {};
    return {{"edtCab1Height1", 1.85},
            {"edtCab1Height2", 1.20},
            {"edtCab1Length1", 2.25},
            {"edtCab1Length2", 0.45},
            {"edtCabWidth", 0.95}};
}

} // namespace velmarond
