#pragma once
// A line of text written into one view at an anchor, its upper left corner.
// Its size follows from the text, the font size and the view's zoom, so its
// pick test measures it on the view's canvas.
//
// What a view draws and measures is the shown text: the whole text, or for
// a text longer than kShownLength characters its first part and an
// ellipsis, so no text however long costs a repaint more than a line of
// that length. The whole text is kept, edited and saved.
#include "core/cVector2D.h"
#include "platform/TextExtentCache.h"
#include "site/cBaseObject.h"

#include <QSize>
#include <QString>

class TCanvas;

class cText : public cBaseObject
{
public:
    explicit cText(int viewIn);

    bool Is3D() const override { return false; }
    void AssignTo(cBaseObject* target) const override;
    void SaveToXML(pugi::xml_node parent) const override;
    void LoadFromXML(pugi::xml_node node, cPlanReadReport& report) override;

    // The characters a view shows of a text at most, before the ellipsis.
    static constexpr qsizetype kShownLength = 1000;

    void SetText(const QString& text);
    QString GetText() const { return m_text; }
    // The text as the views draw it (see above).
    const QString& ShownText() const { return m_shown; }
    // The shown text's width and height in the canvas's present font,
    // measured again only when the text, the font or the canvas's way of
    // measuring has changed.
    QSize Extent(const TCanvas& canvas) const { return m_extent.Extent(canvas, m_shown); }
    void SetPosition(const cVector2D& anchor) { m_anchor = anchor; }
    void SetPosition(double x, double y) { m_anchor.Set(x, y); }
    double GetX() const { return m_anchor.x; }
    double GetY() const { return m_anchor.y; }
    void Move(const cVector2D& delta) { m_anchor += delta; }

    // True when the point lies strictly inside the text's box: from the
    // anchor to the right by the text's width and, on the screen, down by
    // its height (in the top view y grows downwards, in the others upwards).
    // The canvas's font height becomes the font size times the zoom; the
    // shown text is measured in that font. A null canvas measures nothing.
    bool HitTest(TCanvas* canvas, const cVector2D& point, int& handle, double zoom,
                 bool topView) const;
    // The anchor strictly inside the rectangle (x1 < x2, y1 < y2).
    bool IsInRect(double x1, double y1, double x2, double y2) const;

private:
    cVector2D m_anchor;
    QString m_text;
    QString m_shown;
    mutable TextExtentCache m_extent;
};
