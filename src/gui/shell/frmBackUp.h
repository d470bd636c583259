#pragma once

#include "shell/WorkingWindow.h"

#include <array>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolBar;

namespace sw
{

class FolderBrowser;
class Zip;
class BackupNameValidator;

// The backup window: a zip archive of the loaded competition (iBackupSoort 1) or of the members
// file (any other value), under a name the user types, in a folder the user picks. The command
// that opens it sets iBackupSoort first; the window keeps that kind until it closes. Closing it,
// however it happens, runs Form_Unload once, which gives the main window its commands back.
class frmBackUp : public WorkingWindow
{
    Q_OBJECT

  public:
    explicit frmBackUp(QWidget *parent = nullptr);
    ~frmBackUp() override;

    // Creates the window for iBackupSoort and shows it as a working window.
    static frmBackUp *toon();

    // The window's outer size, frame and caption included: 7050 x 9255 twips.
    static constexpr int kOuterWidth = 7050 / 15;
    static constexpr int kOuterHeight = 9255 / 15;
    static constexpr int kMaxNaam = 25;

    FolderBrowser *folderBrowser() const { return m_browser; }

  private:
    void buildControls();
    void Form_Load();
    void Form_Unload() override;
    void File1_Click(const QString &fileName);
    void Command1_Click();
    void Toolbar1_ButtonClick(const QString &key);

    qint16 m_soort = 1;

    Zip *m_zip = nullptr;
    FolderBrowser *m_browser = nullptr; // Drive1, Dir1 and File1
    BackupNameValidator *m_nameValidator = nullptr;
    QToolBar *Toolbar1 = nullptr;
    std::array<QLabel *, 6> Label2{};
    QLabel *Label1 = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *Text1 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
};

} // namespace sw
