/*
 * Tests for the clock window sw::frmKlok: how it opens, its digit display, its hand geometry, the
 * limits on the alarm digits, the alarm's two rings, stopping it, raising it in an MDI area, the
 * toolbar, keyboard focus, the bell file and screenshots. KlokTest owns a swtest::TestEnv, whose
 * fake clock the form reads and whose sound recorder collects each played file, and a FakeHost
 * registered as the link host, which records menu locks and help text. Each test sets
 * env.clock.current and then calls the form's timer slots directly, so nothing waits on a real
 * timer. Because env and host are members declared before form, both exist whenever a form does.
 */
#include "shell/frmKlok.h"

#include "shell/ModStootwerk.h"
#include "shell/ShellLink.h"
#include "shell/ShippedData.h"
#include "support/FileHelpers.h"
#include "support/TestEnv.h"
#include "support/WindowHelpers.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Stands in for the main window: registers itself with sw::link::setHost for its whole life and
// clears the registration in its destructor.
class FakeHost : public sw::link::Host
{
public:
    FakeHost()
    {
        // Owned by owner, so it is deleted with the host. It starts checked, as the clock's menu
        // item is while the clock is open, and tests check that closing the clock unchecks it.
        item = new QAction(&owner);
        item->setObjectName(QStringLiteral("mnuDiversenKlok"));
        item->setCheckable(true);
        item->setChecked(true);
        sw::link::setHost(this);
    }
    ~FakeHost() override { sw::link::setHost(nullptr); }
    QAction *menuItem(const QString &name) override
    {
        // Only the clock's own menu item is known; any other name gets nullptr, and toolButton
        // always does.
        return name == QLatin1String("mnuDiversenKlok") ? item : nullptr;
    }
    QAction *toolButton(const QString &) override { return nullptr; }
    // Each call is kept in order, so a test can check that the form locked no menus.
    void BlokkeerMenu(int iGroep, bool bBlokkeer) override { locks << qMakePair(iGroep, bBlokkeer); }
    // Keeps sw::sHelpTekst as it is at the moment of the call, which is the text the form set
    // before asking for help.
    void ToonHelp() override { helps << sw::sHelpTekst; }

    QObject owner;
    QAction *item = nullptr;
    QList<QPair<int, bool>> locks;
    QStringList helps;
};

class KlokTest : public ::testing::Test
{
public:
    // Destroys the window while the fake host and environment it uses are still alive.
    void TearDown() override { form.reset(); }

    sw::frmKlok &open(QTime at = QTime(20, 0, 10))
    {
        // The fake clock is set before the form is built, so its first display already shows at,
        // by default 20:00:10.
        env.clock.current = QDateTime(QDate(2024, 3, 15), at);
        form = std::make_unique<sw::frmKlok>();
        swtest::showActive(form.get());
        return *form;
    }
    template <class T = QWidget> T *ctl(const QString &name) { return swtest::child<T>(form.get(), name); }
    // Controls are found by name, with control-array indexes written in parentheses, as in Timer1
    // or VScroll1(2).
    QTimer *timer(int i) { return ctl<QTimer>(QStringLiteral("Timer%1").arg(i)); }
    QScrollBar *bar(int i) { return ctl<QScrollBar>(QStringLiteral("VScroll1(%1)").arg(i)); }
    QString digit(const char *label, int i)
    {
        return ctl<QLabel>(QStringLiteral("%1(%2)").arg(label).arg(i))->text();
    }
    QString alarm()
    {
        // The four alarm digit labels in order, read as HH:MM, for example "20:15".
        return digit("Label3", 0) + digit("Label3", 1) + ":" + digit("Label3", 2) + digit("Label3", 3);
    }
    void tick(QTime at)
    {
        env.clock.current = QDateTime(QDate(2024, 3, 15), at);
        // Calling the one-second tick directly updates the display at once, with no waiting on
        // Timer1's 1000 ms interval.
        form->Timer1_Timer();
    }
    // The up arrow of a scroll bar, n times (negative: the down arrow).
    void arrow(int i, int n)
    {
        // On a vertical scroll bar the up arrow is the sub step; the tests show that it raises the
        // digit.
        for (int k = 0; k < std::abs(n); ++k)
            bar(i)->triggerAction(n > 0 ? QAbstractSlider::SliderSingleStepSub
                                        : QAbstractSlider::SliderSingleStepAdd);
    }
    void setAlarm(int hour, int minute)
    {
        // For example, setAlarm(20, 15) wants {2, 0, 1, 5}. Nine down steps bring any digit to 0,
        // because no digit goes above 9, and then want[i] up steps set it. The hour tens are done
        // before the hour units, so the tens' limit on the units applies before the units are
        // raised.
        const int want[4] = {hour / 10, hour % 10, minute / 10, minute % 10};
        for (int i : {0, 1, 2, 3}) {
            arrow(i, -9); // to 0
            arrow(i, want[i]);
        }
    }
    void option(int i)
    {
        QTest::mouseClick(ctl<QAbstractButton>(QStringLiteral("Option1(%1)").arg(i)), Qt::LeftButton);
    }
    bool scrollBarsEnabled()
    {
        // True only when all four digit bars accept input; the tests show them disabled while the
        // alarm is on.
        return bar(0)->isEnabled() && bar(1)->isEnabled() && bar(2)->isEnabled() && bar(3)->isEnabled();
    }

    swtest::TestEnv env;
    FakeHost host;
    std::unique_ptr<sw::frmKlok> form;
};

TEST_F(KlokTest, OpensDigitalWithTheTimeAndTheAlarmOff)
{
    open(QTime(19, 5, 30));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Klok"));
    EXPECT_EQ(form->size(), QSize(321 - 8, 367 - 34)); // 4815 x 5505 twips with the frame
    EXPECT_TRUE(ctl(QStringLiteral("Frame2"))->isVisible());
    EXPECT_FALSE(ctl(QStringLiteral("Frame1"))->isVisible());
    // Label2(4) is the colon, so the labels are read in display order 0, 1, colon, 2, 3.
    EXPECT_EQ(digit("Label2", 0) + digit("Label2", 1) + digit("Label2", 4) + digit("Label2", 2) +
                  digit("Label2", 3),
              QStringLiteral("19:05"));
    EXPECT_EQ(alarm(), QStringLiteral("00:00"));
    EXPECT_TRUE(ctl<QAbstractButton>(QStringLiteral("Option1(1)"))->isChecked());
    EXPECT_FALSE(ctl<QAbstractButton>(QStringLiteral("Option1(0)"))->isChecked());
    EXPECT_EQ(ctl<QAbstractButton>(QStringLiteral("Option1(0)"))->toolTip(), QStringLiteral("Alarm aan"));
    EXPECT_EQ(ctl<QAbstractButton>(QStringLiteral("Option1(1)"))->toolTip(), QStringLiteral("Alarm uit"));
    EXPECT_EQ(ctl<QLabel>(QStringLiteral("Label3(2)"))->toolTip(), QStringLiteral("minuten"));
    EXPECT_EQ(ctl<QGroupBox>(QStringLiteral("Frame3"))->title(), QStringLiteral(" Huidige tijd "));
    EXPECT_EQ(ctl<QGroupBox>(QStringLiteral("Frame4"))->title(), QStringLiteral(" Alarm "));
    EXPECT_TRUE(timer(1)->isActive());
    EXPECT_EQ(timer(1)->interval(), 1000);
    EXPECT_FALSE(timer(2)->isActive());
    EXPECT_FALSE(timer(3)->isActive());
    EXPECT_EQ(timer(2)->interval(), 5000);
    EXPECT_EQ(timer(3)->interval(), 5000);
    // Opening the clock must lock no menus.
    EXPECT_TRUE(host.locks.isEmpty());
}

TEST_F(KlokTest, DigitsShowNoLeadingZeroForTheHour)
{
    struct Case {
        QTime at;
        const char *digits; // hour tens, hour units, minute tens, minute units
    };
    // "_" marks an empty label: below 10 o'clock the hour tens are blank. Seconds never show, so
    // 23:59:59 reads 2359.
    const Case cases[] = {{QTime(9, 5), "_905"},
                          {QTime(19, 5), "1905"},
                          {QTime(0, 0), "_000"},
                          {QTime(10, 0), "1000"},
                          {QTime(23, 59, 59), "2359"}};
    open();
    for (const Case &c : cases) {
        tick(c.at);
        QString shown;
        for (int i = 0; i < 4; ++i)
            shown += digit("Label2", i).isEmpty() ? QStringLiteral("_") : digit("Label2", i);
        EXPECT_EQ(shown, QString::fromLatin1(c.digits)) << c.at.toString().toStdString();
    }
}

TEST_F(KlokTest, HandsPointAsTheTimeSays)
{
    open(QTime(15, 45, 20));
    const QPointF centre(2275, 2275);
    // Before the first tick: hour hand towards 3, minute hand towards 12, second hand towards 9.
    EXPECT_EQ(form->lijn(3), QLineF(centre, QPointF(3675, 2275)));
    EXPECT_EQ(form->lijn(1), QLineF(QPointF(2275, 315), centre));
    EXPECT_EQ(form->lijn(5), QLineF(centre, QPointF(225, 2275)));

    struct Case {
        QTime at;
        double hour, minute, second; // degrees
    };
    // The hour angle is 30 degrees per hour plus half a degree per minute, with seconds ignored:
    // 15:45 gives 3.75 x 30 = 112.5, and 23:59 gives 11.983 x 30 = 359.5. The minute and second
    // angles are 6 degrees each: 45 x 6 = 270 and 20 x 6 = 120.
    const Case cases[] = {
        // Halfway between 12 and 1; at noon the dial counts 12 hours, so the angle is 375 degrees,
        // which with 3.14 for pi is not quite 15.
        {QTime(12, 30, 0), 375, 180, 0},
        {QTime(0, 30, 0), 15, 180, 0},        // as well
        {QTime(15, 45, 20), 112.5, 270, 120}, // three quarters from 3 to 4
        {QTime(23, 59, 59), 359.5, 354, 354},
    };
    // Zero degrees points straight up and the y axis grows downward, so x adds the sine and y
    // subtracts the cosine. Using 3.14 keeps the ends off exact values, which is why near allows
    // 1e-6.
    const auto end = [](double degrees, double length) {
        const double rad = degrees * 3.14 / 180; // 3.14, not pi
        return QPointF(2275 + length * std::sin(rad), 2275 - length * std::cos(rad));
    };
    const auto near = [](QPointF a, QPointF b) {
        return std::abs(a.x() - b.x()) < 1e-6 && std::abs(a.y() - b.y()) < 1e-6;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.at.toString().toStdString());
        tick(c.at);
        for (int i : {3, 4}) {
            EXPECT_TRUE(near(form->lijn(i).p2(), end(c.hour, 1400)));
            EXPECT_EQ(form->lijn(i).p1(), centre);
        }
        for (int i : {1, 2}) {
            EXPECT_TRUE(near(form->lijn(i).p1(), end(c.minute, 1960)));
            EXPECT_EQ(form->lijn(i).p2(), centre);
        }
        EXPECT_TRUE(near(form->lijn(5).p2(), end(c.second, 2050)));
    }
}

TEST_F(KlokTest, AlarmDigitsMakeAValidTime)
{
    open();
    // Starting from 00:00, twelve up steps take the minute units only to 9, and eight steps take
    // the minute tens only to 5.
    arrow(3, 12); // minute units stop at 9
    arrow(2, 8);  // minute tens at 5
    EXPECT_EQ(alarm(), QStringLiteral("00:59"));
    arrow(1, 7);
    arrow(0, 1);
    EXPECT_EQ(alarm(), QStringLiteral("17:59"));
    arrow(0, 1); // to 2 with the units at 7: the units come down to 3
    EXPECT_EQ(alarm(), QStringLiteral("23:59"));
    arrow(0, 1); // no hour tens above 2
    EXPECT_EQ(alarm(), QStringLiteral("23:59"));
    arrow(1, 1); // above 3 with the tens at 2: held at 3
    EXPECT_EQ(alarm(), QStringLiteral("23:59"));
    arrow(0, -1); // lowering the tens leaves the units
    EXPECT_EQ(alarm(), QStringLiteral("13:59"));
    arrow(1, 5);
    EXPECT_EQ(alarm(), QStringLiteral("18:59"));
    arrow(1, -8);
    EXPECT_EQ(alarm(), QStringLiteral("10:59"));
}

TEST_F(KlokTest, AlarmRingsTwiceAndSwitchesItselfOff)
{
    // Ten seconds before the alarm minute, so the first Timer2 check finds nothing to ring.
    open(QTime(20, 14, 50));
    setAlarm(20, 15);
    option(0);
    EXPECT_FALSE(scrollBarsEnabled());
    EXPECT_TRUE(timer(2)->isActive());

    // Not yet the minute: nothing.
    form->Timer2_Timer();
    EXPECT_TRUE(env.sound.played.isEmpty());

    // One second into 20:15 counts as the alarm minute. The first ring stops Timer2's watch and
    // starts Timer3, whose tick gives the second ring and then switches the alarm off. The digits
    // are enabled again and keep 20:15.
    tick(QTime(20, 15, 1));
    form->Timer2_Timer();
    ASSERT_EQ(env.sound.played.size(), 1);
    EXPECT_EQ(QFileInfo(env.sound.played[0]).fileName(), QStringLiteral("ringin.wav"));
    EXPECT_FALSE(timer(2)->isActive()) << "the watch stops after the first ring";
    EXPECT_TRUE(timer(3)->isActive());
    EXPECT_FALSE(ctl<QAbstractButton>(QStringLiteral("Option1(1)"))->isChecked());

    form->Timer3_Timer();
    EXPECT_EQ(env.sound.played.size(), 2);
    EXPECT_FALSE(timer(2)->isActive());
    EXPECT_FALSE(timer(3)->isActive());
    EXPECT_TRUE(ctl<QAbstractButton>(QStringLiteral("Option1(1)"))->isChecked());
    EXPECT_TRUE(scrollBarsEnabled());
    EXPECT_EQ(alarm(), QStringLiteral("20:15"));
}

TEST_F(KlokTest, SwitchingOffOrClosingStopsTheAlarm)
{
    // Both passes share one fixture, so the sound list and the menu check are reset, and open
    // replaces the previous window. With the alarm at 7:30 and the clock at 7:30, the first Timer2
    // tick rings at once.
    for (const bool closeIt : {false, true}) {
        SCOPED_TRACE(closeIt ? "closed" : "switched off");
        env.sound.played.clear();
        host.item->setChecked(true);
        open(QTime(7, 30));
        setAlarm(7, 30);
        option(0);
        form->Timer2_Timer();
        ASSERT_EQ(env.sound.played.size(), 1);
        ASSERT_TRUE(timer(3)->isActive());
        if (closeIt) {
            form->close();
            EXPECT_FALSE(host.item->isChecked());
            EXPECT_FALSE(timer(1)->isActive());
        } else {
            option(1);
            EXPECT_TRUE(scrollBarsEnabled());
        }
        EXPECT_FALSE(timer(2)->isActive());
        EXPECT_FALSE(timer(3)->isActive());
        EXPECT_EQ(env.sound.played.size(), 1);
    }
}

// What the user does while the alarm's tick runs waits until the tick is over: the tick finishes
// its ring in a window that is still there, and the close or switch-off then stops the second ring.
TEST_F(KlokTest, EventsDuringTheRingWaitForTheTickToEnd)
{
    // The close or the clicks are only posted. Calling Timer2_Timer directly runs the whole ring
    // before any of them is handled, and processEvents below then delivers them.
    for (const bool closeIt : {false, true}) {
        SCOPED_TRACE(closeIt ? "close" : "switch off");
        env.sound.played.clear();
        open(QTime(7, 30));
        setAlarm(7, 30);
        option(0);
        if (closeIt) {
            QMetaObject::invokeMethod(form.get(), &QWidget::close, Qt::QueuedConnection);
        } else {
            auto *off = ctl<QAbstractButton>(QStringLiteral("Option1(1)"));
            const QPoint mid = off->rect().center();
            QCoreApplication::postEvent(off,
                                        new QMouseEvent(QEvent::MouseButtonPress, mid, off->mapToGlobal(mid),
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::postEvent(off, new QMouseEvent(QEvent::MouseButtonRelease, mid,
                                                             off->mapToGlobal(mid), Qt::LeftButton,
                                                             Qt::NoButton, Qt::NoModifier));
        }
        form->Timer2_Timer();
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(timer(3)->isActive());
        EXPECT_EQ(env.sound.played.size(), 1);

        // The queued close or switch-off is handled only now, and it stops Timer3 before its
        // second ring, so exactly one sound stays recorded.
        QCoreApplication::processEvents();
        EXPECT_EQ(form->isVisible(), !closeIt);
        EXPECT_FALSE(timer(2)->isActive());
        EXPECT_FALSE(timer(3)->isActive());
        EXPECT_EQ(env.sound.played.size(), 1);
    }
}

TEST_F(KlokTest, AlarmRestoresAndRaisesTheClockAmongOtherWindows)
{
    // The clock lives in a sub window of its own area. form holds no window here, and the area
    // deletes the clock when the test ends.
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    env.clock.current = QDateTime(QDate(2024, 3, 15), QTime(21, 0));
    auto *klok = new sw::frmKlok;
    QMdiSubWindow *sub = area.addSubWindow(klok);
    sub->show();
    QMdiSubWindow *other = area.addSubWindow(new QWidget);
    other->resize(600, 500);
    other->show();
    form.reset(); // the area owns the clock

    const auto up = [&](int i, int n) {
        for (int k = 0; k < n; ++k)
            klok->findChild<QScrollBar *>(QStringLiteral("VScroll1(%1)").arg(i))
                ->triggerAction(QAbstractSlider::SliderSingleStepSub);
    };
    // From 00:00, two up steps on the hour tens and one on the hour units set the alarm to 21:00,
    // the time the fake clock shows.
    up(0, 2);
    up(1, 1); // 21:00

    // Each pass switches the alarm on again and runs one tick plus one watch. Timer3 never fires,
    // so each pass rings once and the test ends with two sounds.
    for (const bool minimised : {true, false}) {
        SCOPED_TRACE(minimised ? "minimised" : "behind another window");
        if (minimised)
            sub->showMinimized();
        other->raise();
        ASSERT_NE(area.subWindowList(QMdiArea::StackingOrder).last(), sub);
        QTest::mouseClick(klok->findChild<QAbstractButton *>(QStringLiteral("Option1(0)")), Qt::LeftButton);
        klok->Timer1_Timer();
        klok->Timer2_Timer();
        EXPECT_FALSE(sub->isMinimized());
        EXPECT_EQ(area.subWindowList(QMdiArea::StackingOrder).last(), sub);
    }
    EXPECT_EQ(env.sound.played.size(), 2);
}

TEST_F(KlokTest, ToolbarSwitchesTheDisplaysAndShowsHelp)
{
    open();
    // Each trigger swaps which of Frame1 (the dial) and Frame2 (the digits) is visible, so two
    // triggers return to the digits.
    QAction *wissel = ctl<QAction>(QStringLiteral("But04"));
    EXPECT_EQ(wissel->toolTip(), QStringLiteral("Digitaal of analoog"));
    EXPECT_EQ(ctl<QAction>(QStringLiteral("But02"))->toolTip(), QStringLiteral("Sluiten"));
    wissel->trigger();
    EXPECT_TRUE(ctl(QStringLiteral("Frame1"))->isVisible());
    EXPECT_FALSE(ctl(QStringLiteral("Frame2"))->isVisible());
    wissel->trigger();
    EXPECT_FALSE(ctl(QStringLiteral("Frame1"))->isVisible());
    EXPECT_TRUE(ctl(QStringLiteral("Frame2"))->isVisible());

    // Help goes through the host, which records sHelpTekst with its \r\n line breaks as the form
    // sets them.
    ctl<QAction>(QStringLiteral("But05"))->trigger();
    ASSERT_EQ(host.helps.size(), 1);
    EXPECT_EQ(host.helps[0],
              QStringLiteral(
                  "Met de knop met het klokje in de menubalk kunt u wisselen tussen digitale of analoge "
                  "weergave van de klok.\r\n\r\n"
                  "Bij de digitale klok is een alarmklok beschikbaar: stel de alarmtijd in en click op de "
                  "knop met de stopwatch; op de alarmtijd klinkt er een geluid.\r\n"
                  "Met de stopknop zet u het alarm af.\r\n\r\n"
                  "NB 1: Om gebruik te maken van de alarmklok moet de klok geladen blijven (dus niet "
                  "tussentijds afsluiten; u kunt de klok wel minimaliseren met de \"- knop\" rechts "
                  "bovenin).\r\n\r\n"
                  "NB 2: De klok geeft uw computertijd aan."));

    // Escape closes the clock, and closing it unchecks the host's menu item.
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(host.item->isChecked());
}

// The clock opens on the alarm's first digit, not on its cancel button out of sight: Enter leaves it
// open and the arrow keys set the digit. On the dial, which has no control, the window itself keeps
// the focus, so Escape still closes it.
TEST_F(KlokTest, KeysReachTheAlarmAndEscapeTheDial)
{
    open();
    // Sends each key to whichever widget holds the focus, as a real keyboard would, and fails if
    // no widget does.
    const auto key = [](Qt::Key k) {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_TRUE(focus) << "the focus is nowhere";
        QTest::keyClick(focus, k);
    };
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("VScroll1(0)"));
    key(Qt::Key_Return);
    EXPECT_TRUE(form->isVisible()) << "Enter closed the clock";
    // The first bar holds the focus, so Up raises the hour tens from 0 to 1, giving 10:00.
    key(Qt::Key_Up);
    EXPECT_EQ(alarm(), QStringLiteral("10:00"));

    ctl<QAction>(QStringLiteral("But04"))->trigger();
    ASSERT_TRUE(ctl(QStringLiteral("Frame1"))->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), form.get());
    key(Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

// The style draws no focus on a scroll bar: a frame shows which digit the arrow keys set, at the
// opening and after Tab, and none while the alarm is on and the digits cannot be set.
TEST_F(KlokTest, TheDigitTheArrowsSetIsFramed)
{
    open();
    // Lists the indexes of the digit bars drawn with a focus frame, for example "1" after one Tab.
    const auto framed = [this] {
        QString which;
        for (int i = 0; i < 4; ++i)
            if (swtest::drawnWithFocusFrame(bar(i)))
                which += QString::number(i);
        return which;
    };
    ASSERT_EQ(QApplication::focusWidget(), bar(0));
    EXPECT_EQ(framed(), QStringLiteral("0"));
    QTest::keyClick(bar(0), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), bar(1));
    EXPECT_EQ(framed(), QStringLiteral("1"));
    option(0);
    // With the alarm on the digits cannot be set, so no bar is framed even though one still holds
    // the focus.
    EXPECT_EQ(framed(), QString());
}

// The build makes the bell: a wave file of 16-bit PCM, a second or more long.
TEST_F(KlokTest, TheBellIsAWaveFileOfOurOwn)
{
    // The bell the build made, where the program finds its shipped data.
    const QStringList testFolders = sw::shippedDataFolders();
    // Clearing the test folders makes sw::alarmGeluid resolve to the file the build made. The
    // folders are restored before any assertion, so a failure cannot leave them cleared for later
    // tests.
    sw::setShippedDataFolders({});
    const QByteArray wav = swtest::fileBytes(sw::alarmGeluid());
    sw::setShippedDataFolders(testFolders);
    ASSERT_GT(wav.size(), 44) << sw::alarmGeluid().toStdString();
    EXPECT_EQ(wav.left(4), QByteArray("RIFF"));
    EXPECT_EQ(wav.mid(8, 8), QByteArray("WAVEfmt "));
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(wav.constData() + at); };
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
    // Offsets follow the canonical 44-byte WAV header. The RIFF size at byte 4 counts everything
    // after its first 8 bytes, and the data size at byte 40 counts everything after the header.
    EXPECT_EQ(u32(4), quint32(wav.size() - 8));
    EXPECT_EQ(u16(20), 1);  // PCM
    EXPECT_EQ(u16(34), 16); // bits
    EXPECT_EQ(wav.mid(36, 4), QByteArray("data"));
    EXPECT_EQ(u32(40), quint32(wav.size() - 44));
    // Byte 28 holds the bytes per second. For example, 16-bit mono at 44100 Hz is 88200 bytes per
    // second, so 88200 data bytes give exactly one second.
    EXPECT_GE(double(u32(40)) / u32(28), 1.0); // seconds
}

TEST_F(KlokTest, Screenshots)
{
    // Screenshots are only written when a screenshot folder is configured; otherwise the test is
    // skipped.
    if (swtest::screenshotFolder().isEmpty())
        GTEST_SKIP() << "SW_SCREENSHOT_DIR not set";
    open(QTime(9, 5, 40));
    setAlarm(21, 45);
    // Ticks once after the alarm is set, so the first shot shows 09:05 with the alarm at 21:45.
    // The tick that follows moves it to 15:47 before the dial is shown.
    form->Timer1_Timer();
    swtest::saveScreenshot(form.get(), QStringLiteral("klok_digitaal"));
    tick(QTime(15, 47, 20));
    swtest::saveScreenshot(form.get(), QStringLiteral("klok_digitaal_1547"));
    ctl<QAction>(QStringLiteral("But04"))->trigger();
    swtest::saveScreenshot(form.get(), QStringLiteral("klok_analoog"));
}

} // namespace
