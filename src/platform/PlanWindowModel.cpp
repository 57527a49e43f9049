/*
 * Keeps the state of the plan window by name, apart from any widget: rows in three inspectors, and
 * controls in a map. The constructor fills both from the tables below, and AddRow and AddControl
 * extend them. Row calls find the holding inspector with InspectorOf and pass the work on to it.
 * Control calls go through FindControl, and most of their setters tell an observer when the value
 * differs. An unknown name reads as a default and is ignored on writing.
 */
#include "platform/PlanWindowModel.h"

#include <utility>

namespace velmarond {

const QString PlanWindowModel::kCraneInspector = QStringLiteral("nxInspectorCrane");
const QString PlanWindowModel::kLoadInspector = QStringLiteral("NextInspectorLoadOther");
const QString PlanWindowModel::kProjectInspector = QStringLiteral("NextInspectorProject");

namespace {

using Kind = InspectorItemKind;

// Picks the suffix TranslateRows gives a row; with None the suffix stays as it is.
enum class Unit { None, Length, Weight };

// An empty parent makes a top row, and an empty captionKey makes TranslateRows leave the caption
// alone. The strings are plain char pointers so that the tables can be constexpr.
struct RowEntry
{
    const char* name;
    Kind kind;
    const char* parent;
    const char* captionKey;
    Unit unit;
};

// The crane inspector in the window's tree order.
constexpr RowEntry kCraneRows[] = {
    {"nxtbarCrane", Kind::Toolbar, "", "", Unit::None},
    {"nxcboBoomType", Kind::Combo, "nxtbarCrane", "word.boom.type", Unit::None},
    {"nxcboMainBoomLength", Kind::Combo, "nxcboBoomType", "word.mainboomlength", Unit::None},
    {"nxcboMainboomAddOnLength", Kind::Combo, "nxcboBoomType", "word.mainboomextension", Unit::None},
    {"nxcboMainboomAngle", Kind::Combo, "nxcboBoomType", "word.mainboomangle", Unit::None},
    {"nxspinMainboomAngle", Kind::Spin, "nxcboBoomType", "word.mainboomangle", Unit::None},
    {"nxcboJibLength", Kind::Combo, "nxcboBoomType", "word.jiblength", Unit::None},
    {"nxcboJibAngle", Kind::Combo, "nxcboBoomType", "word.angled", Unit::None},
    {"nxcboJibAngleAfter", Kind::Combo, "nxcboBoomType", "word.lufferangled", Unit::None},
    {"nxtxtJibAngledAfter", Kind::Text, "nxcboBoomType", "planner.offsetangleofextensionto", Unit::None},
    {"nxcboMinUK", Kind::Combo, "nxcboBoomType", "word.mindistanceboombottom", Unit::None},
    {"nxcboHydraulicAngle", Kind::Combo, "nxcboBoomType", "planner.hydraulicoffsetable", Unit::None},
    {"nxcboAddOn", Kind::Combo, "nxtbarCrane", "word.additonal", Unit::None},
    {"nxcboOperationMode", Kind::Combo, "nxtbarCrane", "word.operatingmode", Unit::None},
    {"nxcboCounterweight", Kind::Combo, "nxtbarCrane", "word.counterweight", Unit::None},
    {"nxcboCentralCounterweight", Kind::Combo, "nxtbarCrane", "word.centralcounterweight", Unit::None},
    {"nxcboSuspendCounterweight", Kind::Combo, "nxtbarCrane", "word.suspendcounterweight", Unit::None},
    {"nxcboOutriggerBase", Kind::Combo, "nxtbarCrane", "word.outrigger.base", Unit::None},
    {"nxcboTippingLoad", Kind::Combo, "nxtbarCrane", "word.tippingload", Unit::None},
    {"nxcboWorkingArea", Kind::Combo, "nxtbarCrane", "word.workingarea", Unit::None},
    {"nxchkAutomaticBestTelescope", Kind::Check, "nxtbarCrane", "planner.autotelescop", Unit::None},
    {"nxcboTelescope", Kind::Combo, "nxtbarCrane", "word.telescope", Unit::None},
    {"nxtbarOptions", Kind::Toolbar, "nxtbarCrane", "word.options", Unit::None},
    {"nxspinOutriggerbaseToTerrain", Kind::Spin, "nxtbarOptions", "planner.terraintooutriggerbase", Unit::Length},
    {"nxspinOutriggerbaseToWheels", Kind::Spin, "nxtbarOptions", "planner.outriggerbasetowheel", Unit::Length},
    {"nxcolorChassis", Kind::Color, "nxtbarOptions", "word.chassis.color", Unit::None},
    {"nxcolorSuperstructure", Kind::Color, "nxtbarOptions", "word.superstructure.color", Unit::None},
    {"NxToolbarItemOutriggerPads", Kind::Toolbar, "nxtbarCrane", "word.outrigger.pads", Unit::None},
    {"nxcboOutriggerPadsTypes", Kind::Combo, "NxToolbarItemOutriggerPads", "word.type", Unit::None},
    {"NxSpinItemOutriggerPadsLength", Kind::Spin, "NxToolbarItemOutriggerPads", "word.length", Unit::Length},
    {"NxSpinItemOutriggerPadsWidth", Kind::Spin, "NxToolbarItemOutriggerPads", "word.depth", Unit::Length},
    {"NxSpinItemOutriggerPadsDiameter", Kind::Spin, "NxToolbarItemOutriggerPads", "word.diameter", Unit::Length},
    {"NxSpinItemOutriggerPadsHeight", Kind::Spin, "NxToolbarItemOutriggerPads", "word.height", Unit::Length},
    {"NxColorItemOutriggerPadsColor", Kind::Color, "NxToolbarItemOutriggerPads", "word.color", Unit::None},
};

// The load inspector: load, hook block and the further weights.
constexpr RowEntry kLoadRows[] = {
    {"nxtbarLoad", Kind::Toolbar, "", "word.load", Unit::None},
    {"nxcboLoadType", Kind::Combo, "nxtbarLoad", "word.type", Unit::None},
    {"nxcalcLoadWeight", Kind::Calc, "nxcboLoadType", "word.weight", Unit::Weight},
    {"nxcalcLoadLength", Kind::Calc, "nxcboLoadType", "word.length", Unit::Length},
    {"nxcalcLoadWidth", Kind::Calc, "nxcboLoadType", "word.width", Unit::Length},
    {"nxcalcLoadHeight", Kind::Calc, "nxcboLoadType", "word.height", Unit::Length},
    {"nxtbarHook", Kind::Toolbar, "", "word.hookblock", Unit::None},
    {"nxcboHookType", Kind::Combo, "nxtbarHook", "word.hookblock", Unit::None},
    {"nxcalcHookWeight", Kind::Calc, "nxcboHookType", "word.weight", Unit::Weight},
    {"nxtxtHookRopes", Kind::Text, "nxcboHookType", "word.ropes", Unit::None},
    {"nxtxtHookMaxCapacity", Kind::Text, "nxcboHookType", "word.maxliftingcapacity", Unit::Weight},
    {"nxcalcHookHeightD", Kind::Calc, "nxcboHookType", "", Unit::Length},
    {"nxtoolbarHookStyle", Kind::Toolbar, "nxcboHookType", "", Unit::None},
    {"nxtbarLoadCapacity", Kind::Toolbar, "", "word.other", Unit::None},
    {"nxtxtmLoadCapacityLiftingBeam", Kind::Calc, "nxtbarLoadCapacity", "word.liftingbeam", Unit::Weight},
    {"nxtxtmLoadCapacityShackle", Kind::Calc, "nxtbarLoadCapacity", "word.shackle", Unit::Weight},
    {"nxtxtmLoadCapacityOther", Kind::Calc, "nxtbarLoadCapacity", "word.other", Unit::Weight},
};

// The project inspector: the project row and its fourteen text rows.
constexpr RowEntry kProjectRows[] = {
    {"nxProject", Kind::Text, "", "word.project", Unit::None},
    {"nxProjectNumber", Kind::Text, "nxProject", "word.projectnumber", Unit::None},
    {"nxJobNumber", Kind::Text, "nxProject", "word.jobnumber", Unit::None},
    {"nxQuoteNumber", Kind::Text, "nxProject", "word.quotenumber", Unit::None},
    {"nxProjectName", Kind::Text, "nxProject", "word.project", Unit::None},
    {"nxService", Kind::Text, "nxProject", "word.service", Unit::None},
    {"nxProjectCustomer", Kind::Text, "nxProject", "word.customer", Unit::None},
    {"nxProjectContact", Kind::Text, "nxProject", "word.contactpartner", Unit::None},
    {"nxProjectTelephone", Kind::Text, "nxProject", "word.telephone", Unit::None},
    {"nxProjectMobile", Kind::Text, "nxProject", "word.mobile", Unit::None},
    {"nxProjectEMail", Kind::Text, "nxProject", "word.email", Unit::None},
    {"nxProjectFax", Kind::Text, "nxProject", "word.fax", Unit::None},
    {"nxProjectStreet", Kind::Text, "nxProject", "word.street", Unit::None},
    {"nxProjectTown", Kind::Text, "nxProject", "word.town", Unit::None},
    {"nxProjectCountry", Kind::Text, "nxProject", "word.country", Unit::None},
};

// The names of the three inspectors stand here too, so that row heights and other control values
// can be kept for them. A name that is not listed has to be added with AddControl before its
// setters have any effect.
const char* const kControls[] = {
    "nxInspectorCrane",        "NextInspectorLoadOther",   "NextInspectorProject",      "NxFlipPanelObject",
    "NxFlipPanelProject",      "ToolBarCranedata",         "pbInfo",                    "pnlCraneMovments",
    "pnlLoadToolBar",          "pnlMainBoom",              "pnlExtension",              "pnlLoad",
    "pnlMobilkran",            "JvSpinButtonMainBoomAngle", "lblMainboomAngle",         "lblSuperstructureAngle",
    "UpDownSuperstructure",    "pnlMiniView",              "pnlOutriggerLoad",          "TabSheetTraglasttabelle",
    "TabSheetTable",           "TabSheetHelpView",         "TabSheetMeasurements",      "ToolButtonViewTraglast",
    "ToolButtonViewStuetzkraft", "ToolButtonViewVariableCW", "ToolButtonViewVariableSCW", "lblPressureToken",
    "rbPressureLoad",          "lblChassisAngle",          "lblLoadAngle",              "lblInfoLoadCurrent",
    "lblInfoLoadMax",          "lblInfoRadius",            "lblInfoRadiusHeight",       "lblInfoPressureChartLoad",
    "lblChartLoad",            "lblChartRadius",           "lblMainboomLength",         "lblJibLength",
    "lblJibAngle",             "lblPercentCalc",           "lblPercentChart",           "pnlInfoLoad",
    "pnlSelfErectingMobilCraneRopePosition", "edtFreeCircleRadius", "imgNoChartData",   "imgLoad",
    "imgLoad2",                "imgCaution",               "imgOK",                     "tbVisibleLoad",
    "actObjectSuperstructureCircle", "actObjectRadiusCircle", "actObjectRadiusInView",  "actObjectFreeCircle",
    "tbOutriggerInOut",
};

// The warnings show only when the load information panel asks for them.
const char* const kHiddenAtStart[] = {"imgNoChartData", "imgLoad2", "imgCaution"};

// Choices returns a reference, so for an unknown row it needs an object that outlives the call.
const ComboChoices kNoChoices;

// The table is taken as a reference to an array, so its length N comes from the type. The compare
// is exact, case included, and the result points into a static table that stays valid for the
// whole run.
template <size_t N>
const RowEntry* FindIn(const RowEntry (&rows)[N], const QString& row)
{
    for (const RowEntry& entry : rows) {
        if (row == QLatin1String(entry.name))
            return &entry;
    }
    return nullptr;
}

// The tables are searched one after the other and the first match wins. No name occurs in two of
// them, so the order does not affect the result; a new row has to keep it that way.
const RowEntry* FindEntry(const QString& row)
{
    if (const RowEntry* entry = FindIn(kCraneRows, row))
        return entry;
    if (const RowEntry* entry = FindIn(kLoadRows, row))
        return entry;
    return FindIn(kProjectRows, row);
}

// Rows are added in table order, and the tables list each parent above its children, so a parent
// is in the inspector before a row refers to it. A new entry therefore belongs below its parent.
template <size_t N>
void AddRows(InspectorModel& inspector, const RowEntry (&rows)[N])
{
    for (const RowEntry& entry : rows)
        inspector.AddRow(QLatin1String(entry.name), entry.kind, QLatin1String(entry.parent));
}

// Numbered(3) gives "0", "1" and "2"; a count of 0 or less gives an empty list.
QStringList Numbered(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QString::number(i);
    return lines;
}

} // namespace

// The order of steps matters: the rows come before the lines and the button count that are set on
// them, and the controls before those that start hidden.
PlanWindowModel::PlanWindowModel() : m_crane(kCraneInspector), m_load(kLoadInspector), m_project(kProjectInspector)
{
    AddRows(m_crane, kCraneRows);
    AddRows(m_load, kLoadRows);
    AddRows(m_project, kProjectRows);
    m_crane.SetLines(QStringLiteral("nxcboOutriggerPadsTypes"), Numbered(2));
    m_load.SetLines(QStringLiteral("nxcboLoadType"), Numbered(6));
    m_load.SetButtonCount(QStringLiteral("nxtoolbarHookStyle"), 2);
    for (const char* name : kControls)
        AddControl(QLatin1String(name));
    // The operator[] would create an entry for an unknown name, so a name in kHiddenAtStart has to
    // be in kControls as well. The flag is written directly, without a call to the observer.
    for (const char* name : kHiddenAtStart)
        m_controls[QLatin1String(name)].visible = false;
}

// The as_const picks the const overload; without it this method would call itself without end.
// Casting the const away again is allowed because the object is not const here.
InspectorModel* PlanWindowModel::Inspector(const QString& name)
{
    return const_cast<InspectorModel*>(std::as_const(*this).Inspector(name));
}

// Matches the name of an inspector, not of a row; InspectorOf is the lookup by row. Any other name
// gives null, which the callers test for.
const InspectorModel* PlanWindowModel::Inspector(const QString& name) const
{
    if (name == kCraneInspector)
        return &m_crane;
    if (name == kLoadInspector)
        return &m_load;
    if (name == kProjectInspector)
        return &m_project;
    return nullptr;
}

// Goes through the const overload in the same way as Inspector, so that the search is written
// once.
InspectorModel* PlanWindowModel::InspectorOf(const QString& row)
{
    return const_cast<InspectorModel*>(std::as_const(*this).InspectorOf(row));
}

const InspectorModel* PlanWindowModel::InspectorOf(const QString& row) const
{
    // The lambda is the search itself: crane, load, then project, and the first that has the row.
    // The pointer it gives leads to a member of this model and so is valid only as long as the
    // model.
    return m_foundInspectors.Get(row, [this](const QString& name) -> const InspectorModel* {
        for (const InspectorModel* inspector : {&m_crane, &m_load, &m_project}) {
            if (inspector->HasRow(name))
                return inspector;
        }
        return nullptr;
    });
}

// A row name has to be unique over all three inspectors, because InspectorOf finds a row by its
// name alone. A name that one of them already holds, or an unknown inspector, changes nothing.
void PlanWindowModel::AddRow(const QString& name, InspectorItemKind kind, const QString& inspector,
                             const QString& parent)
{
    if (InspectorModel* holder = Inspector(inspector); holder && !HasRow(name))
        holder->AddRow(name, kind, parent);
}

void PlanWindowModel::AddControl(const QString& name)
{
    if (!m_controls.contains(name)) {
        // The pointers FindControl hands out lead into m_controls, and an insert may move its
        // entries. The remembered finds are dropped so that the next lookup searches again. A name
        // that is already there keeps its state and its place.
        m_foundControls.Forget();
        m_controls.insert(name, Control{});
    }
}

bool PlanWindowModel::HasRow(const QString& name) const
{
    return InspectorOf(name) != nullptr;
}

bool PlanWindowModel::HasControl(const QString& name) const
{
    return m_controls.contains(name);
}

void PlanWindowModel::SetChangeHandler(ChangeHandler handler)
{
    // The lambda holds its own copy of the handler and passes on just the row name, dropping the
    // second argument. An empty handler is caught inside, so setting one turns the forwarding off
    // without a call to an empty function.
    const auto forward = [handler](const QString& row, const QString&) {
        if (handler)
            handler(row);
    };
    // Crane and load only: this call leaves the project inspector's handler as it was.
    m_crane.SetChangeHandler(forward);
    m_load.SetChangeHandler(forward);
}

// Reads the tables, not the inspectors, so a row added with AddRow has no key. An unknown row and
// a row without a key both give an empty string.
QString PlanWindowModel::CaptionKey(const QString& row)
{
    const RowEntry* entry = FindEntry(row);
    return entry ? QLatin1String(entry->captionKey) : QString();
}

// Gives an inspector supplied by the caller the same rows as the model's own project inspector,
// from the same table.
void PlanWindowModel::AddProjectRows(InspectorModel& inspector)
{
    AddRows(inspector, kProjectRows);
}

// Can be run again after a change of language or units, since it sets captions and suffixes anew
// from the tables. It calls text once for each row with a key, and twice more for the two special
// cases at the end.
void PlanWindowModel::TranslateRows(const std::function<QString(const QString& key)>& text,
                                    const QString& lengthUnit, const QString& weightUnit)
{
    for (InspectorModel* inspector : {&m_crane, &m_load, &m_project}) {
        for (const QString& row : inspector->Rows()) {
            const RowEntry* entry = FindEntry(row);
            // A row added with AddRow is not in the tables and keeps the caption and suffix it
            // has.
            if (entry == nullptr)
                continue;
            if (*entry->captionKey != '\0')
                inspector->SetCaption(row, text(QLatin1String(entry->captionKey)));
            // With "m" and "t" as units, nxcalcLoadLength gets "m" and nxcalcLoadWeight gets "t".
            if (entry->unit != Unit::None)
                inspector->SetSuffix(row, entry->unit == Unit::Length ? lengthUnit : weightUnit);
        }
    }
    // This row has no key in its table, so the loop gave it only the length suffix. Its caption is
    // put together here: if the key yields "Height", it reads Height ("D").
    m_load.SetCaption(QStringLiteral("nxcalcHookHeightD"), text(QStringLiteral("word.height")) + QStringLiteral(" (\"D\")"));
    m_crane.SetHint(QStringLiteral("nxchkAutomaticBestTelescope"), text(QStringLiteral("planner.autotelescop.hint")));
}

const ComboChoices& PlanWindowModel::Choices(const QString& row) const
{
    const InspectorModel* holder = InspectorOf(row);
    return holder ? holder->Choices(row) : kNoChoices;
}

// For an unknown row this is the selected value of a default ComboChoices, taken from kNoChoices.
int PlanWindowModel::ItemIndex(const QString& row) const
{
    return Choices(row).selected;
}

void PlanWindowModel::SetChoices(const QString& row, const ComboChoices& choices)
{
    if (InspectorModel* holder = InspectorOf(row))
        holder->SetChoices(row, choices);
}

void PlanWindowModel::SetLines(const QString& row, const QStringList& lines, const QStringList& values)
{
    if (InspectorModel* holder = InspectorOf(row))
        holder->SetLines(row, lines, values);
}

// Goes through SetLines with an empty list, so an unknown row is ignored here as well.
void PlanWindowModel::ClearLines(const QString& row)
{
    SetLines(row, {});
}

void PlanWindowModel::Choose(const QString& row, int index)
{
    if (InspectorModel* holder = InspectorOf(row))
        holder->SetItemIndex(row, index);
}

// An empty result can mean an empty text or an unknown row; HasRow tells the two apart.
QString PlanWindowModel::Value(const QString& row) const
{
    const InspectorModel* holder = InspectorOf(row);
    return holder ? holder->Value(row) : QString();
}

void PlanWindowModel::SetValue(const QString& row, const QString& text)
{
    if (InspectorModel* holder = InspectorOf(row))
        holder->SetValue(row, text);
}

// The holder is tested first, so a null pointer is not followed and an unknown row reads as
// unchecked.
bool PlanWindowModel::Checked(const QString& row) const
{
    const InspectorModel* holder = InspectorOf(row);
    return holder && holder->Checked(row);
}

void PlanWindowModel::SetChecked(const QString& row, bool checked)
{
    if (InspectorModel* holder = InspectorOf(row))
        holder->SetChecked(row, checked);
}

QString PlanWindowModel::SuffixValue(const QString& row) const
{
    const InspectorModel* holder = InspectorOf(row);
    return holder ? holder->Suffix(row) : QString();
}

// For a table row with a unit the text lasts until the next TranslateRows, which writes the unit's
// suffix over it.
void PlanWindowModel::SetSuffixValue(const QString& row, const QString& text)
{
    if (InspectorModel* holder = InspectorOf(row))
        holder->SetSuffix(row, text);
}

bool PlanWindowModel::RowVisible(const QString& row) const
{
    const InspectorModel* holder = InspectorOf(row);
    return holder && holder->Visible(row);
}

// Passes straight to the inspector and does not call ControlChanged, which is for controls.
void PlanWindowModel::SetRowVisible(const QString& row, bool visible)
{
    if (InspectorModel* holder = InspectorOf(row))
        holder->SetVisible(row, visible);
}

// Expects the name of an inspector; the name of a row finds nothing here and gives an empty list.
QStringList PlanWindowModel::InspectorRows(const QString& inspector) const
{
    const InspectorModel* holder = Inspector(inspector);
    return holder ? holder->Rows() : QStringList();
}

int PlanWindowModel::VisibleRowCount(const QString& inspector) const
{
    const InspectorModel* holder = Inspector(inspector);
    return holder ? holder->VisibleRowCount() : 0;
}

// An unknown control reads as hidden, while one added with AddControl starts with the defaults of
// Control.
bool PlanWindowModel::Visible(const QString& control) const
{
    const Control* found = FindControl(control);
    return found && found->visible;
}

// The compare keeps a repeated value from reaching the observer, which also stops a loop when the
// observer sets the same value again. The value is stored before ControlChanged, so an observer
// that reads it back gets the new one. Nothing touches the found entry after the call. The other
// setters that notify follow the same pattern.
void PlanWindowModel::SetVisible(const QString& control, bool visible)
{
    if (Control* found = FindControl(control); found && found->visible != visible) {
        found->visible = visible;
        ControlChanged(control);
    }
}

bool PlanWindowModel::Enabled(const QString& control) const
{
    const Control* found = FindControl(control);
    return found && found->enabled;
}

void PlanWindowModel::SetEnabled(const QString& control, bool enabled)
{
    if (Control* found = FindControl(control); found && found->enabled != enabled) {
        found->enabled = enabled;
        ControlChanged(control);
    }
}

bool PlanWindowModel::Down(const QString& control) const
{
    const Control* found = FindControl(control);
    return found && found->down;
}

void PlanWindowModel::SetDown(const QString& control, bool down)
{
    if (Control* found = FindControl(control); found && found->down != down) {
        found->down = down;
        ControlChanged(control);
    }
}

QString PlanWindowModel::Caption(const QString& control) const
{
    const Control* found = FindControl(control);
    return found ? found->caption : QString();
}

void PlanWindowModel::SetCaption(const QString& control, const QString& caption)
{
    Control* found = FindControl(control);
    if (found == nullptr)
        return;
    // Dropped before the captions are compared: a plain caption with the same text as the figure
    // shown before must still clear the number, or ShowsFigure would go on answering for it.
    found->figure.reset();
    if (found->caption != caption) {
        found->caption = caption;
        ControlChanged(control);
    }
}

void PlanWindowModel::SetFigure(const QString& control, const QString& caption, double value)
{
    Control* found = FindControl(control);
    if (found == nullptr)
        return;
    // The number is stored even when the text stays the same. If 12.31 and then 12.34 are both
    // captioned "12.3", the figure becomes 12.34 and the observer is not called a second time.
    found->figure = value;
    if (found->caption != caption) {
        found->caption = caption;
        ControlChanged(control);
    }
}

// An empty figure equals no number, so a control last set with SetCaption gives false. The compare
// is exact: after SetFigure with 12.34, asking for 12.3 gives false whatever the caption reads.
bool PlanWindowModel::ShowsFigure(const QString& control, double value) const
{
    const Control* found = FindControl(control);
    return found && found->figure == value;
}

// Empty for an unknown control as well as for one that shows a plain caption or has had no figure
// yet.
std::optional<double> PlanWindowModel::Figure(const QString& control) const
{
    const Control* found = FindControl(control);
    return found ? found->figure : std::nullopt;
}

TColor PlanWindowModel::FontColor(const QString& control) const
{
    const Control* found = FindControl(control);
    return found ? found->fontColor : kWindowTextColor;
}

void PlanWindowModel::SetFontColor(const QString& control, TColor color)
{
    if (Control* found = FindControl(control); found && found->fontColor != color) {
        found->fontColor = color;
        ControlChanged(control);
    }
}

// An unknown control gives -1, which differs from the first index, 0.
int PlanWindowModel::ImageIndex(const QString& control) const
{
    const Control* found = FindControl(control);
    return found ? found->imageIndex : -1;
}

void PlanWindowModel::SetImageIndex(const QString& control, int index)
{
    if (Control* found = FindControl(control); found && found->imageIndex != index) {
        found->imageIndex = index;
        ControlChanged(control);
    }
}

int PlanWindowModel::Height(const QString& control) const
{
    const Control* found = FindControl(control);
    return found ? found->height : 0;
}

// Unlike the row and header heights below, a new height is reported to the observer.
void PlanWindowModel::SetHeight(const QString& control, int height)
{
    if (Control* found = FindControl(control); found && found->height != height) {
        found->height = height;
        ControlChanged(control);
    }
}

// Inspectors are looked up among the controls here, not with Inspector, because the height is kept
// in their Control entry.
int PlanWindowModel::RowHeight(const QString& inspector) const
{
    const Control* found = FindControl(inspector);
    return found ? found->rowHeight : 0;
}

// Stored without a call to ControlChanged, so a caller that needs a reaction to the new height has
// to bring it about itself.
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

// Stored silently too, as in SetRowHeight.
void PlanWindowModel::SetHeaderHeight(const QString& control, int height)
{
    if (Control* found = FindControl(control))
        found->headerHeight = height;
}

// The const overload does the search; the cast gives the setters an entry they can write to.
PlanWindowModel::Control* PlanWindowModel::FindControl(const QString& name)
{
    return const_cast<Control*>(std::as_const(*this).FindControl(name));
}

const PlanWindowModel::Control* PlanWindowModel::FindControl(const QString& name) const
{
    // The lambda searches the map itself. It returns a pointer into the map, which is why
    // AddControl has the finds forgotten before it inserts.
    return m_foundControls.Get(name, [this](const QString& control) -> Control* {
        const auto it = m_controls.constFind(control);
        // The const is cast away so that one kind of pointer serves both overloads; callers of
        // this const one still get a pointer to const.
        return it == m_controls.constEnd() ? nullptr : const_cast<Control*>(&it.value());
    });
}

// The observer is optional and runs at once, inside the setter that called. It gets only the name
// and reads the new state through the getters.
void PlanWindowModel::ControlChanged(const QString& name) const
{
    if (m_controlObserver)
        m_controlObserver(name);
}

} // namespace velmarond
