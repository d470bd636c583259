#pragma once

#include "shell/WorkingWindow.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolBar;
class QTreeWidget;

namespace sw {

class Printer;

// "Uitslagen per speler": the games of one player in the ticked rounds, round by round in date
// order with his own and his opponent's figures, a "Subtotaal" row after each round and a "Totaal"
// row over all of them, both from the standings computation; printable. Rebuilt from the files at
// every choice of player or round. It reads only. However it closes, its unload gives the main
// window back its overview commands and lifts the lock of window group 5.
class frmOvUitslag : public WorkingWindow
{
    Q_OBJECT

public:
    explicit frmOvUitslag(QWidget *parent = nullptr);
    ~frmOvUitslag() override;

    // Creates the window and shows it in a fixed frame at the top left of the main window.
    static frmOvUitslag *open();

private:
    void buildControls();
    void Form_Load();
    void Form_Unload() override;
    void Toolbar1_ButtonClick(const QString &key);
    void Combo1_Click();
    void Check1_Click(int k);
    void Command1_Click(int index);
    void VulLijst();
    void BepaalRondeMasker();
    void ZetPlustekens();
    void PrintOverzicht();
    void PrintKolomKoppen(Printer &p);

    qint32 lGekozenSpeler = 0;
    qint16 iRondeMasker = 0;

    QToolBar *Toolbar1 = nullptr;
    QComboBox *Combo1 = nullptr;
    std::array<QCheckBox *, 5> Check1{}; // 1 to 4
    std::array<QPushButton *, 2> Command1{};
    QLabel *Label2 = nullptr;
    QLabel *Label1Ronde = nullptr;    // Label1(1)
    std::array<QLabel *, 5> Label4{}; // 1 to 4
    std::array<QLabel *, 5> Label5{}; // 2 to 4
    QTreeWidget *ListView1 = nullptr;
};

} // namespace sw
