/*
 * Finds the rectangle a picture keeps inside its margins, or none when the margins meet or
 * overlap.
 */
#include "site/PictureMargins.h"

#include <algorithm>

std::optional<TRect> PictureMargins::SourceArea(int width, int height) const
{
    const TRect area(std::max(Left, 0), std::max(Top, 0), width - std::max(Right, 0), height - std::max(Bottom, 0));
    if (area.Width() <= 0 || area.Height() <= 0)
        return std::nullopt;
    return area;
}
