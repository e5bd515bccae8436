#include "interpreter/text_output.h"

#include <array>
#include <optional>

#include "core/cp1252.h"
#include "database/int_messages.h"
#include "database/objects.h"

namespace fw {
namespace {

// Only ASCII letters spell an article, so folding their case needs no code page table.
constexpr std::array<std::string_view, 3> kArticles = {"A", "AN", "SOME"};

// The name a placeholder stands for, or nothing when no object has these words. Looked up once
// per message: nothing can move or rename an object while one message is built.
class Placeholder {
 public:
  Placeholder(const MGameObject& objects, Id noun, Id adjective)
      : objects_(objects), noun_(noun), adjective_(adjective) {}

  const std::optional<std::string_view>& Name() {
    if (!looked_up_) {
      looked_up_ = true;
      const Id number = objects_.FindObjectByWords(noun_, adjective_);
      const GameObject* object = number == kNotFound ? nullptr : objects_.ObjectByNumber(number);
      if (object != nullptr) name_ = NameWithoutArticle(object->ShortName);
    }
    return name_;
  }

 private:
  const MGameObject& objects_;
  Id noun_;
  Id adjective_;
  bool looked_up_ = false;
  std::optional<std::string_view> name_;
};

}  // namespace

std::string_view NameWithoutArticle(std::string_view short_name) {
  const std::size_t blank = short_name.find(' ');
  if (blank == std::string_view::npos) return short_name;
  const std::string_view first = short_name.substr(0, blank);
  for (std::string_view article : kArticles) {
    if (EqualsIgnoringAsciiCase(first, article)) return short_name.substr(blank + 1);
  }
  return short_name;
}

// Built in one pass over the stored text, so a name that itself holds "_" or "&" is never
// substituted again.
std::string SubstituteObjectNames(const PlayContext& ctx, std::string_view text) {
  const MGameObject& objects = ctx.project.objects;
  Placeholder first(objects, ctx.Noun1(), ctx.Adjective1());
  Placeholder second(objects, ctx.Noun2(), ctx.Adjective2());
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    Placeholder* placeholder = c == '_' ? &first : c == '&' ? &second : nullptr;
    if (placeholder != nullptr && placeholder->Name()) {
      out += *placeholder->Name();
    } else {
      out += c;
    }
  }
  return out;
}

// The stored text is read in place; the not-found text holds no placeholder.
void DoIntMess(PlayContext& ctx, Id number) {
  const MGameIntMessage& messages = ctx.project.int_messages;
  const std::size_t pos = messages.IndexOf(number);
  ctx.screen.AddText(pos == kNotFound ? MessageNotFoundText(number)
                                      : SubstituteObjectNames(ctx, messages.MessageAt(pos)->text),
                     true);
}

}  // namespace fw
