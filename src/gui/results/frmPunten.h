#pragma once

#include "results/BerekenPunten.h"

#include <QDialog>
#include <array>

class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QTabBar;
class QWidget;

namespace sw {

// " Uitleg toegekende punten": explains, read-only, how player iUitlegSpeler of the game the entry
// window has just checked (rUitslag, cPctCar1 .. cPctMoy2) earns his points under the loaded
// competition's point system. Every figure it shows comes from PuntenVan, the computation that
// gave the stored points, so the total it shows is always theirs. It stores and changes nothing.
class frmPunten : public QDialog
{
    Q_OBJECT

public:
    explicit frmPunten(QWidget *parent = nullptr);

    // Shows the explanation modally over parent.
    static void toon(QWidget *parent);

    // The window's outer size, frame and caption included: 5085 x 8205 twips.
    static constexpr int kOuterWidth = 5085 / 15;
    static constexpr int kOuterHeight = 8205 / 15;

private:
    void buildControls();
    QWidget *buildWrv();
    QWidget *buildInnings(int systeem);
    QWidget *buildBelgian();
    QWidget *buildPlus();
    void Form_Load();
    void fillWrv(const PointsOutcome &o);
    void fillInnings(int systeem, const PointsOutcome &o);
    void fillBelgian(const PointsOutcome &o);
    void fillPlus(const PointsOutcome &o);

    // Selects member index of an option-button array ("Option4" ...).
    void select(const char *array, int index);
    void setField(const char *name, const QString &text);

    QTabBar *TabStrip1 = nullptr;
    std::array<QWidget *, 6> frame{}; // by point system 1 to 5: Frame1, Frame7, Frame11, Frame14, Frame15
};

} // namespace sw
