#include "files/LoadFileVersion2.h"

#include "core/NumberText.h"
#include "core/cColor.h"
#include "crane/core/cCranes.h"
#include "crane/load/PlanAttributes.h"
#include "files/PlanFileParsing.h"
#include "files/PlanViewSettings.h"
#include "planner/IPlanerWindow.h"
#include "planner/cPlaner.h"
#include "planner/cPrintPage.h"
#include "planner/cProject.h"
#include "planner/cUpdatesLock.h"
#include "platform/WaitCursor.h"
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

class Version2Reader
{
public:
    Version2Reader(cPlaner& plan, const QString& fileName, const QByteArray& source)
        : m_plan(plan), m_window(*plan.OwnerForm), m_fileName(fileName), m_source(source)
    {
    }

    PlanLoadResult Read(const pugi::xml_document* document);

private:
    enum class Step { Next, Failed, UnitMismatch };
    using Apply = Step (Version2Reader::*)(pugi::xml_node);
    struct Row
    {
        const char* name;
        Apply apply;
    };
    using ProjectSetter = void (cProject::*)(const QString&);

    Step ReadElement(pugi::xml_node element);
    void Complete();
    PlanLoadResult Finish(bool readFailed);

    static QString Text(pugi::xml_node element) { return QString::fromUtf8(element.child_value()); }
    Step FromBool(AttributeRead read) const { return read == AttributeRead::Unreadable ? Step::Failed : Step::Next; }
    void Drop(const QString& line) { m_result.Dropped << line; }
    template <class Work>
    Step Guarded(const char* section, Work&& work);

    Step Unit(pugi::xml_node e);
    Step PageIndex(pugi::xml_node e);
    Step ViewOffset(pugi::xml_node e);
    Step Ruler(pugi::xml_node e);
    Step GridDimension(pugi::xml_node e);
    Step ScalaMode(pugi::xml_node e);
    Step OriginCoordinate(pugi::xml_node e);
    Step RotationView(pugi::xml_node e);
    Step PrintPreview(pugi::xml_node e);
    Step Pages(pugi::xml_node e);
    Step ProjectText(pugi::xml_node e, ProjectSetter set);
    Step ProjectNumber(pugi::xml_node e) { return ProjectText(e, &cProject::SetNumber); }
    Step ProjectName(pugi::xml_node e) { return ProjectText(e, &cProject::SetName); }
    Step Orderer(pugi::xml_node e) { return ProjectText(e, &cProject::SetCustomer); }
    Step ContactPerson(pugi::xml_node e) { return ProjectText(e, &cProject::SetContact); }
    Step Telefon(pugi::xml_node e) { return ProjectText(e, &cProject::SetTelephone); }
    Step Fax(pugi::xml_node e) { return ProjectText(e, &cProject::SetFax); }
    Step Street(pugi::xml_node e) { return ProjectText(e, &cProject::SetStreet); }
    Step City(pugi::xml_node e) { return ProjectText(e, &cProject::SetTown); }
    Step Country(pugi::xml_node e) { return ProjectText(e, &cProject::SetCountry); }
    Step Project(pugi::xml_node e);
    Step OpenGL(pugi::xml_node e);
    Step Background(pugi::xml_node e);
    Step Terrain(pugi::xml_node e);
    Step Crane(pugi::xml_node e);
    Step Entities(pugi::xml_node e);
    Step Images(pugi::xml_node e);

    static void ReadVector(pugi::xml_node e, cVector3D& v);

    static const Row kRows[];

    cPlaner& m_plan;
    IPlanerWindow& m_window;
    QString m_fileName;
    QByteArray m_source;
    cPlanReadReport m_report;
    PlanLoadResult m_result;
    int m_craneIndex = 0;
};

// Every child meets every row, in this order; "Project" is met twice.
const Version2Reader::Row Version2Reader::kRows[] = {
    {"FileVersion", nullptr},
    {"Unit", &Version2Reader::Unit},
    {"PageIndex", &Version2Reader::PageIndex},
    {"ViewOffSet", &Version2Reader::ViewOffset},
    {"Ruler", &Version2Reader::Ruler},
    {"GridDimension", &Version2Reader::GridDimension},
    {"ScalaMode", &Version2Reader::ScalaMode},
    {"OriginCoordinate", &Version2Reader::OriginCoordinate},
    {"RotationView", &Version2Reader::RotationView},
    {"PrintPreview", &Version2Reader::PrintPreview},
    {"Pages", &Version2Reader::Pages},
    {"ProjectNumber", &Version2Reader::ProjectNumber},
    {"Project", &Version2Reader::ProjectName},
    {"Orderer", &Version2Reader::Orderer},
    {"ContactPerson", &Version2Reader::ContactPerson},
    {"Telefon", &Version2Reader::Telefon},
    {"Fax", &Version2Reader::Fax},
    {"Street", &Version2Reader::Street},
    {"City", &Version2Reader::City},
    {"Country", &Version2Reader::Country},
    {"Project", &Version2Reader::Project},
    {"OpenGL", &Version2Reader::OpenGL},
    {"BackgroundPicture", &Version2Reader::Background},
    {"Terrain", &Version2Reader::Terrain},
    {"Crane", &Version2Reader::Crane},
    {"DrawItem", &Version2Reader::Entities},
    {"Entities", &Version2Reader::Entities},
    {"ImageStorage", &Version2Reader::Images},
};

// Without a document, the file is parsed here.
PlanLoadResult Version2Reader::Read(const pugi::xml_document* document)
{
    m_plan.SetFileName(m_fileName);
    ScopedWaitCursor wait;
    cUpdatesLock lock(m_plan.UpdatesLocked);
    pugi::xml_document parsed;
    if (!document && ParsePlanFile(parsed, m_fileName))
        document = &parsed;
    if (!document) {
        m_result.outcome = PlanLoadResult::Refused;
        m_result.MessageKey = QStringLiteral("msg.filewrong");
        m_result.Argument = m_fileName;
        return m_result;
    }
    bool readFailed = false;
    for (const pugi::xml_node child : document->document_element().children()) {
        if (child.type() != pugi::node_element)
            continue;
        const Step step = ReadElement(child);
        if (step == Step::UnitMismatch)
            return m_result;
        if (step == Step::Failed) {
            readFailed = true;
            break;
        }
    }
    Complete();
    return Finish(readFailed);
}

Version2Reader::Step Version2Reader::ReadElement(pugi::xml_node element)
{
    const std::string_view name = element.name();
    for (const Row& row : kRows) {
        if (!row.apply || name != row.name)
            continue;
        const Step step = (this->*row.apply)(element);
        if (step != Step::Next)
            return step;
    }
    return Step::Next;
}

// The active crane into the drawing layer and the cascade from its start,
// also when the reading ended early.
void Version2Reader::Complete()
{
    cCranes* cranes = m_plan.Cranes;
    try {
        cranes->SelectActiveAfterLoad();
        if (cranes->Count() > 0)
            m_plan.DrawLayer->SetCrane(cranes->GetActiveCrane());
    } catch (...) {
    }
    try {
        m_plan.UpdateCraneConfiguration(0);
    } catch (...) {
        m_result.MessageKey = QStringLiteral("msg.openfailt");
        Drop(QStringLiteral("Crane configuration"));
    }
}

// A plan read in part is marked modified, so that it is never taken for the
// file it came from.
PlanLoadResult Version2Reader::Finish(bool readFailed)
{
    m_result.Dropped << m_plan.Cranes->TakeReadProblems();
    for (const cPlanReadReport::Item& item : m_report.Items())
        Drop(item.ElementLeftOut
                 ? QStringLiteral("%1 %2").arg(item.Element).arg(item.Index + 1)
                 : QStringLiteral("%1 %2: %3 \"%4\"").arg(item.Element).arg(item.Index + 1)
                       .arg(item.Attribute, item.Text));
    if (readFailed) {
        m_result.MessageKey = QStringLiteral("msg.filewrong");
        m_result.Argument = m_fileName;
    } else if (!m_result.Dropped.isEmpty() && m_result.MessageKey.isEmpty()) {
        m_result.MessageKey = QStringLiteral("msg.plan.partial");
        m_result.Argument = m_result.Dropped.join(QStringLiteral("; "));
    }
    const bool partial = readFailed || !m_result.Dropped.isEmpty();
    m_result.outcome = partial ? PlanLoadResult::Partial : PlanLoadResult::Read;
    m_plan.Modified = partial;
    return m_result;
}

template <class Work>
Version2Reader::Step Version2Reader::Guarded(const char* section, Work&& work)
{
    try {
        work();
    } catch (...) {
        Drop(QString::fromLatin1(section));
    }
    return Step::Next;
}

Version2Reader::Step Version2Reader::Unit(pugi::xml_node e)
{
    if (!IsTextElement(e))
        return Step::Next;
    return RefuseOtherUnit(m_plan.Services(), StrToIntDef(Text(e), 0), m_result) ? Step::UnitMismatch : Step::Next;
}

Version2Reader::Step Version2Reader::PageIndex(pugi::xml_node e)
{
    if (IsTextElement(e))
        m_window.SetViewPageIndex(StrToIntDef(Text(e), 0));
    return Step::Next;
}

void Version2Reader::ReadVector(pugi::xml_node e, cVector3D& v)
{
    ReadNumberAttribute(e, "x", v.x);
    ReadNumberAttribute(e, "y", v.y);
    ReadNumberAttribute(e, "z", v.z);
}

Version2Reader::Step Version2Reader::ViewOffset(pugi::xml_node e)
{
    ReadVector(e, m_plan.ViewOffset);
    return Step::Next;
}

Version2Reader::Step Version2Reader::OriginCoordinate(pugi::xml_node e)
{
    ReadVector(e, m_plan.OriginCoordinate);
    return Step::Next;
}

Version2Reader::Step Version2Reader::Ruler(pugi::xml_node e)
{
    bool show = m_plan.DrawLayer->ShowRuler;
    const AttributeRead read = ReadCheckedBoolAttribute(e, "Show", show);
    if (read == AttributeRead::Read) {
        m_plan.DrawLayer->ShowRuler = show;
        m_window.SetRulerShown(show);
    }
    return FromBool(read);
}

Version2Reader::Step Version2Reader::GridDimension(pugi::xml_node e)
{
    if (!IsTextElement(e))
        return Step::Next;
    int dimension = 0;
    if (!ReadIntText(Text(e), dimension))
        return Step::Failed;
    m_window.SetGridDimension(dimension);
    return Step::Next;
}

Version2Reader::Step Version2Reader::ScalaMode(pugi::xml_node e)
{
    if (IsTextElement(e))
        m_plan.DrawLayer->GridMode = StrToIntDef(Text(e), 0);
    return Step::Next;
}

// The angle is read with "." or the user's separator, so a plan opens with
// the angle it was saved with on any system.
Version2Reader::Step Version2Reader::RotationView(pugi::xml_node e)
{
    QString angle;
    if (ReadAttribute(e, "angle", angle))
        ApplyRotationAngle(m_plan, StrToFloatLocale(angle));
    bool automatically = m_window.RotateAutomatically();
    const AttributeRead read = ReadCheckedBoolAttribute(e, "automatically", automatically);
    if (read == AttributeRead::Read)
        m_window.SetRotateAutomatically(automatically);
    return FromBool(read);
}

Version2Reader::Step Version2Reader::PrintPreview(pugi::xml_node e)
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

Version2Reader::Step Version2Reader::Pages(pugi::xml_node e)
{
    for (const pugi::xml_node page : e.children("Page"))
        if (!m_plan.PrintPage->ReadXml(page))
            return Step::Failed;
    return Step::Next;
}

Version2Reader::Step Version2Reader::ProjectText(pugi::xml_node e, ProjectSetter set)
{
    if (IsTextElement(e))
        (m_plan.Project.get()->*set)(Text(e));
    return Step::Next;
}

Version2Reader::Step Version2Reader::Project(pugi::xml_node e)
{
    return Guarded("Project", [&] {
        if (const int skipped = m_plan.Project->ReadXml(e))
            Drop(QStringLiteral("Project: %1").arg(skipped));
    });
}

Version2Reader::Step Version2Reader::OpenGL(pugi::xml_node e)
{
    return Guarded("OpenGL", [&] {
        m_plan.OpenGL->LoadFromXML(e);
        m_window.SetViewStyleChecked(m_plan.OpenGL->GetDrawMode());
    });
}

// The panorama flag stays as the file has it; the window's controls are
// set from it.
Version2Reader::Step Version2Reader::Background(pugi::xml_node e)
{
    return Guarded("BackgroundPicture", [&] {
        cBackgroundPicture& picture = *m_plan.BackgroundPicture;
        IPlanerWindow& window = m_window;
        picture.LoadFromXML(e, QFileInfo(m_fileName).absolutePath(),
                            [&window](const QString& path) { return window.AskToLoadPicture(path); });
        m_window.ShowBackgroundState(picture.GetVisible(), picture.GetTopVisible());
    });
}

Version2Reader::Step Version2Reader::Terrain(pugi::xml_node e)
{
    return Guarded("Terrain", [&] {
        cTerrain* terrain = m_plan.OpenGL->GetScene()->GetTerrain();
        if (terrain && !terrain->LoadFromXML(e))
            Drop(QStringLiteral("Terrain"));
    });
}

Version2Reader::Step Version2Reader::Crane(pugi::xml_node e)
{
    const int number = ++m_craneIndex;
    return Guarded("Crane", [&] {
        if (!m_plan.Cranes->LoadCraneFromPlan(e))
            Drop(QStringLiteral("Crane %1").arg(number));
    });
}

Version2Reader::Step Version2Reader::Entities(pugi::xml_node e)
{
    return Guarded(e.name(), [&] { m_plan.DrawLayer->GetObjectList()->LoadFromXML(e, m_report); });
}

Version2Reader::Step Version2Reader::Images(pugi::xml_node e)
{
    return Guarded("ImageStorage", [&] {
        for (const QString& name : m_plan.ImageStorage->LoadFromXML(e, m_source))
            Drop(QStringLiteral("ImageStorage: %1").arg(name));
    });
}

} // namespace

namespace {

PlanLoadResult ReadVersion2(cPlaner* plan, const QString& fileName, const pugi::xml_document* document,
                            const QByteArray& source)
{
    PlanLoadResult result;
    result.outcome = PlanLoadResult::Missing;
    if (!plan || !plan->OwnerForm || !QFileInfo(fileName).isFile())
        return result;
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
