#pragma once
// While one lives, standard error goes nowhere. The libraries under SDL print their own
// diagnostics while they probe for displays and sound devices; the player gets our one
// line about what failed instead.
namespace garmentia {

class QuietStandardError {
  public:
    QuietStandardError();
    ~QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    int saved_;
};

} // namespace garmentia
