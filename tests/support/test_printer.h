#pragma once
// The recording printer of the headless tests, able to answer a given run of
// status bytes (to try the not-ready dialogue and its retry) and to hand its
// jobs on to a real destination (to see the bytes that reach a file).

#include <deque>
#include <initializer_list>
#include <string_view>

#include "platform/printer.h"

namespace tallix::testing {

class TestPrinter : public platform::RecordingPrinter {
 public:
  // The next queries answer these, one each; then the printer's own status.
  void answerStatuses(std::initializer_list<int> statuses) { statuses_ = statuses; }
  // From now on the jobs, the status and the encoding are the destination's.
  void sendTo(platform::Printer& destination) { destination_ = &destination; }
  int statusQueries() const { return statusQueries_; }

  int status() override {
    ++statusQueries_;
    if (!statuses_.empty()) {
      const int next = statuses_.front();
      statuses_.pop_front();
      return next;
    }
    return destination_ != nullptr ? destination_->status() : RecordingPrinter::status();
  }
  std::string problem() const override {
    return destination_ != nullptr ? destination_->problem() : RecordingPrinter::problem();
  }
  platform::PrinterEncoding encoding() const override {
    return destination_ != nullptr ? destination_->encoding() : RecordingPrinter::encoding();
  }
  using RecordingPrinter::printJob;
  void printJob(std::string_view bytes, std::string_view title) override {
    if (destination_ != nullptr) destination_->printJob(bytes, title);
    RecordingPrinter::printJob(bytes, title);
  }
  std::optional<platform::Paper> pdfPaper() const override {
    return destination_ != nullptr ? destination_->pdfPaper() : RecordingPrinter::pdfPaper();
  }
  const platform::DocumentFiles* documentFiles() const override {
    return destination_ != nullptr ? destination_->documentFiles() : nullptr;
  }

 private:
  std::deque<int> statuses_;
  platform::Printer* destination_ = nullptr;
  int statusQueries_ = 0;
};

}  // namespace tallix::testing
