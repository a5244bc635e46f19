#pragma once
// The first parallel printer, as a print destination. Reports hand it code
// page 437 text; the destination decides the encoding and where it goes.

#include <string>
#include <string_view>

namespace tallix::platform {

inline constexpr int printerReady = 144;  // status byte: selected, not busy

class Printer {
 public:
  virtual ~Printer() = default;
  // The status byte: printerReady when the destination can take a job.
  virtual int status() = 0;
  // Appends code page 437 text to the job being printed; throws RunTimeError.
  virtual void print(std::string_view text) = 0;
  // Hands the finished job over; throws RunTimeError.
  virtual void endJob() = 0;
};

// Keeps every job in memory: tests and the headless runs read what was printed.
class RecordingPrinter : public Printer {
 public:
  int status() override { return status_; }
  void print(std::string_view text) override { pending_ += text; }
  void endJob() override {
    jobs_ += pending_;
    pending_.clear();
    ++jobCount_;
  }
  void setStatus(int status) { status_ = status; }
  // Everything printed so far, finished jobs and the one in progress.
  std::string printed() const { return jobs_ + pending_; }
  int jobCount() const { return jobCount_; }

 private:
  int status_ = printerReady;
  std::string jobs_;
  std::string pending_;
  int jobCount_ = 0;
};

}  // namespace tallix::platform
