/*
 * Plays a stack of page images, each with its own material, as one riffling turn that ends on the
 * target page. Start builds the stack, then PlayTransition starts a routine that feeds one growing
 * progress to the pages through UpdatePagesShader. While no routine runs, Update writes progress 0
 * instead, so there is one writer at a time and changes to tilt, angle or size show at rest too.
 */
#include "ui/effects/book/BookTranstitionEffect.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/flow/Waits.h"

namespace sprout {
namespace {

constexpr float PageStagger = 0.12f;
constexpr float FullProgress = 1.8f;
constexpr float StartScale = 0.8f;
constexpr float GrowsUntil = 0.5f;
constexpr float GrowRate = 5;
constexpr float SettleRate = 3;

}  // namespace

void BookTranstitionEffect::Start() {
  InitializePages();
  if (playOnStart) PlayTransition();
}

void BookTranstitionEffect::Update() {
  if (!IsPlaying()) UpdatePagesShader(0);
}

void BookTranstitionEffect::InitializePages() {
  for (const auto& child : GetNode().Children()) {
    child->Destroy();
  }
  // The materials go with their pages, since UpdatePagesShader takes a page's delay from its place
  // in this list.
  _pageMaterials.clear();
  AddPage("TargetPage", targetPageSprite)->GetNode().SetAsFirstSibling();
  for (int index = 0; index < pageCount; ++index) {
    // Inserting at 1 keeps the target page at the bottom. With three pages the children end up as
    // target, 2, 1, 0, so the cover is drawn last, on top.
    const Ref<Image> page = AddPage(fmt::format("FlipPage_{}", index), index == 0 ? coverSprite : blankPageSprite);
    // Each lies beneath the one before, which turns earlier.
    page->GetNode().SetSiblingIndex(1);
    // Each page needs a copy of its own, as one shared material could hold only one `_Progress`.
    page->SetMaterial(flipMaterialSource->Copy());
    if (blankPageSprite) page->GetMaterial()->SetTexture("_BackTex", blankPageSprite->Texture);
    _pageMaterials.push_back(page->GetMaterial());
  }
  UpdatePagesShader(0);
}

Ref<Image> BookTranstitionEffect::AddPage(std::string name, std::shared_ptr<Sprite> sprite) {
  const Ref<Node> node = Node::Create(std::move(name), GetNode());
  node->SetPlacement(Placement::Fill());
  const Ref<Image> image = node->AddComponent<Image>();
  image->SetSprite(std::move(sprite));
  image->SetTakesTouches(false);
  return image;
}

void BookTranstitionEffect::UpdatePagesShader(float globalProgress) {
  for (size_t index = 0; index < _pageMaterials.size(); ++index) {
    Material& material = *_pageMaterials[index];
    // Page 3 runs 0.36 behind the first, so its value is negative until its turn comes. With eight
    // pages the last one gets 1.8 - 0.84 = 0.96 at the end.
    material.SetFloat("_Progress", globalProgress - PageStagger * float(index));
    material.SetFloat("_Angle", flipDirectionAngle);
    material.SetFloat("_Width", GetNode().Size().x);
    material.SetFloat("_TiltX", bookTilt.x);
    material.SetFloat("_TiltY", bookTilt.y);
  }
}

void BookTranstitionEffect::PlayTransition() {
  if (!IsPlaying()) _playing = StartRoutine(Transition());
}

Routine BookTranstitionEffect::Transition() {
  GetNode().SetLocalScale(Vec3(StartScale));
  // Needs a `flipSpeed` above 0 to end. At 1.5 per second the riffle takes 1.2 seconds.
  for (float progress = 0; progress < FullProgress;) {
    progress += Time::Delta() * flipSpeed;
    // Covers a share of the gap that is left, so growth slows down: a frame of 0.02 seconds takes
    // 0.8 to 0.82.
    if (progress < GrowsUntil) GetNode().SetLocalScale(Lerp(GetNode().LocalScale(), Vec3(1), Time::Delta() * GrowRate));
    UpdatePagesShader(progress);
    co_await NextFrame();
  }
  // Kept apart because `bookTilt` itself is overwritten below, and each step must start from the
  // same tilt.
  const Vec2 tilt = bookTilt;
  for (float settled = 0; settled < 1;) {
    settled += Time::Delta() * SettleRate;
    bookTilt = Lerp(tilt, Vec2(0), settled);
    UpdatePagesShader(FullProgress);
    co_await NextFrame();
  }
  Log::Info("翻页完成");
}

}  // namespace sprout
