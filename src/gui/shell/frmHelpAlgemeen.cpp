/*
 * Help browser with three ways to reach a topic in the help file: a fixed contents tree, an index
 * of keywords and a free-text search. Form_Load reads every topic's five keywords into the index,
 * fills the tree from kInhoud and shows the contents tab. Each tab click clears the shown topic
 * and shows that tab's pane. Whichever way a topic is chosen, toonOnderwerp reads it by number
 * into rHelpOnderwerp and fills the title and the text pane. The index then selects the keyword,
 * and the search marks each search word. The printout prints the shown title and text, wrapped and
 * paged.
 */
#include "shell/frmHelpAlgemeen.h"

#include "platform/MessageService.h"
#include "platform/Printout.h"
#include "shell/CommandWindows.h"
#include "shell/HelpBestand.h"
#include "shell/ModStootwerk.h"
#include "shell/NameOrder.h"
#include "shell/Twips.h"
#include "shell/WindowParts.h"
#include "widgets/Keyboard.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace sw {

namespace {

// --- Texts of the help browser ---

const QString kPlaats = QStringLiteral("frmHelpAlgemeen");
const QString kCaption = QStringLiteral("Help algemeen");

// Shown by helpBestandAanwezig each time an action finds the help file missing.
const QString kBestandWeg =
    crlfLines({"Help-bestand van Stootwerk niet gevonden !",
               "Plaats het bestand \"StootwerkHelp.hlp\" terug in de hoofddirectory van dit programma!"});
const QString kGeenTreffers = QStringLiteral("Geen zoekresultaten gevonden");
const QString kNietsTePrinten = QStringLiteral("U heeft geen helptekst gekozen om te printen!");
const QString kGereed = QStringLiteral("Helptekst wordt uitgeprint.");

const QString kHelpZoeken = crlfLines(
    {"U kunt maximaal 3 zoekwoorden, gescheiden door komma's, invoeren.",
     "Click op Zoek .. en de resultaten worden in de lijst hieronder getoond. Click op het onderwerp in de "
     "lijst dat het meest voldoet aan uw zoekopdracht en de bijbehorende helptekst wordt getoond."});

const QString kHelpVenster = crlfLines(
    {"U kunt naar helponderwerpen zoeken op Inhoud, op Index en via vrije zoekwoorden. "
     "Click daarvoor het gewenste tabblad aan.",
     "Bij Inhoud clickt u eerst op het onderwerp van uw keuze en daarna op een item van uw keuze.",
     "Bij Index kunt u op alfabet zoeken naar een key-woord; daarop clicken en de helptekst verschijnt.",
     "Bij Zoeken kunt u maximaal 3 woorden ingeven die in de tekst moeten staan.", "",
     "U kunt met \"Printen\" een snelle afdruk maken van de helptekst.",
     "U kunt met uw linkermuisknop ook een deel van de tekst selecteren en dan met uw rechtermuisknop "
     "clicken. In het snelmenu dat dan verschijnt kunt u de geselecteerde tekst kopieren en vervolgens "
     "weer plakken in het Kladblok van Windows of iets dergelijks."});

// The contents: eleven chapters and their forty topics; a leaf's record number is its place in
// this order.
struct Blad {
    // One contents leaf with its chapter. Leaves of a chapter must follow each other, because
    // VulInhoud starts a new chapter node whenever chapterKey changes.
    const char *key;
    const char *text;
    const char *chapterKey;
    const char *chapterText;
};
// A leaf's topic number is its index plus 1, as tv1_Click works it out: A1 is number 1, B1 is 5
// and L1 is 40.
constexpr Blad kInhoud[] = {
    {"A1", "Welkomsscherm", "A", "Inleiding"},
    {"A2", "Gebruik knoppen", "A", "Inleiding"},
    {"A3", "Gebruik help", "A", "Inleiding"},
    {"A4", "Leden en Spelers", "A", "Inleiding"},
    {"B1", "Nieuwe competitie", "B", "Menu Bestand"},
    {"B2", "Open competitie", "B", "Menu Bestand"},
    {"B3", "Restore competitie", "B", "Menu Bestand"},
    {"B4", "Backup competitie", "B", "Menu Bestand"},
    {"B5", "Sluit competitie", "B", "Menu Bestand"},
    {"B6", "Programma Afsluiten", "B", "Menu Bestand"},
    {"C1", "Nieuw lid invoeren", "C", "Menu Ledenbeheer"},
    {"C2", "Wijzig lid", "C", "Menu Ledenbeheer"},
    {"C3", "Verwijder lid", "C", "Menu Ledenbeheer"},
    {"C4", "Overzicht leden", "C", "Menu Ledenbeheer"},
    {"C5", "Etiketten printen", "C", "Menu Ledenbeheer"},
    {"C6", "Backup leden", "C", "Menu Ledenbeheer"},
    {"C7", "Restore leden", "C", "Menu Ledenbeheer"},
    {"D1", "Overzicht", "D", "Menu Disciplines"},
    {"E1", "Uitslagen Invoeren", "E", "Menu Uitslagen"},
    {"E2", "Uitslagen Wijzigen", "E", "Menu Uitslagen"},
    {"E3", "Uitslagen Verwijderen", "E", "Menu Uitslagen"},
    {"F1", "Stand", "F", "Menu Overzichten"},
    {"F2", "Matrix", "F", "Menu Overzichten"},
    {"F3", "Uitslagen per speler", "F", "Menu Overzichten"},
    {"F4", "Uitslagen op datum", "F", "Menu Overzichten"},
    {"G1", "Maak avondplanning", "G", "Menu Planning"},
    {"I1", "Speler toevoegen", "I", "Menu Spelersbeheer"},
    {"I2", "Speler verwijderen", "I", "Menu Spelersbeheer"},
    {"I3", "Check op wijzigingen", "I", "Menu Spelersbeheer"},
    {"I4", "Naamplaatjes printen", "I", "Menu Spelersbeheer"},
    {"I5", "Overzicht gekoppelde spelers", "I", "Menu Spelersbeheer"},
    {"J1", "Moyennes aanpassen na ronde", "J", "Menu Moyennes"},
    {"J2", "Moyenne aanpassen in ronde_1", "J", "Menu Moyennes"},
    {"K1", "Clubnaam invoeren", "K", "Menu Diversen"},
    {"K2", "Clublogo laden", "K", "Menu Diversen"},
    {"K3", "Klok", "K", "Menu Diversen"},
    {"K4", "Overzicht competitie", "K", "Menu Diversen"},
    {"K5", "Competitiegegevens wijzigen", "K", "Menu Diversen"},
    {"K6", "Bondstabel", "K", "Menu Diversen"},
    {"L1", "Algemeen", "L", "Printen"},
};

// Tree nodes carry their key here: H for the root, a chapter letter, or a leaf key.
constexpr int kKeyRole = Qt::UserRole;
constexpr int kNummerRole = Qt::UserRole; // list entries carry their topic's Nummer

// --- Look ---

constexpr int kLeft = 700;
// Place and outer size in twips; open converts the place and buildControls the size.
constexpr int kTop = 500;
constexpr int kOuterWidth = 11115;
constexpr int kOuterHeight = 7380;

// The printout: text from 1000 twips right of the printable area's left edge, wrapped before
// kRechterRand and broken to a new page before kOnderRand. The figures fit the printable area of
// both A4 and Letter paper.
constexpr double kLinkerKantlijn = 1000;
// The wrap width is 10000 - 1000 = 9000 twips.
constexpr double kRechterRand = 10000;
// A line whose bottom would pass kOnderRand goes to a new page, which starts kBovenRandVervolg
// twips down.
constexpr double kOnderRand = 14400;
constexpr double kBovenRandVervolg = 720;

// A paragraph cut into lines no wider than width: at blanks, and a word that is wider on its own
// inside the word.
QStringList afbreken(const Printer &p, const QString &alinea, double width)
{
    // Example: for "aa bb" where "aa bb" is too wide, "aa" becomes the first line when "bb" does
    // not fit after it, and "bb" is pushed at the end, giving two lines.
    QStringList lines;
    QString line;
    const auto fitsWidth = [&](const QString &t) { return p.textWidth(t) <= width; };
    const QStringList words = alinea.split(QLatin1Char(' '));
    for (qsizetype i = 0; i < words.size(); ++i) {
        QString word = words[i];
        // The first word gets no blank before it. An empty paragraph yields one empty line, so
        // blank lines in the text stay in the printout.
        const QString candidate = i == 0 ? word : line + QLatin1Char(' ') + word;
        if (fitsWidth(candidate)) {
            line = candidate;
            continue;
        }
        // For the first word, line holds nothing yet, so no empty line is pushed ahead of it.
        if (i > 0)
            lines << line;
        line.clear();
        // Each cut takes the longest left part that fits, trying from one character short of the
        // whole word downward. For example, a 10-character word of which 4 fit gives lines of 4
        // and 4, and its last 2 characters start the next line.
        while (!fitsWidth(word)) {
            qsizetype n = word.size() - 1;
            while (n > 1 && !fitsWidth(word.left(n)))
                --n;
            lines << word.left(n);
            word = word.mid(n);
        }
        line = word;
    }
    // The last line is always pushed, even when it is empty.
    lines << line;
    return lines;
}

} // namespace

frmHelpAlgemeen::frmHelpAlgemeen(QWidget *parent) : WorkingWindow(kPlaats, parent)
{
    setWindowTitle(kCaption);
    buildControls();
    runGuarded([this] { Form_Load(); });
}

frmHelpAlgemeen::~frmHelpAlgemeen()
{
    // unloadOnce here gives Form_Unload its run when the window is deleted rather than closed.
    unloadOnce();
}

frmHelpAlgemeen *frmHelpAlgemeen::open()
{
    auto *window = new frmHelpAlgemeen;
    // The window is moved to kLeft, kTop in twips before it is shown.
    window->move(twipsToPixels(kLeft), twipsToPixels(kTop));
    return showWorkingWindow(window, WindowFrame::FixedMinimise);
}

void frmHelpAlgemeen::buildControls()
{
    setFixedSize(clientWidth(twipsToPixels(kOuterWidth)), clientHeight(twipsToPixels(kOuterHeight)));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 0, 4, 6);
    outer->setSpacing(4);

    Toolbar1 =
        makeToolbar(this,
                    {{"But02", "Sluiten", QStyle::SP_DialogCloseButton},
                     {"But03", "Printen", QStyle::SP_FileIcon},
                     {"But05", "Help", QStyle::SP_MessageBoxQuestion}},
                    [this](const QString &key) { runGuarded([this, key] { Toolbar1_ButtonClick(key); }); });
    outer->addWidget(Toolbar1);

    auto *body = new QHBoxLayout;
    body->setSpacing(8);
    outer->addLayout(body, 1);

    // Left: the tabs over the pane that belongs to the chosen one.
    auto *left = new QVBoxLayout;
    left->setSpacing(0);
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setExpanding(false);
    TabStrip1->addTab(QStringLiteral("Inhoud"));
    TabStrip1->addTab(QStringLiteral("Index"));
    TabStrip1->addTab(QStringLiteral("Zoeken"));
    TabStrip1->setTabToolTip(0, QStringLiteral("Help op inhoud"));
    TabStrip1->setTabToolTip(1, QStringLiteral("Help op index"));
    left->addWidget(TabStrip1);

    tv1 = new QTreeWidget(this);
    tv1->setObjectName(QStringLiteral("tv1"));
    tv1->setHeaderHidden(true);
    // The filter on the tree's viewport sees every mouse release there; eventFilter acts on it.
    tv1->viewport()->installEventFilter(this);
    left->addWidget(tv1, 1);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    left->addWidget(List1, 1);

    Frame1 = new QWidget(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    {
        auto *v = new QVBoxLayout(Frame1);
        v->setContentsMargins(0, 6, 0, 0);
        auto *row = new QHBoxLayout;
        Text1 = new QLineEdit(Frame1);
        Text1->setObjectName(QStringLiteral("Text1"));
        row->addWidget(Text1, 1);
        Command3 = helpButton(QStringLiteral("Command3"), Frame1);
        Command3->setFixedSize(screenPixels(26), screenPixels(26));
        row->addWidget(Command3);
        v->addLayout(row);
        Command1 = new QPushButton(QStringLiteral("Zoek ..."), Frame1);
        Command1->setObjectName(QStringLiteral("Command1"));
        v->addWidget(Command1, 0, Qt::AlignLeft);
        List2 = new QListWidget(Frame1);
        List2->setObjectName(QStringLiteral("List2"));
        v->addWidget(List2, 1);
        Label1 = new QLabel(QStringLiteral("Click op onderwerp om helptekst te tonen"), Frame1);
        Label1->setObjectName(QStringLiteral("Label1"));
        Label1->setWordWrap(true);
        v->addWidget(Label1);
    }
    left->addWidget(Frame1, 1);
    body->addLayout(left, 0);
    // The four left-hand widgets share one width of 3900 twips, so switching panes does not move
    // the text pane.
    for (QWidget *w : {static_cast<QWidget *>(TabStrip1), static_cast<QWidget *>(tv1),
                       static_cast<QWidget *>(List1), Frame1})
        w->setFixedWidth(twipsToPixels(3900));

    // Right: the shown topic.
    auto *right = new QVBoxLayout;
    right->setSpacing(4);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFrameShape(QFrame::Box);
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    Label2->setMinimumHeight(screenPixels(26));
    right->addWidget(Label2);
    RichTextBox1 = new QTextEdit(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    // Nothing typed here is ever kept, so the pane only shows; selecting and copying stay.
    RichTextBox1->setReadOnly(true);
    RichTextBox1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RichTextBox1->setAcceptRichText(false);
    // The keyword the index finds stays visible while the index keeps the focus.
    QPalette pal = RichTextBox1->palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                 pal.color(QPalette::Active, QPalette::HighlightedText));
    RichTextBox1->setPalette(pal);
    right->addWidget(RichTextBox1, 1);
    body->addLayout(right, 1);

    // A chapter shows its opened picture while it is expanded.
    connect(tv1, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *item) {
        item->setIcon(0, style()->standardIcon(QStyle::SP_DirOpenIcon));
    });
    connect(tv1, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem *item) {
        item->setIcon(0, style()->standardIcon(QStyle::SP_DirClosedIcon));
    });
    // Every click on a tab, the chosen one too.
    connect(TabStrip1, &QTabBar::tabBarClicked, this, [this](int index) {
        // tabBarClicked gives -1 for a click beside the tabs; that click is ignored.
        if (index >= 0)
            runGuarded([this, index] { TabStrip1_Click(index); });
    });
    connect(List1, &QListWidget::itemClicked, this, [this] { runGuarded([this] { List1_Click(); }); });
    connect(List2, &QListWidget::itemClicked, this, [this] { runGuarded([this] { List2_Click(); }); });
    enterClicksRow({List1, List2});
    enterClicksRow(tv1, [this] { runGuarded([this] { tv1_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { runGuarded([this] { Command1_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { runGuarded([this] { Command3_Click(); }); });
}

bool frmHelpAlgemeen::eventFilter(QObject *watched, QEvent *event)
{
    // Any click in the tree, also on a chapter's arrow or beside the nodes, acts on the node
    // selected at that moment.
    if (watched == tv1->viewport() && event->type() == QEvent::MouseButtonRelease)
        runGuarded([this] { tv1_Click(); });
    // The event is never swallowed: the tree still gets the release after tv1_Click has run.
    return WorkingWindow::eventFilter(watched, event);
}

// --- Load and unload ---

void frmHelpAlgemeen::Form_Load()
{
    // The index is rebuilt from the file on each load. Without the file it stays empty, but the
    // contents tree is still filled.
    List1->clear();
    const QString pad = helpBestandPad();
    if (BestandBestaat(pad)) {
        struct Entry {
            QString text;
            qint16 nummer;
        };
        QList<Entry> entries;
        for (const HelpOnderwerp &r : leesHelpBestand(pad)) {
            // rHelpOnderwerp is left holding the last record read.
            rHelpOnderwerp = r;
            // All five keyword slots are taken, empty ones included, so every topic gives exactly
            // five entries.
            for (int i = 1; i <= 5; ++i)
                entries.push_back({rtrim(r.Trefwoord(i)), r.Nummer});
        }
        // Alphabetical without regard to case; equal keywords of different topics stay apart.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry &a, const Entry &b) { return nameLess(a.text, b.text); });
        for (const Entry &e : entries) {
            auto *item = new QListWidgetItem(e.text, List1);
            // The entry keeps its topic's number, which List1_Click passes to toonOnderwerp.
            item->setData(kNummerRole, int(e.nummer));
        }
    }
    // The contents tab opens with the tree shown, the other panes hidden and the topic cleared.
    VulInhoud();
    TabStrip1->setCurrentIndex(0);
    tv1->show();
    List1->hide();
    Frame1->hide();
    Label2->clear();
    RichTextBox1->clear();
}

void frmHelpAlgemeen::Form_Unload()
{
    link::setCheckMark(QStringLiteral("mnuHelpAlgemeen"), false);
    raiseToolButton(QStringLiteral("But12"));
}

// Rebuilds the tree: a root named Inhoud with key H, one chapter node per run of equal chapterKey
// in kInhoud, and one leaf per entry keyed by its own key. Chapters start closed; the root is
// expanded so they show.
void frmHelpAlgemeen::VulInhoud()
{
    tv1->clear();
    const QIcon chapter = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QIcon chapterOpen = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon topic = style()->standardIcon(QStyle::SP_FileIcon);
    auto *root = new QTreeWidgetItem(tv1, QStringList{QStringLiteral("Inhoud")});
    root->setData(0, kKeyRole, QStringLiteral("H"));
    QTreeWidgetItem *current = nullptr;
    for (const Blad &b : kInhoud) {
        // A chapter key that came back after another chapter would start a second node.
        if (!current || current->data(0, kKeyRole).toString() != QLatin1String(b.chapterKey)) {
            current = new QTreeWidgetItem(root, QStringList{QString::fromUtf8(b.chapterText)});
            current->setData(0, kKeyRole, QString::fromLatin1(b.chapterKey));
            current->setIcon(0, chapter);
        }
        auto *leaf = new QTreeWidgetItem(current, QStringList{QString::fromUtf8(b.text)});
        leaf->setData(0, kKeyRole, QString::fromLatin1(b.key));
        leaf->setIcon(0, topic);
    }
    root->setIcon(0, chapterOpen);
    root->setExpanded(true);
}

// --- Showing a topic ---

bool frmHelpAlgemeen::helpBestandAanwezig()
{
    // Checked again before each action that reads the file, so the message shows every time the
    // file is missing, not only at load.
    if (BestandBestaat(helpBestandPad()))
        return true;
    msgBox(kBestandWeg, MsgButtons::OK, MsgIcon::Critical, sMeldingTitel);
    return false;
}

void frmHelpAlgemeen::toonOnderwerp(int nummer)
{
    // A topic the file does not hold shows nothing rather than ending anything.
    const auto r = zoekHelpOnderwerp(helpBestandPad(), nummer);
    // An empty record clears both the title and the pane.
    rHelpOnderwerp = r ? *r : HelpOnderwerp{};
    Label2->setText(rtrim(rHelpOnderwerp.Titel));
    // The pane holds one character per line break, so positions found in its text are its own.
    QString tekst = rtrim(rHelpOnderwerp.Tekst);
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    RichTextBox1->setPlainText(tekst);
}

// Marks every place woordPosities finds, in red bold, in the pane's own text. The cursor ends
// unselected at the start of the last mark; with no hits it stays where it was. The marks last
// until setPlainText refills the pane.
void frmHelpAlgemeen::MarkeerWoord(const QString &woord)
{
    const QString text = RichTextBox1->toPlainText();
    QTextCharFormat mark;
    mark.setForeground(QColor(255, 0, 0));
    mark.setFontWeight(QFont::Bold);
    QTextCursor cursor = RichTextBox1->textCursor();
    for (const qsizetype pos : woordPosities(text, woord)) {
        cursor.setPosition(int(pos));
        cursor.setPosition(int(pos + woord.size()), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(mark);
        cursor.setPosition(int(pos));
    }
    RichTextBox1->setTextCursor(cursor);
}

// --- Events ---

void frmHelpAlgemeen::Toolbar1_ButtonClick(const QString &key)
{
    if (key == QLatin1String("But02")) {
        closeWindow();
    } else if (key == QLatin1String("But03")) {
        // Printing needs both the help file and some text in the pane.
        if (!helpBestandAanwezig())
            return;
        if (RichTextBox1->toPlainText().isEmpty()) {
            msgBox(kNietsTePrinten, MsgButtons::OK, MsgIcon::Exclamation, sMeldingTitel);
            return;
        }
        // Portrait, in Times New Roman. runPrintout calls PrintHelptekst to fill the printer.
        PrintoutOptions printout;
        printout.place = kPlaats;
        printout.doneText = kGereed;
        printout.orientation = PageOrientation::Portrait;
        printout.fontName = QStringLiteral("Times New Roman");
        runPrintout(printout, [this](Printer &p) { PrintHelptekst(p); });
    } else if (key == QLatin1String("But05")) {
        showHelp(kHelpVenster);
    }
}

void frmHelpAlgemeen::TabStrip1_Click(int index)
{
    // Every tab click, on the current tab too, clears the topic. The contents tab also rebuilds
    // the tree, which collapses its chapters again.
    RichTextBox1->clear();
    Label2->clear();
    switch (index) {
    case 0:
        List1->hide();
        Frame1->hide();
        tv1->show();
        VulInhoud();
        break;
    case 1:
        tv1->hide();
        Frame1->hide();
        // The index and search tabs leave the index with no current row, so the next click on an
        // entry is a fresh selection.
        List1->clearSelection();
        List1->setCurrentRow(-1);
        List1->show();
        break;
    case 2:
        tv1->hide();
        List1->clearSelection();
        List1->setCurrentRow(-1);
        List1->hide();
        Frame1->show();
        break;
    default:
        break;
    }
}

// The file check comes first, so any click in the tree reports a missing file. Only a selected
// leaf matches a key in kInhoud; the root, a chapter or no selection leaves lTeller at 0 and shows
// nothing.
void frmHelpAlgemeen::tv1_Click()
{
    if (!helpBestandAanwezig())
        return;
    lTeller = 0;
    // currentItem can remain set after the selection is cleared, so the node must also be
    // selected.
    if (const QTreeWidgetItem *node = tv1->currentItem(); node && node->isSelected()) {
        const QString key = node->data(0, kKeyRole).toString();
        for (int i = 0; i < int(std::size(kInhoud)); ++i)
            if (key == QLatin1String(kInhoud[i].key))
                lTeller = i + 1;
    }
    if (lTeller == 0)
        return;
    toonOnderwerp(lTeller);
}

void frmHelpAlgemeen::List1_Click()
{
    const QListWidgetItem *entry = List1->currentItem();
    if (!entry || !entry->isSelected())
        return;
    if (!helpBestandAanwezig())
        return;
    toonOnderwerp(entry->data(kNummerRole).toInt());
    // trefwoordZoekterm turns the index text into the word looked for. The first place it is found
    // is then selected, and the palette set in buildControls keeps that selection visible while
    // the list has the focus.
    const QString woord = trefwoordZoekterm(entry->text());
    const QList<qsizetype> hits = woordPosities(RichTextBox1->toPlainText(), woord);
    if (hits.isEmpty())
        return;
    QTextCursor cursor = RichTextBox1->textCursor();
    cursor.setPosition(int(hits.first()));
    cursor.setPosition(int(hits.first() + woord.size()), QTextCursor::KeepAnchor);
    RichTextBox1->setTextCursor(cursor);
}

void frmHelpAlgemeen::Command1_Click()
{
    if (!helpBestandAanwezig())
        return;
    List2->clear();
    RichTextBox1->clear();
    // With empty input, the list and the pane are already cleared before the beep.
    if (Text1->text().isEmpty()) {
        QApplication::beep();
        return;
    }
    // sZoekWoord keeps the split words so that List2_Click can mark them later.
    sZoekWoord = splitsZoekwoorden(Text1->text());
    for (const HelpOnderwerp &r : leesHelpBestand(helpBestandPad())) {
        rHelpOnderwerp = r;
        if (!isZoekTreffer(r.Tekst, sZoekWoord))
            continue;
        // Each hit is listed by title and carries its topic's number for List2_Click.
        auto *item = new QListWidgetItem(rtrim(r.Titel), List2);
        item->setData(kNummerRole, int(r.Nummer));
    }
    if (List2->count() == 0)
        msgBox(kGeenTreffers, MsgButtons::OK, MsgIcon::None, kProgrammaTitel);
}

void frmHelpAlgemeen::List2_Click()
{
    const QListWidgetItem *entry = List2->currentItem();
    if (!entry || !entry->isSelected() || List2->count() == 0)
        return;
    if (!helpBestandAanwezig())
        return;
    toonOnderwerp(entry->data(kNummerRole).toInt());
    // Each non-empty search word is marked in turn, on top of the earlier marks.
    for (const QString &woord : sZoekWoord)
        if (!woord.isEmpty())
            MarkeerWoord(woord);
}

void frmHelpAlgemeen::Command3_Click()
{
    showHelp(kHelpZoeken);
}

// --- Printout ---

void frmHelpAlgemeen::PrintHelptekst(Printer &p)
{
    // Every printed line starts at the left margin.
    const auto regel = [&p](const QString &text) {
        p.setCurrentX(kLinkerKantlijn);
        p.print(text);
    };
    // Four blank lines come first, then the heading and the topic line in 14-point bold, then one
    // blank line and the text in 12 point.
    p.setFontSize(14);
    p.setFontBold(true);
    for (int i = 0; i < 4; ++i)
        p.print();
    regel(QStringLiteral("Stootwerk Help"));
    regel(QStringLiteral("Onderwerp: ") + rtrim(Label2->text()));
    p.setFontBold(false);
    p.print();
    p.setFontSize(12);
    // Long lines wrap inside the page and a full page goes on on the next one, so no text runs
    // off the paper.
    const QStringList alineas = RichTextBox1->toPlainText().split(QLatin1Char('\n'));
    for (const QString &alinea : alineas) {
        for (const QString &line : afbreken(p, alinea, kRechterRand - kLinkerKantlijn)) {
            // The page break is checked before each line: a line whose bottom would pass 14400
            // twips starts a new page at 720 twips.
            if (p.currentY() + p.textHeight() > kOnderRand) {
                p.newPage();
                p.setCurrentY(kBovenRandVervolg);
            }
            regel(line);
        }
    }
}

} // namespace sw
