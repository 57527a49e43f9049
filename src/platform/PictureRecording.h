#pragma once
// Drawing recorded as a vector picture for a print target: the recording
// is in the target's pixels, and its fonts are sized for the target's
// resolution, so that a font given in points prints at its size. A canvas
// plays it back with TCanvas::DrawPicture.
#include <QPicture>
#include <functional>

class TCanvas;

namespace velmarond {

// Records what draw paints on the canvas it is given into picture, which
// is emptied first: width x height pixels from (0, 0), clipped to them,
// fonts sized for pixelsPerInch. A width or height not above 0 records
// nothing.
void RecordPicture(QPicture& picture, int pixelsPerInch, int width, int height,
                   const std::function<void(TCanvas&)>& draw);

} // namespace velmarond
