#pragma once

#include "shell/CompetitieBinding.h"

#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

namespace sw {

// "Speler verwijderen": removes a player from the loaded competition together with every result he
// played, on either side. A working window of the players menu: created by its menu command and
// shown with link::toonWerkvenster; however it closes, its unload hands the menu back once.
class frmOntkoppelen : public QWidget
{
    Q_OBJECT

  public:
    explicit frmOntkoppelen(QWidget *parent = nullptr);
    ~frmOntkoppelen() override;

    // Creates the window and shows it as a child window of the main window.
    static frmOntkoppelen *open();

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    void buildControls();
    void Form_Load();
    void Form_Unload();
    void Toolbar1_ButtonClick(const QString &key);
    void ListView2_Click(QTreeWidgetItem *item);
    void ListView2_ColumnClick(int column);
    void VulSpelersLijst();

    CompetitieBinding m_binding;
    bool m_unloaded = false;
    QTreeWidget *ListView2 = nullptr;
};

} // namespace sw
