/*
 * Answers file name searches by running plocate as a child process and checking its results
 * against the disk. A query passes on the patterns and the limit, cuts the output at its NUL bytes
 * and looks up each path. The probe sends a one-result search through the same runner to tell an
 * index that answers from an empty or failing one. That runner alone decides which exit statuses
 * count as errors. The only state is the optional database path, set at construction.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

#include "platform/files/name_index.h"
#include "platform/process/process.h"

namespace quorin::platform {

namespace {

constexpr std::chrono::milliseconds kProbeDeadline{1000};

class PlocateIndex final : public NameIndex {
 public:
  explicit PlocateIndex(std::optional<std::string> database) : database_(std::move(database)) {}

  std::expected<NameIndexAnswer, std::string> query(const NameIndexQuery& query) const override {
    // With --null each path ends in a NUL byte, so a name that contains a newline stays in one
    // piece.
    std::vector<std::string> args{"--ignore-case", "--basename", "--null", "--limit",
                                  std::to_string(query.max_results)};
    auto out = run(std::move(args), query.patterns, query.deadline, query.cancel);
    if (!out) return std::unexpected(out.error());
    NameIndexAnswer answer;
    for_each_path(out->output, [&](std::string_view path) {
      // Counted before the check on disk: with five paths printed and two of them since deleted,
      // total is 5 while records holds 3. The limit caps what plocate prints, so it caps total
      // too.
      ++answer.total;
      if (auto record = stat_record(path)) answer.records.push_back(std::move(*record));
    });
    return answer;
  }

  NameIndexProbe probe() const override {
    // Without --basename the pattern is matched against the whole path, and "/" occurs in every
    // absolute path, so any indexed entry is a match.
    auto out = run({"--limit", "1", "--null"}, {"/"}, kProbeDeadline, nullptr);
    if (!out) return NameIndexProbe::NoAnswer;
    return out->output.empty() ? NameIndexProbe::Empty : NameIndexProbe::Answered;
  }

 private:
  // Runs plocate as an argument list; "--" keeps every pattern a pattern,
  // even one that starts with "-". Exit status 1 with no output is "nothing
  // found"; other failures are errors.
  std::expected<ProcessOutput, std::string> run(std::vector<std::string> args, const std::vector<std::string>& patterns,
                                                std::chrono::milliseconds deadline,
                                                const std::atomic<bool>* cancel) const {
    // This option has to be added before the "--" below; after it, plocate would read both words
    // as search patterns.
    if (database_) {
      args.push_back("--database");
      args.push_back(*database_);
    }
    args.push_back("--");
    args.insert(args.end(), patterns.begin(), patterns.end());
    auto out = run_process_output(ProcessLaunch{.program = "plocate", .args = std::move(args)}, deadline, cancel);
    if (!out) return out;
    if (out->stopped || out->status == 0) return out;
    if (out->status == 1 && out->output.empty() && database_readable()) return out;
    return std::unexpected("plocate ended with status " + std::to_string(out->status));
  }

  // plocate says 1 both for "no match" and for a database it cannot open.
  bool database_readable() const {
    const std::string path = database_.value_or("/var/lib/plocate/plocate.db");
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), R_OK) == 0;
  }

  template <typename F>
  static void for_each_path(std::string_view text, F&& each) {
    while (!text.empty()) {
      const std::size_t end = text.find('\0');
      const std::string_view path = text.substr(0, end);
      if (!path.empty()) each(path);
      // A last piece with no closing NUL has already been handed on by now. Past this line `end`
      // is the index of a real NUL, so skipping one beyond it stays in range.
      if (end == std::string_view::npos) break;
      text.remove_prefix(end + 1);
    }
  }

  // The item as it is now; none when it is gone, a link or neither a file
  // nor a folder (the index may be days old).
  static std::optional<NameIndexRecord> stat_record(std::string_view path) {
    NameIndexRecord record{.path = std::string(path)};
    struct stat st{};
    // lstat does not follow a link, so a link shows its own type and fails the test below. The
    // copy in record.path also gives the call the terminating NUL that a view does not promise.
    if (::lstat(record.path.c_str(), &st) != 0) return std::nullopt;
    if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode)) return std::nullopt;
    record.is_folder = S_ISDIR(st.st_mode);
    if (!record.is_folder && st.st_size >= 0) record.size = static_cast<std::uint64_t>(st.st_size);
    record.modified = base::FileTime{.seconds = st.st_mtim.tv_sec,
                                     .nanoseconds = static_cast<std::uint32_t>(st.st_mtim.tv_nsec)};
    return record;
  }

  std::optional<std::string> database_;
};

}  // namespace

std::unique_ptr<NameIndex> system_name_index(std::optional<std::string> database) {
  return std::make_unique<PlocateIndex>(std::move(database));
}

}  // namespace quorin::platform
