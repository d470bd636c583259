#pragma once

#include <QDialog>

namespace sw {

// The about box: the maker, the product and the program's version. Only OK or a click on the
// box closes it; it has no close box and Escape does nothing.
class frmToer : public QDialog
{
    Q_OBJECT
public:
    explicit frmToer(QWidget *parent = nullptr);

    // " Versie: " major "." minor ". ", from the build's version numbers.
    static QString versionCaption();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace sw
