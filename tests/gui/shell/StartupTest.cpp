/*
 * Tests of start-up through sw::Main, run on a folder path: the question when another copy is
 * running, the shared settings it sets, reading or creating the club-name file, and how errors are
 * reported. TestEnv scripts the answers to message boxes and whether another instance runs, and
 * logs every box shown. Main returns false when start-up stops and true once the main window is
 * up. Main leaves that window and any welcome-screen hook behind, so a test that calls Main twice
 * deletes the window in between, and the fixture clears both after each test.
 */
#include "shell/Hoofd.h"
#include "shell/ModStootwerk.h"
#include "shell/Startup.h"
#include "shell/mdiHoofd.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Start-up leaves a main window and a welcome-screen hook behind; each test clears them.
class Startup : public testing::Test
{
protected:
    // Deleting a null pointer does nothing, so this also holds after a refused start that made no
    // window.
    void TearDown() override
    {
        delete sw::hoofd();
        sw::showWelcomeScreen = nullptr;
    }

    // The folder is only named here, never created, so a test can check whether Main made it and
    // whether it adds the "/" itself.
    QString freshFolder() const { return env.tempPath(QStringLiteral("data")); } // no "/" yet

    swtest::TestEnv env;
};

// An unopened file reads as an empty array, so a missing file compares as no bytes.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The parent folders are made first because each case's folder does not exist yet.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

} // namespace

// The "No" answer is queued before Main, so it meets the second-copy question; nothing on disk may
// change after it.
TEST_F(Startup, SecondCopyRefusedTouchesNothing)
{
    env.instance.running = true;
    env.messages.answer(sw::Answer::No);

    EXPECT_FALSE(sw::Main(freshFolder()));

    ASSERT_EQ(env.messages.log().size(), 1);
    const auto &q = env.messages.log()[0];
    EXPECT_EQ(q.text, "Stootwerk draait al !\r\nWilt u nog een instantie van Stootwerk openen ?");
    EXPECT_EQ(q.title, "Let op !");
    EXPECT_EQ(q.icon, sw::MsgIcon::Information);
    EXPECT_EQ(q.buttons, sw::MsgButtons::YesNo);
    EXPECT_EQ(q.defaultButton, 2);
    EXPECT_EQ(sw::iAntwoord, sw::Answer::No);
    EXPECT_EQ(sw::hoofd(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(freshFolder()));
}

TEST_F(Startup, SecondCopyAllowedStartsAsUsual)
{
    env.instance.running = true;
    env.messages.answer(sw::Answer::Yes);
    EXPECT_TRUE(sw::Main(freshFolder()));
    ASSERT_NE(sw::hoofd(), nullptr);
    EXPECT_TRUE(sw::hoofd()->isVisible());
    EXPECT_TRUE(QFile::exists(freshFolder() + "/Clubnaam_Stootwerk.dat"));
}

// Both values are first set to something else so the checks below show that Main reset them; the
// hook records whether the window was already visible when it was called.
TEST_F(Startup, SettlesSharedStateAndShowsTheWelcomeScreenAfterTheMainWindow)
{
    sw::sHelpTekst = QStringLiteral("oud");
    sw::iStandaardRonde = 0;
    bool windowUpFirst = false;
    sw::showWelcomeScreen = [&] { windowUpFirst = sw::hoofd() && sw::hoofd()->isVisible(); };

    EXPECT_TRUE(sw::Main(freshFolder()));

    EXPECT_TRUE(env.messages.log().isEmpty()) << "no second-copy question when alone";
    EXPECT_EQ(sw::sProgrammaMap, freshFolder() + "/");
    EXPECT_EQ(sw::sMeldingTitel, "Let op!");
    EXPECT_EQ(sw::sHelpTekst, "");
    EXPECT_EQ(sw::iStandaardRonde, 1);
    EXPECT_TRUE(windowUpFirst);
    EXPECT_TRUE(sw::hoofd()->isMaximized());
    EXPECT_EQ(sw::aDisciplineNaam(4), "(Anker)kader 38/2");
    EXPECT_EQ(sw::aDisciplineNaam(12), "Ankerkader 71/2  ");
    // A folder that already ends in "/" gets no second one.
    delete sw::hoofd();
    // The window is deleted first so that Main builds a fresh one for the second run.
    EXPECT_TRUE(sw::Main(freshFolder() + "/"));
    EXPECT_EQ(sw::sProgrammaMap, freshFolder() + "/");
}

TEST_F(Startup, ClubNameFile)
{
    struct Case {
        const char *what;
        QByteArray file; // empty: no file
        QString caption;
        QString clubNaam; // sClubNaam, 40 characters
    };
    const QByteArray keu40 = "Biljartvereniging De Keu van Oud-Zuid 19";
    const QByteArray accents = QByteArray("Caf\xe9 \x80 Biljart").leftJustified(40, ' ');
    const std::vector<Case> cases = {
        {"missing: created", {}, "Nog geen clubnaam ingevoerd", QString("Nog geen clubnaam ingevoerd").leftJustified(40)},
        {"present", QByteArray("De Keu").leftJustified(40, ' '), "De Keu", QString("De Keu").leftJustified(40)},
        {"40 characters", keu40, QString::fromLatin1(keu40), QString::fromLatin1(keu40)},
        {"code page", accents, QString::fromUtf8("Café € Biljart"), QString::fromUtf8("Café € Biljart").leftJustified(40)},
        {"damaged: short", "De Keu", "De Keu", QString("De Keu").leftJustified(40)},
    };
    // Each case uses its own folder, named by the first four letters of its description (all five
    // differ), so no case finds a file an earlier case wrote.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = env.tempPath(QString::fromLatin1(c.what).left(4) + QStringLiteral("/"));
        const QString path = folder + "Clubnaam_Stootwerk.dat";
        if (!c.file.isEmpty())
            writeFile(path, c.file);

        ASSERT_TRUE(sw::Main(folder));

        EXPECT_EQ(sw::sClubNaam, c.clubNaam);
        EXPECT_EQ(sw::hoofd()->windowTitle(), c.caption);
        const QByteArray expectedFile =
            c.file.isEmpty() ? QByteArray("Nog geen clubnaam ingevoerd").leftJustified(40, ' ') : c.file;
        // Compared byte for byte, so a start-up that rewrote a present file, even the short
        // damaged one, fails here.
        EXPECT_EQ(fileBytes(path), expectedFile) << "start-up only writes a missing file";
        delete sw::hoofd();
    }
}

// The hook runs after the window is shown, so its exception exercises the error path that reports
// and still returns true.
TEST_F(Startup, ErrorReportFromMain)
{
    // An error after the main window is up: reported, and the program goes on.
    sw::showWelcomeScreen = [] { throw sw::AppError(53, QStringLiteral("File not found"), QStringLiteral("Stootwerk")); };
    EXPECT_TRUE(sw::Main(freshFolder()));
    ASSERT_EQ(env.messages.log().size(), 1);
    const auto &box = env.messages.log()[0];
    EXPECT_EQ(box.text, "Error nummer:  53\r\n"
                        "Beschrijving: File not found\r\n"
                        "In source: Stootwerk\r\n"
                        "In modStootwerk : Main\r\n"
                        "\r\n"
                        "Gaarne melden aan de beheerder van dit programma");
    EXPECT_EQ(box.title, "Error");
    EXPECT_EQ(box.icon, sw::MsgIcon::Critical);
    EXPECT_EQ(box.buttons, sw::MsgButtons::OK);
    EXPECT_EQ(sw::sHelpTekst, box.text);
    EXPECT_NE(sw::hoofd(), nullptr);
}

TEST_F(Startup, ErrorBeforeTheMainWindowEndsTheProgram)
{
    // The club-name file cannot be created: a folder stands in its place.
    const QString folder = env.tempPath("blocked/");
    // A folder with the file's name makes creating the file fail, and the hook's ADD_FAILURE shows
    // whether start-up went on past that failure.
    QDir().mkpath(folder + "Clubnaam_Stootwerk.dat");
    sw::showWelcomeScreen = [] { ADD_FAILURE() << "the start-up went on"; };

    EXPECT_FALSE(sw::Main(folder));

    ASSERT_EQ(env.messages.log().size(), 1);
    EXPECT_TRUE(env.messages.log()[0].text.startsWith("Error nummer:  70\r\n"));
    EXPECT_TRUE(env.messages.log()[0].text.contains("\r\nIn modStootwerk : Main\r\n"));
    EXPECT_EQ(sw::hoofd(), nullptr);
}
