#pragma once
// The pictures a printed page and the copy-view command take from a plan:
// a 2D view, the measurements view, the load-chart table, the load-radius
// diagram and the 3D scene, drawn straight onto a page's canvas or
// recorded as a vector picture in the target's pixels.
#include <QPicture>

class TCanvas;
class cPlaner;
class cPrintPage;

namespace velmarond {

struct ViewContent;

class PrintPictures
{
public:
    // Picture kinds; 0, 1, 2 and 4 (and any other number not listed) are
    // the 2D view of that number.
    enum Kind { MeasurementsView = 5, ChartTable = 6, ChartDiagram = 7, Scene3D = 8 };

    explicit PrintPictures(cPlaner& plan) : m_plan(plan) {}

    // Picture kind on canvas, into (0, 0, width, height) of its coordinates.
    // page is read for the chart table only (scaled to the picture, or at
    // its natural size with the custom font size); without a page no table
    // is drawn. The diagram needs an active crane with a chart; the 3D
    // picture a working off-screen context; without them nothing is drawn.
    // A 2D view with a content is fitted to it.
    void Draw(TCanvas& canvas, int kind, int width, int height, cPrintPage* page,
              const ViewContent* fit = nullptr);
    // The same recorded into picture at width x height pixels, clipped to
    // them, fonts sized for pixelsPerInch (the copy-view command).
    void ViewToImage(QPicture& picture, int pixelsPerInch, int kind, int width, int height,
                     cPrintPage* page, const ViewContent* fit = nullptr);

private:
    cPlaner& m_plan;
};

} // namespace velmarond
