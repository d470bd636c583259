#pragma once

#include "records/Fields.h"

#include <QHash>
#include <QImage>
#include <QMainWindow>
#include <memory>

class QAction;
class QLabel;
class QMdiArea;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolBar;

namespace sw {

class cLogo;
class PictureBox;

// The main window: menus, toolbar with the round chooser and the club logo, the painted side bar,
// the status bar, and the area that holds the working windows. Other windows reach it through
// Hoofd.h.
class mdiHoofd : public QMainWindow
{
    Q_OBJECT
public:
    explicit mdiHoofd(QWidget *parent = nullptr);
    ~mdiHoofd() override;

    QAction *menuItem(const QString &name) const { return m_items.value(name); }
    QAction *toolButton(const QString &key) const { return m_buttons.value(key); }
    QMdiArea *mdiArea() const { return m_mdi; }

    // The two states and the group lock.
    void ToonGeladenCompetitie();
    void SluitCompetitie();
    void BlokkeerMenu(qint16 iGroep, bool bBlokkeer);

    // The club logo: "Stootwerk_logo.bmp" of the program folder, if there is one.
    void ToonClubLogo();
    // A logo picture held in Picture3 and shown in Image1, sized by its long side.
    void showLogo(const QImage &picture);
    void clearImage1();
    const QImage &Picture3() const { return m_picture3; }
    // Image1's place in its 540 x 540 frame, in twips (empty: no logo shown).
    QRect image1Twips() const { return m_image1Twips; }

    // Status bar panels 1 to 3 (panel 2: its text; its picture is statusPanel2Image).
    QString statusPanelText(int panel) const;
    int statusPanel2Image() const { return m_panel2Image; }
    void setStatusPanel3(const QString &text);
    // Panel 1 shows today's date; a timer calls this so that it stays current.
    void updateDatePanel();

    cLogo &sideBarPainter() { return *m_logo; }

    // --- Events of the window ---
    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void Option1_Click(int index);
    void Command1_Click();
    void Toolbar1_DblClick();

    // --- Commands (mdiHoofdCommands.cpp) ---
    void mnuBestandNieuw_Click();
    void mnuBestandOpen_Click();
    void mnuBestandRestore_Click();
    void mnuBestandBackup_Click();
    void mnuBestandSluiten_Click();
    void mnuBestandExit_Click();

    void mnuLedenNieuw_Click();
    void mnuLedenWijzig_Click();
    void mnuLedenDelete_Click();
    void mnuLedenOverzicht_Click();
    void mnuLedenEtiket_Click();
    void mnuLedenBackup_Click();
    void mnuLedenRestore_Click();

    void mnuDisciplinesOverzicht_Click();

    void mnuUitslagenInvoer_Click();
    void mnuUitslagenWijzig_Click();
    void mnuUitslagenDelete_Click();

    void mnuOverzichtenStand_Click();
    void mnuOverzichtenMatrix_Click();
    void mnuOverzichtenSpeler_Click();
    void mnuOverzichtenDatum_Click();

    void mnuPlanningAvond_Click();

    void mnuSpelersToevoegen_Click();
    void mnuSpelersVerwijderen_Click();
    void mnuSpelersCheck_Click();
    void mnuSpelersBondsnummer_Click();
    void mnuSpelersNaamplaatjes_Click();
    void mnuSpelersOverzicht_Click();

    void mnuMoyenneAanpassen_Click();
    void mnuMoyenneAanpassenRonde1_Click();

    void mnuDiversenClubnaam_Click();
    void mnuDiversenLogo_Click();
    void mnuDiversenKlok_Click();
    void mnuDiversenCompOverzicht_Click();
    void mnuDiversenCompWijzig_Click();
    void mnuDiversenBondstabelNormaal_Click();
    void mnuDiversenBondstabelRecreanten_Click();

    void mnuHelpAlgemeen_Click();
    void mnuHelpWebsite_Click();
    void mnuHelpInfo_Click();
    void mnuDiversenLicence_Click();

    // A click on a toolbar button; check buttons have already changed their pressed state.
    void Toolbar1_ButtonClick(const QString &key);

    // The round chooser's option buttons, numbered 1 to 4.
    Arr1<QRadioButton *, 4> Option1;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildRoundChooser();
    void buildStatusBar();
    void setStatusPanel2(int image, const QString &text);
    void selectRound(int index);
    void setChooserVisible(bool visible);
    void runUnloadOnce();

    QHash<QString, QAction *> m_items;
    QHash<QString, QAction *> m_buttons;
    QMdiArea *m_mdi = nullptr;
    QToolBar *m_toolbar = nullptr;
    PictureBox *m_picture1 = nullptr;
    QWidget *m_picture2 = nullptr;
    QAction *m_picture2Action = nullptr;
    QWidget *m_picture4 = nullptr;
    QLabel *m_image1 = nullptr;
    QImage m_picture3;
    QRect m_image1Twips;
    QLabel *m_panel1 = nullptr;
    QLabel *m_panel2Picture = nullptr;
    QLabel *m_panel2Text = nullptr;
    QLabel *m_panel3 = nullptr;
    int m_panel2Image = 0;
    QTimer *m_dateTimer = nullptr;
    std::unique_ptr<cLogo> m_logo;
    bool m_unloaded = false;
};

} // namespace sw
