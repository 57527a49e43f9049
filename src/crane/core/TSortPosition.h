#pragma once
// One crane to be drawn in a horizontal plan view: where its origin lies
// across the view and how deep into it. Farther cranes are drawn first, so
// that nearer ones cover them.
struct TSortPosition
{
    int Index = 0;       // the crane's position in the collection
    double X = 0.0;      // across the view, length units
    double Depth = 0.0;  // into the view, length units; smaller is farther

    // The drawing order: a before b when a is farther. Sorted stably, so
    // that cranes of equal depth keep their list order from frame to frame.
    static bool Farther(const TSortPosition& a, const TSortPosition& b) { return a.Depth < b.Depth; }
};
