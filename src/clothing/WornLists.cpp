/*
 * Keeps the worn lists free of gaps and repeated kinds, so rows 1..Count give the drawing order.
 * AddWorn and RemoveWorn both look the kind up with FindRow first and report a refusal through
 * MessageText and the returned WornChange.
 */
#include "clothing/WornLists.h"

#include <utility>

namespace garmentia {
namespace {

constexpr int LastRow = 10;

// The first of rows 1..count holding the kind, or 0.
int FindRow(const WornList& list, int count, int kind) {
    for (int row = 1; row <= count && row <= LastRow; ++row)
        if (list.Rows[static_cast<std::size_t>(row)][0] == kind) return row;
    return 0;
}

} // namespace

WornChange AddWorn(ClothingState& state, WornList& list, int kind) {
    if (FindRow(list, list.Count, kind) != 0) {
        state.MessageText = AlreadyWearingMessage;
        return {0, 1};
    }
    if (list.Count >= LastRow) return {}; // one row per kind: a full list cannot lack a kind
    ++list.Count;
    list.Rows[static_cast<std::size_t>(list.Count)][0] = kind;
    return {kind, 0};
}

WornChange RemoveWorn(ClothingState& state, WornList& list, int kind) {
    int row = FindRow(list, list.Count, kind);
    if (row == 0) {
        state.MessageText = NotWearingMessage;
        return {0, 1};
    }
    // The cleared row is swapped down to the end: kinds 4, 7, 9 without 7 go from 4, 0, 9 to 4, 9,
    // 0 and Count drops to 2. The row left behind is zero, so a kind added there starts with item
    // 0.
    list.Rows[static_cast<std::size_t>(row)] = {0, 0};
    for (; row < list.Count; ++row)
        std::swap(list.Rows[static_cast<std::size_t>(row)],
                  list.Rows[static_cast<std::size_t>(row) + 1]);
    if (list.Count > 0) --list.Count;
    return {kind, 0};
}

int WornItemOf(const WornList& list, int kind) {
    for (int row = 1; row <= list.Count && row < static_cast<int>(list.Rows.size()); ++row) {
        const auto& entry = list.Rows[static_cast<std::size_t>(row)];
        if (entry[0] == kind) return entry[1];
    }
    return -1;
}

void UndressFigure(ClothingState& state, bool gSide) {
    (gSide ? state.GWorn : state.BWorn) = WornList{};
    state.ActiveKind = 0;
}

} // namespace garmentia
