#pragma once

#include "players/MoyenneDialoog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace sw {

// "Moyenne speler in ronde 1 tussentijds aanpassen": one player's round-1 moyenne changed while
// round 1 is played, with the caramboles to make that follow from it shown as the user types.
// "Wijzigen" writes the player's round-1 moyenne and caramboles (the caramboles only where they
// follow from the moyenne) and the member's moyenne of the competition's discipline; rounds 2 to 4
// and the results stay as they are.
class frmMoySpeler : public MoyenneDialoog
{
    Q_OBJECT

public:
    explicit frmMoySpeler(QWidget *parent = nullptr);

    static void toon(QWidget *parent = nullptr);

private:
    void buildControls();
    void VulRonde1Lijst();
    void ListView1_ItemClick(QTreeWidgetItem *item);
    void ListView1_ColumnClick(int column);
    void Text1_Change();
    void Command1_Click();
    void Command2_Click();
    void Toolbar1_ButtonClick(const QString &key);
    void kiesModus(bool bewerken);

    qint32 lSpelerNummer = 0;
    QTreeWidget *ListView1 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *Text1 = nullptr;
};

} // namespace sw
