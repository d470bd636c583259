#pragma once

#include "shell/WorkingWindow.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolBar;

namespace sw {

struct Lid;

// The member window: add (iLidModus 1), change (2) or delete (3) members. The command that opens
// it sets iLidModus first; the window reads it while it loads and keeps that mode until it closes.
// It is a working window for a QMdiSubWindow (fixed frame without minimise and maximise buttons,
// at the top left of the area); closing it however it happens runs Form_Unload once, which hands
// the members commands and the group lock back to the main window through LedenHooks.
class frmLidNieuw : public WorkingWindow
{
    Q_OBJECT

  public:
    explicit frmLidNieuw(QWidget *parent = nullptr);
    ~frmLidNieuw() override;

    // The window's outer size, frame and caption included: 6600 x 9255 twips.
    static constexpr int kOuterWidth = 6600 / 15;
    static constexpr int kOuterHeight = 9255 / 15;

  private:
    void buildControls();
    void Form_Load();
    void Form_Unload() override;
    void Combo3_Click();
    void Command1_Click(int index);
    void Command2_Click();
    void Command3_Click();
    void Toolbar1_ButtonClick(const QString &key);
    void WisVelden();

    void saveNew();
    void saveChange();
    void saveDelete();
    bool kadristCheck();
    void fillRecord(Lid &r) const;
    void fillChooser();
    int chosenRecord();
    void refuse(const QString &text, QWidget *focus);
    void refuseStaleChoice();
    void showHelp(const QString &text);

    int m_mode = 1;
    qint32 lGekozenNummer = 0;

    QToolBar *Toolbar1 = nullptr;
    QTabWidget *TabStrip1 = nullptr;
    QLabel *lblKiesLid = nullptr;
    QComboBox *Combo3 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLineEdit *Text3 = nullptr;
    QLineEdit *Text4 = nullptr;
    QLineEdit *Text5 = nullptr;
    QLineEdit *Text6 = nullptr;
    QLineEdit *Text7 = nullptr;
    QLineEdit *Text8 = nullptr;
    QLineEdit *Text9 = nullptr;
    std::array<QLineEdit *, 13> Text10{}; // 1 to 12, by discipline
    std::array<QLineEdit *, 13> Text11{};
    std::array<QRadioButton *, 7> Option1{};
    std::array<QPushButton *, 6> Command1{}; // 0, 1, 4 and 5 exist
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QWidget *frameExtra = nullptr;
    QGroupBox *frameKadrist = nullptr;
    QGroupBox *frameMoyenne = nullptr;
};

} // namespace sw
