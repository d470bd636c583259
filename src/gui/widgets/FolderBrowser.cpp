#include "widgets/FolderBrowser.h"

#include "platform/MessageService.h"
#include "shell/ModStootwerk.h"
#include "shell/NameOrder.h"
#include "widgets/Keyboard.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QStorageInfo>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace sw
{

namespace
{

constexpr int kPathRole = Qt::UserRole;

// Names in the order the lists of old showed them: alphabetical, case ignored, stable.
void sortNames(QStringList &names)
{
    std::stable_sort(names.begin(), names.end(), nameLess);
}

// The path down to the open folder is always shown whole: no expand arrows that do nothing.
class FolderTree : public QTreeWidget
{
  public:
    using QTreeWidget::QTreeWidget;

  protected:
    void drawBranches(QPainter *, const QRect &, const QModelIndex &) const override {}
};

// In a file list the file a key moves to is the chosen file, as a click makes it. A list the user
// tabbed into frames its first file without choosing it, and from there an arrow key that cannot
// move (Down in a list of one file) would choose nothing at all.
class FileList : public QListWidget
{
  public:
    using QListWidget::QListWidget;

  protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        QListWidget::keyPressEvent(event);
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            if (QListWidgetItem *item = currentItem(); item && !item->isSelected())
                setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
            break;
        default:
            break;
        }
    }
};

bool canOpen(const QString &folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

} // namespace

FolderBrowser::FolderBrowser(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QLabel *&caption : m_captions) {
        caption = new QLabel(this);
        caption->setWordWrap(true);
        caption->hide();
    }

    m_volumes = new QComboBox(this);
    m_folders = new FolderTree(this);
    m_folders->setHeaderHidden(true);
    m_folders->setRootIsDecorated(false);
    m_folders->setItemsExpandable(false);
    m_folders->setIndentation(12);
    m_folders->setSelectionMode(QAbstractItemView::SingleSelection);
    m_files = new FileList(this);
    m_files->setSelectionMode(QAbstractItemView::SingleSelection);

    layout->addWidget(m_captions[0]);
    layout->addWidget(m_volumes);
    layout->addWidget(m_captions[1]);
    layout->addWidget(m_folders, 3);
    layout->addWidget(m_captions[2]);
    layout->addWidget(m_files, 2);
    setControlNames(QStringLiteral("Drive1"), QStringLiteral("Dir1"), QStringLiteral("File1"));

    connect(m_volumes, &QComboBox::activated, this,
            [this](int index) { chooseVolume(m_volumes->itemData(index).toString()); });
    // The tree is rebuilt once the double click is over: clearing it inside the click's own
    // handling leaves the view deaf to the next double click.
    connect(m_folders, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item, int) {
        const QString path = item->data(0, kPathRole).toString();
        QMetaObject::invokeMethod(
            this, [this, path] { setFolder(path); }, Qt::QueuedConnection);
    });
    connect(m_files, &QListWidget::itemSelectionChanged, this, [this] {
        const QString name = selectedFile();
        if (!name.isEmpty())
            emit fileClicked(name);
    });
    connect(m_files, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { emit fileDoubleClicked(item->text()); });
    // Enter on a file chooses it and then does what a double click on it does.
    enterClicksRow(m_files, [this] {
        if (QListWidgetItem *item = m_files->currentItem())
            emit fileDoubleClicked(item->text());
    });

    fillVolumes();
    // The loaded competition's folder, else the user's home folder; never the working folder.
    if (!(bCompetitieGeladen && setFolder(sCompetitieMap)))
        setFolder(QDir::homePath());
}

void FolderBrowser::setCaptions(const QString &volumes, const QString &folders, const QString &files)
{
    const QString texts[3] = {volumes, folders, files};
    for (int i = 0; i < 3; ++i) {
        m_captions[i]->setText(texts[i]);
        m_captions[i]->setVisible(!texts[i].isEmpty());
    }
}

void FolderBrowser::setControlNames(const QString &volumes, const QString &folders, const QString &files)
{
    m_volumes->setObjectName(volumes);
    m_folders->setObjectName(folders);
    m_files->setObjectName(files);
}

bool FolderBrowser::setFolder(const QString &folder)
{
    if (folder.isEmpty() || !canOpen(folder))
        return false;
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const bool changed = clean != m_folder;
    m_folder = clean;
    fillFolders();
    fillFiles();
    showVolumeOfFolder();
    if (changed)
        emit folderChanged(m_folder);
    return true;
}

void FolderBrowser::setPattern(const QString &pattern)
{
    m_pattern = pattern;
    fillFiles();
}

QString FolderBrowser::selectedFile() const
{
    const QList<QListWidgetItem *> items = m_files->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

bool FolderBrowser::chooseVolume(const QString &rootPath)
{
    for (;;) {
        const QStorageInfo volume(rootPath);
        if (volume.isValid() && volume.isReady() && canOpen(rootPath))
            return setFolder(rootPath);
        const int answer = msgBox(QStringLiteral("Plaats een diskette/CD-rom !!"), MsgButtons::RetryCancel,
                                  MsgIcon::Exclamation, m_diskPromptTitle);
        if (answer != Answer::Retry)
            return false;
    }
}

void FolderBrowser::fillVolumes()
{
    m_volumes->clear();
    QStringList seen;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        // Single files mounted into a container are no places to browse.
        if (seen.contains(root) || !QFileInfo(root).isDir())
            continue;
        seen << root;
        const QString name =
            volume.name().isEmpty() ? QString() : QStringLiteral("  [%1]").arg(volume.name());
        m_volumes->addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), root + name, root);
    }
}

void FolderBrowser::fillFolders()
{
    m_folders->clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);

    // The path from the root down to the open folder, each one open.
    QStringList chain;
    for (QString p = m_folder;; p = QFileInfo(p).absolutePath()) {
        chain.prepend(p);
        if (p == QLatin1String("/") || QFileInfo(p).absolutePath() == p)
            break;
    }
    QTreeWidgetItem *parent = nullptr;
    for (const QString &p : chain) {
        const QString text = p == QLatin1String("/") ? p : QFileInfo(p).fileName();
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_folders);
        item->setText(0, text);
        item->setIcon(0, open);
        item->setData(0, kPathRole, p);
        item->setExpanded(true);
        parent = item;
    }
    QTreeWidgetItem *current = parent;

    QStringList subs = QDir(m_folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    sortNames(subs);
    for (const QString &name : subs) {
        auto *item = new QTreeWidgetItem(current);
        item->setText(0, name);
        item->setIcon(0, closed);
        item->setData(0, kPathRole, QDir(m_folder).filePath(name));
    }
    m_folders->expandAll();
    m_folders->setCurrentItem(current);
    m_folders->scrollToItem(current);
}

void FolderBrowser::fillFiles()
{
    m_files->clear();
    if (m_folder.isEmpty())
        return;
    // Without QDir::CaseSensitive the patterns ignore case, as file lists always did.
    QStringList names =
        QDir(m_folder).entryList(m_pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts), QDir::Files);
    sortNames(names);
    m_files->addItems(names);
}

void FolderBrowser::showVolumeOfFolder()
{
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < m_volumes->count(); ++i) {
        const QString root = m_volumes->itemData(i).toString();
        const bool holds =
            root == QLatin1String("/") || m_folder == root ||
            m_folder.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
        if (holds && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    if (best >= 0)
        m_volumes->setCurrentIndex(best);
}

} // namespace sw
