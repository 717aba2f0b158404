/*
 * Turns the text of config.ini into a ConfigFile without touching the live settings. parse_config
 * cuts the text into lines, and read_line splits each into key and value and offers it first to
 * the prefixed and repeated line families, then to a table that maps a key to its handler. A
 * handler fills one slot or appends to one list. Problems are not reported: a bad line is skipped
 * or leaves its slot empty, and the rest of the file is still read.
 */
#include <string_view>
#include <unordered_map>

#include "store/config/config_ini.h"
#include "store/config/config_lists.h"
#include "store/config/config_values.h"
#include "store/config/field_escape.h"
#include "store/config/text_cap.h"
#include "store/keys/key_overrides.h"
#include "store/keys/vim_key_overrides.h"
#include "store/menus/menu_customization_lines.h"
#include "store/openwith/open_with_pin_lines.h"
#include "store/quickbar/quick_bar_lines.h"
#include "store/recents/recent_folder_lines.h"
#include "store/settings/text_rules.h"
#include "store/settings/view_levels.h"

namespace quorin::store {
namespace {

using Handler = void (*)(ConfigFile&, std::string_view value);

// Picks the parser from the slot's type. Whatever is not bool, float or std::int64_t goes to the
// unsigned parser, so a slot of another kind, such as a text or an enum, needs a handler of its
// own in the table.
template <class T>
std::optional<T> parse_value(std::string_view text) {
  if constexpr (std::is_same_v<T, bool>) {
    return parse_config_bool(text);
  } else if constexpr (std::is_same_v<T, float>) {
    return parse_config_float(text);
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    return parse_config_signed(text);
  } else {
    return parse_config_unsigned<T>(text);
  }
}

// Left undefined on purpose of the match below: using assign on a member that is not an optional
// fails to compile.
template <class T>
struct MemberType;
template <class T>
struct MemberType<std::optional<T> ConfigFile::*> {
  using type = T;
};

// The last occurrence decides, parsed or not.
template <auto Member>
void assign(ConfigFile& f, std::string_view v) {
  using T = typename MemberType<decltype(Member)>::type;
  // A failed parse stores an empty optional over an earlier good value: "spacing = 120" followed
  // by "spacing = abc" leaves the slot absent.
  f.*Member = parse_value<T>(v);
}

// Like assign, but with a given parser. As the parser is a template argument, each use is a plain
// function that fits Handler. An empty optional from it clears the slot.
template <auto Member, auto Parse>
void assign_with(ConfigFile& f, std::string_view v) {
  f.*Member = Parse(v);
}

// Texts that must not be empty: an empty value keeps the earlier one.
template <auto Member, TextKind Kind = TextKind::name>
void assign_non_empty(ConfigFile& f, std::string_view v) {
  // A text that is too long is treated like an empty one, so the earlier value stays.
  if (!v.empty() && within_text_cap(v, Kind)) {
    f.*Member = std::string(v);
  }
}

// Accepts an empty text, which replaces an earlier value. Only a text over the cap is ignored.
template <auto Member, TextKind Kind>
void assign_text(ConfigFile& f, std::string_view v) {
  if (within_text_cap(v, Kind)) {
    f.*Member = std::string(v);
  }
}

// Fixes the second argument at compile time, since assign_with passes a parser nothing but the
// value.
template <bool ThisPc>
std::optional<ColumnSet> column_set_of(std::string_view v) {
  return parse_column_set(v, ThisPc);
}

std::optional<std::uint32_t> section_mask_of(std::string_view v) { return parse_section_mask(v); }

// This parser has no failure result, so the slot is set whenever the key occurs, and an empty list
// stays distinct from a missing key.
std::optional<std::vector<std::string>> hide_patterns_of(std::string_view v) { return parse_hide_patterns(v); }

// An empty or too long tag gives no value, and assign_with then clears an earlier tag. That
// differs from assign_non_empty, which would keep it.
std::optional<std::string> language_of(std::string_view v) {
  return v.empty() || !within_text_cap(v, TextKind::name) ? std::nullopt : std::optional<std::string>(v);
}

void read_telemetry(ConfigFile& f, std::string_view v) {
  if (v.empty()) {
    return;
  }
  // Setting bit 0x20 folds ASCII capitals to small letters, so "OFF" and "Off" also match. Other
  // non-empty text counts as on, even "false" or "0". The size test comes first and guards the
  // three index reads.
  const bool off = v.size() == 3 && (v[0] | 0x20) == 'o' && (v[1] | 0x20) == 'f' && (v[2] | 0x20) == 'f';
  f.telemetry = !off;
}

// Rules add up in file order. A line that does not parse is dropped without affecting those
// already read.
void read_hide_rule(ConfigFile& f, std::string_view v) {
  if (auto rule = parse_hide_rule_value(v)) {
    f.hide_rules.push_back(std::move(*rule));
  }
}

void read_hidden_storage(ConfigFile& f, std::string_view v) {
  // The cap applies to the escaped text as it stands in the file, before unescaping.
  if (!v.empty() && within_text_cap(v, TextKind::path)) {
    f.hidden_storage.push_back(unescape_field(v));
  }
}

void read_network_place(ConfigFile& f, std::string_view v) {
  if (!v.empty() && within_text_cap(v, TextKind::path)) {
    f.network_places.push_back(unescape_field(v));
  }
}

void read_openwith_pin(ConfigFile& f, std::string_view v) {
  if (auto pin = parse_open_with_pin(v)) {
    f.openwith_pins.push_back(std::move(*pin));
  }
}

void read_recent(ConfigFile& f, std::string_view v) {
  if (auto folder = parse_recent_line(v)) {
    f.recent_folders.push_back(std::move(*folder));
  }
}

// The kind is a template argument so that each key gets its own function pointer. The table lists
// the kinds by hand while the writer loops up to kViewLevelKindCount, so a new kind needs a new
// table entry as well.
template <std::size_t Kind>
void read_view_levels(ConfigFile& f, std::string_view v) {
  f.view_levels[Kind] = parse_view_levels(v);
}

void ignore(ConfigFile&, std::string_view) {}

// Built on the first call and then shared; C++ makes the initialisation of a local static
// thread-safe. The keys are views, so the text behind them must live as long as the table, as
// string literals do.
const std::unordered_map<std::string_view, Handler>& handlers() {
  static const std::unordered_map<std::string_view, Handler> table = [] {
    std::unordered_map<std::string_view, Handler> t;
// The member's name is also the key in the file, so renaming a flag or number in the settings
// table makes its old lines unknown.
#define QUORIN_READ_FLAG(name, def) t.emplace(#name, &assign<&ConfigFile::name>);
// The type, default and rule are swallowed here: assign takes the type from the member, and a
// value's range is not checked while parsing.
#define QUORIN_READ_NUMBER(name, ...) t.emplace(#name, &assign<&ConfigFile::name>);
    QUORIN_PLAIN_FLAGS(QUORIN_READ_FLAG)
    QUORIN_NUMBER_FORM_FLAGS(QUORIN_READ_FLAG)
    QUORIN_PLAIN_NUMBERS(QUORIN_READ_NUMBER)
#undef QUORIN_READ_FLAG
#undef QUORIN_READ_NUMBER
    const std::initializer_list<std::pair<std::string_view, Handler>> special = {
        {"schema", &ignore},
        {"theme", &assign_with<&ConfigFile::theme, parse_palette_kind>},
        {"theme_custom_active", &assign<&ConfigFile::theme_custom_active>},
        {"theme_follow_system", &assign<&ConfigFile::theme_follow_system>},
        {"theme_light", &assign_with<&ConfigFile::theme_light, parse_palette_kind>},
        {"theme_dark", &assign_with<&ConfigFile::theme_dark, parse_palette_kind>},
        {"theme_light_custom", &assign<&ConfigFile::theme_light_custom>},
        {"theme_dark_custom", &assign<&ConfigFile::theme_dark_custom>},
        {"language", &assign_with<&ConfigFile::language, language_of>},
        {"ui_scale", &assign<&ConfigFile::ui_scale>},
        {"visibility_mode", &assign<&ConfigFile::visibility_mode>},
        {"show_hidden", &assign<&ConfigFile::show_hidden>},
        {"hide_system_noise", &assign<&ConfigFile::hide_system_noise>},
        {"hide_patterns", &assign_with<&ConfigFile::hide_patterns, hide_patterns_of>},
        {"hide_rule", &read_hide_rule},
        {"hidden_storage", &read_hidden_storage},
        {"network_place", &read_network_place},
        {"columns", &assign_with<&ConfigFile::columns, column_set_of<false>>},
        {"columns_this_pc", &assign_with<&ConfigFile::columns_this_pc, column_set_of<true>>},
        {"openwith_pin", &read_openwith_pin},
        {"recent", &read_recent},
        {"sidebar_hidden", &assign_with<&ConfigFile::sidebar_hidden, section_mask_of>},
        {"sidebar_shown", &assign_with<&ConfigFile::sidebar_shown, section_mask_of>},
        {"sidebar_collapsed", &assign_with<&ConfigFile::sidebar_collapsed, section_mask_of>},
        {"sidebar_order", &assign_with<&ConfigFile::sidebar_order, parse_sidebar_order>},
        {"quick_look_space", &assign<&ConfigFile::quick_look_space>},
        {"tab_width_migrated", &assign<&ConfigFile::tab_width_migrated>},
        {"telemetry", &read_telemetry},
        {"view_ownership", &assign<&ConfigFile::view_ownership>},
        {"remember_folder_views", &assign<&ConfigFile::remember_folder_views>},
        {"view_scope", &assign<&ConfigFile::view_scope>},
        {"activity_retain", &assign<&ConfigFile::activity_retain>},
        {kViewLevelKeys[0], &read_view_levels<0>},
        {kViewLevelKeys[1], &read_view_levels<1>},
        {kViewLevelKeys[2], &read_view_levels<2>},
        {kViewLevelKeys[3], &read_view_levels<3>},
        {kViewLevelKeys[4], &read_view_levels<4>},
        {"drag_action_plain", &assign_with<&ConfigFile::drag_action_plain, parse_drag_action>},
        {"drag_action_ctrl", &assign_with<&ConfigFile::drag_action_ctrl, parse_drag_action>},
        {"font_size", &assign<&ConfigFile::font_size>},
        {"spacing", &assign<&ConfigFile::spacing>},
        {"roundness", &assign<&ConfigFile::roundness>},
        {"text_gamma", &assign<&ConfigFile::text_gamma>},
        {"font_weight", &assign<&ConfigFile::font_weight>},
        {"font_hinting", &assign_with<&ConfigFile::font_hinting, parse_font_hinting>},
        {"font_family", &assign_non_empty<&ConfigFile::font_family>},
        {"new_tab_custom_dir", &assign_text<&ConfigFile::new_tab_custom_dir, TextKind::path>},
        {"gpu_adapter", &assign_non_empty<&ConfigFile::gpu_adapter>},
        {"auto_install_failed_version", &assign_non_empty<&ConfigFile::auto_install_failed_version>},
        {"telemetry_id", &assign_non_empty<&ConfigFile::telemetry_id>},
        {"telemetry_last_version", &assign_non_empty<&ConfigFile::telemetry_last_version>},
        {"update_endpoint", &assign_non_empty<&ConfigFile::update_endpoint>},
        {"telemetry_endpoint", &assign_non_empty<&ConfigFile::telemetry_endpoint>},
        {"plugin_catalog_endpoint", &assign_non_empty<&ConfigFile::plugin_catalog_endpoint>},
        {"product_website", &assign_non_empty<&ConfigFile::product_website>},
    };
    // insert does not replace existing keys. A setting that needs a special handler must therefore
    // stay out of the macro lists, or its plain handler would win.
    t.insert(special.begin(), special.end());
    return t;
  }();
  return table;
}

// Handles one line. The order of the tests matters: a family that claims a key ends the search, so
// a table entry with the same key would not be reached.
void read_line(ConfigFile& file, std::string_view line) {
  line = trim_white_space(line);
  // "#" starts a comment only as the first character of the trimmed line. Further in it belongs to
  // the value, so "key = #102030" keeps its "#".
  if (line.empty() || line.front() == '#') {
    return;
  }
  // The first "=" splits the line and later ones stay in the value: "key = a=b" gives "a=b".
  const std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) {
    return;
  }
  const std::string_view key = trim_white_space(line.substr(0, eq));
  const std::string_view value = trim_white_space(line.substr(eq + 1));
  // Every value is at most a list; the handlers below hold names and paths
  // to their own, shorter caps.
  if (!within_text_cap(value, TextKind::list)) {
    return;
  }
  // The prefix alone claims the line, so a malformed entry is dropped here and not tried as
  // another key.
  if (key.starts_with(kScreenScalePrefix)) {
    if (auto entry = parse_screen_scale(key.substr(kScreenScalePrefix.size()), value)) {
      file.screen_scales.push_back(*entry);
    }
    return;
  }
  if (key.starts_with(kCustomThemePrefix)) {
    read_custom_theme_line(file.custom_themes, key.substr(kCustomThemePrefix.size()), value);
    return;
  }
  if (key.starts_with(kKeybindPrefix)) {
    if (auto entry = parse_key_override(key.substr(kKeybindPrefix.size()), value)) {
      file.key_overrides.push_back(*entry);
    }
    return;
  }
  // This reader, like the menu and quick bar readers below, returns true when the line was its own
  // and false to pass it on.
  if (read_bookmark_line(file.bookmarks, key, value)) {
    return;
  }
  // A key that names a vim scope is claimed even if its value does not parse.
  if (const auto scope = vim_scope_by_name(key)) {
    if (auto entry = parse_vim_key_override(*scope, value)) {
      file.vim_key_overrides.push_back(*entry);
    }
    return;
  }
  if (read_menu_customization_line(file.menus, key, value)) {
    return;
  }
  if (read_quick_bar_line(file.quick_bar, key, value)) {
    return;
  }
  const auto& table = handlers();
  // An unknown key ends here without effect, and its text is not kept in the ConfigFile.
  if (const auto it = table.find(key); it != table.end()) {
    it->second(file, value);
  }
}

}  // namespace

// Starts with all slots absent and fills them line by line, so an empty text gives a ConfigFile
// with nothing set.
ConfigFile parse_config(std::string_view text) {
  ConfigFile file;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    // The last line may lack a line end. For "a=1\nb=2" the second search finds nothing, end
    // becomes 7, and pos becomes 8, which stops the loop.
    if (end == std::string_view::npos) {
      end = text.size();
    }
    read_line(file, text.substr(pos, end - pos));
    pos = end + 1;
  }
  return file;
}

}  // namespace quorin::store
