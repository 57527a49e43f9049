/*
 * Carries a figure from its first point to a finished object, with all progress kept in the
 * caller's BandState because the class has no state of its own. A figure begins through Start,
 * StartDrag or a first release; Update then moves its free end, and Released picks FirstClick,
 * EndFigure or Finish from DrawingActive and the button. Drawing twice in not-xor over the same
 * points restores the picture, so the points in BandState must match what was last drawn.
 * PolygonPending tells whether a polyline figure still lacks its own object.
 */
#include "planner/DrawingToolBand.h"

#include "core/FigureText.h"
#include "core/NumberText.h"
#include "site/ObjectKinds.h"
#include "site/cBaseObject.h"
#include "site/cObjectList.h"
#include "site/cPolygone.h"

#include <cmath>

namespace velmarond {

// Tool numbers and object kinds share one numbering, so the kind constants serve directly as
// cases.
bool DrawingToolBand::IsSolidTool(int tool)
{
    switch (tool) {
    case otCuboid:
    case otPyramid:
    case otCylinder:
    case otSphere:
    case otLine3D:
    case otSaddleRoof:
    case otTank:
    case otCone:
    case otPentRoof:
        return true;
    default:
        return false;
    }
}

std::pair<cVector3D, cVector3D> DrawingToolBand::BandCorners(int tool, int view, const cVector3D& down,
                                                             const cVector3D& last)
{
    if (!IsSolidTool(tool))
        return {down, last};
    // A solid drawn in one view gets the third extent from the band's
    // width (front and side) or a height of five units (top).
    const double w = std::fabs(last.x - down.x);
    // The width is measured before the axes are swapped. From (2, 1) to (6, 4) w is 4: view 0
    // gives (2, 1, 2) and (6, 4, -2), view 1 gives (2, 0, 1) and (6, 5, 4), view 2 gives (2, 1, 2)
    // and (-2, 4, 6).
    switch (view) {
    case 0:
        return {cVector3D(down.x, down.y, w / 2), cVector3D(last.x, last.y, -w / 2)};
    case 1:
        return {cVector3D(down.x, 0.0, down.y), cVector3D(last.x, 5.0, last.y)};
    case 2:
        return {cVector3D(w / 2, down.y, down.x), cVector3D(-w / 2, last.y, last.x)};
    default:
        return {down, last};
    }
}

BandCaptions DrawingToolBand::Captions(const cVector3D& down, const cVector3D& last, const QString& unit)
{
    // Single precision, as the captions always were.
    const float dh = static_cast<float>(std::fabs(down.x - last.x));
    const float dv = static_cast<float>(std::fabs(down.y - last.y));
    // Extents of 3 and 4 give 5; z takes no part, so this is the length within the view.
    const float length = std::sqrt(dh * dh + dv * dv);
    return {WithUnit(FormatFloat(QStringLiteral("0.00"), dh), unit), WithUnit(FormatFloat(QStringLiteral("0.00"), dv), unit),
            WithUnit(FormatFloat(QStringLiteral("l=0.000"), length), unit)};
}

bool DrawingToolBand::FarEnough(QPoint press, QPoint pointer)
{
    const double dx = pointer.x() - press.x();
    const double dy = pointer.y() - press.y();
    // Strictly greater: a move of (2, 0) pixels starts nothing, while (2, 1), about 2.24, does.
    return std::sqrt(dx * dx + dy * dy) > kStartDistance;
}

void DrawingToolBand::Start(BandState& band, const cVector3D& start)
{
    band.DrawingActive = true;
    band.DownPoint = start;
    band.LastPoint = start;
}

void DrawingToolBand::StartDrag(BandState& band, int tool, const cVector3D& start)
{
    Start(band, start);
    // Set for every tool, so a flag left by an earlier polyline is cleared when another tool
    // drags.
    band.PolygonPending = IsPolylineTool(tool);
}

void DrawingToolBand::DrawBand(const DrawingTarget& target, int tool, const cVector3D& a, const cVector3D& b,
                               TPenMode mode)
{
    if (!target.drawShape)
        return;
    const auto corners = BandCorners(tool, target.view, a, b);
    target.drawShape(target.canvas, tool, corners.first, corners.second, mode);
}

int DrawingToolBand::LastPolyline(const DrawingTarget& target, int tool)
{
    if (!target.objects || target.objects->Count() == 0)
        return -1;
    const int last = target.objects->Count() - 1;
    // A polyline is found only as the last entry and of the tool's own kind; an object added after
    // it gives -1.
    return target.objects->GetObjectType(last) == tool ? last : -1;
}

void DrawingToolBand::DrawClosingBand(const DrawingTarget& target, int tool, const BandState& band, TPenMode mode)
{
    // Before the figure's own polyline exists there is nothing to close.
    if (tool != kToolClosedPolyline || band.PolygonPending)
        return;
    const int last = LastPolyline(target, tool);
    // With a single vertex the closing band would run along the band itself, and in not-xor the
    // two would cancel out.
    if (last < 0 || target.objects->GetPointCount(last) < 2)
        return;
    const cVector2D first = target.objects->GetPoint(last, 0);
    DrawBand(target, tool, cVector3D(first.x, first.y, 0.0), band.LastPoint, mode);
}

void DrawingToolBand::DrawFigure(const DrawingTarget& target, int tool, const BandState& band, TPenMode mode)
{
    DrawClosingBand(target, tool, band, mode);
    DrawBand(target, tool, band.DownPoint, band.LastPoint, mode);
}

void DrawingToolBand::Update(const DrawingTarget& target, int tool, BandState& band, const cVector3D& last)
{
    // Erases at the old LastPoint, so it must run before the assignment below.
    DrawFigure(target, tool, band, TPenMode::NotXor);
    band.LastPoint = cVector3D(last.x, last.y, 0.0);
    DrawFigure(target, tool, band, TPenMode::NotXor);
}

DrawingToolBand::Release DrawingToolBand::Released(const DrawingTarget& target, int tool, BandState& band,
                                                   int button, const cVector3D& point)
{
    if (!band.DrawingActive)
        return FirstClick(target, tool, band, button, point);
    // Right ends the figure whatever the tool; every other button counts as a finishing click.
    if (button == mbRight)
        return EndFigure(target, tool, band);
    return Finish(target, tool, band, point);
}

DrawingToolBand::Release DrawingToolBand::FirstClick(const DrawingTarget& target, int tool, BandState& band,
                                                     int button, const cVector3D& point)
{
    if (button == mbRight)
        return Release::LeaveTool;
    band.DownPoint = cVector3D(point.x, point.y, 0.0);
    if (tool == kToolText) {
        if (target.addObject)
            target.addObject(tool, band.DownPoint, band.DownPoint, QStringLiteral("Text"));
        return Release::TextPlaced;
    }
    band.DrawingActive = true;
    band.LastPoint = band.DownPoint;
    if (IsPolylineTool(tool)) {
        if (target.addObject)
            target.addObject(tool, band.DownPoint, band.DragDelta, QString());
        // The figure now has its own polyline, so the next click appends to it instead of making
        // another.
        band.PolygonPending = false;
    }
    return Release::BandStarted;
}

DrawingToolBand::Release DrawingToolBand::EndFigure(const DrawingTarget& target, int tool, BandState& band)
{
    DrawBand(target, tool, band.DownPoint, band.LastPoint, TPenMode::NotXor);
    band.DrawingActive = false;
    if (IsPolylineTool(tool)) {
        // Only the figure's own polyline, and only while it is unfinished.
        const int last = band.PolygonPending ? -1 : LastPolyline(target, tool);
        // A closed polyline with two vertices is removed again, an open one with two stays.
        const int needed = tool == kToolPolyline ? 2 : 3;
        if (last >= 0 && target.objects->GetPointCount(last) < needed)
            target.objects->RemoveLast();
        band.PolygonPending = true;
    }
    return Release::FigureEnded;
}

DrawingToolBand::Release DrawingToolBand::Finish(const DrawingTarget& target, int tool, BandState& band,
                                                 const cVector3D& point)
{
    band.DragDelta = cVector3D(point.x, point.y, 0.0);
    const cVector3D& p = band.DragDelta;
    if (tool == kToolTapeMeasure) {
        // Not-xor removes the band only if p equals the end it was last drawn to.
        DrawBand(target, tool, band.DownPoint, p, TPenMode::NotXor);
        band.DrawingActive = false;
        return Release::Measured;
    }
    DrawBand(target, tool, band.DownPoint, p, TPenMode::Copy);
    if (IsPolylineTool(tool)) {
        AppendVertex(target, tool, band, p);
        return Release::PolylineGrew;
    }
    // Returns with DrawingActive still set; the caller reads the target from DragDelta.
    if (tool == kToolMoveCrane)
        return Release::MoveCrane;
    if (target.addObject)
        target.addObject(tool, band.DownPoint, p, QString());
    band.DrawingActive = false;
    return Release::ObjectMade;
}

void DrawingToolBand::AppendVertex(const DrawingTarget& target, int tool, BandState& band, const cVector3D& point)
{
    // A figure begun by a drag gets its object here; LastPolyline finds it below only if addObject
    // put it at the end of the list.
    if (band.PolygonPending) {
        if (target.addObject)
            target.addObject(tool, band.DownPoint, point, QString());
        band.PolygonPending = false;
    }
    const int last = LastPolyline(target, tool);
    if (last >= 0)
        if (auto* polyline = dynamic_cast<cPolygone*>(target.objects->GetObject(last)))
            polyline->AddPoint(cVector2D(point.x, point.y));
    band.DownPoint = point;
    if (tool == kToolClosedPolyline && last >= 0 && target.objects->GetPointCount(last) == 3 && target.drawShape) {
        const cVector2D a = target.objects->GetPoint(last, 0);
        const cVector2D b = target.objects->GetPoint(last, 1);
        target.drawShape(target.canvas, tool, cVector3D(a.x, a.y, 0.0), cVector3D(b.x, b.y, 0.0),
                         TPenMode::NotXor);
    }
    // The band goes on from the new vertex (a left release keeps it shown).
    band.LastPoint = point;
}

} // namespace velmarond
