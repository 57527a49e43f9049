#pragma once
// The extent of one text on a canvas, kept until the text, the font or the
// canvas's way of measuring changes: a text drawn at every repaint is shaped
// for its size once, not at every repaint.
//
// Canvases of the base class measure with the font metrics of their device,
// so one measurement holds for every such canvas of the same font (the font
// carries its resolution); a canvas that measures its own way (a recording)
// keeps its measurement to itself.
#include "platform/TFont.h"

#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>

class TCanvas;

class TextExtentCache
{
public:
    // The text's width and height in the canvas's present font.
    QSize Extent(const TCanvas& canvas, const QString& text);
    // Forgets the measurement.
    void Clear() { m_measured.reset(); }

private:
    struct Measured
    {
        QString text;
        TFont font;
        // 0 for a canvas of the base class, else the canvas's serial.
        std::uint64_t canvas = 0;
        QSize size;
    };
    std::optional<Measured> m_measured;
};
