#pragma once

#include "shell/WorkingWindow.h"

#include <QList>
#include <array>

class QCheckBox;
class QLabel;
class QRadioButton;
class QTreeWidget;

namespace sw {

class Printer;

// "Overzicht leden": every member of the members file in one table, with the address data or the
// moyennes whose boxes are ticked, sortable on any column and printable as shown. It only reads
// the members file, afresh at every tick. A working window of the members menu in a fixed frame;
// however it closes, its unload hands the members commands and lock group 2 back once.
class frmLeden : public WorkingWindow
{
    Q_OBJECT

public:
    explicit frmLeden(QWidget *parent = nullptr);
    ~frmLeden() override;

    // Outer size, frame and caption included: 14400 x 9255 twips.
    static constexpr int kOuterWidth = 14400 / 15;
    static constexpr int kOuterHeight = 9255 / 15;

private:
    void buildControls();
    void Form_Load();
    void Form_Unload() override;
    void Toolbar1_ButtonClick(const QString &key);
    void Check1_Click(int index);
    void Option1_Click(int index);
    void ListView1_ColumnClick(int column);
    void VulLijst();
    void DrukOverzicht();
    void kleurBoxen();

    std::array<QCheckBox *, 21> Check1{};
    std::array<QLabel *, 2> Label1{};
    std::array<QRadioButton *, 2> Option1{};
    QTreeWidget *ListView1 = nullptr;
    // The boxes whose columns the table shows, in column order (from 2 on).
    QList<int> m_boxen;
};

} // namespace sw
