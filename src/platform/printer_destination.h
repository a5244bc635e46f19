#pragma once
// Where printed reports go: a file that every job is appended to ("paper in
// the tray"), the system print spooler, which gets each job by running
// `lp` directly (never through a shell) with the job on its standard input
// and its title, or a directory that keeps each report as a PDF, HTML or CSV
// document.
// The spooler is given a time limit: one that does not finish in time has
// refused the job, and the program goes on.

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/file_system.h"
#include "platform/printer.h"

namespace tallix::platform {

// The status byte of a destination that cannot take a job: the PC's I/O
// error bit, so that it is never mistaken for ready.
inline constexpr int printerUnavailable = 0x08;

inline constexpr std::string_view defaultPrinterFile = "PRINTER.TXT";

// How long lp may take to accept a job. It only copies the job to the
// scheduler, which takes well under a second when the scheduler answers.
inline constexpr std::chrono::milliseconds spoolerTimeLimit{20000};

struct PrinterDestination {
  enum class Kind { file, spooler, documents };
  Kind kind = Kind::file;
  std::string path;    // file or documents: absolute (the start directory's when relative)
  std::string queue;   // spooler: empty for the system's default queue
  std::string format;  // documents: "pdf", "html" or "csv"
};

// Parses "file:PATH", "lp", "lp:QUEUE", "pdf:DIR", "html:DIR" or "csv:DIR";
// an empty text is the default file, PRINTER.TXT in the start directory
// (which ends in "/"), where a relative PATH or DIR is placed too. Throws
// std::invalid_argument with a one-line reason.
PrinterDestination parsePrinterDestination(std::string_view destination, std::string_view startDir);

// Appends each job to a file; form feeds and line ends stay as they are.
class FilePrinter : public Printer {
 public:
  FilePrinter(std::string path, PrinterEncoding encoding, FileSystem& files);

  using Printer::printJob;
  // printerReady when the file can be opened for appending.
  int status() override;
  std::string problem() const override { return problem_; }
  PrinterEncoding encoding() const override { return encoding_; }
  void printJob(std::string_view bytes, std::string_view title) override;

 private:
  std::string path_;
  PrinterEncoding encoding_;
  FileSystem& files_;
  std::string problem_;
};

// Hands each job to `lp`, or `lp -d QUEUE`, titled with `-t TITLE`, on the
// paper of the PDF reports (`-o media=A4`, `Letter`). A run that outlasts the
// time limit is ended and counts as a time-out (error 24); a non-zero exit is
// a refused job (error 27), saying lp's first line of standard error.
// Reports go as PDF, which the spooler lays out for any printer, unless the
// bytes go raw (cp437) to a printer that takes the code page itself.
class SpoolerPrinter : public Printer {
 public:
  SpoolerPrinter(std::string queue, PrinterEncoding encoding, FileSystem& files,
                 std::chrono::milliseconds timeLimit = spoolerTimeLimit, Paper paper = Paper::a4);

  using Printer::printJob;
  // printerReady when the lp program is found on PATH, and lp did not refuse
  // the last job since the last status: its words are then the problem.
  int status() override;
  std::string problem() const override { return problem_; }
  PrinterEncoding encoding() const override { return encoding_; }
  void printJob(std::string_view bytes, std::string_view title) override;
  std::optional<Paper> pdfPaper() const override;

 private:
  std::string queue_;
  PrinterEncoding encoding_;
  FileSystem& files_;
  std::chrono::milliseconds timeLimit_;
  Paper paper_;
  std::string refusal_;  // lp's words of the job it refused last
  std::string problem_;
};

// Keeps each report as a document in a directory; the report's own code
// writes it there (see documentFiles()), so a plain job is refused.
class DocumentPrinter : public Printer {
 public:
  explicit DocumentPrinter(DocumentFiles documents) : documents_(std::move(documents)) {}

  using Printer::printJob;
  // printerReady when the directory is there and may be written in.
  int status() override;
  std::string problem() const override { return problem_; }
  PrinterEncoding encoding() const override { return PrinterEncoding::utf8; }
  void printJob(std::string_view bytes, std::string_view title) override;
  const DocumentFiles* documentFiles() const override { return &documents_; }

 private:
  DocumentFiles documents_;
  std::string problem_;
};

// The printer of a destination text; throws std::invalid_argument for a bad
// one. A document directory and the spooler lay PDF out on `paper`.
std::unique_ptr<Printer> makePrinter(std::string_view destination, PrinterEncoding encoding,
                                     std::string_view startDir, FileSystem& files,
                                     Paper paper = Paper::a4);

}  // namespace tallix::platform
