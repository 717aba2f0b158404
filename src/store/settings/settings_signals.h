#pragma once

#include <cstdint>

namespace quorin::store {

// config.ini must be written: set by mark_settings_changed, taken by the saver.
bool settings_dirty();
// Stores the flag and returns what it held before (the saver's atomic swap).
bool exchange_settings_dirty(bool dirty);

// Every signalled change bumps this; caches compare it with what they saw.
std::uint64_t settings_generation();

// Sets the dirty flag first, then bumps the generation, so a reader that sees
// the new generation also sees the flag.
void mark_settings_changed();

// Bumped by every change of the active theme, the custom theme library or the
// active custom tokens.
std::uint64_t theme_generation();
void bump_theme_generation();

}  // namespace quorin::store
