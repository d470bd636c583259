#pragma once

#include "records/Lid.h"
#include "records/SmallRecords.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>

// Address labels: the five sheet formats, where each line of a label goes on the sheet, the three
// lines of a label, and the margins file "Etiketten_SW.dat" in the program folder.
namespace sw::etiketten {

// A sheet format by its window index 0 to 4 (3 x 6, 3 x 7, 3 x 8, 3 x 10, 3 x 11).
struct Formaat {
    int rijen; // rows of labels on a sheet; three labels across
    int steek; // twips from one row to the next, before the extra vertical margin
};
constexpr int kAantalFormaten = 5;
Formaat formaat(int k);

constexpr int kKolomSteek = 3686; // twips from one column of labels to the next, before the extra
constexpr int kRegelSteek = 300;  // twips between the three lines of a label

// Whole millimetres to twips, the fraction dropped: 2 gives 113, 15 gives 850.
int mmNaarTwips(int mm);

// The four margins of a format in twips.
struct Marges {
    int links = 0;       // L
    int boven = 0;       // T
    int horizontaal = 0; // H
    int verticaal = 0;   // V
};
Marges margesInTwips(int linkerMm, int topMm, int verticaalMm, int horizontaalMm);

// Top-left corner of line j (1 to 3) of the label in column c (0 to 2) and row r of a sheet.
int etiketX(const Marges &m, int c);
int etiketY(const Marges &m, const Formaat &f, int r, int j);

// Sheets needed for n labels: n over three times the rows, rounded up.
int aantalVellen(int n, const Formaat &f);

// Line j (1 to 3) of a member's label: initials and surname; street; postal code, two blanks and
// town. Any other j gives the empty text.
QString etiketRegel(const Lid &lid, int j);

// The three lines of one label; three empty lines for a player without a member.
using Etiket = std::array<QString, 3>;

// One label per member of the members file, in file order.
QList<Etiket> ledenEtiketten();

// One label per player of the loaded competition, in the players file's order, each from the
// first member with the player's number.
QList<Etiket> spelersEtiketten();

// Line j of the label of the first member with this number, or the empty text.
QString MaakEtiketRegel(qint32 lNummer, qint16 iRegel);

// The margins a sheet format has until the user stores others: top 10, left 2, horizontal 4,
// vertical 0 millimetres, for all five formats.
EtiketMarges standaardMarges();

// The range of each margin as the window lets the user set it, in millimetres.
constexpr int kMaxLinks = 20;
constexpr int kMaxBoven = 25;
constexpr int kMaxVerticaal = 10;
constexpr int kMaxHorizontaal = 20;

// The margins file in the program folder.
QString margesPad();

struct GelezenMarges {
    EtiketMarges marges;
    // The file was there but too short to hold the record: it now holds the defaults again.
    bool hersteld = false;
};

// Reads record 1 of the margins file. A missing file is first written with the defaults; so is a
// file too short to hold the whole record, which is then reported in `hersteld`. Failures to read
// or write raise AppError.
GelezenMarges leesMarges();

// Writes the record as the whole file: complete under a temporary name, then renamed into place.
// A failure raises AppError and leaves the old file as it was.
void schrijfMarges(const EtiketMarges &marges);

// Stores a change of some formats: record 1 is read as leesMarges reads it, zet() changes the
// formats it stores, and the record is written back, all under the program folder's lock, so that
// formats another copy stored meanwhile are kept, never written over with what was read before.
// Returns the record as written, and whether the file first had to get its defaults back.
GelezenMarges wijzigMarges(const std::function<void(EtiketMarges &)> &zet);

} // namespace sw::etiketten
