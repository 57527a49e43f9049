#pragma once
// The pictures a printed page and the copy-view command take from a plan,
// recorded as vector pictures in the target's pixels: a 2D view, the
// measurements view, the load-chart table, the load-radius diagram and the
// 3D scene.
#include <QPicture>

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

    // Picture kind into picture at width x height pixels, fonts sized for
    // pixelsPerInch. page is read for the chart table only (scaled to the
    // picture, or at its natural size with the custom font size); without a
    // page no table is drawn. The diagram needs an active crane with a
    // chart; the 3D picture a working off-screen context; without them the
    // picture stays empty. A 2D view with a content is fitted to it.
    void ViewToImage(QPicture& picture, int pixelsPerInch, int kind, int width, int height,
                     cPrintPage* page, const ViewContent* fit = nullptr);

private:
    cPlaner& m_plan;
};

} // namespace velmarond
