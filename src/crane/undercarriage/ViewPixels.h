#pragma once
// Whole-pixel sizes of the undercarriage's 2D views. Every length is
// multiplied by the scale and truncated toward zero before it is combined
// with others, so the parts of one crane land on the same pixels.
namespace velmarond {

// length × scale truncated toward zero. Bounded to ±2^24 pixels, far beyond
// any canvas, so that the sums the views form of a few such sizes and a
// screen position stay inside int; no number, NaN included, is undefined.
int ViewPixels(double length, double scale);

// A size the views fix in metres, in the unit of the crane database
// (databaseUnit 1: feet), so it keeps its metric size in an imperial crane.
double FixedLength(double metres, int databaseUnit);

} // namespace velmarond
