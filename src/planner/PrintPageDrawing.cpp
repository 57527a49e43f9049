/*
 * Draws what surrounds the pictures on a plan page: printout text, logo, frame, title, outside
 * texts, project fields and crane data. Margins and text sizes are millimetres and are multiplied
 * by page.Scale, while the page size, ImageRect, LogoRect and ColumnWidth are already in canvas
 * units. Draw sets the pen, brush and font once and then calls the helpers in a fixed order. They
 * share that canvas state, so a helper that needs another font size or brush sets it itself.
 */
#include "planner/PrintPageDrawing.h"

#include "core/DegreeMath.h"
#include "language/cLanguage.h"
#include "planner/PrintCraneBlock.h"
#include "planner/cPlaner.h"
#include "planner/cPrintPage.h"
#include "planner/cProject.h"
#include "platform/PictureUtils.h"
#include "platform/TCanvas.h"

#include <QLocale>

namespace velmarond {

namespace {

void SetFontMillimetres(TCanvas& canvas, double millimetres, double scale)
{
    canvas.Font().SetHeight(TruncToInt(millimetres * scale));
}

// Left and Right measure from the edges of the field's column; At uses the fixed position jobX for
// a third field in the same row.
enum class Align { Left, Right, At };

// Row counts from 0 to 3 downwards. Column 1 lies between x2 and x1, column 2 between x1 and the
// logo box. The caption key also picks out the email field, which is set smaller.
struct ProjectField
{
    int row;
    int column;
    Align align;
    const char* captionKey;
    QString value;
};

} // namespace

void PrintPageDrawing::Draw(cPrintPage& page)
{
    // The helpers use Controls and Language without testing them again, so both must be present
    // before the first one runs.
    if (!m_plan.OwnerForm || !page.Canvas || page.Scale <= 0.0 || !m_context.Controls || !m_context.Language)
        return;
    TCanvas& canvas = *page.Canvas;
    const double s = page.Scale;
    // The width is not multiplied by the scale, so lines are two canvas units wide on every
    // target.
    canvas.Pen().SetWidth(2);
    canvas.Brush().SetColor(clWhite);
    canvas.Brush().SetStyle(TBrushStyle::Clear);
    canvas.Pen().SetColor(clBlack);
    canvas.Pen().SetMode(TPenMode::Copy);
    canvas.Font().SetName(QStringLiteral("Arial"));

    // The printout text comes before the logo box, whose white fill covers any text reaching under
    // it. It leaves its own colour in the font, hence the return to black for everything after it.
    DrawPrintoutText(canvas, page);
    canvas.Font().SetColor(clBlack);
    canvas.MoveTo(page.ImageRect.Left, page.ImageRect.Top);
    canvas.LineTo(page.ImageRect.Right, page.ImageRect.Top);
    DrawLogoBox(canvas, page);
    DrawFrame(canvas, page);

    // A sixth of the width from the left margin to the logo's right edge. With the logo ending at
    // 6000, a 10 mm margin and scale 20 this is 5800 / 6, cut to 966.
    const int sixth = TruncToInt((page.LogoRect.Right - page.MarginLeft * s) * (1.0 / 6.0));
    // In portrait the logo and two project columns share four sixths, each column being 1 mm wider
    // than its exact part. With a sixth of 966, a logo 1000 wide and scale 20 it is (3864 - 1000)
    // / 2 + 20 = 1452. It must be stored before the title and the project block are drawn, since
    // both place their left edge by it.
    if (page.Project && m_context.Controls->Portrait)
        page.ColumnWidth = TruncToInt((4 * sixth - page.LogoRect.Width()) / 2 + 1.0 * s);
    DrawTitle(canvas, page);
    DrawOutsideTexts(canvas, page);
    SetFontMillimetres(canvas, 3.0, s);
    if (page.Project)
        DrawProjectBlock(canvas, page);
    // The project block ends with the email value and leaves the font at 2.2 mm, so the size is
    // set again for the crane data.
    SetFontMillimetres(canvas, 3.0, s);
    if (page.DetailsShown)
        PrintCraneBlock(m_plan, m_context, page, sixth).Draw(canvas);
}

void PrintPageDrawing::DrawPrintoutText(TCanvas& canvas, const cPrintPage& page)
{
    const cAddionalText& text = *page.Text;
    if (!m_context.Controls->TextPanelShown || !text.Visible)
        return;
    const double s = page.Scale;
    const TRect& r = page.ImageRect;
    canvas.Font().SetHeight(TruncToInt(text.FontSize * s));
    canvas.Font().SetColor(text.Color);
    int x = TruncToInt(r.Left + 6.0 * s);
    int y = TruncToInt(r.Top + 1.0 * s);
    // With all three views on the page the text moves to the lower right quarter, 1 mm from the
    // centre of the image area. For an area from 200 to 4200 at scale 20, x becomes 2000 + 200 +
    // 20 = 2220 instead of 320.
    if (m_context.Controls->Content == PrintContent::ThreeViews && m_context.Controls->Quarter == PrintQuarter::None) {
        x = TruncToInt((r.Right - r.Left) / 2 + r.Left + s);
        y = TruncToInt((r.Bottom - r.Top) / 2 + r.Top + s);
    }
    for (const QString& row : text.Rows) {
        canvas.TextOut(x, y, row);
        // The step is measured on a fixed sample and not on the row, so an empty row still takes
        // up one line.
        y += canvas.TextHeight(QStringLiteral("WW"));
    }
}

// The white fill clears the whole box, including strips a logo of other proportions leaves free.
// Only the left and bottom edges are drawn here. The brush is solid just for the fill and goes
// back to clear for the texts that follow.
void PrintPageDrawing::DrawLogoBox(TCanvas& canvas, const cPrintPage& page)
{
    const TRect& logo = page.LogoRect;
    canvas.Brush().SetStyle(TBrushStyle::Solid);
    canvas.Brush().SetColor(clWhite);
    canvas.FillRect(logo);
    StretchDrawProportional(canvas, logo, m_context.Controls->Logo);
    canvas.MoveTo(logo.Left, logo.Top);
    canvas.LineTo(logo.Left, logo.Bottom);
    canvas.LineTo(logo.Right, logo.Bottom);
    canvas.Brush().SetStyle(TBrushStyle::Clear);
}

// Only the margins are scaled, as the page size is in canvas units: a width of 4960 with a 10 mm
// margin at scale 23.622 puts the right edge at 4723. The first corner is repeated at the end to
// close the outline.
void PrintPageDrawing::DrawFrame(TCanvas& canvas, const cPrintPage& page)
{
    const double s = page.Scale;
    const int left = TruncToInt(page.MarginLeft * s);
    const int top = TruncToInt(page.MarginTop * s);
    const int right = TruncToInt(page.PageWidth - page.MarginRight * s);
    const int bottom = TruncToInt(page.PageHeight - page.MarginBottom * s);
    canvas.Polyline({QPoint(left, top), QPoint(right, top), QPoint(right, bottom), QPoint(left, bottom),
                     QPoint(left, top)});
}

// The underline lies 6 mm below the top margin and stops where the project block begins, or at the
// logo without one. ColumnWidth must therefore be final by now.
void PrintPageDrawing::DrawTitle(TCanvas& canvas, const cPrintPage& page)
{
    const double s = page.Scale;
    const int y = TruncToInt((page.MarginTop + 6.0) * s);
    canvas.MoveTo(TruncToInt(page.MarginLeft * s), y);
    canvas.LineTo(page.Project ? page.LogoRect.Left - 2 * page.ColumnWidth : page.LogoRect.Left, y);
    SetFontMillimetres(canvas, 4.0, s);
    canvas.TextOut(TruncToInt((page.MarginLeft + 2.0) * s), TruncToInt((page.MarginTop + 1.0) * s), page.ImageTitle);
}

void PrintPageDrawing::DrawOutsideTexts(TCanvas& canvas, const cPrintPage& page)
{
    const double s = page.Scale;
    SetFontMillimetres(canvas, 2.5, s);
    // Puts the lower edge of the text 1 mm above the frame. The font size has to be set first
    // because the text height is subtracted: a 10 mm margin at scale 20 and a height of 50 give
    // 180 - 50 = 130.
    const int above = TruncToInt((page.MarginTop - 1.0) * s - canvas.TextHeight(QStringLiteral("WWW")));
    if (page.DateTime) {
        const QLocale locale;
        const QString stamp = locale.toString(m_context.Now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                              locale.toString(m_context.Now.time(), QLocale::LongFormat);
        canvas.TextOut(TruncToInt((page.PageWidth - page.MarginRight * s) - canvas.TextWidth(stamp)), above, stamp);
    }
    if (page.DocumentName)
        canvas.TextOut(TruncToInt(page.MarginLeft * s), above, m_context.Controls->DocumentName);
    // The added s is 1 mm, the gap between the frame and the footer below it.
    if (page.Footer)
        canvas.TextOut(TruncToInt(page.MarginLeft * s), TruncToInt(page.PageHeight - page.MarginBottom * s + s),
                       page.FooterText);
}

void PrintPageDrawing::DrawProjectBlock(TCanvas& canvas, const cPrintPage& page)
{
    const double s = page.Scale;
    const int t0 = TruncToInt(page.MarginTop * s);
    const int rowHeight = page.RowHeight;
    const int x2 = page.LogoRect.Left - 2 * page.ColumnWidth;
    const int x1 = page.LogoRect.Left - page.ColumnWidth;
    // Each line closes the bottom of one of the four rows; the top of the first row lies on the
    // page frame.
    for (int i = 1; i <= 4; ++i) {
        canvas.MoveTo(page.LogoRect.Left, t0 + i * rowHeight);
        canvas.LineTo(x2, t0 + i * rowHeight);
    }
    canvas.MoveTo(x2, t0);
    canvas.LineTo(x2, t0 + 4 * rowHeight);
    canvas.MoveTo(x1, t0);
    canvas.LineTo(x1, t0 + 4 * rowHeight);
    canvas.Brush().SetStyle(TBrushStyle::Clear);

    cProject& project = *m_plan.Project;
    const ProjectField fields[] = {
        {0, 1, Align::Left, "word.projectnumber", project.GetNumber()},
        {0, 1, Align::At, "word.jobnumber", project.GetJobNumber()},
        {0, 1, Align::Right, "word.quotenumber", project.GetQuoteNumber()},
        {1, 1, Align::Left, "word.project", project.GetName()},
        {2, 1, Align::Left, "word.service", project.GetService()},
        {3, 1, Align::Left, "word.customer", project.GetCustomer()},
        {3, 1, Align::Right, "word.contactpartner", project.GetContact()},
        {0, 2, Align::Left, "word.street", project.GetStreet()},
        {1, 2, Align::Left, "word.town", project.GetCountry() + QLatin1Char(' ') + project.GetTown()},
        {2, 2, Align::Left, "word.telephone", project.GetTelephone()},
        {2, 2, Align::Right, "word.mobile", project.GetMobile()},
        {3, 2, Align::Left, "word.fax", project.GetFax()},
        {3, 2, Align::Right, "word.email", project.GetEMail()},
    };
    // Starts the job number 35 % into the left column plus 1 mm, between the left and right fields
    // of row 0. With the logo at 5000, columns of 1000 and scale 20 it is 5000 - 1650 + 20 = 3370,
    // where the column begins at 3000.
    const int jobX = TruncToInt(page.LogoRect.Left - 1.65 * page.ColumnWidth + 1.0 * s);
    for (const ProjectField& field : fields) {
        const int top = t0 + field.row * rowHeight;
        const int left = field.column == 1 ? x2 : x1;
        const int right = field.column == 1 ? x1 : page.LogoRect.Left;
        const bool email = QLatin1String(field.captionKey) == QLatin1String("word.email");
        // Right alignment measures the text in the current font, so the size must be set before
        // each call, once for the caption and again for the value.
        const auto xFor = [&](const QString& text) {
            switch (field.align) {
            case Align::Left: return TruncToInt(left + 0.5 * s);
            case Align::Right: return TruncToInt(right - 0.5 * s - canvas.TextWidth(text));
            case Align::At: return jobX;
            }
            // Not reached for the three Align values; it gives the lambda a result on every path.
            return left;
        };
        const QString caption = m_context.Language->GetText(QLatin1String(field.captionKey));
        SetFontMillimetres(canvas, 1.8, s);
        canvas.TextOut(xFor(caption), top, caption);
        // The email value is smaller and starts 2.0 mm below the row's top instead of 1.5 mm,
        // which keeps its lower edge near that of the 3.0 mm values.
        SetFontMillimetres(canvas, email ? 2.2 : 3.0, s);
        canvas.TextOut(xFor(field.value), TruncToInt(top + (email ? 2.0 : 1.5) * s), field.value);
    }
}

} // namespace velmarond
