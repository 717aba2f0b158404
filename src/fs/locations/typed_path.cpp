/*
 * Turns typed text into a path in three steps: home folder, then variables, then base folder. The
 * order matters: a variable whose value begins with "/" makes the path absolute, while a "~" that
 * comes from a value stays literal, because the home step has already run.
 */
#include "fs/locations/typed_path.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "fs/locations/path_utils.h"

namespace quorin::fs {
namespace {

std::string with_home(std::string_view typed) {
  const std::optional<std::string> home = home_dir();
  if (!home || home->empty()) return std::string(typed);
  if (typed == "~") return *home;
  // Only "/" separates here: "~\\x" names an item called that.
  if (typed.starts_with("~/")) return *home + std::string(typed.substr(1));
  return std::string(typed);
}

// Inserted values are not scanned again. With A unset, "%A%B%" first copies "%A%", then finds no
// closing "%" after "B" and appends "B%" as the tail.
std::string with_variables(std::string_view text) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find('%', at);
    if (open == std::string_view::npos) break;
    const std::size_t close = text.find('%', open + 1);
    if (close == std::string_view::npos) break;
    out.append(text.substr(at, open - at));
    const std::string name(text.substr(open + 1, close - open - 1));
    // "%%" has an empty name, so it is not looked up and stays "%%".
    const char* value = name.empty() ? nullptr : std::getenv(name.c_str());
    if (value != nullptr) {
      out += value;
    } else {
      out.append(text.substr(open, close - open + 1));
    }
    at = close + 1;
  }
  out.append(text.substr(at));
  return out;
}

}  // namespace

std::filesystem::path resolve_typed_path(std::string_view expanded, const std::filesystem::path& base) {
  if (expanded.starts_with('/')) return std::filesystem::path(expanded);
  return base / expanded;
}

std::filesystem::path expand_tilde(std::string_view typed, const std::filesystem::path& base) {
  std::string text = with_home(typed);
  if (text.find('%') != std::string::npos) text = with_variables(text);
  return resolve_typed_path(text, base);
}

}  // namespace quorin::fs
