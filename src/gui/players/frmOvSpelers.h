#pragma once

#include <QWidget>
#include <array>

class QPushButton;
class QTreeWidget;

namespace sw {

class Printer;

// "Overzicht aan competitie gekoppelde spelers": every player of the loaded competition for a
// chosen round, with his caramboles and moyenne in that round and the games he played in the whole
// competition; sortable on three columns and printable. It reads only. A working window of the
// players menu: created by its menu command and shown with link::toonWerkvenster; however it
// closes, its unload hands the menu back once.
class frmOvSpelers : public QWidget
{
    Q_OBJECT

  public:
    explicit frmOvSpelers(QWidget *parent = nullptr);
    ~frmOvSpelers() override;

    // Creates the window and shows it as a child window of the main window.
    static frmOvSpelers *open();

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    void buildControls();
    void Form_Load();
    void Form_Unload();
    void Toolbar1_ButtonClick(const QString &key);
    void Option1_Click(int index);
    void ListView1_ColumnClick(int column);
    void VulOverzicht(qint16 ronde);
    void PrintOverzicht();
    void PrintKolomKoppen(Printer &printer);

    qint16 iRonde = 1;
    bool m_unloaded = false;
    std::array<QPushButton *, 5> Option1{}; // 1 to 4
    QTreeWidget *ListView1 = nullptr;
};

} // namespace sw
