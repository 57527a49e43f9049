#pragma once
// One print job of a plan: the page prepared on its target, the content
// the print page's view choice asks for drawn into the image area (2D
// pictures straight onto the target's painter, each moved to its place and
// clipped to its box, pictures in them at the resolution their boxes take
// on the target; 3D pictures as bitmaps), the page furniture and crane
// data drawn over it, and the target finished: the preview picture shown,
// the printer's page ended, the PDF file written, or the page image put on
// the clipboard.
//
// Preview, PDF and clipboard need no printer: without one they use A4 at
// 600 dots per inch. Printing does, and is refused without one.
#include "planner/PrintControls.h"
#include "planner/PrintPageDrawing.h"
#include "planner/PrintViewMeasures.h"
#include "planner/PrintedViewFit.h"
#include "platform/TRect.h"

#include <QSize>
#include <QString>

#include <optional>

class QPainter;
class TCanvas;
class cPlaner;
class cPrintPage;

namespace velmarond {

class IPrintPreviewWindow;
class PrintCanvas;
class PrintSymbols;

enum class PrintJobResult : int {
    Done,
    Cancelled,      // the save dialog cancelled, or an existing file not to be replaced
    NoWindow,
    NoPrinter,      // printing asked for without a printer ("msg.noprintdriver")
    NoPage,         // no page to draw on: an empty preview, no paper
    PrinterFailed,  // the printer refused the document; it was aborted ("msg.printfailed")
    PdfFailed,      // the PDF file could not be written; the old one is kept ("msg.pdfwritefailed")
};

// The 3D picture of a content area: at most 2500 pixels wide, the height
// in proportion.
QSize Scene3DBitmapSize(int width, int height);

class PrintJob
{
public:
    explicit PrintJob(cPlaner& plan);
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // Measures kept by the caller across jobs drawn from one state of the
    // plan (the preview's); by default the job measures its views itself.
    void UseMeasures(PrintViewMeasures& measures) { m_measures = &measures; }

    // One whole job in mode 0 preview, 1 printer, 2 PDF, 3 clipboard. A
    // file name in mode 2 writes that file without asking; its failure is
    // returned and not told. Other failures are told to the window.
    PrintJobResult Run(int mode, cPrintPage& page, const QString& fileName);

    // DetailsShown and the page geometry for mode on that paper (the
    // window's, or the printer's pixels in mode 1); invalid without a page.
    PrintTarget Prepare(int mode, cPrintPage& page, const PrintPaper& paper);
    // The content, the furniture and the crane data with painter, an
    // active painter on the prepared target.
    void DrawPage(QPainter& painter, cPrintPage& page);
    // The page furniture and crane data alone.
    void DrawFurniture(cPrintPage& page);

    const PrintControls& Controls() const { return m_controls; }
    // The print symbols, made once.
    static const PrintSymbols& Symbols();
    // The moment printed on the page; now by default.
    void SetMoment(const QDateTime& moment) { m_moment = moment; }

private:
    PrintJobResult ToImage(int mode, cPrintPage& page, QImage& image);
    PrintJobResult ToPrinter(cPrintPage& page);
    PrintJobResult ToPdf(cPrintPage& page, const QString& fileName);
    // The page as a one-page PDF document; empty when it cannot be drawn.
    QByteArray PdfBytes(cPrintPage& page);
    void DrawContent(PrintCanvas& canvas, cPrintPage& page);
    void DrawThreeViews(PrintCanvas& canvas, cPrintPage& page);
    void DrawChart(PrintCanvas& canvas, cPrintPage& page);
    void DrawMeasurements(PrintCanvas& canvas, cPrintPage& page);
    void Draw3D(TCanvas& canvas, const TRect& rect, QSize size);
    // The picture of kind, width x height, drawn with its top left corner
    // at (x, y) of the page and clipped to that box; a 2D view fitted to
    // fit when given.
    void DrawPicture(PrintCanvas& canvas, cPrintPage& page, int kind, int x, int y, int width, int height,
                     const std::optional<ViewContent>& fit = std::nullopt);
    QString Text(const char* key) const;
    bool HasCrane() const;

    cPlaner& m_plan;
    IPrintPreviewWindow* m_preview = nullptr;
    PrintControls m_controls;
    QDateTime m_moment;
    PrintViewMeasures m_ownMeasures;
    PrintViewMeasures* m_measures = &m_ownMeasures;
};

} // namespace velmarond
