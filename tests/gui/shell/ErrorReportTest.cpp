/*
 * Checks how errors thrown inside program code reach the user. sw::guarded runs a function under a
 * window's name, and an AppError or a standard exception thrown there becomes one Error box giving
 * the number, the description, the source and the window, with the same text in sHelpTekst. Errors
 * escaping button and timer handlers are reported the same way, and later events still run. A
 * FolderBusy gets a plain exclamation box instead. Each test builds its own swtest::TestEnv and
 * reads its message log back.
 */
#include "shell/ErrorReport.h"
#include "shell/FolderChange.h"
#include "shell/ModStootwerk.h"
#include "support/TestEnv.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Closing request added after a blank line to every error report; FolderBusy's message does not
// carry it.
const QString kTail = QStringLiteral("\r\n\r\nGaarne melden aan de beheerder van dit programma");

} // namespace

TEST(ErrorReport, SixLines)
{
    struct Case {
        std::function<void()> fail;
        QString text;
    };
    // A non-negative number is shown with a space where a negative one shows its minus, as in "
    // 53" against "-2147". A standard exception is reported as number 5, with the default source.
    const std::vector<Case> cases = {
        {[] { throw sw::AppError(53, "File not found", "Stootwerk"); },
         "Error nummer:  53\r\nBeschrijving: File not found\r\nIn source: Stootwerk\r\nIn form : frmProef" + kTail},
        {[] { throw sw::AppError(-2147, "Automation error", "XceedZip"); },
         "Error nummer: -2147\r\nBeschrijving: Automation error\r\nIn source: XceedZip\r\nIn form : frmProef" + kTail},
        {[] { throw std::runtime_error("kapot"); },
         "Error nummer:  5\r\nBeschrijving: kapot\r\nIn source: Stootwerk\r\nIn form : frmProef" + kTail},
    };
    for (const Case &c : cases) {
        // A new env for each case, so each log starts empty and must hold exactly one message.
        swtest::TestEnv env;
        sw::guarded(QStringLiteral("frmProef"), c.fail);
        ASSERT_EQ(env.messages.log().size(), 1);
        EXPECT_EQ(env.messages.log()[0].text, c.text);
        EXPECT_EQ(env.messages.log()[0].title, "Error");
        EXPECT_EQ(env.messages.log()[0].icon, sw::MsgIcon::Critical);
        // The reported text is also kept in sHelpTekst, character for character.
        EXPECT_EQ(sw::sHelpTekst, c.text);
    }
}

// An error escaping any handler, not only ours, is reported under the window's name and the
// program carries on with the next event.
TEST(ErrorReport, EscapedErrorsAreReportedAndTheProgramGoesOn)
{
    swtest::TestEnv env;
    QWidget window;
    // The widget's object name is what appears after "In form :".
    window.setObjectName("frmProef");
    auto *layout = new QVBoxLayout(&window);
    auto *failing = new QPushButton("Fout", &window);
    auto *working = new QPushButton("Goed", &window);
    layout->addWidget(failing);
    layout->addWidget(working);
    int worked = 0;
    // An AppError given only a number and a description reports the default source.
    QObject::connect(failing, &QPushButton::clicked, [] { throw sw::AppError(57, "Device I/O error"); });
    QObject::connect(working, &QPushButton::clicked, [&] { ++worked; });
    window.show();

    QTest::mouseClick(failing, Qt::LeftButton);
    QTest::mouseClick(working, Qt::LeftButton);
    // Failing, working, failing: both failures are reported, and the working click between them
    // still ran once.
    QTest::mouseClick(failing, Qt::LeftButton);

    ASSERT_EQ(env.messages.log().size(), 2);
    EXPECT_EQ(env.messages.log()[0].text,
              "Error nummer:  57\r\nBeschrijving: Device I/O error\r\nIn source: Stootwerk\r\nIn form : frmProef" +
                  kTail);
    EXPECT_EQ(worked, 1);

    // A timer's handler too.
    QTimer::singleShot(0, &window, [] { throw std::logic_error("tijd"); });
    // qWaitFor spins the event loop until the timer has fired and its error has been logged.
    ASSERT_TRUE(QTest::qWaitFor([&] { return env.messages.log().size() == 3; }));
    // A std::logic_error is reported as number 5, like other standard exceptions.
    EXPECT_TRUE(env.messages.log()[2].text.startsWith("Error nummer:  5\r\nBeschrijving: tijd\r\n"));
    EXPECT_TRUE(env.messages.log()[2].text.contains("In form : frmProef"));
}

// Another running copy of the program changing the folder is no fault to report to the maker:
// the user is told what is going on, in a box of its own.
TEST(ErrorReport, AFolderBusyWithAnotherCopyIsToldPlainly)
{
    swtest::TestEnv env;
    sw::guarded(QStringLiteral("frmProef"),
                [] { throw sw::FolderBusy(QStringLiteral("/club/competities")); });
    ASSERT_EQ(env.messages.log().size(), 1);
    EXPECT_EQ(
        env.messages.log()[0].text,
        "De map /club/competities wordt op dit moment door een ander exemplaar van Stootwerk gewijzigd; "
        "probeer het over enkele ogenblikken opnieuw.");
    EXPECT_EQ(env.messages.log()[0].icon, sw::MsgIcon::Exclamation);
    // The title is sMeldingTitel rather than "Error", and the icon is an exclamation, not
    // critical.
    EXPECT_EQ(env.messages.log()[0].title, sw::sMeldingTitel);
}
