#pragma once

// The GPU renderer shared by every window: six instanced-quad pipelines
// (flat and shaped rects, glyph, color-glyph, icon, preview), the glyph, colour-glyph and
// icon atlases and the preview textures. Built piece by piece on the first
// frame; it lives as long as the device it was made for.

#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "gpu/device.h"
#include "gpu/draw_list.h"
#include "gpu/frame_damage.h"
#include "gpu/frame_history.h"
#include "gpu/frame_records.h"
#include "gpu/glyph_atlas.h"
#include "gpu/glyph_resolver.h"
#include "gpu/icon_atlas.h"
#include "gpu/post_composition.h"
#include "gpu/rect_runs.h"
#include "gpu/redraw_retry.h"
#include "gpu/surface.h"
#include "gpu/texture_cache.h"
#include "gpu/ui_pipeline.h"

namespace quorin::gpu {

struct RendererConfig {
  std::uint64_t texture_budget = 160 * kMiB;
  SystemIconSource icon_source;
  // Start-up trace marks ("rect_renderer: build start", …).
  std::function<void(std::string_view)> startup_mark;
  bool mask_gamma = true;
};

// What one frame is drawn with besides its instances.
struct FrameSettings {
  ScaleParams scale;
  GlyphRasterSettings glyphs;
  ClearColor clear;
  const text::FaceTable* faces = nullptr;
};

// A window's surface and what the frame needs of the window.
struct WindowTarget {
  Surface& surface;
  const SurfaceConfiguration& config;
  RedrawRetry& retry;
  bool occluded = false;
  std::function<void()> pre_present;  // the window system's notice before presenting
  // The window's last frame: with one (and a surface that takes copies),
  // only what changed is drawn, into the kept picture, which is then shown.
  FrameHistory* history = nullptr;
};

struct FrameOutcome {
  bool drawn = false;
  // An atlas was emptied during the frame: every window must draw again.
  bool atlas_reset = false;
  // Preview textures dropped to stay within the budget; the windows forget
  // them, so they are asked for again when shown.
  std::vector<std::uint64_t> evicted_keys;
  std::optional<std::chrono::steady_clock::time_point> next_repaint;
  // How long the frame waited for the surface's texture.
  std::chrono::steady_clock::duration surface_wait{};
  // The kept picture's pixels under a clip were moved, the clip's quads
  // having all moved alike.
  bool scrolled = false;
};

// A texture shown by media playback: outside the budget, looked up first.
struct PlaybackTexture {
  std::shared_ptr<BindGroup> group;
  std::shared_ptr<Texture> texture;
  std::uint32_t width = 0, height = 0;
};

class UiRenderer {
 public:
  UiRenderer(Device& device, RendererConfig config);

  // Builds whatever is still missing, in the fixed order.
  std::expected<void, Error> ensure(TextureFormat format);

  // Scales the composed frame, resolves its glyphs, uploads and draws it
  // into an offscreen texture (which needs the RenderAttachment usage).
  std::expected<FrameOutcome, Error> render(FrameDrawData&& frame, const FrameSettings& settings, Texture& target);
  // The same into the window's next surface texture, then presents it. No
  // texture: nothing is drawn, and the window gets a retry deadline.
  std::expected<FrameOutcome, Error> render(FrameDrawData&& frame, const FrameSettings& settings,
                                            WindowTarget& window);

  // Makes the texture (RGBA, width × height) and its bind group for a
  // preview key and enters it in the cache; returns the keys evicted.
  std::expected<std::vector<std::uint64_t>, Error> upload_preview_texture(std::uint64_t key, std::uint32_t width,
                                                                          std::uint32_t height,
                                                                          std::span<const std::uint8_t> rgba);
  std::vector<std::uint64_t> set_texture_budget(std::uint64_t budget);
  // Writes a playback picture under its key: the texture is made anew only
  // when the key has none or one of another size. Playback textures stay
  // outside the budget until released.
  std::expected<void, Error> upload_playback_texture(std::uint64_t key, std::uint32_t width, std::uint32_t height,
                                                     std::span<const std::uint8_t> rgba);
  void release_playback_textures(std::span<const std::uint64_t> keys);

  // The file icons of the next frames (call before composing).
  void ensure_icons(std::span<const IconPictureKey> needed, std::uint32_t size, bool flat_folder_icons);

  // Where file-type pictures come from (the icon theme outside tests).
  const SystemIconSource& icon_source() const { return config_.icon_source; }
  GlyphAtlas* glyph_atlas() { return glyph_atlas_ ? &*glyph_atlas_ : nullptr; }
  GlyphAtlas* color_glyph_atlas() { return color_atlas_ ? &*color_atlas_ : nullptr; }
  IconAtlas* icon_atlas() { return icon_atlas_ ? &*icon_atlas_ : nullptr; }
  TextureCache* texture_cache() { return texture_cache_ ? &*texture_cache_ : nullptr; }
  std::unordered_map<std::uint64_t, PlaybackTexture>& playback_textures() { return playback_; }
  const UiPipeline* pipeline(std::string_view name) const;
  const GlyphResolver& glyph_resolver() const { return resolver_; }

 private:
  std::expected<FrameOutcome, Error> prepare(FrameDrawData& frame, const FrameSettings& settings,
                                             TextureFormat format);
  // The frame's records for every pipeline; previews past the budget go.
  void build_records(const FrameDrawData& frame, FrameOutcome& outcome);
  // What the records draw, in draw order, into `quads_`.
  void collect_quads(const FrameDrawData& frame);
  std::uint64_t texture_fingerprint(std::uint64_t key) const;
  // Keeps only the records that reach one of `boxes`, the rest being cut
  // away by the scissor anyway.
  void cull_to(const FrameDrawData& frame, std::span<const PixelRect> boxes);
  // A texture of `format` that holds `area`, made or grown when needed.
  std::expected<Texture*, Error> scroll_scratch(const PixelRect& area, TextureFormat format);
  // Moves the damage's scrolled pixels of `target` (through the scratch
  // texture), draws the damage into it (everything when full), then copies
  // it to `shown` when given.
  std::expected<void, Error> encode(const FrameDrawData& frame, const FrameSettings& settings, Texture& target,
                                    const Damage& damage, Texture* shown, Texture* scroll_scratch = nullptr);
  void draw_segments(RenderPass& pass, const FrameDrawData& frame, const PixelRect& box);
  // The built pipeline that draws rectangles of `pipe`.
  UiPipeline& rect_pipeline(RectPipe pipe);
  // Draws what changed into the window's kept picture and shows it; returns
  // the changed pixels for the presentation.
  std::expected<std::vector<PixelRect>, Error> draw_retained(const FrameDrawData& frame, const FrameSettings& settings,
                                                             FrameHistory& history, Texture& shown,
                                                             FrameOutcome& outcome);
  std::expected<void, Error> upload(UiPipeline& pipeline, std::span<const std::byte> bytes, std::uint64_t count,
                                    std::uint32_t width, std::uint32_t height);
  void release_previews(const std::vector<std::uint64_t>& keys);
  void mark(std::string_view label) const;

  Device& device_;
  RendererConfig config_;
  std::optional<UiPipeline> rect_, flat_, curve_, glyph_, color_glyph_, icon_, preview_;
  std::optional<GlyphAtlas> glyph_atlas_, color_atlas_;
  std::optional<IconAtlas> icon_atlas_;
  std::shared_ptr<BindGroupLayout> preview_layout_;
  std::shared_ptr<Sampler> preview_sampler_;
  std::unordered_map<std::uint64_t, std::shared_ptr<BindGroup>> preview_groups_;
  std::unordered_map<std::uint64_t, PlaybackTexture> playback_;
  std::optional<TextureCache> texture_cache_;
  GlyphResolver resolver_;

  // Rebuilt every frame; kept to reuse their memory.
  RectRecords rect_records_;
  std::vector<TexturedQuad> icon_records_;
  std::vector<QuadRange> icon_ranges_;
  std::vector<PreviewInstance> preview_records_;
  std::vector<PreviewDrawRecord> preview_draws_;
  ResolvedGlyphs glyphs_;
  std::vector<DrawnQuad> quads_;
  // The upload of each preview or playback texture key, so a quad drawn with
  // new pixels under an old key counts as changed.
  std::unordered_map<std::uint64_t, std::uint64_t> texture_uploads_;
  std::uint64_t upload_serial_ = 0;
  // Where the pixels of a scrolled area wait between their two copies; one
  // for every window, as the windows draw one after another.
  std::shared_ptr<Texture> scroll_scratch_;
};

}  // namespace quorin::gpu
