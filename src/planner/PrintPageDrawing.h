#pragma once
// The furniture of a printed plan page on its canvas: the printout text,
// the top line of the image area, the logo box, the page frame, the title
// with its underline, date and time, document name, footer and the project
// block; then the crane data block (PrintCraneBlock) when the page shows
// it. The same drawing serves the preview, the printer, the PDF file and
// the clipboard: only the canvas, the scale and the page size differ.
#include "planner/PrintControls.h"

#include <QDateTime>

class TCanvas;
class cLanguage;
class cPlaner;
class cPrintPage;

namespace velmarond {

class PrintSymbols;

struct PrintPageContext
{
    const PrintControls* Controls = nullptr;
    const cLanguage* Language = nullptr;
    const PrintSymbols* Symbols = nullptr;
    // The moment printed as date and time.
    QDateTime Now;
};

class PrintPageDrawing
{
public:
    PrintPageDrawing(cPlaner& plan, const PrintPageContext& context) : m_plan(plan), m_context(context) {}

    // Draws on page's Canvas with its geometry; nothing without a window,
    // a canvas, a scale or the context's controls and language. Leaves
    // the canvas's pen, brush and font as it set them; writes the portrait
    // project column width back into page.
    void Draw(cPrintPage& page);

private:
    void DrawPrintoutText(TCanvas& canvas, const cPrintPage& page);
    void DrawLogoBox(TCanvas& canvas, const cPrintPage& page);
    void DrawFrame(TCanvas& canvas, const cPrintPage& page);
    void DrawTitle(TCanvas& canvas, const cPrintPage& page);
    void DrawOutsideTexts(TCanvas& canvas, const cPrintPage& page);
    void DrawProjectBlock(TCanvas& canvas, const cPrintPage& page);

    cPlaner& m_plan;
    PrintPageContext m_context;
};

} // namespace velmarond
