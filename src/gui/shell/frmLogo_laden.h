#pragma once

#include <QDialog>
#include <QImage>

class QLabel;
class QPushButton;
class QScrollBar;
class QToolBar;

namespace sw {

class FolderBrowser;

// "ClubLogo laden": the user picks a BMP, JPG or GIF picture, sees it at its natural size in a
// scrollable preview and accepts it with "Akkoord"; it is then stored as "Stootwerk_logo.bmp" in
// the program's data folder and shown at once in the main window. Modal; nothing handed in or out.
class frmLogo_laden : public QDialog
{
    Q_OBJECT

public:
    explicit frmLogo_laden(QWidget *parent = nullptr);
    ~frmLogo_laden() override;

    // Runs the window modally over the main window.
    static void toon(QWidget *parent);

    FolderBrowser *browser() const { return m_browser; }
    // The preview's picture holder, in its viewport.
    QLabel *picture() const { return Picture1; }

    // The largest picture the window takes, in pixels; a larger one is refused as no picture.
    static constexpr qint64 kMaxBeeldpunten = 40'000'000;
    // The stored logo's longer side at most, in pixels.
    static constexpr int kMaxZijde = 1000;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();
    void Form_Load();
    void File1_Click(const QString &fileName);
    void HScroll1_Change(int value);
    void VScroll1_Change(int value);
    void Command1_Click();
    void Toolbar1_ButtonClick(const QString &key);
    template <class F> void runGuarded(F &&handler);

    QImage m_picture; // what Picture1 holds
    qint32 lExtraBreedte = 0;
    qint32 lExtraHoogte = 0;
    bool m_placed = false;

    QToolBar *Toolbar1 = nullptr;
    FolderBrowser *m_browser = nullptr;
    QWidget *Picture2 = nullptr;
    QLabel *Picture1 = nullptr;
    QScrollBar *HScroll1 = nullptr;
    QScrollBar *VScroll1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
};

} // namespace sw
