/*
 * Helpers and a base window for the players windows. maakLijst builds a read-only single-row list
 * with twips column widths. vulSpelersLijst fills it with one row per player and orders it by
 * surname through sorteer. nummerVan reads a row's number back. geefSpelersbeheerVrij re-enables
 * the players menu when a window closes. PlayersWindow gives each window its toolbar, fixed size
 * and column-click hook, and runs both the toolbar and column-click handlers through runGuarded.
 */
#include "players/SpelersVenster.h"

#include "players/SpelersBestand.h"
#include "records/Speler.h"
#include "shell/FileChecks.h"
#include "shell/ModStootwerk.h"
#include "shell/NameOrder.h"
#include "shell/ShellLink.h"
#include "shell/Twips.h"
#include "shell/WindowParts.h"
#include "widgets/Keyboard.h"

#include <QAction>
#include <QHeaderView>
#include <QLocale>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace sw {
namespace spelersvenster {

QTreeWidget *maakLijst(QWidget *parent, const QString &objectName, const QStringList &captions,
                       const QList<int> &widthsTwips)
{
    auto *lijst = new QTreeWidget(parent);
    lijst->setObjectName(objectName);
    lijst->setColumnCount(static_cast<int>(captions.size()));
    lijst->setHeaderLabels(captions);
    lijst->setRootIsDecorated(false);
    lijst->setUniformRowHeights(true);
    lijst->setAllColumnsShowFocus(true);
    lijst->setSelectionMode(QAbstractItemView::SingleSelection);
    lijst->setSelectionBehavior(QAbstractItemView::SelectRows);
    lijst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Qt's own sorting stays off; column clicks are handled and ordered with sorteer and nameLess
    // instead.
    lijst->setSortingEnabled(false);
    lijst->header()->setSectionsClickable(true);
    lijst->header()->setSectionsMovable(false);
    lijst->header()->setStretchLastSection(true);
    // Widths are rounded down to pixels. Columns beyond the list keep Qt's default, and the last
    // one stretches anyway.
    for (int i = 0; i < widthsTwips.size(); ++i)
        lijst->setColumnWidth(i, twipsToPixelsDown(widthsTwips[i]));
    showCurrentRow(lijst);
    return lijst;
}

void sorteer(QTreeWidget *lijst, int kolom)
{
    QList<QTreeWidgetItem *> rijen;
    // All rows are taken out and put back in sorted order. The sort is stable, so rows with equal
    // text keep their previous relative order.
    while (lijst->topLevelItemCount() > 0)
        rijen.append(lijst->takeTopLevelItem(0));
    std::stable_sort(rijen.begin(), rijen.end(), [&](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
        return nameLess(a->text(kolom), b->text(kolom));
    });
    lijst->addTopLevelItems(rijen);
}

qint32 nummerVan(const QTreeWidgetItem *rij)
{
    // Column 0 holds the six-digit text from ZesCijfers, so "000042" gives 42. Text that is not a
    // number gives 0.
    return rij->text(0).trimmed().toInt();
}

void voegSpelerRijToe(QTreeWidget *lijst, const Speler &s)
{
    lijst->addTopLevelItem(
        new QTreeWidgetItem(QStringList{ZesCijfers(s.Nummer), rtrim(s.Achternaam), rtrim(s.Voorletters),
                                        s.Kadrist == -1 ? QStringLiteral("Kadrist") : QString()}));
}

void vulSpelersLijst(QTreeWidget *lijst)
{
    for (const Speler &s : alleSpelers())
        voegSpelerRijToe(lijst, s);
    // Column 1 is the surname, so the initial order is by surname.
    sorteer(lijst, 1);
}

void geefSpelersbeheerVrij(const QString &eigenItem)
{
    link::setCheckMark(eigenItem, false);
    for (const char *item : {"mnuSpelersToevoegen", "mnuSpelersVerwijderen", "mnuSpelersCheck",
                             "mnuSpelersBondsnummer", "mnuSpelersNaamplaatjes", "mnuSpelersOverzicht"}) {
        const QString naam = QString::fromLatin1(item);
        // The window's own menu item is skipped, so it keeps whatever state it had and only loses
        // its check mark.
        if (naam == eigenItem)
            continue;
        if (QAction *a = link::menuItem(naam))
            a->setEnabled(true);
    }
    // Called after the items are re-enabled, releasing menu block 6.
    link::BlokkeerMenu(6, false);
}

} // namespace spelersvenster

using namespace spelersvenster;

PlayersWindow::PlayersWindow(const QString &objectName, const QString &caption, QWidget *parent)
    : WorkingWindow(objectName, parent)
{
    setWindowTitle(caption);
    setFont(QFont(QStringLiteral("Arial"), 8));
}

QVBoxLayout *PlayersWindow::buildFrame(std::initializer_list<ToolbarButton> buttons)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 0, 4, 4);
    outer->setSpacing(4);
    outer->addWidget(makeToolbar(
        this, buttons, [this](const QString &key) { runGuarded([this, key] { Toolbar1_ButtonClick(key); }); },
        Qt::ToolButtonTextUnderIcon));
    return outer;
}

void PlayersWindow::onColumnClick(QTreeWidget *lijst, const std::function<void(int column)> &handler)
{
    connect(lijst->header(), &QHeaderView::sectionClicked, this,
            [this, handler](int c) { runGuarded([&handler, c] { handler(c + 1); }); });
}

void PlayersWindow::place(int outerWidthTwips)
{
    // Only the outer width varies per window. The height is always 9255 twips, rounded down to
    // pixels, and the window sits at the top-left corner.
    setFixedSize(clientWidth(twipsToPixelsDown(outerWidthTwips)), clientHeight(twipsToPixelsDown(9255)));
    move(0, 0);
}

} // namespace sw
