#pragma once

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "text/c_handles.h"

namespace quorin::text {

// A font fontconfig offers for a request, with the characters it covers.
struct FontCandidate {
  std::string file;
  int index = 0;  // face index in a collection, named instance in the high 16 bits
  std::string family;
  FcCharSetPtr charset;
};

// The system font database as fontconfig sees it: one configuration loaded
// when the catalog is made (FONTCONFIG_FILE is honoured then) and the
// questions the text engine asks of it.
class FontCatalog {
 public:
  // `locale` is a BCP 47 tag; it steers fontconfig's choice between regional
  // forms (the Chinese, Japanese and Korean variants of one family).
  static std::expected<FontCatalog, std::string> load(std::string_view locale);

  // The family fontconfig resolves a name (usually a generic such as
  // "sans-serif" or "monospace") to; empty when nothing matches.
  std::string resolve_family(std::string_view name) const;

  // Whether some face lists this family name, ASCII case ignored.
  bool has_family(std::string_view name);

  // Every family name of every face as fontconfig gives it, sorted by
  // bytes, each once.
  std::vector<std::string> family_names();

  // The CSS weights of the upright faces of a family (name compared ASCII
  // case-insensitively), ascending, without duplicates.
  std::vector<std::uint16_t> upright_weights(std::string_view family);

  // The fonts to try, best first, for text at this weight: the best face of
  // each installed family in the given order, then fontconfig's fallback
  // order for the first family (keeping only fonts that add characters).
  std::vector<FontCandidate> fallback_fonts(std::span<const std::string> families, std::uint16_t weight) const;

 private:
  struct FaceRecord {
    std::vector<std::string> families;  // ASCII-lowered
    std::uint16_t weight = 0;           // 0 when unknown (a variable range)
    bool upright = true;
  };

  FontCatalog(FcConfigPtr config, std::string lang) : config_(std::move(config)), lang_(std::move(lang)) {}
  void list_faces();
  FcPatternPtr request(std::span<const std::string> families, std::uint16_t weight) const;

  FcConfigPtr config_;
  std::string lang_;  // fontconfig's form of the locale
  bool listed_ = false;
  std::vector<FaceRecord> faces_;
  std::unordered_set<std::string> family_names_;  // ASCII-lowered
  std::vector<std::string> display_names_;         // as given, sorted, unique
};

}  // namespace quorin::text
