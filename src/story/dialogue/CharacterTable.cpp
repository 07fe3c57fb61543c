/*
 * Looks up story speakers by id through an index that is built from the list on first use.
 */
#include "story/dialogue/CharacterTable.h"

#include "engine/core/Log.h"

namespace sprout {

void CharacterTable::BuildDictionary() {
  // Built once: items added to _characterList after the first lookup are not found.
  if (_characterDict) return;
  _characterDict.emplace();
  _idOrder.clear();
  for (size_t i = 0; i < _characterList.size(); ++i) {
    const int id = _characterList[i].ID;
    // The map keeps positions in the list. For ids 1, 2, 1 it ends with 1 at position 2, while
    // _idOrder stays 1, 2.
    const auto [found, isNew] = _characterDict->insert_or_assign(id, i);
    if (isNew) {
      _idOrder.push_back(id);
    } else {
      Log::Warning("[CharacterTable] 发现重复的角色ID: {0}，将覆盖之前的配置", id);
    }
  }
}

const CharacterConfigItem* CharacterTable::GetCharacterConfig(int id) {
  BuildDictionary();
  const auto found = _characterDict->find(id);
  return found == _characterDict->end() ? nullptr : &_characterList[found->second];
}

std::shared_ptr<Sprite> CharacterTable::GetCharacterSprite(int id) {
  const CharacterConfigItem* item = GetCharacterConfig(id);
  if (!item) {
    Log::Warning("[CharacterTable] 未找到角色ID: {0} 对应的立绘", id);
    return nullptr;
  }
  return item->StandIcon;
}

std::vector<int> CharacterTable::GetAllCharacterIds() {
  BuildDictionary();
  return _idOrder;
}

}  // namespace sprout
