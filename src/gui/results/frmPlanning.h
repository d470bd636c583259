#pragma once

#include "results/AvondPlanning.h"
#include "shell/WorkingWindow.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolBar;
class QTreeWidget;
class QWidget;

namespace sw {

// "Planning speelavond": proposes for one club evening and one round which present players meet
// whom, at which table and as which game of that table, and prints it. It stores nothing; the plan
// is lost when the window closes. A working window of group 3: the opening command has checked the
// files, set the check mark, held "But11" down and taken the lock; its unload gives them back.
class frmPlanning : public WorkingWindow
{
    Q_OBJECT

public:
    explicit frmPlanning(QWidget *parent = nullptr);
    ~frmPlanning() override;

    // Creates the window and shows it in the fixed frame at the top left of the work area.
    static frmPlanning *open();

    // The window's fixed size: the fixed frame around it takes its size from this.
    QSize sizeHint() const override { return size(); }

    // The window's outer size at load, frame and caption included: 7650 x 9255 twips.
    static constexpr int kOuterWidth = 7650 / 15;
    static constexpr int kOuterHeight = 9255 / 15;

    // The plan last made (empty before the first).
    const Planning &planning() const { return m_plan; }

private:
    void buildControls();
    QWidget *buildInputFrame();
    QWidget *buildPlanFrame();
    void Form_Load();
    void Form_Unload() override;
    void Toolbar1_ButtonClick(const QString &key);
    void Combo3_Click();
    void ListView2_ColumnClick(int column);
    void Command1_Click(int index);
    void Command2_Click();
    void ToonIndeling();
    void PrintPlanning();
    // The window's outer size in twips; the fixed frame follows.
    void setOuterSize(int widthTwips, int heightTwips);

    qint16 iPlanRonde = 1;
    qint16 iAantalLijst = 0;
    qint16 iAantalAanwezig = 0;
    qint16 iAantalTafels = 0;
    qint16 iPartijenPerTafel = 0;
    Planning m_plan;

    QToolBar *Toolbar1 = nullptr;
    std::array<QGroupBox *, 11> Frame1{}; // 0 plan, 1 to 9 tables, 10 input
    QComboBox *Combo1 = nullptr;
    QComboBox *Combo2 = nullptr;
    QComboBox *Combo3 = nullptr;
    QLabel *Label2 = nullptr;
    std::array<QPushButton *, 6> Command1{}; // 2 to 5
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QTreeWidget *ListView2 = nullptr;
    std::array<QTreeWidget *, 10> ListView1{}; // 1 to 9
};

} // namespace sw
