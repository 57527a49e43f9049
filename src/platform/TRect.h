#pragma once
// A rectangle with the edges every canvas call uses: Right and Bottom lie
// just outside the area (a rectangle from 0 to 10 covers pixels 0..9).
// QRect's right() is the last pixel inside, hence a type of its own.

struct TRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr TRect() = default;
    constexpr TRect(int left, int top, int right, int bottom)
        : Left(left), Top(top), Right(right), Bottom(bottom)
    {
    }

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    // Edges swapped where needed so that Left <= Right and Top <= Bottom.
    constexpr TRect Normalized() const
    {
        return TRect(Left < Right ? Left : Right, Top < Bottom ? Top : Bottom,
                     Left < Right ? Right : Left, Top < Bottom ? Bottom : Top);
    }
    bool operator==(const TRect&) const = default;
};
