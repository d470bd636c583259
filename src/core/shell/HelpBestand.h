#pragma once

#include "records/SmallRecords.h"
#include "shell/ShippedData.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The help topics file "StootwerkHelp.hlp": where the program finds it, how it is read, and the
// index, search and marking rules of the help browser. The file ships with the program and is
// only read; the build makes it from the topic sources in resources/help.
namespace sw {

// Full path of "StootwerkHelp.hlp": in the first data folder that holds it, else where it would
// be in the first one (so that the missing-file messages apply).
QString helpBestandPad();

// Every whole record of the help file, in file order; empty when it is missing. Read errors
// raise AppError.
QList<HelpOnderwerp> leesHelpBestand(const QString &pad);

// Record n of the help file, or nothing when the file does not hold it whole.
std::optional<HelpOnderwerp> leesHelpOnderwerp(const QString &pad, int n);

// The record whose Nummer is n: record n itself when it carries n, else the first that does.
std::optional<HelpOnderwerp> zoekHelpOnderwerp(const QString &pad, int nummer);

// What a click on an index entry looks for in the text: the part before the first comma when
// that comma stands at position 3 or later (counted from 1), else the whole entry right-trimmed.
QString trefwoordZoekterm(const QString &entry);

// The search field split into its three words: at the first and the second comma (everything
// after the second stays in word 3), each word trimmed of blanks on both sides.
std::array<QString, 3> splitsZoekwoorden(const QString &field);

// Whether a text is a hit for the three words: word 1 occurs, and word 2 when it is not empty,
// and word 3 when words 2 and 3 are not empty. Case is ignored; an empty word occurs everywhere.
bool isZoekTreffer(const QString &tekst, const std::array<QString, 3> &woorden);

// Positions (from 0) of every occurrence of word in text, left to right without overlap, case
// ignored. An empty word has none.
QList<qsizetype> woordPosities(const QString &text, const QString &word);

} // namespace sw
