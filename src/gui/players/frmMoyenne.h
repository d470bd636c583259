#pragma once

#include "players/MoyenneAanpassing.h"
#include "players/MoyenneDialoog.h"

#include <array>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace sw {

class Printer;

// "Aangepaste moyennes en nieuw te maken caramboles": what the adjustment chosen in the choices
// window gives every taking-part player, before anything is written. The user clears the ticks of
// players to leave alone, accepts for the players, for the players and the members (after round 4:
// the members only), prints the list, or cancels. It reads the choices from the shared variables.
class frmMoyenne : public MoyenneDialoog
{
    Q_OBJECT

public:
    explicit frmMoyenne(QWidget *parent = nullptr);

    // Shows the window modally for the choices in the shared variables.
    static void toon(QWidget *parent = nullptr);

private:
    void buildControls();
    void Form_Load();
    void VulLijst();
    void Command1_Click(int index);
    void Command2_Click(int index);
    void ListView1_ColumnClick(int column);
    void Toolbar1_ButtonClick(const QString &key);
    void PrintMoyenneLijst();
    void PrintAanpasKoppen(Printer &p);

    AanpasKeuzes m_keuzes;
    QList<AanpasRij> m_rijen; // the rows as the list shows them
    qint16 iLaatsteKolom = 7;
    QTreeWidget *ListView1 = nullptr;
    std::array<QPushButton *, 2> Command1{};
    std::array<QPushButton *, 3> Command2{};
    std::array<QLabel *, 2> Label1{};
    QPushButton *Command3 = nullptr;
};

} // namespace sw
