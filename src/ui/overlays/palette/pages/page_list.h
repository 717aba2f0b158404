#pragma once

#include <type_traits>

#include "ui/overlays/palette/pages/columns/columns.h"
#include "ui/overlays/palette/pages/plugins/plugins.h"
#include "ui/overlays/palette/pages/setup/setup.h"
#include "ui/overlays/palette/pages/terms/terms.h"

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

// Every settings page.
using SettingsPageTypes = PageTypes<pages::Columns, pages::PreviewPlugins, pages::Terms, pages::Setup>;

}  // namespace quorin::ui
