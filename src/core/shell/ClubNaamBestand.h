#pragma once

#include "records/SmallRecords.h"

#include <QString>

// The club-name file: one record of 40 bytes, record 1.
namespace sw {

// Record 1 of the club-name file. A damaged file shorter than the record reads as what it holds,
// padded with blanks.
ClubNaamRecord readClubNameRecord(const QString &path);

// Writes the name, padded with blanks to the record's length, as record 1 (the file is created
// when missing) and returns the record written. Raises AppError on failure.
ClubNaamRecord writeClubName(const QString &path, const QString &naam);

} // namespace sw
