#pragma once
// Pixels cut off each edge of a picture before it is drawn.
#include "platform/TRect.h"

#include <optional>

struct PictureMargins
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    // The part of a picture of that size left inside the margins, in picture
    // pixels; a negative margin cuts nothing. None when no pixel is left.
    std::optional<TRect> SourceArea(int width, int height) const;
    bool operator==(const PictureMargins&) const = default;
};
