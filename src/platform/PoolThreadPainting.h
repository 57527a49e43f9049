#pragma once
// Painting many small figures on pictures in memory without the painter's
// own thread hand-offs.
//
// The raster engine splits every fill of more than about a hundred spans
// (a line a hundred pixels long, a tall outline) into pieces for the
// application's thread pool and waits for them, unless the painting thread
// is itself one of the pool's threads. For the hundreds of not-xor outlines
// of a drag the hand-offs cost many times the painting. Running the whole
// batch on one pool thread paints the same pixels in the same order without
// them.
#include <functional>

namespace velmarond {

// Runs paint on a thread of the application's thread pool and returns when
// it is done; runs it on the calling thread when that is a pool thread or
// the pool takes no work now. paint may only touch pictures in memory
// (TCanvas::PaintsOnImage) and data the caller does not use meanwhile.
void PaintOnPoolThread(const std::function<void()>& paint);

} // namespace velmarond
