#pragma once

#include "players/SpelersVenster.h"

#include <QColor>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace sw {

class Printer;
struct Speler;

// "Naamplaatjes": prints a name plate for every player of the loaded competition, four on a
// landscape sheet with cut lines, in small or large letters, with or without initials, logo and
// caramboles of the standard round, in a colour of the user's choice. Four sample plates show the
// options. A working window of the players menu in a fixed frame; however it closes, its unload
// hands the menu back once.
class frmNaamplaatjes : public PlayersWindow
{
    Q_OBJECT

public:
    explicit frmNaamplaatjes(QWidget *parent = nullptr);
    ~frmNaamplaatjes() override;

    QColor letterKleur() const { return m_letterKleur; }

private:
    void buildControls();
    void Form_Load();
    void Form_Unload() override;
    void Toolbar1_ButtonClick(const QString &key) override;
    void Check1_Click();
    void Check2_Click();
    void Check3_Click();
    void Check4_Click();
    void Option1_Click(int index);
    void Command3_Click();
    void PrintNaamplaatjes();
    void PrintPlaatje(Printer &p, const Speler &s, int plaatje);

    QColor m_letterKleur = Qt::black;
    QCheckBox *Check1 = nullptr;
    QCheckBox *Check2 = nullptr;
    QCheckBox *Check3 = nullptr;
    QCheckBox *Check4 = nullptr;
    std::array<QRadioButton *, 2> Option1{};
    std::array<QLabel *, 4> Image1{};
    std::array<QLabel *, 4> Label2{};
    std::array<QLabel *, 4> Label3{};
    std::array<QLabel *, 4> Label4{};
};

} // namespace sw
