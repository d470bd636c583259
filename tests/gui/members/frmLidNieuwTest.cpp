/*
 * Exercises the member form in its three modes, chosen through the global iLidModus before the
 * window is built: 1 adds a member, 2 changes a chosen one and 3 deletes one. Tests write member
 * records straight into the members file, drive the form with mouse and key events, and then
 * compare the file's bytes, the message boxes the environment logged and where the focus lands.
 * The form reaches the main window through the replaceable LedenHooks functions. Tests that swap
 * them rely on TearDown to put the program's own back, and one test hooks the moment the form
 * takes the folder's lock, to change the file as another copy would.
 */
#include "members/frmLidNieuw.h"
#include "members/LedenBestand.h"
#include "members/LedenHooks.h"
#include "shell/FolderChange.h"
#include "shell/Hoofd.h"
#include "shell/ModStootwerk.h"
#include "shell/mdiHoofd.h"
#include "support/TestEnv.h"
#include "support/WindowHelpers.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace Answer = sw::Answer;
using sw::MsgButtons;
using sw::MsgIcon;

namespace {

// Title of every warning box the form shows; success boxes use "Gereed" instead.
const QString kTitel = QStringLiteral("Let op!");

// The hooks as the program has them, kept before a test replaces them.
const struct {
    // Each field copies a hook's value when this file's statics are initialised, before any test
    // assigns its own; TearDown copies them back.
    decltype(sw::LedenHooks::setMenuEnabled) setMenuEnabled = sw::LedenHooks::setMenuEnabled;
    decltype(sw::LedenHooks::setMenuChecked) setMenuChecked = sw::LedenHooks::setMenuChecked;
    decltype(sw::LedenHooks::setToolButtonEnabled) setToolButtonEnabled = sw::LedenHooks::setToolButtonEnabled;
    decltype(sw::LedenHooks::setToolButtonPressed) setToolButtonPressed = sw::LedenHooks::setToolButtonPressed;
    decltype(sw::LedenHooks::BlokkeerMenu) BlokkeerMenu = sw::LedenHooks::BlokkeerMenu;
    decltype(sw::LedenHooks::ToonHelp) ToonHelp = sw::LedenHooks::ToonHelp;
} kProgramHooks;
// Short name for the program's own check-mark hook, for the test that wants the real main window
// to react.
const auto &kProgramSetMenuChecked = kProgramHooks.setMenuChecked;

// A member record as the file holds it, with spare bytes that are not zero unless asked.
QByteArray memberBytes(qint32 nummer, const QString &naam, bool spares = true)
{
    // Gives a record text, two moyennes with caramboles and a kadrist discipline. At four
    // decimals, 25000 is moyenne 2.5 and 12345 is 1.2345.
    sw::Lid l;
    l.Nummer = nummer;
    l.Voorletters = QStringLiteral("A.B.");
    l.Achternaam = naam;
    l.Adres = QStringLiteral("Keizersgracht 12");
    l.Plaats = QStringLiteral("Zwolle");
    l.Email = QStringLiteral("lid@example.org");
    l.Moyenne(3) = 25000;
    l.Caramboles(3) = 30;
    l.Moyenne(5) = 12345;
    l.Caramboles(5) = 40;
    l.KadristDiscipline = 5;
    QByteArray b = l.toBytes();
    // Bytes from 278 to the end hold no field the form shows. They are filled with 0xA0 + i % 31,
    // values from 0xA0 to 0xBE and never zero, so a rewrite that clears or shifts them shows up in
    // a byte compare.
    if (spares)
        for (int i = 278; i < sw::Lid::Length; ++i)
            b[i] = static_cast<char>(0xA0 + i % 31);
    return b;
}

QByteArray fileBytes()
{
    // Reads the whole file, or returns an empty array when it cannot be opened.
    QFile f(sw::LedenBestand::path());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Truncates and writes the records in order. A failing ASSERT here only returns from this helper,
// because a gtest assert leaves just the function it is in.
void writeFile(const QList<QByteArray> &records)
{
    QFile f(sw::LedenBestand::path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const auto &r : records)
        f.write(r);
}

// Types a text key by key; control characters and characters outside ASCII arrive as a keyboard
// would send them, as text without a key code of their own.
void keyClicks(QWidget *w, const QString &text)
{
    // Printable ASCII goes as a key with its own code. Anything else, such as DEL, \x01 or ü, goes
    // with Key_unknown and only its text, which is what the boxes' filters must cope with.
    for (QChar c : text) {
        if (c.unicode() >= 32 && c.unicode() < 127)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QByteArray recordAt(const QByteArray &file, int n)
{
    // Records count from 1, so record 2 starts at byte Lid::Length.
    return file.mid((n - 1) * sw::Lid::Length, sw::Lid::Length);
}

class LidFormTest : public ::testing::Test
{
  protected:
    void TearDown() override
    {
        // The window is destroyed first, so any hook call its closing makes still reaches the
        // test's hooks; only then are the program's hooks restored.
        form.reset();
        // Give the program its own hooks back, so that tests of the main window that run later in
        // the same process see the member window talk to the main window again.
        sw::LedenHooks::setMenuEnabled = kProgramHooks.setMenuEnabled;
        sw::LedenHooks::setMenuChecked = kProgramHooks.setMenuChecked;
        sw::LedenHooks::setToolButtonEnabled = kProgramHooks.setToolButtonEnabled;
        sw::LedenHooks::setToolButtonPressed = kProgramHooks.setToolButtonPressed;
        sw::LedenHooks::BlokkeerMenu = kProgramHooks.BlokkeerMenu;
        sw::LedenHooks::ToonHelp = kProgramHooks.ToonHelp;
    }

    sw::frmLidNieuw &open(int mode)
    {
        // The mode is a global that the form reads when it is built, so it is set before
        // make_unique. Going by the titles the tests expect, 1 is new, 2 is change and 3 is
        // delete.
        sw::iLidModus = static_cast<qint16>(mode);
        form = std::make_unique<sw::frmLidNieuw>();
        swtest::showActive(form.get());
        return *form;
    }

    template <class T = QWidget> T *ctl(const QString &name) { return swtest::child<T>(form.get(), name); }
    QLineEdit *box(const QString &name) { return ctl<QLineEdit>(name); }
    QTabWidget *tabs() { return ctl<QTabWidget>(QStringLiteral("TabStrip1")); }
    QComboBox *chooser() { return ctl<QComboBox>(QStringLiteral("Combo3")); }

    // Focuses the box and selects all before typing, so the keys replace the whole text while
    // still passing through the box's filter; typing an empty text leaves the old text in place.
    void type(const QString &name, const QString &text)
    {
        QLineEdit *e = box(name);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    void click(const QString &name) { QTest::mouseClick(ctl<QPushButton>(name), Qt::LeftButton); }
    void clickToolbar(const QString &key)
    {
        auto *bar = ctl<QToolBar>(QStringLiteral("Toolbar1"));
        QAction *a = form->findChild<QAction *>(key);
        ASSERT_NE(a, nullptr);
        QTest::mouseClick(bar->widgetForAction(a), Qt::LeftButton);
    }
    void showTab(int index)
    {
        QTabBar *bar = tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        ASSERT_EQ(tabs()->currentIndex(), index);
    }
    // Chooses an entry with a click in the chooser's list, as a user does.
    void choose(int index)
    {
        QComboBox *c = chooser();
        // The popup must be open for its view to have item rectangles; a click on an entry picks
        // it and closes the popup, and both are checked.
        c->showPopup();
        QAbstractItemView *view = c->view();
        const QRect r = view->visualRect(c->model()->index(index, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
        ASSERT_EQ(c->currentIndex(), index);
        ASSERT_FALSE(view->isVisible());
    }
    // findText gives -1 for an unknown name, which then fails the index check in choose.
    void choose(const QString &naam) { choose(chooser()->findText(naam)); }
    QStringList chooserItems()
    {
        QStringList out;
        for (int i = 0; i < chooser()->count(); ++i)
            out << chooser()->itemText(i);
        return out;
    }

    // Defaults to a single OK button that is also the default, the shape of every plain notice.
    void expectBox(int index, const QString &text, MsgIcon icon, const QString &title,
                   MsgButtons buttons = MsgButtons::OK, int defaultButton = 1)
    {
        swtest::expectBox(env.messages, index, text, icon, title, buttons, defaultButton);
    }

    // Declared before form, so it outlives the window when the fixture is destroyed.
    swtest::TestEnv env;
    std::unique_ptr<sw::frmLidNieuw> form;
};

} // namespace

TEST_F(LidFormTest, NewMemberIsStoredByteExactAndTheNextNumberOffered)
{
    // With no members the offered number is 1, the first free one.
    open(1);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Nieuw lid invoeren"));
    EXPECT_EQ(ctl<QPushButton>(QStringLiteral("Command3"))->text(), QStringLiteral("Opslaan"));
    EXPECT_EQ(ctl<QPushButton>(QStringLiteral("Command3"))->toolTip(),
              QStringLiteral("Gegevens nieuw lid opslaan"));
    EXPECT_FALSE(chooser()->isVisible());
    // Opening for a new member creates the members file.
    EXPECT_TRUE(QFile::exists(sw::LedenBestand::path()));
    EXPECT_EQ(box(QStringLiteral("Text1"))->text(), QStringLiteral("1"));

    type(QStringLiteral("Text2"), QStringLiteral("J.P."));
    type(QStringLiteral("Text3"), QStringLiteral(" de Vries  "));
    // Boxes are indexed by discipline: Text10(d) holds the caramboles and Text11(d) the moyenne of
    // discipline d.
    type(QStringLiteral("Text10(3)"), QStringLiteral("30"));
    type(QStringLiteral("Text11(3)"), QStringLiteral("2.5"));
    type(QStringLiteral("Text10(11)"), QStringLiteral("120"));
    type(QStringLiteral("Text11(11)"), QStringLiteral("3.125"));
    QTest::mouseClick(ctl<QRadioButton>(QStringLiteral("Option1(5)")), Qt::LeftButton);
    showTab(1);
    type(QStringLiteral("Text4"), QStringLiteral("Dorpsstraat 1"));
    type(QStringLiteral("Text9"), QStringLiteral("jp@example.org"));
    click(QStringLiteral("Command3"));

    ASSERT_EQ(env.messages.log().size(), 1);
    expectBox(0, QStringLiteral("Nieuw lid aangemaakt!"), MsgIcon::Information, QStringLiteral("Gereed"));

    // The expected 314-byte record is built from zeroes field by field. The number is 4 bytes at
    // 0, initials 6 at 4, surname 20 at 10, address 30 at 30 and e-mail 40 at 116. Moyennes are
    // 8-byte values (discipline 3 at 172, 11 at 236), and caramboles 2-byte values (3 at 256, 11
    // at 272).
    QByteArray expected(314, '\0');
    sw::field::setI32(expected, 0, 1);
    sw::field::setText(expected, 4, 6, QStringLiteral("J.P."));
    // The surname keeps its leading space but loses the trailing ones: " de Vries  " is stored as
    // " de Vries".
    sw::field::setText(expected, 10, 20, QStringLiteral(" de Vries"));
    sw::field::setText(expected, 30, 30, QStringLiteral("Dorpsstraat 1"));
    // The four text fields between address and e-mail were not typed in; they are still written,
    // as empty texts of widths 7, 25, 12 and 12.
    for (auto [off, width] : {std::pair{60, 7}, {67, 25}, {92, 12}, {104, 12}})
        sw::field::setText(expected, off, width, QString());
    sw::field::setText(expected, 116, 40, QStringLiteral("jp@example.org"));
    // "2.5" and "3.125" become 25000 and 31250, the moyenne times ten thousand as an integer.
    sw::field::setI64(expected, 172, 25000);
    sw::field::setI64(expected, 236, 31250);
    sw::field::setI16(expected, 256, 30);
    sw::field::setI16(expected, 272, 120);
    sw::field::setI16(expected, 276, 11);
    const QByteArray file = fileBytes();
    ASSERT_EQ(file.size(), 314);
    EXPECT_EQ(file, expected);
    // For a new member the 36 bytes from 278 to the end are zero.
    EXPECT_EQ(file.mid(278), QByteArray(36, '\0'));

    // Cleared and ready for the next member.
    EXPECT_EQ(box(QStringLiteral("Text1"))->text(), QStringLiteral("2"));
    for (const char *name : {"Text2", "Text3", "Text4", "Text9", "Text10(3)", "Text11(3)"})
        EXPECT_TRUE(box(QString::fromLatin1(name))->text().isEmpty()) << name;
    EXPECT_TRUE(ctl<QRadioButton>(QStringLiteral("Option1(0)"))->isChecked());
    EXPECT_EQ(tabs()->currentIndex(), 0);
    // The focus lands on Command2, the button that closes the window, so a following Enter closes
    // it.
    EXPECT_EQ(form->focusWidget(), ctl(QStringLiteral("Command2")));
}

TEST_F(LidFormTest, NewMemberRefusalsComeInOrderAndWriteNothing)
{
    // Numbers 1, 2 and 4 are taken, so the form offers 3, the lowest free number.
    writeFile({memberBytes(1, QStringLiteral("Aarts")), memberBytes(2, QStringLiteral("Bakker")),
               memberBytes(4, QStringLiteral("Claes"))});
    const QByteArray before = fileBytes();
    const QString m3 = QStringLiteral("Dit (bonds)nummer is al in gebruik!\r\nKies een uniek nummer.");
    const QString m5 =
        QStringLiteral("Als een speler als kadrist meedoet in een librecompetitie,\r\n"
                       "moet u bij die kaderdiscipline een aantal te maken caramboles invoeren!");
    const QString m6 = QStringLiteral("Als een speler als kadrist meedoet in een librecompetitie,\r\n"
                                      "moet u bij die kaderdiscipline een moyenne invoeren!");
    struct Case {
        const char *nummer;
        const char *achternaam;
        const char *kadrist; // option to choose, or nullptr
        const char *car5;
        const char *moy5;
        QString message;
        const char *focus;
        bool tabToFront;
    };
    // Each case makes one check fail, in the order the form checks: no number first, then a number
    // in use, also when typed as 0004, then a blank surname. For a kadrist in discipline 5 the
    // caramboles come before the moyenne, so "0" caramboles is refused even with a moyenne typed.
    const Case cases[] = {
        {"", "", "Option1(2)", "", "",
         QStringLiteral("U moet een uniek (bonds)nummer toekennen aan elk lid dat u aanmaakt!"), "Text1",
         true},
        {"2", "", "Option1(2)", "", "", m3, "Text1", true},
        {"0004", "Dirks", nullptr, "", "", m3, "Text1", true},
        {"3", "   ", "Option1(2)", "", "", QStringLiteral("U moet een achternaam invullen !"), "Text3", true},
        {"3", "Dirks", "Option1(2)", "", "", m5, "Text10(5)", false},
        {"3", "Dirks", "Option1(2)", "0", "5", m5, "Text10(5)", false},
        {"3", "Dirks", "Option1(2)", "30", "0.85", m6, "Text11(5)", false},
        {"3", "Dirks", "Option1(2)", "30", "", m6, "Text11(5)", false},
    };
    for (const Case &c : cases) {
        // A fresh window per case; since nothing is written, 3 is offered each time.
        open(1);
        EXPECT_EQ(box(QStringLiteral("Text1"))->text(), QStringLiteral("3"));
        env.messages.clear();
        // Cleared first because type only selects the old text, and the empty case types nothing
        // over it.
        box(QStringLiteral("Text1"))->clear();
        type(QStringLiteral("Text1"), QString::fromLatin1(c.nummer));
        type(QStringLiteral("Text3"), QString::fromLatin1(c.achternaam));
        type(QStringLiteral("Text10(5)"), QString::fromLatin1(c.car5));
        type(QStringLiteral("Text11(5)"), QString::fromLatin1(c.moy5));
        // A libre moyenne is always filled in, so the question about having no moyenne never comes
        // between.
        type(QStringLiteral("Text11(1)"), QStringLiteral("1.5"));
        if (c.kadrist)
            QTest::mouseClick(ctl<QRadioButton>(QString::fromLatin1(c.kadrist)), Qt::LeftButton);
        // Tab 1 is shown before saving, so the case can see whether a refusal brings tab 0 back to
        // the front.
        showTab(1);
        click(QStringLiteral("Command3"));

        SCOPED_TRACE(c.message.toStdString());
        ASSERT_EQ(env.messages.log().size(), 1);
        expectBox(0, c.message, MsgIcon::Exclamation, kTitel);
        EXPECT_EQ(form->focusWidget(), ctl(QString::fromLatin1(c.focus)));
        // Refusals about number and surname bring tab 0 forward; the kadrist ones leave tab 1
        // showing.
        EXPECT_EQ(tabs()->currentIndex(), c.tabToFront ? 0 : 1);
        EXPECT_EQ(fileBytes(), before);
        // The boxes keep what was typed.
        EXPECT_EQ(box(QStringLiteral("Text1"))->text(), QString::fromLatin1(c.nummer));
        EXPECT_EQ(box(QStringLiteral("Text11(5)"))->text(), QString::fromLatin1(c.moy5));
    }
}

TEST_F(LidFormTest, NewMemberWithoutAnyMoyenneIsAskedAbout)
{
    open(1);
    type(QStringLiteral("Text3"), QStringLiteral("Zonder"));
    type(QStringLiteral("Text10(5)"), QStringLiteral("25")); // kader boxes are no matter with "Neen"
    // A moyenne of 0 counts as none.
    type(QStringLiteral("Text11(2)"), QStringLiteral("0"));
    showTab(1);
    const QString m7 = QStringLiteral("U hebt bij deze speler geen enkel moyenne ingevuld !\r\n"
                                      "dat betekent dat u dit lid niet aan een competitie kunt koppelen.\r\n"
                                      "Wilt u vóór het opslaan nog een moyenne invoeren ?");

    // Yes means the user wants to enter a moyenne first: nothing is saved, and the form goes to
    // the first moyenne box on tab 0.
    env.messages.answer(Answer::Yes);
    click(QStringLiteral("Command3"));
    ASSERT_EQ(env.messages.log().size(), 1);
    expectBox(0, m7, MsgIcon::Information, kTitel, MsgButtons::YesNo, 1);
    // The answer is also left in the global iAntwoord.
    EXPECT_EQ(sw::iAntwoord, Answer::Yes);
    // The file exists, since opening for a new member made it, but holds no record.
    EXPECT_EQ(fileBytes().size(), 0);
    EXPECT_EQ(tabs()->currentIndex(), 0);
    EXPECT_EQ(form->focusWidget(), ctl(QStringLiteral("Text11(1)")));

    // No saves anyway; the log then holds the question twice, then the success box.
    env.messages.answer(Answer::No);
    click(QStringLiteral("Command3"));
    ASSERT_EQ(env.messages.log().size(), 3);
    expectBox(2, QStringLiteral("Nieuw lid aangemaakt!"), MsgIcon::Information, QStringLiteral("Gereed"));
    const auto stored = sw::LedenBestand::findByNumber(1);
    ASSERT_TRUE(stored.has_value());
    for (int d = 1; d <= 12; ++d)
        EXPECT_EQ(stored->lid.Moyenne(d), 0);
    // Caramboles are stored although no kadrist option was chosen, and KadristDiscipline stays 0
    // for the default "Neen".
    EXPECT_EQ(stored->lid.Caramboles(5), 25);
    EXPECT_EQ(stored->lid.KadristDiscipline, 0);
}

TEST_F(LidFormTest, OfferedNumberMayBeReplacedByAnyFreeOneIncludingZero)
{
    writeFile({memberBytes(1, QStringLiteral("Aarts")), memberBytes(2, QStringLiteral("Bakker")),
               memberBytes(4, QStringLiteral("Claes"))});
    open(1);
    EXPECT_EQ(box(QStringLiteral("Text1"))->text(), QStringLiteral("3"));
    // type selects the offered 3 and replaces it with 0, which no member holds.
    type(QStringLiteral("Text1"), QStringLiteral("0"));
    type(QStringLiteral("Text3"), QStringLiteral("Nul"));
    type(QStringLiteral("Text11(1)"), QStringLiteral("1.2.3"));
    click(QStringLiteral("Command3"));
    const auto stored = sw::LedenBestand::findByNumber(0);
    ASSERT_TRUE(stored.has_value());
    // A new member is appended, becoming record 4 after the three already written.
    EXPECT_EQ(stored->recordNr, 4);
    EXPECT_EQ(stored->lid.Moyenne(1), 12300); // a second point cannot be typed: "1.23"
    // 3 is still free after member 0 is stored, so it is offered again.
    EXPECT_EQ(box(QStringLiteral("Text1"))->text(), QStringLiteral("3"));
}

TEST_F(LidFormTest, BoxesLetThroughOnlyTheirOwnKeys)
{
    open(1);
    struct Case {
        const char *box;
        QString typed;
        QString shown;
    };
    // Each case types into an empty box key by key. Text1 takes at most six digits, Text10 only
    // digits, and Text3 drops characters outside ASCII but keeps "~". Text11 turns a comma into a
    // point and lets only one point through, so "1.2.3" gives "1.23" and "1.2,5" gives "1.25".
    // Text2 drops control characters and stops at six.
    const Case cases[] = {
        {"Text1", QStringLiteral("12ab3.4"), QStringLiteral("1234")},
        {"Text1", QStringLiteral("12345678"), QStringLiteral("123456")},
        {"Text10(1)", QStringLiteral("a9.x99"), QStringLiteral("999")},
        {"Text11(1)", QStringLiteral("1,5"), QStringLiteral("1.5")},
        {"Text11(1)", QStringLiteral("2,40"), QStringLiteral("2.40")},
        {"Text11(1)", QStringLiteral("1.2.3"), QStringLiteral("1.23")},
        {"Text11(1)", QStringLiteral("1.2,5"), QStringLiteral("1.25")},
        {"Text11(12)", QStringLiteral("12.34567"), QStringLiteral("12.345")},
        {"Text3", QStringLiteral("Müller-Çelik~"), QStringLiteral("Mller-elik~")},
        {"Text2",
         QStringLiteral("a b\x7f"
                        "\x01"
                        "cdefgh"),
         QStringLiteral("a bcde")},
    };
    for (const Case &c : cases) {
        QLineEdit *e = box(QString::fromLatin1(c.box));
        e->clear();
        keyClicks(e, c.typed);
        EXPECT_EQ(e->text(), c.shown) << c.box;
    }

    // Backspace works; a paste keeps what the keys let through and drops the rest.
    QLineEdit *t1 = box(QStringLiteral("Text1"));
    // Text1 holds "123456" from the last typed case, and Backspace removes its last digit.
    QTest::keyClick(t1, Qt::Key_Backspace);
    EXPECT_EQ(t1->text(), QStringLiteral("12345"));
    struct Paste {
        const char *box;
        QString clipboard;
        QString shown;
    };
    // A paste goes through the same rules as typing, character by character: "-12ab" gives "12",
    // and a pasted number is cut at six digits like a typed one.
    const Paste pastes[] = {
        {"Text3", QStringLiteral("Müller"), QStringLiteral("Mller")},
        {"Text1", QStringLiteral("-12ab"), QStringLiteral("12")},
        {"Text11(1)", QStringLiteral("1,250"), QStringLiteral("1.250")},
        {"Text10(1)", QStringLiteral("-5"), QStringLiteral("5")},
        {"Text1", QStringLiteral("12345678"), QStringLiteral("123456")},
    };
    for (const Paste &p : pastes) {
        QLineEdit *e = box(QString::fromLatin1(p.box));
        e->clear();
        // Ctrl+V reads the system clipboard, so the text is put there first.
        QApplication::clipboard()->setText(p.clipboard);
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(e->text(), p.shown) << p.box;
    }
    // Ctrl+A selects the whole text.
    QLineEdit *t3 = box(QStringLiteral("Text3"));
    QTest::keyClick(t3, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(t3->selectedText(), QStringLiteral("Mller"));

    // Enter moves on as Tab does and types nothing.
    type(QStringLiteral("Text2"), QStringLiteral("AB"));
    QTest::keyClick(box(QStringLiteral("Text2")), Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), ctl(QStringLiteral("Text3")));
    EXPECT_EQ(box(QStringLiteral("Text2"))->text(), QStringLiteral("AB"));

    // Enter on a kadrist option moves on as well; the "?" buttons come after the boxes.
    QWidget *option = ctl(QStringLiteral("Option1(2)"));
    // TabFocusReason makes the focus arrive as it would by keyboard.
    option->setFocus(Qt::TabFocusReason);
    QTest::keyClick(option, Qt::Key_Return);
    EXPECT_NE(form->focusWidget(), option);
    EXPECT_FALSE(qobject_cast<QPushButton *>(form->focusWidget()));
    ctl(QStringLiteral("Text1"))->setFocus(Qt::TabFocusReason);
    // Tab from the number box goes to the initials box, the same order that Enter follows.
    QTest::keyClick(ctl(QStringLiteral("Text1")), Qt::Key_Tab);
    EXPECT_EQ(form->focusWidget(), ctl(QStringLiteral("Text2")));
}

// Enter from "Achternaam" on through the boxes reaches the kadrist choice "Neen", and the focus is
// drawn there: Enter moves it as Tab does.
TEST_F(LidFormTest, EnterFromTheLastNameOnDrawsTheFocusOnTheKadristChoice)
{
    open(1);
    // A mouse click moves the focus without setting the window's keyboard focus mark.
    QTest::mouseClick(box(QStringLiteral("Text3")), Qt::LeftButton);
    // Only the moves of Enter count: the mark of the window's opening is put aside.
    form->window()->setAttribute(Qt::WA_KeyboardFocusChange, false);
    // At most ten presses, so a tab order that never reaches Option1(0) fails at the ASSERT
    // instead of looping.
    for (int i = 0; i < 10 && form->focusWidget() != ctl(QStringLiteral("Option1(0)")); ++i)
        QTest::keyClick(form->focusWidget(), Qt::Key_Return);
    ASSERT_EQ(form->focusWidget(), ctl(QStringLiteral("Option1(0)")));
    EXPECT_EQ(qobject_cast<QAbstractButton *>(form->focusWidget())->text(), QStringLiteral("Neen"));
    // The mark can only have come from the Enter presses, since it was put aside before them.
    EXPECT_TRUE(swtest::focusMarkShown());
}

TEST_F(LidFormTest, BoxesSelectTheirTextOnFocusExceptTheAddress)
{
    open(1);
    showTab(1);
    box(QStringLiteral("Text4"))->setText(QStringLiteral("Straat 1"));
    box(QStringLiteral("Text5"))->setText(QStringLiteral("1234 AB"));
    // The address box Text4 gets no selection even from a Tab, while Text5 selects all its text
    // even for a focus given in code.
    box(QStringLiteral("Text4"))->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(box(QStringLiteral("Text4"))->hasSelectedText());
    box(QStringLiteral("Text5"))->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(box(QStringLiteral("Text5"))->selectedText(), QStringLiteral("1234 AB"));
    // Typing then replaces the whole text.
    QTest::keyClicks(box(QStringLiteral("Text5")), QStringLiteral("9999"));
    EXPECT_EQ(box(QStringLiteral("Text5"))->text(), QStringLiteral("9999"));
}

TEST_F(LidFormTest, ChangeRewritesTheChosenMemberAndKeepsItsSpares)
{
    // Two members named Bakker, numbers 7 and 9, check that equal names stay apart in the chooser;
    // every record carries filled spare bytes.
    writeFile({memberBytes(5, QStringLiteral("de Wit")), memberBytes(7, QStringLiteral("Bakker")),
               memberBytes(3, QStringLiteral("aarts")), memberBytes(9, QStringLiteral("Bakker"))});
    const QByteArray before = fileBytes();
    open(2);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Bestaand lid wijzigen"));
    EXPECT_EQ(ctl<QPushButton>(QStringLiteral("Command3"))->text(), QStringLiteral("Wijzigen"));
    EXPECT_EQ(ctl<QPushButton>(QStringLiteral("Command3"))->toolTip(), QStringLiteral("Wijzigingen opslaan"));
    // Alphabetical, ignoring case; equal names in file order, each with its own number.
    EXPECT_EQ(chooserItems(), (QStringList{"aarts", "Bakker", "Bakker", "de Wit"}));
    // Item data holds the member number, which is what tells the two Bakkers apart.
    EXPECT_EQ(chooser()->itemData(1).toInt(), 7);
    EXPECT_EQ(chooser()->itemData(2).toInt(), 9);
    EXPECT_EQ(chooser()->currentIndex(), -1);

    choose(1);
    // Choosing Bakker 7 loads record 2 and keeps its place in the global lRecordNr.
    EXPECT_EQ(sw::lRecordNr, 2);
    EXPECT_EQ(box(QStringLiteral("Text1"))->text(), QStringLiteral("7"));
    EXPECT_EQ(box(QStringLiteral("Text3"))->text(), QStringLiteral("Bakker"));
    EXPECT_EQ(box(QStringLiteral("Text4"))->text(), QStringLiteral("Keizersgracht 12"));
    // Moyennes show without trailing zeros: 25000 as "2.5", 12345 as "1.2345" and 0 as "0".
    EXPECT_EQ(box(QStringLiteral("Text11(3)"))->text(), QStringLiteral("2.5"));
    EXPECT_EQ(box(QStringLiteral("Text11(5)"))->text(), QStringLiteral("1.2345"));
    EXPECT_EQ(box(QStringLiteral("Text11(1)"))->text(), QStringLiteral("0"));
    EXPECT_EQ(box(QStringLiteral("Text10(5)"))->text(), QStringLiteral("40"));
    // The stored KadristDiscipline 5 selects Option1(2).
    EXPECT_TRUE(ctl<QRadioButton>(QStringLiteral("Option1(2)"))->isChecked());

    // The number stays, so it is not tested against itself; every moyenne 0 needs no question.
    type(QStringLiteral("Text3"), QStringLiteral("Bakker-Smit"));
    for (int d : {3, 5})
        type(QStringLiteral("Text11(%1)").arg(d), QStringLiteral("0"));
    // "Neen" sets the kadrist discipline back to 0.
    QTest::mouseClick(ctl<QRadioButton>(QStringLiteral("Option1(0)")), Qt::LeftButton);
    click(QStringLiteral("Command3"));

    ASSERT_EQ(env.messages.log().size(), 1);
    expectBox(
        0,
        QStringLiteral("Gegevens gewijzigd!\r\n"
                       "Let op: als dit lid als speler aan een competitie is gekoppeld,\r\n"
                       "dan zijn de hier aangebrachte wijzigingen nog niet doorgevoerd in die competitie.\r\n"
                       "Gebruik daarvoor het menu \"Spelersbeheer\" en dan \"Check op wijzigingen bij "
                       "leden\".\r\n"
                       "Bij wijziging van een (bonds)nummer moet u kiezen voor Spelersbeheer en dan "
                       "(Bonds)nummer wijzigen."),
        MsgIcon::Information, QStringLiteral("Gereed"));
    // Only the surname, the moyennes of disciplines 3 and 5 and the kadrist field change in record
    // 2. Its caramboles and spare bytes stay as they were, and records 1, 3 and 4 are untouched.
    QByteArray expected = before;
    QByteArray changed = recordAt(before, 2);
    sw::field::setText(changed, 10, 20, QStringLiteral("Bakker-Smit"));
    sw::field::setI64(changed, 172, 0);
    sw::field::setI64(changed, 188, 0);
    sw::field::setI16(changed, 276, 0);
    // replace(314, 314, ...) overwrites the second record, bytes 314 to 627.
    expected.replace(314, 314, changed);
    EXPECT_EQ(fileBytes(), expected);

    // The chooser is filled afresh with nothing chosen, so saving again asks for a member first.
    EXPECT_EQ(chooserItems(), (QStringList{"aarts", "Bakker", "Bakker-Smit", "de Wit"}));
    EXPECT_EQ(chooser()->currentIndex(), -1);
    EXPECT_TRUE(box(QStringLiteral("Text1"))->text().isEmpty());
    EXPECT_EQ(form->focusWidget(), ctl(QStringLiteral("Command2")));
    // Saving with nothing chosen is refused, and the focus goes to the chooser.
    click(QStringLiteral("Command3"));
    expectBox(1, QStringLiteral("U moet eerst een lid kiezen!"), MsgIcon::Exclamation, kTitel);
    EXPECT_EQ(form->focusWidget(), chooser());
}

TEST_F(LidFormTest, ChangeOfTheNumberIsTestedOnlyWhenItDiffers)
{
    writeFile({memberBytes(5, QStringLiteral("Aarts")), memberBytes(7, QStringLiteral("Bakker"))});
    const QByteArray before = fileBytes();
    struct Case {
        const char *nummer;
        QString message; // empty: stored
        qint32 stored;
    };
    // An empty number and another member's number are refused. 12 is free and is stored at the
    // member's own place, and 7 is gone afterwards.
    const Case cases[] = {
        {"", QStringLiteral("U moet een uniek (bonds)nummer toekennen!"), 0},
        {"5", QStringLiteral("Dit (bonds)nummer is al in gebruik!\r\nKies een uniek nummer."), 0},
        {"12", QString(), 12},
    };
    for (const Case &c : cases) {
        // Writes the two saved records back, so each case starts from the same file.
        writeFile({before.left(314), before.mid(314)});
        open(2);
        env.messages.clear();
        choose(QStringLiteral("Bakker"));
        // Cleared because the empty case types nothing over the selected text.
        box(QStringLiteral("Text1"))->clear();
        type(QStringLiteral("Text1"), QString::fromLatin1(c.nummer));
        click(QStringLiteral("Command3"));
        ASSERT_EQ(env.messages.log().size(), 1) << c.nummer;
        if (!c.message.isEmpty()) {
            expectBox(0, c.message, MsgIcon::Exclamation, kTitel);
            EXPECT_EQ(form->focusWidget(), box(QStringLiteral("Text1")));
            EXPECT_EQ(fileBytes(), before);
        } else {
            // The renumbered member stays at record 2, and number 7 no longer exists.
            EXPECT_EQ(sw::LedenBestand::findByNumber(c.stored)->recordNr, 2);
            EXPECT_FALSE(sw::LedenBestand::findByNumber(7).has_value());
        }
    }
}

TEST_F(LidFormTest, DeleteAsksAndRemovesOnlyTheChosenMember)
{
    const QList<QByteArray> records = {memberBytes(1, QStringLiteral("Aarts")),
                                       memberBytes(2, QStringLiteral("Bakker")),
                                       memberBytes(3, QStringLiteral("Claes"))};
    writeFile(records);
    const QByteArray before = fileBytes();
    open(3);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Bestaand lid verwijderen"));
    EXPECT_EQ(ctl<QPushButton>(QStringLiteral("Command3"))->text(), QStringLiteral("Verwijder"));
    EXPECT_EQ(ctl<QPushButton>(QStringLiteral("Command3"))->toolTip(),
              QStringLiteral("Gekozen lid verwijderen"));

    click(QStringLiteral("Command3"));
    expectBox(0, QStringLiteral("U moet eerst een lid kiezen!"), MsgIcon::Exclamation, kTitel);

    // The chosen member is shown but cannot be edited.
    choose(QStringLiteral("Bakker"));
    EXPECT_EQ(box(QStringLiteral("Text3"))->text(), QStringLiteral("Bakker"));
    for (const char *name : {"Text1", "Text2", "Text3", "Text4", "Text10(3)", "Text11(3)", "Option1(0)"})
        EXPECT_FALSE(ctl(QString::fromLatin1(name))->isEnabled()) << name;
    for (const char *name : {"Combo3", "Command2", "Command3", "Command1(0)", "Command1(5)"})
        EXPECT_TRUE(ctl(QString::fromLatin1(name))->isEnabled()) << name;

    const QString m11 = QStringLiteral("Weet u het zeker ?");
    env.messages.answer(Answer::No);
    click(QStringLiteral("Command3"));
    expectBox(1, m11, MsgIcon::Critical, kTitel, MsgButtons::YesNo, 2);
    EXPECT_EQ(fileBytes(), before);
    EXPECT_EQ(box(QStringLiteral("Text3"))->text(), QStringLiteral("Bakker"));

    env.messages.answer(Answer::Yes);
    click(QStringLiteral("Command3"));
    ASSERT_EQ(env.messages.log().size(), 4);
    expectBox(2, m11, MsgIcon::Critical, kTitel, MsgButtons::YesNo, 2);
    expectBox(3,
              QStringLiteral(
                  "Lid verwijderd!\r\n"
                  "Let op: als het zojuist verwijderde lid als speler aan een competitie is gekoppeld,\r\n"
                  "dan blijft dit lid als speler meedoen in die competitie.\r\n"
                  "U wordt dringend aangeraden deze speler ook uit de competitie(s) te verwijderen !\r\n"
                  "Gebruik daarvoor het menu \"Spelersbeheer\" en dan \"Spelers verwijderen uit "
                  "competitie\"."),
              MsgIcon::Information, QStringLiteral("Gereed"));
    EXPECT_EQ(fileBytes(), records[0] + records[2]);
    EXPECT_EQ(chooserItems(), (QStringList{"Aarts", "Claes"}));
    EXPECT_EQ(chooser()->currentIndex(), -1);
    EXPECT_TRUE(box(QStringLiteral("Text3"))->text().isEmpty());
    EXPECT_EQ(form->focusWidget(), ctl(QStringLiteral("Command2")));
}

// The window remembers where the chosen member stood. If the file changed behind its back, it acts
// on the member the user chose, or refuses; never on whatever record now stands at that place.
TEST_F(LidFormTest, SavingActsOnTheChosenMemberNotOnAStalePlace)
{
    const QList<QByteArray> records = {memberBytes(1, QStringLiteral("Aarts")),
                                       memberBytes(2, QStringLiteral("Bakker")),
                                       memberBytes(3, QStringLiteral("Claes"))};
    const QString gone = QStringLiteral("Het gekozen lid staat niet meer in het ledenbestand!\r\n"
                                        "Kies het lid opnieuw; er is niets opgeslagen.");

    // Change, after a record before it was removed: Bakker now stands at record 1.
    writeFile(records);
    open(2);
    choose(QStringLiteral("Bakker"));
    // remove(1, 1) takes record 1 out, so Bakker moves up to record 1 while the form still holds
    // place 2.
    sw::LedenBestand::remove(1, 1);
    type(QStringLiteral("Text3"), QStringLiteral("Bakker-Smit"));
    click(QStringLiteral("Command3"));
    ASSERT_EQ(env.messages.log().size(), 1);
    EXPECT_TRUE(env.messages.log()[0].text.startsWith(QStringLiteral("Gegevens gewijzigd!\r\n")));
    // The change lands on Bakker at record 1, and Claes, now at place 2, is still byte for byte as
    // written.
    EXPECT_EQ(sw::rtrim(sw::LedenBestand::read(1)->Achternaam), QStringLiteral("Bakker-Smit"));
    EXPECT_EQ(recordAt(fileBytes(), 2), records[2]);

    // Delete, after the same: Claes, now at Bakker's old place, stays.
    writeFile(records);
    open(3);
    env.messages.clear();
    choose(QStringLiteral("Bakker"));
    // The same shift; the delete must take Bakker at record 1, not Claes at place 2, leaving only
    // Claes.
    sw::LedenBestand::remove(1, 1);
    env.messages.answer(Answer::Yes);
    click(QStringLiteral("Command3"));
    EXPECT_EQ(fileBytes(), records[2]);

    // The chosen member is gone altogether: refused, nothing written.
    for (int mode : {2, 3}) {
        writeFile(records);
        open(mode);
        env.messages.clear();
        choose(QStringLiteral("Bakker"));
        // Removing record 2 takes the chosen Bakker out of the file altogether.
        sw::LedenBestand::remove(2, 2);
        const QByteArray before = fileBytes();
        click(QStringLiteral("Command3"));
        ASSERT_EQ(env.messages.log().size(), 1) << mode;
        expectBox(0, gone, MsgIcon::Exclamation, kTitel);
        EXPECT_EQ(fileBytes(), before);
        // After the refusal the chooser is filled again from the file, so Bakker is gone from it.
        EXPECT_EQ(chooserItems(), (QStringList{"Aarts", "Claes"}));
        EXPECT_EQ(form->focusWidget(), chooser());
    }

    // Gone already when chosen: the boxes stay as they were and saving is refused.
    writeFile(records);
    open(2);
    env.messages.clear();
    // Claes is removed after the window filled its chooser, so the chooser still lists him.
    sw::LedenBestand::remove(3, 3);
    choose(QStringLiteral("Claes"));
    // Nothing is loaded for a member the file no longer holds: lRecordNr stays 0 and the boxes
    // stay empty.
    EXPECT_EQ(sw::lRecordNr, 0);
    EXPECT_TRUE(box(QStringLiteral("Text3"))->text().isEmpty());
    type(QStringLiteral("Text1"), QStringLiteral("8"));
    type(QStringLiteral("Text3"), QStringLiteral("Claes"));
    click(QStringLiteral("Command3"));
    expectBox(0, gone, MsgIcon::Exclamation, kTitel);
    // A typed number and name do not turn the save into a new member; the file stays Aarts and
    // Bakker.
    EXPECT_EQ(fileBytes(), records[0] + records[1]);
}

// Another copy of the program changes the members file after the window looked at it and before
// it writes: while "Weet u het zeker ?" (or the question about moyennes) is open, or in the moment
// between the window's own check and its write. What the window chose is checked again just
// before the write: when the place no longer holds the chosen member, or the new number is taken
// by now, nothing is written and the user is told.
TEST_F(LidFormTest, WhatAnotherCopyChangedMeanwhileIsNeverWrittenOver)
{
    const QList<QByteArray> records = {memberBytes(1, QStringLiteral("Aarts")),
                                       memberBytes(2, QStringLiteral("Bakker")),
                                       memberBytes(3, QStringLiteral("Claes"))};
    const QByteArray evers = memberBytes(4, QStringLiteral("Evers"));
    const QByteArray zeven = memberBytes(7, QStringLiteral("Zeven"));
    const QString gone = QStringLiteral("Het gekozen lid staat niet meer in het ledenbestand!\r\n"
                                        "Kies het lid opnieuw; er is niets opgeslagen.");
    const QString inUse = QStringLiteral("Dit (bonds)nummer is al in gebruik!\r\nKies een uniek nummer.");
    const QString m7 = QStringLiteral("U hebt bij deze speler geen enkel moyenne ingevuld !\r\n"
                                      "dat betekent dat u dit lid niet aan een competitie kunt koppelen.\r\n"
                                      "Wilt u vóór het opslaan nog een moyenne invoeren ?");

    // The moment the other copy acts: from inside the answered message box, or from the
    // change-step hook once the form takes the lock.
    enum class When { DuringTheQuestion, JustBeforeTheWrite };
    struct Case {
        const char *what;
        int mode;
        std::function<void()> fill; // what the user does before pressing the button
        When when;
        std::function<void()> otherCopy;
        QStringList told; // every box, in order
        QByteArray after;
        const char *focus;
        // A stale member is chosen afresh from the file as it is now; a taken number is typed
        // afresh for the member still chosen.
        QStringList chooser;
        int chosen;
    };
    // Removes Aarts, so Bakker and Claes each move up one place.
    const auto removeAarts = [] { sw::LedenBestand::remove(1, 1); };
    const Case cases[] = {
        {"delete Bakker while Aarts is removed",
         3,
         [this] { choose(QStringLiteral("Bakker")); },
         When::DuringTheQuestion,
         removeAarts,
         {QStringLiteral("Weet u het zeker ?"), gone},
         records[1] + records[2],
         "Combo3",
         {"Bakker", "Claes"},
         -1},
        {"change Bakker while Aarts is removed",
         2,
         [this] {
             choose(QStringLiteral("Bakker"));
             type(QStringLiteral("Text3"), QStringLiteral("Bakker-Smit"));
         },
         When::JustBeforeTheWrite,
         removeAarts,
         {gone},
         records[1] + records[2],
         "Combo3",
         {"Bakker", "Claes"},
         -1},
        {"new member 4 while another copy adds member 4",
         1,
         [this] { type(QStringLiteral("Text3"), QStringLiteral("Dekker")); },
         When::DuringTheQuestion,
         [&] { sw::LedenBestand::append(sw::Lid::fromBytes(evers)); },
         {m7, inUse},
         records[0] + records[1] + records[2] + evers,
         "Text1",
         {},
         -1},
        {"Bakker renumbered to 7 while another copy adds member 7",
         2,
         [this] {
             choose(QStringLiteral("Bakker"));
             // 7 is free when typed; the other copy takes it before the write.
             type(QStringLiteral("Text1"), QStringLiteral("7"));
         },
         When::JustBeforeTheWrite,
         [&] { sw::LedenBestand::append(sw::Lid::fromBytes(zeven)); },
         {inUse},
         records[0] + records[1] + records[2] + zeven,
         "Text1",
         {"Aarts", "Bakker", "Claes"},
         1},
    };
    for (const Case &c : cases) {
        writeFile(records);
        open(c.mode);
        env.messages.clear();
        c.fill();
        // For a question, the scripted answer carries the other copy's change, run while the box
        // is open. Yes confirms the delete in mode 3, and No asks to save without a moyenne in
        // mode 1.
        if (c.when == When::DuringTheQuestion)
            env.messages.answer(c.mode == 3 ? Answer::Yes : Answer::No, c.otherCopy);
        // Just before the write: the other copy is done the moment this one takes the folder's
        // lock to write, after the window's own look at the file.
        bool done = false;
        // done keeps the other copy to a single run, even if step -1 is reached again.
        if (c.when == When::JustBeforeTheWrite)
            sw::setChangeStepHook([&](int step) {
                if (step == -1 && !done) {
                    done = true;
                    c.otherCopy();
                }
            });
        click(QStringLiteral("Command3"));
        // Cleared at once, because the hook refers to done and c, which end with this pass, and
        // later cases must not run it.
        sw::setChangeStepHook({});
        EXPECT_EQ(env.messages.texts(), c.told) << c.what;
        // Whatever came before, the last box is the warning.
        EXPECT_EQ(env.messages.log().last().icon, MsgIcon::Exclamation) << c.what;
        EXPECT_EQ(fileBytes(), c.after) << c.what;
        EXPECT_EQ(form->focusWidget(), ctl(QString::fromLatin1(c.focus))) << c.what;
        // Mode 1 has no chooser. In the others, a stale member leaves the chooser refilled with
        // nothing chosen, while a taken number keeps Bakker chosen.
        if (c.mode != 1) {
            EXPECT_EQ(chooserItems(), c.chooser) << c.what;
            EXPECT_EQ(chooser()->currentIndex(), c.chosen) << c.what;
        }
    }
}

TEST_F(LidFormTest, ClosingGivesTheMembersCommandsAndTheLockBack)
{
    QStringList calls;
    // Each hook is replaced by one that logs its name and state, so the order of the calls can be
    // compared.
    sw::LedenHooks::setMenuEnabled = [&](const QString &n, bool on) { calls << n + (on ? " aan" : " uit"); };
    sw::LedenHooks::setMenuChecked = [&](const QString &n, bool on) {
        calls << n + (on ? " vinkje" : " geen vinkje");
    };
    sw::LedenHooks::setToolButtonEnabled = [&](const QString &n, bool on) {
        calls << n + (on ? " aan" : " uit");
    };
    sw::LedenHooks::setToolButtonPressed = [&](const QString &n, bool on) {
        calls << n + (on ? " ingedrukt" : " omhoog");
    };
    sw::LedenHooks::BlokkeerMenu = [&](qint16 g, bool on) {
        calls << QStringLiteral("BlokkeerMenu %1 %2").arg(g).arg(on);
    };
    // Every mode first enables the backup, restore, label and overview items.
    const QStringList common = {"mnuLedenBackup aan", "mnuLedenRestore aan", "mnuLedenEtiket aan",
                                "mnuLedenOverzicht aan"};
    // Then the mode's own item loses its check mark, the other two are enabled, and But06 is
    // raised in mode 1 or enabled in modes 2 and 3. Index 0 is empty because modes start at 1.
    const QStringList byMode[4] = {
        {},
        {"mnuLedenNieuw geen vinkje", "mnuLedenDelete aan", "mnuLedenWijzig aan", "But06 omhoog"},
        {"mnuLedenWijzig geen vinkje", "mnuLedenDelete aan", "mnuLedenNieuw aan", "But06 aan"},
        {"mnuLedenDelete geen vinkje", "mnuLedenWijzig aan", "mnuLedenNieuw aan", "But06 aan"},
    };
    enum class How { Cancel, Escape, Toolbar, Destroyed };
    for (int mode = 1; mode <= 3; ++mode) {
        for (How how : {How::Cancel, How::Escape, How::Toolbar, How::Destroyed}) {
            open(mode);
            // Calls made while opening are dropped, so only the closing counts.
            calls.clear();
            switch (how) {
            case How::Cancel:
                click(QStringLiteral("Command2"));
                break;
            case How::Escape:
                QTest::keyClick(box(QStringLiteral("Text3")), Qt::Key_Escape);
                break;
            case How::Toolbar:
                clickToolbar(QStringLiteral("But02"));
                break;
            // No action: the reset below destroys the window while it is still shown.
            case How::Destroyed:
                break;
            }
            // Cancel, Escape and the toolbar hide the window, so only the window about to be
            // destroyed is still visible.
            EXPECT_EQ(form->isVisible(), how == How::Destroyed);
            form.reset();
            // Every way of closing gives the same calls for a mode, ending with BlokkeerMenu 2 0.
            EXPECT_EQ(calls, common + byMode[mode] + QStringList{"BlokkeerMenu 2 0"})
                << "mode " << mode << " way " << static_cast<int>(how);
        }
    }
}

// In the main window a menu item shows a check box only while it carries its mark.
TEST_F(LidFormTest, ClosingLeavesNoEmptyCheckBoxInTheMainWindowsMenu)
{
    sw::mdiHoofd window;
    // The program's check-mark hook is put back, so closing acts on this main window's menu item.
    sw::LedenHooks::setMenuChecked = kProgramSetMenuChecked;
    QAction *item = window.menuItem(QStringLiteral("mnuLedenNieuw"));
    // The item is given its mark first, as the member window's opening would.
    sw::setCheckMark(item, true);
    open(1);
    click(QStringLiteral("Command2"));
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(item->isCheckable());
}

TEST_F(LidFormTest, HelpButtonsShowTheTextOfTheirModeInTheHelpBox)
{
    QStringList shown;
    // ToonHelp is replaced by a logger of the global help text at the moment of each call.
    sw::LedenHooks::ToonHelp = [&] { shown << sw::sHelpTekst; };
    const QString nieuw = QStringLiteral(
        "U kunt hier een nieuw lid toevoegen. Dit lid kunt u dan koppelen aan een aan te maken "
        "competitie.\r\n"
        "Let op 1: U kunt leden alleen koppelen aan een competitie als er voor de desbetreffende "
        "discipline een moyenne ingevuld is.\r\n"
        "Let op 2: U hoeft hier alleen te maken caramboles in te voeren als u straks bij de aanmaak "
        "van een competitie kiest voor \"Vrije invoer van caramboles\"; het aantal dat u hier invult "
        "wordt dan gebruikt. Bij alle andere methoden van carambole bepaling wordt het aantal door "
        "het programma berekend.\r\n"
        "Let op 3: U kunt kadristen met hun kader-moyenne en kader-caramboles laten meespelen in een "
        "libre-competitie (klein of groot); vink het vakje aan en vul een moyenne en aantal "
        "caramboles in bij de desbetreffende kader-discipline.\r\n"
        "Let op 4: Heeft een kadrist een eigen libre-moyenne, vul die dan in bij het libre-moyenne "
        "en vink het vakje niet aan bij kadrist in libre-competitie.");
    open(1);
    // Command1(0) gives the text about numbers; the toolbar's But04 and Command1(5) both give the
    // new-member text; Command1(4) gives its own text.
    click(QStringLiteral("Command1(0)"));
    clickToolbar(QStringLiteral("But04"));
    click(QStringLiteral("Command1(5)"));
    click(QStringLiteral("Command1(4)"));
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[0],
              QStringLiteral(
                  "Elk lid moet een uniek nummer hebben. Het programma geeft automatisch het eerste "
                  "beschikbare nummer, maar dat hoeft u niet over te nemen.\r\n"
                  "U kunt hiervoor bijvoorbeeld het Bondsnummer van uw leden gebruiken, maar u kunt ook "
                  "een zelf te kiezen nummer gebruiken, als het maar uniek is.\r\n"
                  "Als u een nummer invoert dat al in gebruik is, krijgt u een waarschuwing; kies dan een "
                  "ander nummer."));
    EXPECT_EQ(shown[1], nieuw);
    EXPECT_EQ(shown[2], nieuw);
    EXPECT_TRUE(shown[3].contains(QStringLiteral("speciale behandeling: Het moyenne")));
    EXPECT_TRUE(shown[3].contains(QStringLiteral("als voor libre groot.\r\n\r\nN.B. Speelt")));

    // Deleting: the toolbar's text has its own second line, ending in a blank.
    shown.clear();
    // open replaces the mode-1 window with one in delete mode.
    open(3);
    clickToolbar(QStringLiteral("But04"));
    click(QStringLiteral("Command1(5)"));
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0],
              QStringLiteral(
                  "U kunt hier een lid verwijderen.\r\n"
                  "Let op 1: Als dit lid aan een competitie is gekoppeld, dan blijft dit lid als speler "
                  "aan die competitie gekoppeld. Wilt u dit lid ook als speler verwijderen, kies dan "
                  "\"Spelerbeheer\" en dan \"Speler uit competitie verwijderen\". \r\n"
                  "Let op 2: Als dit lid als speler aan een competitie gekoppeld blijft, dan kan "
                  "(uiteraard) bij een periode-overgang het moyenne van dit lid niet aangepast worden."));
    // In delete mode, unlike new mode, the toolbar and Command1(5) give different texts.
    EXPECT_TRUE(shown[1].startsWith(
        QStringLiteral("U kunt hier een lid verwijderen.\r\n\r\nBelangrijke opmerking !!\r\n")));
}

TEST_F(LidFormTest, EveryControlFitsInsideTheWindowInEveryMode)
{
    for (int mode = 1; mode <= 3; ++mode) {
        open(mode);
        EXPECT_LE(form->width(), sw::frmLidNieuw::kOuterWidth);
        EXPECT_LE(form->height(), sw::frmLidNieuw::kOuterHeight);
        // The layout's minimum size must fit too, or widgets would be squeezed below what they
        // need.
        const QSize needed = form->layout()->minimumSize();
        EXPECT_LE(needed.width(), form->width()) << "mode " << mode;
        EXPECT_LE(needed.height(), form->height()) << "mode " << mode;
        // Tab 1 is shown so that its widgets also count as visible in the loop.
        showTab(1);
        for (QWidget *w : form->findChildren<QWidget *>()) {
            if (!w->isVisible())
                continue;
            // Each visible widget's rectangle, mapped into the form's coordinates, must lie wholly
            // inside the form.
            const QRect r(w->mapTo(form.get(), QPoint(0, 0)), w->size());
            EXPECT_TRUE(form->rect().contains(r)) << w->objectName().toStdString();
        }
    }
}

TEST_F(LidFormTest, AFailedWriteIsReportedAndNeverConfirmed)
{
    open(1);
    // The members file cannot be written: a folder stands in its place.
    ASSERT_TRUE(QFile::remove(sw::LedenBestand::path()));
    ASSERT_TRUE(QDir().mkdir(sw::LedenBestand::path()));
    type(QStringLiteral("Text3"), QStringLiteral("Jansen"));
    type(QStringLiteral("Text11(1)"), QStringLiteral("1"));
    click(QStringLiteral("Command3"));
    ASSERT_EQ(env.messages.log().size(), 1);
    const auto &e = env.messages.log()[0];
    // The failure comes as a critical box titled Error that names the form, and no success box
    // follows.
    EXPECT_EQ(e.title, QStringLiteral("Error"));
    EXPECT_EQ(e.icon, MsgIcon::Critical);
    EXPECT_TRUE(e.text.startsWith(QStringLiteral("Error nummer: ")));
    EXPECT_TRUE(e.text.contains(QStringLiteral("\r\nIn form : frmLidNieuw\r\n")));
    // The form keeps what was typed and stays open.
    EXPECT_EQ(box(QStringLiteral("Text3"))->text(), QStringLiteral("Jansen"));
    EXPECT_TRUE(form->isVisible());
}

TEST_F(LidFormTest, EnterAfterASaveClosesTheWindow)
{
    open(1);
    type(QStringLiteral("Text3"), QStringLiteral("Jansen"));
    // A moyenne is typed so the save goes through without the question.
    type(QStringLiteral("Text11(1)"), QStringLiteral("1"));
    click(QStringLiteral("Command3"));
    ASSERT_EQ(form->focusWidget(), ctl(QStringLiteral("Command2")));
    // After a save the focus is on Command2, so Enter presses it and the window hides.
    QTest::keyClick(form->focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(form->isVisible());
}
