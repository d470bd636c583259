/*
 * Derives a preview scroll bar's range and steps from the picture's excess over the viewport, and
 * maps a bar value back to an offset.
 */
#include "shell/LogoVoorbeeld.h"

#include <algorithm>
#include <cmath>

namespace sw::logovoorbeeld {

ScrollBalk scrollBalk(qint64 size, qint32 viewport)
{
    ScrollBalk b;
    if (size <= viewport)
        return b;
    b.enabled = true;
    b.extra = static_cast<qint32>(std::min<qint64>(size - viewport, INT32_MAX));
    b.maximum = b.extra <= kMaxStappen ? b.extra : kMaxStappen;
    b.smallStep = std::max(1, b.maximum / 20);
    b.largeStep = std::max(1, b.maximum / 5);
    return b;
}

qint64 positie(int value, qint32 extra, int maximum)
{
    if (maximum <= 0)
        return 0;
    // For an excess of 50000 the maximum is 32000, and value 16000 gives -25000.
    return -static_cast<qint64>(std::floor(double(value) * double(extra) / double(maximum)));
}

} // namespace sw::logovoorbeeld
