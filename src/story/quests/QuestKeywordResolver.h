#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/actions/ActionArgument.h"

namespace sprout {

struct QuestRuntimeData;

// Expands the keywords, written "[@Key]" or "[@Key:arguments]", in the texts of quests and others. Keys ignore letter
// case, and only brackets at the top level are expanded.
//
// A group of keywords is a type with a static DeclareKeywords(QuestKeywordResolver::Registrar&), registered once.
class QuestKeywordResolver {
 public:
  using Args = std::vector<ActionArgument>;
  // The quest may be null.
  using Handler = std::function<std::string(const QuestRuntimeData*, const Args&)>;

  class Registrar {
   public:
    // A blank key is skipped.
    void Keyword(std::string_view key, Handler handler);
    void Keyword(std::string_view key, std::function<std::string(const QuestRuntimeData*)> handler);
  };

  template <class T>
  static void RegisterFrom() {
    if (!MarkRegistered(typeid(T))) return;
    Registrar registrar;
    T::DeclareKeywords(registrar);
  }

  // `runtime` is the quest that the text belongs to, if any.
  static std::string Resolve(std::string_view raw, const QuestRuntimeData* runtime = nullptr);
  static bool HasKeyword(std::string_view key);

 private:
  static bool MarkRegistered(std::type_index type);
};

}  // namespace sprout
