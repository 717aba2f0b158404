/*
 * Keeps the library of custom themes and, apart from it, the active custom tokens that the custom
 * palette is derived from. Edits change the active tokens alone until
 * save_custom_tokens_to_active_entry copies them into the library; activating, removing or loading
 * entries copies tokens the other way. Changes to the active tokens are followed by a palette
 * rebuild and then a bump of the theme generation, so the palette is already new when the
 * generation moves. Each lock covers only a short copy or update and is released before the
 * rebuild.
 */
#include "store/themes/custom_themes.h"

#include <algorithm>
#include <mutex>

#include <fmt/format.h>

#include "i18n/text_accessors.h"
#include "store/settings/settings_signals.h"
#include "store/themes/theme_palette.h"
#include "store/themes/theme_settings.h"

namespace quorin::store {
namespace {

// The library and the active tokens have a lock each; no code holds both.
struct Library {
  std::mutex mutex;
  std::vector<CustomTheme> themes;
};

struct ActiveTokens {
  std::mutex mutex;
  ThemeTokens tokens = builtin_theme_tokens(PaletteKind::dark);
};

Library& library() {
  // Never destroyed: worker threads may still use it while the process exits.
  static auto* value = new Library();
  return *value;
}

ActiveTokens& active_tokens() {
  // Never destroyed: worker threads may still use it while the process exits.
  static auto* value = new ActiveTokens();
  return *value;
}

// Hands out a copy, so the caller can go on to the active tokens after the library lock is
// released.
std::optional<ThemeTokens> entry_tokens(std::size_t index) {
  Library& lib = library();
  std::lock_guard lock(lib.mutex);
  if (index >= lib.themes.size()) {
    return std::nullopt;
  }
  return lib.themes[index].tokens;
}

// Stores the tokens; whether they differed.
bool store_active_tokens(const ThemeTokens& tokens) {
  // Comparing and writing happen under one lock, so the answer matches what was really replaced.
  ActiveTokens& active = active_tokens();
  std::lock_guard lock(active.mutex);
  if (active.tokens == tokens) {
    return false;
  }
  active.tokens = tokens;
  return true;
}

// Each character is replaced by itself, so "\r\n" becomes two spaces.
std::string single_line(std::string name) {
  std::replace(name.begin(), name.end(), '\n', ' ');
  std::replace(name.begin(), name.end(), '\r', ' ');
  return name;
}

}  // namespace

ThemeTokens custom_theme_tokens() {
  ActiveTokens& active = active_tokens();
  std::lock_guard lock(active.mutex);
  return active.tokens;
}

bool set_custom_theme_tokens(const ThemeTokens& tokens) {
  if (!store_active_tokens(tokens)) {
    return false;
  }
  // The rebuild reads the active tokens back through custom_theme_tokens, which takes their lock;
  // it must therefore run after the store and with that lock released.
  rebuild_custom_palette();
  bump_theme_generation();
  return true;
}

ThemeTokens theme_tokens_of_kind(PaletteKind kind) {
  return kind == PaletteKind::custom ? custom_theme_tokens() : builtin_theme_tokens(kind);
}

std::size_t custom_theme_count() {
  Library& lib = library();
  std::lock_guard lock(lib.mutex);
  return lib.themes.size();
}

std::optional<std::string> custom_theme_name(std::size_t index) {
  Library& lib = library();
  std::lock_guard lock(lib.mutex);
  if (index >= lib.themes.size()) {
    return std::nullopt;
  }
  return lib.themes[index].name;
}

std::vector<CustomTheme> custom_theme_library() {
  Library& lib = library();
  std::lock_guard lock(lib.mutex);
  return lib.themes;
}

std::optional<std::size_t> add_custom_theme(std::string name, const ThemeTokens& tokens) {
  std::size_t index = 0;
  {
    Library& lib = library();
    std::lock_guard lock(lib.mutex);
    // A full library is refused before anything changes, and the generation stays as it was.
    if (lib.themes.size() >= kMaxCustomThemes) {
      return std::nullopt;
    }
    index = lib.themes.size();
    lib.themes.push_back(CustomTheme{std::move(name), tokens});
  }
  bump_theme_generation();
  return index;
}

bool rename_custom_theme(std::size_t index, std::string name) {
  // Cleaned before the comparison below, so a name that differs from the stored one only by a line
  // break in place of a space counts as unchanged.
  name = single_line(std::move(name));
  {
    Library& lib = library();
    std::lock_guard lock(lib.mutex);
    if (index >= lib.themes.size() || lib.themes[index].name == name) {
      return false;
    }
    lib.themes[index].name = std::move(name);
  }
  bump_theme_generation();
  return true;
}

bool activate_custom_theme(std::size_t index) {
  // Read the entry, release the library, then write the active tokens.
  const std::optional<ThemeTokens> tokens = entry_tokens(index);
  if (!tokens) {
    return false;
  }
  // Compared before the new index is recorded; afterwards the two would no longer differ.
  const bool index_changed = theme_custom_active() != index;
  record_custom_theme_activated(index);
  const bool tokens_changed = store_active_tokens(*tokens);
  if (tokens_changed) {
    rebuild_custom_palette();
  }
  // Two entries may hold equal tokens: switching between them needs no new palette but still
  // counts as a change.
  if (tokens_changed || index_changed) {
    bump_theme_generation();
    return true;
  }
  return false;
}

bool remove_custom_theme(std::size_t index) {
  std::size_t left = 0;
  {
    Library& lib = library();
    std::lock_guard lock(lib.mutex);
    if (index >= lib.themes.size()) {
      return false;
    }
    lib.themes.erase(lib.themes.begin() + static_cast<std::ptrdiff_t>(index));
    left = lib.themes.size();
  }
  if (left > 0) {
    // With three entries, removing index 2 leaves two and selects min(2, 1) = 1, while removing
    // index 0 selects the entry that moved to 0. When none is left, the active tokens stay, and
    // ensure_custom_theme can build a first entry from them.
    const std::size_t next = std::min(index, left - 1);
    record_custom_theme_activated(next);
    if (const std::optional<ThemeTokens> tokens = entry_tokens(next); tokens && store_active_tokens(*tokens)) {
      rebuild_custom_palette();
    }
  }
  bump_theme_generation();
  return true;
}

void ensure_custom_theme() {
  if (custom_theme_count() > 0) {
    return;
  }
  add_custom_theme(custom_theme_default_name(0), custom_theme_tokens());
  record_custom_theme_activated(0);
}

bool save_custom_tokens_to_active_entry() {
  // Copied before the library lock is taken, so the two locks are never nested.
  const ThemeTokens tokens = custom_theme_tokens();
  Library& lib = library();
  std::lock_guard lock(lib.mutex);
  // Runs under the library lock, so this call must not come back into the library: std::mutex is
  // not recursive. An empty library has no valid index and gives false.
  const std::uint64_t index = theme_custom_active();
  if (index >= lib.themes.size()) {
    return false;
  }
  lib.themes[index].tokens = tokens;
  return true;
}

std::string custom_theme_default_name(std::size_t index) {
  return fmt::format("{} {}", i18n::tr_theme_custom(), index + 1);
}

void load_custom_theme_library(std::vector<CustomTheme> themes, std::uint64_t active_index) {
  if (themes.empty()) {
    return;
  }
  // Cut before the index is clamped: 40 themes with active index 35 become 32 themes with index
  // 31.
  if (themes.size() > kMaxCustomThemes) {
    themes.resize(kMaxCustomThemes);
  }
  const std::size_t active = static_cast<std::size_t>(std::min<std::uint64_t>(active_index, themes.size() - 1));
  // Taken now because the move below gives the list away.
  const ThemeTokens tokens = themes[active].tokens;
  {
    Library& lib = library();
    std::lock_guard lock(lib.mutex);
    lib.themes = std::move(themes);
  }
  record_custom_theme_activated(active);
  store_active_tokens(tokens);
  // Rebuilt even when the tokens did not differ, unlike in set_custom_theme_tokens.
  rebuild_custom_palette();
  bump_theme_generation();
}

namespace detail {
// Puts back the dark tokens without rebuilding the palette or bumping the generation;
// detail::reset_custom_palette drops the palette.
void reset_custom_themes() {
  {
    Library& lib = library();
    std::lock_guard lock(lib.mutex);
    lib.themes.clear();
  }
  store_active_tokens(builtin_theme_tokens(PaletteKind::dark));
}
}  // namespace detail

}  // namespace quorin::store
