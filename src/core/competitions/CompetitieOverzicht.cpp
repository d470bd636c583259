/*
 * Builds the lines of a competition's overview from its settings record. gegevensRegels lays down
 * a fixed order of headings, label-value rows and blank separators. It calls methodeRegels and
 * systeemRegels for the parts that depend on the chosen caramboles method and point system. Stored
 * flags count as yes only when they equal -1. The point codes 1 to 4 have two spellings, one used
 * in these lines and one returned by puntenCodeOpScherm.
 */
#include "competitions/CompetitieOverzicht.h"

#include "players/SpelersOverzicht.h"
#include "shell/ModStootwerk.h"

namespace sw {

namespace {

using Soort = GegevensRegel::Soort;

GegevensRegel kop(const QString &tekst)
{
    // The braces fill GegevensRegel in its declaration order: kind, text, whether a value column
    // is used, and the value.
    return {Soort::Kop, tekst, false, {}};
}
GegevensRegel regel(const QString &tekst)
{
    return {Soort::Regel, tekst, false, {}};
}
GegevensRegel regel(const QString &tekst, const QString &waarde)
{
    // The only builder that sets the value flag; the label and its value go into separate fields.
    return {Soort::Regel, tekst, true, waarde};
}
GegevensRegel leeg()
{
    // A default GegevensRegel, used as the blank separator between sections.
    return {};
}

// Codes outside 1 to 4 give an empty text, which codeRegel then leaves out.
QString puntenCodeOpPapier(qint16 code)
{
    switch (code) {
    case 1:
        return QStringLiteral("1 punt per 10% carambole-percentage");
    case 2:
        return QStringLiteral("1 punt per 1% carambole-percentage");
    case 3:
        return QStringLiteral("1 punt per 10% moyenne-percentage");
    case 4:
        return QStringLiteral("1 punt per 1% moyenne-percentage");
    default:
        return {};
    }
}

void methodeRegels(const Competitie &c, QList<GegevensRegel> &out)
{
    // Method 1 gives two lines, the formula and the rounding; the other methods give one line
    // each, and an unknown method adds none.
    switch (c.CarambolesMethode) {
    case 1: {
        out << regel(QStringLiteral("Moyenneformule: ") + getalMetTeken(c.Factor) +
                     QStringLiteral(" * moyenne plus ") + getalMetTeken(c.Opteller));
        QString afronding;
        if (c.Afronding == 1)
            afronding = QStringLiteral("normaal");
        else if (c.Afronding == 2)
            afronding = QStringLiteral("naar boven");
        else if (c.Afronding == 3)
            afronding = QStringLiteral("naar beneden");
        // A rounding value outside 1 to 3 still adds the line, with nothing after the label.
        out << regel(QStringLiteral("Afronding: ") + afronding);
        break;
    }
    case 2:
        out << regel(QStringLiteral("Op basis van Bondstabel PK (Normaal)"));
        break;
    case 3:
        out << regel(QStringLiteral("Vrije invoer per speler"));
        break;
    case 4:
        out << regel(QStringLiteral("Alle spelers gelijk aantal, namelijk: ") +
                     getalMetTeken(c.VastAantalCar));
        break;
    case 5:
        out << regel(QStringLiteral("Op basis van Bondstabel PK (Recreanten)"));
        break;
    default:
        break;
    }
}

void codeRegel(qint16 code, QList<GegevensRegel> &out)
{
    const QString tekst = puntenCodeOpPapier(code);
    // Nothing is added for a code outside 1 to 4, so systems 2 and 3 may show only their method
    // line.
    if (!tekst.isEmpty())
        out << regel(tekst);
}

void systeemRegels(const Competitie &c, QList<GegevensRegel> &out)
{
    // Each flag is compared only to -1, so 0 and any other value read as "Geen" or as the moyenne
    // variant. System 4 uses no record fields and always prints the same two lines.
    switch (c.PuntenSysteem) {
    case 1:
        out << regel(QStringLiteral("Methode W-R-V, te weten ") + getalMetTeken(c.PuntenWinst) +
                     QStringLiteral(" punt(en) bij winst; ") + getalMetTeken(c.PuntenRemise) +
                     QStringLiteral(" punt(en) bij remise; ") + getalMetTeken(c.PuntenVerlies) +
                     QStringLiteral(" punt(en) bij verlies"))
            << regel(QStringLiteral("Extra punt bij spelen boven moyenne ?"))
            << regel(c.ExtraPuntWinst == -1 ? QStringLiteral("Wel extra punt bij winst")
                                            : QStringLiteral("Geen extra punt bij winst"))
            << regel(c.ExtraPuntRemise == -1 ? QStringLiteral("Wel extra punt bij remise")
                                             : QStringLiteral("Geen extra punt bij remise"))
            << regel(c.ExtraPuntVerlies == -1 ? QStringLiteral("Wel extra punt bij verlies")
                                              : QStringLiteral("Geen extra punt bij verlies"))
            << regel(
                   c.WrvOpCar == -1
                       ? QStringLiteral(
                             "Bepaling winst bij partij niet uitgespeeld op basis van % caramboles")
                       : QStringLiteral("Bepaling winst bij partij niet uitgespeeld op basis van % moyenne"));
        break;
    case 2:
        out << regel(QStringLiteral("Methode Vast aantal beurten, nl. ") +
                     getalMetTeken(c.VastAantalBeurten));
        codeRegel(c.VastBeurtenPunten, out);
        break;
    case 3:
        out << regel(QStringLiteral("Methode Variabel aantal beurten"));
        codeRegel(c.VariabelBeurtenPunten, out);
        break;
    case 4:
        out << regel(QStringLiteral("Methode Belgisch systeem"))
            << regel(QStringLiteral("D.w.z. 12 punten bij winst, 11 punten bij remise en 1 punt per 10% "
                                    "carambole-percentage bij verlies"));
        break;
    case 5:
        out << regel(QStringLiteral("Methode Punten-Plus met vast aantal beurten, nl. ") +
                     getalMetTeken(c.PlusBeurten))
            << regel(QStringLiteral("Aantal punten bij standaard aantal caramboles gehaald: ") +
                     getalMetTeken(c.PlusGehaald))
            << regel(QStringLiteral("Daarboven ") + getalMetTeken(c.PlusGehaaldPer10) +
                     QStringLiteral(" punt(en) per 10% carambole-percentage"))
            << regel(QStringLiteral("Aantal punten bij standaard aantal caramboles niet gehaald: ") +
                     getalMetTeken(c.PlusNietGehaald))
            << regel(QStringLiteral("Daarboven ") + getalMetTeken(c.PlusNietGehaaldPer10) +
                     QStringLiteral(" punt(en) per 10% carambole-percentage"));
        break;
    default:
        break;
    }
}

} // namespace

QString disciplineNaamOfLeeg(qint16 discipline)
{
    // A discipline outside the table's range gives an empty name instead of indexing
    // aDisciplineNaam outside its bounds.
    return aDisciplineNaam.inRange(discipline) ? aDisciplineNaam(discipline) : QString();
}

QString jaNee(qint16 vlag)
{
    // Only -1 gives "Ja"; 0 and any other value give "Nee".
    return vlag == -1 ? QStringLiteral("Ja") : QStringLiteral("Nee");
}

QString afrondingOpScherm(qint16 afronding)
{
    // Capitalised, unlike the lowercase rounding words that methodeRegels writes into its overview
    // line.
    switch (afronding) {
    case 1:
        return QStringLiteral("Normaal");
    case 2:
        return QStringLiteral("Naar boven");
    case 3:
        return QStringLiteral("Naar beneden");
    default:
        return {};
    }
}

// The same four codes as puntenCodeOpPapier, spelled "carambolepercentage" and "moyennepercentage"
// without the hyphen; other codes give an empty text.
QString puntenCodeOpScherm(qint16 code)
{
    switch (code) {
    case 1:
        return QStringLiteral("1 punt per 10% carambolepercentage");
    case 2:
        return QStringLiteral("1 punt per 1% carambolepercentage");
    case 3:
        return QStringLiteral("1 punt per 10% moyennepercentage");
    case 4:
        return QStringLiteral("1 punt per 1% moyennepercentage");
    default:
        return {};
    }
}

QString percentageOpScherm(bool opCaramboles)
{
    // Takes a bool, so the caller decides how a stored flag maps to caramboles or moyenne.
    return opCaramboles ? QStringLiteral("% caramboles") : QStringLiteral("% moyenne");
}

QList<GegevensRegel> gegevensRegels(const Competitie &c, const QString &competitieMap)
{
    QList<GegevensRegel> out;
    // Name and sub-label are right-trimmed, since the stored fields are padded. "Meeste punten" is
    // always the first sort criterion.
    out << kop(QStringLiteral("Competitiegegevens"))
        << regel(QStringLiteral("Naam Competitie:"), rtrim(c.Naam))
        << regel(QStringLiteral("Subaanduiding:"), rtrim(c.SubAanduiding))
        << regel(QStringLiteral("Discipline:"), disciplineNaamOfLeeg(c.Discipline))
        << regel(QStringLiteral("Aantal decimalen:"), getalMetTeken(c.Decimalen)) << leeg()
        << regel(QStringLiteral("Volgorde in de stand:")) << regel(QStringLiteral("Meeste punten"));
    // The moyenne and serie tie-breaks appear only when their flags are -1. VolgordePercentage 1
    // means caramboles and any other value means moyenne. The last two tie-breaks are always
    // listed.
    if (c.VolgordeMoyenne == -1)
        out << regel(QStringLiteral("Dan hoogste moyenne"));
    if (c.VolgordeSerie == -1)
        out << regel(QStringLiteral("Dan hoogste serie"));
    out << regel(c.VolgordePercentage == 1 ? QStringLiteral("Dan op basis van hoogste carambole-percentage")
                                           : QStringLiteral("Dan op basis van hoogste moyenne-percentage"))
        << regel(QStringLiteral("Dan meeste winstpartijen"))
        << regel(QStringLiteral("Dan meeste remisepartijen")) << leeg()
        << kop(QStringLiteral("Bepaling aantal te maken caramboles"));
    // Each section heading is added here before its helper fills it in, so an unknown method or
    // system leaves a heading with no lines under it.
    methodeRegels(c, out);
    out << leeg() << kop(QStringLiteral("Bepaling aantal punten"));
    systeemRegels(c, out);
    // The folder is shown as given, on its own line under its label.
    out << leeg() << kop(QStringLiteral("Diversen"))
        << regel(QStringLiteral("Uw competitie is opgeslagen in de map:")) << regel(competitieMap) << leeg()
        << regel(c.AutoBackup == -1 ? QStringLiteral("Automatische backup na afsluiten is ingeschakeld")
                                    : QStringLiteral("Automatische backup na afsluiten is niet ingeschakeld"))
        << leeg()
        << regel(c.PuntenInMatrix == -1
                     ? QStringLiteral("In de matrix worden de behaalde punten getoond")
                     : QStringLiteral("In de matrix worden de behaalde punten niet getoond"));
    return out;
}

} // namespace sw
