#pragma once

// A system item's label may name the things it acts on ("Compress
// “report.txt”"), so it changes with the selection. A template replaces
// those names with U+FFFC and so gives the item one identity for every
// selection.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::store {

// The slot character of a template (U+FFFC), as UTF-8.
inline constexpr std::string_view kLabelSlot = "\xEF\xBF\xBC";

// The texts a label may hold for these targets: each target's file name
// and stem, the first target's folder name and, for several targets, their
// count. Texts of one character are left out (the count excepted);
// longest first, then by bytes, no duplicates.
std::vector<std::string> label_fillers(std::span<const std::string> targets);

// The label with every bounded occurrence of each filler (in the given
// order) replaced by the slot; none when nothing was replaced.
std::optional<std::string> make_label_template(std::string_view label, std::span<const std::string> fillers);

// Whether a label without slots fits the template, each slot standing for
// at least one character.
bool template_matches(std::string_view tmpl, std::string_view label);

// Among the given identities, the template that fits `label` with the most
// fixed characters (the later on a tie); none when no template fits.
std::optional<std::string> best_template_for_label(std::span<const std::string> identities, std::string_view label);

}  // namespace quorin::store
