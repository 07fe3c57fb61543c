#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/fields/Fields.h"
#include "engine/render/Sprite.h"

namespace sprout {

// One speaker of the stories.
struct CharacterConfigItem {
  int ID = 0;
  std::string Name;
  // The full figure the dialogue shows beside the speaker's lines.
  std::shared_ptr<Sprite> StandIcon;
  // For whoever edits the table; the game never reads it.
  std::string Remark;

  FIELDS(CharacterConfigItem, ID, Name, StandIcon, Remark)
};

// The speakers, loaded from "Config/ScriptObject/CharacterTable.asset".
class CharacterTable : public Asset {
 public:
  static constexpr std::string_view AssetPath = "Config/ScriptObject/CharacterTable.asset";

  // Null for an unknown id.
  const CharacterConfigItem* GetCharacterConfig(int id);
  // Null, with a warning, for an unknown id.
  std::shared_ptr<Sprite> GetCharacterSprite(int id);
  std::vector<int> GetAllCharacterIds();

  std::vector<CharacterConfigItem> _characterList;
  FIELDS(CharacterTable, _characterList)

 private:
  // Built on the first lookup; a repeated id is warned of, and the later item wins.
  void BuildDictionary();

  std::optional<std::map<int, size_t>> _characterDict;
  std::vector<int> _idOrder;
};

}  // namespace sprout
