/*
 * Sizes, builds and cuts the halved copies of a picture, so that a view has few pixels to scale.
 * Halvings makes the images, LevelFor picks a level from sizes alone, VisiblePart works out which
 * pixels of it are needed and where they land, and ScalePart produces the image to draw. Picture,
 * level and canvas pixels are three different scales; the natural size links the first two, and
 * source and target link the picture to the canvas. Computed and built level sizes agree because
 * both go through Halved.
 */
#include "site/PicturePyramid.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace velmarond::PicturePyramid {

namespace {

// Rounds up and never reaches 0: 5 gives 3, and 1 stays 1.
int Halved(int length)
{
    return std::max(1, (length + 1) / 2);
}

// The level's pixels per picture pixel, across and down.
double FactorX(QSize natural, QSize levelSize)
{
    // Taken from the real sizes, not from a power of two, because halving rounds up: 101 pixels
    // become 51, a factor of about 0.505. The natural size must not be empty, as it is the
    // divisor.
    return double(levelSize.width()) / natural.width();
}

double FactorY(QSize natural, QSize levelSize)
{
    return double(levelSize.height()) / natural.height();
}

bool Covers(QSize natural, QSize levelSize, QSize source, QSize target)
{
    return source.width() * FactorX(natural, levelSize) >= target.width() &&
           source.height() * FactorY(natural, levelSize) >= target.height();
}

} // namespace

QSize LevelSize(QSize natural, int level)
{
    QSize size = natural;
    for (int i = 0; i < level; ++i)
        size = QSize(Halved(size.width()), Halved(size.height()));
    return size;
}

int CoarsestLevel(QSize natural)
{
    int level = 0;
    QSize size = natural;
    // A picture of 200 by 100 goes through 100 by 50 and 50 by 25 to 25 by 13, so the result is 3.
    while (std::max(size.width(), size.height()) > kSmallestSide) {
        size = QSize(Halved(size.width()), Halved(size.height()));
        ++level;
    }
    return level;
}

int LevelFor(QSize natural, QSize source, QSize target)
{
    if (natural.isEmpty())
        return 0;
    const int coarsest = CoarsestLevel(natural);
    int level = 0;
    // Looks one level ahead and stops at the first that is too small; later ones are no larger.
    // With 1600 by 800 shown whole on 300 by 150, level 2 (400 by 200) covers the target and level
    // 3 (200 by 100) does not, so the result is 2.
    while (level < coarsest && Covers(natural, LevelSize(natural, level + 1), source, target))
        ++level;
    return level;
}

QImage Halve(const QImage& level)
{
    return level.scaled(Halved(level.width()), Halved(level.height()), Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation);
}

// The number `from` is the given image's own level, so entry i of the result is level from + i. A
// null image gives an empty list, and an image already at the coarsest level comes back alone.
std::vector<QImage> Halvings(QImage level, QSize natural, int from)
{
    std::vector<QImage> levels;
    if (level.isNull())
        return levels;
    levels.push_back(level);
    for (int k = from; k < CoarsestLevel(natural); ++k)
        levels.push_back(Halve(levels.back()));
    return levels;
}

QRect ToLevel(const QRect& area, QSize natural, QSize levelSize)
{
    const double fx = FactorX(natural, levelSize);
    const double fy = FactorY(natural, levelSize);
    const int left = int(std::floor(area.left() * fx));
    const int top = int(std::floor(area.top() * fy));
    // The far edge is left plus width, since QRect::right() is one less. On a level 51 wide of a
    // picture 101 wide, an area from 10 to 20 maps to 5.05 and 10.1 and so takes pixels 5 up to,
    // but not including, 11.
    const int right = int(std::ceil((area.left() + area.width()) * fx));
    const int bottom = int(std::ceil((area.top() + area.height()) * fy));
    return QRect(left, top, right - left, bottom - top).intersected(QRect(QPoint(0, 0), levelSize));
}

std::optional<Part> VisiblePart(QSize natural, QSize levelSize, const QRect& source, const QRect& target,
                                const QRect& visible)
{
    const QRect shown = target.intersected(visible);
    if (shown.isEmpty() || source.isEmpty() || natural.isEmpty())
        return std::nullopt;
    // Here sx and sy are canvas pixels per picture pixel, fx and fy level pixels per picture
    // pixel. A canvas position is divided by the first to reach the picture, then multiplied by
    // the second to reach the level.
    const double sx = double(target.width()) / source.width();
    const double sy = double(target.height()) / source.height();
    const double fx = FactorX(natural, levelSize);
    const double fy = FactorY(natural, levelSize);
    const QRect whole = ToLevel(source, natural, levelSize);
    Part part;
    if (shown == target) {
        part.cut = whole;
    } else {
        // The shown pixels in picture pixels, a level pixel more each way so
        // that the smooth scaling has its neighbours at the edges.
        const double x0 = source.left() + (shown.left() - target.left()) / sx;
        const double y0 = source.top() + (shown.top() - target.top()) / sy;
        const double x1 = source.left() + (shown.left() + shown.width() - target.left()) / sx;
        const double y1 = source.top() + (shown.top() + shown.height() - target.top()) / sy;
        const int left = int(std::floor(x0 * fx)) - 1;
        const int top = int(std::floor(y0 * fy)) - 1;
        const int right = int(std::ceil(x1 * fx)) + 1;
        const int bottom = int(std::ceil(y1 * fy)) + 1;
        // The extra pixel must not bring in parts of the picture outside the source. With a 400
        // wide picture, a 200 wide level and a 100 wide target of which the left 50 show, the cut
        // would run from -1 to 101 and is held to 0 to 101.
        part.cut = QRect(left, top, right - left, bottom - top).intersected(whole);
    }
    if (part.cut.isEmpty())
        return std::nullopt;
    // Where the cut's edges fall on the canvas.
    auto across = [&](int x) { return int(std::lround(target.left() + (x / fx - source.left()) * sx)); };
    auto down = [&](int y) { return int(std::lround(target.top() + (y / fy - source.top()) * sy)); };
    // The whole cut was rounded outward, so mapping its edges back could miss the target by a
    // pixel; it is given the target itself. Otherwise each edge is rounded on its own, with -1
    // because QRect's second corner is included.
    if (part.cut == whole)
        part.place = target;
    else
        part.place = QRect(QPoint(across(part.cut.left()), down(part.cut.top())),
                           QPoint(across(part.cut.left() + part.cut.width()) - 1,
                                  down(part.cut.top() + part.cut.height()) - 1));
    // The place also holds the extra neighbour pixels, which are cropped off again here.
    part.shown = part.place.intersected(shown);
    if (part.place.isEmpty() || part.shown.isEmpty())
        return std::nullopt;
    return part;
}

QImage ScalePart(const QImage& level, const Part& part, bool smooth)
{
    if (!smooth) {
        // The painter's scaling without filter, straight into what is shown.
        QImage shown(part.shown.size(), level.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                  : QImage::Format_RGB32);
        QPainter painter(&shown);
        // A new QImage of a given size has undefined contents, so the pixels are replaced rather
        // than blended over them. The shown part lies inside the place, so the drawing reaches all
        // of it.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // Moves the origin so that the shown part's corner falls on pixel (0, 0) of the new image.
        painter.translate(part.place.topLeft() - part.shown.topLeft());
        painter.drawImage(QRect(QPoint(0, 0), part.place.size()), level, part.cut);
        return shown;
    }
    // Cutting before scaling keeps the work to the needed pixels; a cut that is the whole level
    // needs no copy.
    const QImage cut = part.cut == level.rect() ? level : level.copy(part.cut);
    QImage scaled = cut.size() == part.place.size()
                        ? cut
                        : cut.scaled(part.place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Cropped after scaling, so the edge pixels were averaged with their neighbours. The shown
    // part is in canvas pixels and is first made relative to the place.
    if (part.shown != part.place)
        scaled = scaled.copy(part.shown.translated(-part.place.topLeft()));
    if (scaled.hasAlphaChannel() && scaled.format() != QImage::Format_ARGB32_Premultiplied)
        scaled.convertTo(QImage::Format_ARGB32_Premultiplied);
    return scaled;
}

QRect ToQRect(const TRect& rect)
{
    return QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
}

// The right edge of a TRect is the first pixel outside, unlike QRect::right(): a left of 10 and a
// width of 5 give Right 15, not 14.
TRect ToTRect(const QRect& rect)
{
    return TRect(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height());
}

} // namespace velmarond::PicturePyramid
