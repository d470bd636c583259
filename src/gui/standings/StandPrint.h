#pragma once

#include "standings/HtmlExport.h"

namespace sw
{

// Prints the standings as the window shows them, in landscape: 27 rows a page under the page header
// and the column heads, then the competition average and the highest series. An empty list only
// beeps. The title goes through sHelpTekst, as every printed list's title does.
void PrintStand(const ShownStandings &stand);

} // namespace sw
