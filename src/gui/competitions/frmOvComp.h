#pragma once

#include <QDialog>
#include <QSize>

#include <array>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QTabBar;

namespace sw {

class PictureBox;
class cLogo;

// "Overzicht Competitie-gegevens": every setting of the loaded competition, read-only, on four
// tabs (the competition with its standings order, the caramboles method, the point system, and
// the folder, the two flags and the club logo), and printed on one page. Modal; it reads the
// settings in memory and writes nothing.
class frmOvComp : public QDialog
{
    Q_OBJECT
public:
    explicit frmOvComp(QWidget *parent = nullptr);
    ~frmOvComp() override;

    // Shows the window modally and returns when it is closed.
    static void toon(QWidget *parent);

    // The settings on paper: one portrait page with the page header.
    static void PrintGegevens();

    // Image1's size in twips: the logo's preview, or the empty 1695-twip box.
    QSize image1Twips() const { return m_image1Twips; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *maakPaginaCompetitie();
    QWidget *maakPaginaCaramboles();
    QWidget *maakPaginaPunten();
    QWidget *maakPaginaDiversen();

    void Form_Load();
    void Form_Resize();
    void TabStrip1_Click(int gekozen);
    void Toolbar1_ButtonClick(const QString &key);
    void toonLogo();

    PictureBox *Picture1 = nullptr;
    std::unique_ptr<cLogo> m_logo;
    QTabBar *TabStrip1 = nullptr;
    std::array<QGroupBox *, 4> Frame1{};

    std::array<QLabel *, 4> Label2{};
    std::array<QLabel *, 3> Label4{};
    std::array<QCheckBox *, 5> Check1{};
    std::array<QLabel *, 9> Label6{};
    std::array<QLabel *, 3> Label7{};
    std::array<QCheckBox *, 5> Check2{};
    std::array<QLabel *, 6> Label8{};
    std::array<QLabel *, 15> Label9{};
    std::array<QLabel *, 3> Label11{};
    QLabel *Image1 = nullptr;
    QSize m_image1Twips;
};

} // namespace sw
