#pragma once
#include <string>

#include "drawing/DrawingState.h"

namespace garmentia {

class ScreenServices;

// Loads record `item` of the kind's item drawing file into slot `item` of the store (every
// slot is cleared first). On the kind's first load in a run it reads every record and merges
// the kind's import files into the store; it rewrites the item drawing file with headerLine
// on top, and then deletes the merged imports, only when every record of the file was read
// to its end marker, or there is no file. Reading, merging, rewriting and deleting are one
// step under the folder's lock, so that another game in the folder cannot come between.
// A bad record is passed over to its end marker, so the records after it still load.
// Only an import that is one whole record is merged: its pair count matches its pairs, no
// stray item, nothing after its end marker, a name of at most LongestRecordName letters.
// Returns 0 when the slot's drawing has more than one pair, else 1.
// Messages left in MessageText:
//   "< Error reading CODE.DWG: cause - imports kept! >" the file exists but its reading
//       stopped before an end marker (unreadable, cut short, a record that took the next
//       one's end marker, an eleventh record) or it holds more than 1999 pairs in a record;
//       nothing is written or deleted (" - imports kept" is left out when there were none);
//   "< CODE.DWG not saved: cause - imports kept! >" the rewrite failed, would be too large
//       to read back, or another game held the folder too long; the old file and the
//       imports stay;
//   "< Error reading CODE4A.DWG: cause! >" the first import that is there but was refused:
//       it is neither merged nor deleted, and its record keeps the item file's drawing; it
//       is not read again in this run until its file changes;
//   "< Error finding or reading CODE.DWG! >" items of the item file that could not be read
//       (stray items, a text where a number stands); a rewrite leaves them out;
//   "< CODE4A.DWG saved, not deleted: cause! >" a merged import that could not be deleted.
// The kind counts as scanned (no more merges this run) only once nothing is held back.
int LoadItemDrawing(DrawingState& state, ScreenServices& services, int kind, int item,
                    const std::string& headerLine);

} // namespace garmentia
