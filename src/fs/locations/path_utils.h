#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fs/listing/dir_entry.h"

namespace quorin::fs {

// The user's home folder as text (see platform::home_dir).
std::optional<std::string> home_dir();

// `name` inside `folder`, with one separator between them however `folder`
// ends ("/" and "tmp" give "/tmp"). An empty folder stands for the root.
std::string join_path(std::string_view folder, std::string_view name);

// The last component without its last extension, else the last component,
// else empty.
std::string file_stem_or_name(std::string_view path);

// The extension of the path's last component: the text after its last ".";
// none when the name has no ".", or when its only "." is its first character
// (".bashrc"). A name ending in "." has the empty extension.
std::optional<std::string_view> path_extension(std::string_view path);

// A typed extension with one leading dot, lower-cased: "txt", ".TXT" and
// "..txt" all give ".txt"; nothing left gives "".
std::string dot_extension(std::string_view text);

// Refuses names that some system cannot store: empty, "." and "..", control
// characters, the characters " * / : < > ? \ |, a trailing space or dot, and
// the reserved device names (CON, PRN, AUX, NUL, COM1-9, LPT1-9) before the
// first dot.
bool is_valid_file_name(std::string_view name);

// "report.pdf", 2 -> "report (2).pdf"; ".bashrc", 2 -> ".bashrc (2)". The
// result fits NAME_MAX bytes: a long stem is cut at a character boundary.
std::string numbered_name(std::string_view name, std::uint64_t n);

struct Executable {
  std::string name;
  std::string path;
  bool operator==(const Executable&) const = default;
};

// The programs on PATH (at most 4000), by lower-cased name then path;
// computed once per process. A program is listed once however many names
// lead to its file (a PATH folder that links to another is read once; of a
// file and its links, the file's own name is kept).
std::shared_ptr<const std::vector<Executable>> path_executables();
// The same computation over an explicit search path, for tests.
std::vector<Executable> collect_executables(std::string_view search_path);

// A hash of the text and a number, for change detection within one run.
std::uint64_t text_hash(std::string_view text, std::uint32_t number);

}  // namespace quorin::fs
