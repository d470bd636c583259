#pragma once

#include "players/SpelersVenster.h"
#include "shell/CompetitieBinding.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace sw {

// "Check op wijzigingen": every player of the loaded competition beside his member for a chosen
// round, the rows that differ in red, and two repairs that copy the members' names, or their
// caramboles of the round, to the players. A working window of the players menu in a fixed frame;
// however it closes, its unload hands the menu back once.
class frmCheck : public PlayersWindow
{
    Q_OBJECT

public:
    explicit frmCheck(QWidget *parent = nullptr);
    ~frmCheck() override;

private:
    void buildControls();
    void Form_Load();
    void Form_Unload() override;
    void Toolbar1_ButtonClick(const QString &key) override;
    void Option1_Click(int index);
    void ListView1_ColumnClick(int column);
    void Command1_Click();
    void Command6_Click();
    void Command2_Click(int index);
    void VergelijkMetLeden(qint16 ronde);
    bool filesPresent();

    CompetitieBinding m_binding;
    qint16 iRonde = 1;
    std::array<QPushButton *, 5> Option1{}; // 1 to 4
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QTreeWidget *ListView1 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QGroupBox *Frame3 = nullptr;
    QGroupBox *Frame4 = nullptr;
    QGroupBox *Frame5 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command6 = nullptr;
    std::array<QPushButton *, 5> Command2{}; // 0 to 4
};

} // namespace sw
