#pragma once
// Shared pieces of the drawing-layer tests: a layer at a zoom, the calls of
// a recording canvas as plain numbers, and recorded edit captions.
#include "platform/TRecordingCanvas.h"
#include "site/IEditCaptions.h"
#include "site/cDraw.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <memory>
#include <vector>

namespace drawtest {

inline std::unique_ptr<cDraw> LayerAt(double zoom)
{
    auto layer = std::make_unique<cDraw>(nullptr, nullptr);
    layer->Zoom = zoom;
    return layer;
}

// The coordinates of every call of one name, in order.
inline std::vector<QList<int>> CoordsOf(const TRecordingCanvas& canvas, const QString& name)
{
    std::vector<QList<int>> coords;
    for (const TCanvasCall& call : canvas.Calls(name))
        coords.push_back(call.Coords);
    return coords;
}

// The navy grip squares' centres, in drawing order.
inline std::vector<QPoint> GripCentres(const TRecordingCanvas& canvas)
{
    std::vector<QPoint> centres;
    for (const TCanvasCall& call : canvas.Calls(QStringLiteral("Rectangle")))
        if (call.Brush.Color() == 0x800000 && call.Coords[2] - call.Coords[0] == 10)
            centres.emplace_back(call.Coords[0] + 5, call.Coords[1] + 5);
    return centres;
}

// The padlock pictures' centres.
inline std::vector<QPoint> PadlockCentres(const TRecordingCanvas& canvas)
{
    std::vector<QPoint> centres;
    for (const TCanvasCall& call : canvas.Calls(QStringLiteral("Draw")))
        if (call.ImageSize == QSize(10, 10))
            centres.emplace_back(call.Coords[0] + 5, call.Coords[1] + 5);
    return centres;
}

struct RecordedCaptions : IEditCaptions
{
    void SetHorizontal(const QString& text) override { horizontal = text; }
    void SetVertical(const QString& text) override { vertical = text; }
    void SetLength(const QString& text) override { length = text; }
    QString horizontal, vertical, length;
};

} // namespace drawtest
