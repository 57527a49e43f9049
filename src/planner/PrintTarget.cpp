/*
 * Computes a printed page's layout in target pixels from the paper and the print mode.
 * PreparePrintGeometry gets the width, height and pixels per millimetre from PageSizeFor, stores
 * them in the page, and then derives the logo box and the image area. The order matters, because
 * each helper reads what was stored before it: the logo box needs RowHeight, and the image area
 * needs LogoRect. Page margins are in millimetres and become pixels through Scale.
 */
#include "planner/PrintTarget.h"

#include "core/DegreeMath.h"
#include "planner/cPrintPage.h"

#include <cmath>

namespace velmarond {

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kPointsPerInch = 72.0;
constexpr double kClipboardSide = 1600.0;

struct PageSize
{
    double width = 0.0;
    double height = 0.0;
    double scale = 0.0;
};

PageSize PageSizeFor(const PrintTargetRequest& request)
{
    const PrintPaper& paper = request.Paper;
    const double pw = paper.PixelsWide;
    const double ph = paper.PixelsHigh;
    switch (request.Mode) {
    case PrintToPreview:
        if (request.Preview.width() <= 0 || request.Preview.height() <= 0)
            return {};
        return {double(request.Preview.width()), double(request.Preview.height()),
                request.Preview.width() / double(paper.MillimetresWide)};
    case PrintToPrinter:
    case PrintToPdf:
        // Both operands are whole numbers, so the fraction is lost before the cast: A4 upright
        // gives 4960 / 210 = 23, not 23.6. Paper with under one pixel a millimetre gives 0, which
        // the caller rejects.
        return {pw, ph, double(paper.PixelsWide / paper.MillimetresWide)};
    case PrintToClipboard: {
        // The longer side of an A4 page gets 1600 pixels and the other follows the paper: upright
        // A4 is about 1131 wide, a scale of about 5.39.
        const double w = request.Portrait ? pw / ph * kClipboardSide : kClipboardSide;
        const double h = request.Portrait ? kClipboardSide : ph / pw * kClipboardSide;
        return {w, h, w / paper.MillimetresWide};
    }
    default: return {};
    }
}

TRect LogoRectFor(const cPrintPage& page, bool portrait)
{
    const double s = page.Scale;
    const double w = page.PageWidth;
    double logoWidth = 40.0 * s;
    double logoHeight = 30.0 * s;
    // Upright, the logo is as high as four text rows and keeps the 4 to 3 shape; across, it stays
    // 40 by 30 millimetres.
    if (portrait) {
        logoHeight = 4 * page.RowHeight;
        logoWidth = logoHeight * 4 / 3;
    }
    const int top = TruncToInt(page.MarginTop * s);
    const int right = TruncToInt(w - page.MarginRight * s);
    if (page.Logo)
        return TRect(TruncToInt(w - logoWidth - page.MarginRight * s), top, right,
                     TruncToInt(page.MarginTop * s + logoHeight));
    // Without a logo the box still marks an edge: ImageRectFor starts the upright image at its
    // bottom.
    const int left = !portrait && page.DetailsShown ? TruncToInt(w - logoWidth - page.MarginRight * s) : right;
    int bottom = top;
    if (portrait)
        bottom = page.Project ? TruncToInt(page.MarginTop * s + logoHeight) : TruncToInt((page.MarginTop + 6.0) * s);
    return TRect(left, top, right, bottom);
}

TRect ImageRectFor(const cPrintPage& page, bool portrait)
{
    const double s = page.Scale;
    const int left = TruncToInt(page.MarginLeft * s);
    const int bottom = TruncToInt(page.PageHeight - page.MarginBottom * s);
    if (portrait) {
        int top = page.LogoRect.Bottom;
        // Details take a 30 millimetre strip between the logo box and the image.
        if (page.DetailsShown)
            top = TruncToInt(page.LogoRect.Bottom + 30.0 * s);
        else if (page.Logo && !page.Project)
            top = TruncToInt((page.MarginTop + 6.0) * s);
        return TRect(left, top, TruncToInt(page.PageWidth - page.MarginRight * s), bottom);
    }
    const int top = page.Project ? TruncToInt(page.MarginTop * s + 4 * page.RowHeight)
                                 : TruncToInt((page.MarginTop + 6.0) * s);
    // Across the page, the details stand in a 40 millimetre column on the right instead, as wide
    // as the logo.
    const double rightMargin = page.DetailsShown ? page.MarginRight + 40.0 : page.MarginRight;
    return TRect(left, top, TruncToInt(page.PageWidth - rightMargin * s), bottom);
}

} // namespace

PrintPaper PrintPaper::A4(bool portrait)
{
    return portrait ? PrintPaper{4960, 7016, 210} : PrintPaper{7016, 4960, 297};
}

double PrintPaper::MillimetresHigh() const
{
    return PixelsWide > 0 ? double(PixelsHigh) / PixelsWide * MillimetresWide : 0.0;
}

int PrintPaper::DotsPerInch() const
{
    // Rounded, since whole millimetres miss slightly: A4 upright gives 599.92, which must become
    // 600.
    return MillimetresWide > 0 ? int(std::lround(PixelsWide * kMillimetresPerInch / MillimetresWide)) : 0;
}

PrintTarget PreparePrintGeometry(const PrintTargetRequest& request, cPrintPage& page)
{
    if (!request.Paper.IsValid())
        return {};
    const PageSize size = PageSizeFor(request);
    // Both checks come before the first write, so a rejected request leaves the page as it was.
    if (size.scale <= 0.0 || size.width <= 0.0 || size.height <= 0.0)
        return {};
    page.Scale = size.scale;
    page.PageWidth = size.width;
    page.PageHeight = size.height;
    page.ColumnWidth = TruncToInt(50.0 * size.scale);
    page.RowHeight = TruncToInt(4.5 * size.scale);
    page.LogoRect = LogoRectFor(page, request.Portrait);
    page.ImageRect = ImageRectFor(page, request.Portrait);

    PrintTarget target;
    target.Valid = true;
    target.BitmapSize = QSize(TruncToInt(size.width), TruncToInt(size.height));
    if (request.Mode == PrintToPdf) {
        // A width of 210 millimetres becomes about 595.3 points.
        const double toPoints = kPointsPerInch / kMillimetresPerInch;
        target.PaperPoints = QSizeF(request.Paper.MillimetresWide * toPoints, request.Paper.MillimetresHigh() * toPoints);
        target.DotsPerInch = request.Paper.DotsPerInch();
    }
    return target;
}

} // namespace velmarond
