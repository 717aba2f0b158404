/*
 * Turns errors into the reasons kept in activity entries, and those reasons into translated text.
 * A job's own refusals travel as std::error_code in a private category; failure_reason_of reduces
 * them and system errors to a FailureCode, and failure_reason_text words it. Errors without a code
 * of their own keep their number, which a second table tries to put in words.
 */
#include "ops/jobs/failure_reason.h"

#include <cerrno>
#include <optional>

#include "i18n/placeholders.h"
#include "i18n/text_lookup.h"

namespace quorin::ops {
namespace {

// A separate category keeps refusal values apart from errno values: too_deep and ENOENT are both 2
// on Linux, and only the category tells them apart.
class RefusalCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "file job"; }
  std::string message(int value) const override {
    switch (static_cast<JobRefusal>(value)) {
      case JobRefusal::inside_source: return "a folder cannot go into itself";
      case JobRefusal::too_deep: return "the folder tree is nested too deeply";
      case JobRefusal::changed_since: return "changed since it was copied";
    }
    return "refused";
  }
};

// Categories compare by address, so refusal_error and failure_reason_of must both use this one
// instance.
const std::error_category& refusal_category() {
  static const RefusalCategory category;
  return category;
}

}  // namespace

std::error_code refusal_error(JobRefusal refusal) { return {static_cast<int>(refusal), refusal_category()}; }

FailureReason failure_reason_of(int error_number) {
  switch (error_number) {
    case ENOENT: return {.code = FailureCode::gone};
    case EACCES:
    case EPERM: return {.code = FailureCode::perm};
    case ENOSPC: return {.code = FailureCode::full};
    case EFBIG: return {.code = FailureCode::toobig};
    case EBUSY: return {.code = FailureCode::inuse};
    case EROFS: return {.code = FailureCode::ro};
    case ENAMETOOLONG: return {.code = FailureCode::longname};
    // The number is kept because failure_reason_text needs it to pick a wording.
    default: return {.code = FailureCode::os, .os_error = error_number};
  }
}

FailureReason failure_reason_of(const std::error_code& error) {
  // Tested before the system categories so that refusal values are not read as errno values. A
  // value outside the enum leaves the switch, has no generic meaning either, and ends below as an
  // os reason with number 0.
  if (error.category() == refusal_category()) {
    switch (static_cast<JobRefusal>(error.value())) {
      case JobRefusal::inside_source: return {.code = FailureCode::inside};
      case JobRefusal::too_deep: return {.code = FailureCode::deep};
      case JobRefusal::changed_since: return {.code = FailureCode::changed};
    }
  }
  // On POSIX systems both standard categories carry errno values, so the number can go straight to
  // the other overload.
  if (error.category() == std::generic_category() || error.category() == std::system_category()) {
    return failure_reason_of(error.value());
  }
  // An error of another domain maps by its portable meaning, when it has one.
  return failure_reason_of(error.default_error_condition().category() == std::generic_category()
                               ? error.default_error_condition().value()
                               : 0);
}

namespace {

// Errors a file operation can meet beyond the kinds above: they keep the
// os reason and its number, but say what went wrong in words.
std::optional<i18n::TextId> os_error_text(int error_number) {
  using i18n::TextId;
  switch (error_number) {
    case EOPNOTSUPP:
#if ENOTSUP != EOPNOTSUPP
    // On Linux this equals EOPNOTSUPP, and a repeated case label would not compile, hence the
    // guard.
    case ENOTSUP:
#endif
    case ENODEV:
    case ENXIO:
    case ENOSYS: return TextId::fail_not_supported;
    case EDQUOT: return TextId::fail_quota;
    case ETIMEDOUT: return TextId::fail_timeout;
    // Gives the same text as EBUSY, though that one arrives as the separate code inuse.
    case ETXTBSY: return TextId::fail_in_use;
    case EIO: return TextId::fail_io_error;
    case EEXIST:
    case ENOTEMPTY: return TextId::fail_exists;
    case ELOOP: return TextId::fail_link_loop;
    case ENOTDIR: return TextId::fail_not_folder;
    case EISDIR: return TextId::fail_is_folder;
    case EMFILE:
    case ENFILE: return TextId::fail_too_many_open;
    case ENOMEM: return TextId::fail_no_memory;
    case EINVAL: return TextId::fail_invalid;
    case ENOTCONN:
    case ECONNRESET:
    case ECONNABORTED:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ESTALE: return TextId::fail_connection;
    // An empty result makes failure_reason_text fall back to the text with the number in it.
    default: return std::nullopt;
  }
}

}  // namespace

std::string failure_reason_text(FailureReason reason) {
  using i18n::TextId;
  switch (reason.code) {
    case FailureCode::gone: return std::string(i18n::tr(TextId::fail_not_found));
    case FailureCode::full: return std::string(i18n::tr(TextId::fail_disk_full));
    case FailureCode::toobig: return std::string(i18n::tr(TextId::fail_file_too_large));
    case FailureCode::inuse: return std::string(i18n::tr(TextId::fail_in_use));
    case FailureCode::ro: return std::string(i18n::tr(TextId::fail_read_only));
    case FailureCode::longname: return std::string(i18n::tr(TextId::fail_name_too_long));
    // failure_reason_of files ETIMEDOUT under os, which reaches this same text through
    // os_error_text.
    case FailureCode::timeout: return std::string(i18n::tr(TextId::fail_timeout));
    case FailureCode::os:
      if (const auto known = os_error_text(reason.os_error)) return std::string(i18n::tr(*known));
      return i18n::fill_placeholder(i18n::tr(TextId::fail_os_error), "code", std::to_string(reason.os_error));
    case FailureCode::inside: return std::string(i18n::tr(TextId::fail_inside_source));
    case FailureCode::deep: return std::string(i18n::tr(TextId::fail_too_deep));
    case FailureCode::changed: return std::string(i18n::tr(TextId::fail_changed_since));
    // Leaves the switch for the final return, which also covers a code value outside the enum, so
    // the function gives a text in either case.
    case FailureCode::perm: break;
  }
  return std::string(i18n::tr(TextId::fail_permission));
}

}  // namespace quorin::ops
