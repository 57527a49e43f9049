#pragma once
// The active crane's data on a printed page, as the plan window shows them
// at the moment of printing: radius and height, maker and title, boom
// type, add-on and operation mode, boom lengths and angles, telescoping and
// chart identification, counterweights, outrigger base and working area,
// the load check and the outrigger-load report. In portrait a band of five
// columns between the header and the image area; in landscape one column
// right of the image area below the logo box.
#include "platform/TRect.h"

#include <QString>
#include <QStringList>

class TCanvas;
class cPlaner;
class cPrintPage;

namespace velmarond {

struct PrintPageContext;

class PrintCraneBlock
{
public:
    // The symbol pictures of the lines.
    enum Symbol { SymMainBoom = 2, SymMainAngle = 3, SymRadius = 4, SymHeight = 5, SymJibLength = 7,
                  SymJibAngle = 8, SymWorkingArea = 9, SymSuspended = 11, SymOutriggerBase = 13,
                  SymLoadWithin = 14, SymPermitted = 15, SymCounterweight = 17, SymCentral = 18,
                  SymLoadAbove = 20 };

    // The texts of the block and which of its conditional lines show.
    struct Lines
    {
        QString radius, height, crane;
        bool numberCircle = false;
        QString maker, title;
        bool makerShown = false, titleShown = false;
        QString boomType, addOn, operationMode;
        bool addOnShown = false, operationModeShown = false;
        QString mainBoom, mainAngle, jibLength, jibAngle;
        bool jibShown = false;
        QString telescoping, code, wind, chartNumber;
        bool telescopingShown = false, codeShown = false, windShown = false, chartNumberShown = false;
        QString counterweightCaption, counterweight, central, suspended;
        bool centralShown = false, suspendedShown = false;
        QString outriggerBase, workingArea;
        QString loadCaption, tippingLoad, permitted, current, utilisation;
        double currentLoad = 0.0;
        int currentSymbol = SymLoadWithin;
        // The load and the weights added to it; empty when not shown.
        QStringList breakdown;
    };

    PrintCraneBlock(cPlaner& plan, const PrintPageContext& context, const cPrintPage& page, int sixth);

    // The texts from the active crane, the window's crane inspector and
    // info labels; empty lines without an active crane.
    Lines Collect() const;
    void Draw(TCanvas& canvas);

private:
    void DrawPortrait(TCanvas& canvas, const Lines& lines);
    void DrawLandscape(TCanvas& canvas, const Lines& lines);
    // The symbol into (sx, y, sx + S, y + S) and its text beside it.
    void SymbolLine(TCanvas& canvas, int symbol, int sx, int y, const QString& text);
    void SymbolIn(TCanvas& canvas, int symbol, const TRect& rect);
    // The breakdown, the sum line, the current load and the utilisation
    // from y down; sumEnd is the sum line's right end. Gives y after them.
    int DrawLoadCheck(TCanvas& canvas, const Lines& lines, int x, int y, int sumEnd);
    // A conditional line one text height below y, at x; y moves only when
    // it is shown.
    void NextLine(TCanvas& canvas, int x, int& y, bool shown, const QString& text);
    void Separator(TCanvas& canvas, int y);
    int Mm(double millimetres) const;

    cPlaner& m_plan;
    const PrintPageContext& m_context;
    const cPrintPage& m_page;
    int m_sixth;
    int m_symbol;  // S, the symbol's size
};

} // namespace velmarond
