/*
 * Sorts a location text into a plain path, one of two special places, or a form that is not
 * supported. parse_shell_location matches against a lower-cased copy and tries the forms in a
 * fixed order: the "shell:" prefix, a "::" class id, the saved-search endings, and last a plain
 * path. class_id_kind serves both forms that carry an id.
 */
#include "app/shell_location.h"

#include <algorithm>
#include <cctype>

#include "base/text.h"

namespace quorin::app {

namespace {

constexpr std::string_view kThisPcClass = "{20d04fe0-3aea-1069-a2d8-08002b30309d}";
constexpr std::string_view kRecycleBinClass = "{645ff040-5081-101b-9f08-00aa002f954e}";

// The id must already be lower-case, and the match is exact, braces included: text after the
// closing brace makes it Unsupported.
ShellLocationKind class_id_kind(std::string_view lower_class_id) {
  if (lower_class_id == kThisPcClass) return ShellLocationKind::ThisPc;
  if (lower_class_id == kRecycleBinClass) return ShellLocationKind::RecycleBin;
  return ShellLocationKind::Unsupported;
}

}  // namespace

std::optional<ShellLocation> parse_shell_location(std::string_view text) {
  const std::string trimmed(base::trim(text));
  if (trimmed.empty()) return std::nullopt;
  const std::string lower = base::ascii_lower(trimmed);
  auto result = [&](ShellLocationKind kind) {
    const bool carries = kind == ShellLocationKind::Path || kind == ShellLocationKind::Unsupported;
    return ShellLocation{kind, carries ? trimmed : std::string()};
  };
  constexpr std::string_view kShell = "shell:";
  if (lower.starts_with(kShell)) {
    const std::string_view rest = base::trim(std::string_view(lower).substr(kShell.size()));
    // For "shell:::{id}" the rest is "::{id}", so the id starts two characters past the match.
    if (const auto sep = rest.find("::"); sep != std::string_view::npos) return result(class_id_kind(rest.substr(sep + 2)));
    return result(rest == "recyclebinfolder" ? ShellLocationKind::RecycleBin : ShellLocationKind::Unsupported);
  }
  // "::" is an ordinary part of a file name here, so an absolute path that
  // holds it still names a file or folder.
  if (const auto sep = lower.find("::"); sep != std::string::npos && !lower.starts_with('/')) {
    return result(class_id_kind(std::string_view(lower).substr(sep + 2)));
  }
  // Absolute paths get here too, so "/home/a/x.search-ms" is Unsupported even when such a file
  // exists.
  for (std::string_view ext : {".library-ms", ".search-ms", ".searchconnector-ms"}) {
    if (lower.ends_with(ext)) return result(ShellLocationKind::Unsupported);
  }
  // Whatever is left counts as a path, relative text included; nothing is looked up on disk.
  return result(ShellLocationKind::Path);
}

}  // namespace quorin::app
