#pragma once

#include <QRect>
#include <QtGlobal>

namespace sw {

// Window sizes are laid out in twips, as the windows were designed: 1440 to the inch, so that a
// window grows with the screen's dots per inch just as its point-size fonts do (15 twips to the pixel
// at 96 dots per inch, 12 at 120).
constexpr int kTwipsPerInch = 1440;

// The dots per inch that the screen's fonts are drawn at (the primary screen's logical figure, whole);
// 96 when there is no screen. Defined with the windows, so that the record layer can share this header.
int screenDotsPerInch();

// Twips to whole pixels at the given dots per inch, halves up (sizes are never negative).
constexpr int twipsToPixels(int twips, int dotsPerInch)
{
    return int((qint64(twips) * 2 * dotsPerInch + kTwipsPerInch) / (2 * kTwipsPerInch));
}
// The same, cut off to whole pixels (for sizes that were always cut, such as list columns).
constexpr int twipsToPixelsDown(int twips, int dotsPerInch)
{
    return int(qint64(twips) * dotsPerInch / kTwipsPerInch);
}
// Whole pixels to twips at the given dots per inch, halves up.
constexpr qint64 pixelsToTwips(qint64 pixels, int dotsPerInch)
{
    return (pixels * 2 * kTwipsPerInch + dotsPerInch) / (2 * dotsPerInch);
}

inline int twipsToPixels(int twips)
{
    return twipsToPixels(twips, screenDotsPerInch());
}
inline int twipsToPixelsDown(int twips)
{
    return twipsToPixelsDown(twips, screenDotsPerInch());
}
inline qint64 pixelsToTwips(qint64 pixels)
{
    return pixelsToTwips(pixels, screenDotsPerInch());
}

// A place given in twips (left, top, width, height), in pixels of this screen.
inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// A size drawn in pixels for a 96 dots-per-inch screen (a small button, a box next to its caption),
// grown with the screen as the text next to it grows.
inline int screenPixels(int pixelsAt96)
{
    return twipsToPixels(pixelsAt96 * 15);
}
// A place drawn in pixels for 96 dots per inch, grown with the screen; its edges are rounded, so that
// controls that touch at 96 still touch.
inline QRect screenRect(int left, int top, int width, int height)
{
    const int l = screenPixels(left);
    const int t = screenPixels(top);
    return QRect(l, t, screenPixels(left + width) - l, screenPixels(top + height) - t);
}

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
