#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/TypeName.h"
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
    explicit Registrar(std::string group) : _group(std::move(group)) {}
    // A blank key is skipped, and a handler that is empty is refused with an error.
    void Keyword(std::string_view key, Handler handler);
    void Keyword(std::string_view key, std::function<std::string(const QuestRuntimeData*)> handler);

   private:
    std::string _group;
  };

  template <class T>
  static void RegisterFrom() {
    if (!MarkRegistered(typeid(T))) return;
    Registrar registrar{std::string(TypeName<T>())};
    T::DeclareKeywords(registrar);
  }

  // `runtime` is the quest that the text belongs to, if any.
  static std::string Resolve(std::string_view raw, const QuestRuntimeData* runtime = nullptr);
  static bool HasKeyword(std::string_view key);

 private:
  static bool MarkRegistered(std::type_index type);
};

}  // namespace sprout
