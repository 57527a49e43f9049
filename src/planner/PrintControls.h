#pragma once
// What the print preview page's controls say, as the print job reads them
// from the plan window: the printer's paper, the content printed, the
// orientation, the text panel and the captions and warnings printed.
#include "planner/PrintTarget.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace velmarond {

// The view radios, in the order the job tests them.
enum class PrintContent { None = -1, FrontView, LeftView, TopView, ThreeViews, RotationView, Chart,
                          Measurements, View3D };
// The fourth quarter beside the three views.
enum class PrintQuarter { Helping, Rotate, Chart, None, View3D };

struct PrintControls
{
    // A printer is chosen in the printer list; Paper is its paper, or A4
    // at 600 dots per inch without one.
    bool PrinterChosen = false;
    PrintPaper Paper = PrintPaper::A4(true);
    // The preview picture's client size.
    QSize Preview;
    PrintContent Content = PrintContent::FrontView;
    PrintQuarter Quarter = PrintQuarter::Helping;
    // The chart kind: load capacity, else outrigger force.
    bool LoadCapacity = true;
    bool Portrait = true;
    // The text settings panel shows (the printout text prints only then).
    bool TextPanelShown = true;
    // The window's caption, which is the document name.
    QString DocumentName;
    // The captions of the chart-table and dimension warning labels.
    QString TableWarning;
    QString DimensionWarning;
    // The product logo of the logo box.
    QImage Logo;
};

} // namespace velmarond
