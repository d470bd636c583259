/*
 * Builds the round's results matrix window and keeps all it shows in m_beeld, which three raster
 * widgets draw: row names with targets, column heads, and cells. Form_Load sizes the window from
 * the player count and adds scrollbars past 20 rows or 36 columns. It then fills the targets and
 * cells for the default round, and a round chosen from the toolbar menu refreshes both. A double
 * click on a legend square starts a reveal: Timer1 opens one cover square per tick, then Timer2
 * holds the picture before it is covered again. Every signal handler runs through runGuarded.
 */
#include "standings/frmMatrix.h"

#include "platform/Services.h"
#include "players/SpelersBestand.h"
#include "shell/CommandWindows.h"
#include "shell/FileChecks.h"
#include "shell/ModStootwerk.h"
#include "shell/ShellLink.h"
#include "shell/Twips.h"
#include "shell/WindowParts.h"
#include "standings/StandIcons.h"
#include "standings/frmPrintMatrix.h"
#include "widgets/Keyboard.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace sw {

using namespace matrixraster;

namespace {

// --- Texts of the matrix window ---

const QString kHelp = crlfLines(
    {"U ziet hier in Matrix-vorm wie tegen wie heeft gespeeld en wat het resultaat is van die ontmoeting.",
     "U \"leest\" de matrix altijd vanuit de spelers in de linkerkolom, dus eerst horizontaal vanuit die "
     "speler en dan naar de speler wiens naam vertikaal staat.",
     "Als er meer dan 20 spelers zijn, kunt u met de schuifbalken die dan worden getoond door de matrix heen "
     "bewegen.",
     "U kunt de matrix uitprinten, u kunt de ronde (1-4) kiezen en u kunt een lijstje uitprinten wie nog "
     "tegen "
     "wie moet spelen in de gekozen ronde.",
     "",
     "N.B. Via het menu \"Diversen > Competitiegegevens wijzigen\" kunt u kiezen of u in de matrix ook het "
     "behaalde aantal punten in de vakjes wilt zien."});

// Rounds 1 to 4 come from the table; any other value is built from the number, so 7 gives
// "Ronde-7".
QString rondeTekst(qint16 ronde)
{
    static const char *const teksten[4] = {"Ronde-1", "Ronde-2", "Ronde-3", "Ronde-4"};
    return ronde >= 1 && ronde <= 4 ? QString::fromLatin1(teksten[ronde - 1])
                                    : QStringLiteral("Ronde-") + QString::number(ronde);
}

// A legend square: a double click on it may start the hidden picture.
class LegendaVakje : public QLabel
{
public:
    LegendaVakje(std::function<void()> dubbelklik, QWidget *parent)
        : QLabel(parent), m_dubbelklik(std::move(dubbelklik))
    {}

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        // The double click is accepted so that it is not passed on to the parent group box.
        event->accept();
        m_dubbelklik();
    }

private:
    std::function<void()> m_dubbelklik;
};

} // namespace

// Worked sizes: 10 players give 6100 by 6000 twips, and 30 players give 12600 by 9255. From 37
// players on, the size stays 14400 by 9255 and the scrollbars take over.
QSize frmMatrix::vensterMaat(int n)
{
    if (n <= 7)
        return {5200, 5100};
    if (n <= 20)
        return {300 * n + 3100, 300 * n + 3000};
    if (n <= 36)
        return {300 * n + 3600, 9255};
    return {14400, 9255};
}

frmMatrix::frmMatrix(QWidget *parent) : WorkingWindow(QStringLiteral("frmMatrix"), parent)
{
    setWindowTitle(QStringLiteral("Matrix"));
    buildControls();
    runGuarded([this] { Form_Load(); });
}

frmMatrix::~frmMatrix()
{
    // A window deleted without being closed still gives the main window back what it took.
    unloadOnce();
}

frmMatrix *frmMatrix::open()
{
    return showWorkingWindow(new frmMatrix, WindowFrame::FixedMovable);
}

void frmMatrix::buildControls()
{
    setFont(QFont(QStringLiteral("Arial"), 8));

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setIconSize(QSize(16, 16));
    Toolbar1->setMovable(false);
    // The action's object name is the key that Toolbar1_ButtonClick compares, so a button's name
    // and its branch there must match.
    auto knop = [this](const QString &key, const QIcon &icon, const QString &tip) {
        QAction *a = Toolbar1->addAction(icon, QString());
        a->setObjectName(key);
        a->setToolTip(tip);
        connect(a, &QAction::triggered, this,
                [this, key] { runGuarded([this, key] { Toolbar1_ButtonClick(key); }); });
        return a;
    };
    knop(QStringLiteral("But02"), standicons::sluiten(), QStringLiteral("Sluiten"));
    Toolbar1->addSeparator();
    knop(QStringLiteral("But03"), standicons::printer(), QStringLiteral("Matrix printen"));
    knop(QStringLiteral("But06"), style()->standardIcon(QStyle::SP_FileDialogDetailedView),
         QStringLiteral("Lijstje wie tegen wie printen"));
    Toolbar1->addSeparator();
    auto *rondeMenu = new QMenu(this);
    rondeMenu->setObjectName(QStringLiteral("mnuBut08"));
    for (int r = 1; r <= 4; ++r)
        rondeMenu->addAction(rondeTekst(qint16(r)))->setObjectName(QStringLiteral("But080%1").arg(r));
    connect(rondeMenu, &QMenu::triggered, this, [this](QAction *a) {
        const QString key = a->objectName();
        runGuarded([this, key] { Toolbar1_ButtonMenuClick(key); });
    });
    QAction *but08 = Toolbar1->addAction(standicons::ronde(1), QString());
    but08->setObjectName(QStringLiteral("But08"));
    but08->setToolTip(QStringLiteral("Kies ronde"));
    but08->setMenu(rondeMenu);
    // With instant popup, a click on But08 opens the round menu; the action itself has no
    // triggered handler.
    if (auto *b = qobject_cast<QToolButton *>(Toolbar1->widgetForAction(but08)))
        b->setPopupMode(QToolButton::InstantPopup);
    Toolbar1->addSeparator();
    knop(QStringLiteral("But11"), standicons::help(), QStringLiteral("Help"));
    toolbarInTabChain(Toolbar1);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setFocusPolicy(Qt::NoFocus);
    QFont vet(QStringLiteral("MS Sans Serif"));
    vet.setPointSizeF(8.25);
    vet.setBold(true);
    Text1->setFont(vet);
    QPalette zwart = Text1->palette();
    zwart.setColor(QPalette::Text, Qt::black);
    Text1->setPalette(zwart);

    // The legend; a double click on a square may show the hidden picture.
    Frame1 = new QGroupBox(QStringLiteral(" Uitleg "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(105, 525, 1800, 1590));
    // The index is the slot in Label4 and the value given to Label4_DblClick; the array's order
    // only sets the order from top to bottom.
    const struct {
        int index;
        QColor kleur;
        const char *tekst;
    } legenda[] = {{3, QColor(), "niet gespeeld"},
                   {0, QColor(0, 192, 0), "winst"},
                   {1, QColor(255, 0, 0), "verlies"},
                   {2, QColor(255, 255, 0), "remise"}};
    // Squares are placed at 255, 585, 915 and 1245 twips, 330 apart.
    int top = 255;
    for (const auto &l : legenda) {
        auto *vak =
            new LegendaVakje([this, i = l.index] { runGuarded([this, i] { Label4_DblClick(i); }); }, Frame1);
        vak->setObjectName(arrayName("Label4", l.index));
        vak->setFrameShape(QFrame::Panel);
        vak->setFrameShadow(QFrame::Sunken);
        vak->setGeometry(twipsRect(105, top, 300, 300));
        if (l.kleur.isValid()) {
            vak->setAutoFillBackground(true);
            QPalette pal = vak->palette();
            pal.setColor(QPalette::Window, l.kleur);
            vak->setPalette(pal);
        }
        Label4[size_t(l.index)] = vak;
        auto *tekst = new QLabel(QString::fromLatin1(l.tekst), Frame1);
        tekst->setGeometry(twipsRect(525, top, 1200, 300));
        top += 330;
    }

    Label7 = new QLabel(QStringLiteral("Car"), this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->move(twipsToPixels(2100), twipsToPixels(1995));
    Label7->adjustSize();

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // The row, head and cell widgets all draw from m_beeld; after changing it, the code calls
    // update() on the widget that shows the changed part.
    rijen = new Rijen(m_beeld, Picture1);
    Picture2 = new QWidget(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    koppen = new Koppen(m_beeld, Picture2);
    auto *viewport = new QFrame(this);
    viewport->setObjectName(QStringLiteral("Picture3"));
    viewport->setFrameShape(QFrame::Panel);
    viewport->setFrameShadow(QFrame::Sunken);
    Picture3 = viewport;
    cellen = new Cellen(m_beeld, Picture3);
    cellen->setObjectName(QStringLiteral("Picture5"));

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(1);
    VScroll1->hide();
    connect(VScroll1, &QScrollBar::valueChanged, this,
            [this](int v) { runGuarded([this, v] { VScroll1_Change(v); }); });
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(1);
    HScroll1->hide();
    connect(HScroll1, &QScrollBar::valueChanged, this,
            [this](int v) { runGuarded([this, v] { HScroll1_Change(v); }); });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The reveal opens one cover square every 5 ms; Timer2 then keeps the picture visible for 2
    // seconds.
    Timer1->setInterval(5);
    connect(Timer1, &QTimer::timeout, this, [this] { runGuarded([this] { Timer1_Timer(); }); });
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(2000);
    connect(Timer2, &QTimer::timeout, this, [this] { runGuarded([this] { Timer2_Timer(); }); });
}

// --- Events ---

void frmMatrix::Form_Load()
{
    Text1->setText(rondeTekst(iStandaardRonde));
    m_beeld.spelers = matrixSpelers(alleSpelers());
    const int n = iAantalSpelers();
    // The player count is also stored in the shared 16-bit variable, clamped so that a huge list
    // cannot overflow it.
    sw::iAantalSpelers = qint16(std::min(n, 32767));

    const QSize maat = vensterMaat(n);
    const int breedte = clientWidth(twipsToPixels(maat.width()));
    const int hoogte = clientHeight(twipsToPixels(maat.height()));
    setFixedSize(breedte, hoogte);
    Toolbar1->setGeometry(0, 0, breedte, twipsToPixels(420));
    Text1->setGeometry(twipsRect(1950, 30, 960, 330));
    Text1->raise();

    // The two strips are no longer than the heads and names they hold, so that with few players
    // they end inside the window, which is then smaller than the strips' full length.
    const int zijde = 300 * n + 20;
    Picture2->setGeometry(twipsRect(2540, 420, std::min(zijde, 10820), 1800));
    koppen->setGeometry(0, 0, Picture2->width(), Picture2->height());
    Picture1->setGeometry(twipsRect(0, 2240, 2430, std::min(zijde, 6020)));
    rijen->setGeometry(0, 0, Picture1->width(), Picture1->height());
    // The viewport is 20 twips wider than the strip on each side for its sunken frame; the cell
    // widget inside is inset 2 pixels on every side.
    const int viewBreedte = n <= 36 ? 300 * n + 40 : 10840;
    const int viewHoogte = n <= 20 ? 300 * n + 40 : 6040;
    Picture3->setGeometry(twipsRect(2520, 2205, viewBreedte, viewHoogte));
    cellen->setGeometry(2, 2, Picture3->width() - 4, Picture3->height() - 4);

    if (n > 20) {
        // One scroll step per row: 25 players give the range 0 to 5.
        VScroll1->setRange(0, n - 20);
        // The bar starts 160 twips right of the viewport; 13520 is the same position for the
        // capped width of 10840.
        VScroll1->setGeometry(twipsRect(n <= 36 ? 300 * n + 2720 : 13520, 2205, 330, 6000));
        VScroll1->show();
    }
    if (n > 36) {
        HScroll1->setRange(0, n - 36);
        HScroll1->setGeometry(twipsRect(2520, 8295, 10820, 330));
        HScroll1->show();
    }

    // One target per player, in list order, so that VulDoelen can later overwrite entry k for
    // player k.
    m_beeld.doelen.clear();
    for (const MatrixSpeler &s : m_beeld.spelers)
        m_beeld.doelen << s.teMaken(iStandaardRonde);
    // The round is stored before the cells are filled; the printouts read it through
    // iMatrixRonde().
    m_iMatrixRonde = iStandaardRonde;
    VulMatrix(m_iMatrixRonde);
}

void frmMatrix::Form_Unload()
{
    Timer1->stop();
    Timer2->stop();
    link::setCheckMark(QStringLiteral("mnuOverzichtenMatrix"), false);
    // Gives back to the main window what the open matrix took: its menu check mark, the other
    // overview items and toolbuttons, and the lock on menu group 5.
    enableMenuItems({"mnuOverzichtenStand", "mnuOverzichtenSpeler", "mnuOverzichtenDatum"});
    raiseToolButton(QStringLiteral("But10"));
    enableToolButtons({"But09"});
    link::BlokkeerMenu(5, false);
}

void frmMatrix::Toolbar1_ButtonClick(const QString &key)
{
    if (key == QLatin1String("But02")) {
        closeWindow();
    } else if (key == QLatin1String("But03")) {
        // Reset before the dialog, so that if the dialog leaves it at 0, as when cancelled,
        // nothing is printed.
        iMatrixPrintFormaat = 0;
        frmPrintMatrix::toon(this);
        if (iMatrixPrintFormaat != 0)
            matrix(iMatrixPrintFormaat);
    } else if (key == QLatin1String("But06")) {
        if (checkPlayersFile())
            lijstje();
    } else if (key == QLatin1String("But11")) {
        showHelp(kHelp);
    }
}

void frmMatrix::Toolbar1_ButtonMenuClick(const QString &key)
{
    // The four keys are distinct, so at most one round is chosen.
    for (int r = 1; r <= 4; ++r)
        if (key == QStringLiteral("But080%1").arg(r))
            KiesRonde(qint16(r));
}

void frmMatrix::KiesRonde(qint16 ronde)
{
    // The targets are refreshed before the round is stored, and the cells are rebuilt after it.
    Text1->setText(rondeTekst(ronde));
    VulDoelen(ronde);
    m_iMatrixRonde = ronde;
    VulMatrix(ronde);
}

void frmMatrix::VulDoelen(qint16 ronde)
{
    // Read afresh: a players file that has gone since opening gives 0 for every target.
    const QList<Speler> spelers = alleSpelers();
    for (int k = 0; k < m_beeld.spelers.size(); ++k)
        m_beeld.doelen[k] = spelerCaramboles(spelers, m_beeld.spelers.at(k).nummer, ronde);
    rijen->update();
}

void frmMatrix::VulMatrix(qint16 ronde)
{
    const int n = iAantalSpelers();
    // The cells are first reset to n by n empty ones and repainted, so that a missing players or
    // results file leaves an empty matrix instead of the previous round's.
    m_beeld.cellen = ResultatenMatrix{n, QList<MatrixCel>(qsizetype(n) * n)};
    cellen->update();
    if (!checkPlayersFile())
        return;
    if (!BestandBestaat(uitslagenPad()))
        return;
    m_beeld.cellen =
        vulMatrix(m_beeld.spelers, leesPartijen(uitslagenPad()), ronde, rCompetitie.PuntenInMatrix != 0);
}

void frmMatrix::VScroll1_Change(int value)
{
    // The first row affects both the name strip and the cells; the column heads do not move.
    m_beeld.eersteRij = value;
    rijen->update();
    cellen->update();
}

void frmMatrix::HScroll1_Change(int value)
{
    // The first column affects the heads and the cells; the row strip does not move.
    m_beeld.eersteKolom = value;
    koppen->update();
    cellen->update();
}

// --- The hidden picture ---

bool frmMatrix::onthullingLoopt() const
{
    // True during either phase: squares still opening under Timer1, or the picture held by Timer2.
    return Timer1->isActive() || Timer2->isActive();
}

void frmMatrix::Label4_DblClick(int index)
{
    // A new reveal cannot start while one is running, and needs at least 10 players.
    if (onthullingLoopt() || iAantalSpelers() < 10)
        return;
    // Starting at -1 makes the first tick open square 0.
    m_onthulling = -1;
    // Picture 4 for "winst", 1 "verlies", 2 "remise", 3 "niet gespeeld".
    static constexpr int kPlaatje[4] = {4, 1, 2, 3};
    m_beeld.afbeelding = verborgenAfbeelding(kPlaatje[index]);
    m_beeld.afbeeldingZichtbaar = true;
    cellen->update();
    Timer1->start();
}

void frmMatrix::Timer1_Timer()
{
    // Ticks that arrive after the last square is open change nothing.
    if (m_onthulling >= kDekvakjes - 1)
        return;
    ++m_onthulling;
    m_beeld.open[size_t(m_onthulling)] = true;
    cellen->update();
    // Once the last square opens, Timer1 hands over to Timer2 for the hold.
    if (m_onthulling == kDekvakjes - 1) {
        Timer1->stop();
        Timer2->start();
    }
}

void frmMatrix::Timer2_Timer()
{
    // Timer2 stops itself on its first tick and closes every square again, so the next reveal
    // starts fully covered.
    m_beeld.afbeeldingZichtbaar = false;
    Timer2->stop();
    m_beeld.open.fill(false);
    cellen->update();
}

// --- What the window shows ---

QString frmMatrix::rijNaam(int k) const
{
    // k counts from 1, as the rows are numbered on screen and in print.
    return m_beeld.spelers.at(k - 1).naam;
}

QString frmMatrix::doelTekst(int k) const
{
    return QString::number(m_beeld.doelen.at(k - 1));
}

QColor frmMatrix::celKleur(int k, int j) const
{
    if (k == j)
        return Qt::black;
    // The palette's button colour is passed along; the printout treats a cell of exactly that
    // colour as an empty box.
    return matrixraster::celKleur(cel(k, j).kleur, palette().color(QPalette::Button));
}

QString frmMatrix::celTekst(int k, int j) const
{
    const MatrixCel &c = cel(k, j);
    // A cell shows a caption only when it carries points; otherwise the text is empty.
    return c.metPunten ? QString::number(c.punten) : QString();
}

} // namespace sw
