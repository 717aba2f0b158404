#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace quorin::fs {

// The one check every relative path from outside (archive members, names of
// items promised in a drag, paths named by a plug-in package) passes before
// anything is written under a destination. Gives the accepted components as
// a relative path, or none when the text is refused as a whole: a bad
// component is never repaired, only refused. Only "/" separates components;
// empty and "." components are skipped, so a leading "/" never makes the
// result absolute; a ".." component or a NUL byte refuses the text. Every
// other name is taken as Linux takes it. Callers that take "\" as a
// separator turn it into "/" first.
std::optional<std::filesystem::path> sanitize_entry_path(std::string_view text);

}  // namespace quorin::fs
