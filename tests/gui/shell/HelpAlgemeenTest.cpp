// The help browser: contents, index, search with marks, tabs, printout, the missing help file, and
// the toggle state it gives back to the main window.
#include "gui/shell/CommandFixture.h"
#include "platform/RecordingPrinter.h"
#include "records/SmallRecords.h"
#include "shell/HelpBestand.h"
#include "shell/frmHelpAlgemeen.h"
#include "support/TestEnv.h"
#include "support/WindowHelpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>

using swtest::child;

namespace {

// One help record as the test writes it: a title, a text and up to five keywords, which
// writeHelpFile pads with empty strings or cuts to exactly five slots.
struct Topic {
    QString title;
    QString text;
    QStringList keywords;
};

// Forty topics: the first few with texts the cases need, the rest plain.
QList<Topic> standardTopics()
{
    // The first five topics carry what the cases check. Topic 1 has trailing blanks, a CRLF and
    // two empty keywords. Topic 2 holds moyenne, ronde and Spelers in its text. Topic 3 has
    // "Spelers" only in its title and keyword. Topic 4 has SPELERS in capitals and the words a, b,
    // c, d. Topic 5 holds moyenne alone.
    QList<Topic> t = {
        {"Welkomsscherm   ",
         "Maak eerst een backup.\r\nDe BACKUP van de competitie staat in de map.   ",
         {"Backup, competitie", "a, backup", "Map", "", ""}},
        {"Gebruik knoppen",
         "De moyenne van elke ronde; moyenne en ronde samen. Ook Spelers.",
         {"moyenne", "Ronde"}},
        {"Spelers titel", "Alleen tekst zonder dat woord.", {"Spelersregel"}},
        {"Hoofdletters", "SPELERS in hoofdletters, met a, b, c, d erin.", {}},
        {"Alleen moyenne", "Alleen moyenne hier.", {}},
    };
    // Topic 6 has 60 short lines "r1" to "r60", one line of 50 "woord " and one unbroken run of
    // 150 'x'. The printout test needs these to force wrapping and a second page.
    QString lang;
    for (int i = 1; i <= 60; ++i)
        lang += QStringLiteral("r%1\r\n").arg(i);
    lang += QStringLiteral("woord ").repeated(50) + QStringLiteral("\r\n") + QString(150, QLatin1Char('x'));
    t.push_back({"Lange tekst", lang, {}});
    // The number is taken before push_back, so it equals the record's own position: the first
    // filler is "Onderwerp 7" and the last is "Onderwerp 40".
    while (t.size() < 40)
        t.push_back({QStringLiteral("Onderwerp %1").arg(t.size() + 1),
                     QStringLiteral("Tekst %1").arg(t.size() + 1),
                     {}});
    return t;
}

// Records are numbered from 1 in list order and written back to back. Forty topics times five
// keyword slots give the 200 index entries. If the open fails, ASSERT_TRUE leaves this void helper
// early and nothing is written.
void writeHelpFile(const QString &path, const QList<Topic> &topics)
{
    QByteArray bytes;
    for (qsizetype k = 0; k < topics.size(); ++k) {
        sw::HelpOnderwerp r;
        r.Nummer = qint16(k + 1);
        r.Titel = topics[k].title;
        r.Tekst = topics[k].text;
        for (int i = 1; i <= 5; ++i)
            r.Trefwoord(i) = i <= topics[k].keywords.size() ? topics[k].keywords[i - 1] : QString();
        bytes += r.toBytes();
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Gives the item texts from top to bottom, so a whole list can be compared in one EXPECT.
QStringList texts(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Declaring env before window means the window is destroyed first and env last, because members
// are destroyed in reverse order. So the window never outlives the recorders it reports to.
class HelpBrowserTest : public ::testing::Test
{
protected:
    // The help file is written before the window is built. The test without a file finds an empty
    // index right after open.
    void open(bool withFile = true)
    {
        if (withFile)
            writeHelpFile(sw::helpBestandPad(), standardTopics());
        window = std::make_unique<sw::frmHelpAlgemeen>();
        window->show();
        tv1 = child<QTreeWidget>(window.get(), "tv1");
        list1 = child<QListWidget>(window.get(), "List1");
        list2 = child<QListWidget>(window.get(), "List2");
        title = child<QLabel>(window.get(), "Label2");
        pane = child<QTextEdit>(window.get(), "RichTextBox1");
        tabs = child<QTabBar>(window.get(), "TabStrip1");
    }

    // A real mouse click on the tab's centre goes through the tab bar's own click handling.
    // setCurrentIndex would not react when the tab is already current, and one case needs exactly
    // that click.
    void clickTab(int index) { QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center()); }

    // The scroll comes first so visualItemRect lies inside the viewport. Without it, a click on a
    // low entry among the 200 index items would land outside the visible area.
    void clickItem(QListWidget *list, QListWidgetItem *item)
    {
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }

    // Scrolls the node into view first, for the same reason as clickItem.
    void clickNode(QTreeWidgetItem *node)
    {
        tv1->scrollToItem(node);
        QTest::mouseClick(tv1->viewport(), Qt::LeftButton, {}, tv1->visualItemRect(node).center());
    }

    // Looks under the single root for the chapter with this text, then for the leaf inside it. The
    // chapter is expanded so the leaf gets a visible rect. Returns nullptr when no such leaf
    // exists.
    QTreeWidgetItem *leaf(const QString &chapter, const QString &text)
    {
        QTreeWidgetItem *root = tv1->topLevelItem(0);
        for (int c = 0; c < root->childCount(); ++c)
            if (root->child(c)->text(0) == chapter)
                for (int l = 0; l < root->child(c)->childCount(); ++l)
                    if (root->child(c)->child(l)->text(0) == text) {
                        root->child(c)->setExpanded(true);
                        return root->child(c)->child(l);
                    }
        return nullptr;
    }

    // Switches to the search tab only when Frame1 is hidden, because every tab click clears the
    // shown topic. Tests that search twice would otherwise lose state between searches.
    void search(const QString &words)
    {
        if (!child<QWidget>(window.get(), "Frame1")->isVisible())
            clickTab(2);
        child<QLineEdit>(window.get(), "Text1")->setText(words);
        child<QPushButton>(window.get(), "Command1")->click();
    }

    // Finds the action by object name among the toolbar's children. A missing name fails with the
    // key in the message.
    void toolbar(const char *key)
    {
        QAction *a =
            child<QToolBar>(window.get(), "Toolbar1")->findChild<QAction *>(QString::fromLatin1(key));
        ASSERT_TRUE(a) << key;
        a->trigger();
    }

    swtest::TestEnv env;
    std::unique_ptr<sw::frmHelpAlgemeen> window;
    QTreeWidget *tv1 = nullptr;
    QListWidget *list1 = nullptr;
    QListWidget *list2 = nullptr;
    QLabel *title = nullptr;
    QTextEdit *pane = nullptr;
    QTabBar *tabs = nullptr;
};

} // namespace

TEST_F(HelpBrowserTest, OpensOnTheCollapsedContentsAndShowsTheTopicOfAClickedLeaf)
{
    open();
    EXPECT_EQ(window->windowTitle(), "Help algemeen");
    EXPECT_TRUE(tv1->isVisible());
    EXPECT_FALSE(list1->isVisible());
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->tabText(0), "Inhoud");
    EXPECT_EQ(tabs->tabToolTip(1), "Help op index");

    // One root, "Inhoud", holds the eleven chapters; only the root starts expanded.
    ASSERT_EQ(tv1->topLevelItemCount(), 1);
    QTreeWidgetItem *root = tv1->topLevelItem(0);
    EXPECT_EQ(root->text(0), "Inhoud");
    EXPECT_TRUE(root->isExpanded());
    QStringList chapters;
    int leaves = 0;
    for (int c = 0; c < root->childCount(); ++c) {
        chapters << root->child(c)->text(0);
        EXPECT_FALSE(root->child(c)->isExpanded());
        leaves += root->child(c)->childCount();
    }
    EXPECT_EQ(chapters, QStringList({"Inleiding", "Menu Bestand", "Menu Ledenbeheer", "Menu Disciplines",
                                     "Menu Uitslagen", "Menu Overzichten", "Menu Planning",
                                     "Menu Spelersbeheer", "Menu Moyennes", "Menu Diversen", "Printen"}));
    // Forty leaves for forty records; the leaf's position is the record number.
    EXPECT_EQ(leaves, 40);

    // The tree addresses topics by record position: the sixth leaf is record 6; titles and texts
    // are shown right-trimmed.
    clickNode(leaf("Inleiding", "Welkomsscherm"));
    EXPECT_EQ(title->text(), "Welkomsscherm");
    EXPECT_EQ(pane->toPlainText(), "Maak eerst een backup.\nDe BACKUP van de competitie staat in de map.");
    clickNode(leaf("Menu Bestand", "Open competitie"));
    EXPECT_EQ(title->text(), "Lange tekst");
    // The last leaf of the last chapter is record 40.
    clickNode(leaf("Printen", "Algemeen"));
    EXPECT_EQ(title->text(), "Onderwerp 40");

    // The root and a chapter leave the topic as it was.
    clickNode(root);
    clickNode(root->child(3));
    EXPECT_EQ(title->text(), "Onderwerp 40");
    EXPECT_EQ(pane->toPlainText(), "Tekst 40");
    // Reading from an existing file raises no message box.
    EXPECT_TRUE(env.messages.log().isEmpty());
}

TEST_F(HelpBrowserTest, IndexListsEveryKeywordAndSelectsItsWordInTheText)
{
    open();
    clickTab(1);
    ASSERT_TRUE(list1->isVisible());
    // 40 records × 5 slots = 200 entries, and the empty slots are kept as entries.
    ASSERT_EQ(list1->count(), 200);
    const QStringList entries = texts(list1);
    // Empty entries sort to the top. Only 6 slots are filled (3 in topic 1, 2 in topic 2, 1 in
    // topic 3), so 194 are blank. The filled ones follow in case-insensitive order.
    const qsizetype blanks = entries.count(QString());
    EXPECT_EQ(blanks, 200 - 6);
    EXPECT_EQ(entries.mid(blanks),
              QStringList({"a, backup", "Backup, competitie", "Map", "moyenne", "Ronde", "Spelersregel"}));

    struct Case {
        const char *entry;
        QString title;
        QString selected; // empty: nothing selected
        int start;
    };
    // For "Backup, competitie" the word "Backup" is first found in lowercase at position 15 of
    // "Maak eerst een backup.". For "Ronde", "De moyenne van elke ronde" puts "ronde" at 20.
    const Case cases[] = {
        // Before the first comma, found without regard to case and inside longer words.
        {"Backup, competitie", "Welkomsscherm", "backup", 15},
        // A comma at position 2: the whole entry, which the text does not hold.
        {"a, backup", "Welkomsscherm", "", -1},
        {"Ronde", "Gebruik knoppen", "ronde", 20},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        clickItem(list1, list1->findItems(QString::fromLatin1(c.entry), Qt::MatchExactly).first());
        EXPECT_EQ(title->text(), c.title);
        EXPECT_EQ(pane->textCursor().selectedText(), c.selected);
        // A start of -1 marks the case where nothing is selected, so no position is checked.
        if (c.start >= 0) {
            EXPECT_EQ(pane->textCursor().selectionStart(), c.start);
        }
    }
    // An empty entry at the top shows its topic too.
    clickItem(list1, list1->item(0));
    EXPECT_FALSE(title->text().isEmpty());
}

TEST_F(HelpBrowserTest, SearchListsTheTopicsWhoseTextHoldsAllWords)
{
    open();
    // Every trimmed title in record order: the expected hits when the field holds no word at all.
    QStringList all;
    for (const Topic &t : standardTopics())
        all << t.title.trimmed();
    struct Case {
        const char *field;
        QStringList hits;
        std::array<QString, 3> words;
    };
    // Hits come in record order. The stored words are trimmed, as " ronde" becomes "ronde". Only
    // topic 4 holds the literal "c, d".
    const Case cases[] = {
        // The text only, whatever the case; never a word that stands only in a title or keyword.
        {"spelers", {"Gebruik knoppen", "Hoofdletters"}, {"spelers", "", ""}},
        {"moyenne, ronde", {"Gebruik knoppen"}, {"moyenne", "ronde", ""}},
        // An empty second word ends the test.
        {"moyenne,,ronde", {"Gebruik knoppen", "Alleen moyenne"}, {"moyenne", "", "ronde"}},
        // Everything after the second comma is the third word, comma and blank included.
        {"a, b, c, d", {"Hoofdletters"}, {"a", "b", "c, d"}},
        {"   ", all, {"", "", ""}},
        {",", all, {"", "", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        search(QString::fromLatin1(c.field));
        EXPECT_EQ(texts(list2), c.hits);
        EXPECT_EQ(window->zoekWoorden(), c.words);
    }
    EXPECT_TRUE(env.messages.log().isEmpty());

    // A search without hits empties the list and shows the first message box of this test.
    search("bestaatniet");
    EXPECT_EQ(list2->count(), 0);
    swtest::expectBox(env.messages, 0, "Geen zoekresultaten gevonden", sw::MsgIcon::None, "Stootwerk");
}

TEST_F(HelpBrowserTest, AHitShowsItsTopicWithEveryWordMarkedRed)
{
    open();
    search("moyenne,,ronde");
    clickItem(list2, list2->item(0));
    EXPECT_EQ(title->text(), "Gebruik knoppen");

    const QString text = pane->toPlainText();
    // Collects the start of every red fragment. A fragment is a run of one format, so each marked
    // word stands as its own fragment between unmarked text.
    QList<int> red;
    for (QTextBlock b = pane->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().foreground().color() == QColor(255, 0, 0)) {
                EXPECT_EQ(f.charFormat().fontWeight(), QFont::Bold);
                red << f.position();
                EXPECT_TRUE(f.text().compare("moyenne", Qt::CaseInsensitive) == 0 ||
                            f.text().compare("ronde", Qt::CaseInsensitive) == 0)
                    << f.text().toStdString();
            }
        }
    // "De moyenne van elke ronde; moyenne en ronde samen.": every occurrence of both words.
    EXPECT_EQ(red, QList<int>({3, 20, 27, 38}));
    // The caret ends at the start of the last occurrence of the last word marked, nothing selected.
    EXPECT_EQ(pane->textCursor().position(), 38);
    EXPECT_FALSE(pane->textCursor().hasSelection());
}

TEST_F(HelpBrowserTest, EveryTabClickClearsTheTopicAndAnEmptySearchBeeps)
{
    open();
    // "moyenne, ronde" matches topic 2 only, giving one hit.
    search("moyenne, ronde");
    clickItem(list2, list2->item(0));
    ASSERT_FALSE(pane->toPlainText().isEmpty());

    // The tab that is already chosen clears as well.
    clickTab(2);
    EXPECT_TRUE(title->text().isEmpty());
    EXPECT_TRUE(pane->toPlainText().isEmpty());
    EXPECT_EQ(list2->count(), 1) << "the hit list keeps its entries";

    // An empty field: hit list and pane empty, the title and the last words kept.
    clickItem(list2, list2->item(0));
    search("");
    EXPECT_EQ(list2->count(), 0);
    EXPECT_TRUE(pane->toPlainText().isEmpty());
    EXPECT_EQ(title->text(), "Gebruik knoppen");
    // These are the words of the earlier "moyenne, ronde" search; the empty field leaves them
    // stored.
    EXPECT_EQ(window->zoekWoorden(), (std::array<QString, 3>{"moyenne", "ronde", ""}));

    clickTab(1);
    // The index tab opens with no entry chosen.
    EXPECT_EQ(list1->currentItem(), nullptr);
    clickTab(0);
    EXPECT_TRUE(tv1->isVisible());
    EXPECT_FALSE(tv1->topLevelItem(0)->child(0)->isExpanded());
}

TEST_F(HelpBrowserTest, WithoutTheHelpFileItOpensEmptyAndEveryReadingActionRefuses)
{
    open(false);
    EXPECT_EQ(list1->count(), 0);
    // The eleven chapters stand without the file; only the index is empty.
    EXPECT_EQ(tv1->topLevelItem(0)->childCount(), 11);
    const QString missing =
        "Help-bestand van Stootwerk niet gevonden !\r\n"
        "Plaats het bestand \"StootwerkHelp.hlp\" terug in de hoofddirectory van dit programma!";
    // Clicking a leaf, searching and printing each give the same critical box, three in all.
    clickNode(leaf("Inleiding", "Welkomsscherm"));
    search("moyenne");
    toolbar("But03");
    ASSERT_EQ(env.messages.log().size(), 3);
    for (int i = 0; i < 3; ++i)
        swtest::expectBox(env.messages, i, missing, sw::MsgIcon::Critical, "Let op!");
    // Printing stops before the print dialog, and neither the window nor the program folder gains
    // a help file.
    EXPECT_EQ(env.printDialog.shown, 0);
    EXPECT_FALSE(QFile::exists(sw::helpBestandPad()));
    EXPECT_FALSE(QFile::exists(env.programFolder() + "StootwerkHelp.hlp"));
}

TEST_F(HelpBrowserTest, PrintoutWrapsLongLinesAndBreaksPages)
{
    open();
    // With no topic shown, printing only warns.
    toolbar("But03");
    swtest::expectBox(env.messages, 0, "U heeft geen helptekst gekozen om te printen!",
                      sw::MsgIcon::Exclamation, "Let op!");
    // Clearing the log lets the next box be checked at index 0.
    env.messages.clear();

    clickNode(leaf("Menu Bestand", "Open competitie"));
    toolbar("But03");
    swtest::expectBox(env.messages, 0, "Helptekst wordt uitgeprint.", sw::MsgIcon::Information, "Gereed");
    const sw::PrintedDocument &doc = env.printers.lastDocument();
    EXPECT_TRUE(doc.ended);
    EXPECT_EQ(doc.pages.first(), sw::PageOrientation::Portrait);

    const sw::PrintedText *kop = doc.findText("Stootwerk Help");
    const sw::PrintedText *onderwerp = doc.findText("Onderwerp: Lange tekst");
    const sw::PrintedText *eerste = doc.findText("r1");
    ASSERT_TRUE(kop && onderwerp && eerste);
    EXPECT_EQ(kop->fontName, "Times New Roman");
    EXPECT_EQ(kop->fontSize, 14);
    EXPECT_TRUE(kop->bold);
    EXPECT_EQ(kop->x, 1000);
    EXPECT_GT(kop->y, 0) << "four empty lines come first";
    EXPECT_EQ(eerste->fontSize, 12);
    EXPECT_FALSE(eerste->bold);
    EXPECT_EQ(eerste->x, 1000);
    // One empty line of size 14 between the heading and the text.
    EXPECT_GT(eerste->y - onderwerp->y, 2 * (onderwerp->y - kop->y) * 0.9);

    // No text runs off the paper: every line fits the width and the height, and the text goes on
    // on a second page.
    EXPECT_GE(doc.pageCount(), 2);
    // Sixty short lines plus the wrapped long lines do not fit one page, so "r60" lands on page 2.
    ASSERT_TRUE(doc.findText("r60"));
    EXPECT_EQ(doc.findText("r60")->page, 2);
    int woorden = 0;
    int xs = 0;
    // A separate printer is used only to measure each printed text in its own font, size and
    // weight.
    sw::RecordingPrinter measure;
    for (const sw::PrintedText &t : doc.texts) {
        measure.setFontName(t.fontName);
        measure.setFontSize(t.fontSize);
        measure.setFontBold(t.bold);
        // No text may reach past x 10000 (one unit of slack for rounding) or below y 14400.
        EXPECT_LE(t.x + measure.textWidth(t.text), 10000 + 1) << t.text.toStdString();
        EXPECT_LE(t.y, 14400);
        woorden += int(t.text.count(QStringLiteral("woord")));
        xs += int(t.text.count(QLatin1Char('x')));
    }
    // All 50 "woord" and all 150 'x' turn up across the printed pieces, so wrapping neither drops
    // nor repeats text.
    EXPECT_EQ(woorden, 50);
    EXPECT_EQ(xs, 150);

    // The same pages on paper, for a person to look at.
    if (!swtest::screenshotFolder().isEmpty()) {
        // A second printout goes to a PDF only when a screenshot folder is set.
        env.printers.pdfFile = swtest::screenshotFolder() + "/help_lange_tekst.pdf";
        toolbar("But03");
    }
}

TEST_F(HelpBrowserTest, HelpTextsOfTheSearchAndTheWindow)
{
    open();
    // Queues a handler that rejects the next modal dialog, runs the action, and returns the text
    // the help dialog was given in sw::sHelpTekst.
    const auto shown = [this](const std::function<void()> &act) {
        env.modal.onNext([](QDialog *d) { d->reject(); });
        act();
        return sw::sHelpTekst;
    };
    // The empty search brings the search tab, with Command3, to the front first.
    search("");
    EXPECT_EQ(
        shown([this] { child<QPushButton>(window.get(), "Command3")->click(); }),
        "U kunt maximaal 3 zoekwoorden, gescheiden door komma's, invoeren.\r\n"
        "Click op Zoek .. en de resultaten worden in de lijst hieronder getoond. Click op het onderwerp in "
        "de lijst dat het meest voldoet aan uw zoekopdracht en de bijbehorende helptekst wordt getoond.");
    EXPECT_EQ(
        shown([this] { toolbar("But05"); }),
        "U kunt naar helponderwerpen zoeken op Inhoud, op Index en via vrije zoekwoorden. Click daarvoor "
        "het gewenste tabblad aan.\r\n"
        "Bij Inhoud clickt u eerst op het onderwerp van uw keuze en daarna op een item van uw keuze.\r\n"
        "Bij Index kunt u op alfabet zoeken naar een key-woord; daarop clicken en de helptekst "
        "verschijnt.\r\n"
        "Bij Zoeken kunt u maximaal 3 woorden ingeven die in de tekst moeten staan.\r\n"
        "\r\n"
        "U kunt met \"Printen\" een snelle afdruk maken van de helptekst.\r\n"
        "U kunt met uw linkermuisknop ook een deel van de tekst selecteren en dan met uw rechtermuisknop "
        "clicken. In het snelmenu dat dan verschijnt kunt u de geselecteerde tekst kopieren en vervolgens "
        "weer plakken in het Kladblok van Windows of iets dergelijks.");
}

namespace {
using cmdtest::CommandTest;
}

// However the browser closes, the menu item loses its check mark and "But12" comes up, so that the
// next F1 opens it again.
TEST_F(CommandTest, HelpBrowserGivesItsToggleBackHoweverItCloses)
{
    programFiles({});
    // Four ways to close it: its own toolbar button But02 (then settle), its frame, the menu item
    // again, and the main toolbar button But12 again.
    const std::function<void()> ways[] = {
        [this] {
            auto *bar = openWindow("frmHelpAlgemeen")->findChild<QToolBar *>("Toolbar1");
            bar->findChild<QAction *>("But02")->trigger();
            settle();
        },
        [this] { closeByItsFrame("frmHelpAlgemeen"); },
        [this] { trigger("mnuHelpAlgemeen"); },
        [this] { trigger("But12"); },
    };
    for (size_t i = 0; i < std::size(ways); ++i) {
        SCOPED_TRACE(i);
        // Even rounds open it from the menu and odd rounds from But12, so each opener is followed
        // by two different ways of closing.
        trigger(i % 2 ? "But12" : "mnuHelpAlgemeen");
        QWidget *help = openWindow("frmHelpAlgemeen");
        ASSERT_TRUE(help);
        // The help window's frame is the MDI subwindow, which opens at this fixed place.
        EXPECT_EQ(help->parentWidget()->pos(), QPoint(47, 33));
        EXPECT_TRUE(marked().count("mnuHelpAlgemeen") && marked().count("But12"));
        // It takes no lock: the other menus stay as they were.
        EXPECT_EQ(disabled(), cmdtest::kOffWithoutCompetition);

        ways[i]();
        EXPECT_TRUE(openWindows().isEmpty());
        EXPECT_TRUE(marked().empty());
    }
}
