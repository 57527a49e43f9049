#include "platform/PlanWindowModel.h"

#include <utility>

namespace velmarond {

const QString PlanWindowModel::kCraneInspector = QStringLiteral("nxInspectorCrane");
const QString PlanWindowModel::kLoadInspector = QStringLiteral("NextInspectorLoadOther");

namespace {

const char* const kCraneChoiceRows[] = {
    "nxcboBoomType",          "nxcboAddOn",           "nxcboOperationMode",        "nxcboCounterweight",
    "nxcboCentralCounterweight", "nxcboSuspendCounterweight", "nxcboOutriggerBase", "nxcboTippingLoad",
    "nxcboWorkingArea",       "nxcboMainBoomLength",  "nxcboMainboomAddOnLength",  "nxcboMainboomAngle",
    "nxcboJibLength",         "nxcboJibAngle",        "nxcboJibAngleAfter",        "nxcboMinUK",
    "nxcboHydraulicAngle",    "nxcboTelescope",
};

const char* const kPadRows[] = {
    "NxToolbarItemOutriggerPads",     "nxcboOutriggerPadsTypes",        "NxSpinItemOutriggerPadsLength",
    "NxSpinItemOutriggerPadsWidth",   "NxSpinItemOutriggerPadsHeight",  "NxSpinItemOutriggerPadsDiameter",
    "NxColorItemOutriggerPadsColor",
};

const char* const kControls[] = {
    "nxInspectorCrane",        "NextInspectorLoadOther",   "NxFlipPanelObject",         "ToolBarCranedata",
    "pbInfo",                  "pnlCraneMovments",         "pnlLoadToolBar",            "pnlMainBoom",
    "pnlExtension",            "pnlLoad",                  "pnlMobilkran",              "JvSpinButtonMainBoomAngle",
    "lblMainboomAngle",        "lblSuperstructureAngle",   "UpDownSuperstructure",      "pnlMiniView",
    "pnlOutriggerLoad",        "TabSheetTraglasttabelle",  "TabSheetTable",             "TabSheetHelpView",
    "TabSheetMeasurements",    "ToolButtonViewTraglast",   "ToolButtonViewStuetzkraft", "ToolButtonViewVariableCW",
    "ToolButtonViewVariableSCW", "lblPressureToken",       "rbPressureLoad",
};

const ComboChoices kNoChoices;

} // namespace

PlanWindowModel::PlanWindowModel()
{
    for (const char* name : kCraneChoiceRows)
        AddRow(QLatin1String(name), RowKind::Choice, kCraneInspector);
    AddRow(QStringLiteral("nxspinMainboomAngle"), RowKind::Number, kCraneInspector);
    AddRow(QStringLiteral("nxtxtJibAngledAfter"), RowKind::Number, kCraneInspector);
    AddRow(QStringLiteral("nxchkAutomaticBestTelescope"), RowKind::Check, kCraneInspector);
    for (const char* name : kPadRows)
        AddRow(QLatin1String(name), RowKind::Pad, kCraneInspector);
    AddRow(QStringLiteral("nxcboHookType"), RowKind::Choice, kLoadInspector);
    AddRow(QStringLiteral("nxcalcHookHeightD"), RowKind::Number, kLoadInspector);
    for (const char* name : kControls)
        AddControl(QLatin1String(name));
}

void PlanWindowModel::AddRow(const QString& name, RowKind kind, const QString& inspector)
{
    if (m_rows.contains(name))
        return;
    Row row;
    row.kind = kind;
    row.inspector = inspector;
    m_rows.insert(name, row);
    m_rowOrder.push_back(name);
}

void PlanWindowModel::AddControl(const QString& name)
{
    if (!m_controls.contains(name))
        m_controls.insert(name, Control{});
}

bool PlanWindowModel::HasRow(const QString& name) const
{
    return m_rows.contains(name);
}

bool PlanWindowModel::HasControl(const QString& name) const
{
    return m_controls.contains(name);
}

void PlanWindowModel::SetChangeHandler(ChangeHandler handler)
{
    m_changed = std::move(handler);
}

const ComboChoices& PlanWindowModel::Choices(const QString& row) const
{
    const Row* found = FindRow(row);
    return found ? found->choices : kNoChoices;
}

int PlanWindowModel::ItemIndex(const QString& row) const
{
    return Choices(row).selected;
}

void PlanWindowModel::SetChoices(const QString& row, const ComboChoices& choices)
{
    Row* found = FindRow(row);
    if (!found)
        return;
    const bool changed = found->choices.selected != choices.selected || found->choices.text != choices.text;
    found->choices = choices;
    if (changed)
        Changed(row);
}

void PlanWindowModel::SetLines(const QString& row, const QStringList& lines, const QStringList& values)
{
    if (Row* found = FindRow(row)) {
        found->choices.lines = lines;
        found->choices.values = values.size() == lines.size() ? values : QStringList();
    }
}

void PlanWindowModel::ClearLines(const QString& row)
{
    SetLines(row, {});
}

void PlanWindowModel::Choose(const QString& row, int index)
{
    const Row* found = FindRow(row);
    if (!found || index < -1 || index >= found->choices.lines.size())
        return;
    ComboChoices choices = found->choices;
    choices.selected = index;
    choices.text = index >= 0 ? choices.lines.at(index) : QString();
    choices.value = index >= 0 && index < choices.values.size() ? choices.values.at(index) : QString();
    SetChoices(row, choices);
}

QString PlanWindowModel::Value(const QString& row) const
{
    const Row* found = FindRow(row);
    if (!found)
        return {};
    return found->kind == RowKind::Choice ? found->choices.text : found->value;
}

void PlanWindowModel::SetValue(const QString& row, const QString& text)
{
    Row* found = FindRow(row);
    if (!found || found->kind == RowKind::Choice || found->value == text)
        return;
    found->value = text;
    Changed(row);
}

bool PlanWindowModel::Checked(const QString& row) const
{
    const Row* found = FindRow(row);
    return found && found->checked;
}

void PlanWindowModel::SetChecked(const QString& row, bool checked)
{
    Row* found = FindRow(row);
    if (!found || found->checked == checked)
        return;
    found->checked = checked;
    Changed(row);
}

QString PlanWindowModel::SuffixValue(const QString& row) const
{
    const Row* found = FindRow(row);
    return found ? found->suffixValue : QString();
}

void PlanWindowModel::SetSuffixValue(const QString& row, const QString& text)
{
    if (Row* found = FindRow(row))
        found->suffixValue = text;
}

bool PlanWindowModel::RowVisible(const QString& row) const
{
    const Row* found = FindRow(row);
    return found && found->visible;
}

void PlanWindowModel::SetRowVisible(const QString& row, bool visible)
{
    if (Row* found = FindRow(row))
        found->visible = visible;
}

QStringList PlanWindowModel::InspectorRows(const QString& inspector) const
{
    QStringList rows;
    for (const QString& name : m_rowOrder) {
        if (m_rows.value(name).inspector == inspector)
            rows << name;
    }
    return rows;
}

int PlanWindowModel::VisibleRowCount(const QString& inspector) const
{
    int count = 0;
    for (const QString& name : InspectorRows(inspector))
        count += RowVisible(name) ? 1 : 0;
    return count;
}

bool PlanWindowModel::Visible(const QString& control) const
{
    const Control* found = FindControl(control);
    return found && found->visible;
}

void PlanWindowModel::SetVisible(const QString& control, bool visible)
{
    if (Control* found = FindControl(control))
        found->visible = visible;
}

bool PlanWindowModel::Enabled(const QString& control) const
{
    const Control* found = FindControl(control);
    return found && found->enabled;
}

void PlanWindowModel::SetEnabled(const QString& control, bool enabled)
{
    if (Control* found = FindControl(control))
        found->enabled = enabled;
}

bool PlanWindowModel::Down(const QString& control) const
{
    const Control* found = FindControl(control);
    return found && found->down;
}

void PlanWindowModel::SetDown(const QString& control, bool down)
{
    if (Control* found = FindControl(control))
        found->down = down;
}

QString PlanWindowModel::Caption(const QString& control) const
{
    const Control* found = FindControl(control);
    return found ? found->caption : QString();
}

void PlanWindowModel::SetCaption(const QString& control, const QString& caption)
{
    if (Control* found = FindControl(control))
        found->caption = caption;
}

int PlanWindowModel::Height(const QString& control) const
{
    const Control* found = FindControl(control);
    return found ? found->height : 0;
}

void PlanWindowModel::SetHeight(const QString& control, int height)
{
    if (Control* found = FindControl(control))
        found->height = height;
}

int PlanWindowModel::RowHeight(const QString& inspector) const
{
    const Control* found = FindControl(inspector);
    return found ? found->rowHeight : 0;
}

void PlanWindowModel::SetRowHeight(const QString& inspector, int height)
{
    if (Control* found = FindControl(inspector))
        found->rowHeight = height;
}

int PlanWindowModel::HeaderHeight(const QString& control) const
{
    const Control* found = FindControl(control);
    return found ? found->headerHeight : 0;
}

void PlanWindowModel::SetHeaderHeight(const QString& control, int height)
{
    if (Control* found = FindControl(control))
        found->headerHeight = height;
}

PlanWindowModel::Row* PlanWindowModel::FindRow(const QString& name)
{
    const auto it = m_rows.find(name);
    return it == m_rows.end() ? nullptr : &it.value();
}

const PlanWindowModel::Row* PlanWindowModel::FindRow(const QString& name) const
{
    const auto it = m_rows.constFind(name);
    return it == m_rows.constEnd() ? nullptr : &it.value();
}

PlanWindowModel::Control* PlanWindowModel::FindControl(const QString& name)
{
    const auto it = m_controls.find(name);
    return it == m_controls.end() ? nullptr : &it.value();
}

const PlanWindowModel::Control* PlanWindowModel::FindControl(const QString& name) const
{
    const auto it = m_controls.constFind(name);
    return it == m_controls.constEnd() ? nullptr : &it.value();
}

void PlanWindowModel::Changed(const QString& row) const
{
    if (m_changed)
        m_changed(row);
}

} // namespace velmarond
