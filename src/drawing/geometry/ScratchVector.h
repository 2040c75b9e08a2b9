#pragma once
// A vector whose storage is kept for the next one when it goes. Spreading a long stroke
// takes buffers of tens of thousands of entries; fetched fresh from the system for every
// stroke, their pages cost more than the spreading itself. A few buffers of each kind are
// kept per thread, as large as the largest stroke so far.
#include <utility>
#include <vector>

namespace garmentia {

template <class T> class ScratchVector {
  public:
    ScratchVector() {
        std::vector<std::vector<T>>& spare = Spare();
        if (spare.empty()) return;
        items_ = std::move(spare.back());
        spare.pop_back();
        items_.clear();
    }
    ~ScratchVector() {
        std::vector<std::vector<T>>& spare = Spare();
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
    static std::vector<std::vector<T>>& Spare() {
        thread_local std::vector<std::vector<T>> spare;
        return spare;
    }
    std::vector<T> items_;
};

} // namespace garmentia
