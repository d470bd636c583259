#pragma once

#include <QImage>
#include <QWidget>

namespace sw {

// A picture box that keeps what is drawn on it: drawing goes into its own image, which the widget
// shows until it is drawn over. The fore colour is the palette's window text.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    // The drawing, always as large as the box.
    QImage &surface();
    QColor foreColor() const;
    void setForeColor(const QColor &c);
    void setBackColor(const QColor &c);

signals:
    void resized();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitImage();
    QImage m_image;
};

} // namespace sw
