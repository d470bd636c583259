#pragma once

#include "records/Competitie.h"
#include "records/RecordFile.h"
#include "shell/CommandWindows.h"
#include "shell/HelpBestand.h"
#include "shell/Hoofd.h"
#include "shell/ModStootwerk.h"
#include "shell/ShellLink.h"
#include "shell/mdiHoofd.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>

// Readable texts in failure reports.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace cmdtest {

// Which files of the program folder and the loaded competition exist.
struct Files {
    bool members = true;
    bool players = true;
    bool results = true;
    bool settings = true;
    bool help = true;
};

// A working window in the place of a real one: it remembers the mode it was opened in and, when
// it closes, runs the unload its own window would run.
class StandIn : public QWidget
{
public:
    StandIn(const QString &name, std::function<void()> unload) : m_unload(std::move(unload))
    {
        setObjectName(name);
        setWindowTitle(name);
        resize(240, 160);
    }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (!m_unloaded && m_unload) {
            m_unloaded = true;
            m_unload();
        }
        event->accept();
    }

private:
    std::function<void()> m_unload;
    bool m_unloaded = false;
};

inline void enable(const char *name, bool on)
{
    QAction *a = QByteArray(name).startsWith("But") ? sw::link::toolButton(name) : sw::link::menuItem(name);
    a->setEnabled(on);
}

// What the windows' own unloads give back, as those windows do it.
inline void wijzigUitslagUnload()
{
    enable("mnuUitslagenInvoer", true);
    if (sw::iUitslagModus == 1) {
        sw::link::setCheckMark("mnuUitslagenWijzig", false);
        enable("mnuUitslagenDelete", true);
    } else {
        sw::link::setCheckMark("mnuUitslagenDelete", false);
        enable("mnuUitslagenWijzig", true);
    }
    sw::link::BlokkeerMenu(4, false);
}

inline void standUnload()
{
    sw::link::setCheckMark("mnuOverzichtenStand", false);
    for (const char *item : {"mnuOverzichtenMatrix", "mnuOverzichtenSpeler", "mnuOverzichtenDatum", "But10"})
        enable(item, true);
    sw::link::toolButton("But09")->setChecked(false);
    sw::link::BlokkeerMenu(5, false);
}

// Each test gets its own program and competition folders and its own main window.
class CommandTest : public ::testing::Test
{
protected:
    CommandTest()
    {
        window = std::make_unique<sw::mdiHoofd>();
        window->resize(1024, 700);
        window->show();
    }

    ~CommandTest() override
    {
        for (const QString &name : m_replaced)
            sw::replaceWindowOpener(name, {});
        window.reset();
    }

    // A competition loaded as opening it leaves it, with the files asked for.
    void load(const Files &files = {}, qint16 round = 1, qint16 method = 1)
    {
        sw::sCompetitieMap = env.competitionFolder();
        sw::sCompetitieBestand = QStringLiteral("Winter 2024_SW007.swc");
        sw::sSpelersBestand = QStringLiteral("DataSpelers_SW007.sws");
        sw::sUitslagenBestand = QStringLiteral("DataUitslag_SW007.swu");
        sw::Competitie c;
        c.Kenmerk = sw::Competitie::KenmerkWaarde;
        c.StandaardRonde = round;
        c.CarambolesMethode = method;
        c.Naam = QStringLiteral("Winter 2024").leftJustified(40);
        c.SubAanduiding = QString(40, QLatin1Char(' '));
        if (files.settings)
            write(sw::competitiePad(), c.toBytes());
        if (files.players)
            write(sw::spelersPad(), QByteArray());
        if (files.results)
            write(sw::uitslagenPad(), QByteArray());
        programFiles(files);
        sw::rCompetitie = c;
        sw::ToonGeladenCompetitie();
    }

    // Where a command starts from: a competition loaded, or none, with no program files.
    void startFrom(bool loaded)
    {
        if (loaded)
            load();
        else if (sw::bCompetitieGeladen)
            trigger(QStringLiteral("mnuBestandSluiten"));
        programFiles({});
    }

    void programFiles(const Files &files)
    {
        if (files.members)
            write(sw::programmaPad(sw::kLedenBestand), QByteArray());
        if (files.help)
            write(sw::helpBestandPad(), QByteArray());
        else
            QFile::remove(sw::helpBestandPad());
    }

    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // A menu item by name, or a toolbar button by key, clicked as the user clicks it.
    void trigger(const QString &name)
    {
        QAction *a =
            name.startsWith(QLatin1String("But")) ? window->toolButton(name) : window->menuItem(name);
        ASSERT_TRUE(a) << name.toStdString();
        ASSERT_TRUE(a->isEnabled()) << name.toStdString() << " is disabled";
        a->trigger();
        settle();
    }

    // Closed frames are deleted on the next pass of the event loop.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Every menu item, top menu and toolbar button: enabled and checked (check mark or pressed).
    std::map<QString, std::pair<bool, bool>> flags() const
    {
        std::map<QString, std::pair<bool, bool>> out;
        for (QAction *top : window->menuBar()->actions()) {
            out[top->objectName()] = {top->isEnabled(), false};
            for (QAction *a : top->menu()->actions())
                if (!a->isSeparator())
                    out[a->objectName()] = {a->isEnabled(), sw::hasCheckMark(a)};
        }
        for (const char *key :
             {"But02", "But03", "But04", "But06", "But08", "But09", "But10", "But11", "But12"}) {
            QAction *b = window->toolButton(key);
            out[key] = {b->isEnabled(), b->isChecked()};
        }
        return out;
    }

    std::set<QString> disabled() const
    {
        std::set<QString> off;
        for (const auto &[name, state] : flags())
            if (!state.first)
                off.insert(name);
        return off;
    }

    std::set<QString> marked() const
    {
        std::set<QString> on;
        for (const auto &[name, state] : flags())
            if (state.second)
                on.insert(name);
        return on;
    }

    // The working windows open in the work area, by name.
    QStringList openWindows() const
    {
        QStringList names;
        for (QMdiSubWindow *sub : window->mdiArea()->subWindowList())
            if (sub->isVisible() && sub->widget())
                names << sub->widget()->objectName();
        return names;
    }

    QWidget *openWindow(const QString &name) const
    {
        for (QMdiSubWindow *sub : window->mdiArea()->subWindowList())
            if (sub->isVisible() && sub->widget() && sub->widget()->objectName() == name)
                return sub->widget();
        return nullptr;
    }

    void closeByItsFrame(const QString &name)
    {
        QWidget *w = openWindow(name);
        ASSERT_TRUE(w) << name.toStdString() << " is not open";
        w->parentWidget()->close();
        settle();
    }

    // Puts a stand-in working window in the place of windowName; modes[windowName] collects the
    // mode variable's value each time it loads.
    void standIn(const QString &windowName, std::function<void()> unload = {}, qint16 *mode = nullptr)
    {
        m_replaced << windowName;
        sw::replaceWindowOpener(windowName, [this, windowName, unload, mode]() -> QWidget * {
            modes[windowName].push_back(mode ? *mode : -1);
            auto *w = new StandIn(windowName, unload);
            sw::link::toonWerkvenster(w);
            return w;
        });
    }

    // A stand-in modal dialog; modes[windowName] as above.
    void modalStandIn(const QString &windowName, qint16 *mode = nullptr)
    {
        m_replaced << windowName;
        sw::replaceWindowOpener(windowName, [this, windowName, mode]() -> QWidget * {
            modes[windowName].push_back(mode ? *mode : -1);
            QDialog dialog(window.get());
            dialog.setObjectName(windowName);
            sw::platform().modal->exec(&dialog);
            return nullptr;
        });
    }

    swtest::TestEnv env;
    std::unique_ptr<sw::mdiHoofd> window;
    std::map<QString, std::vector<qint16>> modes;

private:
    QStringList m_replaced;
};

// The state the main window shows with no competition loaded, and with one.
inline const std::set<QString> kOffWithoutCompetition = {"mnuBestandBackup",
                                                         "mnuBestandSluiten",
                                                         "mnuUitslagen",
                                                         "mnuOverzichten",
                                                         "mnuPlanning",
                                                         "mnuSpelers",
                                                         "mnuMoyenne",
                                                         "mnuDiversenCompOverzicht",
                                                         "mnuDiversenCompWijzig",
                                                         "But04",
                                                         "But08",
                                                         "But09",
                                                         "But10",
                                                         "But11"};
inline const std::set<QString> kOffWithCompetition = {"mnuBestandNieuw", "mnuBestandOpen",
                                                      "mnuBestandRestore", "But03"};

inline std::set<QString> operator+(std::set<QString> a, const std::set<QString> &b)
{
    a.insert(b.begin(), b.end());
    return a;
}

} // namespace cmdtest
