#pragma once
// The print preview page of a plan window as the print job sees it: the
// controls it reads, the printer it prints on and what it hands back. The
// window's preview page implements it; tests implement it with a recorder.
#include "planner/PrintControls.h"

#include <QImage>
#include <QString>

class QPagedPaintDevice;

namespace velmarond {

class IPrintPreviewWindow
{
public:
    virtual ~IPrintPreviewWindow() = default;

    virtual PrintControls PrintControlState() const = 0;
    // The preview picture shows the page drawn.
    virtual void ShowPrintPreview(const QImage& page) = 0;
    // The page image onto the clipboard.
    virtual void CopyPageToClipboard(const QImage& page) = 0;
    // The chart kind's tool buttons down and up and the window's chart
    // table filled anew (0 load capacity, 1 outrigger force).
    virtual void ShowChartTableKind(int kind) = 0;
    // A printer document begun on the chosen printer with that title, in
    // the orientation chosen; null when none could be begun. End says
    // whether the printer took the page painted on it; Abort drops it.
    virtual QPagedPaintDevice* BeginPrinterDocument(const QString& title) = 0;
    virtual bool EndPrinterDocument() = 0;
    virtual void AbortPrinterDocument() = 0;
    // The PDF file's name from the save dialog, the suggested name preset;
    // empty when cancelled. Then whether an existing file may be written
    // over.
    virtual QString AskPdfFileName(const QString& suggested) = 0;
    virtual bool ConfirmOverwrite(const QString& path) = 0;
};

} // namespace velmarond
