#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ops/jobs/file_job.h"
#include "platform/process/piped_process.h"

namespace quorin::ops {

// How much of an archiver's output is kept for the error analysis.
inline constexpr std::size_t kArchiverKeptText = 65536;

// Turns an archiver's percentage output ("12%", possibly cut between two
// reads) into byte progress of a job: total × percent / 100, added to the
// job's done bytes only when it exceeds what was reported before, so that
// progress never goes back and never passes the total.
class ArchiverProgress {
 public:
  ArchiverProgress(FileJob& job, std::uint64_t total_bytes) : job_(job), total_(total_bytes) {}

  void feed(std::string_view piece);
  // The output kept so far (invalid UTF-8 replaced), about 64 KiB at most,
  // with the held-back digits of an unfinished percentage.
  std::string finish();

 private:
  void report(unsigned percent);

  FileJob& job_;
  std::uint64_t total_;
  std::uint64_t reported_ = 0;
  std::string pending_;
  std::string kept_;
};

// Drain an archiver's standard output (with progress) or standard error in
// 4096-byte pieces to the end of data; close the pipe and give the kept text.
std::string read_archiver_progress(platform::PipeReader pipe, FileJob& job, std::uint64_t total_bytes);
std::string read_archiver_errors(platform::PipeReader pipe);

}  // namespace quorin::ops
