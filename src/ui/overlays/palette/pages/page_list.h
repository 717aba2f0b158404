#pragma once

#include <type_traits>
#include <variant>

#include "ui/overlays/palette/pages/appearance/appearance.h"
#include "ui/overlays/palette/pages/columns/columns.h"
#include "ui/overlays/palette/pages/custom_commands/custom_commands.h"
#include "ui/overlays/palette/pages/keyboard_shortcuts/keyboard_shortcuts.h"
#include "ui/overlays/palette/pages/menu_order/menu_order.h"
#include "ui/overlays/palette/pages/open_with/open_with.h"
#include "ui/overlays/palette/pages/plugins/plugins.h"
#include "ui/overlays/palette/pages/quick_bar/quick_bar.h"
#include "ui/overlays/palette/pages/scheme_editor/scheme_editor_page.h"
#include "ui/overlays/palette/pages/setup/setup.h"
#include "ui/overlays/palette/pages/shell_extensions/shell_extensions.h"
#include "ui/overlays/palette/pages/terms/terms.h"
#include "ui/overlays/palette/pages/view_config/view_config.h"
#include "ui/overlays/palette/pages/vim_keys/vim_keys.h"
#include "ui/overlays/palette/pages/visibility/visibility.h"

namespace quorin::ui {

// A list of settings page types and the page of a state type in it (void
// when none holds that state).
template <class... P>
struct PageTypes;

template <>
struct PageTypes<> {
  template <class S>
  using of_state = void;
};

template <class First, class... Rest>
struct PageTypes<First, Rest...> {
  template <class S>
  using of_state = std::conditional_t<std::is_same_v<S, typename First::State>, First,
                                      typename PageTypes<Rest...>::template of_state<S>>;
};

// The one slot that holds the open page's state, empty while the list shows.
template <class List>
struct OpenPageOf;
template <class... P>
struct OpenPageOf<PageTypes<P...>> {
  using type = std::variant<std::monostate, typename P::State...>;
};

// Every settings page.
using SettingsPageTypes =
    PageTypes<pages::Appearance, pages::KeyboardShortcuts, pages::MenuOrder, pages::VimKeys, pages::ViewConfig,
              pages::Columns, pages::QuickBar, pages::Visibility, pages::CustomCommands, pages::OpenWith,
              pages::ShellExtensions, pages::PreviewPlugins, pages::Terms, pages::Setup, pages::SchemeEditorPage>;

}  // namespace quorin::ui
