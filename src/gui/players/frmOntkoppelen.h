#pragma once

#include "players/SpelersVenster.h"
#include "shell/CompetitieBinding.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace sw {

// "Speler verwijderen": removes a player from the loaded competition together with every result he
// played, on either side. A working window of the players menu: created by its menu command and
// shown with link::toonWerkvenster; however it closes, its unload hands the menu back once.
class frmOntkoppelen : public PlayersWindow
{
    Q_OBJECT

public:
    explicit frmOntkoppelen(QWidget *parent = nullptr);
    ~frmOntkoppelen() override;

    // Creates the window and shows it as a child window of the main window.
    static frmOntkoppelen *open();

private:
    void buildControls();
    void Form_Load();
    void Form_Unload() override;
    void Toolbar1_ButtonClick(const QString &key) override;
    void ListView2_Click(QTreeWidgetItem *item);
    void ListView2_ColumnClick(int column);
    void VulSpelersLijst();

    CompetitieBinding m_binding;
    QTreeWidget *ListView2 = nullptr;
};

} // namespace sw
