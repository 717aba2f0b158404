/*
 * Delivers the icon theme through a shared future, filled by a detached thread or, failing that,
 * by the caller itself.
 */
#include "app/startup/icon_theme_load.h"

#include "base/named_thread.h"

namespace quorin::app {

namespace {

std::shared_ptr<const platform::IconTheme> read_user_theme() {
  return std::make_shared<const platform::IconTheme>(platform::IconTheme::load_for_user());
}

}  // namespace

IconThemeLoad start_icon_theme_load() {
  // Shared ownership keeps the promise alive in the detached thread after this function returns,
  // and leaves it usable here if no thread starts.
  auto promise = std::make_shared<std::promise<std::shared_ptr<const platform::IconTheme>>>();
  IconThemeLoad load = promise->get_future().share();
  if (!base::spawn_detached("icon-theme", [promise] { promise->set_value(read_user_theme()); })) {
    promise->set_value(read_user_theme());
  }
  return load;
}

std::shared_ptr<const platform::IconTheme> loaded_icon_theme(IconThemeLoad& load) {
  // A default-constructed future has no state to wait on, so it is replaced before get().
  if (!load.valid()) {
    std::promise<std::shared_ptr<const platform::IconTheme>> here;
    here.set_value(read_user_theme());
    load = here.get_future().share();
  }
  return load.get();
}

}  // namespace quorin::app
