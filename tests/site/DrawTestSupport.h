#pragma once
// Shared pieces of the drawing-layer tests: a layer at a zoom, the calls of
// a recording canvas as plain numbers, the boxes of ruler labels, and
// recorded edit captions.
#include "platform/TRecordingCanvas.h"
#include "site/IEditCaptions.h"
#include "site/cDraw.h"

#include <QList>
#include <QPoint>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace drawtest {

inline std::unique_ptr<cDraw> LayerAt(double zoom)
{
    auto layer = std::make_unique<cDraw>(nullptr, nullptr);
    layer->Zoom = zoom;
    return layer;
}

// One ruler label as the recording canvas writes it: a number, the unit
// text after it at the origin; turned by 90 degrees on the vertical ruler.
struct LabelBox
{
    QString text;
    double value = 0.0;
    bool vertical = false;
    TRect box;
};

// The labels the rulers of a view wrote, drawn last from the first fill of
// a ruler band on, with the boxes the canvas's fixed metrics give them: a
// turned text reads upward from its point.
inline std::vector<LabelBox> RulerLabelBoxes(const TRecordingCanvas& canvas, int charWidth = 6, int textHeight = 13)
{
    constexpr TColor kRulerBand = 0xFFEAEC;
    static const QRegularExpression number(QStringLiteral("^(-?[0-9]+[.,][0-9])[^0-9]*$"));
    std::vector<LabelBox> labels;
    bool rulers = false;
    for (const TCanvasCall& call : canvas.Calls()) {
        rulers = rulers || (call.Name == QLatin1String("FillRect") && call.Brush.Color() == kRulerBand);
        if (!rulers || call.Name != QLatin1String("TextOut"))
            continue;
        const QRegularExpressionMatch match = number.match(call.Text);
        if (!match.hasMatch())
            continue;
        LabelBox label;
        label.text = call.Text;
        label.value = match.captured(1).replace(u',', u'.').toDouble();
        label.vertical = call.Font.Orientation() == 900;
        const int x = call.Coords[0];
        const int y = call.Coords[1];
        const int w = charWidth * int(call.Text.size());
        label.box = label.vertical ? TRect(x, y - w, x + textHeight, y) : TRect(x, y, x + w, y + textHeight);
        labels.push_back(label);
    }
    return labels;
}

// "a / b" for every two labels whose boxes share more than an edge.
inline QStringList OverlappingLabels(const std::vector<LabelBox>& labels)
{
    QStringList pairs;
    for (size_t i = 0; i < labels.size(); ++i)
        for (size_t j = i + 1; j < labels.size(); ++j) {
            const TRect& a = labels[i].box;
            const TRect& b = labels[j].box;
            if (a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom)
                pairs << labels[i].text + QStringLiteral(" / ") + labels[j].text;
        }
    return pairs;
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
