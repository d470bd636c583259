#include "shell/ImageList.h"


// The pictures are compiled into the program's static library; its resources need a reference
// from code that is linked, or the linker leaves them out.
static void initShellResources() { Q_INIT_RESOURCE(resources); }

namespace sw {
namespace {

QString pictureBase(int index)
{
    switch (index) {
    case 1:
        return QStringLiteral("img01_sluiten");
    case 2:
        return QStringLiteral("img02_help");
    case 3:
        return QStringLiteral("img03_backup");
    case 4:
        return QStringLiteral("img04_competitie");
    case 6:
        return QStringLiteral("img06_uitslagen");
    case 10:
        return QStringLiteral("img10_stand");
    case 11:
        return QStringLiteral("img11_matrix");
    case 12:
        return QStringLiteral("img12_leden");
    case 15:
        return QStringLiteral("img15_planning");
    case 19:
        return QStringLiteral("img19_geen_competitie");
    default:
        return QString();
    }
}

QString iconPath(const QString &base) { return QStringLiteral(":/icons/") + base + QStringLiteral(".png"); }

void ensureResources()
{
    static const bool done = [] {
        initShellResources();
        return true;
    }();
    Q_UNUSED(done);
}

QPixmap picture(const QString &base)
{
    ensureResources();
    QPixmap pm(iconPath(base)); // the "@2x" file is picked up for high-density screens
    return pm;
}

} // namespace

QIcon imageListIcon(int index)
{
    const QString base = pictureBase(index);
    if (base.isEmpty())
        return QIcon();
    ensureResources();
    QIcon icon;
    icon.addFile(iconPath(base), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icons/") + base + QStringLiteral("@2x.png"), QSize(32, 32));
    return icon;
}

QPixmap makerPicture() { return picture(QStringLiteral("maker")); }
QPixmap productPicture() { return picture(QStringLiteral("product")); }

} // namespace sw
