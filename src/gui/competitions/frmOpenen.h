#pragma once

#include "shell/Twips.h"
#include "shell/WorkingWindow.h"

class QPushButton;
class QToolBar;

namespace sw {

class FolderBrowser;

// Opening an existing competition: the user picks its settings file with the drive, folder and
// file lists; "Openen" checks it and loads it. A working window of window group 1. Its unload
// gives the main window back its state: the loaded competition when one was opened, else the file
// commands as they were before the command.
class frmOpenen : public WorkingWindow
{
    Q_OBJECT
public:
    explicit frmOpenen(QWidget *parent = nullptr);
    ~frmOpenen() override;

    FolderBrowser *browser() const { return m_browser; }

    // 6735 x 9255 twips with the frame.
    static int clientAreaWidth() { return clientWidth(twipsToPixels(6735)); }
    static int clientAreaHeight() { return clientHeight(twipsToPixels(9255)); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void Form_Load();
    void Form_Unload() override;
    void Dir1_Change(const QString &folder);
    void finishChangeIn(const QString &folder);
    void File1_Click(const QString &fileName);
    void Command2_Click(); // "Cancel"
    void Command3_Click(); // "Openen"

    QToolBar *Toolbar1 = nullptr;
    FolderBrowser *m_browser = nullptr;
    // The folder whose stopped change could not be finished when it was shown: the user has heard
    // so once, and opening a competition there only views it.
    QString m_toldNotFinished;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
};

} // namespace sw
