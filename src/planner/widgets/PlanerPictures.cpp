/*
 * Supplies the plan window's 16 by 16 pictures, partly painted in code and partly taken from the
 * application style. DrawnGlyphs pairs an image index with a paint function, Drawn runs such a
 * function on a fresh transparent pixmap, and FillPlanerImages puts the results into the image
 * list. The small helpers for magnifier, crane, frame, arrow, cube and grid are shared by several
 * glyphs and leave their pen and brush set on the painter, so the order of calls within a glyph
 * matters. A QApplication must exist before the list is filled, because pixmaps and the style
 * depend on it.
 */
#include "planner/widgets/PlanerPictures.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include <functional>

namespace velmarond {

namespace {

const QColor kInk(0x3A, 0x40, 0x48);
const QColor kBlue(0x2E, 0x6F, 0xC9);
const QColor kGreen(0x3C, 0x9A, 0x4A);
const QColor kSky(0x9C, 0xC8, 0xF0);
const QColor kPaper(0xFA, 0xFA, 0xF5);

using Painter = std::function<void(QPainter&)>;

// Each glyph starts from the same state: antialiasing on, an ink pen 1.2 wide and no brush. Since
// the painter is new each time, whatever a glyph changes cannot reach the next one.
QPixmap Drawn(const Painter& paint)
{
    QPixmap pixmap(16, 16);
    // A new QPixmap has undefined contents, so without this fill stray pixels could show around
    // the glyph.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 1.2));
    paint(p);
    return pixmap;
}

// The icon comes from the style in use, so its look can differ between platforms, and a later
// change of style does not alter pictures already in the list.
QPixmap Standard(QStyle::StandardPixmap which)
{
    return QApplication::style()->standardIcon(which).pixmap(16, 16);
}

// The lens spans 1.5 to 10.5 in both directions, so its centre is 6, where the strokes of the
// minus and plus cross. It is filled with whatever brush is set: transparent for the zoom glyphs,
// but paper-coloured in the print preview, where Frame ran before.
void Magnifier(QPainter& p, bool plus)
{
    p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.5, 9.5), QPointF(14.5, 14.5));
    p.setPen(QPen(kBlue, 1.4));
    p.drawLine(QPointF(3.5, 6), QPointF(8.5, 6));
    if (plus)
        p.drawLine(QPointF(6, 3.5), QPointF(6, 8.5));
}

// A small crane seen from one side: carrier and raised boom.
void CraneSide(QPainter& p)
{
    // Both PlImgSelectCrane and PlImgViewFront use this drawing, so a change here alters the two
    // together.
    p.setBrush(QColor(0xF2, 0xB1, 0x1B));
    p.drawRect(QRectF(2, 10, 11, 3));
    p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 10), QPointF(14, 2));
}

// Leaves the paper brush set, so closed shapes drawn afterwards are filled with it unless they
// choose their own.
void Frame(QPainter& p, const QRectF& box)
{
    p.setBrush(kPaper);
    p.drawRect(box);
}

// A triangle centred on y = 8. Pointing left, it has its tip at x = 3 and its base at 9; pointing
// right, the tip is at 13 and the base at 7, which is the mirror image about x = 8.
void Arrow(QPainter& p, bool pointsLeft)
{
    QPainterPath path;
    const qreal tip = pointsLeft ? 3 : 13;
    const qreal base = pointsLeft ? 9 : 7;
    path.moveTo(tip, 8);
    path.lineTo(base, 3);
    path.lineTo(base, 13);
    path.closeSubpath();
    p.setBrush(kInk);
    p.drawPath(path);
}

// The front face is an 8 by 8 square, and its edges move by 4 right and 4 up to form the top and
// side faces. The three polygons share corners such as (10, 6), so moving one point means moving
// it in the others too. With both flags false nothing would be visible. PlImgView3D and
// PlImgSolidWireframe both pass true twice and look the same.
void Cube(QPainter& p, bool solid, bool wire)
{
    const QPolygonF front({QPointF(2, 6), QPointF(10, 6), QPointF(10, 14), QPointF(2, 14)});
    const QPolygonF top({QPointF(2, 6), QPointF(6, 2), QPointF(14, 2), QPointF(10, 6)});
    const QPolygonF side({QPointF(10, 6), QPointF(14, 2), QPointF(14, 10), QPointF(10, 14)});
    p.setPen(wire ? QPen(kInk, 1.0) : Qt::NoPen);
    p.setBrush(solid ? QBrush(kSky) : Qt::NoBrush);
    p.drawPolygon(front);
    // Top and side get darker shades of the front colour; without them the faces would merge into
    // one patch when no edges are drawn.
    p.setBrush(solid ? QBrush(kSky.darker(115)) : Qt::NoBrush);
    p.drawPolygon(top);
    p.setBrush(solid ? QBrush(kSky.darker(135)) : Qt::NoBrush);
    p.drawPolygon(side);
}

// Uses the pen set by the caller, whose width decides the thickness of the lines or the size of
// the dots.
void Grid(QPainter& p, bool lines)
{
    for (int i = 0; i < 4; ++i) {
        // Gives 2.5, 6.2, 9.9 and 13.6, four even steps that stay inside the 16 pixels.
        const qreal at = 2.5 + i * 3.7;
        if (lines) {
            p.drawLine(QPointF(at, 1), QPointF(at, 15));
            p.drawLine(QPointF(1, at), QPointF(15, at));
        } else {
            for (int j = 0; j < 4; ++j)
                p.drawPoint(QPointF(at, 2.5 + j * 3.7));
        }
    }
}

// Built on the first call and kept. It holds the paint functions, not finished pixmaps, so each
// fill paints anew. An entry's place in the list does not matter unless an index occurs twice, in
// which case the later one wins.
const QList<QPair<int, Painter>>& DrawnGlyphs()
{
    static const QList<QPair<int, Painter>> glyphs = {
        {PlImgGridPoints, [](QPainter& p) { p.setPen(QPen(kInk, 1.8, Qt::SolidLine, Qt::RoundCap)); Grid(p, false); }},
        {PlImgFolded, [](QPainter& p) { Arrow(p, false); }},
        {PlImgUnfolded, [](QPainter& p) { p.rotate(0); Arrow(p, true); }},
        {PlImgPrintPreview, [](QPainter& p) { Frame(p, QRectF(2.5, 1.5, 9, 12)); Magnifier(p, false); }},
        {PlImgSelectCrane, [](QPainter& p) { CraneSide(p); }},
        {PlImgLoadChart, [](QPainter& p) {
             Frame(p, QRectF(1.5, 1.5, 13, 13));
             for (qreal y : {5.0, 8.5, 12.0})
                 p.drawLine(QPointF(1.5, y), QPointF(14.5, y));
             p.drawLine(QPointF(6, 1.5), QPointF(6, 14.5));
         }},
        {PlImgZoomIn, [](QPainter& p) { Magnifier(p, true); }},
        {PlImgZoomOut, [](QPainter& p) { Magnifier(p, false); }},
        {PlImgZoomAll, [](QPainter& p) {
             p.drawRect(QRectF(1.5, 1.5, 13, 13));
             p.setPen(QPen(kBlue, 1.6));
             p.drawLine(QPointF(8, 4), QPointF(8, 12));
             p.drawLine(QPointF(4, 8), QPointF(12, 8));
         }},
        {PlImgHand, [](QPainter& p) {
             p.setBrush(QColor(0xF5, 0xD0, 0xA9));
             p.drawRoundedRect(QRectF(3, 6, 10, 8), 3, 3);
             // The fingers start at x = 3.5, 5.9, 8.3 and 10.7 and reach down to y = 8, two pixels
             // into the palm that starts at 6, so no gap shows between them.
             for (int i = 0; i < 4; ++i)
                 p.drawRoundedRect(QRectF(3.5 + i * 2.4, 2, 2, 6), 1, 1);
         }},
        {PlImgRuler, [](QPainter& p) {
             p.setBrush(QColor(0xF2, 0xD5, 0x6B));
             p.drawRect(QRectF(1.5, 5.5, 13, 5));
             // Six ticks from x = 3 to 13; the even ones are longer, ending at 8.5 instead of 7.5.
             for (int i = 0; i < 6; ++i)
                 p.drawLine(QPointF(3 + i * 2, 5.5), QPointF(3 + i * 2, i % 2 ? 7.5 : 8.5));
         }},
        {PlImgRightBarShow, [](QPainter& p) { Frame(p, QRectF(1.5, 1.5, 13, 13)); Arrow(p, true); }},
        {PlImgRightBarHide, [](QPainter& p) { Frame(p, QRectF(1.5, 1.5, 13, 13)); Arrow(p, false); }},
        {PlImgPdf, [](QPainter& p) {
             Frame(p, QRectF(2.5, 1.5, 11, 13));
             p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 1.6));
             p.drawLine(QPointF(5, 10), QPointF(11, 10));
             p.drawLine(QPointF(5, 6.5), QPointF(11, 6.5));
         }},
        {PlImgSelect, [](QPainter& p) {
             QPainterPath arrow;
             arrow.moveTo(3, 1);
             arrow.lineTo(3, 13);
             arrow.lineTo(6, 10);
             arrow.lineTo(9, 15);
             arrow.lineTo(11, 14);
             arrow.lineTo(8, 9);
             arrow.lineTo(12, 9);
             arrow.closeSubpath();
             p.setBrush(Qt::white);
             p.drawPath(arrow);
         }},
        {PlImgViewFront, [](QPainter& p) { CraneSide(p); }},
        {PlImgViewLeft, [](QPainter& p) {
             p.setBrush(QColor(0xF2, 0xB1, 0x1B));
             p.drawRect(QRectF(4, 8, 8, 5));
             p.drawLine(QPointF(8, 8), QPointF(8, 2));
         }},
        {PlImgViewTop, [](QPainter& p) {
             p.setBrush(QColor(0xF2, 0xB1, 0x1B));
             p.drawRect(QRectF(4, 2, 8, 12));
             p.drawEllipse(QRectF(5, 5, 6, 6));
         }},
        {PlImgView4, [](QPainter& p) {
             Frame(p, QRectF(1.5, 1.5, 13, 13));
             p.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
             p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
         }},
        {PlImgView3D, [](QPainter& p) { Cube(p, true, true); }},
        {PlImgViewRotation, [](QPainter& p) {
             // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
             // The arc runs from 30 to 330 degrees and leaves a gap of 60 degrees on the right,
             // where the tip of the arrow points.
             p.drawArc(QRectF(2, 2, 12, 12), 30 * 16, 300 * 16);
             Arrow(p, false);
         }},
        {PlImgWireframe, [](QPainter& p) { Cube(p, false, true); }},
        {PlImgSolid, [](QPainter& p) { Cube(p, true, false); }},
        {PlImgSolidWireframe, [](QPainter& p) { Cube(p, true, true); }},
        {PlImgGridLines, [](QPainter& p) { p.setPen(QPen(kInk, 0.8)); Grid(p, true); }},
        {PlImgNone, [](QPainter& p) {
             p.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 1.0));
             p.drawRect(QRectF(1.5, 1.5, 13, 13));
         }},
        {PlImgMouseScaleLine, [](QPainter& p) {
             // Two short strokes at the left and bottom edges, while the full-line glyph below
             // draws both lines right across, meeting at (8, 8).
             p.drawLine(QPointF(1, 8), QPointF(5, 8));
             p.drawLine(QPointF(8, 11), QPointF(8, 15));
         }},
        {PlImgMouseFullLine, [](QPainter& p) {
             p.drawLine(QPointF(1, 8), QPointF(15, 8));
             p.drawLine(QPointF(8, 1), QPointF(8, 15));
         }},
        {PlImgPanorama, [](QPainter& p) {
             p.setBrush(kSky);
             p.drawRect(QRectF(1.5, 3.5, 13, 9));
             p.setBrush(kGreen);
             // The hills are drawn after the sky and close along y = 12.5, the lower edge of the
             // sky box, so no strip of sky shows beneath them.
             p.drawPolygon(QPolygonF({QPointF(1.5, 12.5), QPointF(6, 7), QPointF(9, 10), QPointF(11, 8),
                                      QPointF(14.5, 12.5)}));
         }},
        {PlImgGroundPlanShown, [](QPainter& p) {
             p.setBrush(QColor(0xE8, 0xE0, 0xC8));
             p.drawRect(QRectF(1.5, 1.5, 13, 13));
             p.setPen(QPen(kBlue, 1.2));
             p.drawPolyline(QPolygonF({QPointF(3, 12), QPointF(3, 4), QPointF(9, 4), QPointF(9, 9), QPointF(13, 9)}));
         }},
        {PlImgGroundPlanHidden, [](QPainter& p) {
             // The same outline as the shown plan but in grey and without a fill, so the two
             // states differ in colour only, not in shape.
             p.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 1.0));
             p.drawRect(QRectF(1.5, 1.5, 13, 13));
             p.drawPolyline(QPolygonF({QPointF(3, 12), QPointF(3, 4), QPointF(9, 4), QPointF(9, 9), QPointF(13, 9)}));
         }},
        {PlImgPanoramaFile, [](QPainter& p) {
             Frame(p, QRectF(2.5, 1.5, 11, 13));
             p.setBrush(kSky);
             p.drawRect(QRectF(4.5, 4.5, 7, 5));
         }},
    };
    return glyphs;
}

} // namespace

void FillPlanerImages(TImageList& list)
{
    // Gives each index below PlanerImageCount an empty entry first, so an image without a drawing
    // stays blank and a repeated fill leaves no old picture behind. This has to run before the two
    // steps below, or it would wipe their pictures.
    for (int i = 0; i < PlanerImageCount; ++i)
        list.Set(i, QPixmap());
    for (const auto& [index, paint] : DrawnGlyphs())
        list.Set(index, Drawn(paint));
    // These indices take ready-made icons of the style. Being set last, they would replace a drawn
    // glyph of the same index.
    list.Set(PlImgClose, Standard(QStyle::SP_DialogCloseButton));
    list.Set(PlImgSave, Standard(QStyle::SP_DialogSaveButton));
    list.Set(PlImgPrint, Standard(QStyle::SP_FileDialogDetailedView));
    list.Set(PlImgCancel, Standard(QStyle::SP_DialogCancelButton));
    list.Set(PlImgHelp, Standard(QStyle::SP_DialogHelpButton));
    list.Set(PlImgClipboard, Standard(QStyle::SP_FileDialogContentsView));
}

} // namespace velmarond
