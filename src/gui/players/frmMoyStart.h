#pragma once

#include "players/MoyenneDialoog.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace sw {

// "Moyennes aanpassen voor volgende ronde": the choices of the adjustment between periods (which
// round, from which rounds, the rules for risers and fallers). It reads and writes no file; "Toon
// resultaat" hands the choices over in the shared variables, closes the window and then shows the
// adjustment window.
class frmMoyStart : public MoyenneDialoog
{
    Q_OBJECT

public:
    explicit frmMoyStart(QWidget *parent = nullptr);

    // Shows the window modally and, when the user asked for the result, the adjustment window.
    static void toon(QWidget *parent = nullptr);

    bool resultaatGevraagd() const { return m_resultaat; }

private:
    void buildControls();
    void Option1_Click(int index);
    void Option2_Click(int index);
    void Command1_Click();
    void Command2_Click(int index);
    void Toolbar1_ButtonClick(const QString &key);

    bool m_resultaat = false;
    std::array<QRadioButton *, 8> Option1{}; // 1 to 7
    std::array<QRadioButton *, 6> Option2{}; // 0 to 5
    std::array<QLabel *, 10> Label4{};
    std::array<QLineEdit *, 2> Text1{};
};

} // namespace sw
