#pragma once

#include <QDialog>
#include <array>

class QLabel;

namespace sw
{

// The colour picker of the HTML export: 16 swatches. A click on one stores its colour and its HTML
// string as the text colour (lKleurDoel 1) or the background colour, and closes the picker;
// closing it otherwise stores nothing.
class frmKleur : public QDialog
{
    Q_OBJECT

  public:
    explicit frmKleur(QWidget *parent = nullptr);

    // The colour value (red in the lowest byte) and the HTML string of swatch i (1 to 16).
    static qint32 kleurWaarde(int i);
    static QString htmlKleur(int i);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void Label1_Click(int index);

    std::array<QLabel *, 17> Label1{}; // 1 to 16
};

// A colour value as the colour it stands for.
QColor kleurUitWaarde(qint32 waarde);

} // namespace sw
