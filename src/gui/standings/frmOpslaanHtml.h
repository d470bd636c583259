#pragma once

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

namespace sw
{

class FolderBrowser;

// The save dialog of the HTML export: a folder and a file name; the written fragment is moved
// there under the name with ".html" added. The target is replaced only once the new file is
// complete. However the dialog closes, a fragment it did not save is deleted.
class frmOpslaanHtml : public QDialog
{
    Q_OBJECT

  public:
    // hulpBestand: the fragment just written.
    explicit frmOpslaanHtml(const QString &hulpBestand, QWidget *parent = nullptr);
    ~frmOpslaanHtml() override;

    void done(int result) override;

    // The fragment this dialog saves.
    QString hulpBestand() const { return m_hulpBestand; }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void buildControls();
    void Form_Load();
    void Form_Unload();
    void Dir1_Change(const QString &map);
    void Command1_Click();
    void Command3_Click();
    void runGuarded(const std::function<void()> &handler);

    QString m_hulpBestand;
    bool m_unloaded = false;

    QLineEdit *Text1 = nullptr;
    FolderBrowser *m_mappen = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
};

} // namespace sw
