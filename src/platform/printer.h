#pragma once
// The first parallel printer, as a print destination. A job is built whole
// (platform/print_job.h, in the destination's encoding) and handed over in
// one piece, so that a command that fails half way prints nothing of it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/paper.h"

namespace tallix::platform {

inline constexpr int printerReady = 144;  // status byte: selected, not busy

// How a destination wants its bytes: UTF-8 text, or the code page 437 bytes
// unchanged for a printer that takes them raw.
enum class PrinterEncoding { utf8, cp437 };

// A destination that keeps every printed report as a document file of its
// own in a directory, in one format, instead of taking print jobs.
struct DocumentFiles {
  std::string format;     // "pdf", "html" or "csv"
  std::string directory;  // absolute
  Paper paper = Paper::a4;
};

class Printer {
 public:
  virtual ~Printer() = default;
  // The status byte: printerReady when the destination can take a job.
  virtual int status() = 0;
  // After a status that was not ready: what keeps the destination from
  // taking a job, in one short line ("pdfout: no such directory"); empty when
  // nothing more is known.
  virtual std::string problem() const { return {}; }
  virtual PrinterEncoding encoding() const = 0;
  // Prints one whole job, its bytes already in encoding() (or a PDF document
  // where pdfPaper() says so), under a title that names it in a print queue
  // ("Tuesday Mixers week 5 standings", UTF-8); throws RunTimeError.
  virtual void printJob(std::string_view bytes, std::string_view title) = 0;
  // A job without a title: a destination that has no queue to show one in.
  void printJob(std::string_view bytes) { printJob(bytes, {}); }
  // The paper of a destination that takes a report as its PDF document
  // (headings, page numbers, teams kept whole) in place of the text pages;
  // nothing for one that takes the pages.
  virtual std::optional<Paper> pdfPaper() const { return std::nullopt; }
  // Where reports go as documents; nullptr for a printer that takes jobs.
  virtual const DocumentFiles* documentFiles() const { return nullptr; }
};

// Keeps every job in memory: tests and the headless runs read what was printed.
class RecordingPrinter : public Printer {
 public:
  explicit RecordingPrinter(PrinterEncoding encoding = PrinterEncoding::cp437)
      : encoding_(encoding) {}

  using Printer::printJob;
  int status() override { return status_; }
  PrinterEncoding encoding() const override { return encoding_; }
  void printJob(std::string_view bytes, std::string_view title) override {
    jobs_.emplace_back(bytes);
    titles_.emplace_back(title);
  }
  std::optional<Paper> pdfPaper() const override { return pdfPaper_; }

  void setStatus(int status) { status_ = status; }
  void setEncoding(PrinterEncoding encoding) { encoding_ = encoding; }
  void setPdfPaper(std::optional<Paper> paper) { pdfPaper_ = paper; }
  // Every job printed so far, one after the other.
  std::string printed() const {
    std::string all;
    for (const std::string& job : jobs_) all += job;
    return all;
  }
  const std::vector<std::string>& jobs() const { return jobs_; }
  const std::vector<std::string>& titles() const { return titles_; }
  int jobCount() const { return static_cast<int>(jobs_.size()); }

 private:
  PrinterEncoding encoding_;
  int status_ = printerReady;
  std::optional<Paper> pdfPaper_;
  std::vector<std::string> jobs_;
  std::vector<std::string> titles_;
};

}  // namespace tallix::platform
