#pragma once
// The small pictures the plan views draw beside drawing objects: the
// padlock of a locked object's grips (10 x 10) and the mark of a picture
// drawn at its true size (16 x 16, a landscape under a red double-headed
// arrow). Drawn once, on first use; transparent around the motif.
#include <QImage>

namespace velmarond {

const QImage& PadlockIcon();
const QImage& DimensionedPictureIcon();

} // namespace velmarond
