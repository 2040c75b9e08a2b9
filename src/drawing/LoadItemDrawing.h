#pragma once
#include <string>

#include "drawing/DrawingState.h"

namespace garmentia {

class ScreenServices;

// Loads record `item` of the kind's item drawing file into slot `item` of the store (every
// slot is cleared first). On the kind's first load in a run it reads every record and merges
// the kind's import files into the store; it rewrites the item drawing file with headerLine
// on top, and then deletes the merged imports, only when the file was read whole or does not
// exist. A bad record is passed over, so the records after it still load.
// Returns 0 when the slot's drawing has more than one pair, else 1.
// Messages left in MessageText:
//   "< Error reading CODE.DWG: cause - imports kept! >" the file exists but was not read
//       whole (unreadable, a bad record, stray items, an eleventh record); nothing is
//       written or deleted (": cause" is left out for stray items, " - imports kept"
//       when there were none);
//   "< CODE.DWG not saved: cause - imports kept! >" the rewrite failed; the old file and
//       the imports stay;
//   "< Error reading CODE4A.DWG: cause! >" the first import that is there but was not read
//       whole to its end marker (cut short, a bad number, more than 1999 pairs, empty):
//       it is neither merged nor deleted, and its record keeps the item file's drawing;
//   "< Error finding or reading CODE.DWG! >" stray items in a scanned kind's record or in
//       the last import;
//   "< CODE4A.DWG saved, not deleted: cause! >" a merged import that could not be deleted.
// The kind counts as scanned (no more merges this run) only once nothing is held back.
int LoadItemDrawing(DrawingState& state, ScreenServices& services, int kind, int item,
                    const std::string& headerLine);

} // namespace garmentia
