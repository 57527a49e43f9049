#include "site/cPictureEditor.h"

#include "core/NumberText.h"
#include "platform/CanvasText.h"
#include "platform/SafeSave.h"
#include "platform/TCanvas.h"

#include "platform/PictureUtils.h"

#include <QBuffer>
#include <QPainter>
#include <QFile>
#include <QFileInfo>
#include <QTransform>

using namespace velmarond;

namespace {

constexpr int kArrowFontSize = 14;

void Line(TCanvas& canvas, QPoint a, QPoint b)
{
    canvas.MoveTo(a.x(), a.y());
    canvas.LineTo(b.x(), b.y());
}

} // namespace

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
    m_picture = m_picture.transformed(QTransform().rotate(90));
}

void cPictureEditor::SetDistance(double distance)
{
    m_distance = distance;
}

void cPictureEditor::SetDistanceText(const QString& text)
{
    double value = 0.0;
    m_distance = TryStrToFloatLocale(text, value) ? value : 0.0;
}

QString cPictureEditor::DistanceText() const
{
    return FormatFloat(QStringLiteral("0.00##"), m_distance);
}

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
    Margins = DragGrip(m_gripIndex, pointer, PictureSize(), Margins);
    return MoveResult::Margins;
}

void cPictureEditor::Release()
{
    m_dragMode = 0;
    m_mouseDown = false;
    m_gripIndex = -1;
}

int cPictureEditor::CursorAt(QPoint pointer, bool arrowOn) const
{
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
    images.Plain = m_picture.convertToFormat(QImage::Format_RGB32);
    // The cut-off bands show the picture a quarter blue.
    images.Tinted = images.Plain.copy();
    for (int y = 0; y < images.Tinted.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(images.Tinted.scanLine(y));
        for (int x = 0; x < images.Tinted.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgb(qRed(p) * 3 / 4, qGreen(p) * 3 / 4, qBlue(p) * 3 / 4 + 64);
        }
    }
    return images;
}

void cPictureEditor::DrawView(QPainter& painter, const ViewImages& images, const QRect& part, bool arrowOn,
                              TColor colour) const
{
    if (!images.Plain.rect().contains(part))
        painter.fillRect(part, Qt::white);
    const int w = m_picture.width();
    const int h = m_picture.height();
    const PictureMargins& m = Margins;
    const auto drawFrom = [&](const QImage& source, const QRect& area) {
        const QRect shown = area.intersected(part);
        if (!shown.isEmpty())
            painter.drawImage(shown.topLeft(), source, shown);
    };
    drawFrom(images.Plain, QRect(m.Left, m.Top, w - m.Left - m.Right, h - m.Top - m.Bottom));
    drawFrom(images.Tinted, QRect(0, 0, w, m.Top));
    drawFrom(images.Tinted, QRect(0, h - m.Bottom, w, m.Bottom));
    drawFrom(images.Tinted, QRect(0, m.Top, m.Left, h - m.Bottom - m.Top));
    drawFrom(images.Tinted, QRect(w - m.Right, m.Top, m.Right, h - m.Bottom - m.Top));
    TCanvas canvas(&painter);
    DrawMargins(canvas);
    if (arrowOn)
        DrawDistanceArrow(canvas, colour);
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
    canvas.Font().SetSize(kArrowFontSize);
    const QString label = DistanceText();
    const QSize extent = canvas.TextExtent(label);
    const auto layout = LayOutArrow(ArrowStart, ArrowEnd, extent.width(), extent.height());
    if (layout) {
        const auto& q = layout->Q;
        if (!m_mouseDown) {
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
    const QPoint b = fit->Map(parts.Visible.topLeft() + QPoint(parts.Visible.width(), parts.Visible.height()));
    canvas.Rectangle(a.x(), a.y(), b.x(), b.y());
}

bool cPictureEditor::SavePng(const QString& path) const
{
    if (!HasPicture())
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!m_picture.save(&buffer, "PNG"))
        return false;
    return SafeSaveFile(path, bytes);
}

cPictureEditor::ReadResult cPictureEditor::ReadPictureFile(const QString& path, QImage& picture, QByteArray& bytes)
{
    picture = QImage();
    bytes.clear();
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("emf") || suffix == QLatin1String("wmf"))
        return ReadResult::Metafile;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::Unreadable;
    bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    if (!ReadPicture(&buffer, picture)) {
        bytes.clear();
        return ReadResult::Unreadable;
    }
    return ReadResult::Read;
}
