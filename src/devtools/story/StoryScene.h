#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/tables/RofRows.h"
#include "story/dialogue/CharacterTable.h"

namespace sprout {

// The developer scene `story`: plays a sample story, written into the scene, through the real dialogue panel, and
// the opening cutscene.
class StoryScene : public Component {
 protected:
  void Start() override;

 private:
  void OnTap(std::string_view buttonName, Callback<> action);

  // The sample story's lines, in the table's shape; the first line that has a tag starts it.
  std::vector<RofStoryRow> _lines;
  std::shared_ptr<CharacterTable> _characters;

  FIELDS_DERIVED(StoryScene, Component, _lines, (_characters, Required))
};

}  // namespace sprout
