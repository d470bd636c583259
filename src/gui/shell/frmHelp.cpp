/*
 * Modal help box that shows the text in sHelpTekst, read once when the box is built. Its colours
 * come from the palette's tool-tip roles. A click on the text label, which fills nearly the whole
 * box, accepts the dialog as OK does. showHelpBox builds the box on the stack, under the given
 * parent or the main window, and runs it through the platform's modal service.
 */
#include "shell/frmHelp.h"
#include "shell/WindowFrame.h"

#include "platform/Services.h"
#include "shell/ClickLabel.h"
#include "shell/Hoofd.h"
#include "shell/ModStootwerk.h"
#include "shell/Twips.h"
#include "shell/mdiHoofd.h"

#include <QPushButton>

namespace sw {

frmHelp::frmHelp(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral(" Stootwerk Help"));
    setDialogFrame(this, WindowFrame::FixedMovable);
    // 6300 x 5355 twips with its frame; the client area is what remains inside a fixed border.
    setFixedSize(twipsToPixels(6300) - 6, twipsToPixels(5355) - 26);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::ToolTipText));
    setPalette(pal);
    setAutoFillBackground(true);

    m_label1 = new ClickLabel(this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    // The text area is 6000 twips wide, centred across the box and 4 pixels below its top.
    m_label1->setGeometry((width() - twipsToPixels(6000)) / 2, 4, twipsToPixels(6000), twipsToPixels(4425));
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    m_label1->setFont(f);
    m_label1->setTextFormat(Qt::PlainText);
    m_label1->setWordWrap(true);
    m_label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(m_label1, &ClickLabel::clicked, this, &QDialog::accept);

    auto *label2 = new QLabel(QStringLiteral("U sluit dit scherm met OK, met Escape (Esc), met de knop sluiten "
                                             "bovenin of met een click op de tekst."),
                              this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setWordWrap(true);
    label2->setAlignment(Qt::AlignCenter);
    QPalette grey = label2->palette();
    grey.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    label2->setPalette(grey);
    QFont small = label2->font();
    small.setPointSizeF(7.5);
    label2->setFont(small);
    // Label2 and OK share the strip below the text. OK is 80 by 27 pixels, aligned with the text's
    // right edge and centred in the strip's height.
    const int bottom = m_label1->geometry().bottom() + 4;
    label2->setGeometry(m_label1->x(), bottom, 300, height() - bottom - 4);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setToolTip(QStringLiteral("Scherm sluiten"));
    ok->setGeometry(m_label1->geometry().right() - 80 + 1, bottom + (height() - bottom - 27) / 2, 80, 27);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    Form_Load();
}

void frmHelp::Form_Load()
{
    QString text = rtrim(sHelpTekst);
    // Trailing blanks are dropped first, then each CR-LF pair becomes a single newline for the
    // label.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_label1->setText(text);
}

void showHelpBox(QWidget *parent)
{
    // Without a parent, the main window from hoofd() serves as the parent, so the box opens over
    // it.
    frmHelp box(parent ? parent : static_cast<QWidget *>(hoofd()));
    platform().modal->exec(&box);
}

} // namespace sw
