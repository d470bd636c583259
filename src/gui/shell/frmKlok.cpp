#include "shell/frmKlok.h"
#include "shell/ShippedData.h"

#include "platform/Services.h"
#include "shell/CommandWindows.h"
#include "shell/ModStootwerk.h"
#include "shell/ShellLink.h"
#include "shell/Twips.h"
#include "shell/WindowParts.h"
#include "widgets/FocusMark.h"
#include "widgets/Keyboard.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace sw {
namespace {

// --- Texts of the clock ---

const QString kCaption = QStringLiteral("Klok");
const QString kAlarmBestand = QStringLiteral("ringin.wav");

const QString kHelp = crlfLines(
    {"Met de knop met het klokje in de menubalk kunt u wisselen tussen digitale of analoge weergave van de "
     "klok.",
     "",
     "Bij de digitale klok is een alarmklok beschikbaar: stel de alarmtijd in en click op de knop met de "
     "stopwatch; op de alarmtijd klinkt er een geluid.",
     "Met de stopknop zet u het alarm af.", "",
     "NB 1: Om gebruik te maken van de alarmklok moet de klok geladen blijven (dus niet tussentijds "
     "afsluiten; "
     "u kunt de klok wel minimaliseren met de \"- knop\" rechts bovenin).",
     "", "NB 2: De klok geeft uw computertijd aan."});

// --- Look ---

const QColor kDonkerblauw(0, 0, 128);
const QColor kLichtgrijs(224, 224, 224);
const QColor kGrijs(128, 128, 128);

// The dial's centre and hands, in twips from the top left of the analog display.
constexpr double kMidden = 2275;
constexpr double kUurwijzer = 1400;
constexpr double kMinuutwijzer = 1960;
constexpr double kSecondewijzer = 2050;

// The highest value of each alarm digit: hour tens, hour units, minute tens, minute units.
constexpr int kAlarmMax[4] = {2, 9, 5, 9};

double px(double twips)
{
    return twips * screenDotsPerInch() / kTwipsPerInch;
}

// The end of a hand of length L at an angle in degrees; 0 points to 12 and y grows downwards. The
// angle goes to radians with 3.14, as the clock always did.
QPointF eindpunt(double graden, double lengte)
{
    const double rad = graden * 3.14 / 180;
    return {kMidden + lengte * std::sin(rad), kMidden - lengte * std::cos(rad)};
}

// The scroll bars hold minus the digit: a scroll bar's top is its minimum, and the top of these
// is the highest digit, so that the up arrow raises it.
int cijfer(const QScrollBar *bar)
{
    return -bar->value();
}
void zetCijfer(QScrollBar *bar, int waarde)
{
    bar->setValue(-waarde);
}

// The grey rounded plate behind the digits.
class Plaat : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kGrijs, 1));
        p.setBrush(kLichtgrijs);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    }
};

// The dial: the face, a small picture of a carom table, the hands and the hub. The numerals are
// labels on top of it.
class Wijzerplaat : public QWidget
{
public:
    Wijzerplaat(const std::array<QLineF, 6> &lijnen, QWidget *parent) : QWidget(parent), m_lijnen(lijnen) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kDonkerblauw, 5));
        p.setBrush(kLichtgrijs);
        p.drawEllipse(QRectF(px(105) + 2.5, px(210) + 2.5, px(4320) - 5, px(4215) - 5));

        // The picture: a carom table with its three balls.
        const QRectF tafel(px(1260), px(2730), px(2115), px(780));
        p.setPen(QPen(QColor(90, 50, 20), 4));
        p.setBrush(QColor(20, 120, 60));
        p.drawRoundedRect(tafel, 4, 4);
        p.setPen(Qt::NoPen);
        const double r = tafel.height() / 8;
        const QPointF m = tafel.center();
        p.setBrush(Qt::white);
        p.drawEllipse(m + QPointF(-tafel.width() / 4, r), r, r);
        p.setBrush(QColor(240, 210, 40));
        p.drawEllipse(m + QPointF(0, -r), r, r);
        p.setBrush(QColor(200, 20, 20));
        p.drawEllipse(m + QPointF(tafel.width() / 4, r / 2), r, r);

        const auto hand = [&](const QLineF &l, const QColor &kleur, double breedte) {
            p.setPen(QPen(kleur, breedte, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QLineF(px(l.x1()), px(l.y1()), px(l.x2()), px(l.y2())));
        };
        hand(m_lijnen[3], kDonkerblauw, 8);
        hand(m_lijnen[4], Qt::white, 1);
        hand(m_lijnen[1], kDonkerblauw, 7);
        hand(m_lijnen[2], Qt::white, 1);
        hand(m_lijnen[5], kGrijs, 2);

        p.setPen(Qt::NoPen);
        p.setBrush(kDonkerblauw);
        p.drawEllipse(QRectF(px(2130), px(2130), px(330), px(330)));
    }

private:
    const std::array<QLineF, 6> &m_lijnen;
};

QIcon tekenIcoon(const std::function<void(QPainter &)> &teken)
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    teken(p);
    return QIcon(pm);
}

// A clock face for the button that switches the displays.
QIcon klokIcoon()
{
    return tekenIcoon([](QPainter &p) {
        p.setPen(QPen(kDonkerblauw, 2));
        p.setBrush(kLichtgrijs);
        p.drawEllipse(QRectF(3, 3, 26, 26));
        p.drawLine(QPointF(16, 16), QPointF(16, 8));
        p.drawLine(QPointF(16, 16), QPointF(22, 16));
    });
}

// "Alarm aan": a stopwatch.
QIcon stopwatchIcoon()
{
    return tekenIcoon([](QPainter &p) {
        p.setPen(QPen(QColor(60, 60, 60), 2));
        p.setBrush(QColor(230, 230, 230));
        p.drawRect(QRectF(13, 1, 6, 4));
        p.drawEllipse(QRectF(4, 6, 24, 24));
        p.setPen(QPen(QColor(200, 0, 0), 2));
        p.drawLine(QPointF(16, 18), QPointF(21, 11));
    });
}

// "Alarm uit": a stop sign.
QIcon stopIcoon()
{
    return tekenIcoon([](QPainter &p) {
        QPolygonF achthoek;
        for (int i = 0; i < 8; ++i) {
            const double a = (22.5 + 45 * i) * M_PI / 180;
            achthoek << QPointF(16 + 14 * std::cos(a), 16 + 14 * std::sin(a));
        }
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(QColor(200, 20, 20));
        p.drawPolygon(achthoek);
        QFont f(QStringLiteral("Arial"), 6, QFont::Bold);
        p.setFont(f);
        p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("STOP"));
    });
}

QLabel *cijferLabel(const QString &name, const QString &text, QWidget *parent, const QFont &font)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(font);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

QString alarmGeluid()
{
    return shippedDataFile(kAlarmBestand);
}

frmKlok::frmKlok(QWidget *parent) : WorkingWindow(QStringLiteral("frmKlok"), parent)
{
    setWindowTitle(kCaption);
    // The hands as the window was drawn: the hour hand towards 3, the minute hand towards 12 (its
    // first end point is the one that moves), the second hand towards 9.
    Line[3] = Line[4] = QLineF(kMidden, kMidden, kMidden + kUurwijzer, kMidden);
    Line[1] = Line[2] = QLineF(kMidden, kMidden - kMinuutwijzer, kMidden, kMidden);
    Line[5] = QLineF(kMidden, kMidden, kMidden - kSecondewijzer, kMidden);
    buildControls();
    runGuarded([this] { Form_Load(); });
}

frmKlok::~frmKlok()
{
    unloadOnce();
}

frmKlok *frmKlok::open()
{
    auto *w = new frmKlok;
    w->move(twipsToPixels(4000), twipsToPixels(1500));
    return showWorkingWindow(w, WindowFrame::FixedMinimise);
}

void frmKlok::buildControls()
{
    setFixedSize(clientWidth(screenPixels(kOuterWidth)), clientHeight(screenPixels(kOuterHeight)));

    Toolbar1 =
        makeToolbar(this,
                    {{"But02", "Sluiten", QStyle::SP_DialogCloseButton},
                     {"But04", "Digitaal of analoog", QStyle::SP_ComputerIcon},
                     {"But05", "Help", QStyle::SP_MessageBoxQuestion}},
                    [this](const QString &key) { runGuarded([=, this] { Toolbar1_ButtonClick(key); }); });
    if (QAction *wissel = Toolbar1->findChild<QAction *>(QStringLiteral("But04")))
        wissel->setIcon(klokIcoon());
    Toolbar1->setGeometry(0, 0, width(), screenPixels(26));

    Command1 =
        cancelOutOfSight(this, QStringLiteral("Command1"), [this] { runGuarded([this] { closeWindow(); }); });
    setCancelButton(Command1);

    Frame2 = static_cast<QGroupBox *>(buildDigital());
    Frame1 = static_cast<QGroupBox *>(buildAnalog());
    for (QGroupBox *f : {Frame1, Frame2})
        f->setGeometry(twipsToPixels(105), twipsToPixels(420), twipsToPixels(4530), twipsToPixels(4530));
    Frame1->hide();
    setTabOrderInputsFirst(this); // the clock opens on its first input, the alarm's hour tens

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(5000);
    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setInterval(5000);
    connect(Timer1, &QTimer::timeout, this, [this] { runGuarded([this] { Timer1_Timer(); }); });
    connect(Timer2, &QTimer::timeout, this, [this] { runGuarded([this] { Timer2_Timer(); }); });
    connect(Timer3, &QTimer::timeout, this, [this] { runGuarded([this] { Timer3_Timer(); }); });
}

QWidget *frmKlok::buildDigital()
{
    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame2"));
    const int breedte = twipsToPixels(4530);
    // Places drawn for 96 dots per inch grow with the screen, as the digits' fonts do.
    const auto s = [](int pixels) { return screenPixels(pixels); };

    auto *tijd = new QGroupBox(QStringLiteral(" Huidige tijd "), frame);
    tijd->setObjectName(QStringLiteral("Frame3"));
    tijd->setGeometry(0, 0, breedte, s(148));
    auto *plaat = new Plaat(tijd);
    plaat->setGeometry((breedte - twipsToPixels(3585)) / 2, s(36), twipsToPixels(3585), twipsToPixels(1380));
    const QFont groot(QStringLiteral("Times New Roman"), 72, QFont::Bold);
    // Hour tens, hour units, the colon, minute tens, minute units, left to right.
    const int links[5] = {4, 56, 132, 184, 108};
    const int breed[5] = {52, 52, 52, 52, 24};
    for (int i = 0; i < 5; ++i) {
        Label2[size_t(i)] =
            cijferLabel(arrayName("Label2", i), i == 4 ? QStringLiteral(":") : QString(), plaat, groot);
        QPalette pal = Label2[size_t(i)]->palette();
        pal.setColor(QPalette::WindowText, kDonkerblauw);
        Label2[size_t(i)]->setPalette(pal);
        Label2[size_t(i)]->setGeometry(s(links[i]), 0, s(breed[i]), plaat->height());
    }
    // The colon sits between the hours and the minutes, a little up so that it stands mid-digit.
    Label2[4]->move(s(links[4]), -s(6));

    auto *alarm = new QGroupBox(QStringLiteral(" Alarm "), frame);
    alarm->setObjectName(QStringLiteral("Frame4"));
    alarm->setGeometry(0, s(152), breedte, breedte - s(152));
    const QFont middel(QStringLiteral("Times New Roman"), 26, QFont::Bold);
    const char *tips[4] = {"uur", "uur", "minuten", "minuten"};
    const int x[4] = {24, 84, 160, 220};
    for (int i = 0; i < 4; ++i) {
        QLabel *l = cijferLabel(arrayName("Label3", i), QStringLiteral("0"), alarm, middel);
        l->setFrameShape(QFrame::Box);
        l->setToolTip(QString::fromLatin1(tips[i]));
        l->setAutoFillBackground(true);
        l->setGeometry(s(x[i]), s(26), s(36), s(46));
        Label3[size_t(i)] = l;
        auto *bar = new QScrollBar(Qt::Vertical, alarm);
        bar->setObjectName(arrayName("VScroll1", i));
        bar->setRange(-kAlarmMax[i], 0);
        bar->setSingleStep(1);
        bar->setPageStep(1);
        bar->setValue(0);
        bar->setGeometry(s(x[i] + 37), s(26), s(17), s(46));
        bar->setFocusPolicy(Qt::StrongFocus); // the arrow keys set the digit
        VScroll1[size_t(i)] = bar;
        connect(bar, &QScrollBar::valueChanged, this,
                [this, i] { runGuarded([=, this] { VScroll1_Change(i); }); });
    }
    // The style draws no focus on a scroll bar: the frame shows which digit the arrows set.
    markFocus({VScroll1[0], VScroll1[1], VScroll1[2], VScroll1[3]});
    auto *dubbelepunt = cijferLabel(QString(), QStringLiteral(":"), alarm, middel);
    dubbelepunt->setGeometry(s(140), s(26), s(18), s(46));

    auto *groep = new QButtonGroup(this);
    groep->setExclusive(true);
    const QIcon iconen[2] = {stopwatchIcoon(), stopIcoon()};
    const char *namen[2] = {"Alarm aan", "Alarm uit"};
    for (int i = 0; i < 2; ++i) {
        auto *b = new QToolButton(alarm);
        b->setObjectName(arrayName("Option1", i));
        b->setCheckable(true);
        b->setIcon(iconen[i]);
        b->setIconSize(QSize(32, 32));
        b->setToolTip(QString::fromLatin1(namen[i]));
        b->setGeometry(s(i == 0 ? 92 : 162), s(84), s(46), s(46));
        groep->addButton(b, i);
        Option1[size_t(i)] = b;
        connect(b, &QToolButton::clicked, this, [this] { runGuarded([this] { Option1_Click(); }); });
    }
    Option1[1]->setChecked(true);
    return frame;
}

QWidget *frmKlok::buildAnalog()
{
    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    dial = new Wijzerplaat(Line, frame);
    dial->setGeometry(0, 0, twipsToPixels(4530), twipsToPixels(4530));
    const QFont cijfers(QStringLiteral("Times New Roman"), 26, QFont::Bold);
    for (int i = 0; i < 12; ++i) {
        QLabel *l = cijferLabel(arrayName("Label1", i), QString::number(i == 0 ? 12 : i), dial, cijfers);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, kDonkerblauw);
        l->setPalette(pal);
        const QPointF m = eindpunt(30.0 * i, 1760);
        l->setGeometry(screenRect(0, 0, 50, 40));
        l->move(int(px(m.x())) - 25, int(px(m.y())) - 20);
    }
    return frame;
}

// --- Events ---

void frmKlok::Form_Load()
{
    ToonTijd();
    Timer1->start();
}

void frmKlok::Form_Unload()
{
    link::setCheckMark(QStringLiteral("mnuDiversenKlok"), false);
    Timer1->stop();
    Timer2->stop();
    Timer3->stop();
}

void frmKlok::Toolbar1_ButtonClick(const QString &key)
{
    if (key == QLatin1String("But02")) {
        closeWindow();
    } else if (key == QLatin1String("But04")) {
        const bool analoog = !Frame1->isHidden();
        if (analoog) {
            Frame2->show();
            Frame1->hide();
        } else {
            // The dial has no control to hold the focus: the window itself keeps it, so that
            // Escape still closes it.
            Frame1->show();
            hideKeepingFocus({Frame2}, this);
        }
    } else if (key == QLatin1String("But05")) {
        showHelp(kHelp);
    }
}

void frmKlok::ToonTijd()
{
    const QTime nu = platform().clock->now().time();
    const int uur = nu.hour();
    if (uur < 10) {
        iUurTiental = 0;
        iUurEenheid = uur;
        Label2[0]->setText(QString());
    } else {
        iUurTiental = uur / 10;
        iUurEenheid = uur % 10;
        Label2[0]->setText(QString::number(iUurTiental));
    }
    Label2[1]->setText(QString::number(iUurEenheid));
    iUren = uur > 12 ? uur - 12 : uur;
    iMinuutTiental = nu.minute() / 10;
    iMinuutEenheid = nu.minute() % 10;
    Label2[2]->setText(QString::number(iMinuutTiental));
    Label2[3]->setText(QString::number(iMinuutEenheid));
    iMinuten = nu.minute();
    iSeconden = nu.second();
}

void frmKlok::Timer1_Timer()
{
    ToonTijd();
    const QPointF uur = eindpunt(iMinuten * 0.5 + iUren * 30, kUurwijzer);
    Line[3].setP2(uur);
    Line[4].setP2(uur);
    const QPointF minuut = eindpunt(iMinuten * 6, kMinuutwijzer);
    Line[1].setP1(minuut);
    Line[2].setP1(minuut);
    Line[5].setP2(eindpunt(iSeconden * 6, kSecondewijzer));
    dial->update();
}

void frmKlok::VScroll1_Change(int index)
{
    const int waarde = cijfer(VScroll1[size_t(index)]);
    switch (index) {
    case 0:
        // 20 to 23 only: the hour units come down to 3.
        if (waarde == 2 && cijfer(VScroll1[1]) > 3) {
            zetCijfer(VScroll1[1], 3);
            Label3[1]->setText(QStringLiteral("3"));
        }
        Label3[0]->setText(QString::number(waarde));
        break;
    case 1:
        if (cijfer(VScroll1[0]) == 2 && waarde > 3) {
            zetCijfer(VScroll1[1], 3);
            Label3[1]->setText(QStringLiteral("3"));
            QApplication::beep();
        } else {
            Label3[1]->setText(QString::number(waarde));
        }
        break;
    default:
        Label3[size_t(index)]->setText(QString::number(waarde));
        break;
    }
}

void frmKlok::Option1_Click()
{
    if (Option1[0]->isChecked()) {
        for (int i = 0; i < 4; ++i) {
            VScroll1[size_t(i)]->setEnabled(false);
            aAlarm[size_t(i)] = Label3[size_t(i)]->text().toInt();
        }
        Timer2->start();
    } else {
        for (QScrollBar *bar : VScroll1)
            bar->setEnabled(true);
        Timer2->stop();
        Timer3->stop();
    }
}

// The alarm's two ticks run to their end without handing control to other events: a close or a
// switch-off the user makes meanwhile is handled after the tick, when the window is in a state it
// can leave.
void frmKlok::Timer2_Timer()
{
    const std::array<int, 4> nu{iUurTiental, iUurEenheid, iMinuutTiental, iMinuutEenheid};
    if (nu != aAlarm)
        return;
    QWidget *venster = qobject_cast<QMdiSubWindow *>(parentWidget()) ? parentWidget() : this;
    if (venster->isMinimized())
        venster->showNormal();
    venster->raise();
    speelAlarm();
    Timer3->start();
    Timer2->stop();
}

void frmKlok::Timer3_Timer()
{
    speelAlarm();
    Timer3->stop();
    Option1[1]->setChecked(true);
    Option1_Click();
}

void frmKlok::speelAlarm()
{
    // A missing or unplayable file stays silent; the clock does not report it.
    platform().sound->play(alarmGeluid());
}

} // namespace sw
