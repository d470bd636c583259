#pragma once

#include "records/Lid.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace sw {

// True when no member in "LedenSW.dat" has this number (also for an empty or missing file). Like
// the classic open it creates a missing members file, empty. It reads into a record of its own and
// leaves the shared buffer rLid alone. A file that cannot be read raises AppError: a number is
// only free when every record has been read.
bool NummerVrij(qint32 lNummer);

// The lowest member number of at least 1 that no member has. Numbers freed by a deletion or a
// renumbering come back; 0 is never offered. Creates a missing members file, empty. A file that
// cannot be read raises AppError, so a number in use is never offered.
qint32 ZoekVrijNummer();

// The members file in the program folder. Every call opens the file, works and closes it; file
// failures raise AppError.
namespace LedenBestand {

// Full path of "LedenSW.dat" and of its scratch copy "HulpLedenSW.dat".
QString path();
QString scratchPath();

struct Found {
    int recordNr; // position in the file, valid until the next deletion
    Lid lid;
};

// The first member with this number, in file order; nothing for a missing file (left missing).
std::optional<Found> findByNumber(qint32 nummer);

// The member at a record number, or nothing when the file does not hold that record.
std::optional<Lid> read(int recordNr);

// Every member in file order; empty for a missing file (left missing).
QList<Lid> all();

// Writes the member at the first record number past the end and returns that number.
int append(const Lid &lid);

// The writes of the member form. The form picks a member (his place and number) or checks a new
// number before it asks a question or waits for the user; another copy of the program may change
// the members file meanwhile. So each of these looks again under the program folder's lock, just
// before it writes, and writes nothing when what was picked no longer stands.
enum class LidGeschreven {
    Ja,
    LidWeg,      // the record no longer holds the chosen member (or the file no longer holds it)
    NummerBezet, // the number the member is to get belongs to another member by now
};

// Appends a new member whose number no member has: NummerBezet, and nothing written, when one has.
LidGeschreven appendNew(const Lid &lid);

// Reads record recordNr, lets change() set its fields and writes it back at the same place; every
// byte change() does not set (the spares included) is written back as read. Nothing is written
// when the record does not hold member nummer (LidWeg), or when change() gives him the number of
// another member (NummerBezet).
LidGeschreven rewrite(int recordNr, qint32 nummer, const std::function<void(Lid &)> &change);

// Removes record recordNr, which must hold member nummer, by copying every other record, byte for
// byte and in order, to the scratch file, which then replaces the members file. False, and nothing
// changed, when the file does not hold that record or it holds another member; a failed write or
// read raises AppError, changes nothing and leaves no scratch file.
bool remove(int recordNr, qint32 nummer);

} // namespace LedenBestand
} // namespace sw
