#pragma once

#include <QtGlobal>

// The arithmetic of the club logo's preview: a picture larger than the viewport gets a scroll bar
// in that direction, and the bar's value moves the picture inside the viewport. Sizes in twips.
namespace sw::logovoorbeeld {

// The viewport, 4200 twips wide and 6100 high.
constexpr qint32 kBreedte = 4200;
constexpr qint32 kHoogte = 6100;
// A bar's maximum never exceeds this; a larger excess is scaled onto it.
constexpr int kMaxStappen = 32000;

struct ScrollBalk {
    bool enabled = false;
    qint32 extra = 0; // how far the picture reaches past the viewport (lExtraBreedte, lExtraHoogte)
    int maximum = 0;
    int smallStep = 1;
    int largeStep = 1;
};

// The bar for a picture of size twips in a viewport of viewport twips. Without an excess the bar
// is disabled and extra keeps what it held (0 here). The steps are the maximum \ 20 and \ 5,
// and at least 1, which every scroll bar needs.
ScrollBalk scrollBalk(qint64 size, qint32 viewport);

// The picture's left (or top) for a bar value: -Int(value * extra / maximum), in twips.
qint64 positie(int value, qint32 extra, int maximum);

} // namespace sw::logovoorbeeld
