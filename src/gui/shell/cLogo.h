#pragma once

#include <QList>
#include <QPointer>
#include <QString>

namespace sw {

class PictureBox;

// Paints a picture box: a vertical gradient from the start colour at the bottom to the end colour
// at the top, and the caption in the box's own font and fore colour, turned to read upwards.
// Colours are 32-bit classic colour values: RGB with red in the low byte, or a system colour
// (0x80000000 + the system colour's index), translated when set.
class cLogo
{
public:
    static constexpr quint32 kButtonFace = 0x8000000F;

    cLogo();

    QString Caption() const { return m_caption; }
    void setCaption(const QString &sCaption) { m_caption = sCaption; }
    void setDrawingObject(PictureBox *picThis);

    quint32 StartColor() const { return m_startColor; }
    void setStartColor(quint32 oColor);
    quint32 EndColor() const { return m_endColor; }
    void setEndColor(quint32 oColor);

    // 1: gradient and caption; any other value: the caption over what the surface shows.
    void Draw(qint16 iKeuze);

    struct Rgb {
        int r = 0, g = 0, b = 0;
        bool operator==(const Rgb &) const = default;
    };
    struct Band {
        int top;    // first row
        int bottom; // one past the last row
        Rgb color;
    };
    // The bands of a gradient h pixels high, bottom band first. A height of 0 has none.
    static QList<Band> gradientBands(int h, Rgb start, Rgb end);

    // A classic colour value in red, green and blue; an untranslatable one is black.
    static Rgb translateColor(quint32 oColor);

private:
    QString m_caption;
    QPointer<PictureBox> m_surface;
    quint32 m_startColor = 0;
    quint32 m_endColor = 0;
    Rgb m_start;
    Rgb m_end;
};

} // namespace sw
