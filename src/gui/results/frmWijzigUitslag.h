#pragma once

#include "shell/CompetitieBinding.h"
#include "shell/WorkingWindow.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace sw {

// "Uitslagen wijzigen" / "Uitslagen verwijderen" (iUitslagModus 1 / 2): pick a player on the left,
// then one of his stored games on the right, which opens frmWijzig for that record. It writes
// nothing itself. A working window of group 4 in the fixed frame; however it closes, its unload
// gives the results commands and the group lock back once.
class frmWijzigUitslag : public WorkingWindow
{
    Q_OBJECT

public:
    explicit frmWijzigUitslag(QWidget *parent = nullptr);
    ~frmWijzigUitslag() override;

    // The window's outer size, frame and caption included: 14400 x 9255 twips.
    static constexpr int kOuterWidth = 14400 / 15;
    static constexpr int kOuterHeight = 9255 / 15;

    // The results list's columns (0-based), "RecordNr" last.
    enum Column {
        ColDatum,
        ColRonde,
        ColNaam,
        ColCar,
        ColBrt,
        ColHS,
        ColTegenstander,
        ColTegenCar,
        ColTegenHS,
        ColLeeg,
        ColRecordNr
    };

private:
    void buildControls();
    void Form_Load();
    void Form_Unload() override;
    void Toolbar1_ButtonClick(const QString &key);
    void ListView1_ItemClick(QTreeWidgetItem *item);
    void ListView1_ColumnClick(int column);
    void ListView2_ItemClick(QTreeWidgetItem *item);
    void ListView2_ColumnClick(int column);

    QTreeWidget *ListView1 = nullptr;
    QTreeWidget *ListView2 = nullptr;
    CompetitieBinding m_binding;
};

} // namespace sw
