/*
 * Builds, shows and prints the federation tables of class bounds and caramboles for the two kinds
 * of table. blocks() lists the tables for each kind, with their titles, rows, decimal count and
 * print tab columns. rowTexts() turns a table's rows into lower bound, upper bound and caramboles
 * texts, and both the screen boxes from tableBox() and printTables() draw from those same texts.
 * The dialog itself keeps only the kind and its toolbar, whose three buttons are routed by key
 * string to close, print or help. showFederationTableNormaal and showFederationTableRecreanten
 * each run a window modally inside guarded() under the place name "frmKlassen".
 */
#include "competitions/frmKlassen.h"
#include "shell/Twips.h"
#include "shell/WindowFrame.h"

#include "competitions/WizardParts.h"
#include "platform/Printout.h"
#include "platform/Services.h"
#include "shell/ErrorReport.h"
#include "shell/ImageList.h"
#include "shell/ModStootwerk.h"
#include "shell/PrintPaginaKop.h"
#include "shell/TeMakenCaramboles.h"
#include "widgets/Keyboard.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

namespace sw {
namespace {

// --- Texts of the federation tables ---

const QString kHelpNormaal =
    crlfLines({"U ziet hier van alle klassen de moyennegrenzen en bijbehorend aantal te maken caramboles.",
               "Deze tabel wordt gebruikt als u kiest voor methode 2A (Bondstabel Normaal) voor het bepalen "
               "van het aantal te "
               "maken caramboles.",
               "Met de knop Printen kunt u een afdruk maken van de tabellen."});
const QString kHelpRecreanten = crlfLines({"U ziet hier van de klasse libre-klein Recreanten de "
                                           "moyennegrenzen en bijbehorend aantal te maken caramboles.",
                                           "Deze tabel wordt gebruikt als u kiest voor methode 2B "
                                           "(Bondstabel Recreanten) voor het bepalen van het aantal "
                                           "te maken caramboles.",
                                           "Met de knop Printen kunt u een afdruk maken van de tabel."});

// Print columns (lower bound, upper bound, caramboles) for a run of rows of a block.
struct RowColumns {
    // A 1-based, inclusive range of rows that this set of tab positions applies to.
    int firstRow, lastRow;
    // Print tab positions of the three columns, passed straight to Printer::tab.
    int lower, upper, caramboles;
};

// One table: its two titles, its rows, how many decimals its bounds show, and the tab positions
// for each range of rows.
struct Block {
    const char *screenTitle; // the box on the screen
    const char *printTitle;  // the block on paper
    std::span<const ClassRow> rows;
    int decimals;
    QList<RowColumns> columns;
};

// Recreanten yields one block and Normaal yields three, one for each of federationTableNormaal(1)
// to (3). Each call builds the list anew, so the screen and the printout read the same data.
QList<Block> blocks(frmKlassen::Soort soort)
{
    if (soort == frmKlassen::Soort::Recreanten)
        return {{"Libre-klein",
                 "Libre klein",
                 federationTableRecreanten(),
                 2,
                 {{1, 14, 20, 29, 48}, {15, 19, 20, 29, 47}, {20, 20, 20, 28, 47}, {21, 23, 19, 28, 47}}}};
    return {{"Libre-klein",
             "Libre klein",
             federationTableNormaal(1),
             2,
             {{1, 4, 20, 29, 48}, {5, 6, 20, 29, 47}, {7, 7, 20, 28, 47}, {8, 10, 19, 28, 47}}},
            {"Bandstoten-klein",
             "Bandstoten klein",
             federationTableNormaal(2),
             2,
             {{1, 4, 19, 28, 48}, {5, 5, 19, 27, 47}}},
            {"Driebanden-klein", "Driebanden klein", federationTableNormaal(3), 3, {{1, 5, 19, 28, 48}}}};
}

// A bound as the tables show it: a point and two or three decimals ("0.70", "0.400").
QString boundText(Fixed value, int decimals)
{
    // Bounds are fixed-point with four decimals, so a value of 7000 gives a whole part of 0 and a
    // fraction of 7000.
    const qint64 whole = value / 10000;
    qint64 fraction = value % 10000;
    // Drops the decimals that are not shown. For 7000 with two decimals, two divisions leave 70
    // and the text is "0.70"; with three decimals, one division leaves 700 and the text is
    // "0.700". Dropped digits are truncated, not rounded.
    for (int d = decimals; d < 4; ++d)
        fraction /= 10;
    // The fraction is zero-padded to the decimal count, so a fraction of 5 with two decimals
    // prints as "05".
    return QString::number(whole) + QLatin1Char('.') +
           QStringLiteral("%1").arg(fraction, decimals, 10, QLatin1Char('0'));
}

struct RowTexts {
    QString lower, upper, caramboles;
};

// Each row's lower bound is the upper bound of the previous bounded row, starting at 0. For rows
// below 7000 and then 12000 at two decimals, the texts are "0.00" to "0.70", then "0.70" to
// "1.20". A row without a bound shows "hoger" as its upper bound and leaves the running lower
// bound unchanged.
QList<RowTexts> rowTexts(const Block &b)
{
    QList<RowTexts> out;
    Fixed lower = 0;
    for (const ClassRow &row : b.rows) {
        out.append({boundText(lower, b.decimals),
                    row.hasBound() ? boundText(row.below, b.decimals) : QStringLiteral("hoger"),
                    QString::number(row.caramboles)});
        // This must follow the append, so that the current row still shows the old lower bound.
        if (row.hasBound())
            lower = row.below;
    }
    return out;
}

const QColor kLightGrey(0xd8, 0xd8, 0xd8);

// A bordered cell; a header is Arial 8.25 bold and centred.
QLabel *cell(const QString &text, const QString &name, bool header, const QColor &background, QWidget *parent)
{
    // Non-header cells keep the default font and alignment; their callers set those.
    auto *l = new QLabel(text, parent);
    // An empty name leaves the object name unset, as the caption cells pass.
    if (!name.isEmpty())
        l->setObjectName(name);
    l->setFrameShape(QFrame::Box);
    // Without autofill, the palette's Window colour would not be painted behind the label.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    if (header) {
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(8.25);
        f.setBold(true);
        l->setFont(f);
        l->setAlignment(Qt::AlignCenter);
        l->setFixedHeight(screenPixels(20));
    }
    return l;
}

// One table on the screen: its title, the column captions and the three columns of rows.
QWidget *tableBox(const Block &b, int index, QWidget *parent)
{
    // Grid rows: row 0 holds the title across all three columns, row 1 holds "Moy-interval" over
    // the two bound columns and "Car" over the third, and row 2 holds one label per column.
    auto *box = new QWidget(parent);
    box->setObjectName(arrayName("Frame1", index));
    auto *g = new QGridLayout(box);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(0);
    g->addWidget(cell(QString::fromLatin1(b.screenTitle), arrayName("Label1", index), true, kLightGrey, box),
                 0, 0, 1, 3);
    g->addWidget(cell(QStringLiteral("Moy-interval"), QString(), true, Qt::white, box), 1, 0, 1, 2);
    g->addWidget(cell(QStringLiteral("Car"), QString(), true, Qt::white, box), 1, 2);

    // Each column is a single label with its texts joined by newlines. The rows line up across the
    // columns only because all three labels use the same font and the same number of lines.
    QStringList columns[3];
    for (const RowTexts &t : rowTexts(b)) {
        columns[0] << t.lower;
        columns[1] << t.upper;
        columns[2] << t.caramboles;
    }
    QFont rows(QStringLiteral("Arial"));
    rows.setPointSizeF(8.25);
    for (int c = 0; c < 3; ++c) {
        // Object names run from "Text1(i)" to "Text3(i)", where i is the 1-based block index
        // passed in by the constructor.
        auto *l = cell(columns[c].join(QLatin1Char('\n')), QStringLiteral("Text%1(%2)").arg(c + 1).arg(index),
                       false, Qt::white, box);
        l->setFont(rows);
        l->setAlignment(Qt::AlignRight | Qt::AlignTop);
        l->setMargin(3);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        l->setMinimumWidth(screenPixels(58));
        g->addWidget(l, 2, c);
        // Equal stretch keeps the three columns the same width.
        g->setColumnStretch(c, 1);
    }
    return box;
}

// The print button's icon is painted here at 32 by 32 pixels; the close and help icons come from
// the image list.
QIcon printerIcon()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 3, 14, 10)); // the sheet going in
    p.setBrush(QColor(0x9a, 0xa4, 0xb0));
    p.drawRoundedRect(QRectF(3, 12, 26, 12), 2, 2); // the body
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 20, 14, 9)); // the sheet coming out
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    p.drawLine(QPointF(11, 23.5), QPointF(21, 23.5));
    p.drawLine(QPointF(11, 26), QPointF(19, 26));
    p.setBrush(QColor(0x20, 0xa0, 0x20));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(25, 16), 1.5, 1.5);
    p.end();
    return QIcon(pm);
}

} // namespace

// The object name depends on the kind: frmKlassenN or frmKlassenR.
frmKlassen::frmKlassen(Soort soort, QWidget *parent) : QDialog(parent), m_soort(soort)
{
    setObjectName(soort == Soort::Normaal ? QStringLiteral("frmKlassenN") : QStringLiteral("frmKlassenR"));
    setWindowTitle(QStringLiteral("Klasse-grenzen"));
    setDialogFrame(this, WindowFrame::FixedMovable);
    QPalette pal = palette();
    // The window background takes the palette's tooltip colour.
    pal.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
    setPalette(pal);
    setAutoFillBackground(true);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 12);
    outer->setSpacing(8);
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setIconSize(QSize(24, 24));
    const struct {
        const char *key;
        const char *tip;
        QIcon icon;
    } buttons[] = {{"But02", "Scherm sluiten", imageListIcon(1)},
                   {"But03", "Printen", printerIcon()},
                   {"But05", "Help", imageListIcon(2)}};
    // Each action's trigger calls Toolbar1_ButtonClick with its key. The key is copied into the
    // lambda, so it outlives the local buttons array.
    for (const auto &b : buttons) {
        QAction *a = Toolbar1->addAction(b.icon, QString::fromLatin1(b.tip));
        a->setObjectName(QString::fromLatin1(b.key));
        a->setToolTip(QString::fromLatin1(b.tip));
        const QString key = QString::fromLatin1(b.key);
        connect(a, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
    }
    toolbarInTabChain(Toolbar1);
    outer->addWidget(Toolbar1);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(16, 0, 16, 0);
    body->setSpacing(16);
    // Block indices start at 1 and feed the object names of each box and its cells.
    int index = 1;
    for (const Block &b : blocks(soort))
        body->addWidget(tableBox(b, index++, this), 0, Qt::AlignTop);
    outer->addLayout(body);
    outer->addStretch();
    // This must come last, because the fixed size is taken from the finished layout; the window
    // cannot then be resized and fits its tables exactly.
    setFixedSize(sizeHint());
}

void frmKlassen::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centring runs after the base show, so rect() already has the final size. With no screen, the
    // window stays where it was placed.
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void frmKlassen::Toolbar1_ButtonClick(const QString &key)
{
    // Unknown keys do nothing.
    if (key == QLatin1String("But02")) {
        accept();
    } else if (key == QLatin1String("But03")) {
        printTables(m_soort);
    } else if (key == QLatin1String("But05")) {
        showHelp(m_soort == Soort::Normaal ? kHelpNormaal : kHelpRecreanten);
    }
}

// Static, so it can print without an open window; it needs only the kind.
void frmKlassen::printTables(Soort soort)
{
    PrintoutOptions options;
    options.place = QStringLiteral("frmKlassen");
    options.doneText = soort == Soort::Normaal ? QStringLiteral("Klassenoverzicht wordt uitgeprint")
                                            : QStringLiteral("Klasse-overzicht wordt uitgeprint");
    options.orientation = PageOrientation::Portrait;
    options.fontName = QStringLiteral("Times New Roman");
    // The lambda captures the kind by value and rebuilds the blocks and texts itself.
    runPrintout(options, [soort](Printer &p) {
        PrintPaginaKop(p, 1,
                       soort == Soort::Normaal ? QStringLiteral("Overzicht Klassen Normaal")
                                               : QStringLiteral("Overzicht Klasse Recreanten"),
                       0);
        p.setFontSize(12);
        p.moveTo(2500, 2500);
        p.print();
        bool first = true;
        for (const Block &b : blocks(soort)) {
            // Every block after the first gets an extra print() call before its title, which
            // separates the tables.
            if (!first)
                p.print();
            first = false;
            p.setFontBold(true);
            // The title and caption lines are bold. The caption line uses write so that "Car"
            // follows on the same line, and print then ends that line.
            p.tab(18);
            p.print(QString::fromLatin1(b.printTitle));
            p.tab(18);
            p.write(QStringLiteral("Moy-interval"));
            p.tab(45);
            p.print(QStringLiteral("Car"));
            p.setFontBold(false);
            const QList<RowTexts> rows = rowTexts(b);
            // i is 1-based to match firstRow and lastRow.
            for (int i = 1; i <= rows.size(); ++i) {
                RowColumns columns{};
                // The last RowColumns that covers row i wins, and a row covered by none keeps
                // all-zero tab positions. For example, in the Normaal libre table, row 7 falls in
                // {7, 7} and prints at 20, 28 and 47.
                for (const RowColumns &c : b.columns)
                    if (i >= c.firstRow && i <= c.lastRow)
                        columns = c;
                const RowTexts &t = rows[i - 1];
                p.tab(columns.lower);
                p.write(t.lower + QStringLiteral(" -"));
                p.tab(columns.upper);
                p.write(t.upper);
                p.tab(columns.caramboles);
                p.print(t.caramboles);
            }
        }
    });
}

namespace {

// Shared by both entry points, so each window runs modally under the same guarded place name.
void runTableWindow(frmKlassen &window)
{
    guarded(QStringLiteral("frmKlassen"), [&window] { platform().modal->exec(&window); });
}

} // namespace

void showFederationTableNormaal(QWidget *parent)
{
    frmKlassenN window(parent);
    runTableWindow(window);
}

void showFederationTableRecreanten(QWidget *parent)
{
    frmKlassenR window(parent);
    runTableWindow(window);
}

} // namespace sw
