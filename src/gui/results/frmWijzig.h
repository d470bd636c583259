#pragma once

#include "records/Uitslag.h"

#include <QDialog>
#include <array>
#include <optional>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace sw {

// "Uitslag wijzigen" / "Uitslag verwijderen": the stored game lRecordNr of the loaded competition's
// results file, changed (iUitslagModus 1) or deleted (2). A change is checked, rescored and, once
// confirmed, written back in place; a deletion drops the record by copy. Either happens only while
// record lRecordNr is still the game that was loaded: the file may have changed in between.
class frmWijzig : public QDialog
{
    Q_OBJECT

public:
    // gekozen: the game as the list the user clicked it in showed it; the dialog loads record
    // lRecordNr only while it is still that game (zelfdePartij).
    explicit frmWijzig(QWidget *parent = nullptr, std::optional<Uitslag> gekozen = std::nullopt);

    // Shows the dialog modally over parent for lRecordNr and iUitslagModus.
    static void toon(QWidget *parent, std::optional<Uitslag> gekozen = std::nullopt);

    // The dialog's outer size, frame and caption included: 6540 x 6930 twips.
    static constexpr int kOuterWidth = 6540 / 15;
    static constexpr int kOuterHeight = 6930 / 15;

private:
    void buildControls();
    void Form_Load();
    void Command1_Click();
    void Command3_Click(int index);
    void wijzig();
    void verwijder();
    bool checkChange(Uitslag &working);
    void showFigures(const Uitslag &u, const std::array<Fixed, 2> &pctCar,
                     const std::array<Fixed, 2> &pctMoy);
    void lockInput(bool locked);

    bool m_wijzigen = true;           // change mode; else delete mode
    std::optional<Uitslag> m_gekozen; // the game as the list showed it, when opened from one
    std::optional<Uitslag> m_geladen; // the game as loaded; none after a failed load

    QLabel *Label1 = nullptr;
    std::array<QLabel *, 2> naamLabel{};      // Label2, Label3
    std::array<QLabel *, 2> standaardLabel{}; // Label4, Label5
    std::array<QLabel *, 2> aangepastLabel{}; // Label18, Label7
    std::array<QLabel *, 3> Label6{};         // 1 and 2
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLineEdit *Text3 = nullptr;
    QLineEdit *Text4 = nullptr;
    QLineEdit *Text5 = nullptr;
    QLabel *Label10 = nullptr;
    QDateEdit *DTPicker1 = nullptr;
    std::array<QLabel *, 2> moyLabel{};    // Label19, Label14
    std::array<QLabel *, 2> puntenLabel{}; // Label11, Label15
    std::array<QLabel *, 2> pctCarLabel{}; // Label12, Label16
    std::array<QLabel *, 2> pctMoyLabel{}; // Label13, Label17
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
};

} // namespace sw
