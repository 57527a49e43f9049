#pragma once
// The print preview page's rules that need no widget: the content chosen
// on entering from the planner's view page, the panels each content shows,
// the preview picture's place in its scroll box, and the move buttons'
// steps on the plan's view offset.
#include "core/cVector3D.h"
#include "planner/PrintControls.h"

#include <QRect>
#include <QSize>

namespace velmarond {

struct PreviewContent
{
    PrintContent content = PrintContent::FrontView;
    PrintQuarter quarter = PrintQuarter::Helping;
};

// The view radios after the planner's view page (0 front, 1 left, 2 top,
// 3 the four views with the help-view tab: 0 helping view, 1 rotation
// view, 2 chart, else none; 4 rotation view, 5 chart, 6 measurements, 7
// 3D); another page keeps what was chosen.
PreviewContent PreviewContentForPage(int viewPage, int helpTab, PreviewContent current);

struct PreviewPanels
{
    bool move = true;
    bool text = true;
    bool depthButtons = false;
    bool customChart = false;
};
// Which panels and buttons show for a content; the custom chart panel
// only for the chart with custom chart settings.
PreviewPanels PreviewPanelsFor(PrintContent content, bool customChart);

// The preview picture in a scroll box of `box` for a page of pagePixels,
// 10 pixels in from the box's edges on the tighter side and centred on the
// other; an empty rectangle for an empty box or page.
QRect PreviewPictureRect(QSize pagePixels, QSize box, bool portrait);

// The move buttons of the "Move" panel.
enum class MoveButton { Center, YUp, YDown, XLeft, XRight, ZTop, ZBottom };
// One step of a move button on the view offset; the top view moves z for
// up and down, the left view z for left and right.
void MoveViewOffset(MoveButton button, PrintContent content, cVector3D& offset);

} // namespace velmarond
