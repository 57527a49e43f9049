/*
 * Owns a plan's cranes as a list and keeps one of them, or none, active. Loading a crane from a
 * record checks that the record exists, fills the crane, lays fleet values over it, activates it
 * and builds its geometry. The active index and the cranes' own active flags tell the same thing
 * twice; SetActiveCrane writes both, while deleting and reordering correct the index alone.
 * Selection, visibility, copying, deletion and reordering end in UpdateCraneList, and the
 * inspector refreshes go through InspectorPanel; both do nothing when no window is set.
 */
#include "crane/core/cCranes.h"

#include "core/NumberText.h"
#include "core/cPropertyList.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/CranePlanElement.h"
#include "crane/core/CraneInspectorRefresh.h"
#include "crane/core/CraneRecord.h"
#include "crane/core/IPlanWindow.h"
#include "crane/core/cCranesPlanViews.h"
#include "crane/core/cKran.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "db/FleetEntryRecord.h"
#include "db/cSqliteDB.h"
#include "scene/cTerrain.h"

#include <algorithm>
#include <utility>

namespace {

const QString kSelectionColor = QStringLiteral("Color.Selection");

bool CraneRecordExists(cSqliteDB& db, int craneId)
{
    return !db.Query(QStringLiteral("SELECT id FROM kran WHERE id=? LIMIT 1;"), {craneId}).empty();
}

// Lays the settings that the text gives over data; a setting it lacks keeps the value already
// there, so the caller must put its defaults in first.
void ReadFleetSettings(const QString& text, cCranes::FleetData& data)
{
    const velmarond::FleetSettings settings = velmarond::ReadFleetSettings(text);
    data.chassisColor = settings.chassisColor.value_or(data.chassisColor);
    data.superstructureColor = settings.superstructureColor.value_or(data.superstructureColor);
    data.mass = settings.mass.value_or(data.mass);
    data.footKind = settings.footType.value_or(data.footKind);
    data.footLength = settings.footLength.value_or(data.footLength);
    data.footWidth = settings.footWidth.value_or(data.footWidth);
}

QString Formatted(const sqlite_fields& row, const char16_t* column, const char* pattern)
{
    return FormatFloatFromDB(QLatin1String(pattern), row.value(column));
}

// The boom columns of a chart record, by the boom type just stored; none of
// them rebuilds the boom.
void ApplyBoomColumns(cKranBoom& boom, int boomType, const sqlite_fields& row)
{
    const char16_t* main = u"hauptauslegerlaenge";
    switch (boomType) {
    case 10:
    case 21:
        boom.SetMainLength(Formatted(row, main, "0.0##"), false);
        boom.SetJibAngle(Formatted(row, u"abgewinkelt", "0.0##"), false);
        break;
    case 20:
    case 30:
    case 31:
        boom.SetMainLength(Formatted(row, main, "0.0#"), false);
        boom.SetMainAddOnLength(Formatted(row, u"verlaengerung", "0.0##"), false);
        if (boomType != 20)
            boom.SetJibAngle(Formatted(row, u"abgewinkelt", "0.0##"), false);
        break;
    case 40:
        boom.SetMainLength(Formatted(row, main, "0.0#"), false);
        boom.SetMainAddOnLength(Formatted(row, u"verlaengerung", "0.0##"), false);
        // For type 40 the column abgewinkelt sets the main boom's angle, and the jib's comes from
        // abgewinkeltbis.
        boom.SetMainAngle(StrToFloatLocale(row.value(u"abgewinkelt")));
        boom.SetJibAngle(StrToFloatLocale(row.value(u"abgewinkeltbis")), false);
        break;
    case 50:
    case 51:
        // The record's main length is the short jib's.
        boom.SetJibLength(Formatted(row, main, "0.0#"), false);
        break;
    case 60:
        boom.SetHeight(Formatted(row, u"auslegerhoehe", "0.00#"), false);
        boom.SetJibAngle(Formatted(row, u"abgewinkelt", "0.0##"), false);
        break;
    default:
        break;
    }
}

// The boom type first, the counterweights before the working area and the
// outrigger base, which act on the parts they set.
void ApplyChartRecord(cKran& crane, const sqlite_fields& row)
{
    cKranChart& chart = *crane.GetChart();
    // A type column that is no integer is passed on as -1.
    chart.SetBoomType(velmarond::StrToIntDef(row.value(u"auslegertyp"), -1));
    chart.SetBoomAddOn(row.value(u"auslegerzusatz"));
    chart.SetBoomOperationMode(row.value(u"betriebsart"));
    chart.SetCounterweight(Formatted(row, u"ballast", "0.0##"));
    chart.SetCentralCounterweight(Formatted(row, u"zentralballast", "0.0##"));
    chart.SetSuspendCounterweight(Formatted(row, u"schwebeballast", "0.0##"));
    chart.SetWorkingArea(row.value(u"arbeitsbereich"));
    chart.SetOutriggerBase(Formatted(row, u"abstuetzbasis", "0.00#"));
    chart.SetTippingLoad(row.value(u"kipplast"));
    // The boom type is asked back from the chart, so the columns are chosen by the type the chart
    // now holds.
    ApplyBoomColumns(*crane.GetBoom(), chart.GetBoomType(), row);
}

} // namespace

cCranes::cCranes(cBase3DObject* parent, cScene* scene, cSqliteDB& db, const cOptions& options)
    : cSceneNode(parent), m_scene(scene), m_db(db), m_options(options)
{
}

cCranes::~cCranes()
{
    // Frees the cranes one after another in list order, while the list and the other members still
    // exist.
    for (std::unique_ptr<cKran>& crane : m_cranes)
        crane.reset();
}

void cCranes::Draw()
{
    for (const std::unique_ptr<cKran>& crane : m_cranes) {
        if (crane->GetVisible())
            crane->Render();
    }
}

QString cCranes::GetClassName() const
{
    return QStringLiteral("cCranes");
}

void cCranes::BuildGeometry()
{
    // Hidden cranes are built too, because SetCraneVisible only sets the flag and refreshes the
    // list; it builds nothing.
    for (const std::unique_ptr<cKran>& crane : m_cranes)
        crane->BuildGeometry();
}

void cCranes::SetOwnerForm(velmarond::IPlanWindow* form) { m_ownerForm = form; }
velmarond::IPlanWindow* cCranes::GetOwnerForm() const { return m_ownerForm; }
cScene* cCranes::GetScene() const { return m_scene; }
int cCranes::Count() const { return static_cast<int>(m_cranes.size()); }
bool cCranes::IsIndex(int index) const { return index >= 0 && index < Count(); }
// The check also turns the active index -1 into null, so GetActiveCrane gives null when no crane
// is active.
cKran* cCranes::GetCrane(int index) const { return IsIndex(index) ? m_cranes[index].get() : nullptr; }
int cCranes::GetActiveIndex() const { return m_activeIndex; }
cKran* cCranes::GetActiveCrane() const { return GetCrane(m_activeIndex); }
bool cCranes::GetShowNumbers() const { return m_showNumbers; }
void cCranes::SetShowNumbers(bool show) { m_showNumbers = show; }

void cCranes::Draw2DViews(const cTerrain* terrain, IDrawLayer* draw, TCanvas* canvas, int view, double viewAngle,
                          int terrainPass)
{
    if (!m_ownerForm || !draw || !canvas)
        return;
    cCranesPlanViews(m_cranes, m_showNumbers).Draw(terrain, *draw, *canvas, view, viewAngle, terrainPass);
}

void cCranes::DrawCraneNumber(bool active, TCanvas* canvas, int index, double x, double y, bool smallFont)
{
    if (canvas)
        cCranesPlanViews::DrawCraneNumber(active, *canvas, index, x, y, smallFont);
}

std::unique_ptr<cKran> cCranes::NewCrane() const
{
    return std::make_unique<cKran>(GetParent(), m_options);
}

void cCranes::Tell(const QString& key, const QString& argument) const
{
    if (m_ownerForm != nullptr)
        m_ownerForm->ShowErrorMessage(key, argument);
}

void cCranes::SaveToPlan(pugi::xml_node planElement) const
{
    for (const std::unique_ptr<cKran>& crane : m_cranes)
        crane->SaveToPlan(planElement);
}

bool cCranes::LoadCraneFromPlan(pugi::xml_node craneElement)
{
    std::unique_ptr<cKran> crane = NewCrane();
    velmarond::CranePlanReport report;
    const bool read = crane->LoadFromPlan(craneElement, m_db, report);
    // Collected before the outcome is tested, so the problems of a crane that is dropped below are
    // kept too.
    m_readProblems << report.problems;
    if (report.notFound)
        Tell(QStringLiteral("msg.notfound"), report.missingCrane);
    if (!read)
        return false;
    // Nothing is activated or listed here; SelectActiveAfterLoad does both once the cranes are in.
    m_cranes.push_back(std::move(crane));
    return true;
}

void cCranes::AppendCrane(std::unique_ptr<cKran> crane)
{
    if (crane)
        m_cranes.push_back(std::move(crane));
}

QStringList cCranes::TakeReadProblems()
{
    return std::exchange(m_readProblems, {});
}

void cCranes::SelectActiveAfterLoad()
{
    if (m_cranes.empty())
        return;
    const auto flagged = std::find_if(m_cranes.begin(), m_cranes.end(),
                                      [](const std::unique_ptr<cKran>& crane) { return crane->GetActive(); });
    // With cranes 2 and 4 flagged, 2 wins and SetActiveCrane clears the flag of 4; with none
    // flagged, crane 0 is taken.
    SetActiveCrane(flagged == m_cranes.end() ? 0 : static_cast<int>(flagged - m_cranes.begin()));
}

void cCranes::SetActiveCrane(int index)
{
    if (m_cranes.empty()) {
        m_activeIndex = -1;
        return;
    }
    if (!IsIndex(index))
        return;
    // All flags are cleared first, so that a single crane carries one afterwards, even when a plan
    // flagged several.
    for (const std::unique_ptr<cKran>& crane : m_cranes)
        crane->SetActive(false);
    m_cranes[index]->SetActive(true);
    // Must be set before the refreshes, because the inspector finds its crane through this index.
    m_activeIndex = index;
    UpdateCraneInspector();
    UpdateCraneList();
}

void cCranes::SetCraneVisible(int index, bool visible)
{
    if (!IsIndex(index))
        return;
    m_cranes[index]->SetVisible(visible);
    UpdateCraneList();
}

bool cCranes::AddCrane(int craneId, int fleetId)
{
    // The crane goes into the list first because LoadCraneData finds it by position. A failed load
    // returns before activating anything, so taking the crane out again leaves the active index
    // valid.
    m_cranes.push_back(NewCrane());
    if (LoadCraneData(Count() - 1, craneId, fleetId))
        return true;
    m_cranes.pop_back();
    return false;
}

bool cCranes::DuplicateCrane(int index)
{
    if (!IsIndex(index))
        return false;
    std::unique_ptr<cKran> copy = NewCrane();
    cPropertyList& list = *copy->GetProperties();
    // This and the colour are read before AssignProperties brings in the source's properties.
    const bool picked = list.Has(kSelectionColor);
    const cColor ownColor = copy->GetSelectionColor();
    copy->AssignProperties(*m_cranes[index]);
    // Picking tells the cranes apart by their colours.
    if (picked)
        list.SetColor(kSelectionColor, ownColor);
    else
        list.Remove(kSelectionColor);
    // The source may be the active crane; its copy must not be flagged beside it.
    copy->SetActive(false);
    // The copied keys name the source's chart; the copy loads it for itself.
    copy->BuildGeometry();
    copy->LoadChartOfConfiguration(m_db);
    m_cranes.push_back(std::move(copy));
    UpdateCraneList();
    return true;
}

void cCranes::DeleteCrane(int index)
{
    if (m_cranes.empty()) {
        m_activeIndex = -1;
        return;
    }
    if (!IsIndex(index))
        return;
    m_cranes.erase(m_cranes.begin() + index);
    // Later cranes close up by one: with crane 3 active, deleting crane 1 makes the index 2,
    // deleting crane 5 leaves it at 3, and deleting crane 3 itself gives -1 rather than a
    // neighbour.
    if (m_cranes.empty() || index == m_activeIndex)
        m_activeIndex = -1;
    else if (index < m_activeIndex)
        --m_activeIndex;
    UpdateCraneList();
}

bool cCranes::MoveCrane(int from, int to)
{
    if (!IsIndex(from) || !IsIndex(to))
        return false;
    // Held by pointer, since positions shift below while the crane object itself stays where it
    // is.
    cKran* active = GetActiveCrane();
    std::unique_ptr<cKran> moved = std::move(m_cranes[from]);
    m_cranes.erase(m_cranes.begin() + from);
    // The target counts in the list without the moved crane: in A B C D, moving 1 to 3 takes B out
    // and puts it at the end, giving A C D B, and moving 3 to 1 gives A D B C. The largest target
    // allowed is thus the end of the shortened list, still a valid place to insert.
    m_cranes.insert(m_cranes.begin() + to, std::move(moved));
    for (int i = 0; active != nullptr && i < Count(); ++i) {
        if (m_cranes[i].get() == active)
            m_activeIndex = i;
    }
    UpdateCraneList();
    return true;
}

void cCranes::MoveCranesToActiveOrigin(const cTerrain* terrain, double a, double b, int mode)
{
    cKran* active = GetActiveCrane();
    if (active == nullptr || m_ownerForm == nullptr || terrain == nullptr)
        return;
    active->SetOriginX(0.0);
    active->SetOriginY(0.0);
    active->SetOriginZ(0.0);
    // The active crane stands at height 0, so the ground at the origin is the zero level: with 2.0
    // there and 3.5 at another crane, that crane is put at 1.5.
    const double ground = terrain->GetHeightAt(0, 0.0);
    for (const std::unique_ptr<cKran>& crane : m_cranes) {
        if (crane.get() == active)
            continue;
        cVector3D origin = crane->GetOrigin();
        if (mode == 0 || mode == 1)
            origin.x += a;
        if (mode == 1)
            origin.z += b;
        if (mode == 2)
            origin.z += a;
        crane->SetOriginX(origin.x);
        crane->SetOriginZ(origin.z);
        // The height is asked for at the shifted x, so that it fits the crane's new place.
        crane->SetOriginY(terrain->GetHeightAt(0, origin.x) - ground);
    }
}

void cCranes::UpdateCraneList()
{
    if (m_ownerForm == nullptr)
        return;
    const int width = m_ownerForm->CraneGridWidth();
    if (width < 0)
        return;
    // An empty list still sends a grid, without widths or rows, so that the window learns that the
    // last crane is gone.
    velmarond::IPlanWindow::CraneGrid grid;
    if (!m_cranes.empty()) {
        // Title and manufacturer share what the four narrow columns leave.
        const int wide = std::max(0, (width - 74) / 2);
        // At a width of 274 each wide column gets (274 - 74) / 2 = 100; below 74 the lower bound
        // keeps it at 0 instead of negative.
        grid.columnWidths = {0, 18, 18, wide, wide, 18};
    }
    for (int r = 0; r < Count(); ++r) {
        const cKran& crane = *m_cranes[r];
        grid.rows << QStringList{QString::number(r),
                                 crane.GetActive() ? QStringLiteral("1") : QStringLiteral("0"),
                                 crane.GetVisible() ? QStringLiteral("1") : QStringLiteral("0"),
                                 crane.GetCraneTitle(),
                                 crane.GetManufacturer(),
                                 QString::number(crane.GetSourceType())};
    }
    m_ownerForm->ShowCraneGrid(grid);
}

bool cCranes::LoadCraneData(int index, int craneId, int fleetId)
{
    cKran* crane = GetCrane(index);
    if (crane == nullptr)
        return false;
    // Loading starts from a reset crane: a record that is not there must
    // not cost the crane its values.
    if (!CraneRecordExists(m_db, craneId) || !crane->LoadFromDB(m_db, craneId)) {
        // A refusal by the crane itself brings its own message key and limit; otherwise the
        // record's id is told as not found.
        if (const velmarond::DimensionTextLimit* limit = crane->LoadRefusal())
            Tell(QString::fromLatin1(limit->messageKey), QString::number(limit->most));
        else
            Tell(QStringLiteral("msg.notfound"), QString::number(craneId));
        return false;
    }
    crane->SetFleetID(fleetId);
    // Follows the crane's own load, since ApplyFleetData takes the colours just loaded as its
    // defaults.
    if (fleetId != -1)
        ApplyFleetData(*crane, fleetId);
    SetActiveCrane(index);
    crane->BuildGeometry();
    return true;
}

void cCranes::ApplyFleetData(cKran& crane, int fleetId)
{
    // Colours the record does not give stay those of the crane model.
    FleetData data;
    data.chassisColor = crane.GetChassis()->GetColorFill();
    data.superstructureColor = crane.GetSuperstructure()->GetColorFill();
    // When the id has no record, the crane still gets an empty registration, mass 0 and foot kind
    // -1; its colours stay.
    ReadFleetData(fleetId, data);
    crane.SetCraneRegistrationNumber(data.registration);
    crane.GetChassis()->SetColorFill(data.chassisColor);
    crane.GetSuperstructure()->SetColorFill(data.superstructureColor);
    crane.SetCraneMass(data.mass);
    cKranOutriggerbase& base = *crane.GetOutriggerbase();
    base.SetFootType(data.footKind);
    base.SetFootLength(data.footLength);
    base.SetFootWidth(data.footWidth);
}

void cCranes::ReadFleetData(int fleetId, FleetData& data)
{
    data.mass = 0.0;
    data.footKind = -1;
    data.footLength = 0.0;
    data.footWidth = 0.0;
    const sqlite_result rows =
        m_db.Query(QStringLiteral("SELECT kennzeichen, sonstiges FROM fuhrpark WHERE id=?;"), {fleetId});
    for (const sqlite_fields& row : rows) {
        data.registration = row.value(u"kennzeichen");
        ReadFleetSettings(row.value(u"sonstiges"), data);
    }
}

void cCranes::ApplyLoadChartConfiguration(int chartId)
{
    cKran* crane = GetActiveCrane();
    if (crane == nullptr)
        return;
    for (const sqlite_fields& row : m_db.Query(QStringLiteral("SELECT * FROM kranlast WHERE id=?;"), {chartId}))
        ApplyChartRecord(*crane, row);
    // The boom setters were told not to rebuild, so the boom is built once here; this also runs
    // when the chart id has no record.
    crane->GetBoom()->Build3D();
}

// A panel returned from here vouches for both a window and an active crane, which is why the
// callers use the two without a check of their own.
velmarond::PlanWindowModel* cCranes::InspectorPanel() const
{
    if (m_ownerForm == nullptr || GetActiveCrane() == nullptr)
        return nullptr;
    return m_ownerForm->CranePanelModel();
}

void cCranes::UpdateCraneInspector()
{
    if (velmarond::PlanWindowModel* panel = InspectorPanel())
        velmarond::RefreshCraneInspector(*GetActiveCrane(), *panel);
}

void cCranes::UpdateLoadInspector()
{
    if (velmarond::PlanWindowModel* panel = InspectorPanel())
        velmarond::RefreshLoadInspector(*GetActiveCrane(), *panel);
}

void cCranes::UpdateChartInspector()
{
    velmarond::PlanWindowModel* panel = InspectorPanel();
    if (panel == nullptr)
        return;
    velmarond::RefreshChartInspector(*GetActiveCrane(), *panel);
    m_ownerForm->UpdateLoadInfoPanel();
}
