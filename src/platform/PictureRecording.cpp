/*
 * Runs a drawing function on a TCanvas whose output is kept in a QPicture.
 */
#include "platform/PictureRecording.h"

#include "platform/TCanvas.h"

#include <QPainter>

namespace velmarond {

void RecordPicture(QPicture& picture, int pixelsPerInch, int width, int height,
                   const std::function<void(TCanvas&)>& draw)
{
    picture = QPicture();
    if (width <= 0 || height <= 0 || !draw)
        return;
    const QRect area(0, 0, width, height);
    {
        QPainter painter(&picture);
        painter.setClipRect(area);
        TCanvas canvas(&painter);
        canvas.Font() = TFont(pixelsPerInch > 0 ? pixelsPerInch : canvas.PixelsPerInch());
        draw(canvas);
    }
    // Set after the inner block, whose end destroys the painter and so finishes the recording.
    picture.setBoundingRect(area);
}

} // namespace velmarond
