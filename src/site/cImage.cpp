/*
 * Places a stored picture in a pixel box, lets it be picked and calibrated, and reads and writes
 * its settings as XML. Draw asks the store for the picture's size, takes the margins off to get
 * the source area, chooses the target box and leaves the pixels to the store. Edit lends the
 * settings to a modal editor and takes them back only on acceptance. Loading, copying and editing
 * pass length and factor through the same two setters, so neither member holds a value that is not
 * finite.
 */
#include "site/cImage.h"

#include "core/DegreeMath.h"
#include "core/cMath2d.h"
#include "crane/load/PlanAttributes.h"
#include "platform/PictureUtils.h"
#include "platform/TCanvas.h"
#include "site/ObjectKinds.h"
#include "site/SiteXml.h"
#include "site/cImageStorage.h"
#include "site/cPlanReadReport.h"

#include <QImage>
#include <cmath>
#include <cstring>

using namespace velmarond;

namespace {

constexpr TColor kCalibrationLineColor = 255;  // red

double FiniteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

// start + length, kept inside the int range.
int Offset(int start, int length)
{
    // Added in double, because the sum of two large ints could overflow before TruncToInt sees it.
    return TruncToInt(double(start) + length);
}

// An integer attribute when present; text that is no integer is told to
// the report and leaves the value.
void ReadCheckedInt(pugi::xml_node node, const char* name, int& value, cPlanReadReport& report)
{
    if (ReadCheckedIntAttribute(node, name, value) == AttributeRead::Unreadable)
        report.SkipAttribute(name, QString::fromUtf8(node.attribute(name).value()));
}

QPoint ReadCalibrationPoint(pugi::xml_node node, const char* x, const char* y, cPlanReadReport& report)
{
    // Starts at (0, 0), so a coordinate that is absent or unreadable ends up as 0.
    QPoint point;
    ReadCheckedInt(node, x, point.rx(), report);
    ReadCheckedInt(node, y, point.ry(), report);
    return point;
}

void ReadCheckedBool(pugi::xml_node node, const char* name, bool& value, cPlanReadReport& report)
{
    if (ReadCheckedBoolAttribute(node, name, value) == AttributeRead::Unreadable)
        report.SkipAttribute(name, QString::fromUtf8(node.attribute(name).value()));
}

} // namespace

cImage::cImage(cImageStorage* imageStore, int viewIn) : cObject2D_TwoPoint(viewIn), m_imageStore(imageStore)
{
    SetKind(Kind<otImage>());
    SetPenColor(kCalibrationLineColor);
}

cImage::~cImage() = default;

void cImage::AssignTo(cBaseObject* target) const
{
    // The cast is unchecked: the caller must pass a cImage.
    auto* other = static_cast<cImage*>(target);
    // Draw looks this name up in the target's own store, so the copy shows a picture only if that
    // store has an entry of the same name.
    other->SetStorageName(m_storageName);
    other->SetProportional(m_proportional);
    other->SetUseDimensioning(m_useDimensioning);
    other->SetMargin(m_margin);
    other->SetFactor(m_factor);
    other->SetLength(m_length);
    other->SetStart(m_start);
    other->SetEnd(m_end);
    cObject2D_TwoPoint::AssignTo(target);
}

bool cImage::HitTest(const cVector2D& point, int& handle, double tolerance, bool& inside) const
{
    handle = 0;
    // Set ahead of the reach test, so it is valid even when the method returns false there.
    inside = cMath2d::PointInBox(point, GetP1(), GetP2());
    if (!WithinReach(point, tolerance))
        return false;
    if (cMath2d::HitHandles(point, GetP1(), GetP2(), 0.0, handle, true, tolerance))
        return true;
    if (!cMath2d::PointOnRectangle(point, GetP1(), GetP2(), tolerance))
        return false;
    handle = 1;
    return true;
}

void cImage::SaveToXML(pugi::xml_node parent) const
{
    // LoadFromXML compares the element name with the same GetName(), so a changed name makes
    // elements saved earlier load as nothing.
    pugi::xml_node element = parent.append_child(GetName().toLatin1().constData());
    WriteAttribute(element, "ViewIn", GetViewIn());
    WriteAttribute(element, "StorageName", m_storageName);
    WriteBoolAttribute(element, "Proportional", m_proportional);
    WriteBoolAttribute(element, "Locked", IsLocked());
    WriteBoolAttribute(element, "UseDimensioning", m_useDimensioning);
    pugi::xml_node margin = element.append_child("Margin");
    WriteAttribute(margin, "Left", m_margin.Left);
    WriteAttribute(margin, "Top", m_margin.Top);
    WriteAttribute(margin, "Right", m_margin.Right);
    WriteAttribute(margin, "Bottom", m_margin.Bottom);
    pugi::xml_node distance = element.append_child("Distance");
    WriteGeneralAttribute(distance, "Length", m_length);
    WriteGeneralAttribute(distance, "Factor", m_factor);
    WriteAttribute(distance, "StartX", m_start.x());
    WriteAttribute(distance, "StartY", m_start.y());
    WriteAttribute(distance, "EndX", m_end.x());
    WriteAttribute(distance, "EndY", m_end.y());
    WriteAttribute(distance, "Color", GetPenColor());
    pugi::xml_node points = element.append_child("Points");
    AppendPoint(points, GetP1());
    AppendPoint(points, GetP2());
}

void cImage::LoadFromXML(pugi::xml_node node, cPlanReadReport& report)
{
    // A foreign element leaves the object unchanged and is not reported.
    if (std::strcmp(node.name(), GetName().toLatin1().constData()) != 0)
        return;
    // The two-point part: the lock and the corners.
    cObject2D_TwoPoint::LoadFromXML(node, report);
    ReadAttribute(node, "StorageName", m_storageName);
    ReadCheckedBool(node, "Proportional", m_proportional, report);
    ReadCheckedBool(node, "UseDimensioning", m_useDimensioning, report);
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (std::strcmp(child.name(), "Margin") == 0)
            ReadMargin(child, report);
        else if (std::strcmp(child.name(), "Distance") == 0)
            ReadDistance(child, report);
    }
}

// A side the element does not name becomes 0.
void cImage::ReadMargin(pugi::xml_node margin, cPlanReadReport& report)
{
    // Collected apart from m_margin so that an unreadable side can fall back to its old value.
    // With an old Left of 5, an element holding Left="abc" and Right="8" gives Left 5, Right 8,
    // and 0 for Top and Bottom.
    PictureMargins read;
    const PictureMargins old = m_margin;
    const struct
    {
        const char* name;
        int PictureMargins::*side;
    } sides[] = {{"Left", &PictureMargins::Left},
                 {"Top", &PictureMargins::Top},
                 {"Right", &PictureMargins::Right},
                 {"Bottom", &PictureMargins::Bottom}};
    for (const auto& s : sides) {
        if (ReadCheckedIntAttribute(margin, s.name, read.*s.side) == AttributeRead::Unreadable) {
            read.*s.side = old.*s.side;
            report.SkipAttribute(s.name, QString::fromUtf8(margin.attribute(s.name).value()));
        }
    }
    m_margin = read;
}

// Start and End begin at (0, 0) and take the coordinates the element names.
void cImage::ReadDistance(pugi::xml_node distance, cPlanReadReport& report)
{
    double number = 0.0;
    // Unlike the points below, Length and Factor keep their present values when they cannot be
    // read.
    if (ReadNumberAttribute(distance, "Length", number))
        SetLength(number);
    if (ReadNumberAttribute(distance, "Factor", number))
        SetFactor(number);
    // Assigned without a condition: a Distance element that names no points replaces the defaults
    // (50, 50) and (100, 50) by (0, 0).
    m_start = ReadCalibrationPoint(distance, "StartX", "StartY", report);
    m_end = ReadCalibrationPoint(distance, "EndX", "EndY", report);
    int color = 0;
    if (ReadIntAttribute(distance, "Color", color, 0))
        SetPenColor(color);
}

bool cImage::IsDimensioned() const
{
    // The test for a positive factor also guards the divisions in Draw and Edit, which run only
    // when this is true.
    return m_useDimensioning && m_factor > 0.0;
}

void cImage::Draw(TCanvas* canvas, int left, int top, int right, int bottom, double zoom) const
{
    if (!canvas || !m_imageStore)
        return;
    // The layout needs the picture's size only; the store draws the pixels
    // it has at hand for the box.
    const std::optional<QSize> size = m_imageStore->PictureSize(m_storageName);
    if (!size)
        return;
    const std::optional<TRect> source = m_margin.SourceArea(size->width(), size->height());
    if (!source)
        return;
    TRect target(left, top, right, bottom);
    // Calibration wins over the proportional flag and ignores the box's right and bottom. A source
    // 400 pixels wide with factor 20 is 20 world units; at zoom 5 that makes 100 pixels, so a left
    // of 30 gives a right of 130.
    if (IsDimensioned()) {
        // True size, anchored at the box's left and top.
        target.Right = Offset(left, TruncToInt(source->Width() / m_factor * zoom));
        target.Bottom = Offset(top, TruncToInt(source->Height() / m_factor * zoom));
    } else if (m_proportional) {
        // The whole picture's proportions, margins or not.
        target = ProportionalRect(target.Normalized(), size->width(), size->height());
    }
    m_imageStore->DrawStretched(m_storageName, canvas, target, *source);
}

bool cImage::Edit(const ImageEditorFactory& makeEditor)
{
    if (!m_imageStore || !makeEditor)
        return false;
    // Held beyond the dialog, because its size is needed again for the new box.
    const QImage picture = m_imageStore->Get(m_storageName).Picture;
    if (picture.isNull())
        return false;
    const std::unique_ptr<IImageEditor> editor = makeEditor();
    if (!editor)
        return false;
    // The factor is not handed over; it only comes back from the editor as a result.
    editor->SetPenColor(GetPenColor());
    editor->SetStart(m_start);
    editor->SetEnd(m_end);
    editor->SetDistanceLength(m_length);
    editor->SetMargins(m_margin);
    editor->SetDimensioning(m_useDimensioning);
    editor->LoadImage(picture);
    // No member has been written up to here, so a cancelled dialog leaves the object as it was.
    if (!editor->ShowModal())
        return false;
    m_useDimensioning = editor->IsDimensioning();
    m_start = editor->GetStart();
    m_end = editor->GetEnd();
    SetLength(editor->GetDistanceLength());
    SetFactor(editor->GetFactor());
    m_margin = editor->GetMargins();
    SetPenColor(editor->GetPenColor());
    const std::optional<TRect> source = m_margin.SourceArea(picture.width(), picture.height());
    // Must follow the new factor and margins, as both decide the size. With P1 at (2, 3), a source
    // of 400 by 300 and factor 20, P2 becomes (22, 18). Without calibration or a source area the
    // box stays.
    if (IsDimensioned() && source)
        SetP2(GetP1X() + source->Width() / m_factor, GetP1Y() + source->Height() / m_factor);
    return true;
}

void cImage::SetLength(double length)
{
    m_length = FiniteOrZero(length);
}

void cImage::SetFactor(double factor)
{
    // An infinite or NaN factor becomes 0, which makes IsDimensioned false. A negative one is
    // stored as it is, with the same effect.
    m_factor = FiniteOrZero(factor);
}
