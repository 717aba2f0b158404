/*
 * Draws a UI frame with seven pipelines and their atlases, either into a texture or into a window.
 * A frame is prepared (missing objects built, coordinates scaled, glyphs resolved), turned into
 * instance records, then uploaded and encoded as one render pass. For a window with a history, the
 * frame is compared with the last one, and only the changed boxes are redrawn on a kept canvas
 * that is then copied to the surface. The records, ranges and quads are members shared by these
 * steps, so the steps must run in that order.
 */
#include "gpu/ui_renderer.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "base/fatal.h"
#include "gpu/damage_cull.h"
#include "gpu/glyph_shader.h"
#include "shaders/curve_frag.h"
#include "shaders/curve_vert.h"
#include "shaders/flat_frag.h"
#include "shaders/preview_frag.h"
#include "shaders/preview_vert.h"
#include "shaders/rect_frag.h"
#include "shaders/rect_vert.h"
#include "shaders/textured_frag.h"
#include "shaders/textured_vert.h"

namespace quorin::gpu {

namespace {

template <class T>
std::span<const std::byte> bytes_of(const std::vector<T>& v) {
  // The span borrows the vector's storage and is invalid once the vector grows or is swapped.
  return std::as_bytes(std::span(v));
}

// A pipeline drawing shapes from their instance records alone.
UiPipelineDesc shape_desc(const char* name, std::span<const std::uint32_t> vertex,
                          std::span<const std::uint32_t> fragment, std::uint64_t capacity, TextureFormat format,
                          BlendMode blend = BlendMode::Alpha) {
  // The texture layout stays null, so the pipeline gets the uniform group alone and is bound
  // without a texture group.
  UiPipelineDesc desc;
  desc.name = name;
  desc.vertex_spirv = vertex;
  desc.fragment_spirv = fragment;
  desc.initial_capacity = capacity;
  desc.color_format = format;
  desc.blend = blend;
  return desc;
}

UiPipelineDesc textured_desc(const char* name, const std::shared_ptr<BindGroupLayout>& layout,
                             std::uint64_t capacity, TextureFormat format) {
  UiPipelineDesc desc;
  desc.name = name;
  desc.vertex_spirv = shaders::kTexturedVert;
  desc.fragment_spirv = shaders::kTexturedFrag;
  desc.texture_layout = layout;
  desc.initial_capacity = capacity;
  desc.color_format = format;
  return desc;
}

// A step that needs an atlas built earlier in the order always finds it.
template <class T>
T& built(std::optional<T>& member) {
  // A missing member here means the build order in ensure was broken or ensure has not run, so the
  // program stops rather than reading an empty optional.
  if (!member) base::fatal("renderer member used before it was built");
  return *member;
}

}  // namespace

UiRenderer::UiRenderer(Device& device, RendererConfig config) : device_(device), config_(std::move(config)) {}

void UiRenderer::mark(std::string_view label) const {
  // The hook is optional; without one the startup marks cost nothing more than this test.
  if (config_.startup_mark) config_.startup_mark(label);
}

UiPipeline& UiRenderer::rect_pipeline(RectPipe pipe) {
  // Dereferences without a check, so ensure must have succeeded before.
  switch (pipe) {
    case RectPipe::Flat: return *flat_;
    case RectPipe::Box: return *rect_;
    case RectPipe::Curve: break;
  }
  return *curve_;
}

const UiPipeline* UiRenderer::pipeline(std::string_view name) const {
  for (const auto* p : {&rect_, &flat_, &curve_, &glyph_, &color_glyph_, &icon_, &preview_}) {
    // Pipelines not built yet are skipped, so before the first frame each name gives null.
    if (*p && (*p)->name == name) return &**p;
  }
  return nullptr;
}

// Builds whatever is missing, in dependency order, and returns at the first error. Members already
// built stay, so the next call resumes at the one that failed, and once everything exists a call
// is only a row of tests. The format is read only when a pipeline is built.
std::expected<void, Error> UiRenderer::ensure(TextureFormat format) {
  // Stores a made object in its optional or passes the error on, leaving the optional empty so
  // that a later call tries again.
  const auto set = [](auto& member, auto made) -> std::expected<void, Error> {
    if (!made) return std::unexpected(made.error());
    member.emplace(std::move(*made));
    return {};
  };
  if (!rect_) {
    mark("rect_renderer: build start");
    const auto desc = shape_desc("rect", shaders::kRectVert, shaders::kRectFrag, 1024, format);
    if (auto r = set(rect_, create_ui_pipeline(device_, desc)); !r) return r;
  }
  if (!flat_) {
    const auto desc = shape_desc("flat-rect", shaders::kRectVert, shaders::kFlatFrag, 256, format, BlendMode::None);
    if (auto r = set(flat_, create_ui_pipeline(device_, desc)); !r) return r;
  }
  if (!curve_) {
    const auto desc = shape_desc("curve", shaders::kCurveVert, shaders::kCurveFrag, 64, format);
    if (auto r = set(curve_, create_ui_pipeline(device_, desc)); !r) return r;
    mark("rect_renderer: build done");
  }
  if (!glyph_atlas_) {
    if (auto r = set(glyph_atlas_, create_glyph_atlas(device_, "glyph", 2048, TextureFormat::R8Unorm, false)); !r) return r;
  }
  if (!glyph_) {
    mark("glyph_renderer: build start");
    // The glyph shader is made against the atlas's bind group layout, which is why the atlas has
    // to exist first.
    if (auto r = set(glyph_, select_glyph_shader(device_, format, built(glyph_atlas_).gpu.layout, config_.mask_gamma)); !r) {
      return r;
    }
    mark("glyph_renderer: build done");
  }
  if (!color_atlas_) {
    if (auto r = set(color_atlas_, create_glyph_atlas(device_, "color-glyph", 1024, TextureFormat::Rgba8Unorm, true)); !r) {
      return r;
    }
  }
  if (!color_glyph_) {
    mark("color_glyph_renderer: build start");
    auto desc = textured_desc("color-glyph", built(color_atlas_).gpu.layout, 64, format);
    if (auto r = set(color_glyph_, create_ui_pipeline(device_, desc)); !r) return r;
    mark("color_glyph_renderer: build done");
  }
  if (!icon_atlas_) {
    auto atlas = create_glyph_atlas(device_, "icon", IconAtlas::kSide, TextureFormat::Rgba8Unorm, true);
    if (!atlas) return std::unexpected(atlas.error());
    // Built by hand instead of through set, because the icon atlas wraps a glyph atlas together
    // with the icon source.
    icon_atlas_.emplace(std::move(*atlas), config_.icon_source);
  }
  if (!icon_) {
    mark("icon_renderer: build start");
    auto desc = textured_desc("icon", built(icon_atlas_).atlas().gpu.layout, 512, format);
    if (auto r = set(icon_, create_ui_pipeline(device_, desc)); !r) return r;
    mark("icon_renderer: build done");
  }
  if (!preview_) {
    auto layout = create_texture_layout(device_, "preview-tex-bgl");
    if (!layout) return std::unexpected(layout.error());
    auto sampler = device_.create_sampler({"preview-sampler", FilterMode::Linear});
    if (!sampler) return std::unexpected(sampler.error());
    UiPipelineDesc desc;
    desc.name = "preview";
    desc.vertex_spirv = shaders::kPreviewVert;
    desc.fragment_spirv = shaders::kPreviewFrag;
    desc.texture_layout = *layout;
    desc.initial_capacity = 8;
    desc.color_format = format;
    if (auto r = set(preview_, create_ui_pipeline(device_, desc)); !r) return r;
    // These are stored after the pipeline succeeded and nothing below can fail. A set preview_
    // therefore implies that the layout, the sampler and the texture cache are there too, which
    // the upload methods rely on.
    preview_layout_ = *layout;
    preview_sampler_ = *sampler;
    texture_cache_.emplace(config_.texture_budget);
  }
  return {};
}

void UiRenderer::release_previews(const std::vector<std::uint64_t>& keys) {
  // Dropping the bind group releases the texture once no frame uses it.
  for (std::uint64_t key : keys) {
    preview_groups_.erase(key);
    // Without an upload serial the key's fingerprint falls back to 0, so its quads no longer
    // compare equal to those drawn with the picture.
    texture_uploads_.erase(key);
  }
}

std::expected<std::vector<std::uint64_t>, Error> UiRenderer::upload_preview_texture(
    std::uint64_t key, std::uint32_t width, std::uint32_t height, std::span<const std::uint8_t> rgba) {
  if (!preview_) return std::unexpected(Error{"no preview renderer"});
  // A buffer of any other size than width × height × 4 is not this picture.
  if (width == 0 || height == 0 || rgba.size() != std::uint64_t{width} * height * 4) {
    return std::unexpected(Error{"preview picture with no pixels"});
  }
  // Each upload makes a new texture, even for a key already held, so frames in flight keep reading
  // the old one.
  auto texture = device_.create_texture(
      {"preview-tex", width, height, TextureFormat::Rgba8Unorm, TextureUsage::Sampled | TextureUsage::CopyDst});
  if (!texture) return std::unexpected(texture.error());
  device_.queue().write_texture(**texture, {0, 0, width, height},
                                std::as_bytes(rgba.first(std::size_t{width} * height * 4)), width * 4);
  auto group = device_.create_bind_group(
      {"preview", preview_layout_, {{0, {}, *texture, {}}, {1, {}, {}, preview_sampler_}}});
  if (!group) return std::unexpected(group.error());
  // The group is recorded before the cache hears of the key, so every key the cache evicts below
  // has its entries in place to be released.
  preview_groups_[key] = *group;
  // The serial rises with each upload. It feeds texture_fingerprint, which is how a new picture in
  // an unchanged rectangle is seen as a change.
  texture_uploads_[key] = ++upload_serial_;
  // The cost is counted as four bytes per pixel: a 512 × 256 picture counts 524288 bytes.
  auto evicted = texture_cache_->insert(key, std::uint64_t{width} * height * 4);
  release_previews(evicted);
  return evicted;
}

std::vector<std::uint64_t> UiRenderer::set_texture_budget(std::uint64_t budget) {
  // Before ensure has built the cache there is nothing to evict, and the budget given here is not
  // kept; the cache starts with the one in the config.
  if (!texture_cache_) return {};
  auto evicted = texture_cache_->set_budget(budget);
  release_previews(evicted);
  return evicted;
}

std::expected<void, Error> UiRenderer::upload_playback_texture(std::uint64_t key, std::uint32_t width,
                                                               std::uint32_t height,
                                                               std::span<const std::uint8_t> rgba) {
  if (!preview_) return std::unexpected(Error{"no preview renderer"});
  // The product is taken in 64 bits: 65536 × 65536 × 4 would wrap to 0 in 32 bits and let an empty
  // buffer pass.
  if (width == 0 || height == 0 || rgba.size() != std::uint64_t{width} * height * 4) {
    return std::unexpected(Error{"playback picture with no pixels"});
  }
  auto found = playback_.find(key);
  // A picture of the same size is written into the existing texture, so steady playback creates no
  // GPU objects per picture. A first picture or a new size gets its own texture and group.
  if (found == playback_.end() || found->second.width != width || found->second.height != height) {
    auto texture = device_.create_texture({"preview-playback-tex", width, height, TextureFormat::Rgba8Unorm,
                                           TextureUsage::Sampled | TextureUsage::CopyDst});
    if (!texture) return std::unexpected(texture.error());
    auto group = device_.create_bind_group(
        {"preview-playback", preview_layout_, {{0, {}, *texture, {}}, {1, {}, {}, preview_sampler_}}});
    if (!group) return std::unexpected(group.error());
    found = playback_.insert_or_assign(key, PlaybackTexture{*group, *texture, width, height}).first;
  }
  device_.queue().write_texture(*found->second.texture, {0, 0, width, height}, std::as_bytes(rgba), width * 4);
  // The texture and its group may be the same objects as before, so the serial is what marks the
  // quads as changed.
  texture_uploads_[key] = ++upload_serial_;
  return {};
}

void UiRenderer::release_playback_textures(std::span<const std::uint64_t> keys) {
  for (const std::uint64_t key : keys) {
    // Playback textures are not entered in the texture cache, so its budget never evicts them;
    // they stay until released here.
    playback_.erase(key);
    texture_uploads_.erase(key);
  }
}

void UiRenderer::ensure_icons(std::span<const IconPictureKey> needed, std::uint32_t size, bool flat_folder_icons) {
  // Stops the program if no ensure has built the icon atlas yet.
  built(icon_atlas_).ensure_icons(device_.queue(), needed, size, flat_folder_icons);
}

std::expected<FrameOutcome, Error> UiRenderer::prepare(FrameDrawData& frame, const FrameSettings& settings,
                                                       TextureFormat format) {
  if (auto built_ok = ensure(format); !built_ok) return std::unexpected(built_ok.error());
  FrameOutcome outcome;
  outcome.next_repaint =
      next_repaint_time(frame.earliest_repaint, std::chrono::system_clock::now(), std::chrono::steady_clock::now());
  // Scaling changes the frame in place and comes before resolving, so the glyphs and all records
  // made later use device pixels.
  scale_frame_to_device(frame, settings.scale);
  resolver_.check_settings(settings.glyphs, *glyph_atlas_);
  outcome.atlas_reset =
      resolver_.resolve(frame, settings.faces, *glyph_atlas_, *color_atlas_, device_.queue(), glyphs_);
  return outcome;
}

std::expected<FrameOutcome, Error> UiRenderer::render(FrameDrawData&& frame, const FrameSettings& settings,
                                                      Texture& target) {
  auto outcome = prepare(frame, settings, target.format());
  if (!outcome) return outcome;
  build_records(frame, *outcome);
  // With full damage and no second texture the frame is cleared and drawn straight into the
  // target; no window history is read or changed.
  if (auto done = encode(frame, settings, target, Damage{.full = true, .rects = {}, .scroll = {}}, nullptr); !done) {
    return std::unexpected(done.error());
  }
  outcome->drawn = true;
  device_.poll();
  return outcome;
}

std::expected<FrameOutcome, Error> UiRenderer::render(FrameDrawData&& frame, const FrameSettings& settings,
                                                      WindowTarget& window) {
  // Preparing comes before the surface is asked for a texture, so an error here returns with none
  // acquired.
  auto outcome = prepare(frame, settings, window.config.format);
  if (!outcome) return outcome;
  const auto wait_start = std::chrono::steady_clock::now();
  SurfaceFrame acquired = window.surface.acquire();
  // A good status alone is not enough; the texture has to be there as well.
  const auto usable = [](const SurfaceFrame& f) {
    return f.texture && (f.status == SurfaceStatus::Success || f.status == SurfaceStatus::Suboptimal);
  };
  // An occluded window is left alone, since configuring it again would not give it anything to
  // draw into.
  if (!usable(acquired) && acquired.status != SurfaceStatus::Occluded) {
    // Timeout, outdated, lost or anything else: configure once more and
    // ask once more.
    if (window.surface.configure(device_, window.config)) acquired = window.surface.acquire();
  }
  // The wait covers the second attempt as well, including the configuring.
  outcome->surface_wait = std::chrono::steady_clock::now() - wait_start;
  if (!usable(acquired)) {
    // Not an error: the outcome returns with drawn left as it was and a later try is scheduled.
    // The records are not built, so the texture cache does not advance by a frame that was not
    // shown.
    schedule_redraw_retry(window.retry, window.occluded, std::chrono::steady_clock::now());
    return outcome;
  }
  reset_redraw_retry(window.retry);
  build_records(frame, *outcome);
  std::vector<PixelRect> changed;  // empty: all of it
  // The retained path ends in a copy from the canvas to the surface, so it needs a surface texture
  // that accepts copies. Otherwise the whole frame is drawn directly.
  if (window.history && acquired.takes_copies) {
    auto drawn = draw_retained(frame, settings, *window.history, *acquired.texture, *outcome);
    if (!drawn) return std::unexpected(drawn.error());
    changed = std::move(*drawn);
  } else if (auto done = encode(frame, settings, *acquired.texture, Damage{.full = true, .rects = {}, .scroll = {}}, nullptr); !done) {
    return std::unexpected(done.error());
  }
  // Called after the frame's commands are submitted and right before presenting.
  if (window.pre_present) window.pre_present();
  window.surface.present(changed);
  outcome->drawn = true;
  device_.poll();
  return outcome;
}

std::expected<std::vector<PixelRect>, Error> UiRenderer::draw_retained(const FrameDrawData& frame,
                                                                      const FrameSettings& settings,
                                                                      FrameHistory& history, Texture& shown,
                                                                      FrameOutcome& outcome) {
  // Gathers what the kept pixels depend on besides the quads, such as the atlas reset counts: the
  // same quad can refer to other atlas contents after a reset. It is stored in the history once
  // the frame is encoded.
  const FrameBasis basis{.clear = settings.clear,
                         .width = shown.width(),
                         .height = shown.height(),
                         .format = shown.format(),
                         .glyphs = settings.glyphs,
                         .grey_resets = glyph_atlas_->resets,
                         .color_resets = color_atlas_->resets,
                         .icon_generation = icon_atlas_->generation()};
  if (!history.canvas || history.device != &device_ || history.canvas->width() != basis.width || history.canvas->height() != basis.height ||
      history.canvas->format() != basis.format) {
    // A new canvas holds nothing of the last frame, so the history must not be used for a partial
    // redraw. Clearing the flag before the creation keeps this true if that fails.
    history.valid = false;
    auto canvas = device_.create_texture({"window-canvas", basis.width, basis.height, basis.format,
                                          TextureUsage::RenderAttachment | TextureUsage::CopySrc |
                                              TextureUsage::CopyDst});
    if (!canvas) return std::unexpected(canvas.error());
    history.canvas = std::move(*canvas);
    history.device = &device_;
  }
  // Has to run before cull_to, which drops records: the history needs the quads of the whole
  // frame, or the next comparison would see the culled ones as new.
  collect_quads(frame);
  const Damage damage = frame_damage(history, basis, quads_);
  if (!damage.full) cull_to(frame, damage.rects);
  Texture* scratch = nullptr;
  if (damage.scroll) {
    // The scratch is sized by the area the pixels move to.
    auto made = scroll_scratch(damage.scroll->to(), basis.format);
    if (!made) return std::unexpected(made.error());
    scratch = *made;
    outcome.scrolled = true;
  }
  // A failed frame leaves the canvas in an unknown state.
  history.valid = false;
  if (auto done = encode(frame, settings, *history.canvas, damage, &shown, scratch); !done) {
    return std::unexpected(done.error());
  }
  // Swapping hands the old list's storage to quads_, which collect_quads clears and fills again
  // next frame.
  history.quads.swap(quads_);
  history.basis = basis;
  history.valid = true;
  // An empty list tells present that all of the surface changed. A set show_whole asks for that
  // once, and the exchange clears it when a partial frame answers it.
  if (damage.full || std::exchange(history.show_whole, false)) return std::vector<PixelRect>{};
  std::vector<PixelRect> changed = damage.rects;
  // The moved area was filled by a copy, not by the changed boxes, so it is reported separately.
  if (damage.scroll) changed.push_back(damage.scroll->to());
  // Nothing changed: one pixel stands for "none", as an empty list means all.
  if (changed.empty()) changed.push_back({0, 0, 1, 1});
  return changed;
}

std::expected<void, Error> UiRenderer::upload(UiPipeline& pipeline, std::span<const std::byte> bytes,
                                              std::uint64_t count, std::uint32_t width, std::uint32_t height) {
  write_uniforms(pipeline, device_.queue(), width, height);
  // Growing replaces the buffer by an empty one, so it must come before the records are written.
  if (auto grown = grow_instance_buffer(pipeline, device_, count); !grown) return grown;
  write_instances(pipeline, device_.queue(), bytes);
  return {};
}

void UiRenderer::build_records(const FrameDrawData& frame, FrameOutcome& outcome) {
  build_rect_records(frame, rect_records_);
  build_icon_records(frame, icon_atlas_->entries(), static_cast<float>(IconAtlas::kSide), icon_records_, icon_ranges_);
  // The cache's frame advances before the preview records consult it, and eviction waits until
  // they are built.
  texture_cache_->next_frame();
  build_preview_records(frame, *texture_cache_, preview_records_, preview_draws_);
  outcome.evicted_keys = texture_cache_->evict();
  // A texture evicted here may still be named by a draw record of this frame; draw_segments finds
  // no group for it and skips that draw.
  release_previews(outcome.evicted_keys);
}

std::uint64_t UiRenderer::texture_fingerprint(std::uint64_t key) const {
  const auto found = texture_uploads_.find(key);
  // Zero stands for a key with no upload. For one key, two different serials always give two
  // different results, because the multiplied key is the same on both sides of the exclusive or.
  return found == texture_uploads_.end() ? 0 : (key * 0x9E3779B97F4A7C15ull) ^ found->second;
}

void UiRenderer::collect_quads(const FrameDrawData& frame) {
  // The same walk as the drawing, so the quads come in draw order.
  // The rectangle pipelines' kinds come first, one per pipeline.
  enum : std::uint64_t { kFirstRect = 1, kPreview = kFirstRect + kRectPipes, kIcon, kGlyph, kColorGlyph };
  // Kinds start at 1. With three rectangle pipelines they are 1 to 3, followed by 4 for previews,
  // 5 for icons, 6 for grey glyphs and 7 for colour glyphs.
  const auto rect_kind = [](RectPipe pipe) { return kFirstRect + static_cast<std::uint64_t>(pipe); };
  quads_.clear();
  std::size_t preview_draw = 0;
  for (std::size_t i = 0; i < frame.segments.size(); ++i) {
    const DrawSegment& segment = frame.segments[i];
    // segment_runs holds the start of each segment's runs plus a final end. With {0, 2, 2, 5},
    // segment 0 has runs 0 and 1, segment 1 has none and segment 2 has runs 2 to 4.
    for (std::uint32_t run = rect_records_.segment_runs[i]; run < rect_records_.segment_runs[i + 1]; ++run) {
      const RectRun& r = rect_records_.runs[run];
      add_drawn_quads(quads_, bytes_of(rect_records_.of(r.pipe)), r.first, r.end, segment.clip, {rect_kind(r.pipe), 0});
    }
    // The cursor moves on across segments instead of restarting, so the preview draws must be
    // sorted by segment; one out of order would stop the walk there.
    for (; preview_draw < preview_draws_.size() && preview_draws_[preview_draw].segment == i; ++preview_draw) {
      const PreviewDrawRecord& d = preview_draws_[preview_draw];
      add_drawn_quads(quads_, bytes_of(preview_records_), d.first, d.end, d.clip,
                      {kPreview, texture_fingerprint(d.texture_key)}, offsetof(PreviewInstance, rot));
    }
    const auto add = [&](const std::vector<TexturedQuad>& records, const std::vector<QuadRange>& ranges,
                         std::uint64_t pipeline) {
      // A range list may be shorter than the segment list; segments beyond its end have no quads
      // of that kind.
      if (i < ranges.size()) add_drawn_quads(quads_, bytes_of(records), ranges[i].first, ranges[i].end, ranges[i].clip, {pipeline, 0});
    };
    add(icon_records_, icon_ranges_, kIcon);
    add(glyphs_.grey, glyphs_.grey_ranges, kGlyph);
    add(glyphs_.color, glyphs_.color_ranges, kColorGlyph);
  }
}

std::expected<Texture*, Error> UiRenderer::scroll_scratch(const PixelRect& area, TextureFormat format) {
  Texture* kept = scroll_scratch_.get();
  // A larger scratch is fine, since the copies use only its top left part.
  if (kept && kept->format() == format && kept->width() >= area.width && kept->height() >= area.height) return kept;
  // Neither side shrinks: a kept 800 × 100 texture and an area of 400 × 300 give 800 × 300.
  // Alternating wide and tall scrolls therefore settle on one texture.
  const std::uint32_t width = std::max(area.width, kept ? kept->width() : 0);
  const std::uint32_t height = std::max(area.height, kept ? kept->height() : 0);
  auto made = device_.create_texture({"scroll-scratch", width, height, format, TextureUsage::CopySrc | TextureUsage::CopyDst});
  if (!made) return std::unexpected(made.error());
  scroll_scratch_ = std::move(*made);
  return scroll_scratch_.get();
}

void UiRenderer::cull_to(const FrameDrawData& frame, std::span<const PixelRect> boxes) {
  RectRecords& rects = rect_records_;
  std::array<std::vector<RectRecords::Record>, kRectPipes> kept;
  // Testing i + 1 avoids the wrap below zero that size() - 1 would have on an empty table.
  for (std::size_t i = 0; i + 1 < rects.segment_runs.size(); ++i) {
    for (std::uint32_t run = rects.segment_runs[i]; run < rects.segment_runs[i + 1]; ++run) {
      RectRun& r = rects.runs[run];
      keep_reaching(rects.of(r.pipe), r.first, r.end, frame.segments[i].clip, boxes,
                    kept[static_cast<std::size_t>(r.pipe)]);
    }
  }
  // Swapped in only after the loop, because later runs still read from the old records. From here
  // on the run ranges must index the shortened lists.
  rects.records.swap(kept);
  keep_reaching(icon_records_, icon_ranges_, boxes);
  keep_reaching(preview_records_, preview_draws_, boxes, offsetof(PreviewInstance, rot));
  keep_reaching(glyphs_.grey, glyphs_.grey_ranges, boxes);
  keep_reaching(glyphs_.color, glyphs_.color_ranges, boxes);
}

std::expected<void, Error> UiRenderer::encode(const FrameDrawData& frame, const FrameSettings& settings,
                                              Texture& target, const Damage& damage, Texture* shown,
                                              Texture* scroll_scratch) {
  const std::uint32_t w = target.width(), h = target.height();
  // A changed box starts from the background, drawn as a flat box.
  auto& flat_records = rect_records_.of(RectPipe::Flat);
  // The background boxes go behind the frame's own flat records, so the existing run ranges stay
  // valid. With 40 flat records and 3 boxes, the boxes sit at 40, 41 and 42, and box k is drawn as
  // first_clear + k.
  const auto first_clear = static_cast<std::uint32_t>(flat_records.size());
  if (!damage.full) {
    for (const PixelRect& box : damage.rects) {
      flat_records.push_back({static_cast<float>(box.x), static_cast<float>(box.y),
                                    static_cast<float>(box.width), static_cast<float>(box.height),
                                    static_cast<float>(settings.clear.r), static_cast<float>(settings.clear.g),
                                    static_cast<float>(settings.clear.b), static_cast<float>(settings.clear.a), 0, 0,
                                    0, 0});
    }
  }
  // Uploaded after the boxes were appended, so they reach the GPU as well. All uploads come before
  // the pass is encoded, because growing a buffer after binding it would leave the pass with the
  // old one.
  for (const RectPipe pipe : {RectPipe::Flat, RectPipe::Box, RectPipe::Curve}) {
    const auto& records = rect_records_.of(pipe);
    if (auto r = upload(rect_pipeline(pipe), bytes_of(records), records.size(), w, h); !r) return r;
  }
  if (auto r = upload(*icon_, bytes_of(icon_records_), icon_records_.size(), w, h); !r) return r;
  if (auto r = upload(*preview_, bytes_of(preview_records_), preview_records_.size(), w, h); !r) return r;
  if (auto r = upload(*glyph_, bytes_of(glyphs_.grey), glyphs_.grey.size(), w, h); !r) return r;
  if (auto r = upload(*color_glyph_, bytes_of(glyphs_.color), glyphs_.color.size(), w, h); !r) return r;

  auto encoder = device_.create_command_encoder("ui-encoder");
  // The copies are recorded ahead of the pass: they move pixels of the last frame, and the changed
  // boxes are then drawn over the result.
  if (damage.scroll && scroll_scratch) {
    // A texture cannot be copied onto itself where the two areas overlap,
    // so the moved pixels wait in the scratch texture.
    const PixelRect from = damage.scroll->from(), to = damage.scroll->to();
    encoder->copy_area(target, from, *scroll_scratch, 0, 0);
    encoder->copy_area(*scroll_scratch, {0, 0, from.width, from.height}, target, to.x, to.y);
  }
  {
    // One pass for the whole frame: each pass ends in a barrier, which makes
    // a software rasteriser finish all binned work before going on.
    auto pass = encoder->begin_render_pass(
        {"ui-frame-pass", &target, damage.full ? LoadOp::Clear : LoadOp::Load, settings.clear});
    // A full frame was cleared by the pass itself, so it needs no background boxes. A partial one
    // loads the old pixels, which stay visible outside the boxes.
    if (damage.full) {
      draw_segments(*pass, frame, {0, 0, w, h});
    } else {
      for (std::uint32_t k = 0; k < damage.rects.size(); ++k) {
        const PixelRect& box = damage.rects[k];
        // The flat pipeline does not blend, so the background replaces the old pixels even when
        // the clear colour is translucent.
        bind_pipeline(*flat_, *pass, nullptr);
        draw_range(*pass, {box.x, box.y, box.width, box.height}, first_clear + k, first_clear + k + 1);
        // Everything in the box is drawn again from the background up. Where two boxes overlap,
        // the later one clears the shared part first, so translucent shapes are not blended twice.
        draw_segments(*pass, frame, box);
      }
    }
    pass->end();
  }
  // Recorded in the same encoder after the pass, so the surface receives the finished canvas in
  // one submission.
  if (shown) encoder->copy_texture(target, *shown);
  device_.queue().submit(std::move(encoder));
  return {};
}

// Draws all segments in order, each limited to the box. Within a segment the order is rectangles,
// previews, icons, grey glyphs, colour glyphs, so text lies on top. collect_quads walks the same
// way, and the two must stay in step.
void UiRenderer::draw_segments(RenderPass& pass, const FrameDrawData& frame, const PixelRect& box) {
  // Cuts a clip to the box: a clip from x 10 with width 100 and a box from x 50 with width 100
  // leave x 50 with width 60.
  const auto cut = [&](const ClipRect& clip) {
    const PixelRect inside = intersection({clip.x, clip.y, clip.width, clip.height}, box);
    return ClipRect{inside.x, inside.y, inside.width, inside.height};
  };
  std::size_t preview_draw = 0;
  for (std::size_t i = 0; i < frame.segments.size(); ++i) {
    const ClipRect clip = cut(frame.segments[i].clip);
    for (std::uint32_t run = rect_records_.segment_runs[i]; run < rect_records_.segment_runs[i + 1]; ++run) {
      const RectRun& r = rect_records_.runs[run];
      // Tested before binding, so a run outside the box costs no state changes; with many small
      // boxes most segments may end here.
      if (clip.width == 0 || clip.height == 0 || r.first >= r.end) continue;
      bind_pipeline(rect_pipeline(r.pipe), pass, nullptr);
      draw_range(pass, clip, r.first, r.end);
    }
    // The runs of previews of this segment, one per texture.
    for (; preview_draw < preview_draws_.size() && preview_draws_[preview_draw].segment == i; ++preview_draw) {
      const PreviewDrawRecord& d = preview_draws_[preview_draw];
      const BindGroup* group = nullptr;
      // Playback is looked up first, so a key with both a playback texture and a still preview
      // shows the playback.
      if (auto it = playback_.find(d.texture_key); it != playback_.end()) {
        group = it->second.group.get();
      } else if (auto found = preview_groups_.find(d.texture_key); found != preview_groups_.end()) {
        group = found->second.get();
      }
      // Not uploaded yet: shown once its texture arrives.
      const ClipRect preview_clip = cut(d.clip);
      if (group == nullptr || d.first >= d.end || preview_clip.width == 0 || preview_clip.height == 0) continue;
      bind_pipeline(*preview_, pass, group);
      draw_range(pass, preview_clip, d.first, d.end);
    }
    const auto draw_quads = [&](const UiPipeline& pipeline, const BindGroup& group, const std::vector<QuadRange>& ranges) {
      // As in collect_quads, the range list may end before the segments do.
      if (i >= ranges.size() || ranges[i].first >= ranges[i].end) return;
      const ClipRect quads_clip = cut(ranges[i].clip);
      if (quads_clip.width == 0 || quads_clip.height == 0) return;
      bind_pipeline(pipeline, pass, &group);
      draw_range(pass, quads_clip, ranges[i].first, ranges[i].end);
    };
    draw_quads(*icon_, *icon_atlas_->atlas().gpu.group, icon_ranges_);
    draw_quads(*glyph_, *glyph_atlas_->gpu.group, glyphs_.grey_ranges);
    draw_quads(*color_glyph_, *color_atlas_->gpu.group, glyphs_.color_ranges);
  }
}

}  // namespace quorin::gpu
