#pragma once
// Time that moves only when told to, for the runs without a player's real time (headless,
// the drawing tools, the test rigs): a count of microseconds from the start, read as the
// monotonic clock and, on a calendar from a given day and second, as the wall clock. Whole
// microseconds keep every reading exact, so a run reads the same times wherever it runs.
#include <chrono>
#include <cstdint>
#include <deque>
#include <string>

namespace garmentia {

// Where a virtual calendar starts: 10:00:00 on 06-15-2027 unless told otherwise.
struct CalendarStart {
    int SecondOfDay = 10 * 3600;
    std::chrono::year_month_day Date{std::chrono::year{2027}, std::chrono::month{6},
                                     std::chrono::day{15}};
};

class VirtualClock {
  public:
    explicit VirtualClock(const CalendarStart& start = {}) : start_(start) {}

    void Advance(std::int64_t microseconds) { elapsedMicroseconds_ += microseconds; }

    // The clock's own reading, for the backend that moves it: not counted below.
    std::int64_t ElapsedMicroseconds() const { return elapsedMicroseconds_; }
    // Where its calendar started (a recording notes it for the replay).
    const CalendarStart& Start() const { return start_; }

    // The readings the game takes; each is counted.
    double ElapsedSeconds() const;
    // The wall clock turns at midnight, and the date with it.
    double SecondsSinceMidnight() const;
    std::string DateText() const; // mm-dd-yyyy
    std::string TimeText() const; // hh:mm:ss
    // How many readings the game has taken: a stretch in which it took none cannot have
    // depended on the time.
    std::uint64_t ReadingCount() const { return readingCount_; }
    // A replay's step of the clock at a given reading: the reading that finds ReadingCount()
    // at `readingCount` already tells `microseconds`. Steps are given in order.
    void StepAtReading(std::uint64_t readingCount, std::int64_t microseconds) {
        steps_.push_back({readingCount, microseconds});
    }

  private:
    std::int64_t MicrosecondsSinceStartOfDay() const;
    // Every reading goes through here: it counts, and takes a step that falls due.
    void TakeReading() const;

    CalendarStart start_;
    // Mutable for the replay's steps, which readings take.
    mutable std::int64_t elapsedMicroseconds_ = 0;
    mutable std::uint64_t readingCount_ = 0;
    struct Step {
        std::uint64_t AtReading;
        std::int64_t Microseconds;
    };
    mutable std::deque<Step> steps_;
};

} // namespace garmentia
