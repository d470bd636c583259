// Draws the program's icons and writes them as PNG files beside this source. The PNG files are
// committed; run this again only when a drawing changes:
//   g++ -std=c++20 -fPIC make_icons.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/make_icons
//   QT_QPA_PLATFORM=offscreen /tmp/make_icons resources/icons
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {

// Every drawing is made on a 32 x 32 grid and written at its size and at twice that size.
using Drawing = std::function<void(QPainter &)>;

const QColor kOutline(60, 60, 60);

void pen(QPainter &p, const QColor &c, double w = 1.5)
{
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void exitDoor(QPainter &p)
{
    pen(p, kOutline);
    p.setBrush(QColor(176, 122, 72));
    p.drawRect(QRectF(5, 3, 15, 26));
    p.setBrush(QColor(250, 220, 120));
    p.drawEllipse(QPointF(16.5, 16.5), 1.6, 1.6);
    // The arrow out of the door.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    QPainterPath arrow;
    arrow.moveTo(14, 13);
    arrow.lineTo(22, 13);
    arrow.lineTo(22, 8);
    arrow.lineTo(30, 16);
    arrow.lineTo(22, 24);
    arrow.lineTo(22, 19);
    arrow.lineTo(14, 19);
    arrow.closeSubpath();
    p.drawPath(arrow);
}

void help(QPainter &p)
{
    pen(p, QColor(20, 60, 140));
    p.setBrush(QColor(40, 110, 210));
    p.drawEllipse(QRectF(2.5, 2.5, 27, 27));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(22);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(2, 3, 28, 27), Qt::AlignCenter, QStringLiteral("?"));
}

void floppy(QPainter &p)
{
    pen(p, kOutline);
    p.setBrush(QColor(45, 75, 140));
    QPainterPath body;
    body.moveTo(3, 3);
    body.lineTo(25, 3);
    body.lineTo(29, 7);
    body.lineTo(29, 29);
    body.lineTo(3, 29);
    body.closeSubpath();
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 205, 215));
    p.drawRect(QRectF(9, 3.8, 13, 8));
    p.setBrush(QColor(45, 75, 140));
    p.drawRect(QRectF(17, 5, 3, 5.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 16, 18, 12));
    pen(p, QColor(150, 150, 150), 1);
    p.drawLine(QPointF(9, 20), QPointF(23, 20));
    p.drawLine(QPointF(9, 24), QPointF(23, 24));
}

void folder(QPainter &p, const QColor &back, const QColor &front)
{
    pen(p, kOutline);
    p.setBrush(back);
    QPainterPath tab;
    tab.moveTo(2, 7);
    tab.lineTo(11, 7);
    tab.lineTo(14, 10);
    tab.lineTo(28, 10);
    tab.lineTo(28, 27);
    tab.lineTo(2, 27);
    tab.closeSubpath();
    p.drawPath(tab);
    p.setBrush(front);
    QPainterPath flap;
    flap.moveTo(6, 14);
    flap.lineTo(31, 14);
    flap.lineTo(27, 27);
    flap.lineTo(2, 27);
    flap.closeSubpath();
    p.drawPath(flap);
}

void openFolder(QPainter &p) { folder(p, QColor(222, 170, 40), QColor(250, 210, 90)); }

void noCompetition(QPainter &p)
{
    folder(p, QColor(150, 150, 150), QColor(200, 200, 200));
    pen(p, QColor(200, 30, 30), 3);
    p.drawLine(QPointF(17, 16), QPointF(27, 26));
    p.drawLine(QPointF(27, 16), QPointF(17, 26));
}

void resultSheet(QPainter &p)
{
    pen(p, kOutline);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 2.5, 19, 26));
    pen(p, QColor(120, 120, 160), 1);
    for (int y = 8; y <= 24; y += 4)
        p.drawLine(QPointF(7, y), QPointF(20, y));
    // The pencil.
    p.save();
    p.translate(24, 17);
    p.rotate(40);
    pen(p, kOutline, 1);
    p.setBrush(QColor(240, 190, 40));
    p.drawRect(QRectF(-2.5, -12, 5, 18));
    p.setBrush(QColor(240, 210, 170));
    QPainterPath tip;
    tip.moveTo(-2.5, 6);
    tip.lineTo(2.5, 6);
    tip.lineTo(0, 11);
    tip.closeSubpath();
    p.drawPath(tip);
    p.restore();
}

void standings(QPainter &p)
{
    pen(p, kOutline);
    p.setBrush(QColor(210, 170, 40));
    p.drawRect(QRectF(11.5, 6, 9, 23));
    p.setBrush(QColor(190, 190, 200));
    p.drawRect(QRectF(2.5, 12, 9, 17));
    p.setBrush(QColor(200, 120, 60));
    p.drawRect(QRectF(20.5, 17, 9, 12));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(11.5, 7, 9, 10), Qt::AlignCenter, QStringLiteral("1"));
}

void matrix(QPainter &p)
{
    pen(p, kOutline, 1.2);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            QColor fill = Qt::white;
            if (r == c)
                fill = QColor(90, 90, 90);
            else if ((r + c) % 3 == 0)
                fill = QColor(120, 180, 120);
            p.setBrush(fill);
            p.drawRect(QRectF(3 + c * 6.5, 3 + r * 6.5, 6.5, 6.5));
        }
}

void person(QPainter &p, double x, const QColor &c)
{
    pen(p, kOutline, 1.2);
    p.setBrush(QColor(240, 200, 160));
    p.drawEllipse(QPointF(x, 10), 4.5, 4.5);
    p.setBrush(c);
    QPainterPath body;
    body.moveTo(x - 8, 29);
    body.cubicTo(x - 8, 17, x + 8, 17, x + 8, 29);
    body.closeSubpath();
    p.drawPath(body);
}

void members(QPainter &p)
{
    person(p, 21, QColor(60, 130, 60));
    person(p, 11, QColor(50, 90, 170));
}

void planning(QPainter &p)
{
    pen(p, kOutline);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 5.5, 25, 23));
    p.setBrush(QColor(200, 50, 50));
    p.drawRect(QRectF(3.5, 5.5, 25, 6));
    pen(p, kOutline, 2);
    p.drawLine(QPointF(10, 3), QPointF(10, 8));
    p.drawLine(QPointF(22, 3), QPointF(22, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 110, 110));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            p.drawRect(QRectF(6.5 + c * 5.5, 14 + r * 4.8, 3.5, 3));
}

// The maker's emblem: a ravelin, the pointed outwork of a fortress, seen from above.
void makerEmblem(QPainter &p)
{
    pen(p, QColor(110, 110, 110), 1.5);
    p.setBrush(QColor(170, 170, 170));
    QPainterPath work;
    work.moveTo(3, 26);
    work.lineTo(16, 4);
    work.lineTo(29, 26);
    work.lineTo(22, 26);
    work.lineTo(16, 15);
    work.lineTo(10, 26);
    work.closeSubpath();
    p.drawPath(work);
    p.setBrush(QColor(130, 150, 170));
    p.drawRect(QRectF(3, 26, 26, 3));
}

// The product picture: three carom balls on the cloth.
void caromBalls(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 120, 60));
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 4, 4);
    auto ball = [&](double x, double y, const QColor &c) {
        pen(p, QColor(0, 0, 0, 120), 0.8);
        p.setBrush(c);
        p.drawEllipse(QPointF(x, y), 5.5, 5.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 170));
        p.drawEllipse(QPointF(x - 1.8, y - 1.8), 1.6, 1.6);
    };
    ball(10, 11, QColor(250, 250, 245));
    ball(22, 13, QColor(245, 210, 40));
    ball(15, 22, QColor(210, 30, 30));
}

void write(const QString &dir, const QString &name, const Drawing &draw, QList<int> sizes = {16, 32})
{
    for (int size : sizes) {
        QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(size / 32.0, size / 32.0);
        draw(p);
        p.end();
        const QString suffix = size == sizes.front() ? QString() : QStringLiteral("@2x");
        img.save(dir + QStringLiteral("/") + name + suffix + QStringLiteral(".png"));
    }
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    write(dir, QStringLiteral("img01_sluiten"), exitDoor);
    write(dir, QStringLiteral("img02_help"), help);
    write(dir, QStringLiteral("img03_backup"), floppy);
    write(dir, QStringLiteral("img04_competitie"), openFolder);
    write(dir, QStringLiteral("img06_uitslagen"), resultSheet);
    write(dir, QStringLiteral("img10_stand"), standings);
    write(dir, QStringLiteral("img11_matrix"), matrix);
    write(dir, QStringLiteral("img12_leden"), members);
    write(dir, QStringLiteral("img15_planning"), planning);
    write(dir, QStringLiteral("img19_geen_competitie"), noCompetition);
    write(dir, QStringLiteral("maker"), makerEmblem, {48, 96});
    write(dir, QStringLiteral("product"), caromBalls, {48, 96});
    return 0;
}
