/*
 * Lets the user pick a club logo from picture files and store it as the program's logo bitmap. A
 * folder browser lists bmp, jpg and gif files. Clicking one reads it, shows it in a fixed-size
 * preview that two scroll bars pan, and puts its path in the window title. "Akkoord" checks that
 * title to see whether a file was chosen. It then flattens and shrinks the picture, writes it as
 * BMP to the logo file beside the program, reads it back and hands it to showNewLogo. Every
 * handler, except Cancel's, runs through runGuarded.
 */
#include "shell/frmLogo_laden.h"
#include "shell/WindowFrame.h"

#include "platform/MessageService.h"
#include "platform/Services.h"
#include "records/AppError.h"
#include "shell/ErrorReport.h"
#include "shell/FileOps.h"
#include "shell/FolderLock.h"
#include "shell/Hoofd.h"
#include "shell/LogoVoorbeeld.h"
#include "shell/ModStootwerk.h"
#include "shell/Twips.h"
#include "shell/WindowParts.h"
#include "widgets/FolderBrowser.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace sw {

namespace {

// --- Texts of the logo window ---

const QString kCaption = QStringLiteral("Stootwerk");
// Shown by Command1_Click when the picture cannot be used; a failed write gets kNietOpgeslagen
// instead.
const QString kGeenLogo = QStringLiteral("Geen logo gevonden !!");
const QString kNietOpgeslagen = QStringLiteral("Het logo kon niet worden opgeslagen !");
const QString kLetOp = QStringLiteral("Let op !");

const QString kHelp = crlfLines(
    {"",
     "U kunt hier het logo van uw club invoeren. Dit logo wordt op het scherm getoond en op alle "
     "overzichten meegeprint.",
     "Het logo wordt opgeslagen in het bestand \"Stootwerk_logo.bmp\" in de directory van dit programma.",
     "U hoeft het logo maar één keer in te voeren; het programma zoekt het clublogo daarna bij elke start "
     "automatisch op.",
     "", "Ter informatie:",
     "De afmetingen van het logo worden automatisch aangepast voor weergave op scherm en eventuele prints."});

// --- Look ---

constexpr int kLeft = 930;
// kLeft and kTop place the window in twips from the top left of the screen's available area, once,
// in showEvent; kInnerWidth and kInnerHeight are its fixed client size.
constexpr int kTop = 1360;
constexpr int kInnerWidth = 9780;
constexpr int kInnerHeight = 8775;

// The picture in a file, or a null picture when the file holds none or one larger than the window
// takes (the size is read from the file's header before anything is decoded).
QImage leesPlaatje(const QString &path)
{
    // Only the header is read before the size check, so a huge picture is refused without being
    // decoded.
    QImageReader reader(path);
    // A file whose extension does not match its contents is still read by what it holds.
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    // The product is taken in 64 bits: 50000 x 50000 is 2.5 billion, which would overflow an int
    // and could slip past the limit.
    if (!size.isValid() || qint64(size.width()) * size.height() > frmLogo_laden::kMaxBeeldpunten)
        return QImage();
    return reader.read();
}

// The logo as stored: at most kMaxZijde pixels on its longer side, its proportions kept, on white
// where the picture is transparent (a bitmap file has no transparency).
QImage opslagVorm(const QImage &picture)
{
    QImage out = picture;
    // Only pictures larger than kMaxZijde on either side are scaled; smaller ones keep their size.
    if (std::max(out.width(), out.height()) > frmLogo_laden::kMaxZijde)
        out = out.scaled(frmLogo_laden::kMaxZijde, frmLogo_laden::kMaxZijde, Qt::KeepAspectRatio,
                         Qt::SmoothTransformation);
    // RGB32 has no alpha channel; drawing the picture onto a white-filled image puts transparent
    // parts on white.
    QImage flat(out.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, out);
    return flat;
}

} // namespace

frmLogo_laden::frmLogo_laden(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLogo_laden"));
    setDialogFrame(this, WindowFrame::Fixed);
    buildControls();
    // Form_Load runs after buildControls, so any handler it calls finds every control in place.
    runGuarded([this] { Form_Load(); });
}

frmLogo_laden::~frmLogo_laden() = default;

void frmLogo_laden::toon(QWidget *parent)
{
    // The dialog lives on the stack for the modal run and is destroyed when toon returns.
    frmLogo_laden dialog(parent);
    platform().modal->exec(&dialog);
}

template <class F> void frmLogo_laden::runGuarded(F &&handler)
{
    // Each event handler goes to guarded with the window's object name.
    guarded(objectName(), std::forward<F>(handler));
}

void frmLogo_laden::buildControls()
{
    setWindowTitle(kCaption);
    // The fixed size is the inner size in twips turned into screen pixels.
    setFixedSize(twipsToPixels(kInnerWidth), twipsToPixels(kInnerHeight));
    // The window wears the colour of a tooltip.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::ToolTipText));
    setPalette(pal);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 0, 6, 6);
    outer->setSpacing(4);
    Toolbar1 =
        makeToolbar(this,
                    {{"But02", "Scherm sluiten", QStyle::SP_DialogCloseButton},
                     {"But04", "Help", QStyle::SP_MessageBoxQuestion}},
                    [this](const QString &key) { runGuarded([this, key] { Toolbar1_ButtonClick(key); }); });
    outer->addWidget(Toolbar1);

    QFont bold = font();
    bold.setBold(true);

    auto *body = new QHBoxLayout;
    body->setSpacing(10);
    outer->addLayout(body, 1);

    // Left: where the picture comes from.
    auto *frame1 = new QGroupBox(QStringLiteral(" Alleen BMP, JPG en GIF-files worden getoond !"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    {
        auto *v = new QVBoxLayout(frame1);
        v->setContentsMargins(8, 6, 8, 8);
        auto *label1 = new QLabel(QStringLiteral("Kies een logo door er op te clicken"), frame1);
        label1->setObjectName(QStringLiteral("Label1"));
        label1->setFont(bold);
        v->addWidget(label1);
        m_browser = new FolderBrowser(frame1);
        m_browser->setControlNames(QStringLiteral("Drive1"), QStringLiteral("Dir1"), QStringLiteral("File1"));
        m_browser->setCaptions(QStringLiteral("Kies station"), QStringLiteral("Kies map met dubbelclick"),
                               QString());
        m_browser->setDiskPromptTitle(sMeldingTitel);
        m_browser->setPattern(QStringLiteral("*.bmp;*.jpg;*.gif"));
        // The captions over the folder and drive lists by their own names.
        for (QLabel *caption : m_browser->findChildren<QLabel *>()) {
            if (caption->text() == QLatin1String("Kies map met dubbelclick"))
                caption->setObjectName(QStringLiteral("Label3(0)"));
            else if (caption->text() == QLatin1String("Kies station"))
                caption->setObjectName(QStringLiteral("Label3(1)"));
        }
        v->addWidget(m_browser, 1);
    }
    body->addWidget(frame1, 1);

    // Right: the preview with its own two scroll bars.
    auto *right = new QVBoxLayout;
    right->setSpacing(4);
    auto *label2 = new QLabel(QStringLiteral("Dit logo heeft u gekozen"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setFont(bold);
    right->addWidget(label2);
    auto *grid = new QGridLayout;
    grid->setSpacing(0);
    Picture2 = new QWidget(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    // The preview area is the fixed size logovoorbeeld works with. Picture1 is its child, so
    // moving Picture1 pans the picture while Picture2 clips it.
    Picture2->setFixedSize(twipsToPixels(logovoorbeeld::kBreedte), twipsToPixels(logovoorbeeld::kHoogte));
    Picture2->setAutoFillBackground(true);
    QPalette white = Picture2->palette();
    white.setColor(QPalette::Window, Qt::white);
    Picture2->setPalette(white);
    Picture1 = new QLabel(Picture2);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->move(0, 0);
    Picture1->resize(0, 0);
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    for (QScrollBar *bar : {HScroll1, VScroll1}) {
        // With no file chosen yet, both bars have no range and stay disabled.
        bar->setRange(0, 0);
        bar->setEnabled(false);
    }
    grid->addWidget(Picture2, 0, 0);
    grid->addWidget(VScroll1, 0, 1);
    grid->addWidget(HScroll1, 1, 0);
    right->addLayout(grid);
    right->addStretch();

    auto *frame2 = new QGroupBox(QStringLiteral(" Stootwerk "), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    {
        auto *h = new QHBoxLayout(frame2);
        h->setContentsMargins(10, 4, 10, 8);
        Command2 = new QPushButton(QStringLiteral("Cancel"), frame2);
        Command2->setObjectName(QStringLiteral("Command2"));
        Command2->setToolTip(QStringLiteral("Niets invoeren"));
        Command1 = new QPushButton(QStringLiteral("Akkoord"), frame2);
        Command1->setObjectName(QStringLiteral("Command1"));
        Command1->setToolTip(QStringLiteral("Gekozen figuur invoeren"));
        for (QPushButton *b : {Command2, Command1}) {
            // Enter that opens a folder must not also close the window.
            b->setAutoDefault(false);
            // Sizes drawn for 96 dots per inch grow with the screen.
            b->setFixedSize(screenPixels(100), screenPixels(28));
            h->addWidget(b);
        }
    }
    right->addWidget(frame2);
    body->addLayout(right, 0);

    connect(m_browser, &FolderBrowser::fileClicked, this,
            [this](const QString &name) { runGuarded([this, name] { File1_Click(name); }); });
    connect(HScroll1, &QScrollBar::valueChanged, this,
            [this](int v) { runGuarded([this, v] { HScroll1_Change(v); }); });
    connect(VScroll1, &QScrollBar::valueChanged, this,
            [this](int v) { runGuarded([this, v] { VScroll1_Change(v); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { runGuarded([this] { Command1_Click(); }); });
    // Cancel closes directly with Rejected and stores nothing.
    connect(Command2, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

void frmLogo_laden::Form_Load()
{
    // The folder browser starts in the loaded competition's folder, else in the home folder.
}

void frmLogo_laden::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // m_placed limits the placement to the first show, so a window the user has moved stays where
    // it is.
    if (!m_placed) {
        m_placed = true;
        if (const QScreen *s = screen())
            move(s->availableGeometry().topLeft() + QPoint(twipsToPixels(kLeft), twipsToPixels(kTop)));
    }
}

void frmLogo_laden::keyPressEvent(QKeyEvent *event)
{
    // Escape without modifiers does what the Cancel button does; every other key keeps the
    // dialog's own handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Command2->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// --- Events ---

void frmLogo_laden::File1_Click(const QString &fileName)
{
    // The preview starts at its top left again, so a pan of the previous picture does not carry
    // over.
    Picture1->move(0, 0);
    const QString folder = m_browser->folder();
    // The slash is added only when the folder lacks one, so a folder such as "C:/" gives
    // "C:/logo.bmp" and not "C:" followed by two slashes.
    const QString path =
        folder + (folder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + fileName;
    // The title holds the chosen path; Command1_Click treats the plain caption as no file chosen.
    setWindowTitle(path);

    // A file that holds no picture (damaged, removed meanwhile, or far too large) shows an empty
    // preview; "Akkoord" then has nothing to store.
    m_picture = leesPlaatje(path);
    Picture1->setPixmap(QPixmap::fromImage(m_picture));
    Picture1->resize(m_picture.size());

    // The sizes go to twips because scrollBalk measures them against the preview's size in twips.
    const qint64 w = pixelsToTwips(m_picture.width());
    const qint64 h = pixelsToTwips(m_picture.height());
    const auto zet = [](QScrollBar *bar, const logovoorbeeld::ScrollBalk &b, qint32 &extra) {
        if (!b.enabled) {
            bar->setEnabled(false);
            return;
        }
        bar->setEnabled(true);
        extra = b.extra;
        // setRange and setValue would otherwise emit valueChanged and move Picture1 through the
        // change handlers halfway through setup.
        const QSignalBlocker quiet(bar);
        bar->setRange(0, b.maximum);
        bar->setSingleStep(b.smallStep);
        bar->setPageStep(b.largeStep);
        bar->setValue(0);
    };
    zet(HScroll1, logovoorbeeld::scrollBalk(w, logovoorbeeld::kBreedte), lExtraBreedte);
    zet(VScroll1, logovoorbeeld::scrollBalk(h, logovoorbeeld::kHoogte), lExtraHoogte);
}

void frmLogo_laden::HScroll1_Change(int value)
{
    // positie turns the bar's value into a left offset in twips, using the extra width and the
    // bar's maximum. The offset becomes pixels at the screen's dots per inch: 1440 twips at 96
    // dots per inch gives 96 pixels.
    const qint64 left = logovoorbeeld::positie(value, lExtraBreedte, HScroll1->maximum());
    Picture1->move(int(std::lround(double(left) * screenDotsPerInch() / kTwipsPerInch)), Picture1->y());
}

void frmLogo_laden::VScroll1_Change(int value)
{
    const qint64 top = logovoorbeeld::positie(value, lExtraHoogte, VScroll1->maximum());
    Picture1->move(Picture1->x(), int(std::lround(double(top) * screenDotsPerInch() / kTwipsPerInch)));
}

void frmLogo_laden::Command1_Click()
{
    // No file was clicked since the window opened, so Akkoord closes it without storing anything.
    if (windowTitle() == kCaption) {
        done(QDialog::Rejected);
        return;
    }
    try {
        if (m_picture.isNull())
            throw AppError(ErrorNumber::FileNotFound, QStringLiteral("Invalid picture"));
        // The bitmap is encoded in memory first, so a picture that cannot be encoded never touches
        // the file on disk.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!opslagVorm(m_picture).save(&buffer, "BMP"))
            throw AppError(ErrorNumber::DeviceIo, QStringLiteral("Invalid picture"));
        // A failed write leaves the earlier logo whole. The picture itself was fine, so the user
        // is told that storing it failed, and why, rather than that there was no logo.
        const QString pad = programmaPad(kLogoBestand);
        try {
            writeFileAtomically(pad, bytes);
        } catch (const AppError &e) {
            msgBox(kNietOpgeslagen + QStringLiteral("\r\n") + e.description(), MsgButtons::OK, MsgIcon::None,
                   kLetOp);
            return;
        }
        // The stored file is read back, so the logo shown is the one on disk, not the picture in
        // memory.
        const QImage stored(pad);
        if (stored.isNull())
            throw AppError(ErrorNumber::FileNotFound, QStringLiteral("Invalid picture"));
        showNewLogo(stored);
    } catch (const FolderRefusal &) {
        throw; // the picture was fine: the user is told why it cannot be stored now
    } catch (const std::exception &) {
        msgBox(kGeenLogo, MsgButtons::OK, MsgIcon::None, kLetOp);
        return;
    }
    // Reached only when the logo was written and read back; every failure above returns, throws or
    // shows a message first.
    done(QDialog::Accepted);
}

void frmLogo_laden::Toolbar1_ButtonClick(const QString &key)
{
    // "Scherm sluiten" closes the window as Cancel does, without storing.
    if (key == QLatin1String("But02"))
        done(QDialog::Rejected);
    else if (key == QLatin1String("But04"))
        showHelp(kHelp);
}

} // namespace sw
