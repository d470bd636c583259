#pragma once

#include "shell/WorkingWindow.h"

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabBar;
class QTextEdit;
class QToolBar;
class QTreeWidget;
class QWidget;

namespace sw {

class Printer;

// "Help algemeen": the program's help topics, found through a contents tree, an index of
// keywords or a search for up to three words, shown with their title and printed on request. A
// working window without lock, opened and closed by its menu item (F1) and toolbar button; its
// unload hands the check mark and the button back. It reads the help file that comes with the
// program and never writes it.
class frmHelpAlgemeen : public WorkingWindow
{
    Q_OBJECT

public:
    explicit frmHelpAlgemeen(QWidget *parent = nullptr);
    ~frmHelpAlgemeen() override;

    // Creates the window and shows it in its fixed frame inside the main window.
    static frmHelpAlgemeen *open();

    // The words of the last search (empty at first).
    const std::array<QString, 3> &zoekWoorden() const { return sZoekWoord; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void Form_Load();
    void Form_Unload() override;
    void VulInhoud();
    void MarkeerWoord(const QString &woord);

    void Toolbar1_ButtonClick(const QString &key);
    void TabStrip1_Click(int index);
    void tv1_Click();
    void List1_Click();
    void List2_Click();
    void Command1_Click();
    void Command3_Click();

    // The file test of every action that reads the help file: false after its message.
    bool helpBestandAanwezig();
    void toonOnderwerp(int nummer);
    void PrintHelptekst(Printer &p);

    std::array<QString, 3> sZoekWoord;

    QToolBar *Toolbar1 = nullptr;
    QTabBar *TabStrip1 = nullptr;
    QTreeWidget *tv1 = nullptr;
    QListWidget *List1 = nullptr;
    QWidget *Frame1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command3 = nullptr;
    QListWidget *List2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QTextEdit *RichTextBox1 = nullptr;
};

} // namespace sw
