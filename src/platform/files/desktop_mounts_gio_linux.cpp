#include "platform/files/desktop_mounts.h"

#include <gio/gio.h>

#include <array>
#include <atomic>
#include <thread>
#include <utility>

#include "base/named_thread.h"

namespace quorin::platform {
namespace {

// The text of a string GLib hands over, which it then no longer owns.
std::string take_text(char* owned) {
  std::string text = owned != nullptr ? owned : "";
  g_free(owned);
  return text;
}

DesktopMount describe(GMount* mount) {
  DesktopMount described;
  described.name = take_text(g_mount_get_name(mount));
  GFile* root = g_mount_get_root(mount);
  described.root_uri = take_text(g_file_get_uri(root));
  // Only where the virtual file system also serves its files as a local
  // folder (its FUSE view) does the mount have a path.
  described.local_path = take_text(g_file_get_path(root));
  g_object_unref(root);
  if (GVolume* volume = g_mount_get_volume(mount)) {
    if (GFile* activation = g_volume_get_activation_root(volume)) {
      described.activation_uri = take_text(g_file_get_uri(activation));
      g_object_unref(activation);
    }
    g_object_unref(volume);
  }
  return described;
}

std::vector<DesktopMount> shown_mounts(GVolumeMonitor* monitor) {
  std::vector<DesktopMount> shown;
  GList* mounts = g_volume_monitor_get_mounts(monitor);
  for (GList* item = mounts; item != nullptr; item = item->next) {
    GMount* mount = G_MOUNT(item->data);
    // A mount that another one stands in for is not shown by the desktop.
    if (!g_mount_is_shadowed(mount)) shown.push_back(describe(mount));
  }
  g_list_free_full(mounts, g_object_unref);
  return shown;
}

class GioDesktopMountWatch final : public DesktopMountWatch {
 public:
  explicit GioDesktopMountWatch(std::function<void(std::vector<DesktopMount>)> changed)
      : changed_(std::move(changed)), context_(g_main_context_new()) {}

  ~GioDesktopMountWatch() override {
    if (thread_.joinable()) {
      stopping_.store(true);
      // The wake-up stays pending until the context is next polled, so a
      // thread that has not started waiting yet still sees it.
      g_main_context_wakeup(context_);
      thread_.join();
    }
    g_main_context_unref(context_);
  }

  GioDesktopMountWatch(const GioDesktopMountWatch&) = delete;
  GioDesktopMountWatch& operator=(const GioDesktopMountWatch&) = delete;

  bool start() {
    auto thread = base::spawn_named("desktop-mounts", [this] { run(); });
    if (!thread) return false;
    thread_ = std::move(*thread);
    return true;
  }

 private:
  static void on_mount(GVolumeMonitor* monitor, GMount* /*mount*/, gpointer self) {
    static_cast<GioDesktopMountWatch*>(self)->report(monitor);
  }

  void report(GVolumeMonitor* monitor) { changed_(shown_mounts(monitor)); }

  void run() {
    // The monitor sends its signals to the context that was the thread's
    // own when it was made: this thread's, which nothing else iterates.
    g_main_context_push_thread_default(context_);
    GVolumeMonitor* monitor = g_volume_monitor_get();
    constexpr std::array<const char*, 3> kSignals = {"mount-added", "mount-removed", "mount-changed"};
    std::array<gulong, kSignals.size()> handlers{};
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
      handlers[i] = g_signal_connect(monitor, kSignals[i], G_CALLBACK(&GioDesktopMountWatch::on_mount), this);
    }
    report(monitor);
    while (!stopping_.load()) g_main_context_iteration(context_, TRUE);
    for (const gulong handler : handlers) g_signal_handler_disconnect(monitor, handler);
    g_object_unref(monitor);
    g_main_context_pop_thread_default(context_);
  }

  std::function<void(std::vector<DesktopMount>)> changed_;
  GMainContext* context_;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace

std::expected<std::unique_ptr<DesktopMountWatch>, std::string> watch_desktop_mounts(
    std::function<void(std::vector<DesktopMount>)> changed) {
  auto watch = std::make_unique<GioDesktopMountWatch>(std::move(changed));
  if (!watch->start()) return std::unexpected(std::string("cannot start the desktop mount watch thread"));
  return watch;
}

}  // namespace quorin::platform
