/*
 * Writes a language template that parse_language_file can read back once it is filled in.
 * language_template_text puts the notes first, then the two name keys, the plain texts and the
 * counted texts, passing each value through escape_toml_string. Names come from the given sources
 * and so may reflect an override or a pack, while the texts themselves come from the built-in
 * tables.
 */
#include "i18n/language_template.h"

#include <array>
#include <cstddef>

#include "base/app_version.h"
#include "i18n/builtin_tables.h"

namespace quorin::i18n {

namespace {

// Must keep the order of PluralForms, since one index serves both arrays.
constexpr std::array<std::string_view, 5> kCategoryNames = {"one", "two", "few", "many", "other"};
constexpr std::size_t kOtherForm = 4;

// The notes above the keys, around the lines naming the language and the
// version (appended as they are: no text of a language file ever passes
// through a formatter).
constexpr std::string_view kTitle =
    "# ── quorin 界面文案模板 / UI string template ──────────────────────────\n"
    "#\n";

// Each line of the notes is blank or starts with "#", because the parser would reject the whole
// file over anything else. The backslashes are doubled for C++ and come out single in the
// template.
constexpr std::string_view kHeader =
    "#\n"
    "# 本文件是生成物，key 集与该版本一一对应。**不要增删 key**——多出来的 key\n"
    "# 会被忽略，缺的 key 自动回落内置文案。\n"
    "# Generated file; its key set matches this exact build. Do not add or remove keys.\n"
    "#\n"
    "# 用法 / How to use\n"
    "#   1. 把本文件改名为 <语言标签>.toml（如 ko.toml），留在同一个文件夹里。\n"
    "#      Rename this file to <language-tag>.toml (e.g. ko.toml), keep it in this folder.\n"
    "#   2. 翻译等号右边的值，重启 quorin 即生效。\n"
    "#      Translate the values on the right of `=`, then restart quorin.\n"
    "#   3. 可以只翻一部分——没翻的 key 自动回落内置文案，不会出现空白。\n"
    "#      Partial files are fine: untranslated keys fall back to the built-in text.\n"
    "#\n"
    "# 规则 / Rules\n"
    "#   · 值必须用双引号包裹；只支持 \\\" \\\\ \\n \\t 四种转义。\n"
    "#     Values must be double-quoted; only \\\" \\\\ \\n \\t are valid escapes.\n"
    "#   · {…} 是占位符，由程序填值：名字不能改、不能多，位置可以随语序移动。\n"
    "#     {…} are placeholders filled in by the program: never rename or add them,\n"
    "#     but you may move them to fit your word order.\n"
    "#   · 只支持整行注释（以 # 开头）。行尾注释会被当成文本的一部分。\n"
    "#     Only whole-line comments (starting with #). No trailing comments.\n"
    "#   · 一行写不下不要换行——用 \\n 表示换行符。\n"
    "#     No multi-line strings; use \\n for a line break.\n"
    "#\n"
    "\n"
    "# 这门语言自己的名字，显示在语言选择器里——写 \"한국어\" 而不是 \"Korean\"。\n"
    "# The language's own name, as shown in the language picker.\n";

constexpr std::string_view kEnglishNameNote =
    "# 这门语言的**英文**名，显示在选择器里当后缀——\"한국어 (Korean)\"。界面正跑在一门\n"
    "# 看不懂的语言上时，这是找回自己那一行的唯一抓手。不写就退化成文件名。\n"
    "# The language's English name, shown as a suffix in the picker. Falls back to the\n"
    "# file name if omitted.\n";

constexpr std::string_view kPluralNote =
    "\n"
    "# ── 复数 / Plurals ────────────────────────────────────────────────────\n"
    "# 后缀是 CLDR 分类：one / two / few / many / other。`.other` 必填（它是所有\n"
    "# 未声明分类的兜底槽），其余按你的语言需要多少加多少——英语只要 one 和 other，\n"
    "# 俄语还要 few 和 many，中文/日文/韩文只要 other。\n"
    "# Suffixes are CLDR plural categories. `.other` is required; add the others\n"
    "# only if your language distinguishes them.\n";

// The key is written as it is and must already fit the parser's key rules; only the value is
// escaped.
void append_assignment(std::string& out, std::string_view key, std::string_view value) {
  out += key;
  out += " = \"";
  out += escape_toml_string(value);
  out += "\"\n";
}

// The built-in tables of a language: a pack (which has none) and an
// unknown number read English's.
std::size_t table_index(Language language) {
  return language.kind == LanguageKind::Custom ? 0 : static_cast<std::size_t>(language.kind);
}

}  // namespace

// The inverse of the escapes the parser resolves: a"b becomes a\"b, and a line break becomes \n,
// since a raw one would end the assignment in the middle of its value.
std::string escape_toml_string(std::string_view text) {
  std::string out;
  // Just a first guess, as every escaped character takes two bytes.
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      default: out += c; break;
    }
  }
  return out;
}

std::string language_template_name(Language language, const TextSources& sources) {
  // For German this is "de.template.toml". The ".template" part keeps read_language_files from
  // loading the export before someone renames it.
  return std::string(language_code(language, sources)) + ".template.toml";
}

std::string language_template_text(Language language, const TextSources& sources) {
  const std::size_t table = table_index(language);
  std::string out(kTitle);
  out += "# 底本 / Source text : ";
  out += language_own_name(language, sources);
  out += " (";
  out += language_code(language, sources);
  out += ")\n# 生成自 / Generated : quorin ";
  out += base::kAppVersion;
  out += '\n';
  out += kHeader;
  // For a pack these are its own names, even though the texts below are English.
  append_assignment(out, "lang_self_name", language_own_name(language, sources));
  out += '\n';
  out += kEnglishNameNote;
  append_assignment(out, "lang_english_name", language_english_name(language, sources));
  out += '\n';
  // Overrides are not consulted here, so the template shows the built-in wording even while an
  // override is in use.
  const auto& texts = kBuiltinTexts.at(table);
  for (std::size_t id = 0; id < kTextCount; ++id) append_assignment(out, kTextKeys[id], texts[id]);
  out += kPluralNote;
  const auto& plurals = kBuiltinPlurals.at(table);
  for (std::size_t id = 0; id < kPluralTextCount; ++id) {
    const PluralForms& forms = plurals[id];
    for (std::size_t form = 0; form < kOtherForm; ++form) {
      // A form equal to "other" adds nothing and is left out. With "file" for one and "files" for
      // the remaining four, only the .one and .other lines are written.
      if (forms[form] == forms[kOtherForm]) continue;
      append_assignment(out, std::string(kPluralKeys[id]) + "." + std::string(kCategoryNames[form]), forms[form]);
    }
    // Written for every counted text, so a text whose forms are all alike still gets exactly one
    // line.
    append_assignment(out, std::string(kPluralKeys[id]) + ".other", forms[kOtherForm]);
  }
  return out;
}

}  // namespace quorin::i18n
