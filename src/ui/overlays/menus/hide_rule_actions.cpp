/*
 * Carries out the hide and unhide items of a file menu on two stored lists, the hide rules and the
 * hidden storage roots. Each action edits a copy of its list and hands it back to the store, whose
 * answer says whether anything changed. The write runs inside save_visibility_snapshot, and the
 * settings are marked changed only after a real change. Changes of the rules also record an
 * activity entry, changes of the storage list do not.
 */
#include "ui/overlays/menus/hide_rule_actions.h"

#include <algorithm>
#include <filesystem>

#include "base/text.h"
#include "fs/listing/hidden_rules.h"
#include "fs/locations/volume_roots.h"
#include "fs/tabs/navigation.h"
#include "ops/jobs/record_activity.h"
#include "store/config/path_lists.h"
#include "store/page_reset/visibility_undo_slot.h"
#include "store/settings/hide_rules.h"
#include "store/settings/settings_signals.h"

namespace quorin::ui {

namespace {

namespace sfs = std::filesystem;

struct NamedTarget {
  std::string name;
  std::string parent;  // empty: none
};

// Splits a path into its last component and the folder holding it: "/a/b" gives "b" and "/a", a
// bare "b" has an empty parent. "/" and paths ending in a slash have no file name and give none.
std::optional<NamedTarget> named(const std::string& target) {
  const sfs::path path(target);
  const std::string name = path.filename().string();
  if (name.empty()) return std::nullopt;
  const std::string parent = path.has_parent_path() && path.parent_path() != path ? path.parent_path().string() : "";
  return NamedTarget{name, parent};
}

void record(store::ActivityKind kind, std::uint64_t count, const std::string& name) {
  ops::ActivityPayload payload;
  // The detail is the name the toast and the activity panel say.
  payload.detail = name;
  payload.names = {name};
  ops::record_activity(kind, count, 0, std::move(payload));
}

// For "hide_ext" only the first target counts; for the other ids each target with a name gets a
// rule of its own, and nameless ones are skipped.
bool add_hide_rules(std::string_view id, const std::vector<std::string>& targets) {
  std::vector<store::HideRule> rules = store::hide_rules();
  const std::size_t before = rules.size();
  std::optional<NamedTarget> first = targets.empty() ? std::nullopt : named(targets.front());
  if (id == "hide_ext") {
    if (!first) return false;
    const std::string ext = sfs::path(first->name).extension().string();
    // The extension includes its dot, so a size under 2 means there is none or just a trailing
    // dot, and no pattern could be made from it. A name like ".profile" has no extension either.
    if (ext.size() < 2) return false;
    rules.push_back({.scope = 0, .folder = {}, .pattern = "*." + store::literal_hide_pattern(ext.substr(1)),
                     .show = false, .regex = false});
  } else {
    for (const std::string& target : targets) {
      const std::optional<NamedTarget> t = named(target);
      if (!t) continue;
      // Scope 0 applies everywhere, 1 in the rule's folder alone, 2 in that folder and below it,
      // as rule_covers reads them. A target without a parent has no folder to bind the rule to, so
      // it falls back to 0.
      std::uint8_t scope = id == "hide_only" ? 1 : 2;
      if (id == "hide_global" || t->parent.empty()) scope = 0;
      rules.push_back({.scope = scope, .folder = scope == 0 ? std::string() : t->parent,
                       .pattern = store::literal_hide_pattern(t->name), .show = false, .regex = false});
    }
  }
  if (!store::set_hide_rules(rules)) return false;
  // The count is taken from the stored list, not from the rules pushed: 10 before and 12 after
  // record 2. An equal count still records 1, since the store has reported a change.
  const std::size_t after = store::hide_rules().size();
  record(store::ActivityKind::rule_hide, after != before ? after - before : 1, first ? first->name : std::string());
  return true;
}

bool rule_covers(const store::HideRule& rule, const std::string& parent) {
  switch (rule.scope) {
    case 0: return true;
    // Each location lies at or under the other only when both are the same folder, so this is an
    // equality test.
    case 1: return fs::location_at_or_under(parent, rule.folder) && fs::location_at_or_under(rule.folder, parent);
    default: return fs::location_at_or_under(parent, rule.folder);
  }
}

bool unhide(const std::vector<std::string>& targets) {
  if (targets.empty()) return false;
  const std::optional<NamedTarget> t = named(targets.front());
  if (!t || t->parent.empty()) return false;
  const std::string literal = store::literal_hide_pattern(t->name);
  std::vector<store::HideRule> rules = store::hide_rules();
  // Show rules and regex rules stay. Case is ignored for ASCII letters, so a rule for "Build" goes
  // when "build" is unhidden. A matching rule of scope 0 or 2 is dropped whole, which lifts it for
  // other folders too.
  std::erase_if(rules, [&](const store::HideRule& r) {
    return !r.show && !r.regex && base::ascii_lower(r.pattern) == base::ascii_lower(literal) && rule_covers(r, t->parent);
  });
  bool changed = store::set_hide_rules(rules);
  // A wildcard rule may still hide it: a show rule for this name here wins.
  if (fs::is_rule_hidden(fs::hidden_rules_for(t->parent), t->name)) {
    // The list is read again so that the show rule is added to what the store holds after the
    // first write.
    rules = store::hide_rules();
    rules.push_back({.scope = 1, .folder = t->parent, .pattern = literal, .show = true, .regex = false});
    changed |= store::set_hide_rules(rules);
  }
  if (changed) record(store::ActivityKind::rule_show, 1, t->name);
  return changed;
}

}  // namespace

bool run_hide_rule_action(std::string_view id, const std::vector<std::string>& targets) {
  // What the lists were before is kept for the Undo of the toast.
  const bool changed = store::save_visibility_snapshot(
      [&] { return id == "unhide" ? unhide(targets) : add_hide_rules(id, targets); });
  // The rules live in config.ini: without this the change is lost at exit.
  if (changed) store::mark_settings_changed();
  return changed;
}

bool run_hidden_storage_action(std::string_view id, const std::vector<std::string>& targets) {
  const std::vector<std::string> roots = fs::list_volume_roots();
  std::vector<std::string> list = store::hidden_storage_list();
  const auto same = [](const std::string& a, const std::string& b) {
    return fs::location_at_or_under(a, b) && fs::location_at_or_under(b, a);
  };
  for (const std::string& target : targets) {
    // Targets that are not storage roots are passed over, so a mixed selection changes the list
    // only for its roots.
    if (!fs::is_volume_root(target, roots)) continue;
    const auto at = std::ranges::find_if(list, [&](const std::string& e) { return same(e, target); });
    if (id == "hide_storage" && at == list.end()) list.push_back(target);
    // The push above may invalidate `at`, but the id matches only one of the two branches, so the
    // iterator is not used after it.
    if (id == "unhide_storage" && at != list.end()) list.erase(at);
  }
  const bool changed = store::save_visibility_snapshot([&] { return store::set_hidden_storage(list); });
  if (changed) store::mark_settings_changed();
  return changed;
}

}  // namespace quorin::ui
