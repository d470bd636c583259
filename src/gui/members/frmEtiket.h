#pragma once

#include <QDialog>
#include <QList>
#include <array>

class QAbstractButton;
class QLineEdit;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

namespace sw {

// "Etiketten": address labels for all members or for the loaded competition's players on sheets of
// three labels across, in five sheet formats whose four margins the user sets in whole millimetres
// and stores in the margins file; a proof sheet on plain paper shows where the text falls. A modal
// window in a fixed frame; it takes no window-group lock.
//
// The margin scroll bars run from minus their maximum to 0, so that the upper arrow raises the
// margin: a bar's value is the margin negated; the text box beside it shows the margin itself.
class frmEtiket : public QDialog
{
    Q_OBJECT

public:
    explicit frmEtiket(QWidget *parent = nullptr);

    // Outer size, frame and caption included: 10935 x 7455 twips.
    static constexpr int kOuterWidth = 10935 / 15;
    static constexpr int kOuterHeight = 7455 / 15;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();
    void Form_Load();
    void Picture1_Click(int k);
    void VScroll1_Change(int i);
    void Command1_Click(int k);
    void Command2_Click(int i);
    void Command3_Click();
    void Command4_Click();
    void Toolbar1_ButtonClick(const QString &key);

    // The margin a text box shows, in millimetres.
    int marge(int textIndex) const;
    // The four margins format k shows, in the order of its text boxes.
    std::array<int, 4> getoondeMarges(int k) const;
    // Stores the margins the given formats show onto the margins file as it stands, and tells so.
    void slaOp(const QList<int> &formaten);
    void zetFormaat(int k);

    int iEtiketFormaat = 0;
    bool bMargesGewijzigd = false;
    // What each format showed when the window read it or last stored it: a format that still shows
    // that is no change of the user's, and leaves to the file what another copy stored meanwhile.
    std::array<std::array<int, 4>, 5> m_vastgelegd{};

    std::array<QGroupBox *, 5> Frame1{};
    std::array<QAbstractButton *, 5> Picture1{};
    std::array<QLineEdit *, 20> Text1{};
    std::array<QScrollBar *, 20> VScroll1{};
    std::array<QPushButton *, 5> Command1{};
    std::array<QPushButton *, 8> Command2{};
    std::array<QRadioButton *, 2> Option1{};
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
};

} // namespace sw
