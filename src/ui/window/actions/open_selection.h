#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

struct UiState;

// How opened items leave the window.
struct OpenServices {
  // Hands a file to the desktop's default application.
  std::function<void(const std::string& path)> open_file;
  // Whether an archive file (or an archive inside an archive) is shown as a
  // browsable folder instead of going to its application; none are when
  // empty.
  std::function<bool(std::string_view path)> archive_browsable;
};

struct ToastList;

// Hands a file to the desktop's opener; when the opener cannot be started
// (not installed), the window's toasts say so.
void open_file_or_tell(ToastList& toasts, const std::string& path);

// The services of a running window: files go to the desktop's opener, and
// a failure to start it shows in `toasts`.
OpenServices system_open_services(ToastList& toasts);

// More selected items than this ask before they open.
inline constexpr std::size_t kOpenWithoutAsking = 20;

// Opens what the focused tab has selected (its cursor item when nothing
// is): folders and browsable archives as locations, every other item with
// its application. Above the quiet limit the window's confirmation asks
// first and its accept step opens them. False when there was nothing to
// open.
bool open_selection(UiState& ui, const ui::TabContext& ctx, const OpenServices& services);

// Opens the two lists at once. Items in the Trash cannot be opened: any of
// them shows a toast that says so and is dropped, and when they were all
// there nothing opens. One folder and no file goes into the focused tab in
// place; more folders open as new tabs of the focused pane; each file goes
// to its default application. True when anything opened.
bool open_paths(UiState& ui, const ui::TabContext& ctx, std::vector<std::string> folders,
                std::vector<std::string> files, const OpenServices& services);

}  // namespace quorin::ui
