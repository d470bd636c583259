#pragma once

#include "shell/WorkingWindow.h"

#include <QLineF>
#include <array>

class QAbstractButton;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTimer;
class QToolBar;

namespace sw {

// The file the alarm plays: the bell the build makes, beside the program, in the build folder or in
// an installed data folder, whichever has it first; when none has, the one beside the program (the
// sound then stays silent).
QString alarmGeluid();

// "Klok": the time of day as large digits or as a dial with hands, and an alarm that at its minute
// brings the window to the front and rings twice, five seconds apart, then switches itself off. It
// reads and writes no data and takes no window-group lock; "Klok" in the menu "Diversen" carries a
// check mark while it is open.
class frmKlok : public WorkingWindow
{
    Q_OBJECT

public:
    explicit frmKlok(QWidget *parent = nullptr);
    ~frmKlok() override;

    // Creates the window and shows it at its place in the work area.
    static frmKlok *open();

    // The window's fixed size: the fixed frame around it takes its size from this.
    QSize sizeHint() const override { return size(); }

    // The window's outer size, frame and caption included: 4815 x 5505 twips.
    static constexpr int kOuterWidth = 4815 / 15;
    static constexpr int kOuterHeight = 5505 / 15;

    // The timers' ticks. The timers call them; a test calls them with the clock it set.
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();

    // A hand of the dial, Line1 to Line5, in twips from the top left of the analog display.
    QLineF lijn(int index) const { return Line[size_t(index)]; }

private:
    void buildControls();
    QWidget *buildDigital();
    QWidget *buildAnalog();
    void Form_Load();
    void Form_Unload() override;
    void Toolbar1_ButtonClick(const QString &key);
    void ToonTijd();
    void VScroll1_Change(int index);
    void Option1_Click();
    void speelAlarm();

    // The time of day last read, as the digits and the dial use it.
    int iUurTiental = 0, iUurEenheid = 0, iMinuutTiental = 0, iMinuutEenheid = 0;
    int iUren = 0, iMinuten = 0, iSeconden = 0;
    // The alarm time taken when the alarm was switched on.
    std::array<int, 4> aAlarm{};

    std::array<QLineF, 6> Line{}; // 1 to 5

    QToolBar *Toolbar1 = nullptr;
    QPushButton *Command1 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QWidget *dial = nullptr;
    std::array<QLabel *, 5> Label2{};
    std::array<QLabel *, 4> Label3{};
    std::array<QScrollBar *, 4> VScroll1{};
    std::array<QAbstractButton *, 2> Option1{};
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
    QTimer *Timer3 = nullptr;
};

} // namespace sw
