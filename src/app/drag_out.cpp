/*
 * Offers local paths to other programs as an X11 drag: the paths become a URI list, each is marked
 * as folder or not, and the started session is kept in a per-thread slot so that it outlives the
 * call.
 */
#include "app/drag_out.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "base/log.h"
#include "file_clipboard/file_url.h"
#include "platform/transfer/uri_list.h"
#include "platform/transfer/xdnd_source.h"

namespace quorin::app {

namespace {

// The session of the last drag-out; a new one replaces (and ends) it.
thread_local std::unique_ptr<platform::XdndDragSource> t_drag_source;

}  // namespace

std::string drag_out_uri_list(const std::vector<std::string>& paths) {
  std::vector<std::string> uris;
  uris.reserve(paths.size());
  for (const std::string& path : paths) uris.push_back(file_clipboard::file_url_from_path(path));
  return platform::format_uri_list(uris);
}

void start_drag_out(AppWindow& w, std::vector<std::string> paths) {
  w.window->request_redraw();
  if (paths.empty() || w.window->native_handle() == nullptr) return;
  platform::XdndDragRequest request;
  request.uri_list = drag_out_uri_list(paths);
  request.toolkit_window = w.window->native_handle();
  for (const std::string& path : paths) {
    std::error_code ec;
    // Keeps `folders` parallel to the paths. The error_code form makes an unreadable or vanished
    // path count as a non-folder instead of throwing.
    request.folders.push_back(std::filesystem::is_directory(path, ec));
  }
  // The previous session ends before the new one starts, so the two never overlap on this thread;
  // if the start fails, the slot stays empty.
  t_drag_source.reset();
  auto started = platform::XdndDragSource::start(std::move(request));
  if (!started) {
    base::log_warn("[quorin::app::drag_out] drag-out not started: " + started.error());
    return;
  }
  t_drag_source = std::move(*started);
}

}  // namespace quorin::app
