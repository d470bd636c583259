#pragma once

#include "standings/Matrix.h"

#include <QImage>
#include <QWidget>
#include <array>

// The painted parts of the results matrix window: the column heads, the row names with their
// targets, and the cells with the hidden picture. Each paints only the part of the matrix that is
// in view, so a large competition costs no more to show than a small one.
namespace sw::matrixraster {

// One cell is 300 twips: 20 pixels.
constexpr int kVak = 20;
// The hidden picture covers 12 columns by 18 rows of cells.
constexpr int kAfbeeldingKolommen = 12;
constexpr int kAfbeeldingRijen = 18;
constexpr int kDekvakjes = kAfbeeldingKolommen * kAfbeeldingRijen;

// What the window shows; the painted parts read it.
struct MatrixBeeld {
    QList<MatrixSpeler> spelers; // List1
    QList<qint16> doelen;        // the targets shown (Label6), one per player
    ResultatenMatrix cellen;
    int eersteRij = 0;   // rows scrolled out of view above
    int eersteKolom = 0; // columns scrolled out of view to the left
    bool afbeeldingZichtbaar = false;
    QImage afbeelding;                   // the hidden picture on show
    std::array<bool, kDekvakjes> open{}; // a cover square made transparent
};

// Cell colours: won, draw, lost; a cell without a game has the button face.
inline const QColor kGroen(0, 255, 0);
inline const QColor kGeel(255, 255, 0);
inline const QColor kRood(255, 0, 0);
QColor celKleur(CelKleur kleur, const QColor &knopKleur);

// The drawing of a column head: the name turned to read upwards in Arial 9.75, starting 16 pixels
// above the bottom at the left edge, on a head of 300 x 1800 twips; `schaal` times the screen's
// pixels (a printout asks for more).
QImage kolomKop(const QString &naam, int schaal = 1);

// Row and column (1-based) of cover square i of the hidden picture, in its scattered order.
QPoint dekvakje(int i);

// Picture 1 to 4 of the hidden picture (240 x 360 pixels): "verlies", "remise", "niet gespeeld",
// "winst".
QImage verborgenAfbeelding(int nummer);

class Koppen : public QWidget
{
public:
    Koppen(const MatrixBeeld &beeld, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const MatrixBeeld &m_beeld;
};

class Rijen : public QWidget
{
public:
    Rijen(const MatrixBeeld &beeld, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const MatrixBeeld &m_beeld;
};

class Cellen : public QWidget
{
public:
    Cellen(const MatrixBeeld &beeld, QWidget *parent);
    // Cells painted by the last paint (tests check that only the view is painted).
    int geschilderd = 0;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const MatrixBeeld &m_beeld;
};

} // namespace sw::matrixraster
