/*
 * Pure functions that turn the planner's view page into what the print preview shows. A page
 * number picks a content, and the content picks the panels and the axis that a move button steps.
 * The picture's rectangle comes from the proportions of page and box alone. Nothing is kept
 * between calls: the caller holds the chosen content and the view offset and passes them in.
 */
#include "planner/PrintPreviewRules.h"

#include "core/DegreeMath.h"

namespace velmarond {

PreviewContent PreviewContentForPage(int viewPage, int helpTab, PreviewContent current)
{
    static constexpr PrintContent kByPage[] = {PrintContent::FrontView, PrintContent::LeftView,
                                               PrintContent::TopView, PrintContent::ThreeViews,
                                               PrintContent::RotationView, PrintContent::Chart,
                                               PrintContent::Measurements, PrintContent::View3D};
    // The bound matches the eight entries of kByPage.
    if (viewPage < 0 || viewPage > 7)
        return current;
    current.content = kByPage[viewPage];
    if (current.content == PrintContent::ThreeViews) {
        static constexpr PrintQuarter kByTab[] = {PrintQuarter::Helping, PrintQuarter::Rotate, PrintQuarter::Chart};
        // Only the four-view page writes the quarter; the other pages carry the former one along.
        // Tab 1 gives Rotate, tab 3 or -1 gives None.
        current.quarter = helpTab >= 0 && helpTab <= 2 ? kByTab[helpTab] : PrintQuarter::None;
    }
    return current;
}

PreviewPanels PreviewPanelsFor(PrintContent content, bool customChart)
{
    PreviewPanels panels;
    panels.depthButtons = content == PrintContent::ThreeViews;
    if (content == PrintContent::Chart) {
        panels.move = false;
        panels.text = false;
    }
    if (content == PrintContent::Measurements || content == PrintContent::View3D)
        panels.move = false;
    panels.customChart = customChart && content == PrintContent::Chart;
    return panels;
}

QRect PreviewPictureRect(QSize pagePixels, QSize box, bool portrait)
{
    const int bw = box.width();
    const int bh = box.height();
    const double w = pagePixels.width();
    const double h = pagePixels.height();
    // 20 is the 10 pixel border taken twice, so a smaller box has no room for a picture. The test
    // also keeps zero out of the divisions below.
    if (bw <= 20 || bh <= 20 || w <= 0 || h <= 0)
        return {};
    const double ratio = portrait ? w / h : h / w;
    const double boxRatio = portrait ? double(bw) / bh : double(bh) / bw;
    // True when the box is wider in proportion than the page, so that the height is the limit. A
    // 210 x 297 portrait page in a 400 x 320 box: 1.25 > 0.707, so height 300, width 212 and left
    // edge 200 - 106 = 94.
    const bool tallBox = portrait ? boxRatio > ratio : boxRatio <= ratio;
    if (tallBox) {  // full height
        const int height = bh - 20;
        const int width = TruncToInt(portrait ? height * ratio : height / ratio);
        return QRect(bw / 2 - width / 2, 10, width, height);
    }
    const int width = bw - 20;
    const int height = TruncToInt(portrait ? width / ratio : width * ratio);
    return QRect(10, bh / 2 - height / 2, width, height);
}

void MoveViewOffset(MoveButton button, PrintContent content, cVector3D& offset)
{
    const bool top = content == PrintContent::TopView;
    const bool left = content == PrintContent::LeftView;
    switch (button) {
    case MoveButton::Center: offset = cVector3D(0, 0, 0); break;
    // The conditional yields a reference, so the step lands in the caller's own component.
    case MoveButton::YUp: (top ? offset.z : offset.y) -= 1.0; break;
    case MoveButton::YDown: (top ? offset.z : offset.y) += 1.0; break;
    case MoveButton::XLeft: (left ? offset.z : offset.x) -= 1.0; break;
    case MoveButton::XRight: (left ? offset.z : offset.x) += 1.0; break;
    case MoveButton::ZTop: offset.z -= 1.0; break;
    case MoveButton::ZBottom: offset.z += 1.0; break;
    }
}

} // namespace velmarond
