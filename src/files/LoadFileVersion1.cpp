/*
 * Reads a version 1 plan document into the current plan by offering each element to a chain of
 * readers: crane positions, drawing items, view angle, a table of plan settings, project fields,
 * and last the root crane and the load values. Position cranes and drawing items are built as they
 * are met, while the root crane gathers its values from elements spread over the document.
 * Complete then looks the root crane up, appends it, makes it active and runs the configuration. A
 * crane or drawing item that fails is dropped by name, whereas a setting of the wrong kind returns
 * Step::Failed.
 */
#include "files/LoadFileVersion1.h"

#include "core/NumberText.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "crane/load/PlanAttributes.h"
#include "files/cPlanFileReader.h"
#include "files/PlanViewSettings.h"
#include "files/cVersion1Crane.h"
#include "files/cVersion1DrawItems.h"
#include "files/cVersion1LoadValues.h"
#include "planner/IPlanerWindow.h"
#include "planner/cPlaner.h"
#include "planner/cProject.h"
#include "platform/PlanWindowModel.h"
#include "scene/cOpenGL.h"
#include "scene/cScene.h"
#include "scene/cTerrain.h"
#include "site/cBackgroundPicture.h"
#include "site/cDraw.h"

#include <cstring>
#include <memory>
#include <optional>

using namespace velmarond;

namespace {

class Version1Reader : public cPlanFileReader
{
public:
    // The root crane exists before the first element is read because its values arrive one by one
    // among the plan's own. It joins the plan's list only in Complete.
    Version1Reader(cPlaner& plan, const QString& fileName)
        : cPlanFileReader(plan, fileName), m_root(plan.Cranes->NewCrane(), cVersion1Crane::Form::Root)
    {
    }

private:
    using Apply = Step (Version1Reader::*)(const QString& text);
    // Ties an element name to the member function that takes its text, so a new plain setting
    // needs only a handler and a row in kRows.
    struct Row
    {
        const char* name;
        Apply apply;
    };
    using TerrainSetter = void (cTerrain::*)(double);

    Step ReadElement(pugi::xml_node element) override;
    void Complete() override;
    Step ReadCraneElement(pugi::xml_node element);
    void ReadPosition(pugi::xml_node element);
    void ReadDrawItem(pugi::xml_node element);
    bool CompleteCrane(cVersion1Crane& crane, const QString& what);

    Step PageIndex(const QString& text);
    Step PanoramaName(const QString& text);
    Step PanoramaShown(const QString& text);
    Step OriginX(const QString& text) { m_plan.OriginCoordinate.x = StrToFloatLocale(text); return Step::Next; }
    Step OriginY(const QString& text) { m_plan.OriginCoordinate.y = StrToFloatLocale(text); return Step::Next; }
    Step OriginZ(const QString& text) { m_plan.OriginCoordinate.z = StrToFloatLocale(text); return Step::Next; }
    Step AutomaticTelescope(const QString& text);
    Step RotateAutomatically(const QString& text);
    Step TerrainType(const QString& text);
    Step TerrainNumber(const QString& text, TerrainSetter set);
    Step BaseHeight(const QString& t) { return TerrainNumber(t, &cTerrain::SetBaseHeight); }
    Step Height1(const QString& t) { return TerrainNumber(t, &cTerrain::SetHeight1); }
    Step Length1(const QString& t) { return TerrainNumber(t, &cTerrain::SetLength1); }
    Step Length2(const QString& t) { return TerrainNumber(t, &cTerrain::SetLength2); }
    void RotationAngle(pugi::xml_node element);

    static const Row kRows[];
    static const ProjectField kProjectFields[];

    cVersion1Crane m_root;
    // One set of load values serves all cranes of the file: each position crane and the root crane
    // take from it in CompleteCrane.
    cVersion1LoadValues m_loadValues;
    cVersion1DrawItems m_drawItems;
    // Both numbers are raised before an element is read, dropped ones included, so "drawitem 3" is
    // the third drawitem of the file.
    int m_positions = 0;
    int m_items = 0;
    // The plan's automatic-telescope choice; the root crane's chart takes
    // it before the cascade, which refreshes the panel from the chart.
    std::optional<bool> m_automaticTelescope;
};

// The plan's own text elements, then the project's. The crane's names, the
// load's and the hook's come after them; "rotateviewangle" and the
// containers are read apart.
const Version1Reader::Row Version1Reader::kRows[] = {
    {"Unit", &Version1Reader::Unit},
    {"aktpageindex", &Version1Reader::PageIndex},
    {"backgroundpicname", &Version1Reader::PanoramaName},
    {"backgroundpicview", &Version1Reader::PanoramaShown},
    {"rastergroesse", &Version1Reader::GridDimension},
    {"ScalaMode", &Version1Reader::GridMode},
    {"UrsprungKoordX", &Version1Reader::OriginX},
    {"UrsprungKoordY", &Version1Reader::OriginY},
    {"UrsprungKoordZ", &Version1Reader::OriginZ},
    {"autobesttelescope", &Version1Reader::AutomaticTelescope},
    {"autorotate", &Version1Reader::RotateAutomatically},
    {"gelaendetyp", &Version1Reader::TerrainType},
    {"gelaendeAutokranhoehenkote", &Version1Reader::BaseHeight},
    {"gelaendeAnstiegshoehe", &Version1Reader::Height1},
    {"gelaendeLaenge1", &Version1Reader::Length1},
    {"gelaendeLaenge2", &Version1Reader::Length2},
};

const cPlanFileReader::ProjectField Version1Reader::kProjectFields[] = {
    {"bauvorhaben", &cProject::SetName},       {"auftraggeber", &cProject::SetCustomer},
    {"ansprechpartner", &cProject::SetContact}, {"telefon", &cProject::SetTelephone},
    {"fax", &cProject::SetFax},                 {"strasse", &cProject::SetStreet},
    {"ort", &cProject::SetTown},                {"land", &cProject::SetCountry},
};

// The comparison is exact and minds upper and lower case, as the names mix both: "ScalaMode" but
// "aktpageindex".
bool Is(pugi::xml_node element, const char* name)
{
    return std::strcmp(element.name(), name) == 0;
}

cPlanFileReader::Step Version1Reader::ReadElement(pugi::xml_node element)
{
    if (Is(element, "craneposition")) {
        ReadPosition(element);
        return Step::Next;
    }
    if (Is(element, "drawitem")) {
        ReadDrawItem(element);
        return Step::Next;
    }
    if (Is(element, "rotateviewangle")) {
        RotationAngle(element);
        return Step::Next;
    }
    for (const Row& row : kRows) {
        // A known setting without text is done with here: it keeps its present value and is not
        // offered to the readers below.
        if (Is(element, row.name))
            return IsTextElement(element) ? (this->*row.apply)(Text(element)) : Step::Next;
    }
    if (ReadProjectField(kProjectFields, element))
        return Step::Next;
    return ReadCraneElement(element);
}

cPlanFileReader::Step Version1Reader::ReadCraneElement(pugi::xml_node element)
{
    bool failed = false;
    // The root crane has the first claim; the load values see only what it does not know. The
    // second result is ignored, so an element neither of them knows passes without effect.
    if (!m_root.ReadElement(element, failed))
        m_loadValues.ReadElement(element, failed);
    // Refused load values are named as dropped whether or not the element also ends the reading.
    for (const QString& refused : m_loadValues.TakeRefused())
        Drop(refused);
    return failed ? Step::Failed : Step::Next;
}

cPlanFileReader::Step Version1Reader::PageIndex(const QString& text)
{
    return WindowNumber(text, &IPlanerWindow::SetViewPageIndex);
}

cPlanFileReader::Step Version1Reader::PanoramaName(const QString& text)
{
    m_plan.BackgroundPicture->LoadPanorama(text);
    return Step::Next;
}

cPlanFileReader::Step Version1Reader::PanoramaShown(const QString& text)
{
    bool shown = false;
    if (!ReadBoolText(text, shown))
        return Step::Failed;
    cBackgroundPicture& picture = *m_plan.BackgroundPicture;
    picture.SetVisible(shown);
    // The window gets what the picture reports after the change, not the value from the text.
    m_window.ShowBackgroundState(picture.GetVisible(), picture.GetTopVisible());
    return Step::Next;
}

cPlanFileReader::Step Version1Reader::AutomaticTelescope(const QString& text)
{
    bool automatic = false;
    if (!ReadBoolText(text, automatic))
        return Step::Failed;
    // The choice is kept even when there is no crane panel to show it, since Complete still needs
    // it for the root crane's chart.
    m_automaticTelescope = automatic;
    if (PlanWindowModel* panel = m_window.CranePanelModel())
        panel->SetChecked(QStringLiteral("nxchkAutomaticBestTelescope"), automatic);
    return Step::Next;
}

cPlanFileReader::Step Version1Reader::RotateAutomatically(const QString& text)
{
    bool down = false;
    if (!ReadBoolText(text, down))
        return Step::Failed;
    m_window.SetRotateAutomatically(down);
    return Step::Next;
}

cPlanFileReader::Step Version1Reader::TerrainType(const QString& text)
{
    int type = 0;
    if (!ReadIntText(text, type))
        return Step::Failed;
    // The text is checked before this, so a type that is no integer fails the reading even when
    // the scene has no terrain.
    if (cTerrain* terrain = m_plan.OpenGL->GetScene()->GetTerrain())
        terrain->SetType(type);
    return Step::Next;
}

// Serves the four terrain heights and lengths, which differ only in the setter passed in. Unlike
// TerrainType it does not fail the reading, and without a terrain the text is not even converted.
cPlanFileReader::Step Version1Reader::TerrainNumber(const QString& text, TerrainSetter set)
{
    if (cTerrain* terrain = m_plan.OpenGL->GetScene()->GetTerrain())
        (terrain->*set)(StrToFloatLocale(text));
    return Step::Next;
}

// Old files hold the angle with "." or with ","; either is read. The track
// bar follows the angle also when the element holds no text.
void Version1Reader::RotationAngle(pugi::xml_node element)
{
    // Starting from the present angle means that an element without text applies that angle again.
    // With text, "45,5" becomes "45.5" before the conversion.
    double angle = m_plan.DrawLayer->ViewAngle;
    if (IsTextElement(element))
        angle = StrToFloatLocale(Text(element).replace(QLatin1Char(','), QLatin1Char('.')));
    ApplyRotationAngle(m_plan, angle);
}

// A crane whose element cannot be read, or that the crane database does
// not hold, is left out; the plan keeps every other.
void Version1Reader::ReadPosition(pugi::xml_node element)
{
    const QString what = QStringLiteral("craneposition %1").arg(++m_positions);
    try {
        cVersion1Crane crane(m_plan.Cranes->NewCrane(), cVersion1Crane::Form::Position);
        // Hidden is the starting state, set before the children are read so that it cannot
        // overwrite anything they set.
        crane.Crane().SetVisible(false);
        for (const pugi::xml_node child : element.children()) {
            bool failed = false;
            // A failure counts only for an element the crane knows; unknown children are passed
            // over. The first failure drops the whole crane, which has not been appended yet.
            if (child.type() == pugi::node_element && crane.ReadElement(child, failed) && failed) {
                Drop(what);
                return;
            }
        }
        if (!CompleteCrane(crane, what))
            return;
        // The telescopes are chosen once the crane is looked up and loaded, and before TakeCrane
        // hands it to the plan's list.
        crane.SelectTelescopes(*m_plan.Services().Database);
        m_plan.Cranes->AppendCrane(crane.TakeCrane());
    } catch (...) {
        // An exception is held here so that one broken crane does not end the reading of the plan.
        Drop(what);
    }
}

void Version1Reader::ReadDrawItem(pugi::xml_node element)
{
    const int number = ++m_items;
    try {
        // The items are read straight into the draw layer's object list. An unreadable view is
        // reported with its text, a failed item by its number alone, and other outcomes need no
        // message.
        switch (m_drawItems.Read(element, *m_plan.DrawLayer->GetObjectList())) {
        case cVersion1DrawItems::Outcome::Failed:
            Drop(QStringLiteral("drawitem %1").arg(number));
            break;
        case cVersion1DrawItems::Outcome::ViewUnreadable:
            Drop(QStringLiteral("drawitem %1: viewin \"%2\"")
                     .arg(QString::number(number), m_drawItems.UnreadableView()));
            break;
        default:
            break;
        }
    } catch (...) {
        Drop(QStringLiteral("drawitem %1").arg(number));
    }
}

// Looks the crane up and loads it with the plan's load and hook values read
// so far; a crane not found is told and left out.
bool Version1Reader::CompleteCrane(cVersion1Crane& crane, const QString& what)
{
    if (!crane.Identify(*m_plan.Services().Database)) {
        m_window.ShowErrorMessage(QStringLiteral("msg.notfound"), crane.NotFoundArgument());
        // The window tells of each crane not found, but only one whose HasValues is true is also
        // listed as dropped.
        if (crane.HasValues())
            Drop(QStringLiteral("%1: %2").arg(what, crane.NotFoundArgument()));
        return false;
    }
    // The position of an element in the file matters: a load value that follows a craneposition
    // still reaches the root crane, but no longer that position's crane.
    m_loadValues.ApplyTo(crane.Crane(), crane.HasOwnLoadAngle());
    return true;
}

// The root crane last, made active, and the configuration cascade for it;
// its telescope choice once the cascade has loaded its chart.
void Version1Reader::Complete()
{
    try {
        // When the root crane is not found, the active crane and the configuration stay as they
        // are, and the position cranes already added remain.
        if (!CompleteCrane(m_root, QStringLiteral("Crane")))
            return;
        // This needs the chart of the crane just completed and has to come before
        // UpdateCraneConfiguration, which would otherwise show the chart's earlier choice in the
        // panel.
        if (m_automaticTelescope)
            m_root.Crane().GetChart()->SetAutomaticTelescope(*m_automaticTelescope);
        cCranes& cranes = *m_plan.Cranes;
        cranes.AppendCrane(m_root.TakeCrane());
        // The root crane was just appended, so it is the last one: with two cranes already in the
        // list it gets index 2. The draw layer is given the same crane before the configuration
        // runs.
        cranes.SetActiveCrane(cranes.Count() - 1);
        m_plan.DrawLayer->SetCrane(cranes.GetActiveCrane());
        m_plan.UpdateCraneConfiguration(0);
        m_plan.UpdatesLocked = true;
        // This runs on m_root after TakeCrane gave the crane away, so cVersion1Crane must still be
        // able to reach the crane then. The inspector is updated last, so that it follows the
        // selection.
        m_root.SelectTelescopes(*m_plan.Services().Database);
        cranes.UpdateChartInspector();
    } catch (...) {
        // An exception for the root crane also sets the message of the result, while one for a
        // position crane only drops that crane. What was appended before the exception is not
        // taken back.
        m_result.MessageKey = QStringLiteral("msg.openfailt");
        Drop(QStringLiteral("Crane"));
    }
}

} // namespace

PlanLoadResult LoadFileVersion1(cPlaner* plan, const QString& fileName)
{
    // This check must come first: the reader's constructor uses the plan at once to make the root
    // crane, so a null plan must not get that far.
    if (!cPlanFileReader::CanRead(plan, fileName))
        return cPlanFileReader::Missing();
    return Version1Reader(*plan, fileName).Read(nullptr);
}
