#pragma once
// The project assistant's side-view sketch: ground, slewing axis and load
// axis, the radius, the chosen crane as loading gives it (not in the found
// chart), the found boom with its rope, the load and the borderlines, the
// one being looked at or edited with its three dimensions. Every call draws
// everything from the inputs; nothing is kept.
#include "core/cVector2D.h"
#include "planner/AssistantGeometry.h"
#include "platform/TColor.h"

#include <QString>

#include <vector>

class TCanvas;
class cOptions;
class cSqliteDB;

namespace velmarond {

// A dimension's text and the colour of its line and text.
struct DimensionText
{
    QString text;
    TColor color = clBlack;
};

// Ticks across both ends, the line, the text centred on it (horizontal) or
// reading upwards along its left side (vertical); the brush left clear.
void DrawHorizontalDimension(TCanvas& canvas, int x1, int x2, int y, const DimensionText& text);
void DrawVerticalDimension(TCanvas& canvas, int y1, int y2, int x, const DimensionText& text);

// What the sketch is drawn from, all lengths in the database's unit.
struct AssistantSketchInput
{
    // The edit that has the focus, for its dimension in red.
    enum class Focus { None, Radius, LoadLength, LoadHeight, Distance, Length, Height };

    double radius = 0.0;
    double loadLength = 0.0;
    double loadHeight = 0.0;
    Focus focus = Focus::None;

    std::vector<AssistantBorderline> borderlines;
    // The borderline step shows, with this row selected (-1 none).
    bool borderlineStep = false;
    int selectedBorderline = -1;
    // The edit page shows: the row being edited (-1 a new one) and the
    // values of its edits.
    bool editPage = false;
    int editedBorderline = -1;
    AssistantBorderline edited;

    // The chosen crane (-1 none), turned or not, the outlines found for it
    // and the boom type its label names.
    int craneId = -1;
    bool chassisTurned = false;
    std::vector<std::vector<cVector2D>> booms;
    int boomType = -1;
};

class AssistantSketch
{
public:
    AssistantSketch(cSqliteDB& db, const cOptions& options);

    // The frame the sketch of these inputs uses on a view of that size (the
    // chosen crane's chassis length counts when it loads).
    SketchFrame Frame(int width, int height, const AssistantSketchInput& input) const;
    void Draw(TCanvas& canvas, int width, int height, const AssistantSketchInput& input) const;

private:
    static SketchExtents Extents(const AssistantSketchInput& input);
    void DrawGround(TCanvas& canvas, int width, int height, const SketchFrame& frame) const;
    static void DrawBooms(TCanvas& canvas, const SketchFrame& frame, const AssistantSketchInput& input);
    void DrawLoad(TCanvas& canvas, const SketchFrame& frame, const AssistantSketchInput& input) const;
    static void DrawBorderlines(TCanvas& canvas, const SketchFrame& frame, const AssistantSketchInput& input);

    cSqliteDB& m_db;
    const cOptions& m_options;
};

} // namespace velmarond
