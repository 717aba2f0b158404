/*
 * Translates shell profiles to and from their stored tokens, gives them display names, and sets up
 * and reads terminal sessions. One table serves writing, parsing and display, so a shell with a
 * fixed name needs just one row there. WSL profiles are handled before the table because their
 * name is part of the token.
 */
#include "ui/views/file_view/terminal_session.h"

#include <array>

#include "i18n/text_id.h"
#include "i18n/text_lookup.h"

namespace quorin::ui {

namespace {

using ShellKind = ShellProfile::Kind;

struct ProfileName {
  ShellKind kind;
  std::string_view id;
  std::string_view display;
};

// Wsl and Default have no row: the first carries a distribution name, the second is what the
// lookups fall back to. A kind missing here would be written as "default" and read back as the
// default shell.
constexpr std::array<ProfileName, 7> kFixedNames = {{
    {ShellKind::Pwsh, "pwsh", "pwsh"},
    {ShellKind::WindowsPowerShell, "powershell", "Windows PowerShell"},
    {ShellKind::Cmd, "cmd", "cmd"},
    {ShellKind::GitBash, "gitbash", "Git Bash"},
    {ShellKind::Bash, "bash", "bash"},
    {ShellKind::Zsh, "zsh", "zsh"},
    {ShellKind::Fish, "fish", "fish"},
}};

constexpr std::string_view kWslPrefix = "wsl:";
constexpr std::string_view kDefaultToken = "default";

}  // namespace

std::string shell_profile_token(const ShellProfile& profile) {
  if (profile.kind == ShellKind::Wsl) return std::string(kWslPrefix) + profile.wsl_name;
  for (const auto& name : kFixedNames) {
    if (name.kind == profile.kind) return std::string(name.id);
  }
  return std::string(kDefaultToken);
}

std::optional<ShellProfile> parse_shell_profile(std::string_view token) {
  if (token.starts_with(kWslPrefix)) {
    // A distribution is needed to start one: "wsl:" alone names no shell.
    if (token.size() == kWslPrefix.size()) return std::nullopt;
    // Everything after the prefix is kept unchecked, so "wsl:Ubuntu" gives the name "Ubuntu".
    return ShellProfile{.kind = ShellKind::Wsl, .wsl_name = std::string(token.substr(kWslPrefix.size()))};
  }
  if (token == kDefaultToken) return ShellProfile{};
  for (const auto& name : kFixedNames) {
    if (name.id == token) return ShellProfile{.kind = name.kind, .wsl_name = {}};
  }
  return std::nullopt;
}

std::string shell_display_name(const ShellProfile& profile) {
  if (profile.kind == ShellKind::Wsl) return "WSL · " + profile.wsl_name;
  for (const auto& name : kFixedNames) {
    if (name.kind == profile.kind) return std::string(name.display);
  }
  return std::string(i18n::tr(i18n::TextId::term_shell_default));
}

TerminalSession new_terminal_session(ShellProfile profile, std::string working_folder) {
  TerminalSession session;
  session.profile = std::move(profile);
  session.working_folder = std::move(working_folder);
  return session;
}

std::optional<std::string> terminal_cursor_line(const TerminalSession& session) {
  const term::TerminalGrid& g = session.grid;
  // Line numbers go on counting past dropped lines. With 100 dropped, 50 held, 24 rows and the
  // cursor in row 3, the line is 100 + 26 + 3 = 129. The grid must hold at least `rows` lines for
  // the subtraction.
  const std::uint64_t line = g.lines_dropped + (g.lines.size() - g.rows) + g.cursor_row;
  return term::grid_lines_text(g, line, 0, line, g.cols);
}

}  // namespace quorin::ui
