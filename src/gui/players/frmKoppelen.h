#pragma once

#include "shell/CompetitieBinding.h"

#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

namespace sw {

// "Leden koppelen": links members to the loaded competition as players. The left list holds the
// members who may still be linked, the right one the players; a click on a member and Yes append
// his player record. A working window of the players menu: created by its menu command and shown
// with link::toonWerkvenster; however it closes, its unload hands the menu back once.
class frmKoppelen : public QWidget
{
    Q_OBJECT

  public:
    explicit frmKoppelen(QWidget *parent = nullptr);
    ~frmKoppelen() override;

    // Creates the window and shows it as a child window of the main window.
    static frmKoppelen *open();

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    void buildControls();
    void Form_Load();
    void Form_Unload();
    void Toolbar1_ButtonClick(const QString &key);
    void ListView1_Click(QTreeWidgetItem *item);
    void ListView1_ColumnClick(int column);
    void ListView2_ColumnClick(int column);
    void VulSpelersLijst();
    void VulLedenLijst();

    CompetitieBinding m_binding;
    bool m_unloaded = false;
    QTreeWidget *ListView1 = nullptr;
    QTreeWidget *ListView2 = nullptr;
};

} // namespace sw
