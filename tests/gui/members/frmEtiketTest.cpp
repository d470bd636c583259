/*
 * Drives the label window frmEtiket with GoogleTest and QTest: its margins file, the margin scroll
 * bars and save button of each sheet format, the close question, the help buttons and the printing
 * of member, player and proof labels. EtiketTest opens a fresh window with open(), reaches widgets
 * by object name, clicks scroll-bar arrows at the places the style computes for them, and reads
 * the margins file back as raw bytes. EtiketPrintTest adds a loaded competition and a lookup of
 * printed lines. Message boxes, modal dialogs, the print dialog and printers go through
 * swtest::TestEnv, whose answers must be queued before the click that raises them.
 */
#include "members/frmEtiket.h"
#include "members/Etiketten.h"
#include "platform/RecordingPrinter.h"
#include "records/RecordFile.h"
#include "shell/ModStootwerk.h"
#include "support/PdfText.h"
#include "support/TestEnv.h"
#include "support/WindowHelpers.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace Answer = sw::Answer;
using sw::MsgButtons;
using sw::MsgIcon;
using swtest::child;

namespace {

// Title that expectBox checks on the window's questions and warnings; confirmations use "Gereed"
// and failed writes use "Error".
const QString kTitel = QStringLiteral("Let op!");

// The margins file with its defaults, as the bytes must stand: TopMarge 10, LinkerMarge 2,
// Horizontaal 4, Verticaal 0, five 16-bit little-endian integers each.
const QByteArray kStandaard = QByteArray::fromHex("0a000a000a000a000a00"
                                                  "02000200020002000200"
                                                  "04000400040004000400"
                                                  "00000000000000000000");

// Returns a copy of the margins bytes with one 16-bit value set at a byte offset. Each field holds
// five values, so element k (0-based) of TopMarge, LinkerMarge, Horizontaal and Verticaal sits at
// 0, 10, 20 or 30 plus 2k. For example, offset 32 is Verticaal of the second format, 3 x 7.
QByteArray withElement(QByteArray bytes, int offset, qint16 value)
{
    // Little-endian: the low byte comes first, so the value 12 at offset 4 gives the bytes 0c 00.
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
    return bytes;
}

// Builds member i with fixed fields, so a printed line can be traced back to its member number;
// label() in EtiketPrintTest depends on these exact strings.
sw::Lid member(int i)
{
    sw::Lid l;
    l.Nummer = i;
    l.Voorletters = QStringLiteral("A.");
    // The number is zero-padded to three digits, so member 1 is "Lid 001".
    l.Achternaam = QStringLiteral("Lid %1").arg(i, 3, 10, QLatin1Char('0'));
    l.Adres = QStringLiteral("Straat %1").arg(i);
    l.Postcode = QStringLiteral("1234 AB");
    l.Plaats = QStringLiteral("Plaats %1").arg(i);
    return l;
}

// Writes members 1..n to LedenSW.dat in the program folder, leaving out the numbers in skip, so
// the file can have gaps. With n = 0 the file exists but holds no records.
void writeMembers(int n, const QList<int> &skip = {})
{
    const sw::RecordFile file(sw::sProgrammaMap + QStringLiteral("LedenSW.dat"), sw::Lid::Length);
    // touch() comes first so that the file exists even when nothing is appended, which is the
    // "members file present but empty" case.
    file.touch();
    for (int i = 1; i <= n; ++i)
        if (!skip.contains(i))
            file.append(member(i).toBytes());
}

class EtiketTest : public ::testing::Test
{
protected:
    // Path of the margins file. The tests write, damage or delete it directly and compare it byte
    // for byte.
    QString margesPad() const { return sw::sProgrammaMap + QStringLiteral("Etiketten_SW.dat"); }
    QByteArray margesBytes() const
    {
        QFile f(margesPad());
        // A missing or unreadable file reads as an empty array, which differs from every expected
        // content.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // ASSERT_TRUE inside a void helper only returns from this helper; the calling test goes on.
    void writeMarges(const QByteArray &bytes)
    {
        QFile f(margesPad());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    sw::frmEtiket &open()
    {
        // Assigning to w destroys any earlier window first, so each open() starts from the file as
        // it stands on disk and drops any margins the previous window showed but did not save.
        w = std::make_unique<sw::frmEtiket>();
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return *w;
    }
    // Widgets are looked up by object names made from the control name and an index, such as
    // "Text1(9)" or "VScroll1(9)".
    template <class T> T *get(const QString &name) { return child<T>(w.get(), name); }
    // Text1 and VScroll1 come in four per format: 4k is the left margin, 4k+1 the top, 4k+2 the
    // vertical and 4k+3 the horizontal margin of format k. So index 9 is the top margin of format
    // 2, 3 x 8.
    QString text(int i) { return get<QLineEdit>(QStringLiteral("Text1(%1)").arg(i))->text(); }
    QScrollBar *bar(int i) { return get<QScrollBar>(QStringLiteral("VScroll1(%1)").arg(i)); }
    // A click on the upper (up true) or lower arrow of a margin's scroll bar.
    void arrow(int i, bool up, int times = 1)
    {
        // The slider option is filled from the bar's current state so that subControlRect places
        // the arrows where the style would actually draw them for this bar.
        QScrollBar *b = bar(i);
        QStyleOptionSlider opt;
        opt.initFrom(b);
        opt.orientation = Qt::Vertical;
        opt.minimum = b->minimum();
        opt.maximum = b->maximum();
        opt.sliderPosition = b->sliderPosition();
        opt.sliderValue = b->value();
        opt.singleStep = b->singleStep();
        opt.pageStep = b->pageStep();
        opt.subControls = QStyle::SC_All;
        // SC_ScrollBarSubLine is the arrow that lowers the scroll bar value. The tests expect it
        // to raise the shown margin, so the window inverts the bar's direction.
        const QRect r = b->style()->subControlRect(
            QStyle::CC_ScrollBar, &opt, up ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine, b);
        // An invalid rectangle means the style draws no such arrow; clicking its centre would then
        // press the wrong part of the bar.
        ASSERT_TRUE(r.isValid());
        // Each click steps one millimetre. Clicks past the end of the range leave the value at its
        // limit.
        for (int t = 0; t < times; ++t)
            QTest::mouseClick(b, Qt::LeftButton, {}, r.center());
    }
    void click(const QString &name) { QTest::mouseClick(get<QPushButton>(name), Qt::LeftButton); }
    // Toolbar actions are found by object name and clicked through the button the toolbar made for
    // them, so the click takes the same path as a user's.
    void clickToolbar(const QString &key)
    {
        auto *tb = get<QToolBar>(QStringLiteral("Toolbar1"));
        QTest::mouseClick(tb->widgetForAction(w->findChild<QAction *>(key)), Qt::LeftButton);
    }
    // Picture1(k) is the sheet picture of format k; clicking it chooses that format.
    void choose(int k)
    {
        QTest::mouseClick(get<QWidget>(QStringLiteral("Picture1(%1)").arg(k)), Qt::LeftButton);
    }
    // The chosen format shows a dark frame (0x404040) and the others a light one (0xC0C0C0), so
    // the frame's Window colour tells which format is chosen.
    QColor frameColour(int k)
    {
        return get<QGroupBox>(QStringLiteral("Frame1(%1)").arg(k))->palette().color(QPalette::Window);
    }
    void expectBox(int index, const QString &t, MsgIcon icon, const QString &title,
                   MsgButtons buttons = MsgButtons::OK, int defaultButton = 1)
    {
        swtest::expectBox(env.messages, index, t, icon, title, buttons, defaultButton);
    }

    // Holds the recorders for messages, modal dialogs, the print dialog and printers. Each test
    // gets a new one, and the tests assume it starts with no margins file.
    swtest::TestEnv env;
    std::unique_ptr<sw::frmEtiket> w;
};

// --- The window and its margins file ---

TEST_F(EtiketTest, FirstOpeningWritesTheDefaultsAndShowsThem)
{
    // The file must be absent for this test to show that opening the window creates it.
    ASSERT_FALSE(QFile::exists(margesPad()));
    open();
    EXPECT_EQ(margesBytes(), kStandaard);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Etiketten"));
    EXPECT_EQ(w->size(), QSize(721, 463)); // 10935 x 7455 twips with the frame
    const char *captions[] = {" Etiket 3 x 6 ", " Etiket 3 x 7 ", " Etiket 3 x 8 ", " Etiket 3 x 10 ",
                              " Etiket 3 x 11 "};
    // Format k: 0 to 4 are 3 x 6, 3 x 7, 3 x 8, 3 x 10 and 3 x 11, matching the frame captions.
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(get<QGroupBox>(QStringLiteral("Frame1(%1)").arg(k))->title(),
                  QString::fromLatin1(captions[k]));
        // Each format shows the default values in order: left 2, top 10, vertical 0, horizontal 4.
        EXPECT_EQ(text(4 * k), QStringLiteral("2"));
        EXPECT_EQ(text(4 * k + 1), QStringLiteral("10"));
        EXPECT_EQ(text(4 * k + 2), QStringLiteral("0"));
        EXPECT_EQ(text(4 * k + 3), QStringLiteral("4"));
        EXPECT_FALSE(get<QLineEdit>(QStringLiteral("Text1(%1)").arg(4 * k))->isEnabled());
        // On first opening the chosen format is 0.
        EXPECT_EQ(frameColour(k), k == 0 ? QColor(0x40, 0x40, 0x40) : QColor(0xC0, 0xC0, 0xC0));
        EXPECT_EQ(get<QWidget>(QStringLiteral("Picture1(%1)").arg(k))->toolTip(), QStringLiteral("Kies"));
        EXPECT_EQ(get<QPushButton>(QStringLiteral("Command1(%1)").arg(k))->text(), QStringLiteral("Opslaan"));
    }
    // No competition loaded: only "Alle leden".
    EXPECT_TRUE(get<QRadioButton>(QStringLiteral("Option1(0)"))->isChecked());
    EXPECT_FALSE(get<QRadioButton>(QStringLiteral("Option1(1)"))->isEnabled());
    // Escape does nothing; "Sluiten" closes without a question.
    QTest::keyClick(w.get(), Qt::Key_Escape);
    // Escape is not bound to closing the window.
    EXPECT_TRUE(w->isVisible());
    clickToolbar(QStringLiteral("But02"));
    // With no margin moved, closing raises no box at all.
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(env.messages.log().isEmpty());
}

// The ranges are 0 to 20 for left, 0 to 25 for top, 0 to 10 for vertical and 0 to 20 for
// horizontal. Thirty clicks either way go past both ends from any starting value.
TEST_F(EtiketTest, ArrowsMoveAMarginWithinItsRange)
{
    open();
    arrow(9, true, 2); // 3 x 8, "Top marge"
    EXPECT_EQ(text(9), QStringLiteral("12"));
    arrow(9, false);
    EXPECT_EQ(text(9), QStringLiteral("11"));
    struct Range {
        int index;
        int max;
    };
    // The ranges are checked on format 0 only. Index 9 above shows that the arrows also work on
    // another format.
    for (const Range &r : {Range{0, 20}, Range{1, 25}, Range{2, 10}, Range{3, 20}}) {
        arrow(r.index, true, 30);
        EXPECT_EQ(text(r.index), QString::number(r.max));
        arrow(r.index, false, 30);
        EXPECT_EQ(text(r.index), QStringLiteral("0"));
    }
}

TEST_F(EtiketTest, OpslaanStoresItsOwnFormatAndClearsTheOneFlag)
{
    open();
    // Three formats are moved, but only format 1 is saved below. That shows Opslaan writes just
    // its own format.
    arrow(9, true, 2); // 3 x 8 top: 12
    arrow(0, true);    // 3 x 6 left: 3
    arrow(6, true);    // 3 x 7 vertical: 1
    // Command1(k) is the Opslaan button of format k.
    click(QStringLiteral("Command1(1)"));
    ASSERT_EQ(env.messages.log().size(), 1);
    expectBox(0, QStringLiteral("Nieuwe waarden opgeslagen."), MsgIcon::Information,
              QStringLiteral("Gereed"));
    // Only 3 x 7 is stored (Verticaal element 2 at 30 + 2).
    EXPECT_EQ(margesBytes(), withElement(kStandaard, 32, 1));
    // One flag for the whole window: closing asks nothing, and the other moved margins are lost.
    clickToolbar(QStringLiteral("But02"));
    // After a save there is no unsaved-change flag left, even though formats 0 and 2 still differ
    // from the file, so closing adds no question.
    EXPECT_EQ(env.messages.log().size(), 1);
    open();
    // Reopening reads the file again: the unsaved top 12 of 3 x 8 is gone, while the saved
    // vertical 1 of 3 x 7 remains.
    EXPECT_EQ(text(9), QStringLiteral("10"));
    EXPECT_EQ(text(6), QStringLiteral("1"));

    // Top of 3 x 8 to 12 and its own "Opslaan": element 3 of TopMarge.
    arrow(9, true, 2);
    click(QStringLiteral("Command1(2)"));
    // The second save adds offset 4 (TopMarge, third element) and keeps the earlier offset 32.
    EXPECT_EQ(margesBytes(), withElement(withElement(kStandaard, 32, 1), 4, 12));
}

TEST_F(EtiketTest, ClosingAfterAMoveAsks)
{
    const QString question = QStringLiteral("U hebt de instellingen veranderd maar niet opgeslagen!\r\n"
                                            "Wilt u de nieuwe instellingen opslaan ?");
    // Offset 12 is LinkerMarge of 3 x 7. It starts different from the defaults so the test can
    // show that a save keeps formats the user did not touch.
    writeMarges(withElement(kStandaard, 12, 7)); // 3 x 7 left 7
    open();
    // Index 19 is the horizontal margin of format 4, 3 x 11, moved from 4 to 5.
    arrow(19, true); // 3 x 11 horizontal: 5
    env.messages.answer(Answer::No);
    clickToolbar(QStringLiteral("But02"));
    ASSERT_EQ(env.messages.log().size(), 1);
    expectBox(0, question, MsgIcon::Information, kTitel, MsgButtons::YesNo, 1);
    // The answer given to the close question is also left in the global sw::iAntwoord.
    EXPECT_EQ(sw::iAntwoord, Answer::No);
    EXPECT_FALSE(w->isVisible());
    // No leaves the file exactly as it was, and the window still closes.
    EXPECT_EQ(margesBytes(), withElement(kStandaard, 12, 7));

    open();
    // The margin reopens at its stored value 4.
    EXPECT_EQ(text(19), QStringLiteral("4"));
    arrow(19, true);
    env.messages.clear();
    env.messages.answer(Answer::Yes);
    clickToolbar(QStringLiteral("But02"));
    // With Yes, the save confirmation follows the question, making two boxes.
    ASSERT_EQ(env.messages.log().size(), 2);
    expectBox(1, QStringLiteral("Nieuwe waarden opgeslagen."), MsgIcon::Information,
              QStringLiteral("Gereed"));
    // The moved format is written; the untouched ones stay as they were.
    EXPECT_EQ(margesBytes(), withElement(withElement(kStandaard, 12, 7), 28, 5));

    // The close box closes at once, without the question.
    open();
    // The window's own close (the close box) does not ask, unlike "Sluiten" on the toolbar.
    arrow(0, true);
    env.messages.clear();
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(env.messages.log().isEmpty());
}

// "Sluiten" with "Ja" stores onto the margins file as it stands then, as "Opslaan" does, and only
// the formats the user changed here. While the question is open another copy stores 3 x 8 with
// top 15 and left 7.
TEST_F(EtiketTest, ClosingWithSaveKeepsTheFormatsAnotherCopyStoredMeanwhile)
{
    // Runs inside the message recorder while the close question is open. It changes the file
    // through the same read-modify-write call the window uses, as another running copy of the
    // program would.
    const auto otherCopy = [] {
        sw::etiketten::wijzigMarges([](sw::EtiketMarges &m) {
            m.TopMarge(3) = 15;
            m.LinkerMarge(3) = 7;
        });
    };
    struct Case {
        const char *what;
        std::function<void()> user;
        std::function<void(sw::EtiketMarges &)> expected; // over the file the other copy left
    };
    // Expected results are written as changes on top of what the other copy stored. A format
    // counts as changed only if its values differ from what the window last read or stored for it.
    const Case cases[] = {
        {"another format moved", [&] { arrow(17, true); }, // 3 x 11 top: 11
         [](sw::EtiketMarges &m) { m.TopMarge(5) = 11; }},
        {"the same format moved: the whole format as the user left it", [&] { arrow(9, true); },
         [](sw::EtiketMarges &m) {
             // Saving a format writes all four of its margins, so the other copy's left margin of
             // 7 is replaced by the 2 the user saw.
             m.TopMarge(3) = 11;
             m.LinkerMarge(3) = 2;
         }},
        {"moved and moved back, beside another format moved",
         [&] {
             // Moving up and back down leaves 3 x 8 equal to what was read, so it is not written
             // and the other copy's 15 and 7 stay.
             arrow(9, true);
             arrow(9, false);
             arrow(17, true);
         },
         [](sw::EtiketMarges &m) { m.TopMarge(5) = 11; }},
        {"stored with its own Opslaan before another format moved",
         [&] {
             // The Opslaan in between makes the shown 3 x 8 match the file, so the later close
             // does not write it again over the other copy's values.
             arrow(9, true);
             click(QStringLiteral("Command1(2)"));
             arrow(17, true);
         },
         [](sw::EtiketMarges &m) { m.TopMarge(5) = 11; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the defaults and a new window, so the cases do not depend on one
        // another.
        writeMarges(kStandaard);
        open();
        c.user();
        env.messages.clear();
        // The callback runs while the question is showing, after the window has decided to ask but
        // before it writes.
        env.messages.answer(Answer::Yes, otherCopy);
        clickToolbar(QStringLiteral("But02"));
        EXPECT_EQ(env.messages.texts(),
                  (QStringList{"U hebt de instellingen veranderd maar niet opgeslagen!\r\n"
                               "Wilt u de nieuwe instellingen opslaan ?",
                               "Nieuwe waarden opgeslagen."}));
        EXPECT_FALSE(w->isVisible());
        // The expected file is the defaults, then the other copy's change, then the case's own
        // change, in that order.
        sw::EtiketMarges expected = sw::etiketten::standaardMarges();
        expected.TopMarge(3) = 15;
        expected.LinkerMarge(3) = 7;
        c.expected(expected);
        EXPECT_EQ(margesBytes(), expected.toBytes());
    }
}

TEST_F(EtiketTest, ChoosingAFormatIsNotAChange)
{
    open();
    choose(3);
    EXPECT_EQ(frameColour(3), QColor(0x40, 0x40, 0x40));
    EXPECT_EQ(frameColour(0), QColor(0xC0, 0xC0, 0xC0));
    // A click in the frame beside the picture chooses nothing.
    QTest::mouseClick(get<QGroupBox>(QStringLiteral("Frame1(1)")), Qt::LeftButton, {}, QPoint(4, 200));
    // The click at (4, 200) is inside the group box but outside the picture, and the chosen format
    // stays 0.
    EXPECT_EQ(frameColour(1), QColor(0xC0, 0xC0, 0xC0));
    clickToolbar(QStringLiteral("But02"));
    EXPECT_TRUE(env.messages.log().isEmpty());
    open();
    // The choice is not stored: reopening chooses format 0 again, and choosing alone never raises
    // the close question.
    EXPECT_EQ(frameColour(0), QColor(0x40, 0x40, 0x40));
    EXPECT_EQ(frameColour(3), QColor(0xC0, 0xC0, 0xC0));
}

TEST_F(EtiketTest, AFileGoneWhileOpenComesBackWithDefaultsAndTheShownFormat)
{
    // Forty bytes of 0x01 give every value 0x0101, which is 257 and above every range. The file is
    // the right size, so it is read rather than treated as damaged.
    writeMarges(QByteArray(40, '\x01'));
    open();
    // Index 5 is the top margin of 3 x 7 and index 4 its left margin.
    arrow(5, true, 3); // 3 x 7 top: 257 is out of range and shows as 25; up from there stays 25
    arrow(4, false);   // 3 x 7 left: 25 (257 clamped to 20) - 1
    QFile::remove(margesPad());
    click(QStringLiteral("Command1(1)"));
    // Only format 1 is written over the defaults: the shown left 19 and top 25, and the vertical
    // and horizontal 257 shown at their maxima of 10 and 20. The other formats take the defaults
    // because the file was gone.
    QByteArray expected = kStandaard;
    expected = withElement(expected, 12, 19); // left
    expected = withElement(expected, 2, 25);  // top
    expected = withElement(expected, 32, 10); // vertical, 257 shown as its maximum
    expected = withElement(expected, 22, 20); // horizontal
    EXPECT_EQ(margesBytes(), expected);
    // When the file is gone, saving recreates it with the defaults without saying so. A short
    // file, by contrast, raises a warning.
    EXPECT_EQ(env.messages.texts(), QStringList{"Nieuwe waarden opgeslagen."})
        << "a missing file is not reported";
}

TEST_F(EtiketTest, AShortFileGetsItsDefaultsBackAndTheUserIsTold)
{
    // Three bytes are shorter than the forty a full file needs, so the file counts as damaged.
    writeMarges(QByteArray::fromHex("0c000c"));
    open();
    ASSERT_EQ(env.messages.log().size(), 1);
    expectBox(0,
              QStringLiteral("Het bestand Etiketten_SW.dat was beschadigd.\r\n"
                             "De standaardmarges zijn weer ingesteld en opgeslagen."),
              MsgIcon::Exclamation, kTitel);
    EXPECT_EQ(margesBytes(), kStandaard);
    EXPECT_EQ(text(1), QStringLiteral("10"));
    // Only the margins file remains in the program folder: no member file has been made and no
    // extra file is left behind.
    EXPECT_EQ(QDir(sw::sProgrammaMap).entryList(QDir::Files), QStringList{"Etiketten_SW.dat"});
}

// The margins of one format are read back and written under the folder's lock. Here the file had
// to get its defaults back, and while the user reads that, another copy stores a format of its
// own: both formats are kept, neither copy writes over the other with what it read before.
TEST_F(EtiketTest, AFormatAnotherCopyStoresMeanwhileIsKept)
{
    open();
    arrow(1, true); // 3 x 6 top: 11
    // The file is damaged after the window has already read it. The warning therefore comes during
    // Opslaan, and the defaults are written then.
    writeMarges(QByteArray::fromHex("0c000c"));
    // Answering the damage warning runs the other copy's change to format 4, between the rewrite
    // of the defaults and the saving of format 0.
    env.messages.answer(Answer::OK, [] {
        sw::etiketten::wijzigMarges([](sw::EtiketMarges &m) { m.TopMarge(5) = 15; });
    });
    click(QStringLiteral("Command1(0)"));
    EXPECT_EQ(env.messages.texts(), (QStringList{"Het bestand Etiketten_SW.dat was beschadigd.\r\n"
                                                 "De standaardmarges zijn weer ingesteld en opgeslagen.",
                                                 "Nieuwe waarden opgeslagen."}));
    // Offset 0 carries this window's top 11 for 3 x 6, and offset 8 carries the other copy's top
    // 15 for 3 x 11.
    EXPECT_EQ(margesBytes(), withElement(withElement(kStandaard, 0, 11), 8, 15));
}

TEST_F(EtiketTest, AFailedWriteIsReportedAndNeverConfirmed)
{
    open();
    arrow(1, true);
    // Something that is not a file now stands where the margins file was.
    QFile::remove(margesPad());
    // A directory with a child now stands at the file's path, so the path cannot be opened as a
    // file.
    ASSERT_TRUE(QDir().mkpath(margesPad() + QStringLiteral("/x")));
    click(QStringLiteral("Command1(0)"));
    ASSERT_EQ(env.messages.log().size(), 1);
    // Failed writes show a Critical box titled "Error" whose text names frmEtiket.
    EXPECT_EQ(env.messages.log()[0].title, QStringLiteral("Error"));
    EXPECT_EQ(env.messages.log()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(env.messages.log()[0].text.contains(QStringLiteral("frmEtiket")));

    env.messages.answer(Answer::Yes);
    clickToolbar(QStringLiteral("But02"));
    // The boxes are the Opslaan error, the close question answered Yes, and a second error from
    // the save attempted at closing.
    ASSERT_EQ(env.messages.log().size(), 3);
    EXPECT_EQ(env.messages.log()[2].title, QStringLiteral("Error"));
    EXPECT_FALSE(env.messages.texts().contains(QStringLiteral("Nieuwe waarden opgeslagen.")));
    EXPECT_TRUE(w->isVisible()) << "the margins are not lost: the window stays open";
}

// Each help button puts its text in sw::sHelpTekst and opens a modal help dialog, which the
// recorder accepts.
TEST_F(EtiketTest, HelpTexts)
{
    const QString marges = QStringLiteral(
        "U kunt met de pijltjes toetsen de tekst op uw etiketten precies bepalen (de getallen zijn "
        "milimeters).\r\n"
        "Met \"Linker marge\" kunt u alles naar links of naar rechts schuiven.\r\n"
        "Met \"Top marge\" kunt u alles naar boven of naar beneden schuiven.\r\n"
        "Met \"Verticaal\" kunt u de verticale afstand tussen de etiketten vermeerderen of verminderen.\r\n"
        "Met \"Horizontaal\" kunt u de horizontale afstand tussen de etiketten vermeerderen of "
        "verminderen.\r\n"
        "\r\n"
        "U kunt met de knop \"Proefafdruk\" een proefafdruk maken op één vel en als alles klopt kunt u met "
        "de knop "
        "\"Opslaan\" deze waarden voor de volgende keer opslaan.\r\n"
        "Als u de volgende keer dit scherm opent, worden die waarden automatisch geladen.");
    const QString printenRest = QStringLiteral(
        "Als u op \"Printen\" clickt, wordt eerst meegedeeld op hoeveel vellen uw etiketten worden "
        "afgedrukt. Als u "
        "wilt, kunt u eerst een proefafdruk maken op één vel met de knop \"Proefafdruk\".\r\n"
        "\r\n"
        "Zie voor een juiste positionering (en hoe u die kunt bewaren) de helpknop bij de etiketten.");
    const QString printen =
        QStringLiteral("Maak uw keuze door op het figuurtje van de door u gewenste etiketten te "
                       "clicken; uw keuze wordt donker.\r\n") +
        printenRest;
    const QString proef =
        QStringLiteral("Wilt u eerst een proefafdruk maken (één pagina op gewoon papier), click dan hier.\r\n"
                       "U kunt dan kijken of de afdruk correspondeert met uw etikettenformaat.\r\n"
                       "\r\n"
                       "Pas zonodig eerst de marges aan voordat u de adressen afdrukt op etikettenvellen.");
    const QString keuze = QStringLiteral(
        "U kunt hier kiezen of u etiketten wilt afdrukken van uw Ledenbestand of uw Spelersbestand.\r\n"
        "Als er geen competitie is geladen, kunt u (uiteraard) uw Spelersbestand niet printen.");
    open();
    // Command2(0) and Command2(4) share the margins text. The toolbar's But04 gives the printing
    // text without its first line about choosing a sheet.
    const std::pair<const char *, QString> cases[] = {
        {"Command2(0)", marges}, {"Command2(4)", marges}, {"Command2(5)", printen},
        {"Command2(6)", proef},  {"Command2(7)", keuze},  {"But04", printenRest},
    };
    for (const auto &[name, expected] : cases) {
        SCOPED_TRACE(name);
        sw::sHelpTekst.clear();
        // The accept must be queued before the click, because the dialog is modal and the click
        // does not return until it closes.
        env.modal.onNext([](QDialog *d) { d->accept(); });
        // Names starting with "But" are toolbar actions; the others are buttons.
        if (QByteArray(name).startsWith("But"))
            clickToolbar(QString::fromLatin1(name));
        else
            click(QString::fromLatin1(name));
        EXPECT_EQ(sw::sHelpTekst, expected);
    }
    // No queued accept is left over, so every button in the list did open a dialog.
    EXPECT_EQ(env.modal.pending(), 0);
}

// --- Label printing ---

class EtiketPrintTest : public EtiketTest
{
protected:
    void loadCompetition(const QList<qint32> &players)
    {
        // Sets the program's globals as if a competition were loaded. This enables Option1(1), the
        // players choice.
        sw::sCompetitieMap = env.competitionFolder();
        sw::sSpelersBestand = QStringLiteral("DataSpelers_SW001.sws");
        sw::bCompetitieGeladen = true;
        // The players file holds only numbers. The surname "Niet gebruikt" is never expected on a
        // label, because labels come from the member with the same number.
        const sw::RecordFile file(sw::spelersPad(), sw::Speler::Length);
        file.touch();
        for (qint32 nr : players) {
            sw::Speler s;
            s.Nummer = nr;
            s.Achternaam = QStringLiteral("Niet gebruikt");
            file.append(s.toBytes());
        }
    }
    // Command3 is "Printen". It asks how many sheets will be printed and then prints after Yes.
    void printAll() { click(QStringLiteral("Command3")); }
    static const sw::PrintedText *label(const sw::PrintedDocument &d, int nummer, int line = 1)
    {
        const sw::Lid l = ::member(nummer);
        const QString t = line == 1   ? QStringLiteral("A. ") + l.Achternaam
                          : line == 2 ? l.Adres
                                      : QStringLiteral("1234 AB  ") + l.Plaats;
        return d.findText(t);
    }
};

TEST_F(EtiketPrintTest, SheetsAskedForAndFilledInFileOrder)
{
    struct Case {
        int format;
        int members;
        QString question;
        int pages;
    };
    // Format 0 holds 18 labels per sheet, format 4 holds 33 and format 3 holds 30. So 18 labels
    // fill exactly 1 sheet, 19 need 2 and 61 need 3. The plural text has two spaces before the
    // number, and the tests keep it that way.
    const Case cases[] = {
        {0, 18, QStringLiteral("Het adressenbestand wordt afgedrukt op 1 pagina."), 1},
        {0, 19, QStringLiteral("Het adressenbestand wordt afgedrukt op  2 pagina's."), 2},
        {4, 20, QStringLiteral("Het adressenbestand wordt afgedrukt op 1 pagina."), 1},
        {3, 61, QStringLiteral("Het adressenbestand wordt afgedrukt op  3 pagina's."), 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.members << " on format " << c.format);
        QFile::remove(sw::sProgrammaMap + QStringLiteral("LedenSW.dat"));
        writeMembers(c.members);
        env.messages.clear();
        open();
        choose(c.format);
        env.messages.answer(Answer::Yes);
        printAll();
        // Two boxes appear: the sheet question and the "uitgeprint" confirmation.
        ASSERT_EQ(env.messages.log().size(), 2);
        expectBox(0, c.question + QStringLiteral("\r\nWilt u nu afdrukken ?"), MsgIcon::Information, kTitel,
                  MsgButtons::YesNo, 1);
        expectBox(1, QStringLiteral("Etiketten worden uitgeprint"), MsgIcon::Information,
                  QStringLiteral("Gereed"));
        const sw::PrintedDocument &d = env.printers.lastDocument();
        // With 18 members on format 0 the last label ends the first sheet, and no second empty
        // page is started.
        EXPECT_EQ(d.pageCount(), c.pages) << "no empty sheet after a full one";
        // Each member prints three lines.
        EXPECT_EQ(d.texts.size(), 3 * c.members);
        for (const sw::PrintedText &t : d.texts) {
            EXPECT_EQ(t.fontName, QStringLiteral("Arial"));
            EXPECT_EQ(t.fontSize, 10);
            EXPECT_FALSE(t.bold);
        }
        for (sw::PageOrientation o : d.pages)
            EXPECT_EQ(o, sw::PageOrientation::Portrait);
    }
}

// The expected twips follow millimetres times 56.7 with the fraction dropped: 2 mm is 113, 4 mm is
// 226, 10 mm is 567. Each column is 3686 plus the horizontal gap further right, and each row is
// the format's pitch further down.
TEST_F(EtiketPrintTest, PlacesOnTheSheetForEveryFormat)
{
    // Default margins: L 2 mm = 113, T 10 mm = 567, H 4 mm = 226, V 0.
    struct Case {
        int format;
        int rows;
        int pitch;
    };
    for (const Case &c :
         {Case{0, 6, 2551}, Case{1, 7, 2211}, Case{2, 8, 1928}, Case{3, 10, 1531}, Case{4, 11, 1440}}) {
        SCOPED_TRACE(c.format);
        // perSheet + 2 members put two labels on the second sheet, enough to check that sheet 2
        // restarts at the top left.
        const int perSheet = 3 * c.rows;
        QFile::remove(sw::sProgrammaMap + QStringLiteral("LedenSW.dat"));
        writeMembers(perSheet + 2);
        open();
        choose(c.format);
        env.messages.answer(Answer::Yes);
        printAll();
        const sw::PrintedDocument &d = env.printers.lastDocument();
        ASSERT_EQ(d.pageCount(), 2);
        struct Place {
            int member, line, page, x, y;
        };
        // Member 6 is the third column of the second row: (6 - 1) / 3 = 1 and (6 - 1) % 3 = 2.
        // Within a label, the lines are 300 twips apart.
        const Place places[] = {
            {1, 1, 1, 113, 567},
            {1, 3, 1, 113, 567 + 600},
            {2, 1, 1, 113 + 3686 + 226, 567},
            {6, 2, 1, 113 + 2 * (3686 + 226), 567 + c.pitch + 300},
            {perSheet, 3, 1, 113 + 2 * (3686 + 226), 567 + (c.rows - 1) * c.pitch + 600},
            {perSheet + 1, 1, 2, 113, 567},
            {perSheet + 2, 1, 2, 113 + 3686 + 226, 567},
        };
        // ASSERT_NE stops this case before t is dereferenced when the line is missing.
        for (const Place &p : places) {
            SCOPED_TRACE(testing::Message() << "member " << p.member << " line " << p.line);
            const sw::PrintedText *t = label(d, p.member, p.line);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->page, p.page);
            EXPECT_EQ(t->x, p.x);
            EXPECT_EQ(t->y, p.y);
        }
    }
}

TEST_F(EtiketPrintTest, MovedMarginsCountWithoutBeingStored)
{
    writeMembers(7);
    open();
    // 3 x 6 with every margin at 0, then vertical 10 mm (567) and horizontal 1 mm (56).
    arrow(0, false, 2);
    arrow(1, false, 10);
    arrow(3, false, 4);
    env.messages.answer(Answer::Yes);
    printAll();
    // With every margin at 0 the labels start at the paper's edge, and the columns and rows step
    // by the bare 3686 and 2551.
    const sw::PrintedDocument &zero = env.printers.lastDocument();
    EXPECT_EQ(label(zero, 1)->x, 0);
    EXPECT_EQ(label(zero, 2)->x, 3686);
    EXPECT_EQ(label(zero, 3)->x, 7372);
    EXPECT_EQ(label(zero, 4)->y, 2551);
    EXPECT_EQ(label(zero, 7)->y, 5102);
    EXPECT_EQ(label(zero, 4, 2)->y, 2551 + 300);

    // Vertical goes from 0 to 10 mm (567) and horizontal from 0 to 1 mm (56). Each is added once
    // per column or row step.
    arrow(2, true, 10);
    arrow(3, true);
    env.messages.answer(Answer::Yes);
    printAll();
    const sw::PrintedDocument &moved = env.printers.lastDocument();
    EXPECT_EQ(label(moved, 3)->x, 2 * (3686 + 56));
    EXPECT_EQ(label(moved, 7)->y, 2 * (2551 + 567));
    // Printing uses the margins as shown, not as stored, and writes nothing to the margins file.
    EXPECT_EQ(margesBytes(), kStandaard) << "printing stores nothing";
}

// The whole window by keyboard: the five sheets are one choice that the arrow keys move, Tab runs
// from it through the twenty margins as they stand, the arrow keys set a margin, and the labels
// come out on the format and margins so set; "Sluiten" on the toolbar closes the window. The style
// draws no focus on the sheets or the margins: a frame shows where it is.
TEST_F(EtiketPrintTest, FormatAndMarginsSetByKeyboardAndClosed)
{
    writeMembers(4);
    open();
    swtest::showActive(w.get());
    // Keys go to whichever widget has focus at that moment, the way a user's keys would.
    const auto focus = [] { return swtest::focusName(); };
    const auto key = [](Qt::Key k) {
        QWidget *f = QApplication::focusWidget();
        ASSERT_TRUE(f) << "the focus is nowhere";
        QTest::keyClick(f, k);
    };
    const auto picture = [this](int k) { return get<QWidget>(QStringLiteral("Picture1(%1)").arg(k)); };
    // Focus starts on the chosen picture.
    ASSERT_EQ(focus(), QStringLiteral("Picture1(0)"));
    EXPECT_TRUE(swtest::drawnWithFocusFrame(picture(0)));

    struct Step {
        Qt::Key key;
        int format;
    };
    // Left and Up move to the previous format and Right and Down to the next, and neither wraps:
    // Left on format 0 and Down on format 4 stay put. Moving the focus also moves the choice, as
    // the frame colours show.
    for (const Step &s :
         {Step{Qt::Key_Left, 0}, Step{Qt::Key_Right, 1}, Step{Qt::Key_Down, 2}, Step{Qt::Key_Right, 3},
          Step{Qt::Key_Right, 4}, Step{Qt::Key_Down, 4}, Step{Qt::Key_Up, 3}, Step{Qt::Key_Left, 2}}) {
        SCOPED_TRACE(testing::Message() << "key " << s.key);
        key(s.key);
        EXPECT_EQ(focus(), QStringLiteral("Picture1(%1)").arg(s.format));
        EXPECT_TRUE(swtest::drawnWithFocusFrame(picture(s.format)));
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(frameColour(k), k == s.format ? QColor(0x40, 0x40, 0x40) : QColor(0xC0, 0xC0, 0xC0))
                << k;
    }

    QStringList expected;
    for (int i = 0; i < 20; ++i)
        expected << QStringLiteral("VScroll1(%1)").arg(i);
    expected << QStringLiteral("Option1(0)") << QStringLiteral("Command2(0)");
    // After the pictures the tab order runs through all twenty margins, then the first list
    // choice, then the first help button. The five pictures count as one stop.
    EXPECT_EQ(swtest::tabs(22), expected.join(QLatin1Char(' ')).toStdString());
    // Back from the first margin to the format: the chosen one, not the first picture.
    get<QWidget>(QStringLiteral("VScroll1(0)"))->setFocus(Qt::TabFocusReason);
    // Backtab lands on the chosen picture, format 2, rather than on Picture1(0).
    key(Qt::Key_Backtab);
    EXPECT_EQ(focus(), QStringLiteral("Picture1(2)"));

    // 3 x 8, "Top marge": the tenth stop after the format, three millimetres up.
    for (int i = 0; i < 10; ++i)
        key(Qt::Key_Tab);
    // Ten Tabs from the picture reach index 9, the top margin of format 2, because the margins
    // come in index order.
    ASSERT_EQ(focus(), QStringLiteral("VScroll1(9)"));
    EXPECT_TRUE(swtest::drawnWithFocusFrame(bar(9)));
    EXPECT_FALSE(swtest::drawnWithFocusFrame(picture(2)));
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Up);
    // Key_Up raises the margin, like the upper arrow, so 10 becomes 13.
    EXPECT_EQ(text(9), QStringLiteral("13"));

    ASSERT_TRUE(swtest::tabTo(QStringLiteral("Command3")));
    env.messages.answer(Answer::Yes);
    key(Qt::Key_Space);
    const sw::PrintedDocument &d = env.printers.lastDocument();
    // 13 mm is 737 twips, and the second row of 3 x 8 is one pitch of 1928 lower.
    EXPECT_EQ(label(d, 1)->y, 737);        // 13 mm
    EXPECT_EQ(label(d, 4)->y, 737 + 1928); // the second row of 3 x 8

    // The moved margin is not stored: closing asks, and No leaves the file as it was.
    ASSERT_TRUE(swtest::tabTo(QStringLiteral("But02")));
    env.messages.clear();
    env.messages.answer(Answer::No);
    // Space on the toolbar button closes, but only after the unsaved-change question.
    key(Qt::Key_Space);
    EXPECT_EQ(env.messages.texts(), QStringList{"U hebt de instellingen veranderd maar niet opgeslagen!\r\n"
                                                "Wilt u de nieuwe instellingen opslaan ?"});
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(margesBytes(), kStandaard);
}

TEST_F(EtiketPrintTest, PlayersTakeTheirMembersLabelOrABlankPlace)
{
    // Member 2 is left out, so player 2 has no member to print.
    writeMembers(5, {2});
    // Players are printed in the order of the players file: 4, 2, 5, 1.
    loadCompetition({4, 2, 5, 1});
    open();
    auto *spelers = get<QRadioButton>(QStringLiteral("Option1(1)"));
    EXPECT_TRUE(spelers->isEnabled());
    // The click lands at the left end, on the radio indicator, to pick the players list.
    QTest::mouseClick(spelers, Qt::LeftButton, {}, QPoint(8, spelers->height() / 2));
    ASSERT_TRUE(spelers->isChecked());
    env.messages.answer(Answer::Yes);
    printAll();
    expectBox(0, QStringLiteral("Het adressenbestand wordt afgedrukt op 1 pagina.\r\nWilt u nu afdrukken ?"),
              MsgIcon::Information, kTitel, MsgButtons::YesNo, 1);
    const sw::PrintedDocument &d = env.printers.lastDocument();
    // Three members with labels, three lines each. Player 2 still takes the second place, which
    // stays blank.
    EXPECT_EQ(d.texts.size(), 9) << "player 2 has no member: his place stays blank";
    // Player 4 takes place 1 and player 5 takes place 3, in the third column.
    EXPECT_EQ(label(d, 4)->x, 113);
    EXPECT_EQ(label(d, 5)->x, 113 + 2 * (3686 + 226));
    // Player 1 is the fourth place, the first column of the second row.
    EXPECT_EQ(label(d, 1)->x, 113);
    EXPECT_EQ(label(d, 1)->y, 567 + 2551);
    // Labels use the member's data, never the player record's surname.
    EXPECT_EQ(d.findText(QStringLiteral("Niet gebruikt")), nullptr);
}

TEST_F(EtiketPrintTest, RefusalsBeforeTheQuestion)
{
    const QString noMembersFile = QStringLiteral("Ledenbestand niet gevonden !\r\n"
                                                 "U heeft nog geen leden ingevoerd,\r\n"
                                                 "of het bestand is beschadigd (gebruik dan Restore).");
    const QString noPlayersFile = QStringLiteral("Spelersbestand niet gevonden !\r\n"
                                                 "U heeft nog geen spelers aan de competitie gekoppeld,\r\n"
                                                 "of het bestand is beschadigd (gebruik dan Restore).");
    struct Case {
        bool membersFile;
        int members;
        bool playersFile;
        bool players;
        QString text;
        MsgIcon icon;
    };
    // The members file is checked first: when it is missing, that refusal comes even if players
    // are chosen. An empty members file stops printing only when members are chosen. With players
    // chosen, a missing or empty players file stops it.
    const Case cases[] = {
        {false, 0, true, true, noMembersFile, MsgIcon::Critical},
        {false, 0, false, false, noMembersFile, MsgIcon::Critical},
        {true, 3, false, true, noPlayersFile, MsgIcon::Critical},
        {true, 0, true, false,
         QStringLiteral("U hebt nog geen leden ingevoerd.\r\nEr worden geen etiketten uitgeprint!"),
         MsgIcon::Exclamation},
        {true, 3, true, true,
         QStringLiteral("U hebt nog geen spelers gekoppeld.\r\nEr worden geen etiketten uitgeprint!"),
         MsgIcon::Exclamation},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QFile::remove(sw::sProgrammaMap + QStringLiteral("LedenSW.dat"));
        QFile::remove(env.competitionFolder() + QStringLiteral("DataSpelers_SW001.sws"));
        if (c.membersFile)
            writeMembers(c.members);
        // Every case has a loaded competition, so the players choice is always enabled. Its file
        // is then removed for the cases that need it missing.
        loadCompetition({});
        if (!c.playersFile)
            QFile::remove(sw::spelersPad());
        env.messages.clear();
        open();
        if (c.players)
            get<QRadioButton>(QStringLiteral("Option1(1)"))->setChecked(true);
        printAll();
        // Each refusal is the only box: the sheet question never comes.
        ASSERT_EQ(env.messages.log().size(), 1);
        expectBox(0, c.text, c.icon, kTitel);
    }
    // None of the five cases reached the print dialog or a printer.
    EXPECT_EQ(env.printDialog.shown, 0);
    EXPECT_TRUE(env.printers.documents().isEmpty());
}

TEST_F(EtiketPrintTest, NoAtTheQuestionPrintsNothing)
{
    writeMembers(3);
    open();
    env.messages.answer(Answer::No);
    printAll();
    // No ends printing after the question, before the print dialog.
    EXPECT_EQ(env.messages.log().size(), 1);
    EXPECT_EQ(sw::iAntwoord, Answer::No);
    EXPECT_EQ(env.printDialog.shown, 0);
    EXPECT_TRUE(env.printers.documents().isEmpty());

    // Yes, then the printer dialog cancelled: nothing printed, nothing more said; the same for the
    // proof sheet.
    env.messages.answer(Answer::Yes);
    // The queued false answer cancels the print dialog.
    env.printDialog.answers.push_back(false);
    printAll();
    env.printDialog.answers.push_back(false);
    click(QStringLiteral("Command4"));
    // Both the labels and the proof sheet opened the dialog. The proof sheet asks no sheet
    // question first, so there are still only the two questions.
    EXPECT_EQ(env.printDialog.shown, 2);
    EXPECT_EQ(env.messages.log().size(), 2);
    EXPECT_TRUE(env.printers.documents().isEmpty());
}

TEST_F(EtiketPrintTest, ProofSheetFillsOneSheetWithoutReadingAFile)
{
    open();
    choose(3);
    // Index 12 is the left margin of format 3, which goes from 2 to 0, so the first column starts
    // at x 0.
    arrow(12, false, 2); // left 0
    click(QStringLiteral("Command4"));
    ASSERT_EQ(env.messages.log().size(), 1);
    expectBox(0, QStringLiteral("Proefafdruk wordt uitgeprint"), MsgIcon::Information,
              QStringLiteral("Gereed"));
    const sw::PrintedDocument &d = env.printers.lastDocument();
    ASSERT_EQ(d.pageCount(), 1);
    // The 3 x 10 sheet gives ten rows of three labels of three lines each, which is 90 texts.
    ASSERT_EQ(d.texts.size(), 90);
    const QString lines[3] = {QStringLiteral("A.B.C.  van 't  Achter00000000000035"),
                              QStringLiteral("Straat maximaal 35 tekens 000000035"),
                              QStringLiteral("1234 AB  Plaats maximaal 000000026 ")};
    EXPECT_EQ(lines[0].size(), 36);
    EXPECT_EQ(lines[1].size(), 35);
    EXPECT_EQ(lines[2].size(), 35);
    int i = 0;
    for (int r = 0; r < 10; ++r)
        for (int j = 0; j < 3; ++j)
            for (int c = 0; c < 3; ++c, ++i) {
                const sw::PrintedText &t = d.texts[i];
                EXPECT_EQ(t.text, lines[j]);
                // The horizontal gap stays at its default 4 mm (226), and the rows step by the 3 x
                // 10 pitch of 1531.
                EXPECT_EQ(t.x, c * (3686 + 226));
                EXPECT_EQ(t.y, 567 + r * 1531 + 300 * j);
                EXPECT_EQ(t.fontName, QStringLiteral("Arial"));
            }
    // The proof sheet does not need the members file and does not create it.
    EXPECT_FALSE(QFile::exists(sw::sProgrammaMap + QStringLiteral("LedenSW.dat")));
}

// The margins count from the paper's edge, on the recording printer and in a PDF file alike: a
// margin added by the PDF writer would shift the whole sheet off its labels.
TEST_F(EtiketPrintTest, TheLabelsStartAtTheMarginsTheUserSetAlsoInAPdf)
{
    writeMembers(4);
    open();
    // Index 0 is the left margin of 3 x 6.
    arrow(0, true, 3); // left margin 2 -> 5 mm (283 twips); the top margin stays 10 mm (567)
    ASSERT_EQ(text(0), QStringLiteral("5"));
    env.messages.answer(Answer::Yes);
    printAll();
    const sw::PrintedDocument &d = env.printers.lastDocument();
    ASSERT_EQ(d.texts.size(), 12);
    EXPECT_EQ(d.texts[0].text, QStringLiteral("A. Lid 001"));
    EXPECT_EQ(d.texts[0].x, 283);
    EXPECT_EQ(d.texts[0].y, 567);

    const QString pdf = env.tempPath(QStringLiteral("etiketten.pdf"));
    env.printers.pdfFile = pdf;
    env.messages.answer(Answer::Yes);
    printAll();
    // The same print is sent again to a PDF file, and the start of each text is read back from it.
    const QList<swtest::PdfTextStart> starts = swtest::pdfTextStarts(pdf);
    ASSERT_EQ(starts.size(), d.texts.size());
    // A PDF places text by its baseline, which lies the font's ascent below the top the printer was
    // given: Liberation Sans, Arial's metric twin, rises 0.905 em, and 10 points are 200 twips.
    const double ascent = 0.905 * 200;
    for (qsizetype i = 0; i < starts.size(); ++i) {
        SCOPED_TRACE(d.texts[i].text.toStdString());
        EXPECT_EQ(starts[i].page, 1);
        EXPECT_NEAR(starts[i].x, d.texts[i].x, 1.0);
        EXPECT_NEAR(starts[i].y - ascent, d.texts[i].y, 1.0);
    }
}

// One PDF per sheet format, a full sheet and one more label, for a person to hold against a sheet.
TEST_F(EtiketPrintTest, EveryFormatAsPdf)
{
    // When a screenshot folder is set, each PDF is copied there to be kept; otherwise the PDFs
    // stay in the test's temporary files.
    const QString keep = swtest::screenshotFolder();
    for (int k = 0; k < 5; ++k) {
        QFile::remove(sw::sProgrammaMap + QStringLiteral("LedenSW.dat"));
        const int rows[] = {6, 7, 8, 10, 11};
        // One full sheet plus one label, so every PDF has a second page.
        writeMembers(3 * rows[k] + 1);
        open();
        choose(k);
        const QString pdf = env.tempPath(QStringLiteral("etiketten_3x%1.pdf").arg(rows[k]));
        env.printers.pdfFile = pdf;
        env.messages.answer(Answer::Yes);
        printAll();
        ASSERT_TRUE(QFile::exists(pdf)) << k;
        // Any earlier copy is removed first, because QFile::copy does not overwrite an existing
        // file.
        if (!keep.isEmpty()) {
            const QString to = keep + QStringLiteral("/") + QFileInfo(pdf).fileName();
            QFile::remove(to);
            QFile::copy(pdf, to);
        }
    }
}

} // namespace
