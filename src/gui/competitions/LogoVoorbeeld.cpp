/*
 * Builds and fills the settings windows' logo preview. maakLogoVoorbeeld creates the fixed box
 * with Image1 and the hidden Picture2, and toonLogoVoorbeeld loads the logo file into both. It
 * also records the side ratio in sngLogoVerhouding and sizes Image1 through logoVoorbeeldMaat.
 */
#include "competitions/LogoVoorbeeld.h"

#include "competitions/InstellingenWijzigen.h"
#include "shell/ModStootwerk.h"
#include "shell/Twips.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace sw {

namespace {
// The side of the square preview box, in twips.
constexpr int kVak = 1695;
}

LogoVoorbeeld maakLogoVoorbeeld(QWidget *parent)
{
    LogoVoorbeeld v;
    auto *vak = new QWidget(parent);
    vak->setFixedSize(twipsToPixels(kVak), twipsToPixels(kVak));
    v.Image1 = new QLabel(vak);
    v.Image1->setObjectName(QStringLiteral("Image1"));
    v.Image1->setScaledContents(true);
    // Image1 starts at the box's full size and is only resized when a picture loads.
    v.Image1->setGeometry(0, 0, twipsToPixels(kVak), twipsToPixels(kVak));
    v.Picture2 = new QLabel(parent);
    v.Picture2->setObjectName(QStringLiteral("Picture2"));
    v.Picture2->hide();
    return v;
}

QSize toonLogoVoorbeeld(const LogoVoorbeeld &v)
{
    const QString pad = sProgrammaMap + kLogoBestand;
    if (!BestandBestaat(pad))
        return {};
    const QImage picture(pad);
    // A file that holds no picture previews nothing, as a missing one.
    if (picture.isNull())
        return {};
    v.Picture2->setPixmap(QPixmap::fromImage(picture));
    v.Picture2->resize(picture.size());
    const int h = int(pixelsToTwips(picture.height()));
    const int w = int(pixelsToTwips(picture.width()));
    // Short side over long side, so the value is at most 1. For example, 3000 by 1500 twips gives
    // 0.5, whichever side is the long one.
    sngLogoVerhouding = h < w ? float(h) / float(w) : float(w) / float(h);
    const QSize maat = logoVoorbeeldMaat(QSize(w, h));
    v.Image1->setGeometry(0, 0, twipsToPixels(maat.width()), twipsToPixels(maat.height()));
    v.Image1->setPixmap(QPixmap::fromImage(picture));
    return maat;
}

void wisLogoVoorbeeld(const LogoVoorbeeld &v)
{
    v.Image1->clear();
    v.Picture2->clear();
}

} // namespace sw
