#pragma once
// The plan document behind one plan window: the 3D view with its scene, the
// project data, the plan's image store, the cranes, the background picture,
// the drawing layer and the print page settings; it saves the plan and opens
// plan files. The cranes and the drawing layer are nodes of the view's
// scene, which owns them; the document owns the rest.
//
// Every operation that works on the window tests first that there is one
// and does nothing without it.
#include "planner/cCraneConfigurationCascade.h"
#include "core/cVector3D.h"
#include "db/CraneRecordChanges.h"
#include "planner/PlanFileResults.h"
#include "platform/TColor.h"
#include "platform/TPen.h"
#include "platform/TRect.h"

#include <QByteArrayList>
#include <QString>
#include <functional>
#include <memory>

struct AssistantResult;
class QPicture;
class TCanvas;
class cBackgroundPicture;
class cCranes;
class cDraw;
class cImageStorage;
class cPictureCache;
class cLanguage;
class cLastOpenFiles;
class cOpenGL;
class cOptions;
class cPrintPage;
class cProject;
class cSqliteDB;

namespace velmarond {
class IPlanerWindow;
enum class PrintJobResult : int;
struct PrintPaper;
}

// What a plan document takes from the application.
struct cPlanerServices
{
    cSqliteDB* Database = nullptr;
    const cOptions* Options = nullptr;
    // Null: a save touches no recent-file list.
    cLastOpenFiles* RecentFiles = nullptr;
    // Told the path of every plan file read or written; the file dialogs
    // start in its folder next time. May be empty.
    std::function<void(const QString&)> PlanFileUsed;
    QString UserDataFolder;    // ending with "/"
    QString CommonDataFolder;  // ending with "/"
    // The unit system of the open crane database (1 imperial, else
    // metric) and the name of a unit system.
    std::function<int()> DatabaseUnit;
    std::function<QString(int)> UnitSystemName;
    // For the configuration cascade: the language text of a key, the weight
    // unit of the open crane database and the unit system chosen at start.
    std::function<QString(const QString&)> Text;
    std::function<QString()> WeightUnitText;
    std::function<int()> ApplicationUnit;
    // The area unit of the open crane database ("m²" or "sq ft").
    std::function<QString()> AreaUnitText;
    // The language table the crane's text functions and the printed page
    // read; null: the page prints no crane data or captions.
    const cLanguage* Language = nullptr;
    // The decoded pictures' cache the plan's image store shares; null: the
    // program's, which all its plans share.
    std::shared_ptr<cPictureCache> Pictures;

    // The application's own.
    static cPlanerServices FromApp();
};

class cPlaner
{
public:
    static constexpr int kFileVersion = 3;

    cPlaner(velmarond::IPlanerWindow* owner, const cPlanerServices& services);
    ~cPlaner();
    cPlaner(const cPlaner&) = delete;
    cPlaner& operator=(const cPlaner&) = delete;

    void SetFileName(const QString& fileName) { FileName = fileName; }

    // Writes the plan in the current file version. Any section that fails
    // fails the whole save: nothing is written and Modified stays. A plan
    // read in part is not written over the file it came from.
    velmarond::PlanSaveResult SaveToFile(const QString& fileName);
    // Drops every stored picture no picture object shows, keeping
    // "groundplan" and "panorama".
    void RemoveUnusedImages();
    // The plan file's text, as a save writes it.
    QByteArray SaveToBytes();

    // An empty name starts a new plan with crane craneId (of fleet record
    // fleetId, -1 for none); else the plan file is opened by its version.
    velmarond::PlanLoadResult LoadFromFile(const QString& fileName, int craneId = -1, int fleetId = -1);
    // The print settings panel from page.
    void AfterLoad(cPrintPage* page);
    void FillProjectInspector();
    // The configuration cascade of the active crane from `level` on.
    void UpdateCraneConfiguration(int level);
    // Each inspector as tall as its visible rows, the crane side panel as
    // tall as its content.
    void LayoutInspectors();
    // The drawing-object inspector (planner/DrawObjectInspectorRules.h):
    // rows for the selection, the objects' values into the rows but the
    // edited one (empty: all), the panel's height.
    void FillDrawObjectInspector();
    void ApplyDrawObjectInspector(const QString& changedRow = QString());
    void LayoutDrawObjectInspector();

    // The cranes of the plan (planner/cPlanCranes.h, cCraneActivation.h).
    void AddCrane(int craneId, int fleetId);
    void SelectCrane(int index, int craneId, int fleetId);
    void DuplicateCrane(int index);
    void ActivateCrane(int index);
    void ShowLoadChartTable();
    void DropDownLoad();
    // The records of crane model craneId were written (the plan listens to
    // its database for it): the plan's cranes of that model read them
    // again, and the window shows the plan so and tells the user.
    void CraneRecordsChanged(int craneId);
    // A new plan from a finished project assistant (planner/cPlanerAssistant.cpp).
    void NewFromAssistant(const AssistantResult& result);

    // Whether the next save must ask for a new name: the plan was read in
    // part and its file is the original.
    bool MustSaveAs() const { return !PartialFrom.isEmpty(); }

    const cPlanerServices& Services() const { return m_services; }

    // The 2D views (planner/PlanViewDrawing.h): 0 front, 1 top, 2 left,
    // 4 rotation view.
    void SetViewOrigin(TCanvas* canvas, int view, TRect rect, TRect* logicalRect);
    void GetViewOriginPixel(TCanvas* canvas, int view, TRect rect, int* x, int* y);
    void DrawView(TCanvas* canvas, int view, TRect rect);
    void DrawOrientationArrow(TCanvas* canvas, double height, double width, double centreX, double centreY);
    void DrawHelpView();
    void ToolDrag(TCanvas* canvas, int tool, cVector3D start, cVector3D end, TPenMode penMode, bool selected,
                  int grip, int view, TColor color, double lineWidth, double rotation);
    void ShiftSite(double d1, double d2, double d3, int view);
    // The window's load-chart table as a picture (planner/ChartTableDrawing.h):
    // fitted into rect, or at its natural size from rect's top left corner.
    void DrawChartTableScaled(TCanvas* canvas, TRect rect, cPrintPage* page);
    void DrawChartTable(TCanvas* canvas, TRect rect, cPrintPage* page);
    // What one outrigger of the active crane puts on the ground, as lines
    // of text from the top-left of rect (cOutriggerLoadReport); quiet leaves
    // out the message that names missing data.
    void UpdateOutriggerLoadReport(TCanvas* canvas, const TRect& rect, bool quiet);
    // The active crane from above, straight and without boom, with all its
    // dimensions and its measurement objects (cMeasurementsViewDrawing). The
    // canvas origin and the drawing layer keep the view's transform.
    void DrawMeasurementsView(TCanvas* canvas, const TRect& rect);
    // One view or picture recorded into picture at width x height pixels,
    // fonts sized for pixelsPerInch (planner/PrintPictures.h): kinds 0, 1,
    // 2, 4 the 2D views, 5 the measurements view, 6 the load-chart table
    // (page read for it), 7 the load-radius diagram, 8 the 3D scene.
    void ViewToImage(QPicture& picture, int pixelsPerInch, int kind, int width, int height, cPrintPage* page);
    // The print job (planner/PrintJob.h): mode 0 the preview picture, 1 the
    // printer, 2 a PDF file (fileName, else asked for), 3 the clipboard.
    velmarond::PrintJobResult PrintJob(int mode, cPrintPage* page, const QString& fileName);
    // The page geometry of mode on that paper; false without a page.
    bool PreparePrintTarget(int mode, cPrintPage* page, const velmarond::PrintPaper& paper);
    // The page furniture and crane data on page's canvas, prepared.
    void DrawPrintPage(int mode, cPrintPage* page);
    // Print symbol index stretched into rect.
    static void DrawPrintSymbol(TCanvas* canvas, int index, TRect rect);

    // Fields, in the plan's order.
    velmarond::IPlanerWindow* OwnerForm = nullptr;
    int Tool = 0;
    QString FileName;
    cVector3D OriginCoordinate;
    std::unique_ptr<cOpenGL> OpenGL;
    std::unique_ptr<cImageStorage> ImageStorage;
    cCranes* Cranes = nullptr;    // a node of OpenGL's scene
    cDraw* DrawLayer = nullptr;   // a node of OpenGL's scene
    std::unique_ptr<cProject> Project;
    std::unique_ptr<cBackgroundPicture> BackgroundPicture;
    std::unique_ptr<cPrintPage> PrintPage;
    cVector3D ViewOffset;
    bool UpdatesLocked = false;
    bool Modified = false;
    // The file a plan read in part came from; empty after a whole read and
    // after a save under another name.
    QString PartialFrom;

private:
    // The plan file's text in pieces, none when a section fails. The
    // pictures' texts are shared with the image store, some as views into
    // the file they were read from: the pieces are for writing at once.
    QByteArrayList SaveToPieces();
    bool HasWindow() const { return OwnerForm != nullptr; }
    velmarond::PlanLoadResult StartNewPlan(int craneId, int fleetId);
    // What a plan made here, not read from a file, starts with besides its
    // cranes: the standard sky; and, once its scene is built, the terrain
    // panel with the options' colours and the print settings.
    void LoadNewPlanPanorama();
    void ShowNewPlanSettings();
    velmarond::PlanLoadResult OpenByVersion(const QString& fileName);
    void FinishLoad();
    // The place of the configuration cascade after loading.
    void RunCascade(int level);
    cCraneConfigurationCascade::Services CascadeServices();

    cPlanerServices m_services;
    std::unique_ptr<cCraneConfigurationCascade> m_cascade;  // after the cranes it works on
    velmarond::CraneRecordChanges::Subscription m_craneChanges;
};
