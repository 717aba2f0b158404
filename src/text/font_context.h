#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/face_id.h"

namespace quorin::text {

class FontCatalog;
class FaceTable;
class FallbackChain;
class ShapeCache;
struct ShapingScratch;

struct FontContextOptions {
  // BCP 47 tag of the user's first preferred language: it picks regional
  // forms of fonts (Chinese, Japanese, Korean) and the line-breaking rules.
  std::string locale = "en-US";
  // Families tried right after the family a text asks for, before
  // fontconfig's own fallback order.
  std::vector<std::string> fallback_families;
  // The family emoji spans are set in.
  std::string emoji_family = "Noto Color Emoji";
  // How many shaped layouts the cache keeps (up to twice this many, briefly).
  std::size_t shape_cache_capacity = 8192;
};

// The font collection and the shaping caches: created once, lent to every
// shaping call. Single-threaded: it belongs to the UI thread.
class FontContext {
 public:
  static std::expected<FontContext, std::string> create(FontContextOptions options = {});

  FontContext(FontContext&&) noexcept;
  FontContext& operator=(FontContext&&) noexcept;
  ~FontContext();

  // The families generic sans-serif and monospace text is set in. They start
  // as the families fontconfig resolves the generic names to.
  const std::string& sans_family() const;
  const std::string& monospace_family() const;
  const std::string& emoji_family() const;
  // Each change bumps the generation; setting the same name changes nothing.
  void set_sans_family(std::string family);
  void set_monospace_family(std::string family);

  // Grows whenever something that shaped layouts depend on changes (a family,
  // the UI weight): layouts cached under an older generation are not reused.
  std::uint64_t generation() const;
  void bump_generation();

  // The family that sans-serif text had when this was first asked: the
  // start-up family that the UI font returns to when the configured one is
  // missing.
  const std::string& default_sans_family();

  // The faces shaped glyphs refer to.
  const FaceTable& faces() const;

  // For the shaping code.
  FontCatalog& catalog();
  FaceTable& faces();
  FallbackChain& fallback_chain(const std::string& family, std::uint16_t weight, bool emoji);
  ShapeCache& shape_cache();
  const ShapeCache& shape_cache() const;
  ShapingScratch& scratch();
  const std::string& locale() const;

 private:
  struct State;
  explicit FontContext(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace quorin::text
