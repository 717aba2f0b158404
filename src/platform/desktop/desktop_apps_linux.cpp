#include "platform/desktop/desktop_apps.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/desktop/gobject_unref.h"

namespace quorin::platform {
namespace {

using AppInfoPtr = std::unique_ptr<GAppInfo, GObjectUnref>;

struct GFreeText {
  void operator()(gchar* p) const { g_free(p); }
};
using GText = std::unique_ptr<gchar, GFreeText>;

std::optional<DesktopApp> desktop_app_of(GAppInfo* info) {
  if (info == nullptr || !G_IS_DESKTOP_APP_INFO(info)) return std::nullopt;
  const char* file = g_desktop_app_info_get_filename(G_DESKTOP_APP_INFO(info));
  if (file == nullptr) return std::nullopt;
  DesktopApp app;
  app.path = file;
  if (const char* name = g_app_info_get_display_name(info)) app.name = name;
  if (GIcon* icon = g_app_info_get_icon(info)) {
    if (G_IS_THEMED_ICON(icon)) {
      const gchar* const* names = g_themed_icon_get_names(G_THEMED_ICON(icon));
      if (names != nullptr && names[0] != nullptr) app.icon = names[0];
    } else if (G_IS_FILE_ICON(icon)) {
      GText path(g_file_get_path(g_file_icon_get_file(G_FILE_ICON(icon))));
      if (path) app.icon = path.get();
    }
  }
  return app;
}

}  // namespace

DesktopAppsForType system_apps_for_extension(std::string_view extension) {
  DesktopAppsForType out;
  if (extension.empty()) return out;
  // Only the name is looked at: no file is made or read for the guess.
  const std::string name = "file." + std::string(extension);
  gboolean uncertain = FALSE;
  GText type(g_content_type_guess(name.c_str(), nullptr, 0, &uncertain));
  if (!type || uncertain) return out;
  if (GList* all = g_app_info_get_all_for_type(type.get())) {
    for (GList* l = all; l != nullptr; l = l->next) {
      AppInfoPtr info(static_cast<GAppInfo*>(l->data));
      if (auto app = desktop_app_of(info.get())) out.apps.push_back(std::move(*app));
    }
    g_list_free(all);
  }
  AppInfoPtr fallback(g_app_info_get_default_for_type(type.get(), FALSE));
  out.default_app = desktop_app_of(fallback.get());
  return out;
}

std::optional<std::string> desktop_entry_file(const std::string& id_or_path) {
  if (id_or_path.empty()) return std::nullopt;
  // A file is taken as it is; its Exec line is ours to read.
  if (id_or_path.front() == '/') {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(id_or_path, ec)) return std::nullopt;
    return id_or_path;
  }
  GDesktopAppInfo* info = g_desktop_app_info_new(id_or_path.c_str());
  if (info == nullptr) return std::nullopt;
  AppInfoPtr owned(G_APP_INFO(info));
  const char* file = g_desktop_app_info_get_filename(info);
  if (file == nullptr) return std::nullopt;
  return std::string(file);
}

}  // namespace quorin::platform
