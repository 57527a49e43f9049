#pragma once
// The ground of the lift site: one profile along the plan's x axis, the same
// at every depth, made of level sections joined by slopes or steps. All
// state lives in the node's property list.
#include "core/cColor.h"
#include "scene/TerrainProfile.h"
#include "scene/cSceneNode.h"

#include <memory>
#include <pugixml.hpp>

class cGroup;
class ITerrainControls;
class IDrawLayer;
class TCanvas;
struct TRect;

class cTerrain : public cSceneNode
{
public:
    // Type 1 (level ground) at base height 2.0, default colours; the group
    // is created empty, the geometry is built by BuildGeometry.
    explicit cTerrain(cBase3DObject* parent);
    ~cTerrain() override;

    void Draw() override;
    QString GetClassName() const override;  // "cTerrain"
    void BuildGeometry() override;

    // The unit system of the 3D extents (0 metric, 1 imperial): fixed sizes
    // given in metres grow by 3.28084 in feet.
    void SetUnit(int unit);
    int GetUnit() const;

    void SetType(int type);
    void SetBaseHeight(double value);
    void SetHeight1(double value);
    void SetHeight2(double value);
    void SetLength1(double value);
    void SetLength2(double value);
    void SetLength3(double value);
    void SetLength4(double value);
    void SetLineColor(TColor color);
    // Also sets the grid colour to the fill colour darkened by 20.
    void SetFillColor(TColor color);

    int GetType() const;
    double GetBaseHeight() const;
    double GetHeight1() const;
    double GetHeight2() const;
    double GetLength1() const;
    double GetLength2() const;
    double GetLength3() const;
    double GetLength4() const;
    cColor GetLineColor() const;
    cColor GetFillColor() const;

    // Views: 0 front, 1 top, 2 left side, 4 under a free angle.
    double GetHeightAt(int view, double x) const;
    int GetOriginSection() const;
    double GetProfileLength(double angle) const;
    // Keeps the first break in place when the whole site shifts along x.
    void MoveEdge(double delta, int view);

    // Appends the element "Terrain" to the document element.
    void SaveToXML(pugi::xml_document& document) const;
    // Reads an element "Terrain" (anything else changes nothing), then
    // rebuilds the geometry. False when "type" is not an integer text; the
    // values read before it stay.
    bool LoadFromXML(pugi::xml_node node);
    // Fills the plan window's terrain controls; null does nothing.
    void UpdatePlannerControls(ITerrainControls* controls) const;

    // The terrain in a 2D plan view; pass 0 before the cranes, 1 after them.
    void Draw2D(IDrawLayer* draw, TCanvas* canvas, int view, const TRect& rectangle, double angle,
                int pass) const;

    // The profile as plain numbers, read from the properties.
    velmarond::TerrainProfile Profile() const;
    cGroup* GetGeometry() const;

    // The defaults of the options "color.terrain.fill" and "color.terrain.line".
    static TColor DefaultFillColor();
    static TColor DefaultLineColor();

private:
    double ReadNumber(const char* key) const;
    void WriteNumber(const char* key, double value);
    bool ReadAttributes(pugi::xml_node node);

    std::unique_ptr<cGroup> Geometry;
    int m_unit = 0;
};
