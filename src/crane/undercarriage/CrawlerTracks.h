#pragma once
// The two crawler tracks of the 3D view: for each, the band (two straight
// runs and two half-circle ends) and the grey side plate inset into its
// outer face.
class cPart;
class cVertex;

namespace velmarond {

struct TrackSizes
{
    double rearEnd = 0.0;  // x of the tracks' rear ends
    double length = 0.0;   // end to end
    double width = 0.0;    // of one track
    double height = 0.0;   // the diameter of the round ends
    double between = 0.0;  // clear width between the tracks' inner edges
    double thickness = 0.0;  // of the band
};

// Band primitives go to the band part's wireframe list, the plates to the
// plate part's fill list. Nothing for a track without width, shorter than
// it is high, or not higher than the band is thick twice over.
void AddCrawlerTracks(cPart& band, cPart& plate, cVertex& vertices, const TrackSizes& sizes);

} // namespace velmarond
