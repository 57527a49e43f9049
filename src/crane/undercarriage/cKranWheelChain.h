#pragma once
// Wheels on axles or crawler chains under the chassis, a part group; its
// values are the "WheelChain." keys of the crane's property list, lengths in
// the unit of the crane database. Only the axle distances are kept here:
// they come from the "RA" record and are no property.
#include "crane/core/PartKeys.h"
#include "scene/cGroup.h"

#include <QStringList>
#include <vector>

class TCanvas;
class cPropertyList;

namespace velmarond {
class IEditableFormFields;
class IFormFields;
}

class cKranWheelChain : public cGroup
{
public:
    enum ChainType { Wheels = 0, Crawler = 1 };
    static constexpr int kMaxAxles = 99;

    // Clears, then writes the two chain colours.
    cKranWheelChain(cBase3DObject* parent, cPropertyList* properties);

    QString GetClassName() const override;  // "cKranWheelChain"

    // Type -1, every size and count 0, no axle distances; the colours stay.
    // (The group's geometry is emptied by cGroup::Clear.)
    void Clear();
    // Rebuilds the 3D running gear from the keys: for wheels one axle set
    // `cAxles` ("Axles" keys) in the group's objects, which draws itself;
    // for crawlers the two parts "Chain" (bands, then side plates). The
    // track's band thickness is a metric length in the application's unit
    // system. Nothing without axles, wheel diameter or track size.
    void Build3D();
    // The same with the band thickness in the unit given (1 imperial).
    void Build3D(int unit);

    // Reads an "RA" record (item 0 the key); a null list is ignored. Type 0
    // takes the axle count (0 to 99) and the distances, a blank distance
    // inside the list counting 0 so the later ones keep their places; the
    // empty value the editor writes last adds nothing. Type 1 takes the
    // chain sizes by position.
    void ReadData(const QStringList* items);
    // Reads an "RD" record: value 1 is the wheel diameter.
    void ReadWheelWidth(const QStringList* items);
    // Fills the crane record editor's running-gear fields in "0.00#": the
    // wheel diameter; for wheels the axle count (then the window's handler
    // of that edit, which sizes the axle grid) and the distances into the
    // grid's cells; for crawlers the track values, the stored clear width
    // and the check box. The page is the chassis type's. Nothing for
    // another form.
    void ToEditForm(velmarond::IEditableFormFields* form) const;
    // The "RA" and "RD" records from the crane record editor's running-gear
    // fields ("nbWheel" page, "edtAxles", "edtWheelWidth", "edtChainLength",
    // "edtChainAxle", "edtChainWidth", "edtChainHeight", "edtChainBetween";
    // "chkChainUseOutriggerbase" ticked) and the
    // cells of its axle grid, texts as typed with the display separator
    // turned into "."; an axle page left blank writes no "RA" record. An
    // empty diameter writes 1.40 m in the unit of the
    // database (databaseUnit 1 imperial). Empty with *ok false for another
    // form or a text that holds a record separator.
    QString WriteData(const velmarond::IFormFields* form, const QStringList& axleCells, int databaseUnit,
                      bool* ok = nullptr) const;

    // The side view, one pass: x the slewing centre's screen x, y the ground
    // line under the running gear, angle the chassis heading relative to
    // the view. The behind pass draws every wheel, or the far track and the
    // bands between the tracks' faces; the front pass the near wheels' faces
    // with rim and hub, or the near track. Sets only the brush. Wheels or
    // tracks with a size, or an axle lying so far off, that it is more
    // pixels than the views draw (ViewPixels.h) are not drawn. Always true.
    bool DrawSide(TCanvas* canvas, double scale, double x, double y, double angle, bool behind) const;
    // The top view: the two crawler tracks, turned about the slewing centre
    // (x, y); 360 is taken as 0, tracks out of range as in the side view are
    // not drawn. Wheels show no top view. Always true.
    bool DrawTop(TCanvas* canvas, double scale, double x, double y, double angle) const;

    // Distance d_i of the list (front end to axle 0, then axle to axle, then
    // last axle to rear end); 0 outside the list.
    double GetAxleDistance(int i) const;
    int GetAxleDistanceCount() const;
    const std::vector<double>& AxleDistances() const { return m_axleDistances; }
    // x of axle i in the crane's frame: the chassis front end plus d_0..d_i.
    double GetAxlePosition(int i) const;

    int GetType() const;
    void SetType(int type);
    // Always within 0 to 99.
    int GetAxlesCount() const;
    void SetAxlesCount(int count);
    // The wheel diameter.
    double GetWheelWidth() const;
    void SetWheelWidth(double diameter);
    double GetChainLength() const;
    void SetChainLength(double length);
    // x of the chains' rear ends.
    double GetChainAxles() const;
    void SetChainAxles(double x);
    double GetChainWidth() const;
    void SetChainWidth(double width);
    double GetChainHeight() const;
    void SetChainHeight(double height);
    // The clear width between the chains. When the chains follow the
    // outrigger base their outer edges lie "Outriggerbase.Length" apart;
    // without a spread (-1) or when that leaves no gap, the stored width.
    double GetChainWidthBetween() const;
    void SetChainWidthBetween(double width);
    bool GetUseOutriggerbaseWidth() const;
    void SetUseOutriggerbaseWidth(bool use);
    double GetOutriggerbaseLength() const;

private:
    void BuildAxles();
    void BuildTracks(int databaseUnit);
    void DrawWheelsSide(TCanvas& canvas, double scale, double x, double y, double angle, bool behind) const;
    void DrawTracksSide(TCanvas& canvas, double scale, double x, double y, double angle, bool behind) const;
    void ReadAxles(const QStringList& items);
    void ReadChains(const QStringList& items);

    velmarond::PartKeys m_keys;
    std::vector<double> m_axleDistances;
};
