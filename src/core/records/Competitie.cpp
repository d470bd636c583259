/*
 * Converts the 154-byte settings record to and from the struct, field by field at fixed offsets,
 * and builds a competition's file names from its three-digit number. forEachInteger walks the 28
 * two-byte integers in disk order, so fromBytes and toBytes share one offset sequence and cannot
 * drift apart.
 */
#include "records/Competitie.h"

#include <cstring>

namespace sw {
namespace {

// The 28 Integer fields from offset 98 on, in disk order.
template <class R, class F> void forEachInteger(R &r, F f)
{
    qint16 *fields[] = {&r.AutoBackup, &r.Discipline, &r.Decimalen, &r.PuntenInMatrix,
                        &r.CarambolesMethode, &r.Factor, &r.Opteller, &r.Afronding,
                        &r.VastAantalCar, &r.VolgordeMoyenne, &r.VolgordeSerie,
                        &r.VolgordePercentage, &r.PuntenSysteem, &r.PuntenWinst, &r.PuntenRemise,
                        &r.PuntenVerlies, &r.ExtraPuntWinst, &r.ExtraPuntRemise,
                        &r.ExtraPuntVerlies, &r.WrvOpCar, &r.VastAantalBeurten,
                        &r.VastBeurtenPunten, &r.VariabelBeurtenPunten, &r.PlusBeurten,
                        &r.PlusGehaald, &r.PlusGehaaldPer10, &r.PlusNietGehaald,
                        &r.PlusNietGehaaldPer10};
    // 28 fields of 2 bytes from offset 98 end at 154, the record Length; inserting or reordering a
    // field shifts every later offset on disk.
    int off = 98;
    for (qint16 *p : fields) {
        f(off, *p);
        off += 2;
    }
}

} // namespace

Competitie Competitie::fromBytes(const QByteArray &b)
{
    Q_ASSERT(b.size() == Length);
    Competitie r;
    // The reserve bytes are kept raw, so a record read and written back keeps them unchanged.
    r.Reserve1 = b.mid(0, 2);
    r.Reserve2 = b.mid(2, 10);
    r.Kenmerk = field::i32(b, 12);
    r.StandaardRonde = field::i16(b, 16);
    r.Naam = field::text(b, 18, 40);
    r.SubAanduiding = field::text(b, 58, 40);
    forEachInteger(r, [&](int off, qint16 &v) { v = field::i16(b, off); });
    return r;
}

QByteArray Competitie::toBytes() const
{
    QByteArray b(Length, '\0');
    // qMin keeps a Reserve shorter than its slot from overrunning; the bytes it lacks stay zero
    // from the buffer.
    std::memcpy(b.data(), Reserve1.constData(), qMin<qsizetype>(2, Reserve1.size()));
    std::memcpy(b.data() + 2, Reserve2.constData(), qMin<qsizetype>(10, Reserve2.size()));
    field::setI32(b, 12, Kenmerk);
    field::setI16(b, 16, StandaardRonde);
    field::setText(b, 18, 40, Naam);
    field::setText(b, 58, 40, SubAanduiding);
    // forEachInteger takes non-const field pointers, so a const record is walked through a copy.
    Competitie copy = *this;
    forEachInteger(copy, [&](int off, qint16 &v) { field::setI16(b, off, v); });
    return b;
}

// Zero-padded to three digits: 7 gives "007"; a number of 1000 or more keeps all its digits.
QString competitieNummerTekst(int nummer) { return QStringLiteral("%1").arg(nummer, 3, 10, QLatin1Char('0')); }

QString settingsFileName(const QString &naam, int nummer)
{
    // Trailing blanks of the name are dropped: "Winter  " with 12 gives "Winter_SW012.swc".
    return rtrim(naam) + QStringLiteral("_SW") + competitieNummerTekst(nummer) + QStringLiteral(".swc");
}

QString playersFileName(int nummer)
{
    return QStringLiteral("DataSpelers_SW") + competitieNummerTekst(nummer) + QStringLiteral(".sws");
}

QString resultsFileName(int nummer)
{
    return QStringLiteral("DataUitslag_SW") + competitieNummerTekst(nummer) + QStringLiteral(".swu");
}

int numberFromSettingsFileName(const QString &fileName)
{
    // At least one character must precede "nnn.swc"; the extension is matched case-insensitively,
    // so ".SWC" is accepted.
    if (fileName.size() < 8 || !fileName.endsWith(QLatin1String(".swc"), Qt::CaseInsensitive))
        return -1;
    // The three characters just before ".swc": "Winter_SW012.swc" gives "012", so 12.
    const QString digits = fileName.mid(fileName.size() - 7, 3);
    for (QChar c : digits)
        if (!c.isDigit() || c.unicode() > 127)
            return -1;
    return digits.toInt();
}

} // namespace sw
