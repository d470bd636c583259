#pragma once

#include <QSize>

class QLabel;
class QWidget;

namespace sw {

// The club logo preview of the settings windows: Image1, a 1695-twip square box that stretches its
// picture, and beside it the hidden Picture2, which takes the picture at its own size.
struct LogoVoorbeeld {
    QLabel *Image1 = nullptr;
    QLabel *Picture2 = nullptr;
};
LogoVoorbeeld maakLogoVoorbeeld(QWidget *parent);

// Loads "Stootwerk_logo.bmp" of the program folder into Picture2 and shows it in Image1, the long
// side 1695 twips and the short side in proportion (sngLogoVerhouding keeps the ratio), at Image1's
// fixed place. Returns Image1's size in twips; an empty size when there is no logo file or no
// picture in it (Image1 then stays empty at its full size).
QSize toonLogoVoorbeeld(const LogoVoorbeeld &voorbeeld);

// Empties the preview.
void wisLogoVoorbeeld(const LogoVoorbeeld &voorbeeld);

} // namespace sw
