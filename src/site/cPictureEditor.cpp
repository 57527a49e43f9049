/*
 * Holds a picture with its cut-off margins, a distance arrow and a centre point, and draws them in
 * a full view and a mini view. A pointer goes through Press, Drag and Release: Press notes what
 * was hit and where the arrow lay, Drag moves the arrow or a margin, Release ends it. ViewCache
 * makes the images that DrawView and Thumbnail paint from; it has to run again when the picture
 * changes, but not for a moved margin or arrow. MoveRegion tells which pixels such a move changes.
 */
#include "site/cPictureEditor.h"

#include "core/NumberText.h"
#include "platform/CanvasText.h"
#include "platform/SafeSave.h"
#include "platform/TCanvas.h"

#include "platform/PictureUtils.h"

#include <QBuffer>
#include <QRegion>
#include <QPainter>
#include <QFile>
#include <QFileInfo>
#include <QTransform>

#include <algorithm>
#include <cstdlib>
#include <utility>

using namespace velmarond;

namespace {

constexpr int kArrowFontSize = 14;

// The picture inside the margins (empty when they meet).
QRect InnerRect(QSize picture, const PictureMargins& m)
{
    // On a picture 100 wide, margins of 10 left and 20 right leave 70 columns, 10 to 79. Margins
    // that overlap give a negative width, which isEmpty reports as empty too.
    return QRect(m.Left, m.Top, picture.width() - m.Left - m.Right, picture.height() - m.Top - m.Bottom);
}

void Line(TCanvas& canvas, QPoint a, QPoint b)
{
    canvas.MoveTo(a.x(), a.y());
    canvas.LineTo(b.x(), b.y());
}

} // namespace

// A null picture is taken over as well and leaves the editor without one; arrow and margins then
// stay as they were, since there is no size to fit them to. Otherwise both are fitted to the new
// size, because they carry over from the picture before.
void cPictureEditor::LoadImage(const QImage& picture)
{
    m_picture = picture;
    if (m_picture.isNull())
        return;
    KeepArrowOnPicture(m_picture.size(), ArrowStart, ArrowEnd);
    Margins = ClampMargins(m_picture.size(), Margins);
}

void cPictureEditor::RotatePicture()
{
    if (m_picture.isNull())
        return;
    // A quarter turn clockwise, which swaps the sides: 800x600 becomes 600x800. Images made by
    // ViewCache before it still show the old position.
    m_picture = m_picture.transformed(QTransform().rotate(90));
}

void cPictureEditor::SetDistance(double distance)
{
    m_distance = distance;
}

void cPictureEditor::SetDistanceText(const QString& text)
{
    double value = 0.0;
    // Text that is no number sets the distance to 0 instead of keeping the last one.
    m_distance = TryStrToFloatLocale(text, value) ? value : 0.0;
}

QString cPictureEditor::DistanceText() const
{
    return FormatFloat(QStringLiteral("0.00##"), m_distance);
}

// When the arrow and distance give no factor, the last one stays. Neither Drag nor SetDistance
// calls this, so the factor follows a change only after a call here.
void cPictureEditor::UpdateFactor()
{
    if (const auto factor = ArrowFactor(ArrowStart, ArrowEnd, m_distance))
        m_factor = *factor;
}

QString cPictureEditor::FactorText(const QString& lengthUnit) const
{
    return FormatFloat(QStringLiteral("0"), m_factor) + QStringLiteral(" Pixel/") + lengthUnit;
}

QString cPictureEditor::SizeText() const
{
    return QStringLiteral("%1x%2").arg(m_picture.width()).arg(m_picture.height());
}

QString cPictureEditor::CenterText() const
{
    return QStringLiteral("x:%1  y:%2").arg(Center.x()).arg(Center.y());
}

// Keeps the arrow as it lay at the press, because Drag works from the whole way since then and not
// from step to step. Arrow and grip are both tested here; where both are hit, Drag lets the arrow
// win. Mode 0 and grip -1 stand for no hit.
void cPictureEditor::Press(QPoint pointer, bool arrowOn)
{
    m_downPos = pointer;
    m_arrowStartAtDown = ArrowStart;
    m_arrowEndAtDown = ArrowEnd;
    m_dragMode = arrowOn ? ArrowDragMode(pointer, ArrowStart, ArrowEnd) : 0;
    m_gripIndex = HasPicture() ? GripAt(PictureSize(), Margins, pointer) : -1;
    m_mouseDown = true;
}

cPictureEditor::MoveResult cPictureEditor::Drag(QPoint pointer)
{
    if (!m_mouseDown)
        return MoveResult::Nothing;
    // Pressed at (12, 12) and now at (20, 15), the way is (8, 3): an arrow start that lay at (10,
    // 10) goes to (18, 13), however many moves came between. Mode 1 shifts both ends, 2 the start,
    // 3 the end.
    const QPoint d = pointer - m_downPos;
    switch (m_dragMode) {
    case 1:
        ArrowStart = m_arrowStartAtDown + d;
        ArrowEnd = m_arrowEndAtDown + d;
        return MoveResult::Arrow;
    case 2:
        ArrowStart = m_arrowStartAtDown + d;
        return MoveResult::Arrow;
    case 3:
        ArrowEnd = m_arrowEndAtDown + d;
        return MoveResult::Arrow;
    default:
        break;
    }
    if (m_gripIndex == -1)
        return MoveResult::Nothing;
    // Unlike the arrow, the margins are worked out from the pointer's place itself and the margins
    // of the moment.
    Margins = DragGrip(m_gripIndex, pointer, PictureSize(), Margins);
    return MoveResult::Margins;
}

// From here on DrawDistanceArrow draws the label again. ArrowRegion leaves no room for it, so the
// view needs a repaint beyond that region after a release.
void cPictureEditor::Release()
{
    m_dragMode = 0;
    m_mouseDown = false;
    m_gripIndex = -1;
}

int cPictureEditor::CursorAt(QPoint pointer, bool arrowOn) const
{
    // The arrow is asked before the grips, in the order Drag uses, so the cursor shows what a
    // press would take hold of.
    if (arrowOn) {
        const int mode = ArrowDragMode(pointer, ArrowStart, ArrowEnd);
        if (mode == 1)
            return Qt::SizeAllCursor;
        if (mode > 1)
            return Qt::PointingHandCursor;
    }
    if (!HasPicture())
        return Qt::ArrowCursor;
    return GripCursorShape(GripAt(PictureSize(), Margins, pointer));
}

cPictureEditor::ViewImages cPictureEditor::ViewCache() const
{
    ViewImages images;
    if (m_picture.isNull())
        return images;
    // RGB32 has four bytes for each pixel, which lets the loop below read a scan line as QRgb.
    // Transparency is dropped.
    images.Plain = m_picture.convertToFormat(QImage::Format_RGB32);
    // The cut-off bands show the picture a quarter blue.
    images.Tinted = images.Plain.copy();
    // White (255, 255, 255) becomes (191, 191, 255) and black (0, 0, 64). Blue cannot overflow, as
    // three quarters of 255 is 191 and 64 more makes 255.
    for (int y = 0; y < images.Tinted.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(images.Tinted.scanLine(y));
        for (int x = 0; x < images.Tinted.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgb(qRed(p) * 3 / 4, qGreen(p) * 3 / 4, qBlue(p) * 3 / 4 + 64);
        }
    }
    // Without a fit the small images stay null, and Thumbnail then returns an empty image.
    if (const auto fit = FitMiniView(m_picture.size())) {
        const QSize small = fit->PictureRect(m_picture.size()).size();
        images.SmallPlain = images.Plain.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        images.SmallTinted = images.Tinted.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return images;
}

QImage cPictureEditor::Thumbnail(const ViewImages& images, bool arrowOn, TColor colour) const
{
    if (images.SmallPlain.isNull())
        return {};
    // Shares its pixels with the cached image until the painter first draws, when Qt makes a copy;
    // the cache keeps its clean tinted picture.
    QImage thumbnail = images.SmallTinted;
    QPainter painter(&thumbnail);
    const double sx = double(thumbnail.width()) / m_picture.width();
    const double sy = double(thumbnail.height()) / m_picture.height();
    const QRect inner = InnerRect(m_picture.size(), Margins);
    // Both edges are scaled and the width follows from them. For a picture 800 wide shown 200
    // wide, margins of 50 left and 100 right give columns int(12.5) = 12 to int(175) - 1 = 174;
    // the 1 comes off because this QRect constructor includes its second corner.
    const QRect small(QPoint(int(inner.left() * sx), int(inner.top() * sy)),
                      QPoint(int((inner.left() + inner.width()) * sx) - 1, int((inner.top() + inner.height()) * sy) - 1));
    if (!inner.isEmpty() && !small.isEmpty())
        painter.drawImage(small.topLeft(), images.SmallPlain, small);
    // Only now, since the plain part above was placed in thumbnail pixels, while the margins and
    // the arrow are given in picture pixels.
    painter.scale(sx, sy);
    TCanvas canvas(&painter);
    DrawMargins(canvas);
    if (arrowOn)
        DrawDistanceArrow(canvas, colour);
    return thumbnail;
}

void cPictureEditor::DrawView(QPainter& painter, const ViewImages& images, const QRegion& part, bool arrowOn,
                              TColor colour) const
{
    const int w = m_picture.width();
    const int h = m_picture.height();
    const PictureMargins& m = Margins;
    const QRect inner = InnerRect(m_picture.size(), m);
    const std::vector<OverlayBox> overlay = MarginBoxes();
    // Picture and frame part by part, each under its own rectangle: anything
    // drawn under a clip of several rectangles takes a much slower path.
    for (const QRect& rect : part) {
        painter.setClipRect(rect);
        if (!images.Plain.rect().contains(rect))
            painter.fillRect(rect, Qt::white);
        // The view shows the picture pixel for pixel, so one rectangle serves as both target and
        // source.
        const auto drawFrom = [&](const QImage& source, const QRect& area) {
            const QRect shown = area.intersected(rect);
            if (!shown.isEmpty())
                painter.drawImage(shown.topLeft(), source, shown);
        };
        drawFrom(images.Plain, inner);
        // The top and bottom bands take the full width, the side bands only the height between
        // them, so the corners are not painted twice.
        drawFrom(images.Tinted, QRect(0, 0, w, m.Top));
        drawFrom(images.Tinted, QRect(0, h - m.Bottom, w, m.Bottom));
        drawFrom(images.Tinted, QRect(0, m.Top, m.Left, h - m.Bottom - m.Top));
        drawFrom(images.Tinted, QRect(w - m.Right, m.Top, m.Right, h - m.Bottom - m.Top));
        for (const OverlayBox& box : overlay) {
            if (box.Area.intersects(rect))
                painter.fillRect(box.Area, ToQColor(box.Colour));
        }
    }
    if (!arrowOn)
        return;
    TCanvas canvas(&painter);
    // With its label the arrow can reach beyond ArrowRegion, so it is drawn once under the whole
    // region instead of being sorted by rectangle.
    if (!m_mouseDown) {
        painter.setClipRegion(part);
        DrawDistanceArrow(canvas, colour);
        return;
    }
    // While a press is in progress the arrow has no label and stays inside
    // its region: it is drawn only under the rectangles that meet it, each
    // as a clip of its own.
    const QRegion arrow = ArrowRegion(ArrowStart, ArrowEnd);
    for (const QRect& rect : part) {
        if (!arrow.intersects(rect))
            continue;
        painter.setClipRect(rect);
        DrawDistanceArrow(canvas, colour);
    }
}

// DrawView fills these boxes while Thumbnail goes through DrawMargins, so a change to the frame or
// the grips belongs in both. The order counts: the grips lie over the frame, and each red middle
// over its black square.
std::vector<cPictureEditor::OverlayBox> cPictureEditor::MarginBoxes() const
{
    // The pixels DrawMargins paints: the frame's one-pixel lines inside its
    // rectangle, each grip a black edge round red.
    std::vector<OverlayBox> boxes;
    if (!HasPicture())
        return boxes;
    const QRect inner = InnerRect(m_picture.size(), Margins);
    if (!inner.isEmpty()) {
        boxes.push_back({QRect(inner.left(), inner.top(), inner.width(), 1), clBlue});
        boxes.push_back({QRect(inner.left(), inner.bottom(), inner.width(), 1), clBlue});
        boxes.push_back({QRect(inner.left(), inner.top(), 1, inner.height()), clBlue});
        boxes.push_back({QRect(inner.right(), inner.top(), 1, inner.height()), clBlue});
    }
    constexpr int size = 2 * kGripHalfSize;
    for (const QPoint& grip : GripCenters(m_picture.size(), Margins)) {
        const QRect area(grip.x() - kGripHalfSize, grip.y() - kGripHalfSize, size, size);
        boxes.push_back({area, clBlack});
        boxes.push_back({area.adjusted(1, 1, -1, -1), clRed});
    }
    return boxes;
}

QRegion cPictureEditor::MoveRegion(const OverlayPlace& before, bool arrowOn) const
{
    if (!HasPicture())
        return {};
    const QSize size = m_picture.size();
    QRegion region;
    if (!(before.Margins == Margins)) {
        region |= FrameRegion(before.Margins) | FrameRegion(Margins);
        // Only pixels that change between plain and tinted need painting besides the frame. When
        // the left margin goes from 10 to 15, the two inner rectangles differ in columns 10 to 14,
        // and the xor leaves just that strip.
        region |= QRegion(InnerRect(size, before.Margins)).xored(QRegion(InnerRect(size, Margins)));
    }
    // The old place has to be painted over and the new one drawn, so both regions go in.
    if (arrowOn && (before.ArrowStart != ArrowStart || before.ArrowEnd != ArrowEnd))
        region |= ArrowRegion(before.ArrowStart, before.ArrowEnd) | ArrowRegion(ArrowStart, ArrowEnd);
    return region;
}

QRegion cPictureEditor::FrameRegion(const PictureMargins& margins) const
{
    // One band along each side of the frame, as wide as a grip and a pixel
    // to spare: it holds the frame's line and the grips on that side. Few
    // rectangles paint faster than many small ones.
    constexpr int g = kGripHalfSize + 1;
    const QRect inner = InnerRect(m_picture.size(), margins);
    const int left = inner.left();
    const int top = inner.top();
    // right and bottom lie one past the last pixel inside, so the frame's line is at right - 1.
    // The bands on those two sides therefore start a pixel earlier, to cover the line and the edge
    // beside it alike.
    const int right = inner.left() + inner.width();
    const int bottom = inner.top() + inner.height();
    QRegion region;
    region |= QRect(QPoint(left - g, top - g), QPoint(right + g, top + g));
    region |= QRect(QPoint(left - g, bottom - 1 - g), QPoint(right + g, bottom + g));
    region |= QRect(QPoint(left - g, top - g), QPoint(left + g, bottom + g));
    region |= QRect(QPoint(right - 1 - g, top - g), QPoint(right + g, bottom + g));
    return region;
}

QRegion cPictureEditor::ArrowRegion(QPoint start, QPoint end)
{
    // A box round each end for its head and bar, and the line (pen 2) in
    // pieces of at most 64 pixels along its longer axis, so that a long
    // slanted arrow does not repaint the whole rectangle it spans. The label
    // is not drawn while a press is in progress.
    constexpr int kSpare = 3;
    constexpr int kEnd = int(kArrowHeadLength) + 2 + kSpare;
    QRegion region;
    region |= QRect(start - QPoint(kEnd, kEnd), start + QPoint(kEnd, kEnd));
    region |= QRect(end - QPoint(kEnd, kEnd), end + QPoint(kEnd, kEnd));
    const QPoint d = end - start;
    // At least one step, which also keeps an arrow of no length from dividing by zero. An arrow of
    // (200, 50) gets 200 / 64 = 3 pieces, ending at (66, 16), (133, 33) and (200, 50) from its
    // start. Multiplying before dividing brings the last piece exactly to the end.
    const int steps = std::max(1, std::max(std::abs(d.x()), std::abs(d.y())) / 64);
    QPoint from = start;
    for (int i = 1; i <= steps; ++i) {
        const QPoint to = start + QPoint(d.x() * i / steps, d.y() * i / steps);
        region |= QRect(from, to).normalized().adjusted(-kSpare, -kSpare, kSpare, kSpare);
        from = to;
    }
    return region;
}

void cPictureEditor::DrawMargins(TCanvas& canvas) const
{
    if (!HasPicture())
        return;
    const int w = m_picture.width();
    const int h = m_picture.height();
    const PictureMargins& m = Margins;
    canvas.Pen().SetColor(clBlue);
    canvas.Pen().SetMode(TPenMode::Copy);
    canvas.Pen().SetStyle(TPenStyle::Solid);
    // A clear brush leaves the picture visible inside the frame; the grips below need the solid
    // one again.
    canvas.Brush().SetStyle(TBrushStyle::Clear);
    canvas.Rectangle(m.Left, m.Top, w - m.Right, h - m.Bottom);

    canvas.Brush().SetStyle(TBrushStyle::Solid);
    canvas.Brush().SetColor(clRed);
    canvas.Pen().SetColor(clBlack);
    for (const QPoint& grip : GripCenters(m_picture.size(), m))
        canvas.Rectangle(grip.x() - kGripHalfSize, grip.y() - kGripHalfSize, grip.x() + kGripHalfSize,
                         grip.y() + kGripHalfSize);
}

void cPictureEditor::DrawDistanceArrow(TCanvas& canvas, TColor colour) const
{
    canvas.Pen().SetColor(colour);
    canvas.Pen().SetWidth(2);
    canvas.Pen().SetMode(TPenMode::Copy);
    canvas.Pen().SetStyle(TPenStyle::Solid);
    Line(canvas, ArrowStart, ArrowEnd);
    // The label, and with it the measuring of its text, only while no press
    // is in progress.
    const bool labelled = !m_mouseDown;
    canvas.Font().SetSize(kArrowFontSize);
    const QString label = labelled ? DistanceText() : QString();
    const QSize extent = labelled ? canvas.TextExtent(label) : QSize();
    const auto layout = LayOutArrow(ArrowStart, ArrowEnd, extent.width(), extent.height());
    // Without a layout only the line is drawn. Otherwise q[0] places the label, q[1] and q[2] are
    // the middle points of the two heads, with their sides at q[3], q[4] and q[5], q[6], and the
    // last two pairs are the bars.
    if (layout) {
        const auto& q = layout->Q;
        if (labelled) {
            canvas.Brush().SetStyle(TBrushStyle::Clear);
            canvas.Font().SetColor(colour);
            TextOutRotated(label, canvas, q[0].x(), q[0].y(), layout->Theta);
        }
        canvas.Brush().SetStyle(TBrushStyle::Solid);
        canvas.Brush().SetColor(colour);
        canvas.Pen().SetWidth(1);
        canvas.Polyline({q[3], q[1], q[4]});
        canvas.Polyline({q[5], q[2], q[6]});
        Line(canvas, q[8], q[9]);
        Line(canvas, q[10], q[11]);
    }
    // Set again outside the block, since without a layout the pen would stay at 2 for whatever is
    // drawn next.
    canvas.Pen().SetWidth(1);
}

void cPictureEditor::DrawMiniView(TCanvas& canvas, const QImage& thumbnail, const MiniViewParts& parts) const
{
    canvas.Brush().SetStyle(TBrushStyle::Solid);
    canvas.Brush().SetColor(clGray);
    canvas.Pen().SetColor(clBlack);
    canvas.Pen().SetStyle(TPenStyle::Solid);
    canvas.Pen().SetWidth(1);
    canvas.Rectangle(0, 0, kMiniViewSize, kMiniViewSize);
    const auto fit = HasPicture() ? FitMiniView(PictureSize()) : std::nullopt;
    if (!fit)
        return;
    const QRect area = fit->PictureRect(PictureSize());
    // QRect's right and bottom name the last pixel inside, TRect's the one after it, hence the 1
    // added to each.
    const TRect rect{area.left(), area.top(), area.right() + 1, area.bottom() + 1};
    canvas.Brush().SetColor(clWhite);
    canvas.Rectangle(rect);
    canvas.StretchDraw(rect, thumbnail);
    if (parts.CenterPoint) {
        const QPoint c = fit->Map(Center);
        canvas.Pen().SetColor(clRed);
        canvas.Brush().SetStyle(TBrushStyle::Clear);
        canvas.Rectangle(c.x() - 2, c.y() - 2, c.x() + 2, c.y() + 2);
        Line(canvas, {c.x() - 3, c.y()}, {c.x() + 3, c.y()});
        Line(canvas, {c.x(), c.y() - 3}, {c.x(), c.y() + 3});
    }
    if (parts.Arrow) {
        canvas.Pen().SetColor(parts.ArrowColour);
        canvas.Pen().SetWidth(2);
        Line(canvas, fit->Map(ArrowStart), fit->Map(ArrowEnd));
    }
    canvas.Pen().SetColor(clBlue);
    canvas.Pen().SetWidth(1);
    canvas.Brush().SetStyle(TBrushStyle::Clear);
    const QPoint a = fit->Map(parts.Visible.topLeft());
    // Maps the corner one past the visible part and not bottomRight: for 100 columns from 50 that
    // is 150 instead of 149, so the frame spans the full width.
    const QPoint b = fit->Map(parts.Visible.topLeft() + QPoint(parts.Visible.width(), parts.Visible.height()));
    canvas.Rectangle(a.x(), a.y(), b.x(), b.y());
}

bool cPictureEditor::SavePng(const QString& path) const
{
    if (!HasPicture())
        return false;
    // The PNG is made in memory first, so a picture that cannot be encoded never touches the file
    // at the path. The whole picture is saved, whatever the margins.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!m_picture.save(&buffer, "PNG"))
        return false;
    return SafeSaveFile(path, bytes);
}

cPictureEditor::ReadResult cPictureEditor::ReadPictureFile(const QString& path, QImage& picture, QByteArray& bytes)
{
    // Both results are emptied before anything can fail, so nothing of an earlier picture is left
    // in them.
    picture = QImage();
    bytes.clear();
    const QString suffix = QFileInfo(path).suffix().toLower();
    // Told by the suffix alone, in any case of letters, and before the file is opened: even a
    // missing .emf file counts as a metafile.
    if (suffix == QLatin1String("emf") || suffix == QLatin1String("wmf"))
        return ReadResult::Metafile;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::Unreadable;
    // On success the caller gets the file's bytes as they stand beside the decoded picture; on
    // failure they are cleared again.
    bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    if (!ReadPicture(&buffer, picture)) {
        bytes.clear();
        return ReadResult::Unreadable;
    }
    return ReadResult::Read;
}
