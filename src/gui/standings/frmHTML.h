#pragma once

#include "standings/HtmlExport.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QTemporaryDir;

namespace sw
{

// The HTML preview: a fixed sample of the table's layout in which the user picks the text and
// background colours, and the button that writes the fragment of the shown standings and opens
// the save dialog. The fragment is written into a private temporary folder that lives as long as
// this dialog, never into the program folder.
class frmHTML : public QDialog
{
    Q_OBJECT

  public:
    frmHTML(ShownStandings stand, QWidget *parent = nullptr);
    ~frmHTML() override;

  private:
    void buildControls();
    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void kleurVoorbeeld();
    void runGuarded(const std::function<void()> &handler);

    ShownStandings m_stand;
    std::unique_ptr<QTemporaryDir> m_werkmap;

    std::array<QLabel *, 82> Label1{};
    QLabel *Label2 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command5 = nullptr;
};

} // namespace sw
