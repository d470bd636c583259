#pragma once

#include "shell/WorkingWindow.h"
#include "standings/HtmlExport.h"

#include <array>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolBar;
class QTreeWidget;

namespace sw
{

struct Standings;

// The standings window: the standings of the loaded competition over the chosen rounds, normal or
// on the basis of matchpoints, recomputed from the files at every change. Its toolbar prints them
// and exports them as HTML, both from what the list shows. Closing it however it happens runs
// Form_Unload once, which gives the main window back its overview commands and lifts the lock of
// window group 5.
class frmStand : public WorkingWindow
{
    Q_OBJECT

  public:
    explicit frmStand(QWidget *parent = nullptr);
    ~frmStand() override;

    // Creates the window and shows it as a working window of the main window. The opening command
    // has run its file checks and taken the lock before.
    static frmStand *open();

    // The standings as shown: the list's rows, the round labels and the labels below the list.
    ShownStandings shownStandings() const;

    // The window's outer size, frame and caption included: 14400 x 9255 twips.
    static constexpr int kOuterWidth = 14400 / 15;
    static constexpr int kOuterHeight = 9255 / 15;

  private:
    void buildControls();
    void Form_Load();
    void Form_Unload() override;
    void Toolbar1_ButtonClick(const QString &key);
    void Toolbar1_ButtonMenuClick(const QString &key);
    void Combo1_Click();
    void Command2_Click();

    qint16 RondeMasker();
    void ZetPlustekens();
    void BerekenEnToon();
    void ToonStand(const Standings &stand);
    void WisStand();

    QToolBar *Toolbar1 = nullptr;
    std::array<QAction *, 5> rondeKnop{}; // 1 to 4: "But09" to "But12"
    QAction *But14 = nullptr;
    QWidget *Picture1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QComboBox *Combo1 = nullptr;
    QLabel *Label3 = nullptr;
    std::array<QLabel *, 5> Label4{}; // 1 to 4
    std::array<QLabel *, 5> Label5{}; // 2 to 4
    QTreeWidget *ListView1 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLabel *Label7 = nullptr;
    QPushButton *Command2 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label9 = nullptr;
    QPushButton *Command1 = nullptr;
};

} // namespace sw
