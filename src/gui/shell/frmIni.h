#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace sw
{

// The welcome screen, shown modally once at start-up. It offers to reopen the competition that
// "Stootwerk.ini" names or to go on to the main window with nothing loaded. How it was left is
// kept in iVervolg (0 main window, 1 reopening failed, 2 loaded) for its own unload, which puts
// the main window into the matching state.
class frmIni : public QDialog
{
    Q_OBJECT

  public:
    explicit frmIni(QWidget *parent = nullptr);
    ~frmIni() override;

    // Shows the welcome screen through the modal runner and returns when it has unloaded.
    static void toon(QWidget *parent = nullptr);

    // The window's outer size, frame and caption included: 5925 x 6360 twips.
    static constexpr int kOuterWidth = 5925 / 15;
    static constexpr int kOuterHeight = 6360 / 15;

    void done(int result) override;

  protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

  private:
    void buildControls();
    void Form_Activate();
    void Form_Unload();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void runGuarded(const std::function<void()> &handler);

    bool m_shown = false;
    bool m_leaving = false; // a result is set: activation must not reset it any more
    bool m_unloaded = false;

    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Picture1 = nullptr;
};

} // namespace sw
