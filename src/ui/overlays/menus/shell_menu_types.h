#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "base/channel.h"

namespace quorin::ui {

// What a system-items worker serves: the selected items, or the folder
// whose blank area was clicked.
struct ShellSelection {
  std::vector<std::string> paths;
};
struct ShellFolder {
  std::string path;
};
using ShellMenuTarget = std::variant<ShellSelection, ShellFolder>;

// One entry of a worker's list; one without label is a separator. `action`
// indexes the worker's own action list and is absent for separators and for
// an item that only carries a submenu (Open With).
struct SystemItem {
  std::optional<std::string> label;
  std::optional<std::string> tooltip;
  std::optional<std::uint32_t> action;
  bool enabled = true;
  bool is_default = false;

  bool is_separator() const { return !label.has_value(); }
  bool operator==(const SystemItem&) const = default;
};

// The actions behind the system items. The codes are the ones the items are
// known by everywhere; Linux has no Quick Look (1), Get Info (2) or other
// file browser to reveal in (6), so those codes are never offered here.
enum class MacShellAction : std::uint8_t {
  Open = 0,
  QuickLook = 1,
  GetInfo = 2,
  Duplicate = 3,
  MakeAlias = 4,
  Compress = 5,
  Reveal = 6,
  CopyPath = 7,
  Copy = 8,
  Cut = 9,
  MoveToTrash = 10,
  OpenInFileManager = 11,
  OpenInTerminal = 12,
  Paste = 13,
  PasteInto = 14,
  NewFolder = 15,
};

// From a menu to its worker: carry out the item whose `action` is `index`,
// or a named command (the worker knows only "delete").
struct ShellActivate {
  std::uint32_t index = 0;
};
struct ShellCommand {
  std::string name;
};
using ShellMenuRequest = std::variant<ShellActivate, ShellCommand>;

// From a worker to its menu, sent once: the list of system items.
struct ShellMenuReply {
  std::vector<SystemItem> items;
};

// The worker's ends of the two channels.
struct ShellMenuWorkerEnd {
  base::ChannelPtr<ShellMenuRequest> requests;
  base::ChannelPtr<ShellMenuReply> replies;
};

// The menu's end of a worker. Dropping it closes both channels, which ends
// the worker once it has served what was already sent.
class ShellMenuLink {
 public:
  ShellMenuLink(base::ChannelPtr<ShellMenuRequest> requests, base::ChannelPtr<ShellMenuReply> replies);
  ShellMenuLink(ShellMenuLink&&) noexcept = default;
  ShellMenuLink& operator=(ShellMenuLink&& other) noexcept;
  ShellMenuLink(const ShellMenuLink&) = delete;
  ShellMenuLink& operator=(const ShellMenuLink&) = delete;
  ~ShellMenuLink();

  // Fire and forget: a worker that has ended takes nothing.
  void activate(std::uint32_t index) const;
  void command(std::string name) const;
  // A reply waiting now, if any; never blocks.
  std::optional<ShellMenuReply> try_take_reply() const;

 private:
  void close() const;

  base::ChannelPtr<ShellMenuRequest> requests_;
  base::ChannelPtr<ShellMenuReply> replies_;
};

// A fresh pair of channels: the menu's end and the worker's.
std::pair<ShellMenuLink, ShellMenuWorkerEnd> make_shell_menu_channels();

}  // namespace quorin::ui
