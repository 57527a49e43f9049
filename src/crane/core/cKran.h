#pragma once
// One placed crane: a scene node of the 3D view and the owner of every part
// of the crane. The whole state of the crane is the property list of its
// scene node; every part reads and writes that one list through its own
// prefixed keys, so no part keeps a copy of the crane's data.
#include "db/SqliteResult.h"
#include "core/cColor.h"
#include "core/cVector3D.h"
#include "crane/core/PartKeys.h"
#include "scene/cSceneNode.h"

#include <QString>
#include <memory>
#include <pugixml.hpp>

class CraneViewCache;
class TCanvas;
class cKranBoom;
class cKranChart;
class cKranChassis;
class cKranLines;
class cKranMeasurementsView;
class cKranOutriggerLoad;
class cKranOutriggerbase;
class cKranSuperstructure;
class cKranWheelChain;
class cLanguage;
class cOptions;
class cSqliteDB;

namespace velmarond {
struct CranePlanReport;
struct DimensionTextLimit;
class IEditableFormFields;
class IFormFields;
}

class cKran : public cSceneNode
{
public:
    // parent: the view's drawing parameters for a crane of a plan's scene,
    // null for cranes built for their own use. Creates the parts in the
    // order line list, boom (with load, hook and rigging), chassis,
    // superstructure, outrigger base, wheel chain, outrigger force units,
    // measurements view and last the load chart, which points into them.
    // The options give the boom and the views their colours, widths and
    // units; they must outlive the crane.
    cKran(cBase3DObject* parent, const cOptions& options);
    // Deletes the load chart first, since it points into the other parts.
    ~cKran() override;

    // Draws the crane into the 3D view: the carrier turned by the chassis
    // angle, superstructure and boom turned further by the slewing angle,
    // the load under the hook. Nothing for a crane without crane record or
    // outside a view.
    void Render();
    void Draw() override;  // the scene's draw slot: Render
    QString GetClassName() const override;  // "cKran"
    void BuildGeometry() override;

    // Back to the constructed database state (no crane record); position,
    // circles, configuration, chart and load keys stay.
    void Reset();
    // Makes this crane a copy of source by its data and rebuilds the parts
    // from the copied dimension and colour texts.
    void AssignProperties(const cKran& source);
    // Resets the parts and builds them again from "DBDimensions" and
    // "DBColors".
    void getFromDBFieldsVars();

    // Fills the crane from its record of the crane database and builds the
    // parts from the record's dimension and colour texts. False when there
    // is no such record; the crane is reset in every case first.
    bool LoadFromDB(cSqliteDB& db, int id);
    // The dimensions text limit that kept the last LoadFromDB from loading
    // the record; null when none did.
    const velmarond::DimensionTextLimit* LoadRefusal() const { return m_loadRefusal; }
    // Fills the crane record editor from the crane: the master data, the
    // crane type (then the window's type handler), the boom pivot, every
    // part's pages and the outrigger base values. Choices are made without
    // their handlers except where named. Nothing for another form.
    void ToEditForm(velmarond::IEditableFormFields* form, const cLanguage& language) const;
    // Reads the crane record editor back: builds the dimension text from
    // the pivot edits, the parts' writers and the outrigger base values,
    // the colour text from the two colour panels, sets the master keys
    // (the manufacturer's id looked up by the choice's text, -1 for none)
    // and rebuilds the parts from the two texts. Each step stands alone: a
    // step that fails leaves out only its own text or keys. Nothing for
    // another form.
    void FromEditForm(const velmarond::IFormFields* form, cSqliteDB& db);
    // Writes the master data to the crane's "kran" row, every value bound;
    // "sonstiges" keeps what the row holds. A crane without a manufacturer
    // row (id -1) is refused: false, nothing written, and `missingField`
    // names the field for the message kSaveRefusalMessage. False with an
    // empty `missingField` when the statement failed. A written row is told
    // to the database's readers (cSqliteDB::CraneChanges).
    bool UpdateDB(cSqliteDB& db, QString* missingField = nullptr) const;
    // The message key of a refused save, followed by the missing field's text.
    static const char* const kSaveRefusalMessage;  // "msg.editfills"

    // Whether outrigger forces can be given for this kind of crane, and
    // whether the data for them is there; otherwise `messageKey` names the
    // reason ("msg.orf.miss.").
    bool CheckOutriggerSupport(QString& messageKey) const;
    bool CheckOutriggerForceData(QString& messageKey) const;

    // The record of a plan's crane, whose ids differ between databases: by
    // UUID, else by model name and serial number. `id` is changed only when
    // a record was found.
    static bool FindCraneID(cSqliteDB& db, int& id, const QString& title, const QString& serial,
                            const QString& uuid);
    // Finds the load-chart record of the configuration in the keys and
    // loads it (-1, no chart, when none matches).
    void FindLoadChartID(cSqliteDB& db);
    // FindLoadChartID, and a telescoping column chosen by hand (kept in the
    // keys while there was no chart) selected in the chart found, so that
    // its length and radius range apply.
    void LoadChartOfConfiguration(cSqliteDB& db);

    // Empties the crane's line list and lets the boom build its lines into
    // it again.
    void AttachLinesToBoom();

    // The crane in a view that looks at it horizontally: (originX, originY)
    // the pixel of the slewing centre on the ground line, scale pixels per
    // length unit, viewAngle the direction of view (front 0, left 90).
    // Outriggers, wheels, chassis and superstructure far to near; with a
    // boom type chosen the boom lines and the load, the lines over the load
    // where the sine of the slewing angle in the view is positive, under it
    // otherwise; then, unless dimensionMode is -1, DrawSideDimensions.
    // False, with nothing drawn, for a crane without crane record. The
    // canvas's pen, brush and font are as before afterwards.
    bool DrawSide(TCanvas* canvas, double scale, double originX, double originY, int dimensionMode,
                  double viewAngle);
    // The slewing-centre line, the boom pivot symbol and the red line of the
    // crane record editor's field code dimensionMode (cKranSideDimensions).
    bool DrawSideDimensions(TCanvas* canvas, double scale, double originX, double originY,
                            int dimensionMode, double viewAngle);
    // An unlabelled dimension line with the caller's pen: "h" from x = from
    // to x = to at y = at, "v" from y = from to y = to at x = at, each end
    // with a tick 5 pixels to either side; another orientation draws nothing.
    static void DrawDimensionLine(TCanvas* canvas, const QString& orientation, int from, int to, int at);
    // The crane seen from above about its slewing centre (originX, originY),
    // the whole view turned by viewAngle: carrier parts, superstructure,
    // with a boom type chosen the load and the boom lines; then, unless
    // dimensionMode is -1, DrawTopDimensions (-3 also adds the
    // superstructure's tail circle). False, with nothing drawn, for
    // a crane without crane record; the canvas's pen, brush and font are as
    // before afterwards.
    bool DrawTop(TCanvas* canvas, double scale, double originX, double originY, int dimensionMode,
                 double viewAngle);
    // The dimensions over the top view for dimensionMode, laid out for the
    // unturned crane (cKranTopDimensions).
    bool DrawTopDimensions(TCanvas* canvas, double scale, double originX, double originY, int dimensionMode,
                           double viewAngle);

    // Appends the crane's "Crane" element to `parent`, the plan's root
    // element (crane/core/CranePlanElement.h).
    void SaveToPlan(pugi::xml_node parent) const;
    // Reads a "Crane" element into this newly constructed crane and loads
    // its crane record and chart. False when the record is not found or the
    // element cannot be read; `report` says which, and which values kept
    // their defaults.
    bool LoadFromPlan(pugi::xml_node element, cSqliteDB& db, velmarond::CranePlanReport& report);

    cKranLines* GetLines() const;
    cKranChart* GetChart() const;
    cKranChassis* GetChassis() const;
    cKranSuperstructure* GetSuperstructure() const;
    cKranOutriggerbase* GetOutriggerbase() const;
    cKranWheelChain* GetWheelChain() const;
    cKranBoom* GetBoom() const;
    cKranMeasurementsView* GetMeasurementsView() const;
    cKranOutriggerLoad* GetOutriggerLoad() const;

    // -1 when no crane record is loaded (also when the key is absent).
    int GetCraneID() const;
    void SetCraneID(int id);
    QString GetUUID() const;
    void SetUUID(const QString& uuid);
    int GetVersion() const;
    void SetVersion(int version);
    int GetCraneType() const;
    void SetCraneType(int type);
    int GetManufacturerID() const;
    void SetManufacturerID(int id);
    QString GetManufacturer() const;
    void SetManufacturer(const QString& name);
    QString GetSerialNumber() const;
    void SetSerialNumber(const QString& serialNumber);
    int GetSourceType() const;
    void SetSourceType(int type);
    QString GetSource() const;
    void SetSource(const QString& source);
    QString GetCraneTitle() const;
    void SetCraneTitle(const QString& title);
    QString GetCraneMaxCapacity() const;
    void SetCraneMaxCapacity(const QString& text);
    QString GetCraneMaxMainBoomLength() const;
    void SetCraneMaxMainBoomLength(const QString& text);
    QString GetDBDimensions() const;
    void SetDBDimensions(const QString& text);
    QString GetDBColors() const;
    void SetDBColors(const QString& text);
    QString GetDBOther() const;
    void SetDBOther(const QString& text);
    QString GetDBOutriggerbase() const;
    void SetDBOutriggerbase(const QString& text);
    // -1: the crane is not taken from the user's fleet.
    int GetFleetID() const;
    void SetFleetID(int id);
    QString GetCraneRegistrationNumber() const;
    void SetCraneRegistrationNumber(const QString& text);
    double GetCraneMass() const;
    void SetCraneMass(double mass);

    cVector3D GetOrigin() const;
    void SetOriginX(double x);
    void SetOriginY(double y);
    void SetOriginZ(double z);
    bool GetActive() const;
    void SetActive(bool active);
    bool GetShowRadiusCircle() const;
    void SetShowRadiusCircle(bool show);
    bool GetShowRadiusCircleInViews() const;
    void SetShowRadiusCircleInViews(bool show);
    TColor GetRadiusCircleFillColor() const;
    void SetRadiusCircleFillColor(TColor color);
    bool GetShowFreeCircle() const;
    void SetShowFreeCircle(bool show);
    double GetFreeCircleRadius() const;
    void SetFreeCircleRadius(double radius);
    bool GetShowSuperstructureCircle() const;
    void SetShowSuperstructureCircle(bool show);

    // The working radius in a plan view (crane/core/cKranRadiusCircles.h).
    void DrawRadiusCircles(TCanvas* canvas, double scale, int view, double x, double y) const;
    // The load's body on the site (crane/core/cKranPlanGeometry.h).
    bool GetPlanGeometry(int& objectType, cVector3D& corner1, cVector3D& corner2) const;

    // Whether a chart cell of the crane permits at least `load` at a radius
    // of at least `radius` (texts as the user typed them; the reach row
    // never counts). False for a load or radius that is empty or no number.
    static bool CanLiftAtRadius(cSqliteDB& db, int craneId, const QString& load, const QString& radius);

private:
    void ReadRecord(cSqliteDB& db, const sqlite_fields& row);
    // The parts back to their constructed state.
    void ResetParts();
    // The parts built from "DBDimensions" and "DBColors", on parts just
    // reset.
    void ReadParts();
    // The steps of FromEditForm.
    QString EditFormDimensions(const velmarond::IFormFields& form) const;
    void SetEditFormKeys(const velmarond::IFormFields& form, cSqliteDB& db);
    void ReadDimensionSection(const QStringList& items);
    void ReadRotationCenter(const QStringList& items);
    void ReadColors();
    void RenderParts();
    // The angle of superstructure, boom and load in a view turned by viewAngle.
    double SlewingViewAngle(double viewAngle) const;
    // The side view's base line (the ground line lifted by outriggers and
    // wheels) and the wheel lift, in pixels.
    struct SideLift
    {
        double BaseY;
        int WheelLift;
    };
    void DrawSideParts(TCanvas* canvas, double scale, double originX, double originY, const SideLift& lift,
                       double viewAngle);
    void DrawSideBoomAndLoad(TCanvas* canvas, double scale, double originX, double baseY, double viewAngle);
    void DrawTopParts(TCanvas* canvas, double scale, double originX, double originY, int dimensionMode,
                      double viewAngle);
    void DrawSideView(TCanvas* canvas, double scale, double originX, double originY, int dimensionMode,
                      double viewAngle);
    void DrawTopView(TCanvas* canvas, double scale, double originX, double originY, int dimensionMode,
                     double viewAngle);
    // Paints one of the two views, kept until the crane or the view changes.
    void PaintView(bool top, TCanvas* canvas, double scale, double originX, double originY, int dimensionMode,
                   double viewAngle);

    velmarond::PartKeys m_keys;
    const cOptions* m_options;
    const velmarond::DimensionTextLimit* m_loadRefusal = nullptr;
    std::unique_ptr<cKranLines> m_lines;
    std::unique_ptr<cKranChart> m_chart;
    std::unique_ptr<cKranChassis> m_chassis;
    std::unique_ptr<cKranSuperstructure> m_superstructure;
    std::unique_ptr<cKranOutriggerbase> m_outriggerbase;
    std::unique_ptr<cKranWheelChain> m_wheelChain;
    std::unique_ptr<cKranBoom> m_boom;
    std::unique_ptr<cKranMeasurementsView> m_measurementsView;
    std::unique_ptr<cKranOutriggerLoad> m_outriggerLoad;
    std::unique_ptr<CraneViewCache> m_viewCache;
};
