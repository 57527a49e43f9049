/*
 * Holds one open plan together: it builds the plan's objects, writes the plan as XML, reads it
 * back, and hands crane, view, chart and print requests to helpers built for the length of a call.
 * Saving runs from SaveToFile through SaveToPieces to a single file write; loading runs from
 * LoadFromFile through OpenByVersion to a version reader and then FinishLoad. The scene owns the
 * drawing layer and the cranes, while DrawLayer and Cranes are plain pointers to them, so the
 * order of construction and destruction matters. The window may be absent, and then neither
 * loading nor saving to a file goes ahead.
 */
#include "planner/cPlaner.h"


#include "app/cApp.h"
#include "app/cLastOpenFiles.h"
#include "language/cLanguage.h"
#include "core/NumberText.h"
#include "crane/core/cCranes.h"
#include "crane/load/PlanAttributes.h"
#include "db/cSqliteDB.h"
#include "files/LoadFileVersion1.h"
#include "files/LoadFileVersion2.h"
#include "files/PlanFileParsing.h"
#include "planner/ChartTableDrawing.h"
#include "planner/DrawObjectInspectorRules.h"
#include "planner/IPlanerWindow.h"
#include "planner/PlanFolders.h"
#include "planner/PlanViewDrawing.h"
#include "planner/PrintJob.h"
#include "planner/PrintPictures.h"
#include "planner/PrintSymbols.h"
#include "planner/cCraneActivation.h"
#include "planner/cMeasurementsViewDrawing.h"
#include "planner/cOutriggerLoadReport.h"
#include "planner/cPlanCranes.h"
#include "planner/cPrintPage.h"
#include "planner/cProject.h"
#include "planner/cUpdatesLock.h"
#include "platform/SafeSave.h"
#include "platform/WaitCursor.h"
#include "scene/cGLParam.h"
#include "scene/cOpenGL.h"
#include "scene/cScene.h"
#include "scene/cTerrain.h"
#include "site/SiteXml.h"
#include "site/cBackgroundPicture.h"
#include "site/cDraw.h"
#include "site/cImage.h"
#include "site/cImageStorage.h"
#include "site/cImageStorageWriter.h"
#include "site/cObjectList.h"

#include <QFileInfo>
#include <string_view>

using namespace velmarond;

namespace {

// Goes into the saved plan as it stands, between the XML declaration and the root element, so
// rewording it changes the files written.
constexpr const char* kComment = "This is a automate created XML File. Please change nothing!";

// Appends a new child on each call without looking for one of the same name; a second call with
// the same name leaves two elements, of which FindVersionText, for one, reads only the first.
void AppendText(pugi::xml_node root, const char* name, int value)
{
    WriteText(root.append_child(name), QString::number(value));
}

void AppendVector(pugi::xml_node root, const char* name, const cVector3D& v)
{
    pugi::xml_node element = root.append_child(name);
    WriteFixedAttribute(element, "x", v.x);
    WriteFixedAttribute(element, "y", v.y);
    WriteFixedAttribute(element, "z", v.z);
}

// Runs one section writer; false when it failed in any way.
template <class Writer>
bool WriteSection(Writer&& write)
{
    // An exception becomes false here, so the chain in SaveToPieces stops at the first section
    // that fails and no half-written document goes on.
    try {
        write();
        return true;
    } catch (...) {
        return false;
    }
}

// The text after the last "/", "\" or ":".
QString CaptionOf(const QString& fileName)
{
    // lastIndexOf gives -1 for a separator that does not occur, so the largest of the three is the
    // last separator present. For "C:\plans\a.xml" they are -1, 8 and 1, the cut is 8 and the
    // caption "a.xml"; a bare "a.xml" gives -1 and is kept whole.
    const qsizetype cut = std::max({fileName.lastIndexOf(u'/'), fileName.lastIndexOf(u'\\'),
                                    fileName.lastIndexOf(u':')});
    return fileName.mid(cut + 1);
}

} // namespace

// The pointers are borrowed and the callbacks capture the application object, so the application
// must outlive each plan built with these services. A field not set here, such as Pictures, keeps
// its default.
cPlanerServices cPlanerServices::FromApp()
{
    cApp* app = cApp::GetInstance();
    cPlanerServices services;
    services.Database = app->Database.get();
    services.Options = app->Options.get();
    services.RecentFiles = app->LastOpenFiles.get();
    services.UserDataFolder = app->UserDataFolder;
    services.CommonDataFolder = app->CommonDataFolder;
    services.DatabaseUnit = [app] { return app->GetDatabaseUnit(); };
    services.UnitSystemName = [app](int unit) { return app->GetUnitSystemName(unit); };
    // The language is looked up at each call, so a later change of it takes effect; without a
    // language the key itself is the text.
    services.Text = [app](const QString& key) { return app->Language ? app->Language->GetText(key) : key; };
    services.WeightUnitText = [app] { return app->GetWeightUnitText(); };
    services.ApplicationUnit = [app] { return app->GetUnit(); };
    services.AreaUnitText = [app] { return app->GetAreaUnitText(); };
    services.Language = app->Language.get();
    services.PlanFileUsed = [app](const QString& file) {
        velmarond::PlanFolders(app->Options.get(), app->CommonDataFolder).Remember(*app->Options, file);
    };
    return services;
}

// The order of the steps counts: the image store must exist before the background picture and the
// drawing layer that are given a pointer to it, and the cranes before the cascade that works on
// them.
cPlaner::cPlaner(IPlanerWindow* owner, const cPlanerServices& services) : m_services(services)
{
    OwnerForm = owner;
    const int unit = m_services.DatabaseUnit ? m_services.DatabaseUnit() : 0;
    OpenGL = std::make_unique<cOpenGL>(ViewSettings::FromOptions(*m_services.Options, unit));
    Project = std::make_unique<cProject>();
    ImageStorage = std::make_unique<cImageStorage>(m_services.Pictures);
    // Makes one report callback per message key. The key is kept as a bare pointer, so it must be
    // text that lives as long as the image store; the window is tested when the report arrives,
    // not here.
    const auto tell = [this](const char* key) {
        return [this, key](const QStringList& names) {
            if (OwnerForm != nullptr)
                OwnerForm->ShowErrorMessage(QString::fromLatin1(key), names.join(QStringLiteral(", ")));
        };
    };
    ImageStorage->SetBrokenPicturesReport(tell(cImageStorage::kSkippedPicturesKey));
    ImageStorage->SetTooLargePicturesReport(tell(cImageStorage::kTooLargePicturesKey));
    ImageStorage->SetCoarserPicturesReport(tell(cImageStorage::kCoarserPicturesKey));
    // Pictures decoded in the background arrive after the views were drawn.
    ImageStorage->SetRepaint([this](const cPictureRepaint& area) {
        // An area that arrives while updates are locked is dropped, not queued; whoever holds the
        // lock has to see to the redraw afterwards.
        if (OwnerForm != nullptr && !UpdatesLocked)
            OwnerForm->RefreshPictures(area);
    });
    cGLParam* param = OpenGL->GetGLParam();
    auto cranes = std::make_unique<cCranes>(param, OpenGL->GetScene(), *m_services.Database, *m_services.Options);
    cranes->SetOwnerForm(owner);
    BackgroundPicture = std::make_unique<cBackgroundPicture>(ImageStorage.get(), m_services.UserDataFolder,
                                                             m_services.CommonDataFolder);
    auto layer = std::make_unique<cDraw>(param, ImageStorage.get());
    PrintPage = std::make_unique<cPrintPage>(m_services.Options);
    // Both plain pointers are taken before the moves below, which hand the objects to the scene
    // and leave the local owners empty.
    DrawLayer = layer.get();
    Cranes = cranes.get();
    OpenGL->GetScene()->Append(std::move(layer));
    OpenGL->GetScene()->Append(std::move(cranes));
    m_cascade = std::make_unique<cCraneConfigurationCascade>(
        *m_services.Database, *Cranes, owner != nullptr ? owner->CranePanelModel() : nullptr, UpdatesLocked,
        CascadeServices());
    // Registered last, so that a change notice finds the cranes and the cascade already built. The
    // callback captures this plan, which is why the destructor lets go of the subscription first.
    m_craneChanges = m_services.Database->CraneChanges().Listen([this](int craneId) { CraneRecordsChanged(craneId); });
}

void cPlaner::CraneRecordsChanged(int craneId)
{
    // There is no title when the plan holds no crane of this model or its record can no longer be
    // read; the cranes are then unchanged and the window is not told.
    const std::optional<QString> title = cPlanCranes(*this).ReloadCrane(craneId);
    if (title && HasWindow())
        OwnerForm->CraneDataChanged(*title);
}

cCraneConfigurationCascade::Services cPlaner::CascadeServices()
{
    cCraneConfigurationCascade::Services services;
    services.text = m_services.Text ? m_services.Text : [](const QString& key) { return key; };
    services.weightUnitText = m_services.WeightUnitText ? m_services.WeightUnitText : [] { return QString(); };
    services.applicationUnit = m_services.ApplicationUnit ? m_services.ApplicationUnit : [] { return 0; };
    services.refreshAll = [this] {
        if (OwnerForm != nullptr)
            OwnerForm->RefreshAll();
    };
    return services;
}

// The cascade goes before the cranes it works on; the scene (with the
// drawing layer and the cranes) and the background picture before the
// image store they point into.
cPlaner::~cPlaner()
{
    // Must come first: the subscription's callback reaches the cranes and the cascade, which the
    // next lines destroy.
    m_craneChanges = {};
    m_cascade.reset();
    OpenGL.reset();
    // The scene owned both objects and went with OpenGL, so the pointers are cleared and must not
    // be deleted.
    DrawLayer = nullptr;
    Cranes = nullptr;
    BackgroundPicture.reset();
    ImageStorage.reset();
    Project.reset();
    PrintPage.reset();
}

// Works out which stored pictures are still referred to and removes the rest. Names are compared
// without regard to case, so "Photo" in an image object keeps a stored "photo".
void cPlaner::RemoveUnusedImages()
{
    QStringList used;
    const cObjectList* list = DrawLayer->GetObjectList();
    for (int i = 0; i < list->Count(); ++i)
        if (const auto* image = dynamic_cast<const cImage*>(list->GetObject(i)))
            if (!used.contains(image->GetStorageName(), Qt::CaseInsensitive))
                used << image->GetStorageName();
    // The background pictures are not objects of the drawing layer, so the loop above cannot find
    // them; without these two names a save would throw them out of the store.
    used << QString::fromLatin1(cBackgroundPicture::kGroundPlanName)
         << QString::fromLatin1(cBackgroundPicture::kPanoramaName);
    // Names are collected first and removed afterwards, because removing inside the index loop
    // could move a later entry into a place already passed.
    QStringList unused;
    for (int i = 0; i < ImageStorage->Count(); ++i) {
        const QString name = ImageStorage->GetNameAt(i);
        if (!used.contains(name, Qt::CaseInsensitive))
            unused << name;
    }
    for (const QString& name : unused)
        ImageStorage->Remove(name);
}

// An empty result means that a section could not be written, as with SaveToPieces.
QByteArray cPlaner::SaveToBytes()
{
    return SaveToPieces().join();
}

// Builds the whole document in memory and returns it in pieces, or an empty list when a section
// fails. The window is read without a test, so a caller must make sure there is one. Exceptions
// from outside the sections pass through; SaveToFile catches them.
QByteArrayList cPlaner::SaveToPieces()
{
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("UTF-8");
    document.append_child(pugi::node_comment).set_value(kComment);
    pugi::xml_node root = document.append_child("Velmarond-Document");

    // OpenByVersion looks for this element directly under the root and accepts 1 to 3 only, so
    // raising kFileVersion beyond 3 means widening that check as well.
    AppendText(root, "FileVersion", kFileVersion);
    AppendText(root, "Unit", m_services.DatabaseUnit ? m_services.DatabaseUnit() : 0);
    AppendText(root, "PageIndex", OwnerForm->ViewPageIndex());
    AppendVector(root, "ViewOffSet", ViewOffset);
    WriteBoolAttribute(root.append_child("Ruler"), "Show", DrawLayer->ShowRuler);
    AppendText(root, "GridDimension", OwnerForm->GridDimension());
    AppendText(root, "ScalaMode", DrawLayer->GridMode);
    AppendVector(root, "OriginCoordinate", OriginCoordinate);
    // The angle is written with "." like every other number, so that a plan
    // opens with the same angle whatever the reader's decimal separator.
    pugi::xml_node rotation = root.append_child("RotationView");
    WriteAttribute(rotation, "angle", FloatToStrDot(DrawLayer->ViewAngle));
    WriteBoolAttribute(rotation, "automatically", OwnerForm->RotateAutomatically());
    PrintPage->WriteXml(root.append_child("Pages"));

    cTerrain* terrain = OpenGL->GetScene()->GetTerrain();
    cImageStorageWriter pictures;
    // The sections run in this order and stop at the first failure: if the cranes fail, neither
    // the entities nor the pictures are tried. A scene without terrain counts as written, since
    // its step then does nothing.
    const bool written =
        WriteSection([&] { Project->WriteXml(root); })
        && WriteSection([&] { OpenGL->SaveToXML(document); })
        && WriteSection([&] { BackgroundPicture->SaveToXML(root); })
        && WriteSection([&] { if (terrain) terrain->SaveToXML(document); })
        && WriteSection([&] { Cranes->SaveToPlan(root); })
        && WriteSection([&] { DrawLayer->GetObjectList()->SaveToXML(root.append_child("Entities")); })
        && WriteSection([&] { ImageStorage->SaveToXML(root.append_child("ImageStorage"), pictures); });
    // The empty list is the caller's sign of failure, so what was built up to that point never
    // reaches the disk.
    if (!written)
        return {};
    // The writer that the picture section was given also puts out the document, so it has to live
    // until here and the save has to come after that section.
    return pictures.Save(document, "  ", pugi::format_indent);
}

// The caption, the recent files, PartialFrom and Modified change only after the file has been
// written, so a failed save leaves the plan marked as it was.
PlanSaveResult cPlaner::SaveToFile(const QString& fileName)
{
    if (!HasWindow())
        return PlanSaveResult::NoWindow;
    // Keeps a plan that was read only in part from replacing the fuller file it came from; saving
    // under another name goes through and lifts the restriction below. Comparing QFileInfo objects
    // goes by the file's location, not by how the path is spelled.
    if (MustSaveAs() && QFileInfo(fileName) == QFileInfo(PartialFrom))
        return PlanSaveResult::NeedsSaveAs;
    ScopedWaitCursor wait;
    // Runs before the document is built so that pictures no longer used stay out of the file. They
    // stay removed even when the save then fails.
    RemoveUnusedImages();
    QByteArrayList pieces;
    try {
        pieces = SaveToPieces();
    } catch (...) {
        pieces.clear();
    }
    // An empty list stands for a failed section as well as for an exception; the write is then not
    // attempted and an existing file is left alone.
    if (pieces.isEmpty() || !SafeSaveFile(fileName, pieces))
        return PlanSaveResult::Failed;
    OwnerForm->SetPlanCaption(CaptionOf(fileName));
    if (cLastOpenFiles* recent = m_services.RecentFiles) {
        recent->Add(fileName, Project->GetName(), Project->GetCustomer(), Project->GetContact(),
                    Project->GetStreet(), Project->GetTown(), Project->GetCountry(), Project->GetNumber(),
                    Project->GetService());
        recent->SaveToFile();
    }
    PartialFrom.clear();
    Modified = false;
    return PlanSaveResult::Saved;
}

// An empty name starts a new plan, and only then are craneId and fleetId used; otherwise the
// cranes come from the file.
PlanLoadResult cPlaner::LoadFromFile(const QString& fileName, int craneId, int fleetId)
{
    PlanLoadResult result;
    if (!HasWindow()) {
        result.outcome = PlanLoadResult::Missing;
        return result;
    }
    // Has to come before the test for a file, which would report an empty name as missing.
    if (fileName.isEmpty())
        return StartNewPlan(craneId, fleetId);
    if (!QFileInfo(fileName).isFile()) {
        result.outcome = PlanLoadResult::Missing;
        return result;
    }
    result = OpenByVersion(fileName);
    if (result.ClosesWindow())
        return result;
    if (result.outcome == PlanLoadResult::Partial) {
        // SaveToFile compares its target with PartialFrom. The plan counts as modified at once,
        // because it no longer matches the file it was read from.
        PartialFrom = FileName;
        Modified = true;
    }
    FinishLoad();
    return result;
}

// The outcome is NewPlan even when no crane could be added; the user has been told by then and the
// plan opens without one.
PlanLoadResult cPlaner::StartNewPlan(int craneId, int fleetId)
{
    PlanLoadResult result;
    result.outcome = PlanLoadResult::NewPlan;
    AddCrane(craneId, fleetId);
    LoadNewPlanPanorama();
    // AddCrane has run the cascade already if it added a crane, but this run also covers a plan
    // without one. Unlike the run in cPlanCranes, it lets exceptions through to the caller.
    RunCascade(0);
    OpenGL->BuildGeometry();
    ShowNewPlanSettings();
    return result;
}

void cPlaner::LoadNewPlanPanorama()
{
    BackgroundPicture->LoadPanorama(QStringLiteral("Standard"));
}

void cPlaner::ShowNewPlanSettings()
{
    if (cTerrain* terrain = OpenGL->GetScene()->GetTerrain())
        terrain->UpdatePlannerControls(OwnerForm->TerrainControls());
    // Held to the end of the function, so the picture repaint callback stays quiet while the print
    // settings are shown.
    cUpdatesLock lock(UpdatesLocked);
    AfterLoad(PrintPage.get());
}

namespace {

// The text of the first "FileVersion" child of the root, and whether there
// is one.
bool FindVersionText(const pugi::xml_document& document, QString& text, bool& plainText)
{
    // Only direct children of the root are looked at and the first match decides. A version that
    // is present but not plain text still counts as found, so OpenByVersion reports it as an
    // unsupported version and not as a wrong file.
    for (const pugi::xml_node child : document.document_element().children()) {
        if (child.type() == pugi::node_element && std::string_view(child.name()) == "FileVersion") {
            plainText = IsTextElement(child);
            text = QString::fromUtf8(child.child_value());
            return true;
        }
    }
    return false;
}

PlanLoadResult Refused(const char* key, const QString& argument = QString())
{
    PlanLoadResult result;
    result.outcome = PlanLoadResult::Refused;
    result.MessageKey = QString::fromLatin1(key);
    result.Argument = argument;
    return result;
}

} // namespace

// An XML file that does not parse whole, or has no file version, is no
// plan: it is refused rather than opened empty or in half.
PlanLoadResult cPlaner::OpenByVersion(const QString& fileName)
{
    // Parsed in place in bytes of our own, which the image store then shares
    // instead of copying the pictures' text out of them.
    QFile file(fileName);
    // The parsed document points into these bytes, so they must outlive it and stay unchanged.
    // Being declared before the document, they are destroyed after it.
    QByteArray source;
    if (file.open(QIODevice::ReadOnly))
        source = file.readAll();
    pugi::xml_document document;
    QString versionText;
    bool plainText = false;
    // A default parse result counts as failed, so a file that is empty or cannot be opened is
    // refused in the same way as broken XML.
    const pugi::xml_parse_result parsed =
        source.isEmpty() ? pugi::xml_parse_result() : ParsePlanBytes(document, source);
    if (!parsed || !FindVersionText(document, versionText, plainText))
        return Refused("msg.filewrong", fileName);
    // Tested before the number is read, since this word is no number and would otherwise be
    // refused as an unsupported version.
    if (versionText.compare(QLatin1String("dummy"), Qt::CaseInsensitive) == 0) {
        PlanLoadResult result;
        result.outcome = PlanLoadResult::Placeholder;
        return result;
    }
    int version = 0;
    // Versions 1, 2 and 3 pass; 0 or 4 is refused, as is text that does not read as a whole
    // number.
    if (!plainText || !ReadIntText(versionText, version) || version < 1 || version > 3)
        return Refused("msg.neednewerversion");
    // The version 1 reader gets only the file name, while versions 2 and 3 share a reader that
    // takes the document already parsed and its bytes.
    return version == 1 ? LoadFileVersion1(this, fileName) : LoadFileVersion2(this, fileName, document, source);
}

// Needs a window, which LoadFromFile has made sure of, because the terrain controls are fetched
// without a test. It comes after the reader, as geometry, project rows and print settings are all
// taken from the loaded plan.
void cPlaner::FinishLoad()
{
    OpenGL->BuildGeometry();
    if (cTerrain* terrain = OpenGL->GetScene()->GetTerrain())
        terrain->UpdatePlannerControls(OwnerForm->TerrainControls());
    FillProjectInspector();
    AfterLoad(PrintPage.get());
}

void cPlaner::AfterLoad(cPrintPage* page)
{
    if (!HasWindow() || !page)
        return;
    OwnerForm->ShowPrintSettings(*page);
}

void cPlaner::FillProjectInspector()
{
    if (!HasWindow())
        return;
    // The rows follow the key list of cProject, so a key added there is shown without a change
    // here.
    for (const QString& key : cProject::InspectorKeys())
        OwnerForm->SetProjectRow(key, Project->Get(key));
}

// The level is the step the cascade starts from: 0 runs it from the first step, and cPlanCranes
// passes -1 for the closing steps alone.
void cPlaner::UpdateCraneConfiguration(int level)
{
    RunCascade(level);
}

void cPlaner::LayoutInspectors()
{
    m_cascade->LayoutInspectors();
}

void cPlaner::FillDrawObjectInspector()
{
    // The rules object lives for this one call, so whatever must last between filling, applying
    // and layout has to be kept in the plan or the window.
    velmarond::DrawObjectInspectorRules(*this).Fill();
}

void cPlaner::ApplyDrawObjectInspector(const QString& changedRow)
{
    velmarond::DrawObjectInspectorRules(*this).Apply(changedRow);
}

void cPlaner::LayoutDrawObjectInspector()
{
    velmarond::DrawObjectInspectorRules(*this).Layout();
}

// The configuration cascade of the active crane: each list offers only what
// the database holds for the choices above it.
void cPlaner::RunCascade(int level)
{
    // Exceptions pass through from here; cPlanCranes catches them in its own RunCascade, other
    // callers have to be ready for them.
    m_cascade->UpdateCraneConfiguration(level);
}

// The cranes of the plan.
void cPlaner::AddCrane(int craneId, int fleetId) { cPlanCranes(*this).AddCrane(craneId, fleetId); }
// The success flag that cPlanCranes returns is dropped here and in the duplicate call below; code
// that has to know the outcome must call cPlanCranes itself.
void cPlaner::SelectCrane(int index, int craneId, int fleetId) { cPlanCranes(*this).SelectCrane(index, craneId, fleetId); }
void cPlaner::DuplicateCrane(int index) { cPlanCranes(*this).DuplicateCrane(index); }
void cPlaner::ActivateCrane(int index) { cCraneActivation(*this).ActivateCrane(index); }
void cPlaner::ShowLoadChartTable() { cPlanCranes(*this).ShowLoadChartTable(); }
void cPlaner::DropDownLoad() { cPlanCranes(*this).DropDownLoad(); }

// The 2D views and the load-chart table pictures.
void cPlaner::SetViewOrigin(TCanvas* canvas, int view, TRect rect, TRect* logicalRect)
{
    // The drawing helper is built anew for each call in this group, so it cannot carry state from
    // one call to the next.
    PlanViewDrawing(*this).SetViewOrigin(canvas, view, rect, logicalRect);
}
void cPlaner::GetViewOriginPixel(TCanvas* canvas, int view, TRect rect, int* x, int* y)
{
    PlanViewDrawing(*this).GetViewOriginPixel(canvas, view, rect, x, y);
}
void cPlaner::DrawView(TCanvas* canvas, int view, TRect rect) { PlanViewDrawing(*this).DrawView(canvas, view, rect); }
void cPlaner::DrawOrientationArrow(TCanvas* canvas, double height, double width, double centreX, double centreY)
{
    PlanViewDrawing(*this).DrawOrientationArrow(canvas, height, width, centreX, centreY);
}
void cPlaner::DrawHelpView() { PlanViewDrawing(*this).DrawHelpView(); }
void cPlaner::ToolDrag(TCanvas* canvas, int tool, cVector3D start, cVector3D end, TPenMode penMode, bool selected,
                       int grip, int view, TColor color, double lineWidth, double rotation)
{
    PlanViewDrawing(*this).ToolDrag(canvas, tool, start, end, penMode, selected, grip, view, color, lineWidth,
                                    rotation);
}
void cPlaner::ShiftSite(double d1, double d2, double d3, int view) { PlanViewDrawing(*this).ShiftSite(d1, d2, d3, view); }
void cPlaner::DrawChartTableScaled(TCanvas* canvas, TRect rect, cPrintPage* page)
{
    // Differs from DrawChartTable only in the fit: the table is scaled to the rectangle here and
    // keeps its natural size there.
    ChartTableDrawing::DrawPlanTable(*this, canvas, rect, page, ChartTableDrawing::Fit::ScaledToRect);
}
void cPlaner::DrawChartTable(TCanvas* canvas, TRect rect, cPrintPage* page)
{
    ChartTableDrawing::DrawPlanTable(*this, canvas, rect, page, ChartTableDrawing::Fit::NaturalSize);
}

void cPlaner::UpdateOutriggerLoadReport(TCanvas* canvas, const TRect& rect, bool quiet)
{
    cOutriggerLoadReport(*this).Draw(canvas, rect, quiet);
}

void cPlaner::DrawMeasurementsView(TCanvas* canvas, const TRect& rect)
{
    cMeasurementsViewDrawing(*this).Draw(canvas, rect);
}

void cPlaner::ViewToImage(QPicture& picture, int pixelsPerInch, int kind, int width, int height, cPrintPage* page)
{
    velmarond::PrintPictures(*this).ViewToImage(picture, pixelsPerInch, kind, width, height, page);
}

velmarond::PrintJobResult cPlaner::PrintJob(int mode, cPrintPage* page, const QString& fileName)
{
    if (!page)
        return velmarond::PrintJobResult::NoPage;
    // The namespace has to be spelled out, because inside this class the bare name PrintJob finds
    // the method and not the class.
    return velmarond::PrintJob(*this).Run(mode, *page, fileName);
}

bool cPlaner::PreparePrintTarget(int mode, cPrintPage* page, const velmarond::PrintPaper& paper)
{
    // The page is tested first because it is dereferenced further on. False can mean no page, no
    // window or a target that Prepare found not valid; the caller cannot tell which.
    return page && HasWindow() && velmarond::PrintJob(*this).Prepare(mode, *page, paper).Valid;
}

// The mode has no influence here; without a page or a window nothing is drawn.
void cPlaner::DrawPrintPage(int /*mode*/, cPrintPage* page)
{
    if (page && HasWindow())
        velmarond::PrintJob(*this).DrawFurniture(*page);
}

void cPlaner::DrawPrintSymbol(TCanvas* canvas, int index, TRect rect)
{
    // The symbols are reached through the class and not through a job, so they can be drawn
    // without a page or a window.
    if (canvas)
        velmarond::PrintJob::Symbols().Draw(*canvas, index, rect);
}
