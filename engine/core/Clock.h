#pragma once
// The one time source of the game. Everything that reads the wall clock goes through Clock, so tests
// and the headless runner can install a ManualClock. All times are 64-bit counts of 100 ns ticks.
#include <atomic>
#include <cstdint>
#include <optional>

namespace hm {

inline constexpr std::int64_t kTicksPerMillisecond = 10'000;
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
// 1970-01-01 and 1601-01-01 as ticks since 0001-01-01.
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
inline constexpr std::int64_t kFileTimeEpochTicks = 504'911'232'000'000'000;
// The last tick of 9999-12-31, the end of the platform's calendar.
inline constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

// Tick arithmetic that saturates instead of overflowing (a corrupt stored value must not be UB).
constexpr std::int64_t AddTicks(std::int64_t a, std::int64_t b) {
  std::int64_t r = 0;
  if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT64_MAX : INT64_MIN;
  return r;
}
constexpr std::int64_t MulTicks(std::int64_t a, std::int64_t b) {
  std::int64_t r = 0;
  if (__builtin_mul_overflow(a, b, &r)) return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
  return r;
}

// A calendar date and time of day (proleptic Gregorian).
struct DateParts {
  int year = 1;
  int month = 1;         // 1..12
  int day = 1;           // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int dayOfWeek = 1;     // 0 = Sunday .. 6 = Saturday
  int dayOfYear = 1;     // 1..366
};

// Ticks (clamped to 0..kMaxTicks) to their date and time.
DateParts TicksToDate(std::int64_t ticks);
// nullopt for a date or time outside the calendar (month 13, 31 April, hour 24, year 10000, ...).
std::optional<std::int64_t> DateToTicks(int year, int month, int day, int hour = 0, int minute = 0,
                                        int second = 0, int millisecond = 0);
constexpr std::int64_t TicksToFileTime(std::int64_t ticks) { return AddTicks(ticks, -kFileTimeEpochTicks); }
constexpr std::int64_t FileTimeToTicks(std::int64_t fileTime) { return AddTicks(fileTime, kFileTimeEpochTicks); }
// Whole seconds / milliseconds since 1970-01-01, rounded down (also before 1970).
std::int64_t TicksToUnixSeconds(std::int64_t ticks);
std::int64_t TicksToUnixMilliseconds(std::int64_t ticks);
constexpr std::int64_t UnixSecondsToTicks(std::int64_t s) {
  return AddTicks(kUnixEpochTicks, MulTicks(s, kTicksPerSecond));
}

// Where the time comes from.
class TimeSource {
 public:
  virtual ~TimeSource() = default;
  // Ticks since 0001-01-01 UTC.
  virtual std::int64_t UtcTicks() const = 0;
  // Local time minus UTC at that UTC instant, in ticks.
  virtual std::int64_t UtcOffsetTicks(std::int64_t utcTicks) const = 0;

  // How many times a source was set or moved by hand (not by the passing of time): a frame's
  // shared reading is taken again after one.
  static std::uint64_t HandMoves() { return handMoves_.load(std::memory_order_relaxed); }
  // A source that answers an instant read earlier (a ClockPass).
  virtual bool HoldsReading() const { return false; }

 protected:
  static void NoteHandMove() { handMoves_.fetch_add(1, std::memory_order_relaxed); }

 private:
  static inline std::atomic<std::uint64_t> handMoves_{0};
};

// The system clock and the system time zone.
class SystemTimeSource final : public TimeSource {
 public:
  std::int64_t UtcTicks() const override;
  std::int64_t UtcOffsetTicks(std::int64_t utcTicks) const override;
};

// A clock that only moves when told; "local" is UTC plus a fixed offset.
class ManualClock final : public TimeSource {
 public:
  // A new one counts as moved, as it may stand where another stood.
  explicit ManualClock(std::int64_t utcTicks = kUnixEpochTicks, std::int64_t offsetTicks = 0)
      : ticks_(utcTicks), offset_(offsetTicks) {
    NoteHandMove();
  }
  void Set(std::int64_t utcTicks) {
    ticks_ = utcTicks;
    NoteHandMove();
  }
  void SetUnixSeconds(std::int64_t s) { Set(UnixSecondsToTicks(s)); }
  void Advance(std::int64_t ticks) { Set(AddTicks(ticks_, ticks)); }
  void AdvanceSeconds(double seconds);
  void SetUtcOffset(std::int64_t offsetTicks) { offset_ = offsetTicks; }
  void SetUtcOffsetMinutes(int minutes) { offset_ = std::int64_t{minutes} * kTicksPerMinute; }

  std::int64_t UtcTicks() const override { return ticks_; }
  std::int64_t UtcOffsetTicks(std::int64_t) const override { return offset_; }

 private:
  std::int64_t ticks_;
  std::int64_t offset_;
};

// Reads the installed source (the system one unless a test installed another).
class Clock {
 public:
  // The source stays owned by the caller and must outlive its installation; nullptr restores the
  // system source.
  static void Install(const TimeSource* source) { installed_.store(source, std::memory_order_release); }
  static const TimeSource& Source() {
    const TimeSource* s = installed_.load(std::memory_order_acquire);
    return s ? *s : System();
  }

  static std::int64_t UtcTicks();
  static std::int64_t LocalTicks();
  static std::int64_t UtcOffsetTicks();
  static std::int64_t FileTimeUtc();
  static std::int64_t UnixSeconds();
  static std::int64_t UnixMilliseconds();
  static DateParts UtcNow();
  static DateParts LocalNow();

 private:
  static const TimeSource& System();
  // Swapped twice by every one-reading pass, so inline and without a fence: a reader needs it
  // ordered against the source it points at alone, which release and acquire give.
  static inline std::atomic<const TimeSource*> installed_{nullptr};
};

// Installs a source for the lifetime of a scope (tests), then restores the previous one.
class ScopedClock {
 public:
  explicit ScopedClock(const TimeSource& source) : previous_(&Clock::Source()) { Clock::Install(&source); }
  ~ScopedClock() { Clock::Install(previous_); }
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  const TimeSource* previous_;
};

// One reading of the clock for one pass of code (a component's update whose parts each ask the
// time): every read inside the scope gets the instant read when it began, so the parts judge their
// due times together and the wall clock is asked once. A manual clock moved inside the scope is not
// seen until it ends, and a source installed inside it is put back to the one found at its start.
class ClockPass final : public TimeSource {
 public:
  ClockPass() : ClockPass(Clock::Source().UtcTicks()) {}
  // A pass of a frame's per-frame work: the first of a frame reads the clock and the later ones take
  // that instant, so the frame asks the wall clock once. A source installed, set or moved by hand
  // since is read anew.
  static ClockPass OfFrame() { return ClockPass(FrameUtcTicks()); }
  // That instant, without a pass.
  static std::int64_t FrameUtcTicks();
  ~ClockPass() override { Clock::Install(under_); }
  ClockPass(const ClockPass&) = delete;
  ClockPass& operator=(const ClockPass&) = delete;

  std::int64_t UtcTicks() const override { return utc_; }
  std::int64_t UtcOffsetTicks(std::int64_t utcTicks) const override { return under_->UtcOffsetTicks(utcTicks); }
  bool HoldsReading() const override { return true; }

 private:
  explicit ClockPass(std::int64_t utc) : under_(&Clock::Source()), utc_(utc) { Clock::Install(this); }

  const TimeSource* under_;
  std::int64_t utc_;
};

}  // namespace hm
