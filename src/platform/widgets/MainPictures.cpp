#include "platform/widgets/MainPictures.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include <algorithm>

namespace velmarond {

namespace {

const QColor kCraneYellow(0xF2, 0xB1, 0x1B);
const QColor kSteel(0x4A, 0x4F, 0x57);

QPixmap Blank(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPixmap Standard(QStyle::StandardPixmap which)
{
    const QStyle* style = QApplication::style();
    // The Fusion style's 16-pixel standard pictures are the 16-pixel files
    // of its icons: read alone, not with every other size of the icon. Its
    // home folder icon is its closed folder's (its home picture drawn alone
    // is another one).
    if (style->name() == QLatin1String("fusion")) {
        const QPixmap alone = style->standardPixmap(which == QStyle::SP_DirHomeIcon ? QStyle::SP_DirClosedIcon : which);
        if (!alone.isNull() && alone.width() <= 16 && alone.height() <= 16)
            return alone;
    }
    return style->standardIcon(which).pixmap(16, 16);
}

// A standard picture of the style, taken at its first use: the style reads
// every size of an icon from its files at once, and few of the list's
// pictures are shown at start-up. Taken, it is the icon of that 16-pixel
// picture, as a picture put into the list is.
class StandardPictureEngine : public QIconEngine
{
public:
    explicit StandardPictureEngine(QStyle::StandardPixmap which) : m_which(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Taken().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Taken().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Taken().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Taken().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Taken().availableSizes(mode, state);
    }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("velmarond.standard"); }
    QIconEngine* clone() const override { return new StandardPictureEngine(*this); }

private:
    const QIcon& Taken()
    {
        if (m_icon.isNull())
            m_icon = QIcon(Standard(m_which));
        return m_icon;
    }

    QStyle::StandardPixmap m_which;
    QIcon m_icon;
};

void SetStandard(TImageList& list, int index, QStyle::StandardPixmap which)
{
    list.SetIcon(index, QIcon(new StandardPictureEngine(which)));
}

// A small crane drawn into the box: carrier, slewing body and a raised boom.
void DrawCraneSymbol(QPainter& p, const QRectF& box)
{
    const qreal w = box.width();
    const qreal h = box.height();
    p.setPen(Qt::NoPen);
    p.setBrush(kSteel);
    p.drawRect(QRectF(box.left() + 0.1 * w, box.top() + 0.72 * h, 0.8 * w, 0.12 * h));
    p.drawEllipse(QRectF(box.left() + 0.16 * w, box.top() + 0.8 * h, 0.14 * w, 0.14 * h));
    p.drawEllipse(QRectF(box.left() + 0.68 * w, box.top() + 0.8 * h, 0.14 * w, 0.14 * h));
    p.drawRect(QRectF(box.left() + 0.24 * w, box.top() + 0.58 * h, 0.3 * w, 0.15 * h));
    p.setPen(QPen(kSteel, std::max<qreal>(1.0, 0.08 * h), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(box.left() + 0.3 * w, box.top() + 0.62 * h), QPointF(box.left() + 0.88 * w, box.top() + 0.12 * h));
    p.setPen(QPen(kSteel, std::max<qreal>(1.0, 0.03 * h)));
    p.drawLine(QPointF(box.left() + 0.88 * w, box.top() + 0.12 * h), QPointF(box.left() + 0.88 * w, box.top() + 0.5 * h));
}

// The letter pictures' text: the application's font in bold, 11 pixels.
constexpr int kLetterPixels = 11;

QPixmap Letter(QChar letter, const QColor& colour)
{
    QPixmap pixmap = Blank(QSize(16, 16));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(1, 1, 14, 14), 3, 3);
    QFont font = QApplication::font();
    font.setPixelSize(kLetterPixels);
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

// A printer with a sheet coming out.
QPixmap Printer16()
{
    QPixmap pixmap = Blank(QSize(16, 16));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kSteel, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(QColor(0xB8, 0xBE, 0xC6));
    p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 10.5, 7, 4));
    return pixmap;
}

// Two sheets, one over the other.
QPixmap Copy16()
{
    QPixmap pixmap = Blank(QSize(16, 16));
    QPainter p(&pixmap);
    p.setPen(QPen(kSteel, 1));
    p.setBrush(QColor(0xE4, 0xE8, 0xEE));
    p.drawRect(QRectF(1.5, 1.5, 8, 10));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 4.5, 8, 10));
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
        for (int i = 1; i <= 6; ++i)
            lattice.lineTo(10 + i * 3.3, 9 - i * 1.4 + ((i % 2) ? -1.5 : 0));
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

QString LogoName()
{
    return QStringLiteral("Velmarond");
}

int LogoSymbolSize(QSize size)
{
    return size.height() - 4;
}

QRect LogoTextBox(QSize size)
{
    const int symbol = LogoSymbolSize(size);
    return QRect(symbol + 8, 0, size.width() - symbol - 10, size.height());
}

// The last pixel size of a font at which the name was measured, and its width there.
struct Measured
{
    int pixels = 0;
    int advance = 0;
};

QHash<QString, Measured>& LastMeasured()
{
    static QHash<QString, Measured> last;
    return last;
}

// The name's width at one pixel size of the font. Every size measured
// loads a font engine, the costly part: each width is kept for the run.
int NameAdvance(const QFont& font, int pixels)
{
    static QHash<QString, int> known;
    QFont sized = font;
    sized.setPixelSize(pixels);
    const QString key = sized.key();
    if (const auto found = known.constFind(key); found != known.constEnd())
        return *found;
    const int advance = QFontMetrics(sized).horizontalAdvance(LogoName());
    known.insert(key, advance);
    LastMeasured().insert(font.key(), {pixels, advance});
    return advance;
}

// The pixel size at which the name would take `width` if its width grew in
// proportion to the size, from the size of the font measured last; at first
// from the letter pictures' size, whose font engine they load anyway.
int ProportionalPixelSize(const QFont& font, int width)
{
    if (!LastMeasured().contains(font.key()))
        LastMeasured().insert(font.key(), {kLetterPixels, NameAdvance(font, kLetterPixels)});
    const Measured last = LastMeasured().value(font.key());
    return last.advance > 0 ? int(qint64(last.pixels) * std::max(width, 0) / last.advance) : last.pixels;
}

bool NameFits(const QFont& font, int pixels, int width)
{
    return NameAdvance(font, pixels) <= width;
}

// The largest pixel size from `largest` down to 7 at which the name fits
// `width`, 7 when none does, 0 (the font's own size) when `largest` is
// below 7. The search walks from about the proportional size to the
// answer: the answer and the size above it are measured, and seldom any
// other. Each answer is kept for the run.
int LogoPixelSize(const QFont& font, int width, int largest)
{
    constexpr int kSmallest = 7;
    if (largest < kSmallest)
        return 0;
    static QHash<QString, int> known;
    const QString key = font.key() + QLatin1Char('/') + QString::number(width) + QLatin1Char('/')
        + QString::number(largest);
    if (const auto found = known.constFind(key); found != known.constEnd())
        return *found;
    // The proportional size falls short by a pixel about as often as it is
    // right: the search starts one above it.
    int pixels = std::clamp(ProportionalPixelSize(font, width) + 1, kSmallest, largest);
    if (NameFits(font, pixels, width)) {
        while (pixels < largest && NameFits(font, pixels + 1, width))
            ++pixels;
    } else {
        while (pixels > kSmallest && !NameFits(font, pixels - 1, width))
            --pixels;
        pixels = std::max(kSmallest, pixels - 1);
    }
    known.insert(key, pixels);
    return pixels;
}

MainImageLists& SharedListsSlot()
{
    static MainImageLists lists;
    return lists;
}

} // namespace

void FillMainImages(TImageList& list)
{
    for (int i = 0; i < MainImageCount; ++i)
        list.Set(i, QPixmap());
    SetStandard(list, ImgClose, QStyle::SP_DialogCloseButton);
    SetStandard(list, ImgNew, QStyle::SP_FileIcon);
    list.Set(ImgAdd, Letter(QLatin1Char('+'), QColor(0x3C, 0x9A, 0x4A)));
    SetStandard(list, ImgSave, QStyle::SP_DialogSaveButton);
    SetStandard(list, ImgWelcome, QStyle::SP_DirHomeIcon);
    SetStandard(list, ImgHelp, QStyle::SP_DialogHelpButton);
    SetStandard(list, ImgWebbrowser, QStyle::SP_DriveNetIcon);
    list.Set(ImgObjectOverview, Symbol16(QColor(0x6B, 0x9C, 0xD8)));
    list.Set(ImgAllCranes, Symbol16(kCraneYellow));
    SetStandard(list, ImgCompare, QStyle::SP_FileDialogListView);
    SetStandard(list, ImgCancel, QStyle::SP_DialogCancelButton);
    SetStandard(list, ImgClear, QStyle::SP_LineEditClearButton);
    SetStandard(list, ImgCreate, QStyle::SP_DialogApplyButton);
    SetStandard(list, ImgEdit, QStyle::SP_FileDialogContentsView);
    SetStandard(list, ImgDelete, QStyle::SP_TrashIcon);
    SetStandard(list, ImgOK, QStyle::SP_DialogOkButton);
    SetStandard(list, ImgBack, QStyle::SP_ArrowBack);
    SetStandard(list, ImgForward, QStyle::SP_ArrowForward);
    SetStandard(list, ImgArrowUp, QStyle::SP_ArrowUp);
    SetStandard(list, ImgArrowDown, QStyle::SP_ArrowDown);
    list.Set(ImgPrint, Printer16());
    list.Set(ImgCopy, Copy16());
    list.Set(ImgFleet, Symbol16(QColor(0x9C, 0xC8, 0x6B)));
    SetStandard(list, ImgFolder, QStyle::SP_DirClosedIcon);
    SetStandard(list, ImgFolderOpen, QStyle::SP_DirOpenIcon);
    SetStandard(list, ImgSearch, QStyle::SP_FileDialogContentsView);
    SetStandard(list, ImgDefault, QStyle::SP_DialogResetButton);
    SetStandard(list, ImgOptions, QStyle::SP_FileDialogDetailedView);
    list.Set(ImgLanguage, Flag16());
    SetStandard(list, ImgOpen, QStyle::SP_DialogOpenButton);
    SetStandard(list, ImgSetupFolder, QStyle::SP_DirLinkIcon);
    SetStandard(list, ImgRefresh, QStyle::SP_BrowserReload);
    SetStandard(list, ImgBigIcons, QStyle::SP_DesktopIcon);
    SetStandard(list, ImgList, QStyle::SP_FileDialogListView);
    SetStandard(list, ImgReport, QStyle::SP_FileDialogDetailedView);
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
    list.Set(10, Letter(QLatin1Char('?'), QColor(0x90, 0x90, 0x90)));
}

void ShareMainImageLists(const MainImageLists& lists)
{
    SharedListsSlot() = lists;
}

const MainImageLists& SharedMainImageLists()
{
    return SharedListsSlot();
}

QIcon MainIcon(int index)
{
    if (const TImageList* main = SharedMainImageLists().Main)
        return main->Icon(index);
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
    p.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size / 6.0, size / 6.0);
    DrawCraneSymbol(p, QRectF(0, 0, size, size));
    return pixmap;
}

QFont ProductLogoFont(QSize size)
{
    QFont font = QApplication::font();
    font.setBold(true);
    const int pixels = LogoPixelSize(font, LogoTextBox(size).width(), size.height() / 2);
    if (pixels > 0)
        font.setPixelSize(pixels);
    return font;
}

QPixmap ProductLogo(QSize size)
{
    QPixmap pixmap = Blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPixmap(2, 2, ProductSymbol(LogoSymbolSize(size)));
    p.setFont(ProductLogoFont(size));
    p.setPen(kSteel);
    p.drawText(LogoTextBox(size), Qt::AlignVCenter | Qt::AlignLeft, LogoName());
    return pixmap;
}

} // namespace velmarond
