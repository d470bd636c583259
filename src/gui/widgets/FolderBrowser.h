#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace sw
{

// The drive, folder and file lists that several windows share, as one widget:
// - the volume list holds the mounted volumes where the lists of old held drives;
// - the folder list shows the path down to the open folder with the open folder's sub folders
//   under it; opening one (double click or Enter) makes it the open folder;
// - the file list shows the open folder's files that match the pattern. A click or an arrow key
//   chooses a file (fileClicked); a double click or Enter on a file chooses it and then sends
//   fileDoubleClicked.
// Tests and windows open a folder directly with setFolder.
class FolderBrowser : public QWidget
{
    Q_OBJECT
  public:
    explicit FolderBrowser(QWidget *parent = nullptr);

    // Captions over the three lists; an empty caption shows none.
    void setCaptions(const QString &volumes, const QString &folders, const QString &files);
    // objectNames of the three lists as the window names them ("Drive1", "Dir1", "File1").
    void setControlNames(const QString &volumes, const QString &folders, const QString &files);
    // Title of the box that asks for a disk when a volume cannot be opened.
    void setDiskPromptTitle(const QString &title) { m_diskPromptTitle = title; }

    // The open folder: an absolute path without a trailing "/" (the root is "/").
    QString folder() const { return m_folder; }
    // Opens a folder; false (and nothing changes) when it is no readable folder.
    bool setFolder(const QString &folder);

    // File names to show, with "*" and "?" wildcards, several separated by ";". Case is ignored.
    QString pattern() const { return m_pattern; }
    void setPattern(const QString &pattern);
    // Lists the folder's files anew, after the program changed them.
    void refreshFiles() { fillFiles(); }

    // The file selected in the file list, or empty.
    QString selectedFile() const;

    // What picking a volume does: open its root; while it cannot be opened, ask for the disk with
    // Retry and Cancel. Cancel leaves the open folder as it was and returns false.
    bool chooseVolume(const QString &rootPath);

    QComboBox *volumeList() const { return m_volumes; }
    QTreeWidget *folderList() const { return m_folders; }
    QListWidget *fileList() const { return m_files; }

  signals:
    void folderChanged(const QString &folder);
    void fileClicked(const QString &fileName);
    void fileDoubleClicked(const QString &fileName);

  private:
    void fillVolumes();
    void fillFolders();
    void fillFiles();
    void showVolumeOfFolder();

    QLabel *m_captions[3];
    QComboBox *m_volumes;
    QTreeWidget *m_folders;
    QListWidget *m_files;
    QString m_folder;
    QString m_pattern = QStringLiteral("*");
    QString m_diskPromptTitle = QStringLiteral("Let op");
};

} // namespace sw
