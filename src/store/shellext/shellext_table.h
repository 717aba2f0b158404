#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quorin::store {

// What the user chose for one context-menu extension of another program:
// kept loaded, loaded afresh each time, not used, or no choice yet.
enum class ShellExtState : std::uint8_t { none, resident, reload, off };

struct ShellExtEntry {
  std::optional<std::string> label;        // the text it last showed in the menu
  std::optional<std::uint32_t> load_ms;    // load time last measured
  std::optional<std::uint32_t> memory_kb;  // memory last measured
  ShellExtState state = ShellExtState::none;
  bool operator==(const ShellExtEntry&) const = default;
};

// The extensions by identity, in byte order of the identities. Every change
// raises the revision; callers compare it to learn whether the file is owed.
struct ShellExtTable {
  std::map<std::string, ShellExtEntry, std::less<>> entries;
  std::uint64_t revision = 0;
  bool operator==(const ShellExtTable&) const = default;
};

// Sets both measurements of an extension (made when missing); the revision
// rises even when the values stay the same.
ShellExtEntry& record_shellext_measurement(ShellExtTable& table, std::string_view identity, std::uint32_t load_ms,
                                           std::uint32_t memory_kb);

// Takes the label the extension showed, trimmed. An empty label changes
// nothing; otherwise the entry (made when missing) takes it when it differs,
// and only then the revision rises.
void record_shellext_label(ShellExtTable& table, std::string_view identity, std::string_view label);

// The user's choice; the revision rises only when it changed.
void set_shellext_state(ShellExtTable& table, std::string_view identity, ShellExtState state);

}  // namespace quorin::store
