#pragma once

#include "shell/WindowParts.h"
#include "shell/WorkingWindow.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class QWidget;

namespace sw {

struct Speler;

// What the working windows of the players menu have in common: their report lists, their toolbar
// and the hand-back of the menu at unload.
namespace spelersvenster {

// A list in report view: one row per record, whole rows selected, headers clickable, a current row
// shown while it holds the focus; the window sorts it itself (see sorteer).
QTreeWidget *maakLijst(QWidget *parent, const QString &objectName, const QStringList &captions,
                       const QList<int> &widthsTwips);

// Sorts the rows on the text of a column (0-based), ascending, alphabetically without regard to
// case, keeping the present order among equal texts.
void sorteer(QTreeWidget *lijst, int kolom);

// The member number of a row, read back from its "Nr" text.
qint32 nummerVan(const QTreeWidgetItem *rij);

// A row of a players list: "Nr", "Naam", "VL", "Bijzonderheden".
void voegSpelerRijToe(QTreeWidget *lijst, const Speler &s);

// Every player of the loaded competition as a row, sorted on the name.
void vulSpelersLijst(QTreeWidget *lijst);

// What every players window gives back when it unloads: its own menu item loses the check mark,
// the other items of the players menu are enabled again, and the lock of window group 6 is lifted.
void geefSpelersbeheerVrij(const QString &eigenItem);

} // namespace spelersvenster


// A working window of the players menu: its caption and font, the toolbar along the top, its size
// and place, and its event handlers run under the error report.
class PlayersWindow : public WorkingWindow
{
protected:
    PlayersWindow(const QString &objectName, const QString &caption, QWidget *parent);

    // The window's layout with a toolbar of these buttons along the top; a click on one goes to
    // Toolbar1_ButtonClick with its key.
    QVBoxLayout *buildFrame(std::initializer_list<ToolbarButton> buttons);
    virtual void Toolbar1_ButtonClick(const QString &key) = 0;

    // A click on a column header of the list goes to the handler with the column, 1-based.
    void onColumnClick(QTreeWidget *lijst, const std::function<void(int column)> &handler);

    // The window at the top left of the work area, at its outer width in twips.
    void place(int outerWidthTwips);
};
} // namespace sw
