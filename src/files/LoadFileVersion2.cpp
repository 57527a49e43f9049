/*
 * Fills a plan from a parsed plan file. Both public functions lead to ReadVersion2, which checks
 * that there is a plan window and a file, then lets the base class pass the elements one at a time
 * to Version2Reader::ReadElement. There the element name is looked up in fixed tables, plain
 * values first and sections last: a bad plain value can end the reading, a failed section is only
 * noted. Notes gather in the result, the cranes and m_report until Complete, run after the
 * elements, settles the cranes and turns the notes into lines of Dropped.
 */
#include "files/LoadFileVersion2.h"

#include "core/NumberText.h"
#include "core/cColor.h"
#include "crane/core/cCranes.h"
#include "crane/load/PlanAttributes.h"
#include "files/cPlanFileReader.h"
#include "files/PlanViewSettings.h"
#include "planner/IPlanerWindow.h"
#include "planner/cPlaner.h"
#include "planner/cPrintPage.h"
#include "planner/cProject.h"
#include "scene/cOpenGL.h"
#include "scene/cScene.h"
#include "scene/cTerrain.h"
#include "site/SiteXml.h"
#include "site/cBackgroundPicture.h"
#include "site/cDraw.h"
#include "site/cImageStorage.h"
#include "site/cObjectList.h"
#include "site/cPlanReadReport.h"

#include <QFileInfo>
#include <string_view>

using namespace velmarond;

namespace {

// Lives for one reading: m_report and m_craneIndex start empty and are never reset, so a second
// file needs a second reader.
class Version2Reader : public cPlanFileReader
{
public:
    Version2Reader(cPlaner& plan, const QString& fileName, const QByteArray& source)
        : cPlanFileReader(plan, fileName), m_source(source)
    {
    }

private:
    // Pairs an element name with what to do for it. Apply is a pointer to a method or to a data
    // member, so adding an element means adding a table row and, where needed, a method of the
    // matching signature.
    template <class Apply>
    struct Row
    {
        const char* name;
        Apply apply;
    };
    // A plan-level value from a text element, or from an element's
    // attributes and children; either may end the reading.
    using TextValue = Row<Step (Version2Reader::*)(const QString&)>;
    using ElementValue = Row<Step (Version2Reader::*)(pugi::xml_node)>;
    // A point of the plan from the attributes "x", "y" and "z", each kept
    // when missing.
    using PointValue = Row<cVector3D cPlaner::*>;
    // A section its owner reads; a failure there leaves out only the section.
    using Section = Row<void (Version2Reader::*)(pugi::xml_node)>;

    Step ReadElement(pugi::xml_node element) override;
    void Complete() override;
    void TellLeftOut();

    // Only an Unreadable attribute ends the reading; any other outcome goes on to the next
    // element.
    Step FromBool(AttributeRead read) const { return read == AttributeRead::Unreadable ? Step::Failed : Step::Next; }
    void Guarded(pugi::xml_node element, void (Version2Reader::*read)(pugi::xml_node));

    Step PageIndex(const QString& text);
    Step Ruler(pugi::xml_node e);
    Step RotationView(pugi::xml_node e);
    Step PrintPreview(pugi::xml_node e);
    Step Pages(pugi::xml_node e);

    void Project(pugi::xml_node e);
    void OpenGL(pugi::xml_node e);
    void Background(pugi::xml_node e);
    void Terrain(pugi::xml_node e);
    void Crane(pugi::xml_node e);
    void Entities(pugi::xml_node e);
    void Images(pugi::xml_node e);

    static void ReadVector(pugi::xml_node e, cVector3D& v);

    static const TextValue kTextValues[];
    static const PointValue kPointValues[];
    static const ElementValue kElementValues[];
    static const ProjectField kProjectFields[];
    static const Section kSections[];

    // Handed to the image storage. QByteArray shares its data on copying, so this holds the
    // caller's bytes without duplicating them; it is empty when Read parses the file itself.
    QByteArray m_source;
    // Filled by Entities while elements are read and emptied into Dropped only in TellLeftOut.
    cPlanReadReport m_report;
    int m_craneIndex = 0;
};

// "FileVersion" has chosen this reader already. Every child meets the
// values, the project fields and then the sections; "Project" is met twice,
// as the project's name and as its section.
const Version2Reader::TextValue Version2Reader::kTextValues[] = {
    {"Unit", &Version2Reader::Unit},
    {"PageIndex", &Version2Reader::PageIndex},
    {"GridDimension", &Version2Reader::GridDimension},
    {"ScalaMode", &Version2Reader::GridMode},
};

const Version2Reader::PointValue Version2Reader::kPointValues[] = {
    {"ViewOffSet", &cPlaner::ViewOffset},
    {"OriginCoordinate", &cPlaner::OriginCoordinate},
};

const Version2Reader::ElementValue Version2Reader::kElementValues[] = {
    {"Ruler", &Version2Reader::Ruler},
    {"RotationView", &Version2Reader::RotationView},
    {"PrintPreview", &Version2Reader::PrintPreview},
    {"Pages", &Version2Reader::Pages},
};

const cPlanFileReader::ProjectField Version2Reader::kProjectFields[] = {
    {"ProjectNumber", &cProject::SetNumber}, {"Project", &cProject::SetName},
    {"Orderer", &cProject::SetCustomer},     {"ContactPerson", &cProject::SetContact},
    {"Telefon", &cProject::SetTelephone},    {"Fax", &cProject::SetFax},
    {"Street", &cProject::SetStreet},        {"City", &cProject::SetTown},
    {"Country", &cProject::SetCountry},
};

const Version2Reader::Section Version2Reader::kSections[] = {
    {"Project", &Version2Reader::Project},
    {"OpenGL", &Version2Reader::OpenGL},
    {"BackgroundPicture", &Version2Reader::Background},
    {"Terrain", &Version2Reader::Terrain},
    {"Crane", &Version2Reader::Crane},
    {"DrawItem", &Version2Reader::Entities},
    {"Entities", &Version2Reader::Entities},
    {"ImageStorage", &Version2Reader::Images},
};

// The first three tables return on a match, so a name listed there never reaches the project
// fields or the sections. An element that no table names is passed over and the reading goes on.
cPlanFileReader::Step Version2Reader::ReadElement(pugi::xml_node element)
{
    const std::string_view name = element.name();
    for (const TextValue& row : kTextValues)
        if (name == row.name)
            return IsTextElement(element) ? (this->*row.apply)(Text(element)) : Step::Next;
    for (const PointValue& row : kPointValues)
        if (name == row.name) {
            ReadVector(element, m_plan.*row.apply);
            return Step::Next;
        }
    for (const ElementValue& row : kElementValues)
        if (name == row.name)
            return (this->*row.apply)(element);
    // The result is ignored on purpose of the flow: "Project" must go on to the sections even
    // after it matched a field here.
    ReadProjectField(kProjectFields, element);
    for (const Section& row : kSections)
        if (name == row.name)
            Guarded(element, row.apply);
    return Step::Next;
}

// The active crane into the drawing layer and the cascade from its start,
// also when the reading ended early; then what was left out.
void Version2Reader::Complete()
{
    cCranes* cranes = m_plan.Cranes;
    // Each step has its own try, so a failure while choosing the active crane still lets the
    // configuration update and the report run.
    try {
        cranes->SelectActiveAfterLoad();
        if (cranes->Count() > 0)
            m_plan.DrawLayer->SetCrane(cranes->GetActiveCrane());
    } catch (...) {
    }
    try {
        m_plan.UpdateCraneConfiguration(0);
    } catch (...) {
        // Finish keeps this key unless a plan-level value failed too, in which case
        // "msg.filewrong" replaces it. The dropped line makes the outcome Partial either way.
        m_result.MessageKey = QStringLiteral("msg.openfailt");
        Drop(QStringLiteral("Crane configuration"));
    }
    TellLeftOut();
}

// Every crane value, object and picture left out, for the reading's report.
void Version2Reader::TellLeftOut()
{
    m_result.Dropped << m_plan.Cranes->TakeReadProblems();
    // Index counts from 0 and the report from 1, so the item with Index 0 is told as number 1. The
    // attribute and its text go in with a single arg call, so a "%1" inside the file's text is not
    // taken for a place to fill.
    for (const cPlanReadReport::Item& item : m_report.Items())
        Drop(item.ElementLeftOut
                 ? QStringLiteral("%1 %2").arg(item.Element).arg(item.Index + 1)
                 : QStringLiteral("%1 %2: %3 \"%4\"").arg(item.Element).arg(item.Index + 1)
                       .arg(item.Attribute, item.Text));
}

// Turns an exception of a section into one dropped line with the element's name. What the section
// had stored before it threw stays in the plan, and the next element is read as usual.
void Version2Reader::Guarded(pugi::xml_node element, void (Version2Reader::*read)(pugi::xml_node))
{
    try {
        (this->*read)(element);
    } catch (...) {
        Drop(QString::fromLatin1(element.name()));
    }
}

cPlanFileReader::Step Version2Reader::PageIndex(const QString& text)
{
    // Text that is no number selects page 0; unlike the grid dimension it does not end the
    // reading.
    m_window.SetViewPageIndex(StrToIntDef(text, 0));
    return Step::Next;
}

void Version2Reader::ReadVector(pugi::xml_node e, cVector3D& v)
{
    ReadNumberAttribute(e, "x", v.x);
    ReadNumberAttribute(e, "y", v.y);
    ReadNumberAttribute(e, "z", v.z);
}

cPlanFileReader::Step Version2Reader::Ruler(pugi::xml_node e)
{
    // Starts from the present state and is written back only after a successful read, so a missing
    // attribute touches neither the layer nor the window.
    bool show = m_plan.DrawLayer->ShowRuler;
    const AttributeRead read = ReadCheckedBoolAttribute(e, "Show", show);
    if (read == AttributeRead::Read) {
        m_plan.DrawLayer->ShowRuler = show;
        m_window.SetRulerShown(show);
    }
    return FromBool(read);
}

// The angle is read with "." or the user's separator, so a plan opens with
// the angle it was saved with on any system.
cPlanFileReader::Step Version2Reader::RotationView(pugi::xml_node e)
{
    QString angle;
    if (ReadAttribute(e, "angle", angle))
        ApplyRotationAngle(m_plan, StrToFloatLocale(angle));
    // Must follow the angle: moving the track bar switches the automatic rotation off, and the
    // file's flag has to be applied after that. A missing flag leaves the state the angle
    // produced.
    bool automatically = m_window.RotateAutomatically();
    const AttributeRead read = ReadCheckedBoolAttribute(e, "automatically", automatically);
    if (read == AttributeRead::Read)
        m_window.SetRotateAutomatically(automatically);
    return FromBool(read);
}

cPlanFileReader::Step Version2Reader::PrintPreview(pugi::xml_node e)
{
    struct FlagName
    {
        const char* name;
        bool cPrintPage::*flag;
    };
    static const FlagName flags[] = {
        {"ShowDateTime", &cPrintPage::DateTime}, {"ShowDocumentName", &cPrintPage::DocumentName},
        {"ShowFooter", &cPrintPage::Footer},     {"ShowLogo", &cPrintPage::Logo},
        {"ShowProject", &cPrintPage::Project},   {"ShowDetails", &cPrintPage::Details},
        {"ShowDBCraneTitle", &cPrintPage::UseObjTitle},
        {"ShowDBManufacturerTitle", &cPrintPage::UseObjManufacturer}};
    cPrintPage& page = *m_plan.PrintPage;
    QString text;
    if (ReadAttribute(e, "Footer", text))
        page.SetFooterText(text);
    // Each flag is read straight into the page. At the first unreadable one the method stops, so
    // the flags before it and the footer text stay set while the titles and "Text" children are
    // not read.
    for (const FlagName& flag : flags)
        if (ReadCheckedBoolAttribute(e, flag.name, page.*flag.flag) == AttributeRead::Unreadable)
            return Step::Failed;
    if (ReadAttribute(e, "UserCraneTitle", text))
        page.SetObjTitle(text);
    if (ReadAttribute(e, "UserManufacturerTitle", text))
        page.SetObjManufacturer(text);
    for (const pugi::xml_node child : e.children("Text"))
        if (!page.Text->ReadXml(child))
            return Step::Failed;
    return Step::Next;
}

cPlanFileReader::Step Version2Reader::Pages(pugi::xml_node e)
{
    // Every "Page" child goes to the same print page object, in document order; the first one
    // refused ends the reading of the whole plan.
    for (const pugi::xml_node page : e.children("Page"))
        if (!m_plan.PrintPage->ReadXml(page))
            return Step::Failed;
    return Step::Next;
}

void Version2Reader::Project(pugi::xml_node e)
{
    // Zero means nothing was skipped; a result of 2 is reported as "Project: 2".
    if (const int skipped = m_plan.Project->ReadXml(e))
        Drop(QStringLiteral("Project: %1").arg(skipped));
}

void Version2Reader::OpenGL(pugi::xml_node e)
{
    m_plan.OpenGL->LoadFromXML(e);
    // Taken from the scene after loading, so the checked view style matches the mode in force and
    // not the one before.
    m_window.SetViewStyleChecked(m_plan.OpenGL->GetDrawMode());
}

// The panorama flag stays as the file has it; the window's controls are
// set from it.
void Version2Reader::Background(pugi::xml_node e)
{
    cBackgroundPicture& picture = *m_plan.BackgroundPicture;
    IPlanerWindow& window = m_window;
    // The plan file's folder goes along with the picture's element, and the lambda lets the
    // picture put its question to the user through the plan window.
    picture.LoadFromXML(e, QFileInfo(m_fileName).absolutePath(),
                        [&window](const QString& path) { return window.AskToLoadPicture(path); });
    m_window.ShowBackgroundState(picture.GetVisible(), picture.GetTopVisible());
}

void Version2Reader::Terrain(pugi::xml_node e)
{
    cTerrain* terrain = m_plan.OpenGL->GetScene()->GetTerrain();
    // A scene without terrain passes over the element silently; only a terrain that refuses its
    // data is reported.
    if (terrain && !terrain->LoadFromXML(e))
        Drop(QStringLiteral("Terrain"));
}

void Version2Reader::Crane(pugi::xml_node e)
{
    // Counted before loading, so the number is the crane's place in the file: if the second of
    // three fails, "Crane 2" is reported and the last is still number 3.
    const int number = ++m_craneIndex;
    if (!m_plan.Cranes->LoadCraneFromPlan(e))
        Drop(QStringLiteral("Crane %1").arg(number));
}

void Version2Reader::Entities(pugi::xml_node e)
{
    m_plan.DrawLayer->GetObjectList()->LoadFromXML(e, m_report);
}

void Version2Reader::Images(pugi::xml_node e)
{
    for (const QString& name : m_plan.ImageStorage->LoadFromXML(e, m_source))
        Drop(QStringLiteral("ImageStorage: %1").arg(name));
}

} // namespace

namespace {

PlanLoadResult ReadVersion2(cPlaner* plan, const QString& fileName, const pugi::xml_document* document,
                            const QByteArray& source)
{
    // Must come before the reader is built, since its base class dereferences the plan and its
    // window in the constructor. The file has to exist even when its document is parsed already.
    if (!cPlanFileReader::CanRead(plan, fileName))
        return cPlanFileReader::Missing();
    return Version2Reader(*plan, fileName, source).Read(document);
}

} // namespace

PlanLoadResult LoadFileVersion2(cPlaner* plan, const QString& fileName)
{
    return ReadVersion2(plan, fileName, nullptr, QByteArray());
}

PlanLoadResult LoadFileVersion2(cPlaner* plan, const QString& fileName, const pugi::xml_document& document,
                                const QByteArray& source)
{
    return ReadVersion2(plan, fileName, &document, source);
}
