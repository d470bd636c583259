#pragma once

// Windows opened as the user opens them, filled with what a case needs, for tests that run the
// same steps through several windows.
#include "gui/shell/CommandFixture.h"
#include "players/SpelersBestand.h"
#include "results/BerekenPunten.h"
#include "results/UitslagenBestand.h"
#include "results/frmWijzig.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace windowtest {

class OpenedWindows : public cmdtest::CommandTest
{
public:
    // For the openers.
    using CommandTest::env;
    using CommandTest::load;
    using CommandTest::openWindow;
    using CommandTest::trigger;
    using CommandTest::window;

    // Two players in the loaded competition and one game between them in round 3.
    void playersAndAGame()
    {
        addPlayer(1001, "Jansen");
        addPlayer(1002, "de Vries");
        sw::Uitslag u;
        u.Datum = sw::dateToSerial(QDate(2024, 3, 5));
        u.Ronde = 3; // not the round the entry window starts in
        u.Beurten = 20;
        u.Uitgespeeld = -1;
        u.Speler1 = {.Nummer = 1001, .CarStandaard = 40, .Car = 40, .MoyStandaard = 20000, .HS = 6};
        u.Speler2 = {.Nummer = 1002, .CarStandaard = 40, .Car = 30, .MoyStandaard = 20000, .HS = 5};
        sw::BerekenCijfers(u);
        ASSERT_TRUE(sw::BerekenPunten(u));
        sw::voegUitslagToe(u);
    }

    static void pickPlayer(QWidget *window, int row)
    {
        auto *list = window->findChild<QTreeWidget *>(QStringLiteral("ListView1"));
        ASSERT_TRUE(list);
        QTreeWidgetItem *item = list->topLevelItem(row);
        ASSERT_TRUE(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }

    void addPlayer(qint32 nummer, const char *naam)
    {
        sw::Speler s;
        s.Nummer = nummer;
        s.Achternaam = QString::fromLatin1(naam);
        s.Voorletters = QStringLiteral("J.");
        s.Moyenne(1) = 20000;
        s.Caramboles(1) = 40;
        sw::voegSpelerToe(s);
    }

    // Opens the window as open says and runs body on it, then closes what is still open. A modal
    // window's opener runs body itself while the window is open, and returns nullptr.
    using Opener = std::function<QWidget *(OpenedWindows &, const std::function<void(QWidget *)> &)>;
    void withWindow(const Opener &open, const std::function<void(QWidget *)> &body)
    {
        if (QWidget *w = open(*this, body)) {
            QApplication::setActiveWindow(window.get());
            body(w);
            w->parentWidget()->close();
            settle();
        }
        if (sw::bCompetitieGeladen)
            trigger(QStringLiteral("mnuBestandSluiten"));
    }

    static void setText(QWidget *window, const char *box, const char *text)
    {
        auto *edit = window->findChild<QLineEdit *>(QString::fromLatin1(box));
        ASSERT_TRUE(edit) << box;
        edit->setText(QString::fromLatin1(text));
    }

    // A key as the keyboard sends it: to whichever control has the focus.
    static void sendKey(Qt::Key k, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_TRUE(focus) << "the focus is nowhere";
        QTest::keyClick(focus, k, modifiers);
    }
    static void typeChar(char c)
    {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_TRUE(focus) << "the focus is nowhere";
        QTest::keyClick(focus, c);
    }
};

using Opener = OpenedWindows::Opener;

// A working window opened by its command, prepared by fill.
inline Opener working(const char *command, bool loaded, const char *window,
                      std::function<void(QWidget *)> fill = {})
{
    return [=](OpenedWindows &t, const std::function<void(QWidget *)> &) -> QWidget * {
        if (loaded)
            t.load();
        t.trigger(QString::fromLatin1(command));
        QWidget *w = t.openWindow(QString::fromLatin1(window));
        if (w && fill)
            fill(w);
        return w;
    };
}

// What is on disk before a window opens.
using Prepare = std::function<void(OpenedWindows &)>;
inline const Prepare kLoaded = [](OpenedWindows &t) { t.load(); };
inline const Prepare kNothingLoaded = [](OpenedWindows &) {};
inline const Prepare kLoadedWithPlayers = [](OpenedWindows &t) {
    t.load();
    t.playersAndAGame();
};

// A modal window opened by its command; the case runs while it is open.
inline Opener modal(const char *command, std::function<void(QWidget *)> fill, Prepare prepare = kLoaded)
{
    return [=](OpenedWindows &t, const std::function<void(QWidget *)> &run) -> QWidget * {
        prepare(t);
        t.env.modal.onNext([=](QDialog *dialog) {
            dialog->show();
            QApplication::setActiveWindow(dialog);
            fill(dialog);
            run(dialog);
            dialog->reject();
        });
        t.trigger(QString::fromLatin1(command));
        EXPECT_EQ(t.env.modal.pending(), 0);
        return nullptr;
    };
}

// The entry window with both players picked and a game typed in.
inline Opener entry(qint16 system, const char *car1, const char *innings)
{
    return [=](OpenedWindows &t, const std::function<void(QWidget *)> &) -> QWidget * {
        t.load();
        sw::rCompetitie.PuntenSysteem = system;
        sw::rCompetitie.PuntenWinst = 2;
        sw::rCompetitie.PuntenRemise = 1;
        sw::rCompetitie.VastAantalBeurten = 30;
        sw::rCompetitie.VastBeurtenPunten = 1;
        t.playersAndAGame();
        t.trigger(QStringLiteral("But08"));
        QWidget *w = t.openWindow(QStringLiteral("frmInvoer"));
        if (!w)
            return nullptr;
        OpenedWindows::pickPlayer(w, 0);
        OpenedWindows::pickPlayer(w, 1);
        for (auto [box, text] :
             {std::pair{"Text3", car1}, {"Text4", innings}, {"Text5", "3"}, {"Text6", "20"}, {"Text7", "4"}})
            OpenedWindows::setText(w, box, text);
        return w;
    };
}

// A dialog made by make and shown on its own, as the window that opens it shows it; the case runs
// while it is open.
inline Opener onItsOwn(std::function<std::unique_ptr<QDialog>(OpenedWindows &)> make,
                       std::function<void(QWidget *)> fill = {})
{
    return [=](OpenedWindows &t, const std::function<void(QWidget *)> &run) -> QWidget * {
        const std::unique_ptr<QDialog> dialog = make(t);
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        if (fill)
            fill(dialog.get());
        run(dialog.get());
        return nullptr;
    };
}

// The change dialog of the stored game, as its list window shows it.
inline Opener change(qint16 system, const char *innings)
{
    return onItsOwn(
        [=](OpenedWindows &t) -> std::unique_ptr<QDialog> {
            t.load();
            sw::rCompetitie.PuntenSysteem = system;
            sw::rCompetitie.PuntenWinst = 2;
            sw::rCompetitie.PuntenRemise = 1;
            sw::rCompetitie.VastAantalBeurten = 30;
            t.playersAndAGame();
            sw::iUitslagModus = 1;
            sw::lRecordNr = 1;
            return std::make_unique<sw::frmWijzig>(t.window.get());
        },
        [=](QWidget *w) { OpenedWindows::setText(w, "Text2", innings); });
}

} // namespace windowtest
