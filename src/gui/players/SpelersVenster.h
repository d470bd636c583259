#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace sw {

struct Speler;

// What the working windows of the players menu have in common: their report lists, their toolbar,
// the hand-back of the menu at unload and the error report of a handler.
namespace spelersvenster {

// The client area of a child window with the classic fixed frame (4-pixel border, 26-pixel
// caption), for the outer size in twips.
int clientWidth(int twips);
int clientHeight(int twips);

// A list in report view: one row per record, whole rows selected, headers clickable; the window
// sorts it itself (see sorteer).
QTreeWidget *maakLijst(QWidget *parent, const QString &objectName, const QStringList &captions,
                       const QList<int> &widthsTwips);

// Sorts the rows on the text of a column (0-based), ascending, alphabetically without regard to
// case, keeping the present order among equal texts.
void sorteer(QTreeWidget *lijst, int kolom);

// The member number of a row, read back from its "Nr" text.
qint32 nummerVan(const QTreeWidgetItem *rij);

// A row of a players list: "Nr", "Naam", "VL", "Bijzonderheden".
void voegSpelerRijToe(QTreeWidget *lijst, const Speler &s);

// A toolbar along the top with buttons by key; a click calls onClick with the key.
struct Knop {
    QString key;
    QString caption;
    int standardIcon; // QStyle::StandardPixmap
};
QToolBar *maakWerkbalk(QWidget *parent, const QList<Knop> &knoppen,
                       const std::function<void(const QString &key)> &onClick);

// The help box with this text.
void toonHelp(const QString &tekst);

// Runs an event handler; a failure in it ends the handler with the error report naming the window.
void guarded(const QString &venster, const std::function<void()> &handler);

// What every players window gives back when it unloads: its own menu item loses the check mark,
// the other items of the players menu are enabled again, and the lock of window group 6 is lifted.
void geefSpelersbeheerVrij(const QString &eigenItem);

// Closes the window, with its frame when it has one.
void sluit(QWidget *venster);

// Lines joined by CR LF, as message and help texts are.
QString regels(std::initializer_list<const char *> lines);

} // namespace spelersvenster
} // namespace sw
