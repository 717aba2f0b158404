/*
 * Compares the two preview caches with their budgets, hands the figures to the memory overlay and,
 * while notices are on, turns pressure into activity entries. window_watch_memory gathers one set
 * of figures for both uses. The armed flags outlive the call, one in the run and one in the UI
 * state.
 */
#include "ui/window/frame/memory_watch.h"

#include "gpu/texture_cache.h"
#include "ops/jobs/record_activity.h"
#include "platform/process/process_memory.h"
#include "preview/text/text_preview_cache.h"
#include "store/settings/derived_settings.h"
#include "store/settings/settings_table.h"

namespace quorin::ui {

namespace {

void check_one(store::ActivityKind kind, const CacheUse& use, bool& armed) {
  const gpu::NoticeCheck check = gpu::cache_notice_check(armed, use.used, use.budget);
  // Stored before the early return, since a check that does not fire may still change the flag.
  armed = check.armed;
  if (!check.fire) return;
  ops::ActivityPayload payload;
  // Bytes become whole MiB, rounded down: 536870912 is recorded as 512.
  payload.extra = use.budget >> 20;
  ops::record_activity(kind, 1, 0, std::move(payload));
}

}  // namespace

void check_cache_notices(const CacheUse& textures, bool& textures_armed, const CacheUse& text, bool& text_armed) {
  check_one(store::ActivityKind::mem_gpu, textures, textures_armed);
  check_one(store::ActivityKind::mem_text, text, text_armed);
}

void window_watch_memory(FrameRun& run) {
  const bool shown = store::show_memory();
  const bool notify = store::mem_limit_notify();
  // With both settings off the step still runs while the overlay has lines, so that
  // memory_overlay_rows gets the chance to clear them.
  if (!shown && !notify && run.ui.top_layer.memory.lines.empty()) return;
  // No renderer yet holds no textures.
  const gpu::TextureCache* cache = run.renderer != nullptr ? run.renderer->texture_cache() : nullptr;
  const CacheUse textures{cache != nullptr ? cache->total() : 0, store::gpu_texture_budget()};
  const CacheUse text{preview::text_cache_bytes(run.ui.preview), store::text_cache_budget()};
  const MemoryFigures figures{.preview_used = textures.used,
                              .preview_budget = textures.budget,
                              .text_used = text.used,
                              .text_budget = text.budget,
                              .process_resident = shown ? platform::resident_memory_bytes() : std::nullopt};
  memory_overlay_rows(run.ui.top_layer.memory, shown, figures, run.tab_context.shape_label);
  if (notify) check_cache_notices(textures, run.texture_notice_armed, text, run.ui.text_cache_notice_armed);
}

}  // namespace quorin::ui
