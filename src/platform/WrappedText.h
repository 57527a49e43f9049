#pragma once
// Text broken into lines at blanks so that each line fits a width, as a
// message is written into a box.
#include <QString>
#include <QStringList>

class TCanvas;
struct TRect;

// The lines of text in the canvas's font no wider than width: a line ends
// at a line break or before the word that would overrun; a word wider than
// width stands alone on its line.
QStringList WrapTextLines(const TCanvas& canvas, const QString& text, int width);

// The wrapped lines from the top-left corner of rect down, one text height
// of "W" apart, each clipped to rect; lines below rect are left out.
void DrawWrappedText(TCanvas& canvas, const TRect& rect, const QString& text);
