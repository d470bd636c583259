/*
 * A widget that keeps its drawing in an image the size of the widget. surface resizes that image
 * on demand, a paint copies it whole, and a resize keeps what was drawn before it emits resized.
 */
#include "shell/PictureBox.h"

#include <QPainter>
#include <QResizeEvent>

namespace sw {

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(false);
    // The image covers every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor PictureBox::foreColor() const { return palette().color(QPalette::WindowText); }

void PictureBox::setForeColor(const QColor &c)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, c);
    setPalette(p);
}

void PictureBox::setBackColor(const QColor &c)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, c);
    setPalette(p);
    // The back colour wipes the drawing as well, not only the margin.
    surface().fill(c);
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, surface());
}

QImage &PictureBox::surface()
{
    fitImage();
    return m_image;
}

void PictureBox::fitImage()
{
    // While the size is unchanged the image is kept as it is, so drawings survive repaints.
    if (m_image.size() == size())
        return;
    // The drawing so far stays where it was; new area gets the back colour until drawn on.
    QImage grown(size(), QImage::Format_RGB32);
    grown.fill(palette().color(QPalette::Window));
    if (!m_image.isNull() && !grown.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, m_image);
    }
    m_image = grown;
}

void PictureBox::resizeEvent(QResizeEvent *)
{
    fitImage();
    emit resized();
}

} // namespace sw
