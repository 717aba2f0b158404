#pragma once

#include <expected>
#include <span>
#include <string>

#include "platform/desktop/launch_plan.h"

namespace quorin::platform {

// The runs that open `paths` with `app`. An app naming a desktop entry (its
// .desktop file, or an id such as "org.example.Editor.desktop") runs as its
// Exec line says, in the entry's Path= folder or else the first path's
// folder; any other app text is a program run directly with the paths as
// its arguments, in the first path's folder. The paths are absolute, so
// none is taken for an option. An error for an entry that cannot be found
// or read.
std::expected<std::vector<LaunchPlan>, std::string> open_with_app_launches(const std::string& app,
                                                                            std::span<const std::string> paths);

// Starts those runs without waiting for them; every child is reaped in the
// background. The error is only for a log: callers go on either way.
std::expected<void, std::string> open_with_app(const std::string& app, std::span<const std::string> paths);

}  // namespace quorin::platform
