#pragma once

#include "records/Speler.h"
#include "records/Uitslag.h"
#include "shell/CompetitieBinding.h"
#include "shell/WorkingWindow.h"

#include <array>
#include <functional>

class QButtonGroup;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace sw {

// The result entry window: pick a date, a round and two players, type the game, check it, and
// append it to the loaded competition's results file. A working window of group 4; it writes only
// into the competition it was opened for. Closing it however it happens runs Form_Unload once,
// which gives the results commands and the group lock back to the main window.
class frmInvoer : public WorkingWindow
{
    Q_OBJECT

public:
    explicit frmInvoer(QWidget *parent = nullptr);
    ~frmInvoer() override;

    // Creates the window and shows it as a working window of the main window. The opening command
    // has checked the files, set the menu switches and taken the lock of group 4 before.
    static frmInvoer *open();

    // The window's outer size, frame and caption included: 12090 x 9255 twips.
    static constexpr int kOuterWidth = 12090 / 15;
    static constexpr int kOuterHeight = 9255 / 15;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void Form_Load();
    void Form_Unload() override;
    void VulSpelerslijst();
    void sortOnName();
    void Option1_Click(int index);
    void ListView1_ItemClick(QTreeWidgetItem *item);
    void ListView1_ColumnClick(int column);
    void Label_DblClick(int side);
    void Command1_Click(int side);
    void Command2_Click(int index);
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click(int side);
    void Toolbar1_ButtonClick(const QString &key);

    bool checkGame();
    bool computeGame();
    void showFigures();
    void lockInput(bool locked);
    void forgetPlayer(int side);

    // Working values, by side (0 = player 1, 1 = player 2).
    std::array<qint32, 2> lSpeler{};
    std::array<Speler, 2> m_gekozen{}; // each chosen player's record as the list was read
    std::array<qint16, 2> iStandaardCar{};
    std::array<Fixed, 2> cStandaardMoy{};
    qint16 iRonde = 1;
    Uitslag m_checkedGame; // the game as the last successful check built it
    QList<Speler> m_lijst; // the players file as the list was last filled from it
    CompetitieBinding m_binding;

    QToolBar *Toolbar1 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QGroupBox *Frame3 = nullptr;
    QGroupBox *Frame4 = nullptr;
    QDateEdit *DTPicker1 = nullptr;
    QButtonGroup *roundGroup = nullptr;
    std::array<QPushButton *, 5> Option1{}; // 1 to 4
    QTreeWidget *ListView1 = nullptr;
    QLabel *Label18 = nullptr;
    QLabel *Label7 = nullptr;
    std::array<QLabel *, 2> nameLabel{};    // Label2, Label4
    std::array<QLineEdit *, 2> targetBox{}; // Text1, Text2
    QLineEdit *Text3 = nullptr;
    QLineEdit *Text4 = nullptr;
    QLineEdit *Text5 = nullptr;
    QLineEdit *Text6 = nullptr;
    QLineEdit *Text7 = nullptr;
    std::array<QLabel *, 2> moyLabel{};    // Label8, Label12
    std::array<QLabel *, 2> puntenLabel{}; // Label9, Label13
    std::array<QLabel *, 2> pctCarLabel{}; // Label10, Label14
    std::array<QLabel *, 2> pctMoyLabel{}; // Label11, Label15
    std::array<QLabel *, 2> Label16{};
    std::array<QPushButton *, 2> Command1{};
    std::array<QPushButton *, 8> Command2{}; // 0, 1, 2, 5, 6 and 7 exist
    std::array<QPushButton *, 2> Command7{};
    std::array<QWidget *, 2> calculatorPlace{};
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command5 = nullptr;
    QPushButton *Command6 = nullptr;
};

} // namespace sw
