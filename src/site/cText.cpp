/*
 * Holds a line of text placed in one view, and loads, saves, copies and hit-tests it. The text
 * goes in through SetText, which keeps the whole string and derives from it the shortened form
 * that is measured. Saving writes the whole string, so the file does not carry the shortened form.
 * The hit test sets the canvas font first and then measures, since the size depends on the zoom.
 */
#include "site/cText.h"

#include "core/DegreeMath.h"
#include "crane/load/PlanAttributes.h"
#include "platform/TCanvas.h"
#include "site/ObjectKinds.h"
#include "site/SiteXml.h"

#include <QTextBoundaryFinder>

#include <cstring>

using namespace velmarond;

namespace {

// The first part of a long text that ends on a whole character (never
// inside a surrogate pair or before a combining mark), then an ellipsis.
QString ShownPart(const QString& text)
{
    if (text.size() <= cText::kShownLength)
        return text;
    // Only the characters around the cut are looked at, however long the text.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text.left(cText::kShownLength + 32));
    // Steps back to the last character boundary at or before position 1000: if a base letter is at
    // 999 and its accent at 1000, the cut falls at 999 and both are left out.
    graphemes.setPosition(cText::kShownLength);
    if (!graphemes.isAtBoundary())
        graphemes.toPreviousBoundary();
    qsizetype cut = graphemes.position();
    // With no boundary before the cut but the text's start, it cuts at 1000 regardless, or at 999
    // when that would split a surrogate pair.
    if (cut <= 0)
        cut = text.at(cText::kShownLength - 1).isHighSurrogate() ? cText::kShownLength - 1 : cText::kShownLength;
    return text.left(cut) + QChar(0x2026);
}

} // namespace

cText::cText(int viewIn) : cBaseObject(viewIn)
{
    SetKind(Kind<otText>());
}

void cText::AssignTo(cBaseObject* target) const
{
    // The cast is unchecked, so the target must be a cText.
    auto* other = static_cast<cText*>(target);
    other->SetText(m_text);
    other->SetPosition(m_anchor);
    cBaseObject::AssignTo(target);
}

void cText::SaveToXML(pugi::xml_node parent) const
{
    pugi::xml_node element = parent.append_child(GetName().toLatin1().constData());
    WriteAttribute(element, "ViewIn", GetViewIn());
    WriteAttribute(element, "PenColor", GetPenColor());
    WriteGeneralAttribute(element, "FontSize", GetFontSize());
    WriteBoolAttribute(element, "Locked", IsLocked());
    pugi::xml_node text = element.append_child("Text");
    if (!m_text.isEmpty())
        text.append_child(pugi::node_pcdata).set_value(m_text.toUtf8().constData());
    AppendPoint(element.append_child("Points"), m_anchor);
}

void cText::LoadFromXML(pugi::xml_node node, cPlanReadReport& report)
{
    if (!IsOwnElement(node))
        return;
    int color = 0;
    if (ReadIntAttribute(node, "PenColor", color, 0))
        SetPenColor(color);
    double size = 0.0;
    if (ReadNumberAttribute(node, "FontSize", size))
        SetFontSize(size);
    ReadLocked(node, report);
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        // When several Text elements are present the last one wins; with none the text stays as it
        // was.
        if (std::strcmp(child.name(), "Text") == 0 && IsTextElement(child)) {
            SetText(QString::fromUtf8(child.first_child().value()));
        } else if (std::strcmp(child.name(), "Points") == 0) {
            // Only the first child counts: the anchor is (0, 0) when it is
            // no "Point".
            if (const pugi::xml_node first = child.first_child()) {
                cVector2D anchor;
                if (std::strcmp(first.name(), "Point") == 0)
                    ReadPointAttributes(first, anchor);
                SetPosition(anchor);
            }
        }
    }
}

void cText::SetText(const QString& text)
{
    m_text = text;
    m_shown = ShownPart(text);
}

bool cText::HitTest(TCanvas* canvas, const cVector2D& point, int& handle, double zoom,
                    bool topView) const
{
    handle = 0;
    // Left of the anchor, or on its wrong side vertically, nothing is hit
    // whatever the text measures.
    const bool rightSide = topView ? m_anchor.y < point.y : point.y < m_anchor.y;
    // Written as a negation, the zoom test also turns away NaN, and no division by zero can
    // follow.
    if (!canvas || !(zoom > 0.0) || !(m_anchor.x < point.x) || !rightSide)
        return false;
    canvas->Font().SetHeight(TruncToInt(GetFontSize() * zoom));
    const QSize size = Extent(*canvas);
    // The extent is in pixels and the point in drawing units: 80 by 24 pixels at zoom 2 make a box
    // of 40 by 12.
    const double width = size.width() / zoom;
    const double height = size.height() / zoom;
    if (!(point.x < m_anchor.x + width))
        return false;
    if (topView ? !(point.y < m_anchor.y + height) : !(m_anchor.y - height < point.y))
        return false;
    handle = 1;
    return true;
}

bool cText::IsInRect(double x1, double y1, double x2, double y2) const
{
    return x1 < m_anchor.x && m_anchor.x < x2 && y1 < m_anchor.y && m_anchor.y < y2;
}
