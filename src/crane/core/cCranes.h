#pragma once
// The cranes of one plan, a node of the plan's 3D scene: it owns every
// placed crane, knows the active one (the crane the plan window's controls
// work on), adds, duplicates, reorders and deletes cranes, keeps the active
// crane at the plan's origin, writes and reads the cranes' part of the plan
// file, brings crane-database, fleet and load-chart records into a crane
// and fills the plan window's crane list.
//
// A crane's number is its position in the list. The active index is -1 or
// names a crane, and follows its crane when others move or go; every
// position passed in is checked, and a position outside the list does
// nothing.
#include "core/cColor.h"
#include "scene/cSceneNode.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <pugixml.hpp>
#include <vector>

class IDrawLayer;
class TCanvas;
class cKran;
class cOptions;
class cScene;
class cSqliteDB;
class cTerrain;

namespace velmarond {
class IPlanWindow;
class PlanWindowModel;
}

class cCranes : public cSceneNode
{
public:
    // A fleet record's values as cCranes::ReadFleetData hands them back.
    struct FleetData
    {
        QString registration;
        TColor chassisColor = 0;
        TColor superstructureColor = 0;
        double mass = 0.0;
        int footKind = -1;  // -1 no foot, 0 rectangular, 1 circular (length = diameter)
        double footLength = 0.0;
        double footWidth = 0.0;
    };

    // Every crane is made with `parent` as its parent; the scene, the
    // database and the options are the plan's and outlive the collection.
    cCranes(cBase3DObject* parent, cScene* scene, cSqliteDB& db, const cOptions& options);
    ~cCranes() override;

    // The visible cranes in the 3D view, in list order.
    void Draw() override;
    QString GetClassName() const override;  // "cCranes"
    // Every crane's geometry, visible or not.
    void BuildGeometry() override;

    // The plan's window, or null: without one the list, the inspector
    // refreshes and MoveCranesToActiveOrigin do nothing, and nothing is
    // told to the user.
    void SetOwnerForm(velmarond::IPlanWindow* form);
    velmarond::IPlanWindow* GetOwnerForm() const;
    cScene* GetScene() const;

    int Count() const;
    // Null outside the list.
    cKran* GetCrane(int index) const;
    int GetActiveIndex() const;
    cKran* GetActiveCrane() const;
    // Whether the plan views draw each crane's number.
    bool GetShowNumbers() const;
    void SetShowNumbers(bool show);

    // Draws the cranes into one of the plan's 2D views: view 1 the top view,
    // 0 front, 2 left, 4 the rotation view, which viewAngle turns (front 0,
    // left 90). terrainPass, in the horizontal views only: 2 every crane, 1
    // those on the viewer's side of the terrain profile, 0 those beyond it
    // (crane/core/cCranesPlanViews.h). Nothing without an owner window.
    void Draw2DViews(const cTerrain* terrain, IDrawLayer* draw, TCanvas* canvas, int view, double viewAngle,
                     int terrainPass);
    // The crane number index + 1 in its circle at (x, y), for the plan
    // views, the crane list and the printed page.
    static void DrawCraneNumber(bool active, TCanvas* canvas, int index, double x, double y, bool smallFont);

    // Writes every crane under the plan's root element, in list order.
    void SaveToPlan(pugi::xml_node planElement) const;
    // Reads one "Crane" element into a new crane and appends it; a crane
    // whose record is not in the database is told ("msg.notfound") and
    // dropped, as is one that cannot be read. Values that were no values of
    // their kind keep their defaults and are collected for the plan loader.
    bool LoadCraneFromPlan(pugi::xml_node craneElement);
    // The values collected by the readings since the last call, one line
    // each (they are in the error log too): the plan loader tells the user
    // once after opening.
    QStringList TakeReadProblems();
    // The first crane flagged active, else crane 0.
    void SelectActiveAfterLoad();
    // A crane made as the collection makes its own, in none yet.
    std::unique_ptr<cKran> NewCrane() const;
    // Appends a crane at the end; nothing else (no activation, no list).
    void AppendCrane(std::unique_ptr<cKran> crane);

    // Flags crane i alone as active and refreshes the crane inspector and
    // the list; an empty list leaves no active crane.
    void SetActiveCrane(int index);
    void SetCraneVisible(int index, bool visible);
    // Appends a crane loaded from crane record `craneId` (and fleet record
    // `fleetId`, -1 for none) and activates it. A record that is not there
    // is told and adds nothing: the list and its active crane stay.
    bool AddCrane(int craneId, int fleetId);
    // Appends a copy of crane i with a picking colour of its own, its
    // geometry built and its chart loaded; the active crane stays.
    bool DuplicateCrane(int index);
    // Deletes crane i; deleting the active crane leaves none active.
    void DeleteCrane(int index);
    // Moves crane `from` to position `to` (Move up, Move down), the others
    // closing up behind it.
    bool MoveCrane(int from, int to);
    // Puts the active crane at the origin and moves the others by a (and b):
    // mode 0 along x, 1 along x and z, 2 a along z, any other not at all;
    // every other crane then stands on the terrain measured from the ground
    // at the active crane.
    void MoveCranesToActiveOrigin(const cTerrain* terrain, double a, double b, int mode);
    // Fills the window's crane grid.
    void UpdateCraneList();

    // Loads crane i from crane record `craneId` and fleet record `fleetId`
    // (-1: not from the fleet) and activates it. A record that is not there
    // is told ("msg.notfound" with the id) and crane i keeps its values.
    bool LoadCraneData(int index, int craneId, int fleetId);
    // The fleet record's registration and its settings text
    // ("COLOR:chassis,superstructure;MASS:mass;OUTRIGGER:kind,length,width;").
    // Mass and foot start at 0 and -1; registration and colours keep what
    // `data` holds unless the record gives them.
    void ReadFleetData(int fleetId, FleetData& data);
    // The fleet record's registration, colours, mass and foot into the
    // crane; colours the record does not give stay the crane's.
    void ApplyFleetData(cKran& crane, int fleetId);
    // Applies the configuration of load-chart record `chartId` to the
    // active crane and rebuilds its boom once.
    void ApplyLoadChartConfiguration(int chartId);

    // Refreshes of the plan window's crane side panel from the active
    // crane (crane/core/CraneInspectorRefresh.h); nothing without a window
    // that shows the panel, or without an active crane. The chart refresh
    // brings the chart up to date and ends with the load information.
    void UpdateCraneInspector();
    void UpdateLoadInspector();
    void UpdateChartInspector();

private:
    velmarond::PlanWindowModel* InspectorPanel() const;
    bool IsIndex(int index) const;
    void Tell(const QString& key, const QString& argument) const;

    velmarond::IPlanWindow* m_ownerForm = nullptr;
    cScene* m_scene;
    cSqliteDB& m_db;
    const cOptions& m_options;
    int m_activeIndex = -1;
    bool m_showNumbers = true;
    std::vector<std::unique_ptr<cKran>> m_cranes;
    QStringList m_readProblems;
};
