#pragma once
// The boom system of a crane, a part group: main boom, add-on, jib or luffing
// jib, rope and the boom of a self-erecting crane. Its state is the "Boom."
// keys of the crane's property list plus the values of its boom data text
// (the BM, SL, LJib, SEMC sections and the lists of suspended counterweights,
// lattice styles and free-movement ranges). It owns the load on the hook.
#include "crane/boom/BoomGeometry.h"
#include "crane/boom/BoomTubes.h"
#include "crane/boom/cKranBoomFreeMovement.h"
#include "crane/boom/cKranBoomLattice.h"
#include "crane/boom/cSuspendCounterweight.h"
#include "crane/core/IFormDialog.h"
#include "crane/core/PartKeys.h"
#include "scene/cGroup.h"

#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class cKranLines;
class cPart;
class cKranLoad;
class cOptions;
class cPropertyList;
class cSqliteDB;
class cVector2D;

namespace velmarond {
class IEditableFormFields;
class IFormFields;
}

class cKranBoom : public cGroup
{
public:
    // Places of the luffing-jib values in LJibValues.
    enum LuffingJibValue {
        LuffingJibLength1 = 0, LuffingJibLength2, LuffingJibLength3, LuffingJibAngle1, LuffingJibAngle2,
        LuffingJibValueCount
    };
    // Places of the self-erecting values in SEMCValues: lengths 1 to 13, then the angle.
    enum SelfErectingValue {
        SelfErectingLength1 = 0, SelfErectingLength13 = 12, SelfErectingAngle = 13,
        SelfErectingValueCount
    };

    std::vector<cSuspendCounterweight> SuspendCounterweights;
    std::vector<cKranBoomLattice> Lattices;
    std::vector<cKranBoomFreeMovement> FreeMovements;
    int LJibStyle = 0;  // 0 none, 1, 2
    std::array<double, LuffingJibValueCount> LJibValues{};
    int SEMCStyle = 0;  // 0 none, 1, 2, 3
    std::array<double, SelfErectingValueCount> SEMCValues{};

    // Creates the load (with hook and rigging), writes the boom defaults with
    // the option colours and widths, then resets. The options stay the
    // boom's for its line colours and rope width: they must outlive it.
    cKranBoom(cBase3DObject* parent, cPropertyList* properties, const cOptions& options);
    ~cKranBoom() override;

    // The values above, kept beside the property list, as numbers and the
    // lattices' names: two booms whose numbers and names are equal draw alike
    // from the same keys.
    std::vector<double> RecordNumbers() const;
    QStringList LatticeNames() const;

    // Empties the three lists and zeroes the data-text values, the
    // suspended counterweight, the rotation point and the add-on struts;
    // type, lengths, angles, colours and widths stay.
    void Reset();
    // Rebuilds the boom's 3D parts from the same geometry as its lines,
    // stores the hook point it gives, then rebuilds the load. The colour
    // keys are set from the options again first. Type -1 leaves the group
    // empty and the load as it was.
    void Build3D();
    // The same build, put off until it is needed: the hook point is
    // stored when it is next read (or the lines are built), the rope of
    // the load kept above its minimum when it is next read, and the 3D
    // parts built when they are next drawn - each from the values of that
    // moment, as a build then would. A hook point or rope length written
    // meanwhile goes over what the build stores, as it would have after
    // it. The chart's update asks for it on every refresh; most refreshes
    // are never drawn in 3D.
    void Invalidate3D();
    // The put-off build, when one is due. When the boom is the same as at
    // the last whole build but for the hook point (the trolley moved, the
    // load or its rope changed), only the load is hung again: the boom's
    // tubes stay. Reset and ReadData make the next build a whole one.
    void Build3DIfStale();
    // Draws the parts, built first when a build is due.
    void Render();
    // Appends the side-view lines of the whole boom system (the caller
    // empties the list) and stores the hook point its geometry gives.
    void BuildLines(cKranLines* lines);
    // Stores the hook point the geometry gives now, as building the lines
    // would, without building them.
    void UpdateHookPoint() const;
    // The values the boom's geometry is computed from (velmarond::BoomHeads
    // and the other functions of BoomGeometry.h).
    velmarond::TBoomValues GetGeometryValues() const;
    // Where the load hangs: ("Boom.Radius", "Boom.RadiusHeight", 0), as the
    // last build of the lines or the parts stored it.
    cVector3D GetHookPoint() const;

    cKranLoad* GetLoad() const;

    int GetType() const;
    void SetType(int type);
    QString GetAddOnText() const;
    void SetAddOn(const QString& code);
    // The angle the add-on code stands for; -1 for a text that is no code.
    double GetAddOnAngle() const;
    QString GetOperationMode() const;
    void SetOperationMode(const QString& mode);

    double GetMainAngle() const;
    // Kept with one decimal, rounded the way the user sees it.
    void SetMainAngle(double degrees);

    // Length and angle texts hold the display text of the value; their number
    // getters read it in either form, 0 when it is none. With `rebuild` the
    // 3D parts are rebuilt after storing.
    QString GetMainLengthText() const;
    double GetMainLength() const;
    void SetMainLength(const QString& text, bool rebuild);
    QString GetMainAddOnLengthText() const;
    double GetMainAddOnLength() const;
    void SetMainAddOnLength(const QString& text, bool rebuild);
    QString GetJibLengthText() const;
    double GetJibLength() const;
    void SetJibLength(const QString& text, bool rebuild);
    QString GetJibAngleText() const;
    double GetJibAngle() const;
    void SetJibAngle(const QString& text, bool rebuild);
    // Stored as the text "0.0" gives in the user's number format.
    void SetJibAngle(double degrees, bool rebuild);
    QString GetJibAngle2Text() const;
    double GetJibAngle2() const;
    void SetJibAngle2(const QString& text, bool rebuild);
    // The tower height of a self-erecting crane (its boom height when it has
    // one), the main length of every other boom.
    double TowerOrMainLength() const;
    QString GetHeightText() const;
    void SetHeight(const QString& text, bool rebuild);

    double GetBoomWidth() const;
    void SetBoomWidth(double width);
    double GetShortJibWidth() const;
    void SetShortJibWidth(double width);
    double GetRotationPointX() const;
    void SetRotationPointX(double x);
    double GetRotationPointY() const;
    void SetRotationPointY(double y);
    double GetSLPosition() const;
    void SetSLPosition(double position);
    double GetSLLength() const;
    void SetSLLength(double length);
    double GetSLOfset() const;
    void SetSLOfset(double offset);
    double GetSuspendCounterweight() const;
    void SetSuspendCounterweight(double weight);
    double GetJibLengthBetween() const;
    void SetJibLengthBetween(double length);
    // The hook suspension point of the last build; a put-off build stores
    // it first.
    double GetRadius() const;
    void SetRadius(double radius);
    double GetRadiusHeight() const;
    void SetRadiusHeight(double height);

    // Reads one section of the crane dimensions text (items, item 0 the key);
    // keys of other parts and a null list are ignored.
    void ReadData(const QStringList* items);
    // The boom's sections built from the crane record editor and the three
    // lists. Empty, with *ok false, when the form is not the crane record
    // editor or one of its texts holds ";", ":" or ",", which would break the
    // dimensions text apart.
    QString WriteData(const velmarond::IFormFields* form, bool* ok = nullptr) const;

    // Fills the crane record editor's boom pages: the suspended-counterweight
    // and lattice lists, the widths and the SL values, the luffing-jib and
    // self-erecting choices (each then its handler) with the values of the
    // chosen variant, all in "0.00#"; the other variants' edits keep their
    // texts. Nothing for another form.
    void ToEditForm(velmarond::IEditableFormFields* form) const;
    // The editor's lists, one row per record in list order, the caption its
    // position: "lvSuspendCounterweight" with the weight in "0.0##",
    // "lvOperatingmode" with the operation-mode name. Nothing for another
    // form.
    void UpdateSuspendCounterweightList(velmarond::IEditableFormFields* form) const;
    void UpdateLatticeList(velmarond::IEditableFormFields* form) const;
    // The chart editor's free-movement list `name`: lengths "0.00" with the
    // length unit, angles "0.0" with "°", the colour value, the width.
    void UpdateFreeMovementList(velmarond::IEditableFormFields& form, const QString& name,
                                const QString& lengthUnit) const;

    // The list commands through the part dialogs. New and Edit take the
    // dialog's fields only when it is confirmed; Edit first sets the record
    // back (styles and values 0, or the range's defaults). A position not
    // below the count does nothing; Copy appends at the end.
    void NewSuspendCounterweight(const velmarond::FormDialogFactory& openDialog);
    void EditSuspendCounterweight(unsigned index, const velmarond::FormDialogFactory& openDialog);
    void CopySuspendCounterweight(unsigned index);
    void DeleteSuspendCounterweight(unsigned index);
    void NewLattice(const velmarond::FormDialogFactory& openDialog);
    void EditLattice(unsigned index, const velmarond::FormDialogFactory& openDialog);
    void CopyLattice(unsigned index);
    void DeleteLattice(unsigned index);
    // New fills the dialog from a range with the defaults first.
    void NewFreeMovement(const velmarond::FormDialogFactory& openDialog);
    void EditFreeMovement(unsigned index, const velmarond::FormDialogFactory& openDialog);
    void CopyFreeMovement(unsigned index);
    void DeleteFreeMovement(unsigned index);

    // The project assistant's question for one crane: the configuration of
    // the lowest boom type that lifts the load at the radius and passes
    // over the obstacle edge (both -1: none), with its boom outline and the
    // chart column length it was found with; the rules are those of
    // velmarond::SearchConfiguration.
    static bool AssistantSearch(cSqliteDB& db, int craneId, const QString& loadText, const QString& radiusText,
                                double obstacleX, double obstacleY, int& boomType, int& chartId,
                                std::vector<cVector2D>& outline, double* boomLength = nullptr);

private:
    void SetText(const QString& name, const QString& text, bool rebuild);
    // The four part colours from the options.
    void SetColors();
    // The lattice styles of the operation mode, in list order.
    std::vector<const cKranBoomLattice*> CurrentLattices() const;
    // Writes what the geometry fixes of the hook point; the rest stays.
    void StoreHookPoint(const velmarond::TBoomHeads& heads) const;
    // The hook point a put-off build would store, stored now.
    void StoreHookPointIfStale() const;
    // The geometry values with the radius and height as they are stored,
    // whether or not a stored hook point is due.
    velmarond::TBoomValues StoredGeometryValues() const;
    velmarond::TTubeRadii TubeRadii() const;
    // The hoist rope into the rope part, then the load.
    void HangLoad(cPart* rope);
    // Hangs the load again on the tubes of the last whole build; false when
    // the boom changed since (a whole build is due).
    bool RehangLoad();

    // What the last whole build was made of (the hook point left out) and
    // where the load's rope began in its rope part and the vertex store.
    struct BuiltBoom
    {
        velmarond::TBoomValues values;
        velmarond::TTubeRadii radii;
        double hangingWeight = 0.0;
        QString operationMode;
        size_t lattices = 0;
        size_t counterweights = 0;
        cPart* rope = nullptr;
        size_t ropePrimitives = 0;
        int vertices = 0;
        // The group's parts as the build left them: the rope is one of
        // them only while they are.
        std::uint64_t partsGeneration = 0;
    };
    BuiltBoom BuiltFrom(const velmarond::TBoomValues& values, const velmarond::TTubeRadii& radii,
                        cPart* rope) const;
    std::optional<BuiltBoom> m_built;

    velmarond::PartKeys m_keys;
    const cOptions* m_options;
    std::unique_ptr<cKranLoad> m_load;
    // What Invalidate3D put off. The hook point is stored from const
    // readers: it is what they read.
    mutable bool m_hookPointStale = false;
    bool m_partsStale = false;
};
