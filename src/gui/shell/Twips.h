#pragma once

#include <QtGlobal>

namespace sw {

// Window sizes are laid out in twips, as the windows were designed; the screen has 15 per pixel.
constexpr int kTwipsPerPixel = 15;

// Twips to whole pixels, halves up (sizes are never negative).
constexpr int twipsToPixels(int twips) { return (twips * 2 + kTwipsPerPixel) / (2 * kTwipsPerPixel); }

// The classic fixed frame around a window's client area: a 4-pixel border all round and a 26-pixel
// caption. A window's size is given with its frame; these give the client area inside it.
constexpr int clientWidth(int outerWidthPixels)
{
    return outerWidthPixels - 2 * 4;
}
constexpr int clientHeight(int outerHeightPixels)
{
    return outerHeightPixels - 2 * 4 - 26;
}

// num / den rounded to the nearest whole number, halves to the even one (den > 0).
constexpr qint64 divRoundHalfEven(qint64 num, qint64 den)
{
    qint64 q = num / den;
    qint64 r = num % den;
    if (r < 0) { // floor division, so that the remainder is in [0, den)
        --q;
        r += den;
    }
    if (2 * r > den || (2 * r == den && (q % 2) != 0))
        ++q;
    return q;
}

} // namespace sw
