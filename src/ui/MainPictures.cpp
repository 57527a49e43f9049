/*
 * Makes the small pictures of the user interface, some taken from the style's standard icons and
 * some painted here. The Fill functions put them into image lists under fixed indexes; MainIcon
 * hands one out, from the main window's list when that window exists and otherwise from a list of
 * its own. Painted pictures start from a transparent pixmap, and several share one crane drawing
 * scaled to a box, which also makes the product symbol and logo. A QApplication must exist first,
 * since pixmaps, style and font depend on it.
 */
#include "ui/MainPictures.h"

#include "ui/frmMain.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace velmarond {

namespace {

const QColor kCraneYellow(0xF2, 0xB1, 0x1B);
const QColor kSteel(0x4A, 0x4F, 0x57);

QPixmap Blank(QSize size)
{
    // A new QPixmap has undefined contents, so it must be filled before painting; otherwise the
    // corners around a drawing could show garbage.
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPixmap Standard(QStyle::StandardPixmap which)
{
    return QApplication::style()->standardIcon(which).pixmap(16, 16);
}

// A small crane drawn into the box: carrier, slewing body and a raised boom.
void DrawCraneSymbol(QPainter& p, const QRectF& box)
{
    // Positions and sizes are fractions of the box, so one drawing serves for 16 pixels and for a
    // large logo. In a 16 by 16 box the carrier is 12.8 wide and 1.92 high, with its top at 11.52.
    const qreal w = box.width();
    const qreal h = box.height();
    p.setPen(Qt::NoPen);
    p.setBrush(kSteel);
    p.drawRect(QRectF(box.left() + 0.1 * w, box.top() + 0.72 * h, 0.8 * w, 0.12 * h));
    p.drawEllipse(QRectF(box.left() + 0.16 * w, box.top() + 0.8 * h, 0.14 * w, 0.14 * h));
    p.drawEllipse(QRectF(box.left() + 0.68 * w, box.top() + 0.8 * h, 0.14 * w, 0.14 * h));
    p.drawRect(QRectF(box.left() + 0.24 * w, box.top() + 0.58 * h, 0.3 * w, 0.15 * h));
    // Line widths grow with the box but stay at least 1: at height 16 the boom gets 1.28, and the
    // thin line below, 0.48 by the formula, gets 1.
    p.setPen(QPen(kSteel, std::max<qreal>(1.0, 0.08 * h), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(box.left() + 0.3 * w, box.top() + 0.62 * h), QPointF(box.left() + 0.88 * w, box.top() + 0.12 * h));
    p.setPen(QPen(kSteel, std::max<qreal>(1.0, 0.03 * h)));
    p.drawLine(QPointF(box.left() + 0.88 * w, box.top() + 0.12 * h), QPointF(box.left() + 0.88 * w, box.top() + 0.5 * h));
}

QPixmap Letter(QChar letter, const QColor& colour)
{
    QPixmap pixmap = Blank(QSize(16, 16));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(1, 1, 14, 14), 3, 3);
    QFont font = QApplication::font();
    // Set in pixels, so the letter fits the 16 pixel tile whatever the screen's resolution in dots
    // per inch.
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString(letter));
    return pixmap;
}

QPixmap Symbol16(const QColor& background)
{
    QPixmap pixmap = Blank(QSize(16, 16));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(background);
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    // Painted last, over the tile; it is steel throughout, so only the background tells these
    // icons apart.
    DrawCraneSymbol(p, QRectF(0, 0, 16, 16));
    return pixmap;
}

QPixmap Flag16()
{
    QPixmap pixmap = Blank(QSize(16, 16));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kSteel, 1.5));
    p.drawLine(QPointF(3, 2), QPointF(3, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2E, 0x6F, 0xC9));
    p.drawRect(QRectF(4, 2, 10, 7));
    return pixmap;
}

// One crane type in 32 x 16.
QPixmap CraneType(int type)
{
    QPixmap pixmap = Blank(QSize(32, 16));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen boom(kSteel, 2, Qt::SolidLine, Qt::RoundCap);
    const QPen thin(kSteel, 1);
    // Pen and brush set here hold for each type until its case changes them; bodies are therefore
    // drawn before the switch to the boom pen.
    p.setBrush(kCraneYellow);
    p.setPen(thin);
    switch (type) {
    case 0:  // telescopic: truck with a long raised boom
        p.drawRect(QRectF(2, 10, 22, 3));
        p.drawRect(QRectF(20, 7, 5, 3));
        p.setPen(boom);
        p.drawLine(QPointF(8, 9), QPointF(30, 1));
        p.setBrush(kSteel);
        p.setPen(Qt::NoPen);
        for (qreal x : {4.0, 9.0, 17.0, 21.0})
            p.drawEllipse(QRectF(x, 12.5, 3, 3));
        break;
    case 1: {  // lattice boom on crawlers
        p.drawRoundedRect(QRectF(2, 12, 16, 3.5), 1.5, 1.5);
        p.drawRect(QRectF(5, 8, 9, 4));
        p.setPen(thin);
        QPainterPath lattice;
        lattice.moveTo(10, 9);
        // Each step goes 3.3 right and 1.4 up, and odd points sit 1.5 higher, which makes the
        // zigzag: (13.3, 6.1), (16.6, 6.2) and so on to (29.8, 0.6), close to the end of the
        // straight chord drawn afterwards.
        for (int i = 1; i <= 6; ++i)
            lattice.lineTo(10 + i * 3.3, 9 - i * 1.4 + ((i % 2) ? -1.5 : 0));
        // Without this the open zigzag would be closed and filled with yellow.
        p.setBrush(Qt::NoBrush);
        p.drawPath(lattice);
        p.drawLine(QPointF(10, 9), QPointF(30, 0.6));
        break;
    }
    case 2:  // self-erecting: tower and horizontal jib
        p.drawRect(QRectF(4, 12, 14, 3));
        p.setPen(boom);
        p.drawLine(QPointF(10, 12), QPointF(10, 2));
        p.drawLine(QPointF(10, 2), QPointF(30, 2));
        p.setPen(thin);
        p.drawLine(QPointF(26, 2), QPointF(26, 8));
        break;
    case 3:  // mini crane: small body, short boom
        p.drawRect(QRectF(8, 10, 10, 4));
        p.setPen(boom);
        p.drawLine(QPointF(12, 10), QPointF(22, 3));
        p.setPen(thin);
        p.drawLine(QPointF(5, 14), QPointF(8, 11));
        p.drawLine(QPointF(21, 14), QPointF(18, 11));
        break;
    // Type 4, and any other number too.
    default:  // lorry with a knuckle crane behind the cab
        p.drawRect(QRectF(2, 6, 6, 7));
        p.drawRect(QRectF(8, 10, 21, 3));
        p.setPen(boom);
        p.drawLine(QPointF(10, 10), QPointF(14, 3));
        p.drawLine(QPointF(14, 3), QPointF(24, 5));
        p.setBrush(kSteel);
        p.setPen(Qt::NoPen);
        for (qreal x : {3.0, 19.0, 24.0})
            p.drawEllipse(QRectF(x, 12.5, 3, 3));
        break;
    }
    return pixmap;
}

} // namespace

void FillMainImages(TImageList& list)
{
    // Every index gets an empty pixmap first, so one that is not assigned below still has an entry
    // and shows nothing.
    for (int i = 0; i < MainImageCount; ++i)
        list.Set(i, QPixmap());
    list.Set(ImgClose, Standard(QStyle::SP_DialogCloseButton));
    list.Set(ImgNew, Standard(QStyle::SP_FileIcon));
    list.Set(ImgSave, Standard(QStyle::SP_DialogSaveButton));
    list.Set(ImgWelcome, Standard(QStyle::SP_DirHomeIcon));
    list.Set(ImgHelp, Standard(QStyle::SP_DialogHelpButton));
    list.Set(ImgWebbrowser, Standard(QStyle::SP_DriveNetIcon));
    list.Set(ImgObjectOverview, Symbol16(QColor(0x6B, 0x9C, 0xD8)));
    list.Set(ImgAllCranes, Symbol16(kCraneYellow));
    list.Set(ImgCompare, Standard(QStyle::SP_FileDialogListView));
    list.Set(ImgCancel, Standard(QStyle::SP_DialogCancelButton));
    list.Set(ImgCreate, Standard(QStyle::SP_DialogApplyButton));
    list.Set(ImgEdit, Standard(QStyle::SP_FileDialogContentsView));
    list.Set(ImgDelete, Standard(QStyle::SP_TrashIcon));
    list.Set(ImgOK, Standard(QStyle::SP_DialogOkButton));
    list.Set(ImgBack, Standard(QStyle::SP_ArrowBack));
    list.Set(ImgForward, Standard(QStyle::SP_ArrowForward));
    list.Set(ImgFleet, Symbol16(QColor(0x9C, 0xC8, 0x6B)));
    list.Set(ImgFolder, Standard(QStyle::SP_DirClosedIcon));
    list.Set(ImgFolderOpen, Standard(QStyle::SP_DirOpenIcon));
    list.Set(ImgDefault, Standard(QStyle::SP_DialogResetButton));
    list.Set(ImgOptions, Standard(QStyle::SP_FileDialogDetailedView));
    list.Set(ImgLanguage, Flag16());
    list.Set(ImgOpen, Standard(QStyle::SP_DialogOpenButton));
    list.Set(ImgSetupFolder, Standard(QStyle::SP_DirLinkIcon));
    list.Set(ImgRefresh, Standard(QStyle::SP_BrowserReload));
    list.Set(ImgBigIcons, Standard(QStyle::SP_DesktopIcon));
    list.Set(ImgList, Standard(QStyle::SP_FileDialogListView));
    list.Set(ImgReport, Standard(QStyle::SP_FileDialogDetailedView));
}

void FillCraneTypeImages(TImageList& list)
{
    for (int type = 0; type < 5; ++type)
        list.Set(type, CraneType(type));
}

void FillSourceTypeImages(TImageList& list)
{
    list.Set(0, Letter(QLatin1Char('B'), QColor(0x2E, 0x6F, 0xC9)));
    list.Set(1, Letter(QLatin1Char('F'), QColor(0x3C, 0x9A, 0x4A)));
    list.Set(2, Letter(QLatin1Char('U'), QColor(0xE0, 0x7A, 0x1F)));
    list.Set(3, Letter(QLatin1Char('M'), QColor(0x7B, 0x4F, 0xB8)));
    // Indexes 4 to 9 are not set here.
    list.Set(10, Letter(QLatin1Char('?'), QColor(0x90, 0x90, 0x90)));
}

QIcon MainIcon(int index)
{
    if (VLMMain)
        return VLMMain->ImageList16x16Main.Icon(index);
    static TImageList own;
    if (own.Count() == 0)
        FillMainImages(own);
    return own.Icon(index);
}

QPixmap ProductSymbol(int size)
{
    QPixmap pixmap = Blank(QSize(size, size));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kCraneYellow);
    // The corner radius is a sixth of the size, 8 at 48, and the half pixel inset keeps the
    // smoothed edge inside the pixmap.
    p.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size / 6.0, size / 6.0);
    DrawCraneSymbol(p, QRectF(0, 0, size, size));
    return pixmap;
}

QPixmap ProductLogo(QSize size)
{
    QPixmap pixmap = Blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const int symbol = size.height() - 4;
    p.drawPixmap(2, 2, ProductSymbol(symbol));
    // With a size of 200 by 40 the symbol is 36 wide from x = 2, the text box starts at 44 and is
    // 154 wide, so 6 pixels part them and 2 stay free at the right.
    const QRect textBox(symbol + 8, 0, size.width() - symbol - 10, size.height());
    const QString name = QStringLiteral("Velmarond");
    QFont font = QApplication::font();
    font.setBold(true);
    // The largest size at which the name fits beside the symbol.
    for (int pixels = size.height() / 2; pixels > 6; --pixels) {
        // At height 40 the search runs from 20 down to 7; it ends at 7 even if the name is still
        // too wide.
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(name) <= textBox.width())
            break;
    }
    p.setFont(font);
    p.setPen(kSteel);
    p.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft, name);
    return pixmap;
}

} // namespace velmarond
