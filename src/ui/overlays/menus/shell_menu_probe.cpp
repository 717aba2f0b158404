/*
 * Chooses sample targets for the menu kinds whose system items are still unknown, starts workers
 * for them and later gathers what they sent. The chosen targets feed the start step, and the
 * probes it returns are then polled by the collecting step. A probe owns its worker's link, so
 * removing it from the vector also closes the channels.
 */
#include "ui/overlays/menus/shell_menu_probe.h"

#include <algorithm>
#include <variant>

#include "fs/locations/location.h"

namespace quorin::ui {
namespace {

std::vector<std::string> probe_sample_paths(const ShellMenuTarget& target) {
  // A folder target becomes a list of one path, so both target forms yield the same sample type.
  if (const auto* selection = std::get_if<ShellSelection>(&target)) return selection->paths;
  return {std::get<ShellFolder>(target).path};
}

}  // namespace

ShellMenuProbeTargets shell_menu_probe_targets(const Tab& tab, bool files_known, bool background_known,
                                               const std::string& own_executable) {
  ShellMenuProbeTargets out;
  if (!files_known) {
    const auto file = std::find_if(tab.entries.begin(), tab.entries.end(),
                                   [](const fs::DirEntry& e) { return !e.is_folder; });
    // The selection holds exactly one path, and the fallback gives the files probe a target even
    // in an empty tab.
    out.files = ShellSelection{{file != tab.entries.end() ? file->path : own_executable}};
  }
  const bool sample_folder = !fs::is_welcome_location(tab.location) && !fs::is_tag_location(tab.location) &&
                             !fs::is_preview_location(tab.location);
  if (!background_known && sample_folder) out.background = ShellFolder{tab.location};
  return out;
}

std::vector<ShellMenuProbe> start_shell_menu_session(
    const ShellMenuProbeTargets& targets,
    const std::function<std::optional<ShellMenuLink>(ShellMenuTarget)>& start) {
  std::vector<ShellMenuProbe> probes;
  const auto add = [&](const std::optional<ShellMenuTarget>& target, store::MenuKind kind) {
    if (!target) return;
    std::vector<std::string> sample = probe_sample_paths(*target);
    // The target is copied, as `targets` is const.
    if (std::optional<ShellMenuLink> link = start(*target)) {
      probes.push_back(ShellMenuProbe{.kind = kind, .sample = std::move(sample), .link = std::move(*link)});
    }
  };
  add(targets.files, store::MenuKind::files);
  add(targets.background, store::MenuKind::background);
  return probes;
}

bool take_probe_replies(std::vector<ShellMenuProbe>& probes, std::vector<ProbedMenu>& read) {
  const std::size_t before = read.size();
  std::erase_if(probes, [&](ShellMenuProbe& probe) {
    std::optional<ShellMenuReply> reply = probe.link.try_take_reply();
    if (!reply) return false;
    // The sample is moved out only once a reply is there, so probes that stay keep theirs.
    read.push_back(ProbedMenu{.kind = probe.kind, .sample = std::move(probe.sample), .items = std::move(reply->items)});
    return true;
  });
  // `read` may already hold earlier results, so growth is tested, not emptiness.
  return read.size() != before;
}

}  // namespace quorin::ui
