#pragma once

#include <QDialog>
#include <functional>

namespace sw {

// What the three modal windows of the moyenne adjustments share: a fixed frame without minimise or
// maximise button, their place on the screen given in twips, and their handlers run under the
// error report.
class MoyenneDialoog : public QDialog
{
protected:
    MoyenneDialoog(const QString &objectName, const QString &caption, int leftTwips, int topTwips,
                   QWidget *parent);

    void showEvent(QShowEvent *event) override;

    // Runs a handler; an error escaping it shows the error report naming this window.
    void runGuarded(const std::function<void()> &handler);

private:
    int m_left;
    int m_top;
    bool m_placed = false;
};

} // namespace sw
