#pragma once
// Where a print job draws and how its page is laid out: the page size in
// target pixels, the scale in pixels per millimetre, the logo box and the
// image area, from the paper's pixels and millimetres. Pure geometry: no
// device is touched.
#include <QSize>
#include <QSizeF>

class cPrintPage;

namespace velmarond {

enum PrintMode { PrintToPreview = 0, PrintToPrinter = 1, PrintToPdf = 2, PrintToClipboard = 3 };

// The paper of the printer chosen: its printable size in device pixels and
// its width in whole millimetres, in the orientation chosen.
struct PrintPaper
{
    int PixelsWide = 0;
    int PixelsHigh = 0;
    int MillimetresWide = 0;

    // A4 at 600 dots per inch, for a machine without a printer.
    static PrintPaper A4(bool portrait);
    bool IsValid() const { return PixelsWide > 0 && PixelsHigh > 0 && MillimetresWide > 0; }
    // Its height in millimetres, in the proportion of its pixels.
    double MillimetresHigh() const;
    int DotsPerInch() const;
    bool operator==(const PrintPaper&) const = default;
};

struct PrintTargetRequest
{
    int Mode = PrintToPreview;
    PrintPaper Paper;
    QSize Preview;         // the preview picture's client size (mode 0)
    bool Portrait = true;
};

// What the job makes to draw on: a bitmap of BitmapSize pixels (modes 0, 2
// and 3; a PDF page is drawn at that pixel size), and for the PDF its paper
// in points and its resolution.
struct PrintTarget
{
    bool Valid = false;
    QSize BitmapSize;
    QSizeF PaperPoints;
    int DotsPerInch = 0;
};

// Sets the page fields of `page` for the request: Scale, PageWidth,
// PageHeight, ColumnWidth, RowHeight, LogoRect and ImageRect (reading its
// Logo, Project and DetailsShown flags and margins). Printer and PDF
// scales are the whole pixels per whole millimetre; preview and clipboard
// take the exact quotient. A request without paper, an unknown mode or an
// empty preview sets nothing and gives an invalid target.
PrintTarget PreparePrintGeometry(const PrintTargetRequest& request, cPrintPage& page);

} // namespace velmarond
