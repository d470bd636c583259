/*
 * Drives the members overview window through its real widgets. Each test writes member records
 * into LedenSW.dat, opens the window, ticks column boxes or picks the address or moyenne view, and
 * then reads headers, cells, widths and caption colours back from the tree list. The printing
 * tests press the print button on the toolbar. They then inspect what the environment's recording
 * printer captured, page by page and text by text. The fixture owns the environment and the
 * window, and each call to open builds a fresh window over the file as it stands.
 */
#include "members/frmLeden.h"
#include "members/LedenBestand.h"
#include "platform/RecordingPrinter.h"
#include "records/RecordFile.h"
#include "shell/ModStootwerk.h"
#include "support/TestEnv.h"
#include "support/WindowHelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

using sw::MsgIcon;
using swtest::child;

namespace {

// Builds a member with only number, surname and initials set; every other field keeps what a
// default Lid holds.
sw::Lid member(qint32 nummer, const QString &naam, const QString &vl = QString())
{
    sw::Lid l;
    l.Nummer = nummer;
    l.Achternaam = naam;
    l.Voorletters = vl;
    return l;
}

// Appends to whatever file is already there, one fixed-length record of Lid::Length bytes per
// member in list order. A caller that needs a fresh file removes it first, as the page-count test
// does for each case.
void writeMembers(const QList<sw::Lid> &leden)
{
    const sw::RecordFile file(sw::sProgrammaMap + QStringLiteral("LedenSW.dat"), sw::Lid::Length);
    file.touch();
    for (const sw::Lid &l : leden)
        file.append(l.toBytes());
}

// Makes n members numbered 1 to n, named with a three-digit counter, so member 7 is "Lid 007";
// their numbers print as the six-digit texts that membersPerPage counts.
QList<sw::Lid> numbered(int n)
{
    QList<sw::Lid> out;
    for (int i = 1; i <= n; ++i)
        out.append(member(i, QStringLiteral("Lid %1").arg(i, 3, 10, QLatin1Char('0'))));
    return out;
}

class LedenOverzichtTest : public ::testing::Test
{
protected:
    // The club name is a program-wide global, so each test starts from the same value.
    void SetUp() override { sw::sClubNaam = QStringLiteral("Biljartclub De Keu"); }

    // Destroys any earlier window and builds a new one, so a test can reopen after changing the
    // file. It waits until the window is exposed so that later clicks land on laid-out widgets.
    sw::frmLeden &open()
    {
        w = std::make_unique<sw::frmLeden>();
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return *w;
    }
    // Boxes and options are found by their control-array names, e.g. Check1(3) for the address
    // box.
    QCheckBox *box(int i) { return child<QCheckBox>(w.get(), QStringLiteral("Check1(%1)").arg(i)); }
    QRadioButton *option(int i) { return child<QRadioButton>(w.get(), QStringLiteral("Option1(%1)").arg(i)); }
    QTreeWidget *list() { return child<QTreeWidget>(w.get(), QStringLiteral("ListView1")); }
    // Clicks 8 pixels from the left at half height, on the indicator, rather than at the centre:
    // on a box wider than its caption, the centre can fall outside the part that reacts to a
    // click.
    void tick(int i) { QTest::mouseClick(box(i), Qt::LeftButton, {}, QPoint(8, box(i)->height() / 2)); }
    void chooseView(int i)
    {
        QTest::mouseClick(option(i), Qt::LeftButton, {}, QPoint(8, option(i)->height() / 2));
    }
    void clickToolbar(const QString &key)
    {
        auto *bar = child<QToolBar>(w.get(), QStringLiteral("Toolbar1"));
        // Finds the action by object name and clicks the widget the toolbar made for it, as a user
        // would; here But03 prints and But05 opens the help.
        QTest::mouseClick(bar->widgetForAction(w->findChild<QAction *>(key)), Qt::LeftButton);
    }
    void clickHeader(int column)
    {
        QHeaderView *h = list()->header();
        // The x is the middle of the section in viewport coordinates, so it still hits the right
        // column after columns are resized or scrolled.
        const int x = h->sectionViewportPosition(column) + h->sectionSize(column) / 2;
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
    }
    QStringList headers()
    {
        QStringList out;
        for (int c = 0; c < list()->columnCount(); ++c)
            out << list()->headerItem()->text(c);
        return out;
    }
    // Reads one column of every top-level row in display order, which after a header click is the
    // sorted order.
    QStringList column(int c)
    {
        QStringList out;
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            out << list()->topLevelItem(i)->text(c);
        return out;
    }
    QStringList row(int i)
    {
        QStringList out;
        for (int c = 0; c < list()->columnCount(); ++c)
            out << list()->topLevelItem(i)->text(c);
        return out;
    }
    // Reads the active WindowText colour of the palette; the window marks a chosen view or ticked
    // box in red and the rest in black.
    static QColor captionColour(QWidget *wgt)
    {
        return wgt->palette().color(QPalette::Active, QPalette::WindowText);
    }

    // Declared before w, so it is destroyed after the window: members are destroyed in reverse
    // order of declaration.
    swtest::TestEnv env;
    std::unique_ptr<sw::frmLeden> w;
};

TEST_F(LedenOverzichtTest, OpensOnTheAddressViewWithNumberAndName)
{
    // Written as 100 then 42 to show that the list keeps file order until a header is clicked.
    writeMembers({member(100, QStringLiteral("Zwart")), member(42, QStringLiteral("appel"))});
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Overzicht leden"));
    EXPECT_EQ(w->objectName(), QStringLiteral("frmLeden"));
    // 14400 x 9255 twips with the frame: 960 x 617 pixels outside, 952 x 583 inside.
    EXPECT_EQ(w->size(), QSize(952, 583));
    EXPECT_EQ(headers(), (QStringList{"Nr", "Naam"}));
    EXPECT_EQ(column(0), (QStringList{"000100", "000042"})) << "file order";
    // Widths come from twips at 15 twips per pixel, as the size comment works out: 700 twips gives
    // 46 pixels for Nr and 1500 gives 100 for Naam.
    EXPECT_EQ(list()->columnWidth(0), 700 / 15);
    EXPECT_EQ(list()->columnWidth(1), 1500 / 15);

    // Number and name are always shown: their boxes are disabled and half checked, and their
    // labels are red.
    for (int i : {0, 1}) {
        EXPECT_FALSE(box(i)->isEnabled());
        EXPECT_EQ(box(i)->checkState(), Qt::PartiallyChecked);
        EXPECT_EQ(captionColour(child<QLabel>(w.get(), QStringLiteral("Label1(%1)").arg(i))),
                  QColor(Qt::red));
    }
    EXPECT_EQ(child<QLabel>(w.get(), QStringLiteral("Label1(0)"))->text(), QStringLiteral("Nummer"));
    EXPECT_EQ(child<QLabel>(w.get(), QStringLiteral("Label1(1)"))->text(), QStringLiteral("Achternaam"));
    EXPECT_TRUE(option(0)->isChecked());
    EXPECT_EQ(captionColour(option(0)), QColor(Qt::red));
    EXPECT_EQ(captionColour(option(1)), QColor(Qt::black));
    const char *captions[] = {"Voorletters",
                              "Adres",
                              "Postcode",
                              "Plaats",
                              "Telefoon",
                              "Mobiel",
                              "E-mail",
                              "Libre klein",
                              "Bandstoten klein",
                              "Driebanden klein",
                              "(Anker)kader 38/2",
                              "Kader 57/2",
                              "Ankerkader 57/2",
                              "Libre groot",
                              "Bandstoten groot",
                              "Driebanden groot",
                              "Ankerkader 47/2",
                              "Ankerkader 47/1",
                              "Ankerkader 71/2"};
    // Boxes 2 to 20 carry captions[i - 2]; in the address view only boxes 2 to 8, initials to
    // e-mail, are enabled, and the moyenne boxes 9 to 20 are not.
    for (int i = 2; i <= 20; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(box(i)->text(), QString::fromUtf8(captions[i - 2]));
        EXPECT_FALSE(box(i)->isChecked());
        EXPECT_EQ(box(i)->isEnabled(), i <= 8);
    }
}

// A telephone field holds twelve characters; digits are the widest of them.
TEST_F(LedenOverzichtTest, TelephoneColumnsShowTheWholeNumber)
{
    sw::Lid a = member(1, QStringLiteral("Jansen"));
    a.Telefoon = QStringLiteral("061234567890");
    a.Mobiel = QStringLiteral("0612-345 678");
    sw::Lid b = member(2, QStringLiteral("Bos"));
    b.Telefoon = QStringLiteral("0594-111 222");
    b.Mobiel = QStringLiteral("068765432109");
    writeMembers({a, b});
    open();
    // Boxes 6 and 7 add the telephone and mobile columns; one number in each column is twelve
    // digits.
    tick(6);
    tick(7);
    ASSERT_EQ(headers(), (QStringList{"Nr", "Naam", "Telefoon", "Mobiel"}));
    for (int c : {2, 3}) {
        SCOPED_TRACE(c);
        // Each column must be at least 1000 twips, 66 pixels, and no narrower than what its widest
        // cell asks for.
        EXPECT_GE(list()->columnWidth(c), 1000 / 15);
        EXPECT_GE(list()->columnWidth(c), static_cast<QAbstractItemView *>(list())->sizeHintForColumn(c))
            << "the number is cut off";
    }
}

TEST_F(LedenOverzichtTest, ColumnsFollowTheBoxesAndTheFileIsReadAtEveryTick)
{
    sw::Lid a = member(7, QStringLiteral("Jansen"), QStringLiteral("A.B."));
    a.Adres = QStringLiteral("Kade 1");
    a.Plaats = QStringLiteral("Hoorn");
    writeMembers({a});
    open();
    // Boxes 3 and 5 add address and city; the ticked address caption turns red while the unticked
    // postcode box stays black.
    tick(3);
    tick(5);
    EXPECT_EQ(headers(), (QStringList{"Nr", "Naam", "Adres", "Plaats"}));
    EXPECT_EQ(captionColour(box(3)), QColor(Qt::red));
    EXPECT_EQ(captionColour(box(4)), QColor(Qt::black));
    // A member added meanwhile shows at the next tick; the initials go between name and address.
    writeMembers({member(8, QStringLiteral("Bos"))});
    tick(2);
    EXPECT_EQ(headers(), (QStringList{"Nr", "Naam", "VL", "Adres", "Plaats"}));
    EXPECT_EQ(row(0), (QStringList{"000007", "Jansen", "A.B.", "Kade 1", "Hoorn"}));
    EXPECT_EQ(row(1), (QStringList{"000008", "Bos", "", "", ""}));
    // The initials column is 400 twips (26 pixels) and the address column 2000 twips (133 pixels),
    // both cut to whole pixels.
    EXPECT_EQ(list()->columnWidth(2), 400 / 15);
    EXPECT_EQ(list()->columnWidth(3), 2000 / 15);
    // Unticking the address removes its column and turns its caption black again.
    tick(3);
    EXPECT_EQ(headers(), (QStringList{"Nr", "Naam", "VL", "Plaats"}));
    EXPECT_EQ(captionColour(box(3)), QColor(Qt::black));

    // The moyenne view empties and disables the address boxes; the initials stay.
    chooseView(1);
    EXPECT_EQ(headers(), (QStringList{"Nr", "Naam", "VL"}));
    EXPECT_EQ(captionColour(option(1)), QColor(Qt::red));
    EXPECT_EQ(captionColour(option(0)), QColor(Qt::black));
    EXPECT_TRUE(box(2)->isChecked());
    // In the moyenne view every box from 3 on is unticked and black, and only the moyenne boxes 9
    // to 20 are enabled.
    for (int i = 3; i <= 20; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(box(i)->isChecked());
        EXPECT_EQ(box(i)->isEnabled(), i >= 9);
        EXPECT_EQ(captionColour(box(i)), QColor(Qt::black));
    }
    // Box 20 is ticked before box 11, yet the columns follow box order, with short header texts.
    tick(20);
    tick(11);
    EXPECT_EQ(headers(), (QStringList{"Nr", "Naam", "VL", "Driebnd kl", "Ankad 71/2"}));
    // Back in the address view the moyenne columns go and their boxes are disabled again; the
    // address boxes stay unticked.
    chooseView(0);
    EXPECT_EQ(headers(), (QStringList{"Nr", "Naam", "VL"}));
    EXPECT_FALSE(box(11)->isEnabled());
    EXPECT_TRUE(box(3)->isEnabled());
}

TEST_F(LedenOverzichtTest, MoyennesAreCutAndSortAsText)
{
    struct M {
        qint32 nr;
        const char *naam;
        sw::Fixed libre;
        sw::Fixed driebanden;
    };
    QList<sw::Lid> leden;
    // Box i shows Moyenne(i - 8), so box 9 is Moyenne(1) and box 11 is Moyenne(3). Values have
    // four decimals: 12399 is 1.2399, which libre shows cut to two decimals as "1,23" and
    // driebanden 4567 cut to three as "0,456".
    for (const M &m : {M{100, "bakker", 12399, 4567}, M{42, "Aarts", 123400, 0}, M{5, "Cools", 19999, 19999},
                       M{1234567, "Dekker", 20000, 1}}) {
        sw::Lid l = member(m.nr, QString::fromLatin1(m.naam));
        l.Moyenne(1) = m.libre;
        l.Moyenne(3) = m.driebanden;
        leden.append(l);
    }
    writeMembers(leden);
    open();
    chooseView(1);
    // Cutting, not rounding, shows in Cools: 19999 gives "1,99" and "1,999", and Dekker's
    // driebanden of 1 gives "0,000".
    tick(9);
    tick(11);
    EXPECT_EQ(headers(), (QStringList{"Nr", "Naam", "Libre kl", "Driebnd kl"}));
    EXPECT_EQ(row(0), (QStringList{"000100", "bakker", "1,23", "0,456"}));
    EXPECT_EQ(row(1), (QStringList{"000042", "Aarts", "12,34", "0,000"}));
    EXPECT_EQ(row(2), (QStringList{"000005", "Cools", "1,99", "1,999"}));
    // A number of more than six digits is shown in full, not cut to six.
    EXPECT_EQ(row(3), (QStringList{"1234567", "Dekker", "2,00", "0,000"}));
    // Moyenne headers and cells are right aligned, and the name column carries no horizontal
    // alignment flag.
    EXPECT_EQ(list()->headerItem()->textAlignment(2) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(list()->topLevelItem(0)->textAlignment(3) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(list()->topLevelItem(0)->textAlignment(1) & Qt::AlignHorizontal_Mask, 0);

    // Nr sorts as text, which works for zero-padded numbers; "1234567" comes last because its
    // first character 1 follows 0.
    clickHeader(0);
    EXPECT_EQ(column(0), (QStringList{"000005", "000042", "000100", "1234567"}));
    clickHeader(1);
    // Names sort ignoring case, so "bakker" falls between "Aarts" and "Cools".
    EXPECT_EQ(column(1), (QStringList{"Aarts", "bakker", "Cools", "Dekker"}));
    clickHeader(2);
    // Moyennes compare character by character, so "12,34" comes before "2,00"; a second click on
    // the same header keeps the ascending order.
    EXPECT_EQ(column(2), (QStringList{"1,23", "1,99", "12,34", "2,00"})) << "text order, ascending only";
    clickHeader(2);
    EXPECT_EQ(column(2), (QStringList{"1,23", "1,99", "12,34", "2,00"}));
}

TEST_F(LedenOverzichtTest, AShortLastRecordIsNotAMember)
{
    writeMembers({member(1, QStringLiteral("Een")), member(2, QStringLiteral("Twee"))});
    QFile f(sw::sProgrammaMap + QStringLiteral("LedenSW.dat"));
    ASSERT_TRUE(f.open(QIODevice::Append));
    // Only the first 100 bytes of a third record are appended, so the file ends in a partial
    // record.
    f.write(member(3, QStringLiteral("Half")).toBytes().left(100));
    f.close();
    open();
    // The tick makes the window read the file again, and the partial record must not appear as a
    // row.
    tick(8);
    EXPECT_EQ(column(1), (QStringList{"Een", "Twee"}));
}

TEST_F(LedenOverzichtTest, EmptyFileShowsHeadersAndPrintsNothing)
{
    writeMembers({});
    open();
    EXPECT_EQ(headers(), (QStringList{"Nr", "Naam"}));
    EXPECT_EQ(list()->topLevelItemCount(), 0);
    // Printing an empty list shows no print dialog, sends no document and shows no message box.
    clickToolbar(QStringLiteral("But03"));
    EXPECT_EQ(env.printDialog.shown, 0);
    EXPECT_TRUE(env.printers.documents().isEmpty());
    EXPECT_TRUE(env.messages.log().isEmpty());
}

TEST_F(LedenOverzichtTest, HelpText)
{
    writeMembers({});
    open();
    // The help opens as a modal dialog; the next one is accepted at once, so the click returns.
    env.modal.onNext([](QDialog *d) { d->accept(); });
    clickToolbar(QStringLiteral("But05"));
    // The help text is left in the global sHelpTekst, with CR LF line ends.
    EXPECT_EQ(
        sw::sHelpTekst,
        QStringLiteral("U kunt hier een overzicht oproepen van uw Leden-gegevens.\r\n"
                       "Om het aantal gegevens op één formulier een beetje te beperken, moet u kiezen "
                       "tussen NAW-gegevens of Moyenne-gegevens.\r\n"
                       "Kies de soort gegevens en vink vervolgens aan welke kolommen u wilt zien.\r\n"
                       "Met de printknop in het menu kunt u het overzicht op scherm uitprinten.\r\n\r\n"
                       "Tip 1: U kunt op elke kolom clicken om de tabel te sorteren op die kolom.\r\n"
                       "Tip 2: U kunt de kolombreedte aanpassen door in de kolomkop met ingedrukte muis "
                       "de kolombreedte te wijzigen."));
}

// --- Printout ---

// The members printed on each page, counted by their number texts.
QList<int> membersPerPage(const sw::PrintedDocument &d)
{
    // Counts the texts that are exactly six digits, which is the form each member number prints in
    // for members below 1000000.
    static const QRegularExpression nummer(QStringLiteral("^\\d{6}$"));
    // One counter per page; PrintedText pages start at 1, hence t.page - 1.
    QList<int> out(d.pageCount(), 0);
    for (const sw::PrintedText &t : d.texts)
        if (nummer.match(t.text).hasMatch())
            ++out[t.page - 1];
    return out;
}

TEST_F(LedenOverzichtTest, PagesHoldTwelveThenThirteenOrNineThenTen)
{
    struct Case {
        bool moyennes;
        int n;
        QList<int> pages;
    };
    // Each case gives the expected members per page. One member over a page's share starts a new
    // page, e.g. 26 address members print as 12, 13 and 1.
    const Case cases[] = {
        {false, 12, {12}}, {false, 13, {12, 1}}, {false, 25, {12, 13}}, {false, 26, {12, 13, 1}},
        {true, 9, {9}},    {true, 10, {9, 1}},   {true, 19, {9, 10}},   {true, 20, {9, 10, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.moyennes ? "moyennes " : "address ") << c.n);
        // writeMembers appends, so the file is removed for each case to start empty.
        QFile::remove(sw::sProgrammaMap + QStringLiteral("LedenSW.dat"));
        writeMembers(numbered(c.n));
        // Cleared so that the count below sees only this case's box.
        env.messages.clear();
        open();
        if (c.moyennes)
            chooseView(1);
        clickToolbar(QStringLiteral("But03"));
        // After printing, a single information box reports that it is done.
        ASSERT_EQ(env.messages.log().size(), 1);
        swtest::expectBox(env.messages, 0, QStringLiteral("Overzicht wordt uitgeprint"), MsgIcon::Information,
                          QStringLiteral("Gereed"));
        const sw::PrintedDocument &d = env.printers.lastDocument();
        EXPECT_EQ(membersPerPage(d), c.pages);
        const QString title = c.moyennes ? QStringLiteral("Overzicht leden: moyenne gegevens")
                                         : QStringLiteral("Overzicht leden: n.a.w. gegevens");
        // Every page is landscape and carries the view's title and its own "Pagina  n" text,
        // written with two spaces.
        for (int page = 1; page <= d.pageCount(); ++page) {
            EXPECT_EQ(d.pages[page - 1], sw::PageOrientation::Landscape);
            EXPECT_NE(d.findText(title, page), nullptr) << page;
            EXPECT_NE(d.findText(QStringLiteral("Pagina  %1").arg(page), page), nullptr) << page;
        }
    }
}

// Checks positions against a second RecordingPrinter used only as a ruler: set to Times New Roman
// 10, its columnX and textHeight give the x of a print column and the line height that the
// printout is expected to use.
class PrintedLayout : public LedenOverzichtTest
{
protected:
    void SetUp() override
    {
        LedenOverzichtTest::SetUp();
        ruler.setFontName(QStringLiteral("Times New Roman"));
        ruler.setFontSize(10);
    }
    double col(int c) const { return ruler.columnX(c); }
    double line() const { return ruler.textHeight(); }
    // Looks up a printed text and records a failure when it is absent, returning nullptr so the
    // caller can stop.
    const sw::PrintedText *at(const sw::PrintedDocument &d, const QString &text)
    {
        const sw::PrintedText *t = d.findText(text);
        EXPECT_NE(t, nullptr) << text.toStdString();
        return t;
    }
    sw::RecordingPrinter ruler;
};

TEST_F(PrintedLayout, AddressViewLinesAndColumns)
{
    sw::Lid a = member(7, QStringLiteral("Jansen"), QStringLiteral("A.B."));
    a.Adres = QStringLiteral("Kade 1");
    a.Postcode = QStringLiteral("1621 AB");
    a.Plaats = QStringLiteral("Hoorn");
    a.Telefoon = QStringLiteral("0229123456");
    a.Mobiel = QStringLiteral("0612345678");
    a.Email = QStringLiteral("jansen@example.org");
    writeMembers({a, member(8, QStringLiteral("Bos"))});
    open();
    // Ticks boxes 2 to 8, every address column.
    for (int i = 2; i <= 8; ++i)
        tick(i);
    // Sorted by name: Bos prints first.
    clickHeader(1);
    clickToolbar(QStringLiteral("But03"));
    const sw::PrintedDocument &d = env.printers.lastDocument();
    ASSERT_EQ(d.pageCount(), 1);

    const sw::PrintedText *bos = at(d, QStringLiteral("000008"));
    const sw::PrintedText *jansen = at(d, QStringLiteral("000007"));
    ASSERT_TRUE(bos && jansen);
    // The header ends at y 2230, so the first number line lies one line height below it and
    // Jansen's block starts three lines after Bos's.
    EXPECT_NEAR(bos->y, 2230 + line(), 0.5) << "the first name line is the line below the header";
    EXPECT_NEAR(jansen->y, bos->y + 3 * line(), 0.5) << "a block is three lines";
    EXPECT_NEAR(jansen->x, col(8), 0.5);
    EXPECT_EQ(jansen->fontName, QStringLiteral("Times New Roman"));
    EXPECT_EQ(jansen->fontSize, 10);
    EXPECT_FALSE(jansen->bold);

    struct Cell {
        const char *text;
        int column;
        int lineBelowNumber;
    };
    const Cell cells[] = {{"Jansen, A.B.", 18, 0},
                          {"Kade 1", 18, 1},
                          {"1621 AB", 53, 1},
                          {"Hoorn", 64, 1},
                          {"tel: 0229123456", 95, 1},
                          {"mob: 0612345678", 117, 1},
                          {"email: jansen@example.org", 140, 1},
                          {"Bos, ", 18, 0}};
    for (const Cell &c : cells) {
        SCOPED_TRACE(c.text);
        const sw::PrintedText *t = at(d, QString::fromUtf8(c.text));
        ASSERT_NE(t, nullptr);
        EXPECT_NEAR(t->x, col(c.column), 0.5);
        const sw::PrintedText *nr = QString::fromUtf8(c.text).startsWith(QLatin1String("Bos")) ? bos : jansen;
        EXPECT_NEAR(t->y, nr->y + c.lineBelowNumber * line(), 0.5);
    }
    // An empty telephone field still prints its word.
    for (const char *word : {"tel: ", "mob: ", "email: "}) {
        const sw::PrintedText *t = at(d, QString::fromLatin1(word));
        ASSERT_NE(t, nullptr);
        EXPECT_NEAR(t->y, bos->y + line(), 0.5);
    }
}

TEST_F(PrintedLayout, MoyenneViewLinesUpOnTheSeparator)
{
    // Een has libre klein 1.23, Moyenne(7) 4.5678 and Moyenne(12) 123.45; Twee has only libre
    // klein 12.34. Boxes 9, 15 and 20 show Moyenne 1, 7 and 12.
    sw::Lid a = member(1, QStringLiteral("Een"));
    a.Moyenne(1) = 12300;
    a.Moyenne(7) = 45678;
    a.Moyenne(12) = 1234500;
    sw::Lid b = member(2, QStringLiteral("Twee"));
    b.Moyenne(1) = 123400;
    writeMembers({a, b});
    open();
    chooseView(1);
    tick(9);
    tick(15);
    tick(20);
    clickToolbar(QStringLiteral("But03"));
    const sw::PrintedDocument &d = env.printers.lastDocument();
    const sw::PrintedText *een = at(d, QStringLiteral("000001"));
    const sw::PrintedText *twee = at(d, QStringLiteral("000002"));
    ASSERT_TRUE(een && twee);
    EXPECT_NEAR(twee->y, een->y + 4 * line(), 0.5) << "a block is four lines";

    struct Cell {
        const char *text;
        int column;
        int line; // below the name line: 1 line A, 2 line B
    };
    // Een's "1,23" and "4,56" start at column 34 while Twee's "12,34" starts at column 33: the
    // longer number begins one column left so that the commas line up.
    for (const Cell &c : {Cell{"1,23", 34, 1}, Cell{"4,56", 34, 2}, Cell{"123,45", 177, 2}}) {
        SCOPED_TRACE(c.text);
        const sw::PrintedText *t = at(d, QString::fromLatin1(c.text));
        ASSERT_NE(t, nullptr);
        EXPECT_NEAR(t->x, col(c.column), 0.5);
        EXPECT_NEAR(t->y, een->y + c.line * line(), 0.5);
    }
    const sw::PrintedText *twaalf = at(d, QStringLiteral("12,34"));
    ASSERT_NE(twaalf, nullptr);
    EXPECT_NEAR(twaalf->x, col(33), 0.5);
    int labels = 0;
    for (const sw::PrintedText &t : d.texts) {
        // Labels print only for ticked disciplines. "Libre klein:" appears once for each member at
        // column 18, and the unticked Bandstoten klein has no label at all.
        if (t.text == QLatin1String("Libre klein:")) {
            EXPECT_NEAR(t.x, col(18), 0.5);
            ++labels;
        }
        if (t.text == QLatin1String("Libre groot:") || t.text == QLatin1String("Ankerkad 71/2:")) {
            EXPECT_NEAR(t.x, col(t.text.startsWith(QLatin1Char('L')) ? 18 : 159), 0.5);
        }
    }
    EXPECT_EQ(labels, 2);
    EXPECT_EQ(d.findText(QStringLiteral("Bandstoten klein:")), nullptr);
}

TEST_F(PrintedLayout, BothViewsAsPdf)
{
    QList<sw::Lid> leden;
    for (int i = 1; i <= 15; ++i) {
        sw::Lid l = member(i * 7, QStringLiteral("Achternaam %1").arg(i), QStringLiteral("A.B."));
        l.Adres = QStringLiteral("Lange Dorpsstraat %1").arg(i);
        l.Postcode = QStringLiteral("1234 AB");
        l.Plaats = QStringLiteral("Oosterwolde");
        l.Telefoon = QStringLiteral("0229123456");
        l.Mobiel = QStringLiteral("0612345678");
        l.Email = QStringLiteral("lid%1@voorbeeld.nl").arg(i);
        for (int dsc = 1; dsc <= 12; ++dsc)
            l.Moyenne(dsc) = (i * 12345 + dsc * 9876) % 400000;
        leden.append(l);
    }
    writeMembers(leden);
    // When a screenshot folder is set, both PDFs are copied there after printing; with none,
    // nothing is kept.
    const QString keep = swtest::screenshotFolder();
    for (const bool moyennes : {false, true}) {
        // open replaces the previous window, so each view starts from a fresh window.
        open();
        if (moyennes) {
            chooseView(1);
            for (int i = 9; i <= 20; ++i)
                tick(i);
        } else {
            for (int i = 2; i <= 8; ++i)
                tick(i);
        }
        const QString pdf =
            env.tempPath(moyennes ? QStringLiteral("leden_moyennes.pdf") : QStringLiteral("leden_naw.pdf"));
        // With pdfFile set, the print is expected to land in that file, at more than 1000 bytes.
        env.printers.pdfFile = pdf;
        clickToolbar(QStringLiteral("But03"));
        ASSERT_TRUE(QFile::exists(pdf));
        EXPECT_GT(QFile(pdf).size(), 1000);
        if (!keep.isEmpty()) {
            const QString to = keep + QStringLiteral("/") + QFileInfo(pdf).fileName();
            // QFile::copy does not overwrite an existing file, so an older copy is removed first.
            QFile::remove(to);
            QFile::copy(pdf, to);
        }
    }
}

} // namespace
