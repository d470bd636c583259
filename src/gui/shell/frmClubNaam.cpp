/*
 * Dialog that shows the stored club name and writes a new one. The constructor places its controls
 * at 96-dpi positions scaled by screenPixels, then calls Form_Load, which reads the club-name file
 * into rClubNaam when the file exists. Akkoord writes the trimmed text, updates rClubNaam,
 * sClubNaam and the main caption, and accepts. Cancel rejects without writing.
 */
#include "shell/frmClubNaam.h"
#include "shell/WindowFrame.h"

#include "platform/MessageService.h"
#include "shell/ErrorReport.h"
#include "shell/Hoofd.h"
#include "shell/ModStootwerk.h"
#include "shell/ClubNaamBestand.h"
#include "shell/Twips.h"
#include "shell/WindowParts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace sw {

frmClubNaam::frmClubNaam(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmClubNaam"));
    setWindowTitle(QStringLiteral("Clubnaam invoeren"));
    setDialogFrame(this, WindowFrame::FixedMovable);
    // The fixed size is the outer size in twips less the frame: 6 pixels across and 26 down.
    setFixedSize(twipsToPixels(4800) - 6, twipsToPixels(2175) - 26);

    // Places drawn for 96 dots per inch grow with the screen, as the caption's font does.
    const auto s = [](int pixels) { return screenPixels(pixels); };

    auto *label1 = new QLabel(QStringLiteral("Voer hier de naam van uw club in (of wijzig hier de clubnaam)"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setWordWrap(true);
    label1->setGeometry(s(10), s(6), width() - s(20), s(32));

    m_text1 = new QLineEdit(this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    // The box takes no more characters than the record's field holds.
    m_text1->setMaxLength(ClubNaamRecord::Length);
    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSize(9);
    m_text1->setFont(courier);
    m_text1->setGeometry(s(10), s(40), width() - s(20), s(24));

    auto *akkoord = new QPushButton(QStringLiteral("Akkoord"), this);
    akkoord->setObjectName(QStringLiteral("Command1"));
    akkoord->setToolTip(QStringLiteral("Clubnaam invoeren of wijzigen"));
    akkoord->setGeometry(s(10), s(76), s(90), s(27));
    connect(akkoord, &QPushButton::clicked, this,
            [this] { guarded(objectName(), [this] { Command1_Click(); }); });

    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    cancel->setToolTip(QStringLiteral("Terug; niets wijzigen"));
    cancel->setGeometry(s(108), s(76), s(90), s(27));
    // No button is auto-default, so Enter in the name box does not press one of them.
    cancel->setAutoDefault(false);
    akkoord->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *help = new QPushButton(QStringLiteral("?"), this);
    help->setObjectName(QStringLiteral("Command3(0)"));
    help->setAutoDefault(false);
    // The help button sits at the right edge, 10 scaled pixels in, level with the other two
    // buttons.
    help->setGeometry(width() - s(10 + 27), s(76), s(27), s(27));
    connect(help, &QPushButton::clicked, this, [this] { guarded(objectName(), [this] { Command3_Click(0); }); });

    Form_Load();
}

void frmClubNaam::Form_Load()
{
    const QString path = programmaPad(kClubNaamBestand);
    // Without the file the box stays empty, and rClubNaam keeps whatever it held before.
    if (!BestandBestaat(path))
        return;
    rClubNaam = readClubNameRecord(path);
    m_text1->setText(rtrim(rClubNaam.ClubNaam));
}

void frmClubNaam::Command1_Click()
{
    // Trailing blanks are dropped before the name is written or shown; an empty name is written
    // too.
    const QString t = rtrim(m_text1->text());
    // Written before anything else changes: a failed write leaves the old name in force.
    rClubNaam = writeClubName(programmaPad(kClubNaamBestand), t);
    // sClubNaam takes the field of the record that writeClubName returns, not the trimmed text.
    sClubNaam = rClubNaam.ClubNaam;
    setMainCaption(t);
    msgBox(QStringLiteral("Clubnaam ingevoerd of gewijzigd"), MsgButtons::OK, MsgIcon::Information,
           QStringLiteral("Gereed"));
    accept();
}

void frmClubNaam::Command3_Click(int)
{
    showHelp(crlfLines({"U kunt hier uw Clubnaam invoeren of wijzigen.", "De naam mag maximaal 40 tekens lang zijn.",
                        "Voer een nieuwe naam in of wijzig een bestaande naam en click op Akkoord.", "",
                        "NB: De clubnaam wordt opgeslagen in een bestandje met de naam "
                        "ClubNaam_Stootwerk.dat en de naam wordt automatisch opgehaald bij het starten "
                        "van dit programma."}));
}

} // namespace sw
