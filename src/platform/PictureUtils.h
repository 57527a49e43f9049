#pragma once
// Pictures on canvases and printers, and reading pictures from outside bytes.
#include "platform/TRect.h"

#include <QImage>
#include <QSize>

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
