#pragma once
// The one writer of drawing files, for the game's rewrite of an item drawing file and for
// the tools that author the data files. A record is written as its record line (numbers
// without blanks, the spare field always "Spare", the texts in double quotes), its pairs ten
// to a line, then the terminator and the end marker; every line ends with CR LF.
#include <span>
#include <string>

#include "drawing/DrawingState.h"
#include "drawing/files/DrawingFormat.h"

namespace garmentia {

// Appends one record with exactly the pairs given; line.PairCount is written as it is.
void AppendDrawingRecord(std::string& out, const RecordLine& line,
                         std::span<const DrawingPair> pairs);

// The text of a rewritten item drawing file: the header line, then all ten slots, each with
// max(n, 1) pairs, the sound setting and the current extents.
std::string FormatItemDrawingFile(const DrawingState& state, const std::string& headerLine);

} // namespace garmentia
