/*
 * Runs one search against the system's name index and sends the surviving records to the sink as
 * hits. Cheap checks of the input come first, then the availability state, which may cost a probe,
 * and only then the query. Each returned record must pass the name score, the roots and the hide
 * rules locally before it counts as a hit. A finished run reports one of three outcomes to the
 * diagnostics, whose guards are shared between searches and therefore locked.
 */
#include "fs/search/index_arm.h"

#include <algorithm>
#include <limits>

#include "base/exit_log.h"
#include "base/utf8.h"
#include "fs/listing/hidden_rules.h"
#include "fs/rows/name_match.h"
#include "fs/search/index_query.h"

namespace quorin::fs {

namespace {

// Without a flag the search cannot be cancelled. Relaxed order is enough, as the flag guards no
// other data read here.
bool cancelled(const IndexArmInput& in) { return in.cancel && in.cancel->load(std::memory_order_relaxed); }

std::string scope_text(bool global, std::size_t folders) {
  if (global) return "，范围：整机（未设 scope）";
  return "，范围：" + std::to_string(folders) + " 个目录";
}

// A path ending in a slash gives an empty name; the caller then uses the whole path.
std::string_view file_name_of(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The root keeps its slash: /a/b gives /a, /a gives /, and a path without a slash gives an empty
// parent.
std::string parent_of(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return {};
  return slash == 0 ? std::string("/") : std::string(path.substr(0, slash));
}

// Whether the index may be asked now, probing when its state says so.
bool index_usable(const IndexArmServices& s) {
  // A known good state costs nothing, and a first use probes at once. The two failed states fall
  // through to the re-probe below.
  switch (s.availability.state()) {
    case SpotlightState::Available:
      return true;
    case SpotlightState::NotProbed:
      return s.availability.probe(s.index) == SpotlightState::Available;
    case SpotlightState::IndexEmpty:
    case SpotlightState::NoAnswer:
      break;
  }
  // The claim comes first, so a refused claim skips the probe and the index counts as unusable for
  // this search.
  return s.availability.claim_reprobe(s.clock) && s.availability.probe(s.index) == SpotlightState::Available;
}

void run_arm(const IndexArmInput& in, const IndexArmServices& s) {
  if (!in.enabled || cancelled(in) || !in.filter) return;
  if (!in.global_scope && in.roots.empty()) return;
  const std::optional<IndexQuery> query = index_query_for(in.query, in.mode);
  if (!query) return;
  const std::vector<std::string> scope = in.global_scope ? std::vector<std::string>{} : index_scope(in.roots);
  // An empty scope is only meaningful for a global search, so a rooted one stops here.
  if (!in.global_scope && scope.empty()) return;
  if (!index_usable(s) || cancelled(in)) return;

  const base::SteadyTime start = s.clock.now();
  // Asks for four times the limit because the local checks drop records: a limit of 500 requests
  // 2000. A limit too large to multiply saturates instead of wrapping round. The cancel pointer is
  // borrowed from the input, which outlives the query.
  platform::NameIndexQuery ask{.max_results = in.limit > std::numeric_limits<std::size_t>::max() / 4 ? std::numeric_limits<std::size_t>::max() : in.limit * 4,
                               .deadline = kIndexQueryDeadline,
                               .cancel = in.cancel.get()};
  for (const std::string& pattern : query->patterns) ask.patterns.push_back(locate_glob(pattern));
  auto answer = s.index.query(ask);
  if (!answer) return;
  const auto ms = static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(s.clock.now() - start).count());
  if (cancelled(in)) return;

  FuzzyScratch scratch;
  std::size_t hits = 0;
  for (const platform::NameIndexRecord& record : answer->records) {
    // Tested before each record, so the hits never exceed the limit and a cancelled search stops
    // sending.
    if (cancelled(in) || hits >= in.limit) break;
    const std::string_view file_name = file_name_of(record.path);
    // The name is made valid UTF-8 for matching and display, while the hit keeps the record's path
    // as received.
    const std::string name = file_name.empty() ? record.path : base::utf8_lossy(file_name);
    const auto score = name_match_score(*in.filter, name, scratch);
    if (!score) continue;
    // The query above carries patterns but no folders, so this test is what confines hits to the
    // roots.
    if (!in.global_scope &&
        std::ranges::none_of(in.roots, [&](const std::string& root) { return path_at_or_below(record.path, root); })) {
      continue;
    }
    // Hide rules are resolved for the folder holding the record. A record without a parent skips
    // them.
    const std::string parent = parent_of(record.path);
    if (!parent.empty() && is_hidden(hidden_rules_from(in.hide_rules, in.visibility_mode, parent), name)) continue;
    ++hits;
    if (in.answered) in.answered->store(true, std::memory_order_release);
    in.sink.send(SearchHit{.path = record.path,
                           .name = name,
                           .modified = record.modified,
                           .size = record.is_folder ? 0 : record.size.value_or(0),
                           .score = *score,
                           .is_folder = record.is_folder});
  }
  // A cancelled run has partial counts, which would make the lines below misleading.
  if (cancelled(in)) return;
  const std::string scope_line = scope_text(in.global_scope, scope.size());
  // Separates an index that found nothing from records that were all dropped locally: total 12
  // with 0 hits goes to the second branch.
  if (answer->total == 0) {
    s.diagnostics.nothing_back(query->text, scope_line);
  } else if (hits == 0) {
    s.diagnostics.none_kept(query->text, answer->records.size());
  } else {
    s.diagnostics.first_hit(ms, answer->total, answer->records.size(), hits, scope_line);
  }
}

}  // namespace

// The flag is tested and set under one lock, so two searches cannot both log. The log callback
// runs after the lock is released and does not hold up other searches.
void IndexArmDiagnostics::nothing_back(const std::string& query, const std::string& scope_text) {
  {
    std::lock_guard lock(mutex_);
    if (nothing_back_logged_) return;
    nothing_back_logged_ = true;
  }
  log_("Spotlight 臂：对端一条都没给（不是没派，也不是被本地闸筛掉）——查询是「" + query + "」" + scope_text);
}

// Only a repeat of the latest query is suppressed: a, a, b, a logs three lines.
void IndexArmDiagnostics::none_kept(const std::string& query, std::size_t count) {
  {
    std::lock_guard lock(mutex_);
    if (last_none_kept_ == query) return;
    last_none_kept_ = query;
  }
  log_("Spotlight 臂：对端给了 " + std::to_string(count) + " 条，本地四道闸（范围/隐藏/软链/打分）之后一条不剩——查询是「" +
       query + "」");
}

void IndexArmDiagnostics::first_hit(std::uint64_t ms, std::size_t total, std::size_t count, std::size_t hits,
                                    const std::string& scope_text) {
  {
    std::lock_guard lock(mutex_);
    if (first_hit_logged_) return;
    first_hit_logged_ = true;
  }
  // Caps the logged total at the largest 32-bit value; the other counts are printed as they are.
  const std::uint64_t clamped = std::min<std::uint64_t>(total, std::numeric_limits<std::uint32_t>::max());
  log_("Spotlight 臂：首次命中——" + std::to_string(ms) + "ms，对端共 " + std::to_string(clamped) + " 条、给回 " +
       std::to_string(count) + " 条、本地留下 " + std::to_string(hits) + " 条" + scope_text);
}

IndexArmServices process_index_services() {
  // Deliberately never destroyed, so a search still running during process exit keeps a valid
  // reference. Sharing it makes the once-only lines once per process.
  static IndexArmDiagnostics& diagnostics =
      *new IndexArmDiagnostics([](std::string_view line) { base::diag_log(line); });
  return IndexArmServices{*process_name_index(), index_availability(), base::system_clock(), diagnostics};
}

// The early returns of run_arm all lead back here, which keeps the wake call in a single place,
// after the last hit was sent.
void search_spotlight(const IndexArmInput& input, const IndexArmServices& services) {
  run_arm(input, services);
  if (input.wake) input.wake();
}

}  // namespace quorin::fs
