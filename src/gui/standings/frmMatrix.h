#pragma once

#include "shell/WorkingWindow.h"
#include "standings/MatrixRaster.h"

#include <QColor>
#include <QImage>
#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class QTimer;
class QToolBar;

namespace sw {

class Printer;

// The results matrix of one round: a row and a column per player, each cell coloured by the row
// player's outcome against the column player and, when the competition asks for it, showing his
// points. Its toolbar switches the round and prints the matrix and the list of games still to
// play. It reads the players file and the results file when it opens and at each round change;
// it writes nothing. However it closes, its unload gives the main window back its overview
// commands and lifts the lock of window group 5.
class frmMatrix : public WorkingWindow
{
    Q_OBJECT

public:
    explicit frmMatrix(QWidget *parent = nullptr);
    ~frmMatrix() override;

    // Creates the window and shows it in a fixed frame at the top left of the main window.
    static frmMatrix *open();

    // The window's outer size, frame and caption included, in twips, for n players.
    static QSize vensterMaat(int n);

    // What the window shows; its printouts take it from here.
    int iAantalSpelers() const { return int(m_beeld.spelers.size()); }
    qint16 iMatrixRonde() const { return m_iMatrixRonde; }
    const QList<MatrixSpeler> &List1() const { return m_beeld.spelers; }
    QString rijNaam(int k) const;         // Label2(k)
    QString doelTekst(int k) const;       // Label6(k)
    QColor celKleur(int k, int j) const;  // background of the cell (black on the diagonal)
    QString celTekst(int k, int j) const; // its caption
    const MatrixCel &cel(int k, int j) const { return m_beeld.cellen.cel(k, j); }

    // The hidden picture behind the legend.
    bool onthullingLoopt() const;
    bool afbeeldingZichtbaar() const { return m_beeld.afbeeldingZichtbaar; }
    bool bedekt(int vakje) const { return !m_beeld.open[size_t(vakje)]; }
    // Timer ticks, as the timers give them.
    void Timer1_Timer();
    void Timer2_Timer();
    void Label4_DblClick(int index);

private:
    void buildControls();
    void Form_Load();
    void Form_Unload() override;
    void Toolbar1_ButtonClick(const QString &key);
    void Toolbar1_ButtonMenuClick(const QString &key);
    void VScroll1_Change(int value);
    void HScroll1_Change(int value);
    void KiesRonde(qint16 ronde);
    void VulDoelen(qint16 ronde);
    void VulMatrix(qint16 ronde);
    void matrix(qint16 formaat);
    void lijstje();
    void printBlad(Printer &p, qint16 formaat, int c, int d, int b);

    matrixraster::MatrixBeeld m_beeld;
    qint16 m_iMatrixRonde = 1;
    int m_onthulling = -1; // the reveal counter

    QToolBar *Toolbar1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QGroupBox *Frame1 = nullptr;
    std::array<QLabel *, 4> Label4{};
    QLabel *Label7 = nullptr;
    QWidget *Picture1 = nullptr; // row strip
    QWidget *Picture2 = nullptr; // head strip
    QWidget *Picture3 = nullptr; // cell viewport
    matrixraster::Rijen *rijen = nullptr;
    matrixraster::Koppen *koppen = nullptr;
    matrixraster::Cellen *cellen = nullptr;
    QScrollBar *VScroll1 = nullptr;
    QScrollBar *HScroll1 = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
};

} // namespace sw
