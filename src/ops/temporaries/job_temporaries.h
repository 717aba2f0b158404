#pragma once

#include <sys/types.h>

#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "base/unique_fd.h"

namespace quorin::ops {

// The folder of the data folder that keeps the records of running jobs.
inline constexpr std::string_view kJobTemporariesFolderName = "job-temporaries";

// That folder in the user's data folder; none without a data folder.
std::optional<std::filesystem::path> job_temporaries_folder();

// Gives a job (a copy, a move across file systems, an extraction) the names
// of its temporary entries, and writes down, before the first such name in
// a folder is handed out, that the job makes temporaries there. A process
// killed half way leaves those entries behind under names no view shows;
// the record lets the next start find and remove them
// (sweep_job_temporaries).
//
// The record is a file of its own in the records folder, made when the job
// asks for its first name and removed when the job is over (this object
// goes). The job's process holds an exclusive lock on it all the while: a
// record nobody holds belongs to a process that is gone, whatever process
// has its id now. A record that cannot be written (a read-only data folder)
// is logged once and the job goes on without one.
class JobTemporaries {
 public:
  // `records`: the records folder; none keeps no record.
  explicit JobTemporaries(std::optional<std::filesystem::path> records);
  ~JobTemporaries();
  JobTemporaries(const JobTemporaries&) = delete;
  JobTemporaries& operator=(const JobTemporaries&) = delete;

  // A fresh name for a temporary file, link or folder about to be made in
  // the open folder `dir_fd`.
  std::string copy_name_in(int dir_fd);
  // A fresh name for the external archiver's working folder in `dir_fd`.
  std::string extract_working_name_in(int dir_fd);

 private:
  void record_folder(int dir_fd);
  bool open_record();
  void give_up(std::string_view what);

  std::mutex mutex_;
  std::optional<std::filesystem::path> records_;
  base::UniqueFd records_dir_;
  base::UniqueFd record_;
  std::string record_name_;
  std::set<std::pair<dev_t, ino_t>> recorded_;
  bool given_up_ = false;
};

}  // namespace quorin::ops
