/*
 * Computes the grid steps of a 2D view and draws them as lines or points, with rulers along the
 * left and lower edges. MakeGridLayout turns the pixel rectangle into world ranges and fills a
 * GridLayout, which the drawing functions share and do not change. Its step lists are empty when
 * the grid is too fine or the input is unusable, and the drawing functions need at least one step
 * in each list. The lists run outward from zero instead of being sorted, and the half steps
 * between them are derived while drawing.
 */
#include "site/ViewGrid.h"

#include "core/DegreeMath.h"
#include "core/NumberText.h"
#include "platform/CanvasText.h"
#include "platform/TCanvas.h"
#include "site/ScreenPixels.h"

#include <QList>
#include <QPoint>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace velmarond {

namespace {

constexpr TColor kStepLine = 0xC0C0C0;
constexpr TColor kHalfStepLine = 0xC0DCC0;
constexpr TColor kRulerBand = 0xFFEAEC;
constexpr int kRulerFontSize = 7;
constexpr int kSmallestRulerFont = 2;
// More steps than any screen holds pixels.
constexpr double kMaxSteps = 1 << 20;
constexpr int kMaxLabelStride = 1 << 30;

// k from first down (down) or up while k * step stays within the bound,
// the values inside low..high appended.
void AppendRun(std::vector<double>& values, double step, double low, double high, bool down)
{
    // With step 5 and the range 12 to 31 the upward run starts at k = 2: 10 is skipped, 15 to 30
    // are kept and 35 ends it. The downward run starts at k = 0 and ends at once. Only the
    // downward run can yield zero, so running both never doubles it.
    const double bound = down ? low : high;
    // Start next to the range, never further than one step outside it.
    double k = down ? std::min(0.0, std::floor(high / step) + 1.0)
                    : std::max(1.0, std::ceil(low / step) - 1.0);
    for (;; k += down ? -1.0 : 1.0) {
        // Multiplying afresh each time keeps rounding errors from adding up, as they would if step
        // were added repeatedly.
        const double v = k * step;
        if (down ? v < bound : v > bound)
            return;
        if (v >= low && v <= high)
            values.push_back(v);
    }
}

void VerticalLine(TCanvas& canvas, const TRect& r, int x, TColor color)
{
    canvas.Pen().SetColor(color);
    canvas.MoveTo(x, r.Top);
    canvas.LineTo(x, r.Bottom);
}

void HorizontalLine(TCanvas& canvas, const TRect& r, int y, TColor color)
{
    canvas.Pen().SetColor(color);
    canvas.MoveTo(r.Left, y);
    canvas.LineTo(r.Right, y);
}

QString RulerLabel(double value, bool negate, const QString& unitText)
{
    const QString zero = FormatFloat(QStringLiteral("0.0"), 0.0);
    const QString label = FormatFloat(QStringLiteral("0.0"), value);
    // The texts are compared, not the numbers, so a value such as 0.04 that shows as zero also
    // counts as the origin. The origin carries the unit and is not negated.
    if (label == zero)
        return label + unitText;
    return negate ? FormatFloat(QStringLiteral("0.0"), Negate(value)) : label;
}

// One point less while the grid size's text is wider than three quarters
// of a step, down to 1 point.
void FitRulerFont(TCanvas& canvas, double spacing, double stepPixels)
{
    int size = kRulerFontSize;
    canvas.Font().SetSize(size);
    // The format puts a minus sign in front, so the measured text also leaves room for the labels
    // of negative steps.
    const QString widest = FormatFloat(QStringLiteral("-0"), spacing);
    while (size >= kSmallestRulerFont && canvas.TextWidth(widest) > 0.75 * stepPixels) {
        size -= 1;
        canvas.Font().SetSize(size);
    }
}

void Tick(TCanvas& canvas, int x1, int y1, int x2, int y2)
{
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

// One ruler's labels: the values, their texts and widths in the canvas
// font, and the stride of the steps whose labels are written.
struct RulerLabels
{
    // values, texts and widths run in parallel and share the index of the step list they were
    // built from.
    std::vector<double> values;
    QStringList texts;
    std::vector<int> widths;
    int stride = 0;

    // Measures with the font the canvas has at this moment, so the font has to be fitted before
    // and left alone until the labels are written.
    RulerLabels(const TCanvas& canvas, const GridLayout& g, const std::vector<double>& steps, bool negate,
                const QString& unitText)
        : values(steps)
    {
        int widest = 0;
        for (double v : values) {
            texts << RulerLabel(v, negate, unitText);
            widths.push_back(canvas.TextWidth(texts.back()));
            widest = std::max(widest, widths.back());
        }
        // One space is added to the widest label so that neighbours do not touch; twice the half
        // step is the step in pixels.
        stride = RulerLabelStride(widest + canvas.TextWidth(QStringLiteral(" ")), 2.0 * g.half);
    }

    // Whether the label of step i is one the stride writes.
    bool OnStride(size_t i, double step) const
    {
        // A stride of 0 means no labels, and the test also keeps it out of the division. The
        // step's number from zero is used, not its place in the list, so labels stay on the same
        // values when the view moves: with step 10 and stride 5 they stand at -50, 0, 50. Rounding
        // absorbs small errors of the quotient.
        return stride > 0 && std::llround(values[i] / step) % stride == 0;
    }
};

} // namespace

std::vector<double> GridSteps(double step, double low, double high, bool ascendingFirst)
{
    std::vector<double> values;
    // The negated comparisons also reject NaN. The step must be above zero, since AppendRun would
    // otherwise not get on, and the cap on the count bounds its loop and the memory.
    if (!(step > 0.0) || !std::isfinite(step) || !std::isfinite(low) || !std::isfinite(high)
        || !(low <= high) || (high - low) / step > kMaxSteps)
        return values;
    // The order decides which step ends the list, and callers use back(). For a range of -20 to 20
    // with step 10 it is 0, 10, 20, -10, -20 here and 0, -10, -20, 10, 20 in the other branch.
    if (ascendingFirst) {
        if (0.0 >= low && 0.0 <= high)
            values.push_back(0.0);
        AppendRun(values, step, low, high, false);
        // The upper limit of -step keeps zero out of this run, as it has been added above.
        AppendRun(values, step, low, std::min(high, -step), true);
    } else {
        AppendRun(values, step, low, high, true);
        AppendRun(values, step, low, high, false);
    }
    return values;
}

GridLayout MakeGridLayout(double step, double zoom, const TRect& rect, bool topView,
                          double minStepPixels)
{
    GridLayout grid;
    grid.step = step;
    grid.zoom = zoom;
    grid.half = step * 0.5 * zoom;
    grid.rect = rect;
    grid.topView = topView;
    // The scalar fields are already set, so a layout that is too fine differs only by its empty
    // lists. A NaN zoom or step ends here too.
    if (!(zoom > 0.0) || !(step * zoom >= minStepPixels))
        return grid;
    // Dividing by the zoom turns pixels into world units. With zoom 2, step 10 and pixels -30 to
    // 50 the range is -15 to 25 and the steps are 0, -10, 10, 20, drawn at 0, -20, 20, 40 with
    // half steps 10 pixels away.
    grid.xs = GridSteps(step, rect.Left / zoom, rect.Right / zoom, false);
    grid.vs = GridSteps(step, rect.Top / zoom, rect.Bottom / zoom, topView);
    return grid;
}

void DrawGridLines(TCanvas& canvas, const GridLayout& g)
{
    const TRect& r = g.rect;
    for (double x : g.xs) {
        VerticalLine(canvas, r, ScreenPixel(x * g.zoom), kStepLine);
        if (x * g.zoom - g.half >= r.Left)
            VerticalLine(canvas, r, ScreenPixel(x * g.zoom - g.half), kHalfStepLine);
    }
    // The loop draws half steps to the left only, so the last step in the list gets one to its
    // right as well. back() needs a list that is not empty.
    if (g.xs.back() * g.zoom + g.half <= r.Right)
        VerticalLine(canvas, r, ScreenPixel(g.xs.back() * g.zoom + g.half), kHalfStepLine);
    // Half steps below each line in the top view, above it in the others.
    const double toHalf = g.topView ? g.half : -g.half;
    for (double v : g.vs) {
        HorizontalLine(canvas, r, ScreenPixel(v * g.zoom), kStepLine);
        const double y = v * g.zoom + toHalf;
        if (g.topView ? y <= r.Bottom : y >= r.Top)
            HorizontalLine(canvas, r, ScreenPixel(y), kHalfStepLine);
    }
    // Subtracting toHalf gives the half step on the side the loop does not draw, again for the
    // last step in the list.
    const double last = g.vs.back() * g.zoom - toHalf;
    if (g.topView ? last >= r.Top : last <= r.Bottom)
        HorizontalLine(canvas, r, ScreenPixel(last), kHalfStepLine);
}

void DrawGridPoints(TCanvas& canvas, const GridLayout& g)
{
    // Each column and row is converted once; the inner loop only pairs them.
    const auto pixels = [&](const std::vector<double>& values, double shift) {
        std::vector<int> out;
        out.reserve(values.size());
        for (double v : values)
            out.push_back(ScreenPixel(v * g.zoom + shift));
        return out;
    };
    const std::vector<int> px = pixels(g.xs, 0.0);
    // The shift is added before rounding, so half points land on the same pixels as the half
    // lines, which round the same sum.
    const std::vector<int> hx = pixels(g.xs, -g.half);
    const std::vector<int> pv = pixels(g.vs, 0.0);
    const std::vector<int> hv = pixels(g.vs, -g.half);
    // The lists are not in rising order, so the largest step has to be searched for.
    const double xMax = *std::max_element(g.xs.begin(), g.xs.end());
    const double vMax = *std::max_element(g.vs.begin(), g.vs.end());
    const bool lastRow = vMax * g.zoom + g.half <= g.rect.Bottom;
    const bool lastColumn = xMax * g.zoom + g.half <= g.rect.Right;
    // This has to match the writes below exactly, as they go through a bare pointer: four points
    // for each pair, two for each column in the last row and three for each row in the last
    // column. Four columns and three rows with both extras make 48 + 8 + 9 = 65.
    const size_t count = px.size() * pv.size() * 4 + (lastRow ? px.size() * 2 : 0)
                         + (lastColumn ? pv.size() * 3 : 0);
    QList<QPoint> points(static_cast<qsizetype>(count));
    QPoint* out = points.data();
    for (size_t i = 0; i < px.size(); ++i) {
        for (size_t j = 0; j < pv.size(); ++j) {
            *out++ = QPoint(px[i], pv[j]);
            *out++ = QPoint(hx[i], pv[j]);
            *out++ = QPoint(px[i], hv[j]);
            *out++ = QPoint(hx[i], hv[j]);
        }
    }
    if (lastRow) {
        const int row = ScreenPixel(vMax * g.zoom + g.half);
        for (size_t i = 0; i < px.size(); ++i) {
            *out++ = QPoint(px[i], row);
            *out++ = QPoint(hx[i], row);
        }
    }
    if (lastColumn) {
        const int column = ScreenPixel(xMax * g.zoom + g.half);
        const int x = ScreenPixel(xMax * g.zoom);
        for (size_t j = 0; j < pv.size(); ++j) {
            const int below = ScreenPixel(g.vs[j] * g.zoom + g.half);
            *out++ = QPoint(column, pv[j]);
            *out++ = QPoint(x, below);
            *out++ = QPoint(column, below);
        }
    }
    canvas.SetPixels(points, clBlack);
}

int RulerLabelStride(int room, double stepPixels)
{
    if (!(stepPixels > 0.0) || !std::isfinite(stepPixels))
        return 0;
    // The smallest of 1, 2, 5, 10, 20, 50 and so on that gives a label enough room is taken. For a
    // room of 34 and steps of 8 pixels, 1 and 2 give 8 and 16, and 5 gives 40 and is returned. The
    // limit on decade keeps both products within int.
    for (int decade = 1; decade <= kMaxLabelStride / 10; decade *= 10)
        for (int factor : {1, 2, 5})
            if (factor * decade * stepPixels >= room)
                return factor * decade;
    return 0;
}

void DrawRulers(TCanvas& canvas, const GridLayout& g, int bandWidth, double spacing,
                const QString& unitText)
{
    const TRect& r = g.rect;
    const TRect left(r.Left, r.Top, r.Left + bandWidth, r.Bottom);
    // The band lies inside the rectangle either way: when Bottom is not below Top, inward from the
    // lower edge means adding the width.
    const TRect bottom = r.Bottom > r.Top ? TRect(r.Left, r.Bottom - bandWidth, r.Right, r.Bottom)
                                          : TRect(r.Left, r.Bottom + bandWidth, r.Right, r.Bottom);
    canvas.Pen().SetColor(clBlack);
    canvas.Brush().SetColor(kRulerBand);
    canvas.FillRect(left);
    canvas.FillRect(bottom);
    // With a clear brush the texts leave no filled boxes over band and ticks; the solid style is
    // set again at the end.
    canvas.Brush().SetStyle(TBrushStyle::Clear);
    canvas.MoveTo(left.Right, left.Top);
    canvas.LineTo(left.Right, bottom.Top);
    canvas.LineTo(bottom.Right, bottom.Top);

    // Comes before the text height and both label sets, which all measure with the fitted font.
    FitRulerFont(canvas, spacing, 2.0 * g.half);
    const int tick = canvas.TextHeight(QStringLiteral("WW")) / 3;
    // Heights read upward in the front and side views; the top view's
    // depth grows down the screen as its rows do.
    const RulerLabels heights(canvas, g, g.vs, !g.topView, unitText);
    for (size_t i = 0; i < g.vs.size(); ++i) {
        const double row = g.vs[i] * g.zoom;
        // Centred on its tick, reading upward from its lower end.
        const int lower = ScreenPixel(row + heights.widths[i] / 2);
        // A label that would stick out of the view is dropped whole, but its tick is still drawn.
        // For row 100 and width 30 the text runs from 115 up to 85.
        if (heights.OnStride(i, g.step) && lower - heights.widths[i] >= r.Top && lower <= r.Bottom)
            TextOutRotated(heights.texts[i], canvas, left.Left, lower, 90.0);
        Tick(canvas, left.Right, ScreenPixel(row), left.Right - tick, ScreenPixel(row));
        const int half = ScreenPixel(row + g.half);
        Tick(canvas, left.Right, half, left.Right - tick, half);
    }
    // The loop has put a half tick below each step; the top view adds one above the last step in
    // the list.
    if (g.topView && g.vs.back() * g.zoom - g.half >= r.Top) {
        const int half = ScreenPixel(g.vs.back() * g.zoom - g.half);
        Tick(canvas, left.Right, half, left.Right - tick, half);
    }
    const RulerLabels distances(canvas, g, g.xs, false, unitText);
    // Below the ticks, but not past the view's lower edge.
    const int labelTop = std::min(bottom.Top + tick, r.Bottom - canvas.TextHeight(QStringLiteral("0")));
    for (size_t i = 0; i < g.xs.size(); ++i) {
        const double column = g.xs[i] * g.zoom;
        const int start = ScreenPixel(column - distances.widths[i] / 2);
        // Starting no further left than the band's edge keeps the distances off the height ruler.
        if (distances.OnStride(i, g.step) && start >= left.Right && start + distances.widths[i] <= r.Right)
            TextOutRotated(distances.texts[i], canvas, start, labelTop, 0.0);
        Tick(canvas, ScreenPixel(column), bottom.Top, ScreenPixel(column), bottom.Top + tick);
        if (column - g.half >= r.Left) {
            const int half = ScreenPixel(column - g.half);
            Tick(canvas, half, bottom.Top, half, bottom.Top + tick);
        }
    }
    if (g.xs.back() * g.zoom + g.half <= r.Right) {
        const int half = ScreenPixel(g.xs.back() * g.zoom + g.half);
        Tick(canvas, half, bottom.Top, half, bottom.Top + tick);
    }
    canvas.Brush().SetStyle(TBrushStyle::Solid);
}

} // namespace velmarond
