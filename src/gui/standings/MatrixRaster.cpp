/*
 * Paints the results matrix window from one MatrixBeeld that the three widgets only read. Koppen
 * draws the column names, Rijen draws the row names with their targets, and Cellen draws the
 * coloured cells and, when switched on, the hidden picture under its cover squares. Each
 * paintEvent turns its damaged rectangle into a range of player indices through zichtbaar, offset
 * by the rows and columns scrolled out of view, and draws only that range. The free functions
 * supply the cell colours, a column head as an image at any scale, the shuffled order of the cover
 * squares and the four hidden pictures.
 */
#include "standings/MatrixRaster.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <algorithm>
#include <numeric>

namespace sw::matrixraster {

namespace {

// A single border as the classic labels draw it: shadow top left, light bottom right.
void rand(QPainter &p, const QRect &r)
{
    p.setPen(QColor(128, 128, 128));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(Qt::white);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

// The first and one past the last index of a run of kVak-sized slots that meet [van, tot].
std::pair<int, int> zichtbaar(int van, int tot, int eerste, int aantal)
{
    // Positions are relative to the widget, so dividing by kVak gives a slot offset, and adding
    // the scroll offset turns it into a player index. For van 25, tot 64, eerste 3 and aantal 10
    // this gives 4 and 7: the slots drawn at 20, 40 and 60 pixels. The clamps keep the range
    // within 0 and aantal even when the rectangle reaches past the last player.
    const int a = std::max(0, eerste + van / kVak);
    const int b = std::min(aantal, eerste + tot / kVak + 1);
    return {a, b};
}

} // namespace

QColor celKleur(CelKleur kleur, const QColor &knopKleur)
{
    switch (kleur) {
    case CelKleur::Winst:
        return kGroen;
    case CelKleur::Remise:
        return kGeel;
    case CelKleur::Verlies:
        return kRood;
    case CelKleur::NietGespeeld:
        break;
    }
    // Not-played cells, and any value the switch does not list, take the caller's button colour.
    return knopKleur;
}

QImage kolomKop(const QString &naam, int schaal)
{
    // The image is one cell wide and 120 cells' worth of pixels tall at each scale. Being
    // premultiplied ARGB, it can start transparent so that only the text covers what lies under
    // it.
    QImage beeld(kVak * schaal, 120 * schaal, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.75);
    // 9.75 points on a 96-dots screen, times the scale.
    f.setPixelSize(qRound(9.75 * 96 / 72 * schaal));
    p.setFont(f);
    p.setPen(Qt::black);
    // The origin moves 16 scaled pixels above the bottom and is turned a quarter back, so the
    // baseline runs upward. Drawing at the ascent puts the glyphs in the strip between the left
    // edge and the ascent, inside the column.
    p.translate(0, beeld.height() - 16 * schaal);
    p.rotate(-90);
    p.drawText(QPointF(0, p.fontMetrics().ascent()), naam);
    return beeld;
}

QPoint dekvakje(int i)
{
    // The first five have their fixed places; the rest follow in an order shuffled once with a
    // fixed seed, so every showing uncovers the same way.
    static const QList<QPoint> volgorde = [] {
        // Kept as column, row here; the order is swapped to row, column only when a square is
        // handed out.
        const QList<QPoint> vast = {{2, 1}, {7, 18}, {12, 9}, {11, 4}, {1, 6}}; // column, row
        QList<QPoint> rest;
        for (int r = 1; r <= kAfbeeldingRijen; ++r)
            for (int c = 1; c <= kAfbeeldingKolommen; ++c)
                if (!vast.contains(QPoint(c, r)))
                    rest << QPoint(c, r);
        QRandomGenerator gen(19051953);
        // This shuffles from the end down: each step swaps slot k with a slot from 0 to k, over
        // the 211 squares outside the fixed five.
        for (qsizetype k = rest.size() - 1; k > 0; --k)
            rest.swapItemsAt(k, qsizetype(gen.bounded(quint32(k + 1))));
        // The fixed five come first, so indices 0 to 4 are always those squares. The list has 216
        // entries, equal to kDekvakjes, and each square of the 12 by 18 grid appears once.
        return vast + rest;
    }();
    const QPoint kolomRij = volgorde.at(i);
    // The result is 1-based, with x holding the row and y the column, as Cellen reads it.
    return {kolomRij.y(), kolomRij.x()}; // row, column
}

QImage verborgenAfbeelding(int nummer)
{
    // 240 by 360 pixels is exactly 12 by 18 cells of kVak, the area the cover squares hide.
    QImage beeld(240, 360, QImage::Format_RGB32);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    struct Stijl {
        QColor boven, onder, gezicht;
        const char *tekst;
    };
    const Stijl stijlen[5] = {
        {},
        {QColor(120, 0, 0), QColor(255, 90, 90), QColor(255, 120, 120), "verlies"},
        {QColor(140, 120, 0), QColor(255, 250, 150), QColor(255, 235, 60), "remise"},
        {QColor(70, 70, 80), QColor(200, 200, 210), QColor(220, 220, 220), "niet gespeeld"},
        {QColor(0, 90, 0), QColor(120, 255, 120), QColor(90, 230, 90), "winst"},
    };
    // Slot 0 is empty so that the index equals the picture number. Numbers below 1 or above 4 take
    // the style at the nearer end.
    const Stijl &s = stijlen[std::clamp(nummer, 1, 4)];
    QLinearGradient achter(0, 0, 0, 360);
    achter.setColorAt(0, s.boven);
    achter.setColorAt(1, s.onder);
    p.fillRect(beeld.rect(), achter);

    // A billiard ball with a face: its mood tells the outcome.
    const QPointF midden(120, 150);
    QRadialGradient bal(midden - QPointF(30, 30), 120);
    bal.setColorAt(0, Qt::white);
    bal.setColorAt(0.35, s.gezicht);
    bal.setColorAt(1, s.gezicht.darker(170));
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(bal);
    p.drawEllipse(midden, 95, 95);
    p.setBrush(Qt::black);
    p.setPen(QPen(Qt::black, 6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath mond;
    // The face goes by the picture number: 4 smiles, 1 frowns with a tear, 2 has a straight mouth,
    // and the default draws closed eyes, a small round mouth and two Zs.
    switch (nummer) {
    case 4: // winst: a broad smile and a star
        p.drawEllipse(QPointF(88, 125), 9, 12);
        p.drawEllipse(QPointF(152, 125), 9, 12);
        mond.moveTo(70, 175);
        mond.quadTo(120, 235, 170, 175);
        break;
    case 1: // verlies: a frown and a tear
        p.drawEllipse(QPointF(88, 125), 9, 9);
        p.drawEllipse(QPointF(152, 125), 9, 9);
        mond.moveTo(75, 210);
        mond.quadTo(120, 160, 165, 210);
        p.setBrush(QColor(60, 140, 255));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(152, 152), 6, 10);
        // The tear is drawn without an outline, so the thick round pen is put back before the
        // mouth path is stroked with it.
        p.setPen(QPen(Qt::black, 6, Qt::SolidLine, Qt::RoundCap));
        break;
    case 2: // remise: a straight mouth
        p.drawEllipse(QPointF(88, 125), 9, 9);
        p.drawEllipse(QPointF(152, 125), 9, 9);
        mond.moveTo(80, 190);
        mond.lineTo(160, 190);
        break;
    default: // niet gespeeld: asleep
        p.drawLine(QPointF(75, 128), QPointF(101, 128));
        p.drawLine(QPointF(139, 128), QPointF(165, 128));
        mond.addEllipse(QPointF(120, 190), 10, 7);
        p.setFont(QFont(QStringLiteral("Arial"), 22, QFont::Bold));
        p.drawText(QPointF(180, 70), QStringLiteral("z"));
        p.drawText(QPointF(198, 45), QStringLiteral("Z"));
        break;
    }
    // The brush is cleared because it still holds the black used for the eyes (or the tear's
    // blue), and the mouth must be stroked, not filled.
    p.setBrush(Qt::NoBrush);
    p.drawPath(mond);

    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(30);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    // The word is centred in the band from 280 to 340, below the ball, which ends at y 245.
    p.drawText(QRect(0, 280, 240, 60), Qt::AlignCenter, QString::fromLatin1(s.tekst));
    return beeld;
}

// --- Column heads ---

Koppen::Koppen(const MatrixBeeld &beeld, QWidget *parent) : QWidget(parent), m_beeld(beeld) {}

void Koppen::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect r = event->rect();
    // Columns run along x, so the horizontal extent of the damage picks the players. Each name is
    // drawn as kolomKop draws it at scale 1, reading upward from 16 pixels above the bottom.
    const auto [a, b] = zichtbaar(r.left(), r.right(), m_beeld.eersteKolom, int(m_beeld.spelers.size()));
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.75);
    p.setFont(f);
    for (int j = a; j < b; ++j) {
        const int x = (j - m_beeld.eersteKolom) * kVak;
        // save and restore undo the translate and rotate, so each column starts again from the
        // widget's own coordinates.
        p.save();
        p.translate(x, height() - 16);
        p.rotate(-90);
        p.setPen(Qt::black);
        p.drawText(QPointF(0, p.fontMetrics().ascent()), m_beeld.spelers.at(j).naam);
        p.restore();
    }
}

// --- Row names and targets ---

Rijen::Rijen(const MatrixBeeld &beeld, QWidget *parent) : QWidget(parent), m_beeld(beeld) {}

void Rijen::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect r = event->rect();
    // Rows run along y, so the vertical extent of the damage picks the players.
    const auto [a, b] = zichtbaar(r.top(), r.bottom(), m_beeld.eersteRij, int(m_beeld.spelers.size()));
    const int naamBreedte = 134; // 2010 twips
    // The target box starts on the name box's last pixel column, so the two boxes overlap by one
    // pixel.
    const int doelLinks = 133;   // 1995 twips
    const int doelBreedte = 29;  // 435 twips
    for (int k = a; k < b; ++k) {
        const int y = (k - m_beeld.eersteRij) * kVak;
        const QRect naam(0, y, naamBreedte, kVak);
        const QRect doel(doelLinks, y, doelBreedte, kVak);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(naam.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, m_beeld.spelers.at(k).naam);
        // QList::value gives 0 for an index past the end, so a player without a target entry shows
        // 0.
        p.drawText(doel, Qt::AlignCenter, QString::number(m_beeld.doelen.value(k)));
        rand(p, naam.adjusted(0, 0, -1, -1));
        rand(p, doel.adjusted(0, 0, -1, -1));
    }
}

// --- Cells ---

Cellen::Cellen(const MatrixBeeld &beeld, QWidget *parent) : QWidget(parent), m_beeld(beeld) {}

void Cellen::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect r = event->rect();
    // The matrix is n by n, so the same count bounds both the rows and the columns.
    const int n = m_beeld.cellen.n;
    const auto [k0, k1] = zichtbaar(r.top(), r.bottom(), m_beeld.eersteRij, n);
    const auto [j0, j1] = zichtbaar(r.left(), r.right(), m_beeld.eersteKolom, n);
    const QColor knop = palette().color(QPalette::Button);
    QFont f(QStringLiteral("Arial Narrow"));
    f.setPointSizeF(8.25);
    p.setFont(f);
    // The counter is reset on each paint, so it counts only the cells of this event.
    geschilderd = 0;
    for (int k = k0; k < k1; ++k) {
        for (int j = j0; j < j1; ++j) {
            const QRect vak((j - m_beeld.eersteKolom) * kVak, (k - m_beeld.eersteRij) * kVak, kVak, kVak);
            ++geschilderd;
            // A player's cell against himself is filled black and gets no border or number.
            if (k == j) {
                p.fillRect(vak, Qt::black);
                continue;
            }
            // cellen is indexed from 1 and the view from 0, hence the +1 on both indices.
            const MatrixCel &cel = m_beeld.cellen.cel(k + 1, j + 1);
            p.fillRect(vak, celKleur(cel.kleur, knop));
            rand(p, vak.adjusted(0, 0, -1, -1));
            if (cel.metPunten) {
                p.setPen(Qt::black);
                p.drawText(vak, Qt::AlignCenter, QString::number(cel.punten));
            }
        }
    }

    if (!m_beeld.afbeeldingZichtbaar)
        return;
    // The picture lies over the top-left cells of the cell area and scrolls with them.
    const QPoint hoek(-m_beeld.eersteKolom * kVak, -m_beeld.eersteRij * kVak);
    // The clip covers the matrix plus one pixel, so with fewer than 12 or 18 players the picture
    // is cut where the cells end.
    p.setClipRect(QRect(hoek, QSize(n * kVak + 1, n * kVak + 1)));
    p.drawImage(hoek, m_beeld.afbeelding);
    for (int i = 0; i < kDekvakjes; ++i) {
        // Opened squares let the picture show through; the others are painted back over it like
        // ordinary cells.
        if (m_beeld.open[size_t(i)])
            continue;
        const QPoint rk = dekvakje(i);
        const QRect vak(hoek + QPoint((rk.y() - 1) * kVak, (rk.x() - 1) * kVak), QSize(kVak, kVak));
        // A square where row equals column covers a diagonal cell, so it is black like that cell.
        if (rk.x() == rk.y()) {
            p.fillRect(vak, Qt::black);
        } else {
            p.fillRect(vak, knop);
            rand(p, vak.adjusted(0, 0, -1, -1));
        }
    }
}

} // namespace sw::matrixraster
