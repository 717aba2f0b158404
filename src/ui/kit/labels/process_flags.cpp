/*
 * Tests the language current at each call, caching nothing.
 */
#include "ui/kit/labels/process_flags.h"

#include "i18n/language.h"

namespace quorin::ui {

bool ui_language_is_not_zh() { return i18n::current_language().kind != i18n::LanguageKind::Zh; }

}  // namespace quorin::ui
