#pragma once
// Whole-pixel sizes of the undercarriage's 2D views. Every length is
// multiplied by the scale and truncated toward zero before it is combined
// with others, so the parts of one crane land on the same pixels.
namespace velmarond {

// The most pixels a view gives one size or one offset from the slewing
// centre, far beyond any canvas, so that the sums the views form of a few
// such numbers and a screen position stay inside int.
constexpr int kMaxViewPixels = 1 << 24;

// length × scale truncated toward zero, bounded to ±kMaxViewPixels; no
// number, NaN included, is undefined.
int ViewPixels(double length, double scale);

// Whether a size or an offset of that many pixels is one the views draw: a
// number within ±kMaxViewPixels (NaN is not). A part with a value of its
// record outside draws nothing, rather than a shape cut to the bound.
bool InViewRange(double pixels);

// A size the views fix in metres, in the unit of the crane database
// (databaseUnit 1: feet), so it keeps its metric size in an imperial crane.
double FixedLength(double metres, int databaseUnit);

} // namespace velmarond
