#pragma once
// The plan window's pictures of the drawing-object kinds, by the image
// indexes the objects hand out: the kind's picture for the inspector's
// heading and, for solids, the start and end pictures of its point groups
// (the solid with its first or its second corner marked). All are drawn,
// none is loaded; an index no kind uses holds no picture.
#include "platform/TImageList.h"

namespace velmarond {

const TImageList& DrawObjectPictures();

} // namespace velmarond
