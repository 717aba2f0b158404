#pragma once

#include <expected>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace quorin::base {

// Linux keeps at most 15 bytes of a thread name; longer names are cut there
// (never inside a UTF-8 sequence).
inline constexpr std::size_t kThreadNameMax = 15;

std::string os_thread_name(std::string_view name);

// Starts a thread that carries `name` (as the OS can hold it) and runs `body`.
// Errors are the system's reason text; nothing throws out of here.
std::expected<std::thread, std::string> spawn_named(std::string name, std::function<void()> body);

// Starts a named thread and detaches it. Returns whether it started.
bool spawn_detached(std::string name, std::function<void()> body);

// Starts a thread that keeps the process's name and detaches it; the error
// is the system's reason.
std::expected<void, std::string> spawn_unnamed_detached(std::function<void()> body);

}  // namespace quorin::base
