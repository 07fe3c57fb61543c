/*
 * Switches between pages by the index that a tab and its page share. Awake binds the tabs and
 * gives the buttons their click sound, inactive pages included; ShowPage then swaps, fades and
 * moves the marker.
 */
#include "devtools/gallery/Gallery.h"

#include "engine/motion/TweenShortcuts.h"
#include "engine/ui/graphics/AlphaGroup.h"

namespace sprout {
namespace {

constexpr float PageSeconds = 0.25f;

}  // namespace

void Gallery::Awake() {
  for (const Ref<Button>& button : GetNode().GetComponentsInChildren<Button>(Search::IncludeInactive)) {
    button->Clicked.Add(_click.Get(), &SoundSource::Play);
  }
  for (size_t index = 0; index < _tabs.size(); ++index) {
    _tabs[index]->Clicked.Add(this, [this, index] { ShowPage(index); });
  }
  // The other pages are left as they are, so the layout must have them inactive.
  _pages.at(_firstPage)->SetActive(true);
}

void Gallery::ShowPage(size_t index) {
  const Ref<Node> page = _pages.at(index);
  // Tapping the current tab does not replay the fade.
  if (page->IsActiveSelf()) return;
  for (const Ref<Node>& other : _pages) {
    other->SetActive(other == page);
  }
  const Ref<AlphaGroup> fade = page->GetOrAddComponent<AlphaGroup>();
  Tween::KillAllOf(fade.Get());
  fade->SetAlpha(0);
  TweenAlpha(fade, 1, PageSeconds);

  // Only x follows the tab; the marker keeps its height.
  const Vec2 behindTab{_tabs[index]->GetNode().AnchoredPosition().x, _marker->AnchoredPosition().y};
  Tween::KillAllOf(_marker.Get());
  TweenAnchoredPosition(_marker, behindTab, PageSeconds).WithEase(Ease::OutBack);
}

}  // namespace sprout
