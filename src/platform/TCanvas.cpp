/*
 * Turns the canvas calls into QPainter calls that cover fixed sets of pixels. The public methods
 * keep the pen position and the path under construction and then call a Do hook, whose default
 * version here paints if a painter is active. Line and arc hooks also run while a path is open,
 * and the default ones then paint nothing. Before painting, a hook sets up the painter from the
 * pen, brush and font state, since every call may leave the painter in another state. A path has
 * to go through BeginPath, EndPath and StrokeAndFillPath in that order.
 */
#include "platform/TCanvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <QVarLengthArray>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

using velmarond::ToQColor;

namespace {

// A thin line as the painter draws it, the same pixels in both directions:
// from its start up to, not including, its end. The painter covers the
// lower end and leaves out the upper one, so a line running backwards is
// drawn from one step short of its end up to its start, and its start
// pixel is set on its own.
struct ThinLine
{
    QLineF line;
    std::optional<QPoint> start;  // set apart, for a line running backwards
};

// For a line from (5, 0) to (0, 0), dx is -5 and the step is (1, 0), so the line runs from (1, 0)
// to (5, 0) and covers pixels 1 to 4. Pixel 5 is returned as the start, and the end pixel 0 stays
// out, as it does for a forward line.
ThinLine ThinLineOf(QPoint from, QPoint to)
{
    // In 64 bits: ends at opposite edges of the int range lie further apart
    // than an int holds.
    const qint64 dx = qint64(to.x()) - from.x();
    const qint64 dy = qint64(to.y()) - from.y();
    const qint64 steps = std::max(std::abs(dx), std::abs(dy));
    // The longer axis decides the direction, and x decides when both are equally long.
    const bool backwards = std::abs(dx) >= std::abs(dy) ? dx < 0 : dy < 0;
    if (steps == 0 || !backwards)
        return {QLineF(from, to), std::nullopt};
    // One pixel back along the longer axis and the matching fraction along the other, so the
    // shortened line keeps its slope. steps is not zero here, because the line above has returned
    // for a line without length.
    const QPointF step(-static_cast<double>(dx) / steps, -static_cast<double>(dy) / steps);
    return {QLineF(QPointF(to) + step, QPointF(from)), from};
}

// Dash lengths of the one-pixel pens, in pixels: long dashes, short gaps.
QList<qreal> DashPattern(TPenStyle style)
{
    switch (style) {
    case TPenStyle::Dash: return {18, 6};
    case TPenStyle::Dot: return {3, 3};
    case TPenStyle::DashDot: return {9, 6, 3, 6};
    case TPenStyle::DashDotDot: return {9, 3, 3, 3, 3, 3};
    // An empty list tells ToQPen to leave the pen solid.
    default: return {};
    }
}

Qt::BrushStyle QtBrushStyle(TBrushStyle style)
{
    switch (style) {
    case TBrushStyle::Solid: return Qt::SolidPattern;
    case TBrushStyle::Clear: return Qt::NoBrush;
    case TBrushStyle::Horizontal: return Qt::HorPattern;
    case TBrushStyle::Vertical: return Qt::VerPattern;
    case TBrushStyle::FDiagonal: return Qt::FDiagPattern;
    case TBrushStyle::BDiagonal: return Qt::BDiagPattern;
    case TBrushStyle::Cross: return Qt::CrossPattern;
    case TBrushStyle::DiagCross: return Qt::DiagCrossPattern;
    }
    // Reached only by a value outside the enumerators.
    return Qt::SolidPattern;
}

} // namespace

QPen velmarond::ToQPen(const TPen& pen)
{
    if (pen.Style() == TPenStyle::Clear)
        return QPen(Qt::NoPen);
    // A QPen of width 0 is cosmetic and ignores the painter's scale, so widths below 1 become 1.
    const int width = std::max(1, pen.Width());
    QPen qpen(ToQColor(pen.Color()));
    qpen.setWidth(width);
    // Wider pens return here without a dash pattern: dashes apply to one-pixel pens only.
    if (width > 1) {
        qpen.setCapStyle(Qt::RoundCap);
        qpen.setJoinStyle(Qt::RoundJoin);
        return qpen;
    }
    // A flat cap is what leaves the end pixel of a one-pixel line out.
    qpen.setCapStyle(Qt::FlatCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    // Qt measures dashes in pen widths, so the numbers are pixels only because the width is 1
    // here.
    const QList<qreal> dashes = DashPattern(pen.Style());
    if (!dashes.isEmpty())
        qpen.setDashPattern(dashes);
    return qpen;
}

QBrush velmarond::ToQBrush(const TBrush& brush)
{
    QColor color = ToQColor(brush.Color());
    // An opaque brush keeps the colour as converted; values below 0 are held at 0, because
    // setAlphaF expects 0 to 1.
    if (brush.Opacity() < 1.0)
        color.setAlphaF(static_cast<float>(std::clamp(brush.Opacity(), 0.0, 1.0)));
    return QBrush(color, QtBrushStyle(brush.Style()));
}

namespace {

// The painter's rectangle whose one-pixel outline covers Left..Right-1.
QRect OutlineRect(const TRect& rect)
{
    const TRect r = rect.Normalized();
    // A one-pixel pen paints one pixel more than the width given to drawRect: a box from 0 to 10
    // becomes width 9 and covers pixels 0 to 9.
    return QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1);
}

// The counterpart of OutlineRect for fills, which have no outline to add a pixel: a box from 0 to
// 10 keeps width 10 and also covers 0 to 9.
QRect AreaRect(const TRect& rect)
{
    const TRect r = rect.Normalized();
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

// The painter's arc angles are parametric on the ellipse; the radials are
// taken through the given points.
double ParametricAngle(const QRectF& box, QPoint p)
{
    const QPointF c = box.center();
    // Dividing by the half axes turns the ellipse into a unit circle, and y is negated because it
    // grows downwards. In a 20 by 10 box around (10, 5), the point (20, 0) gives atan2(1, 1), 45
    // degrees, though its plain angle is about 27. The box must not be empty, or this divides by
    // zero; callers test IsEmptyBox first.
    const double t = std::atan2(-(p.y() - c.y()) / (box.height() / 2), (p.x() - c.x()) / (box.width() / 2));
    return t * 180.0 / std::numbers::pi;
}

struct ArcSpan
{
    double From;   // degrees, counter-clockwise from three o'clock
    double Sweep;  // negative runs clockwise
};

// From 90 to 0 degrees the difference is -90, which becomes a sweep of 270 counter-clockwise, or
// 270 - 360 = -90 clockwise.
ArcSpan ArcAngles(const QRectF& box, QPoint start, QPoint end, TArcDirection direction)
{
    const double from = ParametricAngle(box, start);
    double sweep = ParametricAngle(box, end) - from;
    if (sweep <= 0)
        sweep += 360; // equal radials give the whole ellipse
    // A full turn is kept as -360, since subtracting 360 from it would leave an arc of no length.
    if (direction == TArcDirection::Clockwise)
        sweep = sweep == 360 ? -360 : sweep - 360;
    return {from, sweep};
}

// The inverse of ParametricAngle: 0 degrees gives the middle of the right edge, 90 the middle of
// the top edge.
QPointF EllipsePoint(const QRectF& box, double degrees)
{
    const double t = degrees * std::numbers::pi / 180.0;
    const QPointF c = box.center();
    return QPointF(c.x() + box.width() / 2 * std::cos(t), c.y() - box.height() / 2 * std::sin(t));
}

// Halves round away from zero: 4.5 becomes 5 and -4.5 becomes -5.
QPoint NearestPixel(QPointF p)
{
    return QPoint(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
}

// Callers pass the outline rectangle, which is one smaller than the box, so a box only one pixel
// wide or high already counts as empty.
bool IsEmptyBox(const QRectF& box)
{
    return box.width() <= 0 || box.height() <= 0;
}

} // namespace

TCanvas::TCanvas(QPaintDevice* device) : m_ownPainter(std::make_unique<QPainter>())
{
    // If begin fails, m_painter stays null, IsActive is false and the default hooks paint nothing.
    if (!device || !m_ownPainter->begin(device))
        return;
    m_painter = m_ownPainter.get();
    m_device = device;
    m_pixelsPerInch = device->logicalDpiY();
    m_font = TFont(m_pixelsPerInch);
    // Asked after m_painter is set, because the check needs the active painter's engine.
    m_rasterOps = EngineMixesRasterOps();
    // Without antialiasing a pixel is either painted or not, which the pixel rules of the lines
    // and outlines rely on.
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
}

TCanvas::TCanvas(QPainter* painter)
{
    if (!painter || !painter->isActive())
        return;
    m_painter = painter;
    m_device = painter->device();
    m_pixelsPerInch = m_device->logicalDpiY();
    m_font = TFont(m_pixelsPerInch);
    m_rasterOps = EngineMixesRasterOps();
    // Saved before the first change, so that the restore in the destructor gives the caller back
    // its hints, pen, clip and transform. An inactive painter is not stored, so nothing is
    // restored for it.
    m_painter->save();
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// The counter is atomic because canvases may be made on several threads at once. The first number
// given out is 1.
std::uint64_t TCanvas::NewSerial()
{
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

// Device and painter stay null, so IsActive is false, while fonts can still be measured at the
// given resolution.
TCanvas::TCanvas(int pixelsPerInch) : m_pixelsPerInch(pixelsPerInch), m_font(pixelsPerInch) {}

TCanvas::~TCanvas()
{
    if (m_ownPainter) {
        // A painter whose begin failed is owned but not active, and has nothing to end.
        if (m_ownPainter->isActive())
            m_ownPainter->end();
    } else if (m_painter) {
        m_painter->restore();
    }
}

bool TCanvas::IsActive() const
{
    return m_painter && m_painter->isActive();
}

// In a path this only closes the current figure. The next one begins at the new position once a
// line or arc is added, so moves in a row leave no empty figures.
void TCanvas::MoveTo(int x, int y)
{
    if (PathOpen())
        CloseFigure();
    m_penPos = QPoint(x, y);
}

void TCanvas::LineTo(int x, int y)
{
    // Both the path and the hook start from the old pen position, so m_penPos changes last.
    if (PathOpen())
        PathLineTo(QPoint(x, y));
    DoLine(m_penPos, QPoint(x, y));
    m_penPos = QPoint(x, y);
}

void TCanvas::Polyline(const QList<QPoint>& points)
{
    // In a path the points form a closed figure of their own, even for a polyline. The pen
    // position is neither used nor moved.
    if (PathOpen())
        PathFigure(points);
    DoPolyline(points);
}

void TCanvas::Polygon(const QList<QPoint>& points)
{
    if (PathOpen())
        PathFigure(points);
    DoPolygon(points);
}
void TCanvas::Rectangle(int x1, int y1, int x2, int y2) { DoRectangle(TRect(x1, y1, x2, y2)); }
void TCanvas::Rectangle(const TRect& rect) { DoRectangle(rect); }
void TCanvas::Ellipse(int x1, int y1, int x2, int y2) { DoEllipse(TRect(x1, y1, x2, y2)); }
void TCanvas::Ellipse(const TRect& rect) { DoEllipse(rect); }
void TCanvas::FillRect(const TRect& rect) { DoFillRect(rect); }
void TCanvas::FrameRect(const TRect& rect) { DoFrameRect(rect); }

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    DoArc(TRect(x1, y1, x2, y2), QPoint(x3, y3), QPoint(x4, y4));
}

void TCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    DoPie(TRect(x1, y1, x2, y2), QPoint(x3, y3), QPoint(x4, y4));
}

void TCanvas::ArcTo(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    const TRect box(x1, y1, x2, y2);
    const QPoint start(x3, y3);
    const QPoint end(x4, y4);
    const QRectF r(OutlineRect(box));
    // The hook still learns of the call, but an empty box has no angles, so the path and the pen
    // stay as they are.
    if (IsEmptyBox(r)) {
        DoArcTo(box, start, end);
        return;
    }
    const ArcSpan span = ArcAngles(r, start, end, m_arcDirection);
    if (PathOpen()) {
        // The path's arcTo joins the figure's last point to the arc's start,
        // which is the lead-in line.
        StartFigureAtPen();
        m_path.arcTo(r, span.From, span.Sweep);
    }
    DoArcTo(box, start, end);
    // Moved after the hook, which draws the lead-in from the old position. In a path the rounding
    // does not add up: the figure stays open, and a following LineTo goes on from the path's exact
    // end point.
    m_penPos = NearestPixel(EllipsePoint(r, span.From + span.Sweep));
}

TArcDirection TCanvas::SetArcDirection(TArcDirection direction)
{
    const TArcDirection before = m_arcDirection;
    m_arcDirection = direction;
    DoSetArcDirection(direction);
    return before;
}

void TCanvas::BeginPath()
{
    // Drops whatever an earlier path held, even one that was ended but not painted.
    m_path = QPainterPath();
    m_path.setFillRule(Qt::OddEvenFill);
    m_figureOpen = false;
    m_pathState = PathState::Open;
    DoBeginPath();
}

bool TCanvas::EndPath()
{
    if (!PathOpen())
        return false;
    // The hook runs while PathOpen is still true; the state changes afterwards.
    DoEndPath();
    m_pathState = PathState::Ended;
    return true;
}

bool TCanvas::StrokeAndFillPath()
{
    if (m_pathState != PathState::Ended)
        return false;
    // EndPath leaves the last figure open, so it is closed here before the hook sees the path.
    CloseFigure();
    DoStrokeAndFillPath(m_path);
    // With the state back at None, a second call returns false instead of painting the path again.
    m_path = QPainterPath();
    m_pathState = PathState::None;
    return true;
}

// Starts a figure only when none is open, so that consecutive lines and arcs join into one.
void TCanvas::StartFigureAtPen()
{
    if (!m_figureOpen) {
        m_path.moveTo(m_penPos);
        m_figureOpen = true;
    }
}

void TCanvas::PathLineTo(QPoint to)
{
    StartFigureAtPen();
    m_path.lineTo(to);
}

void TCanvas::PathFigure(const QList<QPoint>& points)
{
    // The open figure must be closed first, because moveTo would leave it behind unclosed.
    // m_figureOpen stays false afterwards, so a later LineTo starts a new figure at the pen
    // position.
    CloseFigure();
    if (points.isEmpty())
        return;
    m_path.moveTo(points.front());
    for (qsizetype i = 1; i < points.size(); ++i)
        m_path.lineTo(points[i]);
    m_path.closeSubpath();
}

void TCanvas::CloseFigure()
{
    if (m_figureOpen)
        m_path.closeSubpath();
    m_figureOpen = false;
}

void TCanvas::TextOut(int x, int y, const QString& text)
{
    DoTextOut(x, y, text);
    // Only x advances; y stays at the top of the text cell. This also works without a painter,
    // since the width comes from the font metrics.
    m_penPos = QPoint(x + TextWidth(text), y);
}

void TCanvas::TextRect(const TRect& rect, int x, int y, const QString& text)
{
    DoTextRect(rect, x, y, text);
}

int TCanvas::TextWidth(const QString& text) const { return DoTextExtent(text).width(); }
int TCanvas::TextHeight(const QString& text) const { return DoTextExtent(text).height(); }
QSize TCanvas::TextExtent(const QString& text) const { return DoTextExtent(text); }

void TCanvas::Draw(int x, int y, const QImage& image)
{
    if (!image.isNull())
        DoDraw(x, y, image);
}

void TCanvas::StretchDraw(const TRect& rect, const QImage& image)
{
    if (!image.isNull())
        DoStretchDraw(rect, image);
}

void TCanvas::StretchDraw(const TRect& rect, const QImage& image, const TRect& source)
{
    const TRect area = source.Normalized();
    // A source from -5 to 20 on a picture 10 pixels wide is cut to 0 to 10. The part that is left
    // fills the whole target rectangle, which is not cut to match.
    const TRect cut(std::max(area.Left, 0), std::max(area.Top, 0), std::min(area.Right, image.width()),
                    std::min(area.Bottom, image.height()));
    if (!image.isNull() && cut.Width() > 0 && cut.Height() > 0)
        DoStretchDrawSource(rect, image, cut);
}

TColor TCanvas::Pixel(int x, int y) const { return DoPixel(x, y); }
void TCanvas::SetPixel(int x, int y, TColor color) { DoSetPixel(x, y, color); }
void TCanvas::SetPixels(const QList<QPoint>& points, TColor color)
{
    if (!points.isEmpty())
        DoSetPixels(points, color);
}
bool TCanvas::NewPage() { return DoNewPage(); }

QPoint TCanvas::SetViewportOrigin(QPoint origin)
{
    const QPoint before = m_viewportOrigin;
    // The hook needs the old origin to work out the shift, so the member is replaced after it.
    DoSetViewportOrigin(origin);
    m_viewportOrigin = origin;
    return before;
}

void TCanvas::DoSetViewportOrigin(QPoint origin)
{
    // Shifting by the difference keeps any other transform of the painter: going from origin (10,
    // 0) to (30, 0) translates by 20.
    if (IsActive())
        m_painter->translate(origin - m_viewportOrigin);
}

bool TCanvas::SupportsNotXor() const { return DoSupportsNotXor(); }

bool TCanvas::DoSupportsNotXor() const { return m_rasterOps; }

bool TCanvas::EngineMixesRasterOps() const
{
    // The PDF and print engines claim raster operations but paint them as
    // copy; only the raster engine (pictures, the screen's bitmaps) mixes.
    const QPaintEngine* engine = IsActive() ? m_painter->paintEngine() : nullptr;
    return engine && engine->type() == QPaintEngine::Raster && engine->hasFeature(QPaintEngine::RasterOpModes);
}

// The converted pen is kept beside the state it was made from, so changes through Pen() are
// noticed by comparison at the next use. The reference holds until a changed pen is converted.
const QPen& TCanvas::PainterPen() const
{
    if (!m_madePen || m_madePen->first != m_pen)
        m_madePen.emplace(m_pen, velmarond::ToQPen(m_pen));
    return m_madePen->second;
}

const QBrush& TCanvas::PainterBrush() const
{
    if (!m_madeBrush || m_madeBrush->first != m_brush)
        m_madeBrush.emplace(m_brush, velmarond::ToQBrush(m_brush));
    return m_madeBrush->second;
}

TextMetricsCache::Entry& TCanvas::MadeFont() const
{
    // The lookup is skipped while the font's metric part and the device's resolution both match
    // the entry held. The shared pointer keeps that entry alive for this canvas.
    if (!m_madeFont || !m_madeFont->Matches(TextMetricsCache::MetricPart(m_font), TextMetricsCache::ResolutionOf(m_device)))
        m_madeFont = TextMetricsCache::ForThisThread().Find(m_font, m_device);
    return *m_madeFont;
}

// Sets pen, brush and mode on every call, because frames, fills and text leave their own behind.
// The caller must have checked IsActive.
void TCanvas::PrepareShape(bool filled)
{
    static const QBrush noBrush(Qt::NoBrush);
    m_painter->setPen(PainterPen());
    m_painter->setBrush(filled ? PainterBrush() : noBrush);
    // Where not-xor cannot mix, the shape is painted normally.
    m_painter->setCompositionMode(m_pen.Mode() == TPenMode::NotXor && SupportsNotXor()
                                      ? QPainter::RasterOp_NotSourceXorDestination
                                      : QPainter::CompositionMode_SourceOver);
}

TextMetricsCache::Entry& TCanvas::PrepareText()
{
    // Text ignores the pen mode, so a not-xor set for a shape before must not stay in force.
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    TextMetricsCache::Entry& made = MadeFont();
    m_painter->setFont(made.Font());
    return made;
}

void TCanvas::PaintLine(QPoint from, QPoint to)
{
    const ThinLine thin = ThinLineOf(from, to);
    // Forward lines already leave out their end pixel, and wide lines have round caps, so both go
    // to the painter unchanged.
    if (!thin.start || std::max(1, m_pen.Width()) > 1) {
        m_painter->drawLine(from, to);
        return;
    }
    m_painter->drawLine(thin.line);
    // The shortened line stops before this pixel, so no pixel is painted twice; in not-xor mode a
    // second pass would undo the first.
    m_painter->drawPoint(*thin.start);
}

void TCanvas::DoLine(QPoint from, QPoint to)
{
    // LineTo calls this hook during a path too, where the line must only be collected.
    if (!IsActive() || PathOpen())
        return;
    PrepareShape(false);
    PaintLine(from, to);
}

void TCanvas::DoPolyline(const QList<QPoint>& points)
{
    if (!IsActive() || PathOpen())
        return;
    PrepareShape(false);
    // A wide line is drawn in one piece, so that its corners get the pen's round joins.
    if (std::max(1, m_pen.Width()) > 1) {
        m_painter->drawPolyline(points.constData(), static_cast<int>(points.size()));
        return;
    }
    // Each segment covers the pixels of a line of its own; the painter
    // takes them all in one call, and then the start pixels of those that
    // run backwards.
    QVarLengthArray<QLineF, 64> lines;
    QVarLengthArray<QPoint, 64> starts;
    // A list of one point gives no segment and paints nothing.
    for (qsizetype i = 1; i < points.size(); ++i) {
        const ThinLine thin = ThinLineOf(points[i - 1], points[i]);
        lines.push_back(thin.line);
        if (thin.start)
            starts.push_back(*thin.start);
    }
    m_painter->drawLines(lines.constData(), static_cast<int>(lines.size()));
    if (!starts.isEmpty())
        m_painter->drawPoints(starts.constData(), static_cast<int>(starts.size()));
}

void TCanvas::DoPolygon(const QList<QPoint>& points)
{
    if (!IsActive() || PathOpen())
        return;
    PrepareShape(true);
    m_painter->drawPolygon(points.constData(), static_cast<int>(points.size()), Qt::OddEvenFill);
}

// Unlike the line hooks, this one does not test PathOpen: rectangles are painted at once, even
// while a path is being built.
void TCanvas::DoRectangle(const TRect& rect)
{
    if (!IsActive())
        return;
    PrepareShape(true);
    m_painter->drawRect(OutlineRect(rect));
}

void TCanvas::DoEllipse(const TRect& rect)
{
    if (!IsActive())
        return;
    PrepareShape(true);
    m_painter->drawEllipse(OutlineRect(rect));
}

void TCanvas::DoFillRect(const TRect& rect)
{
    if (!IsActive())
        return;
    // Set here because no PrepareShape runs: a fill ignores the pen and its mode.
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_painter->fillRect(AreaRect(rect), PainterBrush());
}

void TCanvas::DoFrameRect(const TRect& rect)
{
    if (!IsActive())
        return;
    // The border takes the colour of the brush but not its style or opacity, so a clear brush
    // still gives a visible frame.
    QPen pen(ToQColor(m_brush.Color()));
    pen.setWidth(1);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_painter->setPen(pen);
    m_painter->setBrush(Qt::NoBrush);
    m_painter->drawRect(OutlineRect(rect));
}

void TCanvas::PaintArc(ArcKind kind, const TRect& box, QPoint start, QPoint end)
{
    const QRectF r(OutlineRect(box));
    if (IsEmptyBox(r))
        return;
    const ArcSpan span = ArcAngles(r, start, end, m_arcDirection);
    // The painter takes angles in sixteenths of a degree: 90 degrees is 1440, and a clockwise
    // quarter turn is -1440.
    const int from16 = static_cast<int>(std::lround(span.From * 16));
    const int span16 = static_cast<int>(std::lround(span.Sweep * 16));
    PrepareShape(kind == ArcKind::Pie);
    if (kind == ArcKind::Pie)
        m_painter->drawPie(r, from16, span16);
    else
        m_painter->drawArc(r, from16, span16);
}

void TCanvas::DoArc(const TRect& box, QPoint start, QPoint end)
{
    if (IsActive())
        PaintArc(ArcKind::Arc, box, start, end);
}

void TCanvas::DoPie(const TRect& box, QPoint start, QPoint end)
{
    if (IsActive())
        PaintArc(ArcKind::Pie, box, start, end);
}

void TCanvas::DoArcTo(const TRect& box, QPoint start, QPoint end)
{
    const QRectF r(OutlineRect(box));
    if (!IsActive() || PathOpen() || IsEmptyBox(r))
        return;
    // The lead-in as a LineTo, the arc as an Arc: the same pixels as those.
    const ArcSpan span = ArcAngles(r, start, end, m_arcDirection);
    PrepareShape(false);
    // PaintLine uses the pen that PrepareShape has just set, while PaintArc prepares its own. The
    // lead-in leaves out its end pixel, where the arc begins.
    PaintLine(m_penPos, NearestPixel(EllipsePoint(r, span.From)));
    PaintArc(ArcKind::Arc, box, start, end);
}

void TCanvas::DoSetArcDirection(TArcDirection) {}
void TCanvas::DoBeginPath() {}
void TCanvas::DoEndPath() {}

void TCanvas::DoStrokeAndFillPath(const QPainterPath& path)
{
    if (!IsActive())
        return;
    // The fill follows the even-odd rule that BeginPath stored in the path.
    PrepareShape(true);
    m_painter->drawPath(path);
}

void TCanvas::PaintText(int x, int y, const QString& text)
{
    TextMetricsCache::Entry& made = PrepareText();
    // Upright text needs no turn of the painter.
    const bool turned = m_font.Orientation() != 0;
    QPoint at(x, y);
    if (turned) {
        m_painter->save();
        // With the origin moved to (x, y), the text turns around its top-left corner and is then
        // drawn at (0, 0).
        m_painter->translate(x, y);
        // The orientation is in tenths of a degree, and the painter turns clockwise for positive
        // angles, so 900 becomes -90, a quarter turn counter-clockwise.
        m_painter->rotate(-m_font.Orientation() / 10.0);
        at = QPoint(0, 0);
    }
    // The cell is filled before the glyphs, which it would otherwise cover.
    if (m_brush.Style() != TBrushStyle::Clear)
        m_painter->fillRect(QRect(at, QSize(made.Width(text), made.Height())), PainterBrush());
    m_painter->setPen(ToQColor(m_font.Color()));
    // The painter places text by its baseline, while y is the top of the cell, so the ascent is
    // added.
    const int baseline = at.y() + made.Metrics().ascent();
    // On pictures in memory the glyphs shaped before land on the same
    // pixels as the text shaped anew.
    const TextMetricsCache::Entry::Glyphs* glyphs = RasterImage() ? made.GlyphsOf(text, m_device) : nullptr;
    if (glyphs) {
        // The origin is moved up by the runs' own baseline, so that they end up on the same
        // baseline as drawText would use. Without glyphs to reuse, the branch below shapes the
        // text again.
        const QPointF origin(at.x(), baseline - glyphs->baseline);
        for (const QGlyphRun& run : glyphs->runs)
            m_painter->drawGlyphRun(origin, run);
    } else {
        m_painter->drawText(at.x(), baseline, text);
    }
    if (turned)
        m_painter->restore();
}

void TCanvas::DoTextOut(int x, int y, const QString& text)
{
    if (IsActive())
        PaintText(x, y, text);
}

void TCanvas::DoTextRect(const TRect& rect, int x, int y, const QString& text)
{
    if (!IsActive())
        return;
    // Save and restore confine the clip to this call, and intersecting it keeps a limit set by
    // SetDeviceClip in force.
    m_painter->save();
    m_painter->setClipRect(AreaRect(rect), Qt::IntersectClip);
    if (m_brush.Style() != TBrushStyle::Clear)
        m_painter->fillRect(AreaRect(rect), PainterBrush());
    PaintText(x, y, text);
    m_painter->restore();
}

// Measures the text before any turn, and works without a painter too.
QSize TCanvas::DoTextExtent(const QString& text) const
{
    TextMetricsCache::Entry& made = MadeFont();
    return QSize(made.Width(text), made.Height());
}

void TCanvas::DoDraw(int x, int y, const QImage& image)
{
    if (!IsActive())
        return;
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_painter->drawImage(QPoint(x, y), image);
}

void TCanvas::DoStretchDraw(const TRect& rect, const QImage& image)
{
    const QRect target = AreaRect(rect);
    if (!IsActive() || target.isEmpty())
        return;
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_painter->drawImage(target, image);
}

void TCanvas::DrawPicture(int x, int y, const QPicture& picture)
{
    if (!picture.isNull())
        DoDrawPicture(x, y, picture);
}

void TCanvas::DoDrawPicture(int x, int y, const QPicture& picture)
{
    if (!IsActive())
        return;
    // The painter plays a picture scaled by the ratio of this device's
    // resolution to the picture's: the recording is in this device's pixels
    // already, so that ratio is taken back.
    m_painter->save();
    // Translated before scaling, so that x and y stay in canvas units.
    m_painter->translate(x, y);
    // A picture recorded at 96 dpi and played at 300 would grow by 300/96; scaling by 96/300 =
    // 0.32 cancels that.
    m_painter->scale(static_cast<double>(picture.logicalDpiX()) / m_device->logicalDpiX(),
                     static_cast<double>(picture.logicalDpiY()) / m_device->logicalDpiY());
    m_painter->drawPicture(0, 0, picture);
    m_painter->restore();
}

void TCanvas::DoStretchDrawSource(const TRect& rect, const QImage& image, const TRect& source)
{
    const QRect target = AreaRect(rect);
    if (!IsActive() || target.isEmpty())
        return;
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_painter->drawImage(target, image, AreaRect(source));
}

std::optional<TCanvas::PaintArea> TCanvas::PaintedArea() const
{
    if (!IsActive())
        return std::nullopt;
    const QTransform toDevice = m_painter->combinedTransform();
    PaintArea area;
    // The lengths of the transformed x and y units, of which the larger counts: a scale of 2 by 3
    // gives 3, and a rotation changes nothing.
    area.pixelsPerUnit = std::max(std::hypot(toDevice.m11(), toDevice.m12()), std::hypot(toDevice.m21(), toDevice.m22()));
    std::optional<QRectF> visible;
    // The inverse transform brings the device's bounds into canvas coordinates, in which the
    // painter also reports its clip.
    if (m_device->devType() != QInternal::Picture && toDevice.isInvertible())
        visible = toDevice.inverted().mapRect(QRectF(0, 0, m_device->width(), m_device->height()));
    if (m_painter->hasClipping() && !m_deviceClipped) {
        const QRectF clip = m_painter->clipBoundingRect();
        visible = visible ? visible->intersected(clip) : clip;
    }
    if (visible) {
        const QRect r = visible->toAlignedRect();
        // QRect's right() is the last pixel inside, so left plus width is used to get the edge
        // just past it.
        area.visible = TRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
    }
    return area;
}

std::optional<QRect> TCanvas::DeviceArea(const TRect& rect) const
{
    if (!IsActive() || m_device->devType() == QInternal::Picture)
        return std::nullopt;
    const TRect r = rect.Normalized();
    const QRect mapped =
        m_painter->combinedTransform().mapRect(QRectF(r.Left, r.Top, r.Width(), r.Height())).toAlignedRect();
    // A pixel more each way for the rounding of the painting itself.
    const QRect area = mapped.adjusted(-1, -1, 1, 1).intersected(QRect(0, 0, m_device->width(), m_device->height()));
    return area.isEmpty() ? std::nullopt : std::optional<QRect>(area);
}

void TCanvas::SetDeviceClip(const QRegion& region)
{
    if (!IsActive())
        return;
    // Remembered so that PaintedArea can tell this clip from one the painter had of its own.
    m_deviceClipped = !region.isEmpty();
    if (!m_deviceClipped) {
        m_painter->setClipping(false);
        return;
    }
    const QTransform toDevice = m_painter->combinedTransform();
    if (!toDevice.isInvertible())
        return;
    // The painter takes its clip in canvas coordinates, so the region is mapped back: with origin
    // (10, 0), device pixels 15 to 25 become 5 to 15. A single rectangle that is at most shifted
    // stays a rectangle and needs no region.
    if (region.rectCount() == 1 && toDevice.type() <= QTransform::TxTranslate)
        m_painter->setClipRect(toDevice.inverted().mapRect(region.boundingRect()));
    else
        m_painter->setClipRegion(toDevice.inverted().map(region));
}

QImage* TCanvas::RasterImage() const
{
    // The device type proves that this is a QImage, which makes the static_cast valid.
    if (m_device && m_device->devType() == QInternal::Image)
        return static_cast<QImage*>(m_device);
    return nullptr;
}

TColor TCanvas::DoPixel(int x, int y) const
{
    const QImage* image = RasterImage();
    // The image is read directly, not through the painter, so the origin is added by hand: (2, 3)
    // with origin (10, 10) reads pixel (12, 13).
    const QPoint at = QPoint(x, y) + m_viewportOrigin;
    if (!image || !image->valid(at))
        return -1;
    return velmarond::FromQColor(image->pixelColor(at));
}

void TCanvas::DoSetPixel(int x, int y, TColor color)
{
    if (!IsActive())
        return;
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Filling a one-pixel square does not depend on the pen's width, style or mode.
    m_painter->fillRect(QRect(x, y, 1, 1), ToQColor(color));
}

void TCanvas::DoSetPixels(const QList<QPoint>& points, TColor color)
{
    if (!IsActive())
        return;
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // This replaces the painter's pen, not the canvas's, and the next shape sets its own again.
    m_painter->setPen(QPen(ToQColor(color), 1));
    m_painter->drawPoints(points.constData(), static_cast<int>(points.size()));
}

bool TCanvas::DoNewPage()
{
    // The cast gives null for devices without pages and for a canvas without a device, and both
    // then return false.
    auto* paged = dynamic_cast<QPagedPaintDevice*>(m_device);
    return IsActive() && paged && paged->newPage();
}
