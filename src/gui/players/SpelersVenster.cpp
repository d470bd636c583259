#include "players/SpelersVenster.h"

#include "records/AppError.h"
#include "records/Speler.h"
#include "shell/ModStootwerk.h"
#include "shell/ErrorReport.h"
#include "shell/ShellLink.h"

#include <QAction>
#include <QCollator>
#include <QHeaderView>
#include <QLocale>
#include <QMdiSubWindow>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>

#include <algorithm>
#include <exception>

namespace sw::spelersvenster {

namespace {
constexpr int kTwipsPerPixel = 15;
} // namespace

int clientWidth(int twips)
{
    return twips / kTwipsPerPixel - 2 * 4;
}
int clientHeight(int twips)
{
    return twips / kTwipsPerPixel - 2 * 4 - 26;
}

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
    lijst->setSortingEnabled(false);
    lijst->header()->setSectionsClickable(true);
    lijst->header()->setSectionsMovable(false);
    lijst->header()->setStretchLastSection(true);
    for (int i = 0; i < widthsTwips.size(); ++i)
        lijst->setColumnWidth(i, widthsTwips[i] / kTwipsPerPixel);
    return lijst;
}

void sorteer(QTreeWidget *lijst, int kolom)
{
    QCollator collator(QLocale(QLocale::Dutch, QLocale::Netherlands));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QList<QTreeWidgetItem *> rijen;
    while (lijst->topLevelItemCount() > 0)
        rijen.append(lijst->takeTopLevelItem(0));
    std::stable_sort(rijen.begin(), rijen.end(), [&](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
        return collator.compare(a->text(kolom), b->text(kolom)) < 0;
    });
    lijst->addTopLevelItems(rijen);
}

qint32 nummerVan(const QTreeWidgetItem *rij)
{
    return rij->text(0).trimmed().toInt();
}

void voegSpelerRijToe(QTreeWidget *lijst, const Speler &s)
{
    lijst->addTopLevelItem(
        new QTreeWidgetItem(QStringList{ZesCijfers(s.Nummer), rtrim(s.Achternaam), rtrim(s.Voorletters),
                                        s.Kadrist == -1 ? QStringLiteral("Kadrist") : QString()}));
}

QToolBar *maakWerkbalk(QWidget *parent, const QList<Knop> &knoppen,
                       const std::function<void(const QString &key)> &onClick)
{
    auto *balk = new QToolBar(parent);
    balk->setObjectName(QStringLiteral("Toolbar1"));
    balk->setIconSize(QSize(20, 20));
    balk->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const Knop &k : knoppen) {
        QAction *a = balk->addAction(
            parent->style()->standardIcon(static_cast<QStyle::StandardPixmap>(k.standardIcon)), k.caption);
        a->setObjectName(k.key);
        a->setToolTip(k.caption);
        QObject::connect(a, &QAction::triggered, parent, [onClick, key = k.key] { onClick(key); });
    }
    return balk;
}

void toonHelp(const QString &tekst)
{
    sHelpTekst = tekst;
    link::ToonHelp();
}

void guarded(const QString &venster, const std::function<void()> &handler)
{
    sw::guarded(venster, handler);
}

void geefSpelersbeheerVrij(const QString &eigenItem)
{
    link::setCheckMark(eigenItem, false);
    for (const char *item : {"mnuSpelersToevoegen", "mnuSpelersVerwijderen", "mnuSpelersCheck",
                             "mnuSpelersBondsnummer", "mnuSpelersNaamplaatjes", "mnuSpelersOverzicht"}) {
        const QString naam = QString::fromLatin1(item);
        if (naam == eigenItem)
            continue;
        if (QAction *a = link::menuItem(naam))
            a->setEnabled(true);
    }
    link::BlokkeerMenu(6, false);
}

void sluit(QWidget *venster)
{
    // Inside its frame the window closes with the frame, so that no empty frame is left behind.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(venster->parentWidget()))
        sub->close();
    else
        venster->close();
}

QString regels(std::initializer_list<const char *> lines)
{
    QStringList out;
    for (const char *l : lines)
        out << QString::fromUtf8(l);
    return out.join(QStringLiteral("\r\n"));
}

} // namespace sw::spelersvenster
