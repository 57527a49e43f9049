#pragma once
// Text on a canvas: turned text, the two-line fraction and the label with a
// bold value that the outrigger-load report prints.
#include <QString>

class TCanvas;
class cVector2D;

// The text with its top-left corner at (x, y), turned anticlockwise by the
// angle in degrees (in whole tenths), in the current font colour and brush;
// the canvas font is left unturned afterwards.
void TextOutRotated(const QString& text, TCanvas& canvas, int x, int y, double angle);

// prefix = numerator over denominator = suffix, the fraction on two lines
// around a bar at half a text height below y. An empty prefix or suffix
// leaves out that side with its equals sign.
void DrawFraction(TCanvas& canvas, double x, double y, const QString& prefix, const QString& numerator,
                  const QString& denominator, const QString& suffix);

// The label at (x, y) in the current style and the value in bold ending at
// x + width; the style is restored. An empty label or value draws nothing
// for that side.
void DrawLabelValue(TCanvas& canvas, double x, double y, int width, const QString& label,
                    const QString& value);

// The same two at a position, under the names the report uses.
void DrawFractionLine(TCanvas& canvas, const cVector2D& position, const QString& prefix,
                      const QString& numerator, const QString& denominator, const QString& result);
void DrawLabelValueLine(TCanvas& canvas, const cVector2D& position, int width, const QString& label,
                        const QString& value);
