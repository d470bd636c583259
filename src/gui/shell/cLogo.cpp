#include "shell/cLogo.h"

#include "shell/PictureBox.h"
#include "shell/Twips.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPalette>

#include <cmath>

namespace sw {

cLogo::cLogo()
{
    // The first write changes nothing (the start colour is already black), as in the original.
    setStartColor(0);
    setEndColor(kButtonFace);
}

cLogo::Rgb cLogo::translateColor(quint32 oColor)
{
    if ((oColor & 0x80000000u) == 0) {
        if (oColor > 0xFFFFFFu)
            return {};
        return {int(oColor & 0xFF), int((oColor >> 8) & 0xFF), int((oColor >> 16) & 0xFF)};
    }
    // The system colours the program uses, taken from the application's palette.
    QPalette::ColorRole role;
    switch (oColor & 0xFFFFu) {
    case 5: // window background
        role = QPalette::Base;
        break;
    case 8: // window text
        role = QPalette::Text;
        break;
    case 15: // button face
        role = QPalette::Button;
        break;
    case 18: // button text
        role = QPalette::ButtonText;
        break;
    case 23: // tool-tip text
        role = QPalette::ToolTipText;
        break;
    case 24: // tool-tip background
        role = QPalette::ToolTipBase;
        break;
    default:
        return {};
    }
    const QColor c = QApplication::palette().color(role);
    return {c.red(), c.green(), c.blue()};
}

void cLogo::setDrawingObject(PictureBox *picThis) { m_surface = picThis; }

void cLogo::setStartColor(quint32 oColor)
{
    if (oColor == m_startColor)
        return;
    m_startColor = oColor;
    m_start = translateColor(oColor);
    if (m_surface)
        Draw(1);
}

void cLogo::setEndColor(quint32 oColor)
{
    if (oColor == m_endColor)
        return;
    m_endColor = oColor;
    m_end = translateColor(oColor);
    if (m_surface)
        Draw(1);
}

QList<cLogo::Band> cLogo::gradientBands(int h, Rgb start, Rgb end)
{
    QList<Band> bands;
    if (h <= 0)
        return bands;
    const int s = qMax(1, h / 255);
    const int dr = end.r - start.r, dg = end.g - start.g, db = end.b - start.b;
    // Each channel is (h - i) * delta / h + start, rounded half to even; as integers the
    // quotient is exact, with the same result as the double-precision sum.
    auto channel = [h](int i, int delta, int from) {
        return int(divRoundHalfEven(qint64(h - i) * delta + qint64(from) * h, h));
    };
    Rgb c = start;
    int bottom = h;
    for (int i = h; i >= 0; i -= s) {
        const int top = bottom - s;
        bands.append({top, bottom, c});
        bottom = top;
        c = {channel(i, dr, start.r), channel(i, dg, start.g), channel(i, db, start.b)};
    }
    return bands;
}

void cLogo::Draw(qint16 iKeuze)
{
    // Nothing to paint on, or nothing of it to see: the original swallowed these errors.
    if (!m_surface)
        return;
    QImage &image = m_surface->surface();
    const int h = m_surface->height();
    const int w = m_surface->width();
    if (h <= 0 || image.isNull())
        return;

    QPainter p(&image);
    if (iKeuze == 1) {
        for (const Band &band : gradientBands(h, m_start, m_end))
            p.fillRect(QRect(0, band.top, w, band.bottom - band.top),
                       QColor(band.color.r, band.color.g, band.color.b));
    }

    // The box's font at its size in pixels, bold and antialiased as the box asks, turned a
    // quarter to the left; the text's top-left corner before the turn lies 16 pixels above the
    // bottom edge.
    QFont font = m_surface->font();
    const int points = int(std::nearbyint(font.pointSizeF())); // halves to even
    const int dpi = m_surface->logicalDpiY();
    font.setPixelSize(qMax(1, int((qint64(points) * dpi + 36) / 72)));
    font.setStyleStrategy(QFont::PreferAntialias);
    p.setFont(font);
    p.setPen(m_surface->foreColor());
    p.setRenderHint(QPainter::TextAntialiasing);
    p.translate(0, h - 16);
    p.rotate(-90);
    p.drawText(QPoint(0, p.fontMetrics().ascent()), m_caption);
    p.end();
    m_surface->update();
}

} // namespace sw
