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

void AddWorn(ClothingState& state, int kind, int& added, int& count, WornList& list, int& already) {
    already = 0;
    added = 0;
    if (FindRow(list, count, kind) != 0) {
        already = 1;
        state.MessageText = AlreadyWearingMessage;
        return;
    }
    if (count >= LastRow) return; // one row per kind: a full list cannot lack a kind
    ++count;
    added = kind;
    list.Rows[static_cast<std::size_t>(count)][0] = kind;
}

void RemoveWorn(ClothingState& state, int kind, int& removed, int& count, WornList& list,
                int& failed) {
    int row = FindRow(list, count, kind);
    if (row == 0) {
        failed = 1;
        removed = 0;
        state.MessageText = NotWearingMessage;
        return;
    }
    list.Rows[static_cast<std::size_t>(row)] = {0, 0};
    for (; row < count; ++row)
        std::swap(list.Rows[static_cast<std::size_t>(row)],
                  list.Rows[static_cast<std::size_t>(row) + 1]);
    removed = kind;
    failed = 0;
    if (count > 0) --count;
}

void UndressFigure(ClothingState& state, bool gSide) {
    (gSide ? state.GWorn : state.BWorn) = WornList{};
    state.ActiveKind = 0;
}

} // namespace garmentia
