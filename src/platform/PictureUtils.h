#pragma once
// Pictures on canvases and printers, and reading pictures from outside bytes.
#include "platform/TRect.h"

#include <QImage>
#include <QSize>

#include <optional>

class QByteArray;
class QIODevice;
class TCanvas;

// The bitmap stretched into (x, y, width, height) of any canvas, printers and
// PDF writers included.
void PrintBitmapStretched(TCanvas& canvas, int x, int y, int width, int height, const QImage& bitmap);
// The same for a rectangle given by two corners.
void DrawGraphicRect(TCanvas& canvas, int x1, int y1, int x2, int y2, const QImage& bitmap);
// The picture fitted into the rectangle keeping its aspect ratio, centred;
// nothing for a null picture.
void StretchDrawProportional(TCanvas& canvas, const TRect& rect, const QImage& picture);

namespace velmarond {

// Reads a picture through QImageReader, whose allocation limit refuses
// pictures too large to hold; false (and a null image) when nothing usable
// was read.
bool ReadPicture(QIODevice* device, QImage& image);

// What a picture file's header tells before any pixel is decoded.
struct PictureHeader
{
    QSize size;
    QImage::Format format = QImage::Format_Invalid;
    // Bytes the whole picture takes once decoded in that format (four a
    // pixel when the header names none).
    qint64 DecodedBytes() const;
};

// The header of the picture in the file bytes, which may be only the first
// part of the file; none when they show no picture size.
std::optional<PictureHeader> ReadPictureHeader(const QByteArray& fileBytes);

// Decodes the picture at that size, as the whole picture would be scaled
// smoothly to it (readers that can decode smaller do so and hold no whole
// picture); an empty size decodes the whole picture, as ReadPicture does.
// False (and a null image) when nothing usable was read.
bool ReadPictureAt(const QByteArray& fileBytes, QSize size, QImage& image);

// What the decoded pictures of a plan may take together: a quarter of the
// memory the process may have, the smaller of the machine's memory and an
// address-space or data limit set on the process.
qint64 PictureMemoryBudget();

// Where StretchDrawProportional puts a picture of that size: full height and
// centred width for a relatively taller picture, else full width and centred
// height. An empty rectangle or picture gives an empty rectangle.
TRect ProportionalRect(const TRect& rect, int pictureWidth, int pictureHeight);

// The source area of a picture as a box of box device pixels needs it:
// each side as many pixels as the box has on that side, never more than
// the source area has (a picture is never made larger), smoothly scaled.
// A box of the area's proportions so keeps them. The picture itself, not
// a copy, when it needs neither cutting nor scaling; a null image for an
// empty area or box.
QImage PictureForBox(const QImage& picture, const TRect& source, QSize box);

} // namespace velmarond
