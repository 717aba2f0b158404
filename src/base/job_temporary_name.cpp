/*
 * Builds and parses temporary names from one table of prefixes and suffixes, so both directions
 * follow the same forms. Parsing gives back the kind and process id; the number is only checked to
 * be digits.
 */
#include "base/job_temporary_name.h"

#include <algorithm>
#include <charconv>

namespace quorin::base {
namespace {

struct NameForm {
  JobTemporaryKind kind;
  std::string_view prefix;
  std::string_view suffix;
};

constexpr NameForm kForms[] = {
    {JobTemporaryKind::Copy, ".quorin-copy-", ".part"},
    {JobTemporaryKind::ExtractWorking, ".quorin-extract-", ""},
};

// The search result is dereferenced unchecked, so every kind needs a row in kForms.
const NameForm& form_of(JobTemporaryKind kind) {
  return *std::ranges::find(kForms, kind, &NameForm::kind);
}

bool all_digits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string job_temporary_name(JobTemporaryKind kind, pid_t pid, std::uint64_t number) {
  const NameForm& form = form_of(kind);
  return std::string(form.prefix) + std::to_string(pid) + "-" + std::to_string(number) + std::string(form.suffix);
}

std::optional<JobTemporaryName> parse_job_temporary_name(std::string_view name) {
  for (const NameForm& form : kForms) {
    if (!name.starts_with(form.prefix) || !name.ends_with(form.suffix)) continue;
    // Prefix and suffix may not share characters; without this test the length below could wrap
    // around.
    if (name.size() < form.prefix.size() + form.suffix.size()) continue;
    const std::string_view middle =
        name.substr(form.prefix.size(), name.size() - form.prefix.size() - form.suffix.size());
    // ".quorin-copy-12-3.part" leaves "12-3", giving pid 12. A second dash, as in "12-3-4", fails
    // the digit test on "3-4".
    const std::size_t dash = middle.find('-');
    if (dash == std::string_view::npos) continue;
    const std::string_view pid_text = middle.substr(0, dash);
    if (!all_digits(pid_text) || !all_digits(middle.substr(dash + 1))) continue;
    pid_t pid = 0;
    // Digits alone are not enough: a value too large for pid_t is reported as an error here, and 0
    // is turned down below.
    const auto [end, error] = std::from_chars(pid_text.data(), pid_text.data() + pid_text.size(), pid);
    if (error != std::errc() || end != pid_text.data() + pid_text.size() || pid <= 0) continue;
    return JobTemporaryName{.kind = form.kind, .pid = pid};
  }
  return std::nullopt;
}

}  // namespace quorin::base
