#pragma once

#include <QLabel>

namespace sw {

// A label that reports a click (the mouse pressed and released on it).
class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace sw
