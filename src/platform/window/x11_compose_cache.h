#pragma once

#include <filesystem>
#include <optional>

namespace quorin::platform {

// Opening the X input method makes Xlib read the locale's whole Compose
// table (half a megabyte of text), which is most of what starting the window
// system costs. Given a folder in $XCOMPOSECACHE, Xlib keeps the parsed table
// there and later starts read it back in well under a millisecond (it keeps
// none for the superuser).

// The folder to name: none when the user named one already (their choice
// stands) or there is no cache home; else <cache home>/quorin/compose.
std::optional<std::filesystem::path> compose_cache_folder(bool user_named_one,
                                                          const std::optional<std::filesystem::path>& cache_home);

// Makes that folder (private to the user) and names it in the environment.
// Must run before any other thread reads the environment; programs started
// later inherit the name, which only tells their Xlib where the same cache is.
void use_compose_cache();

}  // namespace quorin::platform
