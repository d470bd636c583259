/*
 * Tests FolderBrowser, which lists volumes in a combo, folders in a tree and matching files in a
 * list. SetUp builds a temp "backups" folder with matching files in mixed case and one hidden
 * match. It also adds a folder named like a match, files of other patterns and a sub folder with
 * its own match. The tests check which files the pattern lets through and in what order, when
 * folderChanged fires, and how clicks, double clicks and keys choose files or open folders. They
 * also cover the retry box for a volume that cannot be opened, and the starting folder taken from
 * the competition globals.
 */
#include "support/TestEnv.h"
#include "support/WindowHelpers.h"

#include "shell/ModStootwerk.h"
#include "widgets/FolderBrowser.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace sw;

namespace
{

void touch(const QString &path)
{
    QFile f(path);
    // Opening for writing creates the empty file; it is closed when f goes out of scope.
    f.open(QIODevice::WriteOnly);
}

QStringList fileNames(const FolderBrowser &b)
{
    QStringList names;
    for (int i = 0; i < b.fileList()->count(); ++i)
        names << b.fileList()->item(i)->text();
    return names;
}

// Every item of the folder list, indented by its depth, so a test sees the tree as a user does.
QStringList folderLines(const FolderBrowser &b)
{
    QStringList lines;
    // Held in a std::function so the lambda can call itself on each child, one level deeper.
    std::function<void(QTreeWidgetItem *, int)> walk = [&](QTreeWidgetItem *item, int depth) {
        lines << QString(depth, QLatin1Char(' ')) + item->text(0);
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i), depth + 1);
    };
    for (int i = 0; i < b.folderList()->topLevelItemCount(); ++i)
        walk(b.folderList()->topLevelItem(i), 0);
    return lines;
}

// A user's double click: the first click presses the item, the second opens it.
void doubleClick(QWidget *viewport, const QPoint &at)
{
    // The single click first presses the item, as a real double click would, before the double
    // click opens it.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}

QTreeWidgetItem *folderItem(const FolderBrowser &b, const QString &text)
{
    // MatchRecursive also searches nested items. The first match is taken, and null is returned
    // when there is none.
    const auto found = b.folderList()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

class FolderBrowserTest : public ::testing::Test
{
  protected:
    swtest::TestEnv env;
    QString root;

    void SetUp() override
    {
        // cleanPath drops any trailing slash, so root compares equal to what folder() returns.
        root = QDir::cleanPath(env.tempPath(QStringLiteral("backups")));
        QDir().mkpath(root + QStringLiteral("/Zomer"));
        QDir().mkpath(root + QStringLiteral("/archief"));
        // A folder whose name matches the pattern, which must stay out of the file list.
        QDir().mkpath(root + QStringLiteral("/map_SWcomp.zip"));
        for (const char *name : {"b_SWcomp.zip", "Clubavond_SWCOMP.ZIP", "a_SWcomp.zip", "Leden2_SWleden.zip",
                                 ".verborgen_SWcomp.zip", "Voorjaar_SW007.swc", "notities.txt"})
            touch(root + QLatin1Char('/') + QLatin1String(name));
        touch(root + QStringLiteral("/Zomer/Zomer_SWcomp.zip"));
    }
};

} // namespace

TEST_F(FolderBrowserTest, TheFileListFollowsFolderAndPattern)
{
    FolderBrowser b;
    QSignalSpy changed(&b, &FolderBrowser::folderChanged);
    b.setPattern(QStringLiteral("*_SWcomp.zip"));
    // A trailing slash is accepted, and folder() gives the path without it.
    ASSERT_TRUE(b.setFolder(root + QStringLiteral("/")));
    EXPECT_EQ(b.folder(), root);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), root);
    // Matching ignores case, and the list sorts without regard to case. The hidden ".verborgen"
    // file and the map_SWcomp.zip folder are left out.
    EXPECT_EQ(fileNames(b), QStringList({"a_SWcomp.zip", "b_SWcomp.zip", "Clubavond_SWCOMP.ZIP"}));

    // Opening the same folder again is no change.
    b.setFolder(root);
    EXPECT_EQ(changed.count(), 1);

    struct Case {
        const char *pattern;
        QStringList files;
    };
    const Case cases[] = {
        {"*_SWleden.zip", {"Leden2_SWleden.zip"}},
        {"*_SW???.swc", {"Voorjaar_SW007.swc"}},
        {"*.txt;*.swc", {"notities.txt", "Voorjaar_SW007.swc"}},
        {"*.bmp", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pattern);
        b.setPattern(QString::fromLatin1(c.pattern));
        EXPECT_EQ(fileNames(b), c.files);
    }

    // The tree runs from the root down to the open folder, with its sub folders under it.
    const QStringList lines = folderLines(b);
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines.first(), QStringLiteral("/"));
    // The "backups" line is fourth from last. Its length minus the name's length is its
    // indentation, which depends on how deep the temp folder lies. Its three sub folders follow,
    // one level deeper and sorted without regard to case.
    const int depth = int(lines.at(lines.size() - 4).size() - QString(QStringLiteral("backups")).size());
    const QString in(depth + 1, QLatin1Char(' '));
    EXPECT_EQ(lines.mid(lines.size() - 4),
              QStringList({QString(depth, QLatin1Char(' ')) + "backups", in + "archief",
                           in + "map_SWcomp.zip", in + "Zomer"}));

    // A missing path and a file path are both refused, leaving the folder and the signal count as
    // they were.
    EXPECT_FALSE(b.setFolder(root + QStringLiteral("/bestaat-niet")));
    EXPECT_FALSE(b.setFolder(root + QStringLiteral("/a_SWcomp.zip")));
    EXPECT_EQ(b.folder(), root);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(FolderBrowserTest, OpeningAFolderAndChoosingAFile)
{
    FolderBrowser b;
    b.setPattern(QStringLiteral("*_SWcomp.zip"));
    b.setFolder(root);
    b.resize(300, 500);
    b.show();
    // The spies are made after setFolder, so they count only what the clicks below cause.
    QSignalSpy changed(&b, &FolderBrowser::folderChanged);
    QSignalSpy clicked(&b, &FolderBrowser::fileClicked);
    QSignalSpy doubleClicked(&b, &FolderBrowser::fileDoubleClicked);

    QListWidget *files = b.fileList();
    // Item 1 is b_SWcomp.zip in the sorted list.
    const QRect second = files->visualItemRect(files->item(1));
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(b.selectedFile(), QStringLiteral("b_SWcomp.zip"));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toString(), QStringLiteral("b_SWcomp.zip"));
    doubleClick(files->viewport(), second.center());
    ASSERT_EQ(doubleClicked.count(), 1);
    EXPECT_EQ(doubleClicked.at(0).at(0).toString(), QStringLiteral("b_SWcomp.zip"));

    // A single click on a folder only marks it; a double click opens it and drops the file choice.
    QTreeWidget *folders = b.folderList();
    QTreeWidgetItem *zomer = folderItem(b, QStringLiteral("Zomer"));
    ASSERT_NE(zomer, nullptr);
    // Scrolled first so the item's rectangle lies inside the viewport when it is clicked.
    folders->scrollToItem(zomer);
    const QPoint at = folders->visualItemRect(zomer).center();
    QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(b.folder(), root);
    doubleClick(folders->viewport(), at);
    EXPECT_EQ(b.folder(), root + QStringLiteral("/Zomer"));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), root + QStringLiteral("/Zomer"));
    EXPECT_EQ(fileNames(b), QStringList({"Zomer_SWcomp.zip"}));
    EXPECT_TRUE(b.selectedFile().isEmpty());

    // Going back up through the open folder above it.
    QTreeWidgetItem *up = folderItem(b, QStringLiteral("backups"));
    ASSERT_NE(up, nullptr);
    folders->scrollToItem(up);
    doubleClick(folders->viewport(), folders->visualItemRect(up).center());
    EXPECT_EQ(b.folder(), root);
}

TEST_F(FolderBrowserTest, AVolumeThatCannotBeOpenedAsksForADisk)
{
    FolderBrowser b;
    b.setFolder(root);
    // Two queued answers: Retry shows the box again, and Cancel ends the attempt with false.
    env.messages.answer(Answer::Retry);
    env.messages.answer(Answer::Cancel);
    EXPECT_FALSE(b.chooseVolume(QStringLiteral("/media/geen-schijf")));
    EXPECT_EQ(b.folder(), root);
    ASSERT_EQ(env.messages.log().size(), 2);
    for (const auto &box : env.messages.log()) {
        EXPECT_EQ(box.text, QStringLiteral("Plaats een diskette/CD-rom !!"));
        EXPECT_EQ(box.buttons, MsgButtons::RetryCancel);
        EXPECT_EQ(box.icon, MsgIcon::Exclamation);
        EXPECT_EQ(box.title, QStringLiteral("Let op"));
    }

    // A volume that is there opens at its root.
    EXPECT_TRUE(b.chooseVolume(QStringLiteral("/")));
    // The message count stays at 2, so an existing volume opens without a box.
    EXPECT_EQ(b.folder(), QStringLiteral("/"));
    EXPECT_EQ(env.messages.log().size(), 2);
    ASSERT_GT(b.volumeList()->count(), 0);
    EXPECT_EQ(b.volumeList()->currentData().toString(), QStringLiteral("/"));
}

TEST_F(FolderBrowserTest, LooksLikeTheThreeListsOfABackupWindow)
{
    FolderBrowser b;
    b.setCaptions(QStringLiteral("Kies station"), QStringLiteral("Kies map: dubbelclicken"),
                  QStringLiteral("Kies het gewenste backup- bestand door erop te clicken"));
    // Gives the three lists the object names the checks below look them up by.
    b.setControlNames(QStringLiteral("Drive2"), QStringLiteral("Dir2"), QStringLiteral("File2"));
    b.setPattern(QStringLiteral("*_SWcomp.zip"));
    b.setFolder(root);
    b.resize(320, 460);
    b.show();
    EXPECT_EQ(b.findChild<QListWidget *>(QStringLiteral("File2")), b.fileList());
    EXPECT_EQ(b.findChild<QTreeWidget *>(QStringLiteral("Dir2")), b.folderList());
    EXPECT_EQ(b.findChild<QComboBox *>(QStringLiteral("Drive2")), b.volumeList());
    // Into the screenshot folder when one is named, else into the test's own folder: parallel
    // runs must not write one shared file.
    const QString folder = swtest::screenshotFolder();
    const QString png = folder.isEmpty() ? env.tempPath(QStringLiteral("FolderBrowser.png"))
                                         : folder + QStringLiteral("/FolderBrowser.png");
    EXPECT_TRUE(b.grab().save(png));
}

TEST_F(FolderBrowserTest, StartsInTheCompetitionsFolderElseInTheHomeFolder)
{
    // These globals are shared, so they are saved here and put back at the end.
    const bool wasLoaded = sw::bCompetitieGeladen;
    const QString wasFolder = sw::sCompetitieMap;
    sw::bCompetitieGeladen = false;
    {
        sw::FolderBrowser b;
        EXPECT_EQ(b.folder(), QDir::cleanPath(QDir::homePath()));
    }
    sw::bCompetitieGeladen = true;
    sw::sCompetitieMap = env.competitionFolder();
    {
        sw::FolderBrowser b;
        // A slash is added on both sides, since competitionFolder() may or may not end in one.
        EXPECT_EQ(b.folder() + QLatin1Char('/'), QDir::cleanPath(env.competitionFolder()) + QLatin1Char('/'));
    }
    // A folder that is gone: the home folder, not the working folder.
    sw::sCompetitieMap = env.competitionFolder() + QStringLiteral("weg/");
    {
        sw::FolderBrowser b;
        EXPECT_EQ(b.folder(), QDir::cleanPath(QDir::homePath()));
    }
    sw::bCompetitieGeladen = wasLoaded;
    sw::sCompetitieMap = wasFolder;
}

// The keys in the file list, as a user who tabbed into it presses them: the list frames its first
// file without choosing it, so the first arrow key must choose, also where it cannot move.
TEST_F(FolderBrowserTest, ArrowKeysChooseAFileAndEnterActsAsADoubleClick)
{
    struct Case {
        const char *name;
        QStringList files;
        std::vector<Qt::Key> keys; // after tabbing into the list
        const char *chosen;        // the file chosen after the keys
        QStringList clicks;        // fileClicked, in order
    };
    // The list keeps its first file framed without choosing it. So Down or Up with one file, or
    // End, must still choose, and clicks lists each fileClicked in order.
    const Case cases[] = {
        {"one file, Down", {"a_SWcomp.zip"}, {Qt::Key_Down}, "a_SWcomp.zip", {"a_SWcomp.zip"}},
        {"one file, Up", {"a_SWcomp.zip"}, {Qt::Key_Up}, "a_SWcomp.zip", {"a_SWcomp.zip"}},
        {"two files, Down",
         {"a_SWcomp.zip", "b_SWcomp.zip"},
         {Qt::Key_Down},
         "b_SWcomp.zip",
         {"b_SWcomp.zip"}},
        {"two files, Down and Up",
         {"a_SWcomp.zip", "b_SWcomp.zip"},
         {Qt::Key_Down, Qt::Key_Up},
         "a_SWcomp.zip",
         {"b_SWcomp.zip", "a_SWcomp.zip"}},
        {"two files, End", {"a_SWcomp.zip", "b_SWcomp.zip"}, {Qt::Key_End}, "b_SWcomp.zip", {"b_SWcomp.zip"}},
        {"one file, Enter at once", {"a_SWcomp.zip"}, {}, "a_SWcomp.zip", {"a_SWcomp.zip"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = env.tempPath(QString::fromLatin1(c.name));
        QDir().mkpath(folder);
        for (const QString &f : c.files)
            touch(folder + QLatin1Char('/') + f);
        FolderBrowser b;
        b.setPattern(QStringLiteral("*_SWcomp.zip"));
        ASSERT_TRUE(b.setFolder(folder));
        b.resize(300, 500);
        swtest::showActive(&b);
        QSignalSpy clicked(&b, &FolderBrowser::fileClicked);
        QSignalSpy doubleClicked(&b, &FolderBrowser::fileDoubleClicked);

        // TabFocusReason makes the focus arrive as it does when the user tabs into the list.
        b.fileList()->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), b.fileList());
        EXPECT_TRUE(b.selectedFile().isEmpty());
        for (Qt::Key key : c.keys)
            QTest::keyClick(QApplication::focusWidget(), key);
        // With no keys, nothing is chosen before Enter, so only the checks after Return apply.
        if (!c.keys.empty()) {
            EXPECT_EQ(b.selectedFile(), QString::fromLatin1(c.chosen));
            EXPECT_EQ(b.fileList()->currentItem()->text(), QString::fromLatin1(c.chosen));
            EXPECT_EQ(doubleClicked.count(), 0);
        }

        // Return acts as a double click. In the "Enter at once" case it also chooses the framed
        // file first, which gives one fileClicked before the fileDoubleClicked.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(b.selectedFile(), QString::fromLatin1(c.chosen));
        QStringList clicks;
        for (const QList<QVariant> &signal : clicked)
            clicks << signal.at(0).toString();
        EXPECT_EQ(clicks, c.clicks);
        ASSERT_EQ(doubleClicked.count(), 1);
        EXPECT_EQ(doubleClicked.at(0).at(0).toString(), QString::fromLatin1(c.chosen));
    }
}
