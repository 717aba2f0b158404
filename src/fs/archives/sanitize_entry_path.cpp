#include "fs/archives/sanitize_entry_path.h"

#include <array>
#include <string>

namespace quorin::fs {

namespace {

bool is_forbidden_char(unsigned char c) {
  if (c < 0x20 || c == 0x7f) return true;
  constexpr std::string_view kForbidden = "\"*:<>?\\|";
  return kForbidden.find(static_cast<char>(c)) != std::string_view::npos;
}

bool equals_ignoring_ascii_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Names that other systems treat as devices whatever their extension; a
// file so named could not be copied there or opened as a file.
bool is_reserved_device_name(std::string_view component) {
  static constexpr std::array<std::string_view, 22> kReserved = {
      "con",  "prn",  "aux",  "nul",  "com1", "com2", "com3", "com4", "com5", "com6", "com7",
      "com8", "com9", "lpt1", "lpt2", "lpt3", "lpt4", "lpt5", "lpt6", "lpt7", "lpt8", "lpt9"};
  const std::string_view stem = component.substr(0, component.find('.'));
  for (const auto reserved : kReserved) {
    if (equals_ignoring_ascii_case(stem, reserved)) return true;
  }
  return false;
}

bool is_acceptable_component(std::string_view component) {
  if (component == "..") return false;
  for (const char c : component) {
    if (is_forbidden_char(static_cast<unsigned char>(c))) return false;
  }
  if (component.back() == '.' || component.back() == ' ') return false;
  return !is_reserved_device_name(component);
}

}  // namespace

std::optional<std::filesystem::path> sanitize_entry_path(std::string_view text) {
  std::filesystem::path result;
  bool any = false;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t slash = text.find('/', start);
    const std::size_t end = slash == std::string_view::npos ? text.size() : slash;
    const std::string_view component = text.substr(start, end - start);
    start = end + 1;
    if (component.empty() || component == ".") continue;
    if (!is_acceptable_component(component)) return std::nullopt;
    result /= std::string(component);
    any = true;
  }
  if (!any) return std::nullopt;
  return result;
}

}  // namespace quorin::fs
