#pragma once
// A line of text written into one view at an anchor, its upper left corner.
// Its size follows from the text, the font size and the view's zoom, so its
// pick test measures it on the view's canvas.
#include "core/cVector2D.h"
#include "platform/TFont.h"
#include "site/cBaseObject.h"

#include <QSize>
#include <QString>
#include <cstdint>

class TCanvas;

class cText : public cBaseObject
{
public:
    explicit cText(int viewIn);

    bool Is3D() const override { return false; }
    void AssignTo(cBaseObject* target) const override;
    void SaveToXML(pugi::xml_node parent) const override;
    void LoadFromXML(pugi::xml_node node, cPlanReadReport& report) override;

    void SetText(const QString& text);
    QString GetText() const { return m_text; }
    void SetPosition(const cVector2D& anchor) { m_anchor = anchor; }
    void SetPosition(double x, double y) { m_anchor.Set(x, y); }
    double GetX() const { return m_anchor.x; }
    double GetY() const { return m_anchor.y; }
    void Move(const cVector2D& delta) { m_anchor += delta; }

    // True when the point lies strictly inside the text's box: from the
    // anchor to the right by the text's width and, on the screen, down by
    // its height (in the top view y grows downwards, in the others upwards).
    // The canvas's font height becomes the font size times the zoom; the
    // text is measured in that font. A null canvas measures nothing.
    bool HitTest(TCanvas* canvas, const cVector2D& point, int& handle, double zoom,
                 bool topView) const;
    // The anchor strictly inside the rectangle (x1 < x2, y1 < y2).
    bool IsInRect(double x1, double y1, double x2, double y2) const;

private:
    // The text's extent in the canvas's present font. The last measurement
    // is kept for the same canvas, font and text: a click among many texts
    // measures each once.
    QSize Measure(TCanvas& canvas) const;

    cVector2D m_anchor;
    QString m_text;
    struct Measured
    {
        std::uint64_t canvas = 0;
        TFont font;
        QSize size;
    };
    mutable Measured m_measured;
};
