/*
 * Runs the archiver's list command to its end and parses what it printed. Both pipes are drained
 * before the exit status is awaited, since a child blocked on a full pipe would never exit. A
 * non-zero status is split into wrong password and plain failure; after a zero status the parser
 * for the archiver's family supplies the entries.
 */
#include "ops/archivers/list_with_7zz.h"

#include <array>
#include <thread>

#include "ops/archivers/archiver_listing.h"
#include "ops/archivers/start_archiver.h"
#include "ops/archivers/wrong_password.h"

namespace quorin::ops {

namespace {

// Unlike the readers used for extraction, this one has no size limit, because a cut listing would
// lose members.
std::string read_all(platform::PipeReader pipe) {
  std::string text;
  std::array<char, 4096> buffer{};
  while (const std::size_t n = pipe.read_some(buffer)) text.append(buffer.data(), n);
  return text;
}

ListOutcome failed() { return ListOutcome{.kind = ListOutcome::Kind::Failed, .entries = {}}; }

}  // namespace

ListOutcome list_with_7zz(const ExternalArchiver& archiver, std::string_view archive,
                          const std::optional<std::string>& password) {
  auto child = start_archiver(archiver, archiver_list_command(archiver.family, archive, password));
  if (!child) return failed();
  std::string err;
  std::string out;
  {
    // Standard error drains beside standard output so that neither pipe
    // fills up and stalls the archiver.
    std::jthread err_reader([&err, pipe = child->take_stderr()]() mutable { err = read_all(std::move(pipe)); });
    // Read on the calling thread; the end of the block then joins the other reader, so err is
    // complete before it is used.
    out = read_all(child->take_stdout());
  }
  const auto status = child->wait();
  if (!status) return failed();
  if (*status != 0) {
    if (is_wrong_password_output(archiver.family, *status, joined_archiver_output(out, err))) {
      return ListOutcome{.kind = ListOutcome::Kind::WrongPassword, .entries = {}};
    }
    return failed();
  }
  std::vector<ExternalEntry> entries;
  if (archiver.family == ArchiverFamily::seven_zip) {
    entries = parse_seven_zip_listing(out);
  } else if (auto parsed = parse_unrar_listing(out)) {
    entries = std::move(*parsed);
  }
  // An unrar listing that cannot be parsed also arrives here empty, and callers may rely on Listed
  // having at least one entry.
  if (entries.empty()) return failed();
  return ListOutcome{.kind = ListOutcome::Kind::Listed, .entries = std::move(entries)};
}

}  // namespace quorin::ops
