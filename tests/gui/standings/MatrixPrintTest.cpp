#include "MatrixFixture.h"
#include "standings/frmPrintMatrix.h"

#include "platform/RecordingPrinter.h"

#include <QApplication>
#include <QDialog>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace standtest;
using sw::MsgIcon;
using sw::PrintedLine;

namespace {

// Answers the print dialog: the option clicked (-1: none), then "Printen" or "Cancel".
std::function<void(QDialog *)> kies(int optie, bool printen = true)
{
    return [optie, printen](QDialog *d) {
        if (optie >= 0)
            d->findChild<QRadioButton *>(QStringLiteral("Option1(%1)").arg(optie))->click();
        d->findChild<QPushButton *>(printen ? QStringLiteral("Command3") : QStringLiteral("Command2"))
            ->click();
    };
}

const PrintedLine *boxAt(const sw::PrintedDocument &d, int page, double x, double y, PrintedLine::Kind kind)
{
    for (const PrintedLine &l : d.lines)
        if (l.page == page && l.kind == kind && l.x1 == x && l.y1 == y)
            return &l;
    return nullptr;
}

int count(const sw::PrintedDocument &d, int page, PrintedLine::Kind kind)
{
    int n = 0;
    for (const PrintedLine &l : d.lines)
        n += l.page == page && l.kind == kind;
    return n;
}

} // namespace

TEST_F(MatrixTest, PrintDialogAsksForTheFormat)
{
    writeMatrixClub();
    sw::frmPrintMatrix d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Matrix printen"));
    EXPECT_TRUE(child<QRadioButton>(&d, QStringLiteral("Option1(1)"))->isChecked());
    EXPECT_EQ(child<QRadioButton>(&d, QStringLiteral("Option1(0)"))->text(),
              QStringLiteral("Klein (30 spelers per vel)"));
    EXPECT_EQ(child<QRadioButton>(&d, QStringLiteral("Option1(1)"))->text(),
              QStringLiteral("Groot (20 spelers per vel)"));
    EXPECT_EQ(child<QPushButton>(&d, QStringLiteral("Command2"))->toolTip(), QStringLiteral("Niet printen"));
    EXPECT_EQ(child<QPushButton>(&d, QStringLiteral("Command3"))->toolTip(), QStringLiteral("Print matrix"));

    const QString helps[3] = {
        QStringLiteral(
            "Met deze keuze worden er maximaal 30 spelers op één vel geprint.\r\nDe letters en de vakjes "
            "zijn dan wat kleiner."),
        QStringLiteral(
            "Met deze keuze worden er maximaal 20 spelers op één vel geprint.\r\nDe letters en de vakjes "
            "zijn dan wat groter."),
        QStringLiteral(
            "U kunt hier kiezen hoeveel spelers er maximaal op één vel worden uitgeprint: 20 of 30 "
            "spelers.\r\nBij 30 spelers maximaal wordt alles wat kleiner geprint dan bij 20 spelers "
            "maximaal\r\n\r\nMet Cancel keert u terug naar de matrix zonder dat er wat wordt uitgeprint."),
    };
    for (int i = 0; i < 3; ++i) {
        env.modal.onNext([](QDialog *h) { h->accept(); });
        child<QPushButton>(&d, QStringLiteral("Command1(%1)").arg(i))->click();
        EXPECT_EQ(sw::sHelpTekst, helps[i]);
    }

    // The answer, and what is printed: "Klein" 1, "Groot" 2, Cancel 0. Every showing starts on "Groot".
    struct Case {
        int optie;
        bool printen;
        qint16 antwoord;
    };
    const Case cases[] = {{0, true, 1}, {-1, true, 2}, {0, false, 0}, {1, true, 2}};
    sw::frmMatrix w;
    for (const Case &c : cases) {
        sw::iMatrixPrintFormaat = 7;
        env.modal.onNext([c](QDialog *dlg) {
            EXPECT_TRUE(dlg->findChild<QRadioButton *>(QStringLiteral("Option1(1)"))->isChecked());
            EXPECT_EQ(sw::iMatrixPrintFormaat, 0);
            kies(c.optie, c.printen)(dlg);
        });
        const int before = int(env.printers.documents().size());
        trigger(&w, "But03");
        EXPECT_EQ(sw::iMatrixPrintFormaat, c.antwoord);
        EXPECT_EQ(int(env.printers.documents().size()) - before, c.antwoord != 0 ? 1 : 0);
        if (c.antwoord != 0) {
            EXPECT_EQ(env.printers.lastDocument().texts.first().fontName,
                      c.antwoord == 1 ? QStringLiteral("Arial Narrow") : QStringLiteral("Arial"));
        }
    }
}

// By the keyboard: the dialog opens on the chosen format, with its mark drawn; the two formats are
// one Tab stop, and no "?" is the button Enter presses. Enter prints in the chosen format, Escape
// prints nothing.
TEST_F(MatrixTest, PrintDialogByTheKeyboard)
{
    writeMatrixClub();
    sw::frmMatrix w;
    struct Case {
        bool tabRound; // first Tab through every stop and back to the format
        std::vector<Qt::Key> keys;
        qint16 antwoord;
    };
    const Case cases[] = {
        {false, {Qt::Key_Return}, 2},
        {false, {Qt::Key_Up, Qt::Key_Return}, 1},
        {false, {Qt::Key_Up, Qt::Key_Enter}, 1},
        {false, {Qt::Key_Escape}, 0},
        {true, {Qt::Key_Return}, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.antwoord);
        bool opened = false;
        env.modal.onNext([&](QDialog *d) {
            opened = true;
            swtest::showActive(d);
            EXPECT_EQ(swtest::focusName(), QStringLiteral("Option1(1)"));
            EXPECT_TRUE(swtest::focusMarkShown());
            for (auto *b : d->findChildren<QPushButton *>())
                if (b->text() == QLatin1String("?")) {
                    EXPECT_FALSE(b->autoDefault()) << b->objectName().toStdString();
                    EXPECT_FALSE(b->isDefault()) << b->objectName().toStdString();
                }
            if (c.tabRound) {
                EXPECT_EQ(swtest::tabs(6),
                          "Command1(0) Command1(1) Command1(2) Command2 Command3 Option1(1)");
            }
            // A help box here would be one nobody scripted, and fail the test.
            for (Qt::Key k : c.keys)
                QTest::keyClick(QApplication::focusWidget(), k);
            EXPECT_FALSE(d->isVisible());
        });
        const int before = int(env.printers.documents().size());
        trigger(&w, "But03");
        EXPECT_TRUE(opened);
        EXPECT_EQ(sw::iMatrixPrintFormaat, c.antwoord);
        EXPECT_EQ(int(env.printers.documents().size()) - before, c.antwoord != 0 ? 1 : 0);
    }
}

TEST_F(MatrixTest, SheetsOfThirtyOrTwentyPlayers)
{
    struct Case {
        int optie; // 0 small, 1 large
        int n;
        const char *vraag; // nullptr: no question
        int vellen;
    };
    const Case cases[] = {
        {0, 30, nullptr, 1},
        {0, 31, "De matrix wordt uitgeprint op  4 vellen.\r\nWilt u doorgaan ?", 4},
        {1, 20, nullptr, 1},
        {1, 21, "De matrix wordt uitgeprint op  4 vellen.\r\nWilt u doorgaan ?", 4},
        {1, 41, "De matrix wordt uitgeprint op  9 vellen.\r\nWilt u doorgaan ?", 9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.n);
        writeManyPlayers(c.n);
        sw::frmMatrix w;
        env.messages.clear();
        if (c.vraag)
            env.messages.answer(sw::Answer::Yes);
        env.modal.onNext(kies(c.optie));
        trigger(&w, "But03");
        const sw::PrintedDocument &d = env.printers.lastDocument();
        EXPECT_EQ(d.pageCount(), c.vellen);
        EXPECT_EQ(d.pages, QList<sw::PageOrientation>(c.vellen, sw::PageOrientation::Landscape));
        QStringList verwacht;
        if (c.vraag)
            verwacht << QString::fromLatin1(c.vraag);
        verwacht << QStringLiteral("Matrix wordt uitgeprint");
        EXPECT_EQ(env.messages.texts(), verwacht);
        if (c.vraag) {
            EXPECT_EQ(env.messages.log().first().icon, MsgIcon::Information);
            EXPECT_EQ(env.messages.log().first().defaultButton, 1);
        }
        // A black square for every player, on the sheets where his row meets his column.
        int zwart = 0;
        for (int p = 1; p <= c.vellen; ++p)
            zwart += count(d, p, PrintedLine::FilledBox) - 3; // less the legend's three colours
        EXPECT_EQ(zwart, c.n);
        EXPECT_EQ(d.findText(QStringLiteral("Najaarscompetitie"), 1) != nullptr, c.vellen == 1);
        if (c.vellen == 4) {
            EXPECT_NE(d.findText(QStringLiteral("Najaarscompetitie   Blad  1. 2."), 2), nullptr);
            EXPECT_NE(d.findText(QStringLiteral("Najaarscompetitie   Blad  2. 1."), 3), nullptr);
            // Sheet (1, 2) holds the last player's column only; (2, 2) only his black square.
            EXPECT_EQ(count(d, 2, PrintedLine::FilledBox), 3);
            EXPECT_EQ(count(d, 4, PrintedLine::FilledBox), 4);
            EXPECT_EQ(d.pictures.size(), 2 * c.n);
        }
    }

    // No to the question: nothing printed, no further message.
    writeManyPlayers(31);
    sw::frmMatrix w;
    env.messages.clear();
    env.messages.answer(sw::Answer::No);
    const int printers = env.printers.printersMade;
    env.modal.onNext(kies(0));
    trigger(&w, "But03");
    EXPECT_EQ(env.printers.printersMade, printers);
    EXPECT_EQ(env.messages.log().size(), 1);

    // No players: no question, nothing drawn, and still the confirmation.
    writeManyPlayers(0);
    sw::RecordFile(sw::spelersPad(), sw::Speler::Length).touch();
    sw::frmMatrix leeg;
    env.messages.clear();
    const int documents = int(env.printers.documents().size());
    env.modal.onNext(kies(1));
    trigger(&leeg, "But03");
    EXPECT_EQ(env.printers.printersMade, printers + 1);
    EXPECT_EQ(int(env.printers.documents().size()), documents);
    EXPECT_EQ(env.messages.texts(), QStringList{QStringLiteral("Matrix wordt uitgeprint")});
}

TEST_F(MatrixTest, EverythingOnASheetAtItsPlace)
{
    writeMatrixClub();
    // A long name: whole in the small format as far as it leaves room for the target, 19 characters
    // in the large one.
    writeTargets({{101, "Jansen", "J.", {21, 22, 23, 24}},
                  {102, "Pietersen-van Oosterhout", "P.", {130, 31, 32, 33}},
                  {103, "Bakker", "K.L.", {30, 35, 40, 45}},
                  {104, "Visser", "W.", {7, 30, 30, 30}}});
    // Jansen's win over Pietersen carries 12 points, Bakker's 107.
    writeGames({{1, 17, {101, 21, 5, 12, 2, 21, 10000}, {102, 15, 4, 7, 0, 30, 10000}},
                {1, 20, {103, 30, 7, 107, 2, 30, 15000}, {102, 10, 7, 0, 0, 30, 10000}}});
    sw::rCompetitie.PuntenInMatrix = -1;
    struct Case {
        int optie;
        int w, h, naamTop, celTop, kop; // naamTop: of row 1 less a row
        const char *pietersen;
        double size;
        int carKolom, doelRand;
        int offset[3]; // 0 to 9, 10 to 99, 100 and more
        int captionTop;
    };
    const Case cases[] = {
        // A name stands on the line of its own row's cell captions.
        // A whole name that would reach the target's column is shortened in its surname.
        {0, 400, 275, 2085, 2075, 300, "Pietersen-van Ooste, P", 10, 32, 36, {175, 100, 25}, 10},
        {1, 600, 410, 2075, 1975, 450, "Pietersen-van Ooste", 12, 33, 33, {250, 150, 100}, 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.optie);
        sw::frmMatrix w;
        env.modal.onNext(kies(c.optie));
        trigger(&w, "But03");
        const sw::PrintedDocument &d = env.printers.lastDocument();
        ASSERT_EQ(d.pageCount(), 1);

        const sw::PrintedText *kop = d.findText(QStringLiteral("Najaarscompetitie"));
        ASSERT_NE(kop, nullptr);
        EXPECT_EQ(QPointF(kop->x, kop->y), QPointF(3400, 200));
        EXPECT_EQ(kop->fontSize, 12);
        EXPECT_TRUE(kop->bold);
        const struct {
            const char *tekst;
            double x, y;
        } vast[] = {{"winst", 2200, 700},
                    {"remise", 2200, 975},
                    {"verlies", 2200, 1250},
                    {"Matrix in ronde  1", 600, 1500},
                    {"Naam", 600, 1850}};
        for (const auto &v : vast) {
            const sw::PrintedText *t = d.findText(QString::fromLatin1(v.tekst));
            ASSERT_NE(t, nullptr) << v.tekst;
            EXPECT_EQ(QPointF(t->x, t->y), QPointF(v.x, v.y)) << v.tekst;
        }
        EXPECT_TRUE(d.findText(QStringLiteral("Naam"))->bold);
        EXPECT_FALSE(d.findText(QStringLiteral("winst"))->bold);
        EXPECT_EQ(d.findText(QStringLiteral("winst"))->fontSize, 10);
        // The legend: an outline, then outlines with their fills moved 5 twips.
        const QColor kleuren[4] = {QColor(), QColor(0, 255, 0), QColor(255, 255, 0), QColor(255, 0, 0)};
        for (int i = 0; i < 4; ++i) {
            const double top = 400 + 275 * i;
            EXPECT_NE(boxAt(d, 1, 1700, top, PrintedLine::Box), nullptr) << i;
            const PrintedLine *fill = boxAt(d, 1, 1705, top + 5, PrintedLine::FilledBox);
            EXPECT_EQ(fill != nullptr, i > 0) << i;
            if (fill) {
                EXPECT_EQ(QPointF(fill->x2, fill->y2), QPointF(2105, top + 280));
                EXPECT_EQ(fill->colour, kleuren[i]);
            }
        }

        // Rows: Bakker, Jansen, Pietersen, Visser.
        const sw::PrintedText *car = d.findText(QStringLiteral("Car"));
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(car->y, 1850);
        const sw::PrintedText *pietersen = d.findText(QString::fromLatin1(c.pietersen));
        ASSERT_NE(pietersen, nullptr);
        EXPECT_EQ(QPointF(pietersen->x, pietersen->y), QPointF(600, c.naamTop + 3 * c.h));
        EXPECT_EQ(pietersen->fontSize, c.size);
        EXPECT_FALSE(pietersen->bold);
        const sw::PrintedText *doel = d.findText(QStringLiteral("130"));
        ASSERT_NE(doel, nullptr);
        // The target stands on the line of its own name.
        EXPECT_EQ(doel->y, pietersen->y);
        // Targets end just before the edge column: 130 starts three columns before it, 7 one.
        const sw::PrintedText *zeven = d.findText(QStringLiteral("7"));
        ASSERT_NE(zeven, nullptr);
        const double kolom = (zeven->x - doel->x) / 2;
        EXPECT_NEAR(doel->x, kolom * (c.doelRand - 3 - 1), 1.0);
        EXPECT_EQ(zeven->y, c.naamTop + 4 * c.h);

        // Heads at the column lefts, top 500.
        ASSERT_EQ(d.pictures.size(), 4);
        for (int m = 1; m <= 4; ++m) {
            const sw::PrintedPicture &p = d.pictures.at(m - 1);
            EXPECT_EQ(QRectF(p.x, p.y, p.width, p.height), QRectF(3000 + c.w * m, 500, c.kop, 1800)) << m;
        }

        // Cells: Jansen (row 2) beat Pietersen (column 3) with 12 points; Bakker (row 1) beat him with
        // 107; Pietersen lost both with 0 and 7 ... as stored: 7 against Jansen, 0 against Bakker.
        const auto cel = [&](int rij, int kolom) {
            return QPointF(3000 + c.w * kolom, c.celTop + c.h * rij);
        };
        const struct {
            int rij, kolom;
            QColor kleur;
            const char *punten;
            int offset;
        } cellen[] = {{2, 3, QColor(0, 255, 0), "12", c.offset[1]},
                      {1, 3, QColor(0, 255, 0), "107", c.offset[2]},
                      {3, 2, QColor(255, 0, 0), "7", c.offset[0]},
                      {3, 1, QColor(255, 0, 0), "0", c.offset[0]}};
        for (const auto &k : cellen) {
            const QPointF hoek = cel(k.rij, k.kolom);
            const PrintedLine *rand = boxAt(d, 1, hoek.x(), hoek.y(), PrintedLine::Box);
            ASSERT_NE(rand, nullptr) << k.punten;
            EXPECT_EQ(QPointF(rand->x2, rand->y2), hoek + QPointF(c.w, c.h));
            const PrintedLine *fill = boxAt(d, 1, hoek.x() + 5, hoek.y() + 5, PrintedLine::FilledBox);
            ASSERT_NE(fill, nullptr) << k.punten;
            EXPECT_EQ(QPointF(fill->x2, fill->y2), hoek + QPointF(c.w - 5, c.h - 5));
            EXPECT_EQ(fill->colour, k.kleur);
            bool gevonden = false;
            for (const sw::PrintedText &t : d.texts)
                if (t.text == QLatin1String(k.punten) && t.x == hoek.x() + k.offset &&
                    t.y == hoek.y() + c.captionTop) {
                    gevonden = true;
                    EXPECT_EQ(t.fontSize, c.size);
                }
            EXPECT_TRUE(gevonden) << k.punten;
        }
        // Not played: an outline only. The diagonal: black.
        EXPECT_NE(boxAt(d, 1, cel(1, 2).x(), cel(1, 2).y(), PrintedLine::Box), nullptr);
        EXPECT_EQ(boxAt(d, 1, cel(1, 2).x() + 5, cel(1, 2).y() + 5, PrintedLine::FilledBox), nullptr);
        const PrintedLine *diagonaal = boxAt(d, 1, cel(4, 4).x(), cel(4, 4).y(), PrintedLine::FilledBox);
        ASSERT_NE(diagonaal, nullptr);
        EXPECT_EQ(diagonaal->colour, QColor(Qt::black));
        EXPECT_EQ(QPointF(diagonaal->x2, diagonaal->y2), cel(4, 4) + QPointF(c.w, c.h));
    }

    // Without points in the matrix no cell carries a caption.
    sw::rCompetitie.PuntenInMatrix = 0;
    sw::frmMatrix w;
    env.modal.onNext(kies(0));
    trigger(&w, "But03");
    EXPECT_EQ(env.printers.lastDocument().findText(QStringLiteral("107")), nullptr);
    EXPECT_EQ(env.printers.lastDocument().findText(QStringLiteral("12")), nullptr);
}

// A reader follows a name across the sheet: on every sheet of both formats each row's name and its
// target lie within the band of that row's cells, top and bottom of the text included.
TEST_F(MatrixTest, EveryNameStandsInItsOwnRowOnEverySheet)
{
    struct Case {
        int optie;
        int perVel, n, b;
        const char *font;
        double size;
    };
    const Case cases[] = {{0, 30, 33, 2, "Arial Narrow", 10}, {1, 20, 23, 2, "Arial", 12}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.optie);
        writeManyPlayers(c.n);
        sw::frmMatrix w;
        env.messages.answer(sw::Answer::Yes);
        env.modal.onNext(kies(c.optie));
        trigger(&w, "But03");
        const sw::PrintedDocument &d = env.printers.lastDocument();
        ASSERT_EQ(d.pageCount(), c.b * c.b);

        sw::RecordingPrinter meter;
        meter.setFontName(QString::fromLatin1(c.font));
        meter.setFontSize(c.size);
        const double hoogte = meter.textHeight();
        ASSERT_GT(hoogte, 100);

        for (int page = 1; page <= d.pageCount(); ++page) {
            SCOPED_TRACE(page);
            // The rows' bands as the cells are drawn, top to bottom.
            QMap<double, double> banden;
            for (const PrintedLine &l : d.linesOnPage(page))
                if (l.kind != PrintedLine::Line && l.x1 >= 3000)
                    banden.insert(l.y1, l.y2);
            QList<sw::PrintedText> namen, doelen;
            for (const sw::PrintedText &t : d.textsOnPage(page)) {
                if (t.text.startsWith(QLatin1String("Speler")))
                    namen << t;
                else if (t.text == QLatin1String("0"))
                    doelen << t;
            }
            // Sheet (c, d) holds the rows of block c.
            const int blok = (page - 1) / c.b;
            const int eerste = blok * c.perVel + 1;
            const int rijen = std::min(c.perVel, c.n - blok * c.perVel);
            ASSERT_EQ(banden.size(), rijen);
            ASSERT_EQ(namen.size(), rijen);
            ASSERT_EQ(doelen.size(), rijen);
            int m = 0;
            for (auto band = banden.cbegin(); band != banden.cend(); ++band, ++m) {
                const sw::PrintedText &naam = namen.at(m);
                EXPECT_EQ(naam.text, QStringLiteral("Speler%1, A").arg(eerste + m, 2, 10, QLatin1Char('0')));
                for (const sw::PrintedText *t : {&naam, &doelen.at(m)}) {
                    EXPECT_GE(t->y, band.key()) << naam.text.toStdString();
                    EXPECT_LE(t->y + hoogte, band.value()) << naam.text.toStdString();
                }
            }
        }
    }
}
