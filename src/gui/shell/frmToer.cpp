/*
 * Builds the about box from fixed pieces placed by hand: the maker picture and name, the web and
 * mail lines, and a frame holding the product and the version. The only ways out are the OK
 * button, Enter, or a left-button release on the box. A release on the box itself arrives through
 * mouseReleaseEvent; one on the maker picture or the version frame arrives through eventFilter.
 * Escape is swallowed, and a close that comes from the window manager is ignored.
 */
#include "shell/frmToer.h"
#include "shell/WindowFrame.h"

#include "shell/ImageList.h"
#include "shell/Settings.h"
#include "shell/Twips.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace sw {
namespace {

// Returns a grey Arial label of the given point size that is owned by parent; the caller places
// it.
QLabel *greyLabel(const QString &text, QWidget *parent, qreal points, bool bold = false)
{
    auto *label = new QLabel(text, parent);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    label->setFont(f);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    label->setPalette(p);
    return label;
}

} // namespace

frmToer::frmToer(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmToer"));
    setWindowTitle(QStringLiteral("Ravelijn"));
    setDialogFrame(this, WindowFrame::FixedNoClose);
    // The fixed size is the 6120 x 4425 twip size in pixels, less 6 pixels in width and 26 in
    // height.
    setFixedSize(twipsToPixels(6120) - 6, twipsToPixels(4425) - 26);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(pal);
    setAutoFillBackground(true);

    auto *image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setPixmap(makerPicture());
    image1->setGeometry(screenRect(16, 12, 48, 48));
    // The filter makes a left click on the maker picture close the box, in the same way as a click
    // on the box itself.
    image1->installEventFilter(this);

    greyLabel(QStringLiteral("Ravelijn"), this, 16, true)->setGeometry(screenRect(76, 10, 300, 28));
    greyLabel(QStringLiteral("Software"), this, 11)->setGeometry(screenRect(76, 38, 300, 20));
    greyLabel(settings::kWebAdres, this, 14, true)
        ->setGeometry(screenPixels(16), screenPixels(70), width() - screenPixels(32), screenPixels(28));
    greyLabel(QStringLiteral("E-mail: ") + settings::kMakerEmail, this, 10)
        ->setGeometry(screenPixels(16), screenPixels(100), width() - screenPixels(32), screenPixels(20));

    auto *frame1 = new QGroupBox(versionCaption(), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(screenPixels(16), screenPixels(128), width() - screenPixels(32), screenPixels(86));
    // A click anywhere in the version frame closes the box through the same filter.
    frame1->installEventFilter(this);
    auto *product = new QLabel(frame1);
    product->setPixmap(productPicture());
    product->setGeometry(screenRect(12, 26, 48, 48));
    // The product picture and its caption let clicks through to frame1, so a click on them reaches
    // the frame's filter as well.
    product->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *caption = greyLabel(QStringLiteral("Stootwerk FreeWare XP"), frame1, 15.75, true);
    caption->setGeometry(screenPixels(72), screenPixels(26), frame1->width() - screenPixels(80),
                         screenPixels(48));
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(width() - screenPixels(16 + 80), height() - screenPixels(12 + 27), screenPixels(80),
                    screenPixels(27));
    // As the default button, OK is what Enter presses.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

QString frmToer::versionCaption()
{
    // For major 3 and minor 1 this gives " Versie: 3.1. ".
    return QStringLiteral(" Versie: ") + QString::number(SW_VERSION_MAJOR) + QStringLiteral(".") +
           QString::number(SW_VERSION_MINOR) + QStringLiteral(". ");
}

void frmToer::keyPressEvent(QKeyEvent *event)
{
    // Escape does not close this box; Enter presses OK as usual.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Only a release of the left button accepts; other buttons do nothing.
void frmToer::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        accept();
}

void frmToer::closeEvent(QCloseEvent *event)
{
    // The window manager's close (Alt+F4) is not one of the ways out.
    if (event->spontaneous())
        event->ignore();
}

bool frmToer::eventFilter(QObject *watched, QEvent *event)
{
    // The filter is installed only on Image1 and frame1. Returning true consumes the release, so
    // the widget under the mouse does not handle it as well.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace sw
