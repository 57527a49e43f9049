#pragma once
// Recorded 2D drawing for the crane part views: the calls as text, and the
// colours they filled or stroked with.
#include "platform/TColor.h"
#include "platform/TRecordingCanvas.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace cranetest {

// A canvas in the state the crane sets before it draws its parts: a solid
// white brush and a solid black pen of width 1.
class ViewCanvas : public TRecordingCanvas
{
public:
    ViewCanvas()
    {
        Brush().SetColor(clWhite);
        Brush().SetStyle(TBrushStyle::Solid);
        Pen().SetColor(clBlack);
        Pen().SetWidth(1);
    }
};

// Each call's name with its brush colour, e.g. "Polygon 808080".
inline QStringList BrushColors(const TRecordingCanvas& canvas)
{
    QStringList colors;
    for (const TCanvasCall& call : canvas.Calls())
        colors << call.Name + QLatin1Char(' ') + QString::number(call.Brush.Color(), 16).rightJustified(6, u'0');
    return colors;
}

// Each line's pen colour and width, e.g. "808080/4".
inline QStringList LinePens(const TRecordingCanvas& canvas)
{
    QStringList pens;
    for (const TCanvasCall& call : canvas.Calls(QStringLiteral("LineTo")))
        pens << QString::number(call.Pen.Color(), 16).rightJustified(6, u'0') + QLatin1Char('/')
                + QString::number(call.Pen.Width());
    return pens;
}

// How many pixels of a picture have exactly that colour.
inline int CountPixels(const QImage& image, TColor color)
{
    const QRgb wanted = velmarond::ToQColor(color).rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == wanted ? 1 : 0;
    }
    return count;
}

} // namespace cranetest
