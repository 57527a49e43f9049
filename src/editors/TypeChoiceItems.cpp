/*
 * Draws one entry of a type or style choice, for the most part from tables of drawing steps.
 * DrawTypeChoiceItem paints the background, then either shows a picture, with a caption for crane
 * types, or picks the choice's table, takes the entry at the code's position and replays its steps
 * through DrawStep. Pen, brush and font settings stay on the canvas from one step to the next, so
 * the order of steps within an entry matters. ItemPlace shifts the table coordinates onto the
 * item's rectangle, which keeps the tables free of absolute positions.
 */
#include "editors/TypeChoiceItems.h"

#include "language/cLanguage.h"
#include "platform/ListControls.h"
#include "platform/TCanvas.h"

#include <QImage>

#include <vector>

namespace velmarond {

namespace {

// A y of B - n: n pixels above the item's bottom edge.
constexpr int B = 100000;
// The brush of the item's own colour.
constexpr TColor kItemColor = -1;
constexpr TColor kMediumGray = 0xA4A0A0;

// PenWidth, PenBlack, Brush and FontSize only change the canvas state; the other steps draw with
// whatever state is set by then.
enum class Op { Polygon, Polyline, Rect, Ellipse, Line, Arc, PenWidth, PenBlack, Brush, FontSize, Text };

// One drawing step. Rectangles and ellipses give x1, x2, y1, y2 (their box);
// polygons and polylines their points; a line its two ends; an arc its
// centre, radius and the two points its radials pass through.
struct Step
{
    Op op;
    // The operands in the layout of the op. DrawStep picks them by position, so their count has to
    // match: four for a box or a line, seven for an arc.
    std::vector<int> v;
    // The language key of a Text step; it stays null for the other ops.
    const char* key = nullptr;
};

using Shapes = std::vector<Step>;

Step Poly(std::vector<int> points) { return {Op::Polygon, std::move(points)}; }
// Takes both x values before both y values, unlike Line, which takes its two ends as x, y pairs.
Step Rect(int x1, int x2, int y1, int y2) { return {Op::Rect, {x1, x2, y1, y2}}; }
Step Ell(int x1, int x2, int y1, int y2) { return {Op::Ellipse, {x1, x2, y1, y2}}; }
Step Line(int x1, int y1, int x2, int y2) { return {Op::Line, {x1, y1, x2, y2}}; }
Step Brush(TColor color) { return {Op::Brush, {color}}; }
Step PenWidth(int width) { return {Op::PenWidth, {width}}; }
Step BlackPen() { return {Op::PenBlack, {}}; }
Step Font(int points) { return {Op::FontSize, {points}}; }
Step BuildingSetText() { return {Op::Text, {170, 12}, "word.buildingset"}; }

// Copies the parts one after another, so a group such as the wheels can be shared by several
// entries and still be replayed in a fixed place in the order.
Shapes Join(std::initializer_list<Shapes> parts)
{
    Shapes all;
    for (const Shapes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

const std::vector<Shapes>& ChassisShapes()
{
    // Two wheels are black and three in the item's colour. The group ends with the brush back on
    // the item's colour.
    const Shapes wheels{Brush(clBlack), Ell(50, 62, 24, 36), Ell(140, 152, 24, 36), Brush(kItemColor),
                        Ell(70, 82, 24, 36), Ell(100, 112, 24, 36), Ell(120, 132, 24, 36)};
    // An entry's position is the code that selects it, so inserting or reordering entries changes
    // what existing codes show. The same holds for the other tables.
    static const std::vector<Shapes> shapes{
        Join({{Poly({42, 29, 160, 29, 160, 17, 70, 17, 70, 9, 32, 9, 30, 21, 30, 27})}, wheels}),
        Join({{Rect(42, 160, 9, 29)}, wheels}),
        {Poly({30, 29, 80, 29, 80, 16, 70, 16, 68, 9, 45, 9, 42, 16, 30, 16, 30, 29}), Rect(100, 150, 9, 29),
         Rect(112, 138, 20, 29), Rect(115, 135, 20, 29), Brush(clBlack), Ell(34, 46, 24, 36), Ell(64, 76, 24, 36)},
        {Rect(60, 90, 9, 20), BlackPen(), Brush(clBlack), Rect(42, 100, 12, 26), Ell(36, 52, 12, 26),
         Ell(94, 106, 12, 26), Brush(kItemColor), Rect(160, 200, 9, 20), Brush(clBlack), Rect(150, 160, 12, 26),
         Rect(200, 210, 12, 26)},
        {Poly({50, 25, 116, 25, 116, 9, 75, 9, 75, 5, 50, 5, 50, 25}), BlackPen(), Brush(clBlack),
         Rect(67, 101, 20, 30), Ell(62, 72, 20, 30), Ell(96, 106, 20, 30), Brush(kItemColor), Rect(160, 200, 5, 25),
         Brush(clBlack), Rect(150, 160, 20, 30), Rect(200, 210, 20, 30)},
    };
    return shapes;
}

const std::vector<Shapes>& SuperstructureShapes()
{
    static const std::vector<Shapes> shapes{
        {},
        {Poly({30, 30, 80, 30, 80, 20, 74, 10, 30, 10}), Line(62, 30, 62, 10),
         Poly({100, 10, 150, 10, 150, 18, 135, 18, 135, 30, 100, 30})},
        {Poly({30, 25, 80, 25, 80, 15, 30, 15}), Poly({100, 30, 150, 30, 150, 10, 100, 10})},
        {Brush(clSilver), Poly({62, 30, 80, 30, 80, 20, 74, 10, 62, 10}), Brush(kMediumGray),
         Poly({30, 14, 50, 14, 54, 18, 54, 20, 30, 20}), Brush(clGray), Rect(40, 70, 18, 31), Brush(clSilver),
         Rect(25, 38, 19, 26), Brush(clGray), Rect(110, 140, 10, 30), Brush(clSilver), Rect(95, 109, 10, 30),
         Brush(kMediumGray), Rect(100, 124, 16, 24), Brush(clSilver), Rect(135, 150, 10, 18), Brush(kItemColor),
         Font(8), BuildingSetText()},
    };
    return shapes;
}

const std::vector<Shapes>& OutriggerBaseShapes()
{
    const Shapes body{Rect(40, 120, 10, B - 10)};
    // Each beam has an upper end measured from the top and a lower end measured from the bottom.
    // In an item 36 high, B - 11 to B - 2 is 25 to 34 from the top.
    const Shapes beams{Rect(62, 65, 2, 11), Rect(60, 63, B - 11, B - 2), Rect(112, 115, 2, 11),
                       Rect(110, 113, B - 11, B - 2)};
    // The pen goes back to width 1 before the rectangle, which is drawn last so that it covers the
    // middle of the crossed lines and leaves their ends showing.
    const Shapes cross{PenWidth(3), Line(80, 2, 110, B - 2), Line(80, B - 2, 110, 2), PenWidth(1),
                       Rect(40, 120, 12, B - 12)};
    static const std::vector<Shapes> shapes{
        {},
        Join({body, beams}),
        cross,
        Join({{PenWidth(3), Line(70, 2, 75, 15), Line(70, B - 2, 75, B - 15), PenWidth(1)}, body,
              {Rect(112, 115, 2, 11), Rect(110, 113, B - 11, B - 2)}}),
        Join({body, beams,
              {Rect(165, 185, B - 20, B - 8), Rect(145, 150, B - 6, B - 3), Rect(200, 205, B - 6, B - 3),
               Line(148, B - 5, 165, B - 10), Line(202, B - 5, 185, B - 10)}}),
        Join({body, beams, cross, {Font(8), BuildingSetText()}}),
    };
    return shapes;
}

const std::vector<Shapes>& BaseStyleShapes()
{
    const Shapes frame{Poly({5, 14, 30, 14, 30, 24, 5, 24})};
    static const std::vector<Shapes> shapes{
        {},
        Join({frame, {Poly({35, 10, 60, 10, 60, 30, 35, 30})}}),
        Join({frame, {Line(10, 14, 10, 24), Poly({40, 10, 60, 10, 60, 30, 40, 30, 35, 25, 35, 15})}}),
        Join({frame,
              {Line(10, 14, 10, 24), {Op::Polyline, {40, 10, 60, 10, 60, 30, 40, 30}},
               {Op::Arc, {60, 20, 22, 38, 10, 41, 30}}}}),
    };
    return shapes;
}

const std::vector<Shapes>& CabStyleShapes()
{
    static const std::vector<Shapes> shapes{{}, {Poly({22, 10, 45, 10, 54, 22, 54, 30, 22, 30})}};
    return shapes;
}

const std::vector<Shapes>& SuspensionStyleShapes()
{
    static const std::vector<Shapes> shapes{
        {},
        {Poly({20, 10, 40, 10, 60, 25, 60, 30, 50, 30, 35, 18, 20, 18})},
        {Poly({20, 10, 30, 10, 35, 15, 45, 15, 60, 25, 60, 30, 45, 30, 30, 22, 28, 16, 20, 16})},
        {Poly({20, 10, 30, 10, 50, 15, 60, 25, 60, 30, 35, 30, 35, 16, 20, 16})},
    };
    return shapes;
}

const std::vector<Shapes>& ShapesOf(TypeChoice choice)
{
    // Returned for the two choices that are drawn without steps; with no entries in it, no code is
    // in range.
    static const std::vector<Shapes> none;
    switch (choice) {
    case TypeChoice::ChassisType: return ChassisShapes();
    case TypeChoice::SuperstructureType: return SuperstructureShapes();
    case TypeChoice::OutriggerBaseType: return OutriggerBaseShapes();
    case TypeChoice::BaseStyle: return BaseStyleShapes();
    case TypeChoice::CabStyle: return CabStyleShapes();
    case TypeChoice::SuspensionStyle: return SuspensionStyleShapes();
    case TypeChoice::CraneType:
    case TypeChoice::CounterweightStyle: break;
    }
    return none;
}

// Indexed by the crane type code, so the order is fixed; valid codes run from 0 to 4.
const char* const kCraneTypeKeys[] = {"word.telescopecrane", "word.latticebommcrane",
                                      "word.selferectingmobilecranes", "word.minicrane", "word.lorry"};

// Places the step's coordinates on the item.
class ItemPlace
{
public:
    explicit ItemPlace(const TRect& rect) : m_rect(rect) {}
    int X(int x) const { return m_rect.Left + x; }
    // A value above half of B counts from the bottom: with Top 100 and Bottom 136, B - 10 becomes
    // 126 while 10 becomes 110. Small negative values stay relative to the top.
    int Y(int y) const { return y > B / 2 ? m_rect.Bottom - (B - y) : m_rect.Top + y; }
    QList<QPoint> Points(const std::vector<int>& v) const
    {
        QList<QPoint> points;
        // Testing i + 1 keeps an empty list or an unpaired last number from being read past the
        // end.
        for (size_t i = 0; i + 1 < v.size(); i += 2)
            points << QPoint(X(v[i]), Y(v[i + 1]));
        return points;
    }

private:
    TRect m_rect;
};

void DrawStep(TCanvas& canvas, const Step& s, const ItemPlace& at, TColor itemColor, const cLanguage& language)
{
    const std::vector<int>& v = s.v;
    switch (s.op) {
    case Op::Polygon: canvas.Polygon(at.Points(v)); break;
    case Op::Polyline: canvas.Polyline(at.Points(v)); break;
    case Op::Rect: canvas.Rectangle(at.X(v[0]), at.Y(v[2]), at.X(v[1]), at.Y(v[3])); break;
    case Op::Ellipse: canvas.Ellipse(at.X(v[0]), at.Y(v[2]), at.X(v[1]), at.Y(v[3])); break;
    case Op::Line:
        canvas.MoveTo(at.X(v[0]), at.Y(v[1]));
        canvas.LineTo(at.X(v[2]), at.Y(v[3]));
        break;
    case Op::Arc:
        // Turns centre and radius into the corners of the circle's box: centre 60, 20 with radius
        // 22 gives 38, -2 to 82, 42. The last four values are the radial points.
        canvas.Arc(at.X(v[0] - v[2]), at.Y(v[1] - v[2]), at.X(v[0] + v[2]), at.Y(v[1] + v[2]), at.X(v[3]),
                   at.Y(v[4]), at.X(v[5]), at.Y(v[6]));
        break;
    case Op::PenWidth: canvas.Pen().SetWidth(v[0]); break;
    case Op::PenBlack: canvas.Pen().SetColor(clBlack); break;
    // The item's colour depends on its state and is known only while drawing, so the tables hold
    // kItemColor and it is replaced here.
    case Op::Brush: canvas.Brush().SetColor(v[0] == kItemColor ? itemColor : v[0]); break;
    case Op::FontSize: canvas.Font().SetSize(v[0]); break;
    case Op::Text: canvas.TextOut(at.X(v[0]), at.Y(v[1]), language.GetText(QString::fromLatin1(s.key))); break;
    }
}

} // namespace

int TypeChoiceItemHeight(TypeChoice choice)
{
    // The chassis wheels reach down to y 36, the full height given to that choice; lowering it
    // would cut them off.
    switch (choice) {
    case TypeChoice::CraneType: return 30;
    case TypeChoice::ChassisType:
    case TypeChoice::SuperstructureType:
    case TypeChoice::OutriggerBaseType: return 36;
    default: return 40;
    }
}

void DrawTypeChoiceItem(TCanvas& canvas, TypeChoice choice, int code, const TRect& rect, bool selected,
                        int itemCount, const cLanguage& language, const QImage* picture)
{
    // Has to come before the brush is read back: the colour it leaves there is the one that
    // kItemColor steps return to.
    SetGridCellColors(canvas, selected, itemCount);
    const TColor itemColor = canvas.Brush().Color();
    canvas.FillRect(rect);
    const ItemPlace at(rect);
    if (choice == TypeChoice::CraneType) {
        if (code < 0 || code >= int(std::size(kCraneTypeKeys)))
            return;
        // A missing picture leaves just the caption, which keeps its place 80 pixels from the
        // left.
        if (picture && !picture->isNull())
            canvas.Draw(at.X(0), at.Y(0), *picture);
        canvas.Font().SetSize(12);
        canvas.TextOut(at.X(80), at.Y(5), language.GetText(QString::fromLatin1(kCraneTypeKeys[code])));
        return;
    }
    // The code plays no part here; the caller's picture alone decides what is shown.
    if (choice == TypeChoice::CounterweightStyle) {
        if (picture && !picture->isNull())
            canvas.Draw(at.X(20), at.Y(0), *picture);
        return;
    }
    const std::vector<Shapes>& table = ShapesOf(choice);
    // Code 0 is an empty entry in each table but the chassis one, so it also shows just the
    // background.
    if (code < 0 || code >= int(table.size()))
        return;
    for (const Step& step : table[size_t(code)])
        DrawStep(canvas, step, at, itemColor, language);
}

QString RotationCenterCaptionKey(int chassisType)
{
    return chassisType == 2 ? QStringLiteral("objectedit.rotationcenterback")
                            : QStringLiteral("objectedit.rotationcenter");
}

} // namespace velmarond
