// The club logo window: the file list, the preview's scroll arithmetic, storing the logo and
// showing it in the main window, and every way "Akkoord" can fail.
#include "records/AppError.h"
#include "shell/Hoofd.h"
#include "shell/LogoVoorbeeld.h"
#include "shell/ModStootwerk.h"
#include "shell/frmLogo_laden.h"
#include "shell/mdiHoofd.h"
#include "support/FileHelpers.h"
#include "support/TestEnv.h"
#include "support/WindowHelpers.h"
#include "widgets/FolderBrowser.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>

using swtest::child;

namespace {

// Makes a one-colour RGB32 image that the tests save in whatever format the file name or the
// format argument asks for.
QImage picture(int w, int h, QColor colour = Qt::darkGreen)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

// Reads a whole file, so that stored logo bytes can be compared before and after a failed attempt.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The fixture gives each test a temporary environment and a picture folder, which is set up as the
// loaded competition's folder where the logo window's file list starts.
class LogoTest : public ::testing::Test
{
protected:
    LogoTest()
    {
        folder = env.tempPath("plaatjes");
        QDir().mkpath(folder);
        sw::bCompetitieGeladen = true;
        // The trailing slash is added only here. The last check of
        // CancelEscapeAndCloseStoreNothing expects the browser to report the folder without it.
        sw::sCompetitieMap = folder + "/";
    }

    // Assigning a new window destroys the previous one, so each call starts from a fresh window
    // with an empty preview.
    void openWindow()
    {
        window = std::make_unique<sw::frmLogo_laden>();
        window->show();
    }

    // Making the item current is enough to preview the file. A failing ASSERT here returns only
    // from this helper, not from the calling test.
    void clickFile(const QString &name)
    {
        QListWidget *files = child<QListWidget>(window.get(), "File1");
        const auto found = files->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        files->setCurrentItem(found.first());
    }

    // Command1 is the Akkoord button.
    void akkoord() { child<QPushButton>(window.get(), "Command1")->click(); }

    swtest::TestEnv env;
    QString folder;
    std::unique_ptr<sw::frmLogo_laden> window;
};

} // namespace

TEST(LogoVoorbeeld, ScrollBarsFollowThePicturesExcess)
{
    using namespace sw::logovoorbeeld;
    // Each case gives the picture size and the viewport in twips and the bar that scrollBalk
    // should produce. It also gives a bar value and the offset positie should return for that
    // value.
    struct Case {
        qint64 size;
        qint32 viewport;
        bool enabled;
        int maximum, small, large;
        int value;
        qint64 position;
    };
    // In the enabled rows the small step is the maximum divided by 20 and the large step the
    // maximum divided by 5: 1000 gives 50 and 200, and 32000 gives 1600 and 6400. At value 16000
    // the offset is -(16000 x 35800 / 32000) = -17900, which is half the excess.
    const Case cases[] = {
        {4200, 4200, false, 0, 1, 1, 0, 0},    // exactly the viewport: no bar
        {4215, 4200, true, 15, 1, 3, 15, -15}, // 15 \ 20 would be 0: a step is at least 1
        {5200, 4200, true, 1000, 50, 200, 1000, -1000},
        {40000, 4200, true, 32000, 1600, 6400, 16000, -17900}, // excess 35800 scaled onto 32000
        {3000, 4200, false, 0, 1, 1, 0, 0},
        {9100, 6100, true, 3000, 150, 600, 1, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        const ScrollBalk b = scrollBalk(c.size, c.viewport);
        EXPECT_EQ(b.enabled, c.enabled);
        EXPECT_EQ(b.maximum, c.maximum);
        EXPECT_EQ(b.smallStep, c.small);
        EXPECT_EQ(b.largeStep, c.large);
        // positie is checked only where a bar exists; the disabled rows carry zeros.
        if (b.enabled) {
            EXPECT_EQ(positie(c.value, b.extra, b.maximum), c.position);
        }
    }
    // The quotient is cut to a whole twip before it is negated: 1.11875 gives -1.
    EXPECT_EQ(positie(1, 35800, 32000), -1);
}

TEST_F(LogoTest, ListsOnlyPicturesAndPreviewsTheClickedOneWithItsBars)
{
    // These five files are empty, so the listing below shows that names are picked by extension
    // and that the extension's case does not matter. d.png and e.txt stay out of the list.
    for (const char *name : {"a.BMP", "b.jpg", "c.Gif", "d.png", "e.txt"}) {
        QFile f(folder + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // 350 x 100 pixels: 5250 x 1500 twips, wider than the preview only.
    ASSERT_TRUE(picture(350, 100).save(folder + "/breed.bmp", "BMP"));
    ASSERT_TRUE(picture(40, 30, Qt::red).save(folder + "/klein.jpg", "JPG"));
    openWindow();
    EXPECT_EQ(window->windowTitle(), "Stootwerk");
    EXPECT_EQ(child<QLabel>(window.get(), "Label3(0)")->text(), "Kies map met dubbelclick");
    EXPECT_EQ(child<QLabel>(window.get(), "Label3(1)")->text(), "Kies station");
    auto *h = child<QScrollBar>(window.get(), "HScroll1");
    auto *v = child<QScrollBar>(window.get(), "VScroll1");
    EXPECT_FALSE(h->isEnabled());
    EXPECT_FALSE(v->isEnabled());
    QStringList shown;
    auto *files = child<QListWidget>(window.get(), "File1");
    for (int i = 0; i < files->count(); ++i)
        shown << files->item(i)->text();
    EXPECT_EQ(shown, QStringList({"a.BMP", "b.jpg", "breed.bmp", "c.Gif", "klein.jpg"}));

    clickFile("breed.bmp");
    EXPECT_EQ(window->windowTitle(), folder + "/breed.bmp");
    EXPECT_EQ(window->picture()->size(), QSize(350, 100));
    EXPECT_TRUE(h->isEnabled());
    EXPECT_FALSE(v->isEnabled());
    // The horizontal excess is 5250 - 4200 = 1050 twips, so the steps are 1050 / 20 = 52 after
    // truncation and 1050 / 5 = 210. The 1500-twip height fits, so the vertical bar stays off.
    EXPECT_EQ(h->maximum(), 1050);
    EXPECT_EQ(h->singleStep(), 52);
    EXPECT_EQ(h->pageStep(), 210);
    h->setValue(1050);
    // At the maximum the offset is -1050 twips, which at 15 twips a pixel is -70 pixels.
    EXPECT_EQ(window->picture()->pos(), QPoint(-70, 0)) << "the right edge meets the viewport's";

    // A second, smaller picture starts at the top left without bars.
    clickFile("klein.jpg");
    // Opening a new preview resets the position that the scrolled bar left behind.
    EXPECT_EQ(window->picture()->pos(), QPoint(0, 0));
    EXPECT_EQ(window->picture()->size(), QSize(40, 30));
    EXPECT_FALSE(h->isEnabled());
}

TEST_F(LogoTest, AkkoordStoresTheLogoScaledDownAsBitmapAndShowsItAtOnce)
{
    // The main window must exist for the stored logo to be shown in it straight away.
    sw::mdiHoofd hoofd;
    const QString logo = env.programFolder() + "Stootwerk_logo.bmp";

    // Nothing chosen: the window only closes.
    openWindow();
    // With no file chosen, Akkoord only hides the window.
    akkoord();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(QFile::exists(logo));
    EXPECT_TRUE(hoofd.image1Twips().isNull());

    // A JPG four times as wide as high, larger than the stored logo may be.
    ASSERT_TRUE(picture(2400, 600).save(folder + "/club.jpg", "JPG"));
    openWindow();
    clickFile("club.jpg");
    akkoord();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(env.messages.log().isEmpty());
    QImageReader stored(logo);
    EXPECT_EQ(stored.format(), "bmp");
    // The 2400 x 600 picture is cut to 1000 wide with its 4:1 ratio kept, which makes it 250 high.
    // It is stored as a bitmap even though the source was a JPG.
    EXPECT_EQ(stored.size(), QSize(1000, 250));
    EXPECT_EQ(sw::clubLogo().size(), QSize(1000, 250));
    // The main window's sizing rule: ratio 0.25, 135 twips high, foot at 600.
    EXPECT_EQ(hoofd.image1Twips(), QRect(0, 465, 540, 135));
    EXPECT_FLOAT_EQ(sw::sngLogoVerhouding, 0.25f);
    // Only the logo file is left in the program folder, so any file used while storing has been
    // removed.
    EXPECT_TRUE(QDir(env.programFolder()).entryList(QDir::Files) == QStringList({"Stootwerk_logo.bmp"}))
        << "no temporary file stays behind";

    // A small picture is kept at its own size.
    ASSERT_TRUE(picture(60, 90).save(folder + "/hoog.gif", "PNG")); // content decides, not the name
    openWindow();
    clickFile("hoog.gif");
    akkoord();
    EXPECT_EQ(QImageReader(logo).size(), QSize(60, 90));
    // Higher than wide: the long side gets 540 twips and the width becomes 540 x 60 / 90 = 360,
    // drawn from the top.
    EXPECT_EQ(hoofd.image1Twips(), QRect(0, 0, 360, 540));
}

TEST_F(LogoTest, AFileWithoutAPictureSaysGeenLogoAndKeepsTheWindowAndTheOldLogo)
{
    const QString logo = env.programFolder() + "Stootwerk_logo.bmp";
    // This existing logo's bytes and its 20 x 20 size must survive both failed attempts.
    ASSERT_TRUE(picture(20, 20, Qt::blue).save(logo, "BMP"));
    sw::mdiHoofd hoofd;
    const QByteArray oud = fileBytes(logo);

    {
        QFile f(folder + "/kapot.bmp");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("geen plaatje");
    }
    {
        // A bitmap header that claims 20000 x 20000 pixels: refused before anything is decoded.
        QByteArray bmp(54, '\0');
        bmp[0] = 'B';
        bmp[1] = 'M';
        // Writes v little-endian, the byte order bitmap headers use for their numbers.
        auto le32 = [&bmp](int at, quint32 v) {
            for (int i = 0; i < 4; ++i)
                bmp[at + i] = char((v >> (8 * i)) & 0xFF);
        };
        le32(2, 54 + 20000u * 20000u * 3u);
        le32(10, 54);
        le32(14, 40);
        le32(18, 20000);
        le32(22, 20000);
        bmp[26] = 1;
        bmp[28] = 24;
        QFile f(folder + "/reus.bmp");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bmp);
    }

    // Each file gets a fresh window and an emptied message log, so the expected box is the first
    // and only one.
    for (const char *file : {"kapot.bmp", "reus.bmp"}) {
        SCOPED_TRACE(file);
        env.messages.clear();
        openWindow();
        clickFile(QString::fromLatin1(file));
        akkoord();
        swtest::expectBox(env.messages, 0, "Geen logo gevonden !!", sw::MsgIcon::None, "Let op !");
        // The window stays open so that another file can be picked.
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(fileBytes(logo), oud);
        EXPECT_EQ(sw::clubLogo().size(), QSize(20, 20));
    }
}

// A good picture that cannot be stored is not "no logo": the user is told that storing failed and
// the system's reason, the window stays open, and the earlier logo stays whole on disk and on screen.
TEST_F(LogoTest, AFailedSaveSaysSoWithTheSystemsReason)
{
    ASSERT_TRUE(picture(400, 400).save(folder + "/goed.bmp", "BMP"));
    const QString logo = env.programFolder() + "Stootwerk_logo.bmp";
    ASSERT_TRUE(picture(20, 20, Qt::blue).save(logo, "BMP"));
    const QByteArray oud = fileBytes(logo);
    sw::mdiHoofd hoofd;

    struct Case {
        const char *name;
        int reason;                          // the system's error number whose text the message carries
        std::function<QString()> dataFolder; // empty when the case cannot apply to this user
        rlim_t fileSizeLimit = 0;            // bytes a file may take, when not 0
    };
    const Case cases[] = {
        {"a folder that cannot be written", EACCES,
         [this]() -> QString {
             const QString map = env.tempPath("alleen-lezen/");
             QDir().mkpath(map);
             // The owner may read and enter the folder but not write to it, which is what produces
             // EACCES on saving.
             QFile::setPermissions(map, QFile::ReadOwner | QFile::ExeOwner);
             // The superuser writes anywhere: the folder then tests nothing.
             QFile probe(map + "probe");
             // If the probe can still be created, the permission has no effect, and the case
             // returns empty so that it is skipped.
             if (probe.open(QIODevice::WriteOnly)) {
                 probe.remove();
                 return {};
             }
             return map;
         }},
        {"the data folder gone", ENOENT, [this] { return env.tempPath("weg/"); }},
        {"a folder where the logo belongs", EISDIR,
         [this] {
             const QString map = env.tempPath("map-als-logo/");
             // A directory with content sits at the logo's file name, so writing the logo there
             // fails with EISDIR.
             QDir().mkpath(map + "Stootwerk_logo.bmp/inhoud");
             return map;
         }},
        {"a full disk", EFBIG, [this] { return env.programFolder(); }, 1000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString map = c.dataFolder();
        if (map.isEmpty()) {
            std::cout << "[ SKIPPED  ] " << c.name << ": this user may write in a read-only folder\n";
            continue;
        }
        env.messages.clear();
        openWindow();
        clickFile("goed.bmp");
        // This is set after the file is clicked and before Akkoord, so only the storing step sees
        // the case's folder.
        sw::sProgrammaMap = map;
        // A snapshot taken to show that a failed save leaves neither a new file nor a half-written
        // one.
        const QStringList voor = swtest::folderContents(map);
        {
            // The limit object exists only around Akkoord, so the checks and the next case run
            // without it.
            std::optional<swtest::FileSizeLimit> limit;
            if (c.fileSizeLimit > 0)
                limit.emplace(c.fileSizeLimit);
            akkoord();
        }
        ASSERT_EQ(env.messages.log().size(), 1);
        const auto &box = env.messages.log().first();
        EXPECT_EQ(box.icon, sw::MsgIcon::None);
        EXPECT_EQ(box.title, "Let op !");
        // The message has two CRLF-separated lines: the fixed text, then the system's text for the
        // error number.
        const QStringList lines = box.text.split("\r\n");
        ASSERT_EQ(lines.size(), 2) << box.text.toStdString();
        EXPECT_EQ(lines[0], "Het logo kon niet worden opgeslagen !");
        EXPECT_TRUE(lines[1].startsWith(QString::fromLocal8Bit(std::strerror(c.reason))))
            << lines[1].toStdString();
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(swtest::folderContents(map), voor) << "nothing half written stays behind";
        EXPECT_EQ(sw::clubLogo().size(), QSize(20, 20)) << "the main window keeps its logo";
        // Gives write permission back so that the temporary folder can be cleaned up and later
        // cases are not affected.
        QFile::setPermissions(map, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Only the full-disk case aimed at the program folder, and its failed write left the old
    // logo's bytes as they were.
    EXPECT_EQ(fileBytes(logo), oud);
    EXPECT_FALSE(QDir(env.tempPath("weg")).exists()) << "a missing data folder is not made";
}

TEST_F(LogoTest, CancelEscapeAndCloseStoreNothing)
{
    ASSERT_TRUE(picture(50, 50).save(folder + "/goed.bmp", "BMP"));
    // Command2, Escape and the But02 toolbar action must each hide the window without storing
    // anything.
    const std::function<void()> ways[] = {
        [this] { child<QPushButton>(window.get(), "Command2")->click(); },
        [this] { QTest::keyClick(window.get(), Qt::Key_Escape); },
        [this] { child<QToolBar>(window.get(), "Toolbar1")->findChild<QAction *>("But02")->trigger(); },
    };
    for (const auto &way : ways) {
        openWindow();
        clickFile("goed.bmp");
        way();
        EXPECT_FALSE(window->isVisible());
    }
    EXPECT_FALSE(QFile::exists(env.programFolder() + "Stootwerk_logo.bmp"));

    openWindow();
    // The hook answers the next modal dialog by rejecting it, so the help window opened by But04
    // returns at once.
    env.modal.onNext([](QDialog *d) { d->reject(); });
    child<QToolBar>(window.get(), "Toolbar1")->findChild<QAction *>("But04")->trigger();
    EXPECT_EQ(
        sw::sHelpTekst,
        "\r\n"
        "U kunt hier het logo van uw club invoeren. Dit logo wordt op het scherm getoond en op alle "
        "overzichten meegeprint.\r\n"
        "Het logo wordt opgeslagen in het bestand \"Stootwerk_logo.bmp\" in de directory van dit "
        "programma.\r\n"
        "U hoeft het logo maar één keer in te voeren; het programma zoekt het clublogo daarna bij elke start "
        "automatisch op.\r\n"
        "\r\n"
        "Ter informatie:\r\n"
        "De afmetingen van het logo worden automatisch aangepast voor weergave op scherm en eventuele "
        "prints.");
    // The file list starts in the loaded competition's folder.
    EXPECT_EQ(window->browser()->folder(), folder);
}

// A picture chosen from the keyboard, in a folder of one picture and of two: tabbed into the list,
// Down previews the file it reaches, and Enter (a double click there is a click) previews the file
// it is on; the window stays open.
TEST_F(LogoTest, ThePictureIsChosenWithTheKeys)
{
    ASSERT_TRUE(picture(40, 30, Qt::red).save(folder + "/a.bmp", "BMP"));
    const QString twee = env.tempPath("twee");
    QDir().mkpath(twee);
    ASSERT_TRUE(picture(40, 30, Qt::red).save(twee + "/a.bmp", "BMP"));
    ASSERT_TRUE(picture(60, 20, Qt::blue).save(twee + "/b.bmp", "BMP"));

    struct Case {
        QString folder;
        std::vector<Qt::Key> keys;
        const char *chosen;
        QSize size;
    };
    // In the one-picture folder, Down moves onto a.bmp. In the two-picture folder, Down, Up,
    // Return previews b.bmp on the way and ends on a.bmp.
    const Case cases[] = {
        {folder, {Qt::Key_Down}, "a.bmp", {40, 30}},
        {folder, {Qt::Key_Return}, "a.bmp", {40, 30}},
        {twee, {Qt::Key_Down}, "b.bmp", {60, 20}},
        {twee, {Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}, "a.bmp", {40, 30}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.folder.toStdString() + " " + std::to_string(c.keys.size()) + " keys");
        openWindow();
        swtest::showActive(window.get());
        auto *browser = window->findChild<sw::FolderBrowser *>();
        // setFolder reports failure, and a failed call would leave the list showing another
        // folder.
        ASSERT_TRUE(browser->setFolder(c.folder));
        browser->folderList()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The keys below go to the focus widget, so Tab from the folder list must have reached
        // File1.
        ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("File1"));
        for (Qt::Key key : c.keys)
            QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), c.folder + "/" + c.chosen);
        EXPECT_EQ(window->picture()->size(), c.size);
        // Destroys the window before the next case opens a new one.
        window.reset();
    }
}
