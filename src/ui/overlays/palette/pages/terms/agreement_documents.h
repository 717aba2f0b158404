#pragma once

#include <string_view>

namespace quorin::ui {

// The legal texts the terms page shows, built into the program: plain UTF-8
// with light markup ("# " title, "## " headings, "- " bullets, "**" bold,
// "<!--" comment lines).
enum class AgreementDocument : unsigned char { user_agreement, privacy_policy, plugin_terms };

// The document in Simplified Chinese when `chinese`, else in English.
std::string_view agreement_document(AgreementDocument document, bool chinese);

}  // namespace quorin::ui
