#pragma once
// The font state of a canvas. Size in points and Height in pixels are two
// views of one value, converted with the font's pixels per inch (the target
// device's resolution); a negative Height is the character height, a
// positive one the cell height (ascent + descent).
// Orientation turns text anticlockwise, in tenths of a degree.
#include "platform/TColor.h"

#include <QFlags>
#include <QFont>
#include <QString>

enum class TFontStyle { Bold = 0x1, Italic = 0x2, Underline = 0x4, StrikeOut = 0x8 };
using TFontStyles = QFlags<TFontStyle>;
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontStyles)

class TFont
{
public:
    // 8 points of "Tahoma", black, at the given resolution.
    explicit TFont(int pixelsPerInch = 96);

    QString Name() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }
    int Size() const;
    void SetSize(int points);
    int Height() const { return m_height; }
    void SetHeight(int pixels) { m_height = pixels; }
    int PixelsPerInch() const { return m_pixelsPerInch; }
    TColor Color() const { return m_color; }
    void SetColor(TColor color) { m_color = color; }
    TFontStyles Style() const { return m_style; }
    void SetStyle(TFontStyles style) { m_style = style; }
    int Orientation() const { return m_orientation; }
    void SetOrientation(int tenthsOfDegree) { m_orientation = tenthsOfDegree; }

    bool operator==(const TFont&) const = default;

    // The installed face that draws a stored font name: Tahoma and the
    // other interface faces draw as DejaVu Sans, Arial as Liberation Sans;
    // other names pass through to fontconfig.
    static QString FamilyFor(const QString& name);
    // A pixel-sized font for the painter, without the orientation.
    QFont ToQFont() const;

private:
    QString m_name = QStringLiteral("Tahoma");
    int m_height = -11;
    int m_pixelsPerInch = 96;
    TColor m_color = clBlack;
    TFontStyles m_style;
    int m_orientation = 0;
};
