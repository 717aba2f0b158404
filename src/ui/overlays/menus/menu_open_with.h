#pragma once

#include <optional>
#include <string>
#include <variant>

namespace quorin::ui {

// The Open With record a menu row carries.
namespace open_with {
// The Open With item before its submenu is built: the extension key its
// targets share ("." and the extension in lower case, "" for none), or none
// when the targets are of mixed types.
struct Pending {
  std::optional<std::string> source;
  bool operator==(const Pending&) const = default;
};
// A program the system associates with the type: its desktop entry file,
// and its name as the row shows it.
struct Application {
  std::string path;
  std::string label;
  bool operator==(const Application&) const = default;
};
// A program the user pinned: its label and program text (a desktop-entry id
// or file, or a program to run directly).
struct Pinned {
  std::string label;
  std::string program;
  bool operator==(const Pinned&) const = default;
};
// "Manage Open With…", with the extension key to prefill.
struct Manage {
  std::optional<std::string> extension;
  bool operator==(const Manage&) const = default;
};
}  // namespace open_with

using MenuOpenWith = std::variant<open_with::Pending, open_with::Application, open_with::Pinned, open_with::Manage>;

}  // namespace quorin::ui
