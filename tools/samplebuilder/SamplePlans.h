#pragma once
// The sample plans of the welcome page, built with the program's own plan
// document on a sample crane database: a plan document of a window that
// only records, its crane panel model with the window's inspector handlers
// bound to it, so that each choice runs the configuration cascade as a
// click in the plan window does.
//
// A scene is given in metres and tonnes; the site scales it into the units
// of its crane database, so one scene gives the metric and the imperial
// sample alike.
#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "db/cSqliteDB.h"
#include "planner/IPlanerWindow.h"
#include "planner/LoadInfoPanel.h"
#include "planner/PlanInspectorHandlers.h"
#include "planner/cPlaner.h"
#include "platform/PlanWindowModel.h"
#include "scene/ITerrainControls.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

class cBaseObject;
class cKran;

namespace samples {

// What the plan document asks of its window: nothing is shown; error
// messages are kept, a sample must make none. The load information panel
// judges the lift as the plan window's does.
class RecordingWindow : public velmarond::IPlanerWindow, public ITerrainControls
{
public:
    void UpdateLoadInfoPanel() override { velmarond::UpdateLoadInfoPanel(panel); }
    int CraneGridWidth() const override { return 400; }
    void ShowCraneGrid(const CraneGrid&) override {}
    void ShowErrorMessage(const QString& key, const QString& argument) override
    {
        errors << key + QStringLiteral(" ") + argument;
    }
    int ViewPageIndex() const override { return page; }
    void SetViewPageIndex(int index) override { page = index; }
    void SetRulerShown(bool) override {}
    int GridDimension() const override { return grid; }
    void SetGridDimension(int dimension) override { grid = dimension; }
    int RotationPosition() const override { return 0; }
    void SetRotationPosition(int) override {}
    bool RotateAutomatically() const override { return false; }
    void SetRotateAutomatically(bool) override {}
    void SetViewStyleChecked(int) override {}
    void ShowBackgroundState(bool, bool) override {}
    void ShowPrintSettings(const cPrintPage&) override {}
    void SetProjectRow(const QString&, const QString&) override {}
    ITerrainControls* TerrainControls() override { return this; }
    void SetPlanCaption(const QString&) override {}
    bool AskToLoadPicture(const QString&) override { return false; }
    velmarond::PlanWindowModel* CranePanelModel() override { return &panel; }
    QSize FrontViewSize() const override { return QSize(800, 600); }
    QString LoadAngleText() const override { return QStringLiteral("0"); }

    void SetTerrainProfileIndex(int) override {}
    void SetTerrainEditText(Edit, const QString&) override {}
    void TerrainProfileChanged() override {}
    void SetTerrainFillColor(TColor) override {}
    void SetTerrainLineColor(TColor) override {}

    velmarond::PlanWindowModel panel;
    QStringList errors;
    int page = 0;
    int grid = 30;
};

// The project data a sample carries (the welcome page lists the same).
struct Project
{
    int number = 0;
    const char* name = "";
    const char* customer = "";
    const char* contact = "";
    const char* street = "";
    const char* town = "";
};

// What hangs between the hook block and the load, in metres and tonnes:
// the rigging's type and its dimensions by name ("X1" ... "L2", those of
// the rigging dialog), and the weights of the lifting beam, the shackles
// and the slings.
struct Gear
{
    int type = 0;
    std::vector<std::pair<const char*, double>> dimensions;
    double beam = 0.0;
    double shackles = 0.0;
    double slings = 0.0;
};

class Site
{
public:
    // unit: 1 imperial, else metric, as the database is; folders end with "/".
    Site(cSqliteDB& db, int unit, const QString& commonFolder, const QString& userFolder);
    ~Site();

    // The plan's first crane, active, standing at the origin.
    bool Start(int craneId);
    // One more crane at (x, z) of the site, made active.
    bool AddCrane(int craneId, double x, double z);
    cKran* Crane() const;
    void Activate(int index);

    // The active crane on that load chart, with the boom length of the
    // chart nearest to `length` (the main boom's, or that of `lengthRow`).
    bool Chart(int chartId, double length, const char* lengthRow = nullptr);
    // The main boom raised or lowered until the hook hangs at `radius`.
    bool Radius(double radius);
    // A self-erecting crane's trolley at `radius`.
    bool Trolley(double radius);
    // Rectangular pads of length x width, `height` thick, laid under the
    // active crane's outriggers through the pad rows of its inspector;
    // false when the crane offers none.
    bool Pads(double length, double width, double height);
    // The boom's direction on the site (0 along x, 90 along z) and the
    // chassis angle, in degrees.
    void Turn(double boom, double chassis);
    // The load on the hook: its type (0 to 5, another for none), weight and
    // size, the hook lowered until the load's underside is `above` over the
    // crane's ground.
    void Load(int type, double weight, double length, double width, double height, double above);
    // The gear on the load, its weights typed into the load inspector, and
    // the hook block chosen there: the first of the crane's hook records
    // (listed by capacity) that carries the load with its gear. False when
    // none does.
    bool Rig(const Gear& gear);

    // Site objects, corners in world coordinates (x along the front view,
    // y up, z across).
    cBaseObject* Solid(int type, double x1, double y1, double z1, double x2, double y2, double z2, TColor fill);
    // A 2D object of a view (0 front, 1 top, 2 left) between two points of
    // that view; a text's text.
    cBaseObject* Flat(int type, int view, double x1, double y1, double x2, double y2, TColor color,
                      const QString& text = QString());
    // A closed or open polygon through points of a view.
    cBaseObject* Polygon(int type, int view, const std::vector<std::pair<double, double>>& points, TColor color);
    // A ground plan picture under the top view: `metresPerPixel` scale,
    // the crane's slewing axis at pixel `center`.
    bool GroundPlan(const QImage& picture, double metresPerPixel, QPoint center);
    // The terrain profile (type of the terrain panel) and its measures.
    void Terrain(int type, double height1, double height2, double length1, double length2, double length3,
                 double length4);

    // How much of the site the 2D views show: half their width in metres.
    void Zoom(int halfWidth) { m_window.grid = halfWidth; }

    void SetProject(const Project& project);
    // Writes the plan; false (with the reason in errors) when it fails or
    // anything asked for a message.
    bool Save(const QString& fileName);

    // The cranes as built, a line each, and the active crane's choices.
    QString Describe();

    double L(double metres) const;   // a length in the database's unit
    double W(double tonnes) const;   // a weight in the database's unit
    QStringList errors;

private:
    QString Number(double value) const;
    // The active crane's lift as its load information panel judges it:
    // load, hook and gear together above the load alone and within the
    // permitted load; what fails goes to errors.
    bool CheckLift();
    // Every crane hangs its load on one of its hook records.
    void CheckHooks();
    // The outrigger-load report's figures of one crane, or why it has none.
    QString DescribeOutriggers(const cKran& crane) const;
    bool ChooseNearest(const QString& row, double value);

    cPropertyList m_config;
    cOptions m_options{&m_config};
    int m_unit;
    RecordingWindow m_window;
    std::unique_ptr<cPlaner> m_plan;
    std::unique_ptr<velmarond::PlanInspectorHandlers> m_handlers;
};

// Builds every sample into `folder` ("N.plan" metric, "N_us.plan" imperial
// by the database's unit).
bool BuildAll(cSqliteDB& db, int unit, const QString& folder, const QString& commonFolder,
              const QString& userFolder, QStringList& errors);

} // namespace samples
