#pragma once
// The drawn pictures of the crane record editor's choices. The five crane
// types, 60 x 30 on a grey gradient: 0 a telescopic boom in four sections with its head, 1 a
// lattice boom, 2 a lattice mast with a horizontal jib, 3 a small tracked
// crane with its boom and spread outriggers, 4 a lorry with cab, box body
// and four wheels. All are drawn, none is loaded.
#include <QImage>

#include <vector>

namespace velmarond {

std::vector<QImage> CraneTypePictures();
// The six counterweight styles, 80 x 40, as plate outlines seen from above:
// 0 empty, 1 a curved plate between two arcs, 2 a rectangle with one long
// edge arched, 3 an arched outer edge with bevelled corners and an arched
// inner edge, 4 a plain rectangle, 5 as 3 with a straight inner edge.
std::vector<QImage> CounterweightStylePictures();

} // namespace velmarond
