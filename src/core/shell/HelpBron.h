#pragma once

#include "records/SmallRecords.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The help topics as they are written: one UTF-8 text per topic, turned into the records of
// "StootwerkHelp.hlp" by the build. A topic source reads
//
//   Titel: <title>
//   Trefwoord: <keyword>          (up to five lines)
//                                 (an empty line)
//   <the text, any number of lines>
//
// Lines of the text are joined with CR LF; empty lines at its end are dropped. Everything must fit
// its record field unchanged: no character outside Windows-1252 and no field that would be cut.
namespace sw::helpbron {

// Limits of the record's fields, in bytes of Windows-1252.
constexpr int kTitelBreedte = 30;
constexpr int kTekstBreedte = 2000;
constexpr int kTrefwoordBreedte = 25;
constexpr int kTrefwoorden = 5;

// Reads one topic source; nummer becomes the record's Nummer. On a fault, error tells what and
// where (in Dutch, for whoever writes the topics) and the result is empty.
HelpOnderwerp leesBron(const QByteArray &utf8, qint16 nummer, QString *error);

// Whether text survives the trip through Windows-1252 unchanged and holds no control character
// but CR and LF.
bool isCp1252Tekst(const QString &text);

// The help file made from the topics, record k being topic k.
QByteArray maakHelpBestand(const QList<HelpOnderwerp> &onderwerpen);

} // namespace sw::helpbron
