#pragma once

#include <QDialog>
#include <functional>

class QGroupBox;
class QListWidget;
class QPushButton;
class QToolBar;

namespace sw
{

class FolderBrowser;
class Zip;
struct RestorePlan;

// The restore dialog: extracts a competition archive (iBackupSoort 1) into a folder the user picks
// and offers to open that competition, or a members archive (any other value) into the program
// folder. The command sets iBackupSoort and shows it modally; it changes nothing in the main
// window except by opening the restored competition.
class frmRestore : public QDialog
{
    Q_OBJECT

  public:
    explicit frmRestore(QWidget *parent = nullptr);
    ~frmRestore() override;

    // Shows the dialog for iBackupSoort through the modal runner.
    static void toon(QWidget *parent = nullptr);

    // The dialog's outer size, frame and caption included: 14310 x 8775 twips, 7245 wide for
    // the members file.
    static constexpr int kOuterWidth = 14310 / 15;
    static constexpr int kOuterWidthLeden = 7245 / 15;
    static constexpr int kOuterHeight = 8775 / 15;

    FolderBrowser *bron() const { return m_bron; } // Drive1, Dir1, File1
    FolderBrowser *doel() const { return m_doel; } // Drive2, Dir2, File2

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

  private:
    void buildControls();
    void Form_Load();
    void Command1_Click();
    void Toolbar1_ButtonClick(const QString &key);
    void openRestored(const RestorePlan &plan);
    void runGuarded(const std::function<void()> &handler);

    qint16 m_soort = 1;
    bool m_placed = false;

    Zip *m_zip = nullptr;
    FolderBrowser *m_bron = nullptr;
    FolderBrowser *m_doel = nullptr;
    QToolBar *Toolbar1 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QGroupBox *Frame3 = nullptr;
    QListWidget *List1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
};

} // namespace sw
