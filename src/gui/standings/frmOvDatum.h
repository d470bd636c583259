#pragma once

#include "shell/WorkingWindow.h"

#include <QDate>

class QDateEdit;
class QLabel;
class QPushButton;
class QToolBar;
class QTreeWidget;

namespace sw {

class Printer;

// "Overzicht uitslagen op datum (c.q. speelavond)": every game of the loaded competition played on
// one date, both players side by side, in round order; printable. The list is rebuilt from the
// results file whenever a date is chosen (picked in the calendar or typed and confirmed). It reads
// only. However it closes, its unload gives the main window back its overview commands and lifts
// the lock of window group 5.
class frmOvDatum : public WorkingWindow
{
    Q_OBJECT

public:
    explicit frmOvDatum(QWidget *parent = nullptr);
    ~frmOvDatum() override;

    // Creates the window and shows it in a fixed frame at the top left of the main window.
    static frmOvDatum *open();

    // The date whose games the list shows.
    QDate getoondeDatum() const { return m_datum; }

    // A date chosen in the picker: the list is rebuilt for it.
    void DTPicker1_CloseUp();

private:
    void buildControls();
    void Form_Load();
    void Form_Unload() override;
    void Toolbar1_ButtonClick(const QString &key);
    void ListView1_ColumnClick(int column);
    void PrintDatumOverzicht();
    void PrintDatumKolommen(Printer &p);

    QDate m_datum;
    QToolBar *Toolbar1 = nullptr;
    QDateEdit *DTPicker1 = nullptr;
    QPushButton *Command1 = nullptr;
    QLabel *Label2 = nullptr;
    QTreeWidget *ListView1 = nullptr;
};

} // namespace sw
