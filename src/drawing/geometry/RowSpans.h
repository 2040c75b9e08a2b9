#pragma once
// The stretches one screen row gets from several pieces of a figure, painted once they are
// merged, so that overlapping pieces do not paint the same pixels again and again.
#include <algorithm>
#include <vector>

#include "drawing/geometry/WideCoordinates.h"
#include "platform/Display.h"

namespace garmentia {

class RowSpans {
  public:
    // Columns first..last of the row; what lies off the screen is dropped.
    void Add(Wide first, Wide last) {
        first = std::max<Wide>(first, 0);
        last = std::min(last, LastScreenColumn);
        if (first > last) return;
        spans_.push_back({static_cast<int>(first), static_cast<int>(last)});
        if (first <= covered_ + 1) covered_ = std::max(covered_, static_cast<int>(last));
        if (last >= coveredFrom_ - 1)
            coveredFrom_ = std::min(coveredFrom_, static_cast<int>(first));
    }
    // Columns 0..CoveredTo() and CoveredFrom()..the last column are covered already (at
    // least), so a stretch within them changes nothing.
    int CoveredTo() const { return covered_; }
    int CoveredFrom() const { return coveredFrom_; }
    bool Full() const { return covered_ >= coveredFrom_ - 1; }
    // The last column of the covered stretch that holds column `at` (off the screen to the
    // left, that is CoveredTo(); to the right, `at` itself). A stretch from `at` reaching no
    // further changes nothing.
    Wide CoveredOnTo(Wide at) const {
        if (at < 0) return covered_;
        return CoveredOnward(at, [](const Span& span, Wide end) {
            return span.First <= end + 1 && span.Last > end ? Wide{span.Last} : end;
        });
    }
    // The first column of the covered stretch that holds `at`, likewise.
    Wide CoveredBackTo(Wide at) const {
        if (at > LastScreenColumn) return coveredFrom_;
        return CoveredOnward(at, [](const Span& span, Wide end) {
            return span.Last >= end - 1 && span.First < end ? Wide{span.First} : end;
        });
    }
    // Paints the row's stretches and forgets them.
    void Paint(Display& screen, int y, int colour) {
        std::sort(spans_.begin(), spans_.end(),
                  [](const Span& a, const Span& b) { return a.First < b.First; });
        for (std::size_t k = 0; k < spans_.size();) {
            int last = spans_[k].Last;
            std::size_t next = k + 1;
            for (; next < spans_.size() && spans_[next].First <= last + 1; ++next)
                last = std::max(last, spans_[next].Last);
            screen.FilledBox({spans_[k].First, y}, {last, y}, colour);
            k = next;
        }
        spans_.clear();
        covered_ = -1;
        coveredFrom_ = Display::Width;
    }

  private:
    struct Span {
        int First, Last;
    };
    // Moves `at` on through the spans that `step` joins to it, until none moves it further;
    // off the screen it stays.
    template <class Step> Wide CoveredOnward(Wide at, Step step) const {
        if (at < 0 || at > LastScreenColumn) return at;
        for (Wide before = at - 1; before != at;) {
            before = at;
            for (const Span& span : spans_)
                at = step(span, at);
        }
        return at;
    }
    std::vector<Span> spans_;
    int covered_ = -1, coveredFrom_ = Display::Width;
};

} // namespace garmentia
