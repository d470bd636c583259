#include "competitions/InstellingenWijzigen.h"
#include "competitions/frmOpenen.h"
#include "gui/competitions/CompetitionCommands.h"
#include "gui/competitions/CompetitionWindows.h"
#include "gui/competitions/SettingsFixture.h"
#include "shell/FolderChange.h"
#include "shell/ModStootwerk.h"
#include "support/FileHelpers.h"
#include "support/TestEnv.h"
#include "widgets/FolderBrowser.h"

#include <QDir>
#include <cerrno>
#include <cstring>
#include <QListWidget>
#include <functional>

using namespace comptest;
using sw::MsgIcon;

namespace {

class InterruptedChange : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = env.competitionFolder();
        QDir().mkpath(folder);
        writeBytes(folder + QStringLiteral("Clubavond_SW007.swc"), settingstest::clubavond().toBytes());
    }
    void TearDown() override { closeAllWindows(); }

    // Renames Clubavond to Winter and stops the way a killed process would, before step `step`.
    void stoppedRename(int step)
    {
        sw::Competitie c = settingstest::clubavond();
        c.Naam = QStringLiteral("Winter").leftJustified(40);
        swtest::CrashBeforeStep crash(step);
        EXPECT_THROW(sw::schrijfGewijzigdeInstellingen(folder, QStringLiteral("Clubavond_SW007.swc"),
                                                       QStringLiteral("Winter_SW007.swc"), c),
                     swtest::Crash);
    }

    sw::frmOpenen *openWindowOn(const QString &shown)
    {
        sw::WisCompetitieGegevens();
        sw::bCompetitieGeladen = false;
        sw::sCompetitieBestand.clear();
        sw::toggleOpenCompetitionWindow();
        auto *open = static_cast<sw::frmOpenen *>(openWindow(QStringLiteral("frmOpenen")));
        EXPECT_NE(open, nullptr);
        if (open) {
            EXPECT_TRUE(open->browser()->setFolder(shown));
        }
        return open;
    }

    QStringList listed(sw::frmOpenen *open)
    {
        QStringList names;
        QListWidget *files = open->browser()->fileList();
        for (int i = 0; i < files->count(); ++i)
            names << files->item(i)->text();
        return names;
    }

    void choose(sw::frmOpenen *open, const QString &name)
    {
        const QList<QListWidgetItem *> hit = open->browser()->fileList()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(hit.size(), 1) << name.toStdString();
        open->browser()->fileList()->setCurrentItem(hit.front());
    }

    swtest::TestEnv env;
    QString folder;
};

const QString kVoltooid =
    QStringLiteral("Een eerder onderbroken wijziging van de competitiebestanden is alsnog voltooid.");

} // namespace

// A rename stopped once its note was written is finished as soon as the folder is shown: the list
// offers the competition under its new name only, and that is what opens. A note that appears
// after the folder was shown is finished when Openen is pressed, and the chosen competition is
// opened under the name the note gave it.
TEST_F(InterruptedChange, AStoppedRenameOpensTheRenamedCompetition)
{
    const struct {
        const char *what;
        int step;           // where the rename stopped
        bool afterShown;    // stopped only after the folder was shown
        const char *chosen; // what the user picks from the list
    } cases[] = {
        {"nothing renamed yet", 0, false, "Winter_SW007.swc"},
        {"new name in place, old one not yet removed", 1, false, "Winter_SW007.swc"},
        {"stopped while the list showed the old name", 0, true, "Clubavond_SW007.swc"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(folder + name);
        writeBytes(folder + QStringLiteral("Clubavond_SW007.swc"), settingstest::clubavond().toBytes());
        if (!c.afterShown)
            stoppedRename(c.step);
        env.messages.clear();
        sw::frmOpenen *open = openWindowOn(folder);
        ASSERT_NE(open, nullptr);
        if (c.afterShown) {
            EXPECT_TRUE(env.messages.log().isEmpty());
            stoppedRename(c.step);
        } else {
            ASSERT_EQ(env.messages.log().size(), 1);
            EXPECT_EQ(env.messages.log()[0].text, kVoltooid);
            EXPECT_EQ(env.messages.log()[0].icon, MsgIcon::Information);
            EXPECT_EQ(env.messages.log()[0].title, QStringLiteral("Let op!"));
            EXPECT_EQ(listed(open), QStringList{QStringLiteral("Winter_SW007.swc")});
        }
        choose(open, QString::fromLatin1(c.chosen));
        env.messages.clear();
        click(open, QStringLiteral("Command3"));

        EXPECT_EQ(env.messages.texts(), c.afterShown ? QStringList{kVoltooid} : QStringList());
        EXPECT_TRUE(sw::bCompetitieGeladen);
        EXPECT_EQ(sw::sCompetitieBestand, QStringLiteral("Winter_SW007.swc"));
        EXPECT_EQ(sw::rCompetitie.Naam.trimmed(), QStringLiteral("Winter"));
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("Winter_SW007.swc")});
        closeAllWindows();
    }
}

// A note the program did not write is set aside when the folder is shown; the user is told so in
// one sentence that names the folder, nothing the note names is touched, and the competition
// opens as it stands.
TEST_F(InterruptedChange, AForeignNoteIsSetAsideAndTheCompetitionOpensAsItStands)
{
    writeBytes(folder + QStringLiteral("mijn-notities.txt"), "my notes");
    writeBytes(folder + sw::kChangeNoteName, "Stootwerk wijziging 1\nW\tmijn-notities.txt\neinde\n");
    env.messages.clear();
    sw::frmOpenen *open = openWindowOn(folder);
    ASSERT_NE(open, nullptr);
    ASSERT_EQ(env.messages.log().size(), 1);
    EXPECT_EQ(
        env.messages.log()[0].text,
        QStringLiteral("In de map ") + folder +
            QStringLiteral(" stond een wijzigingsbestand dat niet door Stootwerk is geschreven; het is opzij "
                           "gezet zonder dat er iets mee is gedaan."));
    EXPECT_EQ(env.messages.log()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(fileBytes(folder + QStringLiteral("mijn-notities.txt")), QByteArray("my notes"));

    choose(open, QStringLiteral("Clubavond_SW007.swc"));
    env.messages.clear();
    click(open, QStringLiteral("Command3"));
    EXPECT_TRUE(env.messages.log().isEmpty());
    EXPECT_TRUE(sw::bCompetitieGeladen);
    EXPECT_EQ(sw::sCompetitieBestand, QStringLiteral("Clubavond_SW007.swc"));
    EXPECT_EQ(fileBytes(folder + QStringLiteral("mijn-notities.txt")), QByteArray("my notes"));
}

// A note that cannot be finished (here its new file cannot take the place of a folder) is told when
// the folder is shown, with the folder and the system's reason; the note stays for a later try.
TEST_F(InterruptedChange, ANoteThatCannotBeFinishedIsToldAndKept)
{
    QDir().mkpath(folder + QStringLiteral("Winter_SW007.swc"));
    writeBytes(folder + QStringLiteral(".Winter_SW007.swc.abcdef"), "new settings");
    writeBytes(folder + sw::kChangeNoteName,
               "Stootwerk wijziging 1\nV\t.Winter_SW007.swc.abcdef\tWinter_SW007.swc\neinde\n");
    env.messages.clear();
    sw::frmOpenen *open = openWindowOn(folder);
    ASSERT_NE(open, nullptr);
    ASSERT_EQ(env.messages.log().size(), 1);
    EXPECT_EQ(env.messages.log()[0].text,
              QStringLiteral("Een eerder onderbroken wijziging in de map ") + folder +
                  QStringLiteral(" kon niet worden voltooid:\r\n") + QString::fromLocal8Bit(std::strerror(EISDIR)) +
                  QStringLiteral(": ") + folder + QStringLiteral("Winter_SW007.swc"));
    EXPECT_EQ(env.messages.log()[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(QFile::exists(folder + sw::kChangeNoteName));
    EXPECT_EQ(listed(open), QStringList{QStringLiteral("Clubavond_SW007.swc")});
}
