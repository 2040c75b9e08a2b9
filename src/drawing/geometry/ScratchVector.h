#pragma once
// Buffers whose storage is kept for the next user when one goes. Spreading a long stroke
// takes buffers of tens of thousands of entries; fetched fresh from the system for every
// stroke, their pages cost more than the spreading itself. Each live buffer is its own
// user's: it is taken out of its thread's spares while it lives, so no two users can ever
// share one.
#include <cstddef>
#include <utility>
#include <vector>

namespace garmentia {

// The spares of one kind of buffer, per thread.
template <class T, class Kind> std::vector<std::vector<T>>& SpareBuffers() {
    thread_local std::vector<std::vector<T>> spare;
    return spare;
}

// A vector that starts empty. A few buffers of each kind are kept per thread, as large as
// the largest stroke so far.
template <class T> class ScratchVector {
  public:
    ScratchVector() {
        std::vector<std::vector<T>>& spare = SpareBuffers<T, ScratchVector>();
        if (spare.empty()) return;
        items_ = std::move(spare.back());
        spare.pop_back();
        items_.clear();
    }
    ~ScratchVector() {
        std::vector<std::vector<T>>& spare = SpareBuffers<T, ScratchVector>();
        if (spare.size() < KeptPerKind) spare.push_back(std::move(items_));
    }
    ScratchVector(const ScratchVector&) = delete;
    ScratchVector& operator=(const ScratchVector&) = delete;

    std::vector<T>& operator*() { return items_; }
    const std::vector<T>& operator*() const { return items_; }
    std::vector<T>* operator->() { return &items_; }
    const std::vector<T>* operator->() const { return &items_; }

  private:
    static constexpr std::size_t KeptPerKind = 8;
    std::vector<T> items_;
};

// At least `size` entries, handed over as the last user left them: for entries that are
// always written before they are read (a RunCache marks the ones it wrote), so that taking
// even a huge one costs nothing. Every buffer given back is kept: a thread keeps as many as
// it ever used at once (a spread over a nested brush uses one for the brush and one per
// arc), each as large as the largest it held.
template <class T> class KeptScratch {
  public:
    explicit KeptScratch(std::size_t size) {
        std::vector<std::vector<T>>& spare = SpareBuffers<T, KeptScratch>();
        if (!spare.empty()) {
            items_ = std::move(spare.back());
            spare.pop_back();
        }
        if (items_.size() < size) items_.resize(size);
    }
    ~KeptScratch() { SpareBuffers<T, KeptScratch>().push_back(std::move(items_)); }
    KeptScratch(const KeptScratch&) = delete;
    KeptScratch& operator=(const KeptScratch&) = delete;

    T& operator[](std::size_t index) { return items_[index]; }

  private:
    std::vector<T> items_;
};

} // namespace garmentia
