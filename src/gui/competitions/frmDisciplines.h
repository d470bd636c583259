#pragma once

#include <QDialog>

#include <array>

class QLabel;

namespace sw {

// "Disciplines": the twelve disciplines a competition can be played in, in two columns of six,
// with the loaded competition's discipline in bold; its toolbar prints the list. Modal; it reads
// no file and writes none.
class frmDisciplines : public QDialog
{
    Q_OBJECT
public:
    explicit frmDisciplines(QWidget *parent = nullptr);

    // Shows the window modally and returns when it is closed.
    static void toon(QWidget *parent);

    // "Lijstje printen": the numbers and names on one page, with the page header.
    static void PrintLijstje();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void Toolbar1_ButtonClick(const QString &key);

    std::array<QLabel *, 12> Label1{};
    std::array<QLabel *, 12> Label2{};
};

} // namespace sw
