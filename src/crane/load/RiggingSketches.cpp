/*
 * Draws the top and front sketch of a load with its rigging from the texts in the dialog's fields.
 * Draw fills a temporary load from the fields and passes it to both views. Each view clears its
 * canvas, finds a scale that fits, lets the load draw itself and then adds a dimension line for
 * the focused edit or the current label. SetFocus must have been called before Draw for a
 * dimension to appear. Lengths become pixels by one scale per view and are cut to whole pixels.
 */
#include "crane/load/RiggingSketches.h"

#include "core/NumberText.h"
#include "core/cPropertyList.h"
#include "core/cVector3D.h"
#include "crane/load/IRiggingFields.h"
#include "crane/load/cKranLoad.h"
#include "crane/load/cKranLoadRigging.h"
#include "platform/CanvasText.h"
#include "platform/TCanvas.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace velmarond {

namespace {

// A TColor holds blue in its high byte and red in its low one, so this value is pure blue.
constexpr TColor kHighlight = 0xFF0000; // blue

// Load types whose plan is given by the width alone; the length field is not used for them.
bool IsRound(int loadType) { return loadType == 1 || loadType == 5; }

bool HasType(int type, std::initializer_list<int> types) { return std::find(types.begin(), types.end(), type) != types.end(); }

// Cuts towards zero: 2.7 becomes 2 and -2.7 becomes -2.
int Trunc(double value) { return int(std::trunc(value)); }

// The scale that fits the extent with one length unit to spare on each
// side; 0 where no scale fits (an extent of -2 or less, from negative
// sizes), and then nothing is drawn on the white field.
double FitScale(int width, double extent)
{
    // A load 10 long on a canvas 240 wide gives 240 / 12 = 20 pixels per length unit.
    const double room = extent + 2.0;
    return room > 0.0 ? width / room : 0.0;
}

} // namespace

// Fields and options are held by reference and must outlive this object; the style is a copy.
RiggingSketches::RiggingSketches(const IRiggingFields& fields, const cOptions& options, const LoadViewStyle& style)
    : m_fields(fields), m_options(options), m_style(style)
{
}

void RiggingSketches::SetFocus(const QString& focusedEdit, const QString& currentLabel)
{
    m_focusedEdit = focusedEdit;
    m_currentLabel = currentLabel;
}

// Text that is no number, such as a field being typed in, counts as 0, so a sketch can be drawn at
// any moment.
double RiggingSketches::Value(const QString& name) const { return StrToFloatDef(m_fields.FieldText(name), 0.0); }

// Reads the fields anew at each call, so no size is kept between drawings. Both views share the
// one load, and each sets the rope length it needs before drawing it.
void RiggingSketches::Draw(TCanvas& topView, TCanvas& frontView, int width, int height) const
{
    // The list first, so that the load goes before it.
    const auto properties = std::make_unique<cPropertyList>();
    const auto load = std::make_unique<cKranLoad>(nullptr, properties.get(), m_options);
    load->SetType(m_fields.FieldItemIndex(QStringLiteral("cboLoadType")));
    load->SetHeight(Value(QStringLiteral("edtLoadHeight")));
    load->SetLength(Value(QStringLiteral("edtLoadLength")));
    load->SetWidth(Value(QStringLiteral("edtLoadWidth")));
    load->SetCenterX(Value(QStringLiteral("edtPosX")));
    load->SetCenterZ(Value(QStringLiteral("edtPosZ")));
    load->GetRigging()->FromForm(m_fields);
    DrawTopView(topView, *load, width, height);
    DrawFrontView(frontView, *load, width, height);
}

// Sets the colours back as well as filling the field, since a highlighted dimension leaves pen and
// font blue.
void RiggingSketches::ClearView(TCanvas& canvas, int width, int height)
{
    canvas.Brush().SetColor(clWhite);
    canvas.Brush().SetStyle(TBrushStyle::Solid);
    canvas.Pen().SetColor(clBlack);
    canvas.Font().SetColor(clBlack);
    canvas.FillRect(TRect(0, 0, width, height));
}

// Centres the load on the canvas and counts the hook position from its left and near edges. With
// width 3, length 10 and a canvas of 240 by 240 the scale is 20: left is 20, right 220, nearSide
// 150 and farSide 90. A hook at 4 and 1 then lands at column 100 and row 130.
void RiggingSketches::DrawTopView(TCanvas& canvas, cKranLoad& load, int width, int height) const
{
    ClearView(canvas, width, height);
    double w = Value(QStringLiteral("edtLoadWidth"));
    double l = Value(QStringLiteral("edtLoadLength"));
    double m = w >= l ? w : l;
    const bool round = IsRound(load.GetType());
    if (round)
        m = l = w;
    const double s = FitScale(width, m);
    if (s == 0.0)
        return;
    const int cx = width / 2;
    const int cy = height / 2;
    const int wpx = Trunc(w * s);
    const int lpx = round ? wpx : Trunc(l * s);
    const int hxoff = Trunc(Value(QStringLiteral("edtPosX")) * s);
    const int hzoff = Trunc(Value(QStringLiteral("edtPosZ")) * s);
    const int left = cx - lpx / 2;
    const int right = cx + lpx / 2;
    const int nearSide = cy + wpx / 2;
    const int farSide = cy - wpx / 2;
    const int hx = left + hxoff;
    // Rows count downwards, so a distance from the near side is subtracted.
    const int hy = nearSide - hzoff;

    load.SetRopeToLoad(0.0);
    // The position is handed over in length units, hence the pixels divided by the scale.
    load.Draw2D(&canvas, s, 0.0, double(hy), cVector3D(hx / s, cy / s, cy / s), 0.0, 0.0, true, 0, m_style);

    // The hook mark has a fixed size in pixels and comes after the load, so that it stays visible
    // on top of it.
    canvas.Brush().SetColor(clBlue);
    canvas.Brush().SetStyle(TBrushStyle::Solid);
    canvas.Pen().SetWidth(1);
    canvas.Ellipse(hx - 3, hy - 3, hx + 3, hy + 3);
    canvas.MoveTo(hx - 6, hy);
    canvas.LineTo(hx + 6, hy);
    canvas.MoveTo(hx, hy - 6);
    canvas.LineTo(hx, hy + 6);

    // The test sets pen and font in either case, so a blue left by one edit does not reach the
    // next.
    if (HighlightFocusedEdit(QStringLiteral("edtPosX"), canvas))
        DrawDimensionLine(canvas, QStringLiteral("h"), m_fields.FieldText(QStringLiteral("edtPosX")), left, hx, hy);
    if (HighlightFocusedEdit(QStringLiteral("edtPosZ"), canvas))
        DrawDimensionLine(canvas, QStringLiteral("v"), m_fields.FieldText(QStringLiteral("edtPosZ")), hy, nearSide,
                          hx);

    const int t = load.GetRigging()->GetType();
    // Dimensions the type lacks are worked out below all the same; the rows chosen by type further
    // down leave them out.
    const auto v = [&](const char* name) { return Value(QStringLiteral("lbl%1_%2").arg(t).arg(name)); };
    const int x1 = Trunc(left + v("x1") * s);
    const int x2 = Trunc(right - v("x2") * s);
    const int x3 = Trunc(left + v("x3") * s);
    const int x4 = Trunc(right - v("x4") * s);
    const int z1 = Trunc(nearSide - v("z1") * s);
    const int z2 = Trunc(nearSide - v("z2") * s);
    // The third point of three legs lies from the reference side, those of
    // four from the far side.
    const bool threeLegs = t == 2;
    const int z3 = threeLegs ? Trunc(nearSide - v("z3") * s) : Trunc(farSide + v("z3") * s);
    const int z4 = Trunc(farSide + v("z4") * s);
    // The edge from which the third point's distance is measured, so that the dimension line ends
    // where the distance starts.
    const int z3Edge = threeLegs ? nearSide : farSide;
    const int l2 = Trunc(cx - v("l2") * s);
    const int l1 = Trunc(cx + (v("l1") - v("l2")) * s);

    // Type 2 gets the first two groups, its three points; types 3 and 6 get the first three, their
    // four points.
    QList<Dimension> rows;
    if (HasType(t, {1, 2, 3, 6}))
        rows << Dimension{"x1", "h", left, x1, z1} << Dimension{"x2", "h", right, x2, z2}
             << Dimension{"z1", "v", z1, nearSide, x1} << Dimension{"z2", "v", z2, nearSide, x2};
    if (HasType(t, {2, 3, 6}))
        rows << Dimension{"x3", "h", left, x3, z3} << Dimension{"z3", "v", z3, z3Edge, x3};
    if (HasType(t, {3, 6}))
        rows << Dimension{"x4", "h", right, x4, z4} << Dimension{"z4", "v", z4, farSide, x4};
    if (HasType(t, {4, 5, 6}))
        rows << Dimension{"l1", "h", l2, l1, hy} << Dimension{"l2", "h", l2, cx, hy};
    DrawLabelDimensions(canvas, t, rows);
}

// Stands the load near the lower edge and leaves the space above it for the rigging. The scale is
// fitted to the larger of the load's extent and its height with the rigging on top.
void RiggingSketches::DrawFrontView(TCanvas& canvas, cKranLoad& load, int width, int height) const
{
    ClearView(canvas, width, height);
    const double l = Value(QStringLiteral("edtLoadLength"));
    const double h = Value(QStringLiteral("edtLoadHeight"));
    const double w = Value(QStringLiteral("edtLoadWidth"));
    const bool round = IsRound(load.GetType());
    double m = l >= h ? l : h;
    if (round)
        m = w >= h ? w : h;
    const double y1 = load.GetRigging()->GetY1();
    const double y2 = load.GetRigging()->GetY2();
    // With h = 2, y1 = 3 and y2 = 4, rigging type 5 needs 9 units and type 4 only 5.
    const double rigged = m_fields.FieldItemIndex(QStringLiteral("cboRiggingType")) <= 4 ? y1 + h : y1 + h + y2;
    m = std::max(m, rigged);
    const double s = FitScale(width, m);
    if (s == 0.0)
        return;
    const int hxoff = Trunc(Value(QStringLiteral("edtPosX")) * s);
    const int hpx = Trunc(h * s);
    const int wpx = Trunc(w * s);
    const int lpx = round ? wpx : Trunc(l * s);
    const int cx = width / 2;
    // Load type 2 is placed by its width instead of its height. Five pixels stay free below the
    // load.
    const int top = height - (load.GetType() == 2 ? wpx : hpx) - 5;
    const int left = cx - lpx / 2;
    const int right = cx + lpx / 2;
    const int hx = left + hxoff;
    const int xr = width - 20;

    // The rope reaches from the upper canvas edge to the load's top, turned from pixels into
    // length units: 175 pixels at scale 20 are 8.75.
    load.SetRopeToLoad(top / s);
    load.Draw2D(&canvas, s, 0.0, 0.0, cVector3D(hx / s, 0.0, 0.0), 0.0, 0.0, false, 0, m_style);
    // The dimension lines are to be one pixel wide, whatever pen the load's drawing left behind.
    canvas.Pen().SetWidth(1);

    if (HighlightFocusedEdit(QStringLiteral("edtPosX"), canvas))
        DrawDimensionLine(canvas, QStringLiteral("h"), m_fields.FieldText(QStringLiteral("edtPosX")), left, hx, 20);

    const int t = load.GetRigging()->GetType();
    const auto v = [&](const char* name) { return Value(QStringLiteral("lbl%1_%2").arg(t).arg(name)); };
    const bool traverseOverLegs = HasType(t, {5, 6});
    // Types 1 to 4 have one height "y"; 5 and 6 the legs' y1 over the
    // traverse's y2.
    const double legs = traverseOverLegs ? v("y1") : v("y");
    // With top = 175, y1 = 3 and scale 20 the traverse lies at row 115; a y2 of 4 then ends at row
    // 35.
    const int traverseRow = Trunc(top - legs * s);
    const int l2 = Trunc(cx - v("l2") * s);
    const int l1 = Trunc(cx + (v("l1") - v("l2")) * s);

    QList<Dimension> rows;
    if (HasType(t, {1, 2, 3, 6}))
        rows << Dimension{"x1", "h", left, Trunc(left + v("x1") * s), top}
             << Dimension{"x2", "h", right, Trunc(right - v("x2") * s), top};
    if (HasType(t, {2, 3, 6}))
        rows << Dimension{"x3", "h", left, Trunc(left + v("x3") * s), top};
    if (HasType(t, {3, 6}))
        rows << Dimension{"x4", "h", right, Trunc(right - v("x4") * s), top};
    // Heights share the column 20 pixels inside the right edge; for types 5 and 6 the two lie end
    // to end there.
    if (HasType(t, {1, 2, 3, 4}))
        rows << Dimension{"y", "v", top, traverseRow, xr};
    if (traverseOverLegs)
        rows << Dimension{"y1", "v", top, traverseRow, xr}
             << Dimension{"y2", "v", traverseRow, Trunc(top - (v("y2") + v("y1")) * s), xr};
    if (HasType(t, {4, 5, 6}))
        rows << Dimension{"l1", "h", l2, l1, traverseRow} << Dimension{"l2", "h", l2, cx, traverseRow};
    DrawLabelDimensions(canvas, t, rows);
}

// Draws just the rows whose label is the current one. The label is built from type and short name,
// as the dialog names it, so a label of another type matches nothing.
void RiggingSketches::DrawLabelDimensions(TCanvas& canvas, int type, const QList<Dimension>& rows) const
{
    for (const Dimension& row : rows) {
        const QString label = QStringLiteral("lbl%1_%2").arg(type).arg(row.label);
        if (HighlightCurrentLabel(label, canvas))
            DrawDimensionLine(canvas, QLatin1String(row.direction), m_fields.FieldText(label), row.from, row.to,
                              row.at);
    }
}

bool RiggingSketches::HighlightFocusedEdit(const QString& edit, TCanvas& canvas) const
{
    // Without the test for empty text, an empty name would match when nothing has the focus.
    const bool focused = !edit.isEmpty() && edit == m_focusedEdit;
    canvas.Pen().SetColor(focused ? kHighlight : clBlack);
    canvas.Font().SetColor(focused ? kHighlight : clBlack);
    return focused;
}

bool RiggingSketches::HighlightCurrentLabel(const QString& label, TCanvas& canvas) const
{
    const bool current = !label.isEmpty() && label == m_currentLabel;
    canvas.Pen().SetColor(current ? kHighlight : clBlack);
    canvas.Font().SetColor(current ? kHighlight : clBlack);
    return current;
}

// Draws in the pen and font colours the caller has set, and leaves the brush clear.
void RiggingSketches::DrawDimensionLine(TCanvas& canvas, const QString& direction, const QString& text, int from,
                                        int to, int at)
{
    const bool horizontal = direction == QLatin1String("h");
    if (!horizontal && direction != QLatin1String("v"))
        return;
    // A clear brush keeps the text's background from covering the sketch.
    canvas.Brush().SetStyle(TBrushStyle::Clear);
    const int w = canvas.TextWidth(text);
    const int th = canvas.TextHeight(text);
    // The ends may come in either order, as distances from the right edge start at the larger
    // column: 220 to 180 gives 200.
    const int middle = std::min(from, to) + (std::max(from, to) - std::min(from, to)) / 2;
    if (horizontal) {
        for (const int c : {from, to}) {
            canvas.MoveTo(c, at - 5);
            canvas.LineTo(c, at + 5);
        }
        canvas.MoveTo(from, at);
        canvas.LineTo(to, at);
        TextOutRotated(text, canvas, middle - w / 2, at - th, 0.0);
        return;
    }
    for (const int r : {from, to}) {
        canvas.MoveTo(at - 5, r);
        canvas.LineTo(at + 5, r);
    }
    canvas.MoveTo(at, from);
    canvas.LineTo(at, to);
    // The turned text runs upwards, so it starts half its length below the middle: for rows 90 to
    // 150 and a text 30 long it starts at 135 and ends at 105.
    TextOutRotated(text, canvas, at - th, middle + w / 2, 90.0);
}

} // namespace velmarond
