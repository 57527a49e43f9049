/*
 * Produces one printed page for the preview, the clipboard, a printer or a PDF file. The
 * constructor takes the preview window, its control state and the time once, and Run then picks
 * the output by mode. The outputs follow one path: Prepare lays out the page's geometry for the
 * target, a painter is opened on the target device, and DrawPage draws the content and then the
 * page's furniture. Prepare must come before DrawPage, since the drawing takes its scale, page
 * size and image area from the page object that is passed along.
 */
#include "planner/PrintJob.h"

#include "core/DegreeMath.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "planner/IPlanerWindow.h"
#include "planner/PlanFolders.h"
#include "planner/PrintPictures.h"
#include "planner/PrintSymbols.h"
#include "planner/PrintTarget.h"
#include "planner/cPlaner.h"
#include "planner/cPrintPage.h"
#include "planner/cProject.h"
#include "platform/FileAccess.h"
#include "platform/PictureUtils.h"
#include "platform/PrintCanvas.h"
#include "platform/SafeSave.h"
#include "platform/ScaledPictureCache.h"
#include "platform/TCanvas.h"
#include "platform/WaitCursor.h"
#include "platform/WrappedText.h"
#include "scene/cOpenGL.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace velmarond {

namespace {

constexpr int kMaxScene3DWidth = 2500;
constexpr int kCraneTypeWithoutData = 4;

// The clear brush lets the warning text stand on the picture below without a filled background.
// Callers set this just before writing the warning.
void WarningFont(TCanvas& canvas, double scale)
{
    canvas.Font().SetHeight(TruncToInt(2.5 * scale));
    canvas.Brush().SetStyle(TBrushStyle::Clear);
}

} // namespace

// The symbol set is built on the first call and then shared by later jobs for the rest of the
// program's run.
const PrintSymbols& PrintJob::Symbols()
{
    static const PrintSymbols symbols;
    return symbols;
}

// Limits the width of the rendered scene and scales the height by the same factor, so the
// proportions stay: 5000 by 3000 becomes 2500 by 1500. Smaller sizes pass unchanged.
QSize Scene3DBitmapSize(int width, int height)
{
    if (width > kMaxScene3DWidth)
        return QSize(kMaxScene3DWidth, TruncToInt(double(kMaxScene3DWidth) / width * height));
    return QSize(width, height);
}

// The controls are read once, so the page is drawn from one consistent state even if the window's
// controls change meanwhile. Without a preview window they keep their defaults and Run refuses to
// start.
PrintJob::PrintJob(cPlaner& plan) : m_plan(plan), m_moment(QDateTime::currentDateTime())
{
    if (m_plan.OwnerForm)
        m_preview = m_plan.OwnerForm->PrintPreview();
    if (m_preview)
        m_controls = m_preview->PrintControlState();
}

// Without a text service the key itself is returned, so captions show the key instead of being
// empty.
QString PrintJob::Text(const char* key) const
{
    const QString k = QLatin1String(key);
    return m_plan.Services().Text ? m_plan.Services().Text(k) : k;
}

bool PrintJob::HasCrane() const
{
    return m_plan.Cranes && m_plan.Cranes->GetActiveCrane();
}

// Needs both the plan window and its preview page. Preview and clipboard share the same image path
// and differ in where the finished image goes; a failed image is handed to neither. An unknown
// mode gives NoPage.
PrintJobResult PrintJob::Run(int mode, cPrintPage& page, const QString& fileName)
{
    if (!m_plan.OwnerForm || !m_preview)
        return PrintJobResult::NoWindow;
    const ScopedWaitCursor wait;
    IPrintPreviewWindow& window = *m_preview;
    switch (mode) {
    case PrintToPreview:
    case PrintToClipboard: {
        QImage image;
        const PrintJobResult result = ToImage(mode, page, image);
        if (result == PrintJobResult::Done && mode == PrintToPreview)
            window.ShowPrintPreview(image);
        else if (result == PrintJobResult::Done)
            window.CopyPageToClipboard(image);
        return result;
    }
    case PrintToPrinter: return ToPrinter(page);
    case PrintToPdf: return ToPdf(page, fileName);
    default: return PrintJobResult::NoPage;
    }
}

// Fills the page with the geometry for this mode and paper, so a page object used for another
// output must pass through here again. Callers must check Valid on the result before drawing.
PrintTarget PrintJob::Prepare(int mode, cPrintPage& page, const PrintPaper& paper)
{
    const cKran* crane = m_plan.Cranes ? m_plan.Cranes->GetActiveCrane() : nullptr;
    // Asking for details is not enough: they show only with an active crane whose type is not the
    // one without data.
    page.DetailsShown = page.Details && crane && crane->GetCraneType() != kCraneTypeWithoutData;
    return PreparePrintGeometry({mode, paper, m_controls.Preview, m_controls.Portrait}, page);
}

PrintJobResult PrintJob::ToImage(int mode, cPrintPage& page, QImage& image)
{
    const PrintTarget target = Prepare(mode, page, m_controls.Paper);
    if (!target.Valid)
        return PrintJobResult::NoPage;
    image = QImage(target.BitmapSize, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before drawing.
    image.fill(Qt::white);
    QPainter painter;
    if (!painter.begin(&image))
        return PrintJobResult::NoPage;
    DrawPage(painter, page);
    return PrintJobResult::Done;
}

PrintJobResult PrintJob::ToPrinter(cPrintPage& page)
{
    IPrintPreviewWindow& window = *m_preview;
    IPlanerWindow& owner = *m_plan.OwnerForm;
    if (!m_controls.PrinterChosen) {
        owner.ShowErrorMessage(QStringLiteral("msg.noprintdriver"), QString());
        return PrintJobResult::NoPrinter;
    }
    QPagedPaintDevice* printer = window.BeginPrinterDocument(m_controls.DocumentName);
    // Shared exit for failures once a document was requested: it aborts the document, tells the
    // user and gives the result. It also serves the case where no device was returned.
    const auto failed = [&] {
        window.AbortPrinterDocument();
        owner.ShowErrorMessage(QStringLiteral("msg.printfailed"), m_controls.DocumentName);
        return PrintJobResult::PrinterFailed;
    };
    if (!printer)
        return failed();
    // The size comes from the opened device rather than from the paper in the controls, so the
    // page is laid out in the units the painter will really use.
    const PrintPaper paper{printer->width(), printer->height(), printer->widthMM()};
    if (!Prepare(PrintToPrinter, page, paper).Valid)
        return failed();
    {
        // The inner scope ends the painter before EndPrinterDocument is called; a device must not
        // be closed while a painter is still active on it.
        QPainter painter;
        if (!painter.begin(printer))
            return failed();
        DrawPage(painter, page);
    }
    if (!window.EndPrinterDocument()) {
        owner.ShowErrorMessage(QStringLiteral("msg.printfailed"), m_controls.DocumentName);
        return PrintJobResult::PrinterFailed;
    }
    return PrintJobResult::Done;
}

// Builds the whole PDF in memory and returns an empty array on failure, so ToPdf touches the disk
// only once the page is complete.
QByteArray PrintJob::PdfBytes(cPrintPage& page)
{
    const PrintTarget target = Prepare(PrintToPdf, page, m_controls.Paper);
    if (!target.Valid)
        return {};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer is declared before the painter and so is destroyed after it. Both are gone
        // before the buffer is read, because the end of the document is written only when painting
        // ends.
        QPdfWriter writer(&buffer);
        writer.setTitle(m_controls.DocumentName);
        writer.setCreator(QStringLiteral("Velmarond"));
        // Resolution and page layout have to be set before the painter begins. The PDF margins are
        // zero because the page's own margins are already part of its geometry.
        writer.setResolution(target.DotsPerInch);
        writer.setPageLayout(QPageLayout(QPageSize(target.PaperPoints, QPageSize::Point), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0)));
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        DrawPage(painter, page);
    }
    return buffer.data();
}

// With an empty file name the user is asked for a path, may cancel, confirms replacing an existing
// file and sees a message on failure. With a given name none of this happens: an existing file is
// replaced without a question and a failure is told by the result alone.
PrintJobResult PrintJob::ToPdf(cPrintPage& page, const QString& fileName)
{
    IPrintPreviewWindow& window = *m_preview;
    QString path = fileName;
    const bool asked = path.isEmpty();
    if (asked) {
        const PlanFolders folders(m_plan.Services().Options, m_plan.Services().CommonDataFolder);
        path = window.AskPdfFileName(folders.PdfFileFor(
            m_plan.FileName, m_plan.Project ? m_plan.Project->GetName() : QString(), m_controls.DocumentName));
        if (path.isEmpty())
            return PrintJobResult::Cancelled;
        if (QFileInfo::exists(path) && !window.ConfirmOverwrite(path))
            return PrintJobResult::Cancelled;
    }
    // A folder without any write permission is read-only, for root too.
    const bool lockedFolder = IsReadOnlyFile(QFileInfo(path).absolutePath());
    // For a read-only folder the page is not drawn at all; the empty bytes lead straight into the
    // failure branch below.
    const QByteArray bytes = lockedFolder ? QByteArray() : PdfBytes(page);
    if (bytes.isEmpty() || !SafeSaveFile(path, bytes)) {
        if (asked)
            m_plan.OwnerForm->ShowErrorMessage(QStringLiteral("msg.pdfwritefailed"), path);
        return PrintJobResult::PdfFailed;
    }
    return PrintJobResult::Done;
}

// Sets up a canvas with known brush, pen and font, clears the page to white and draws on it.
// page.Canvas points to this local canvas during the call, so drawing code reached through the
// page must not keep it.
void PrintJob::DrawPage(QPainter& painter, cPrintPage& page)
{
    PrintCanvas canvas(&painter, ScaledPictureCache::Shared());
    page.Canvas = &canvas;
    canvas.Brush().SetStyle(TBrushStyle::Solid);
    canvas.Brush().SetColor(clWhite);
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetMode(TPenMode::Copy);
    canvas.Pen().SetColor(clBlack);
    canvas.Pen().SetStyle(TPenStyle::Solid);
    canvas.Font().SetColor(clBlack);
    canvas.Font().SetName(QStringLiteral("Arial"));
    canvas.Font().SetHeight(TruncToInt(4.0 * page.Scale));
    canvas.FillRect(TRect(0, 0, TruncToInt(page.PageWidth), TruncToInt(page.PageHeight)));
    // The content goes first: it sets the page's ImageTitle, which is then in place when the
    // furniture is drawn.
    DrawContent(canvas, page);
    DrawFurniture(page);
    canvas.Brush().SetStyle(TBrushStyle::Solid);
    // The canvas ends here; the page keeps no pointer to it.
    page.Canvas = nullptr;
}

// Hands the furniture the job's own control state and moment, not a fresh reading. The context is
// local and holds pointers into the job, so it is good for this one Draw call.
void PrintJob::DrawFurniture(cPrintPage& page)
{
    PrintPageContext context;
    context.Controls = &m_controls;
    context.Language = m_plan.Services().Language;
    context.Symbols = &Symbols();
    context.Now = m_moment;
    PrintPageDrawing(m_plan, context).Draw(page);
}

// Draws one view into a box of the page. The painter's origin is moved to the box's corner, so the
// picture code works from (0, 0), and clipping keeps it from running into neighbouring views. An
// empty box draws nothing, and without a fit the picture code receives a null pointer.
void PrintJob::DrawPicture(PrintCanvas& canvas, cPrintPage& page, int kind, int x, int y, int width, int height,
                           const std::optional<ViewContent>& fit)
{
    QPainter* painter = canvas.Painter();
    if (!painter || width <= 0 || height <= 0)
        return;
    painter->save();
    painter->translate(x, y);
    painter->setClipRect(QRect(0, 0, width, height), Qt::IntersectClip);
    {
        // The box gets a canvas of its own on the same painter, sharing the picture cache. It is
        // gone before the painter's state is restored.
        PrintCanvas box(painter, canvas.Pictures());
        PrintPictures(m_plan).Draw(box, kind, width, height, &page, fit ? &*fit : nullptr);
    }
    painter->restore();
}

void PrintJob::DrawContent(PrintCanvas& canvas, cPrintPage& page)
{
    const TRect r = page.ImageRect;
    const int w = r.Right - r.Left;
    const int h = r.Bottom - r.Top;
    // Fills the entire image area with one view and names the page after it. The kinds are 0
    // front, 1 top, 2 left and 4 rotation.
    const auto whole = [&](int kind, const char* title) {
        DrawPicture(canvas, page, kind, r.Left, r.Top, w, h, m_measures->Of(m_plan, kind));
        page.ImageTitle = Text(title);
    };
    switch (m_controls.Content) {
    case PrintContent::FrontView: whole(0, "planner.view.front"); break;
    case PrintContent::LeftView: whole(2, "planner.view.left"); break;
    case PrintContent::TopView: whole(1, "planner.view.top"); break;
    case PrintContent::RotationView: whole(4, "planner.view.rotation"); break;
    case PrintContent::ThreeViews: DrawThreeViews(canvas, page); break;
    case PrintContent::Chart: DrawChart(canvas, page); break;
    case PrintContent::Measurements: DrawMeasurements(canvas, page); break;
    case PrintContent::View3D:
        // The scene may be rendered smaller than its area; Draw3D then stretches it to the full
        // rectangle.
        Draw3D(canvas, r, Scene3DBitmapSize(w, h));
        page.ImageTitle = Text("planner.view.3d");
        break;
    case PrintContent::None: break;
    }
}

// Splits the image area into four quarters: front at top left, left view at top right, top view at
// bottom left and the chosen extra at bottom right. The halves are integer divisions, so an area
// 1001 wide gives two views of 500.
void PrintJob::DrawThreeViews(PrintCanvas& canvas, cPrintPage& page)
{
    const TRect r = page.ImageRect;
    const int w2 = (r.Right - r.Left) / 2;
    const int h2 = (r.Bottom - r.Top) / 2;
    // The views of the page at one scale, the rotation view among them.
    std::vector<std::optional<ViewContent>> fits = {m_measures->Of(m_plan, 0), m_measures->Of(m_plan, 2),
                                                    m_measures->Of(m_plan, 1)};
    if (m_controls.Quarter == PrintQuarter::Rotate)
        fits.push_back(m_measures->Of(m_plan, 4));
    PrintAtOneScale(fits);
    DrawPicture(canvas, page, 0, r.Left, r.Top, w2, h2, fits[0]);
    DrawPicture(canvas, page, 2, r.Left + w2, r.Top, w2, h2, fits[1]);
    DrawPicture(canvas, page, 1, r.Left, r.Top + h2, w2, h2, fits[2]);
    const int qx = r.Left + w2;
    const int qy = r.Top + h2;
    switch (m_controls.Quarter) {
    case PrintQuarter::Rotate: DrawPicture(canvas, page, 4, qx, qy, w2, h2, fits[3]); break;
    case PrintQuarter::Chart:
        if (HasCrane()) {
            // The window's chart table is switched to kind 0, the load capacity, before it is
            // drawn, whatever chart kind the controls name.
            m_preview->ShowChartTableKind(0);
            DrawPicture(canvas, page, PrintPictures::ChartTable, qx, qy, w2, h2);
        }
        break;
    case PrintQuarter::Helping: DrawPicture(canvas, page, PrintPictures::ChartDiagram, qx, qy, w2, h2); break;
    case PrintQuarter::View3D: Draw3D(canvas, TRect(qx, qy, qx + w2, qy + h2), QSize(w2, h2)); break;
    case PrintQuarter::None: break;
    }
    // The dividing lines are drawn after the views so that no picture covers them.
    canvas.Pen().SetWidth(2);
    canvas.MoveTo(r.Left, qy);
    canvas.LineTo(r.Right, qy);
    canvas.MoveTo(qx, r.Top);
    canvas.LineTo(qx, r.Bottom);
    page.ImageTitle = Text("planner.view.4views");
}

// Without a crane neither the table nor the title is set, and the image area stays as it was. The
// window's table must be switched to the wanted kind before DrawPicture draws it.
void PrintJob::DrawChart(PrintCanvas& canvas, cPrintPage& page)
{
    if (!HasCrane())
        return;
    const double s = page.Scale;
    const TRect r = page.ImageRect;
    const int kind = m_controls.LoadCapacity ? 0 : 1;
    m_preview->ShowChartTableKind(kind);
    DrawPicture(canvas, page, PrintPictures::ChartTable, r.Left, r.Top, r.Right - r.Left,
                TruncToInt((r.Bottom - r.Top) - (page.MarginRight - 2.0) * s));
    if (!m_controls.TableWarning.isEmpty()) {
        WarningFont(canvas, s);
        // The warning may run to the right margin in portrait, but in landscape it has to stop 2
        // mm before the logo box, since the crane data column lies there.
        const int right = m_controls.Portrait ? TruncToInt(page.PageWidth - (page.MarginRight - 2.0) * s)
                                              : TruncToInt(page.LogoRect.Left - 2.0 * s);
        DrawWrappedText(canvas,
                        TRect(TruncToInt((page.MarginLeft + 2.0) * s), TruncToInt(page.PageHeight - (page.MarginTop + 6.0) * s),
                              right, TruncToInt(page.PageHeight - (page.MarginBottom + 1.0) * s)),
                        m_controls.TableWarning);
    }
    if (m_controls.LoadCapacity) {
        const QString unit = m_plan.Services().WeightUnitText ? m_plan.Services().WeightUnitText() : QString();
        page.ImageTitle = Text("word.loadchart") + QStringLiteral(" (") + unit + QLatin1Char(')');
    } else {
        // The active crane is known to exist after the check at the top, but it may have no chart;
        // the brackets in the title are then left empty.
        const cKranChart* chart = m_plan.Cranes->GetActiveCrane()->GetChart();
        const QString unit = chart && m_plan.Services().Database ? chart->GetOtlu(*m_plan.Services().Database) : QString();
        page.ImageTitle = Text("word.pressurechart") + QStringLiteral(" (") + unit + QLatin1Char(')');
    }
}

// The warning is written after the picture, 4 mm above the bottom margin, so it stays readable on
// top of it.
void PrintJob::DrawMeasurements(PrintCanvas& canvas, cPrintPage& page)
{
    if (!HasCrane())
        return;
    const double s = page.Scale;
    const TRect r = page.ImageRect;
    DrawPicture(canvas, page, PrintPictures::MeasurementsView, r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    WarningFont(canvas, s);
    canvas.TextOut(TruncToInt((page.MarginLeft + 2.0) * s), TruncToInt(page.PageHeight - (page.MarginBottom + 4.0) * s),
                   m_controls.DimensionWarning);
    page.ImageTitle = Text("word.measurements");
}

// Renders the scene at the given size and stretches it into the rectangle, so the two may differ.
// Without a scene, with an empty size or after a failed rendering the area stays blank, and the
// page is still printed.
void PrintJob::Draw3D(TCanvas& canvas, const TRect& rect, QSize size)
{
    if (!m_plan.OpenGL || size.isEmpty())
        return;
    QImage bitmap(size, QImage::Format_RGB32);
    if (m_plan.OpenGL->RenderToBitmap(bitmap))
        DrawGraphicRect(canvas, rect.Left, rect.Top, rect.Right, rect.Bottom, bitmap);
}

} // namespace velmarond
