/*
 * Draws small scenes and checks the result by sampled pixels and by the number of draw calls.
 * Tests build boxes, canvases, materials and passes through the fixture, call Shoot to render, and
 * then read PixelAt; those that need just the batching call RunFrames. Restyle and FunctionPass
 * let a test inject its own mesh changes and post-processing steps. Screen positions are measured
 * from the centre with y pointing up, in a space of 1080 by 1920 units.
 */
#include "engine/core/Screen.h"
#include "engine/core/Singletons.h"
#include "engine/host/Window.h"
#include "engine/render/FrameBatches.h"
#include "engine/render/PostPass.h"
#include "engine/render/Renderer.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "engine/ui/graphics/Mask.h"
#include "support/DrawingTest.h"

namespace sprout {
namespace {

using RendererTest = DrawingTest;

std::shared_ptr<Material> MaterialOf(std::string source) {
  return Material::Create(std::make_shared<Shader>(std::move(source)));
}

// Restyles every vertex, and may swap the material.
class Restyle : public MeshEffect {
 public:
  void ModifyMesh(Mesh& mesh) override { std::ranges::for_each(mesh.Vertices(), Change); }
  std::shared_ptr<Material> ModifyMaterial(std::shared_ptr<Material> material) override {
    // Without a replacement the given material passes through, so a test can change vertices
    // alone.
    return Replacement ? Replacement : material;
  }

  std::function<void(Vertex&)> Change = [](Vertex&) {};
  std::shared_ptr<Material> Replacement;
};

class FunctionPass : public PostPass {
 public:
  // Order belongs to the base class, so it is assigned in the body rather than in the initialiser
  // list.
  FunctionPass(int order, std::function<void(PostContext&)> body) : _body(std::move(body)) { Order = order; }
  bool IsOn() const override { return On; }
  void Run(PostContext& context) override { _body(context); }

  bool On = true;

 private:
  std::function<void(PostContext&)> _body;
};

TEST_F(RendererTest, BatchesWithoutAWindowAndWithoutDecoding) {
  bool decoded = false;
  // The pixels come from a callback, which must stay uncalled until Shoot needs them; batching can
  // work from the size alone.
  const auto texture = std::make_shared<Texture>(glm::ivec2(1), [&] {
    decoded = true;
    return Picture({1, 1}, Rgba::From(Green));
  });
  AddBox(White, {0, 0}, Vec2(100))->SetTexture(texture);
  RunFrames(2);
  EXPECT_EQ(Renderer::Get().DrawCalls(), 1);
  EXPECT_FALSE(Singletons::Find<Window>());
  EXPECT_FALSE(decoded);
  Shoot();
  EXPECT_THAT(PixelAt({0, 0}), LooksLike(Green));
}

TEST_F(RendererTest, SharesADrawCallBetweenTexturesUntilTheSlotsRunOut) {
  const auto shade = [](int index) { return Color{float(index) / 10, 0.5f, 1}; };
  const auto place = [](int index) { return Vec2(-500 + index * 100, 0); };
  // Runs one past the limit on purpose: the last texture finds no free slot and must open the
  // second draw call.
  for (int index = 0; index <= Batch::MaxTextures; ++index) {
    const auto texture = std::make_shared<Texture>(Picture({2, 2}, Rgba::From(shade(index))));
    AddBox(White, place(index), Vec2(80))->SetTexture(texture);
    // The small red boxes alternate between additive and normal, to show that neither the blending
    // nor a box without a texture splits the batch.
    AddBox(Red, place(index), Vec2(20))->SetAdditive(index % 2 == 0);
    RunFrames();
    EXPECT_EQ(Renderer::Get().DrawCalls(), index < Batch::MaxTextures ? 1 : 2);
  }
  Shoot();
  for (int index = 0; index <= Batch::MaxTextures; ++index) {
    // An offset of 30 lies outside the red box, which reaches 10 from the centre, but inside the
    // textured one, which reaches 40.
    EXPECT_THAT(PixelAt(place(index) + 30.0f), LooksLike(shade(index)));
    // Where the red box is additive, its red adds to the shade and saturates: 0.3 + 1 is clamped
    // to 1, while green stays at 0.5 and blue at 1.
    EXPECT_THAT(PixelAt(place(index)), LooksLike(index % 2 == 0 ? Color{1, 0.5f, 1} : Red));
  }
}

TEST_F(RendererTest, LeavesOutWhatCannotBeSeen) {
  // Each box is hidden for a different reason: off screen, transparent, disabled, under a fully
  // faded group, or outside a clip. The last spans 150 to 250, while its mask ends at 50.
  AddBox(Red, {2000, 0}, Vec2(100));
  AddBox(Red.WithAlpha(0), {0, 0}, Vec2(100));
  AddBox(Red, {0, 0}, Vec2(100))->SetEnabled(false);
  const Ref<Node> faded = AddNode({0, 0}, Vec2(100));
  faded->AddComponent<AlphaGroup>()->SetAlpha(0);
  AddBox(Red, {0, 0}, Vec2(100), faded);
  const Ref<Node> clip = AddNode({0, 0}, Vec2(100));
  clip->AddComponent<RectMask>();
  AddBox(Red, {200, 0}, Vec2(100), clip);
  RunFrames();
  EXPECT_EQ(Renderer::Get().DrawCalls(), 0);
}

TEST_F(RendererTest, TransparentPixelsLeaveNoFringe) {
  AddBox(White, {0, 0}, Vec2(400));
  const auto texture = MakeTexture({"w "});
  texture->SetSampling({});
  AddBox(White, {0, 0}, Vec2(200))->SetTexture(texture);
  Shoot();
  // The centre falls on the seam between the white pixel and the empty one. If the empty pixel's
  // colour leaked into the blend, the white behind would turn grey here.
  EXPECT_THAT(PixelAt({0, 0}), LooksLike(White));
}

TEST_F(RendererTest, FineDetailShownSmallAveragesOut) {
  Picture stripes({256, 256}, Rgba::From(Black));
  // One pixel in four is white, and since 256 divides by 4 this makes vertical stripes. Their
  // average is 0.25, with about five texture pixels to each screen pixel.
  for (size_t index = 0; index < stripes.Pixels().size(); index += 4) {
    stripes.Pixels()[index] = Rgba::From(White);
  }
  AddBox(White, {0, 0}, Vec2(100))->SetTexture(std::make_shared<Texture>(stripes));
  Shoot();
  for (float x = -20; x < 20; x += 2) {
    EXPECT_THAT(PixelAt({x, 0}), LooksLike({0.25f, 0.25f, 0.25f}));
  }
}

// The large copy reads only the full size, the small one the smaller levels, and both share a call.
TEST_F(RendererTest, ATextureDrawnLargeAndSmallInOneCallIsSharpWhereLargeAndAveragedWhereSmall) {
  Picture stripes({256, 256}, Rgba::From(Black));
  for (size_t index = 0; index < stripes.Pixels().size(); index += 4) {
    stripes.Pixels()[index] = Rgba::From(White);
  }
  const auto texture = std::make_shared<Texture>(stripes);
  AddBox(White, {0, -500}, Vec2(100))->SetTexture(texture);
  // At two units to a screen pixel, this shows each texture pixel two screen pixels wide, so the
  // stripes must stay distinct; the copy of 100 units squeezes 256 into 50.
  AddBox(White, {0, 500}, Vec2(1024))->SetTexture(texture);
  Shoot();
  EXPECT_EQ(Renderer::Get().DrawCalls(), 1);
  EXPECT_THAT(PixelAt({0, -500}), LooksLike({0.25f, 0.25f, 0.25f}));
  float darkest = 1, brightest = 0;
  // A stripe repeats every 4 texture pixels, which is 16 units at this size, so the loop crosses
  // exactly one period. The loose thresholds below leave room for filtering.
  for (float x = 0; x < 16; x += 2) {
    darkest = std::min(darkest, PixelAt({x, 500}).r);
    brightest = std::max(brightest, PixelAt({x, 500}).r);
  }
  EXPECT_LT(darkest, 0.1f);
  EXPECT_GT(brightest, 0.6f);
}

TEST_F(RendererTest, DrawsDistancesSharplyInOneBatchWithPicturesAndFollowsWrites) {
  const auto page = std::make_shared<Texture>(glm::ivec2(2, 2), TextureFormat::SingleChannel);
  // Fills the right column and leaves the left at zero, so the value rises from left to right
  // across the image.
  page->Write({1, 0, 1, 2}, std::array<uint8_t, 2>{255, 255});
  AddBox(White, {0, 600}, Vec2(100))->SetTexture(MakeTexture({"r"}));
  const Ref<Image> image = AddBox(Red, {0, 0}, Vec2(800));
  image->SetTexture(page);
  image->SetColor(Blue);
  // The image is blue, but the vertices are made green and keep their colour, so green pixels
  // below also prove that the tint did not overwrite them.
  image->GetNode().AddComponent<Restyle>()->Change = [](Vertex& vertex) {
    vertex.Mode = VertexMode::Distance;
    vertex.Edge = 0.75f;
    vertex.Color = Green;
    vertex.KeepsColor = true;
  };
  Shoot();
  EXPECT_EQ(Renderer::Get().DrawCalls(), 1);
  EXPECT_THAT(PixelAt({0, 600}), LooksLike(Red));
  // The texture pixel centres lie at -200 and 200, so the interpolated value reaches the edge of
  // 0.75 at -200 + 0.75 * 400 = 100. Samples 6 units to either side must already be fully out and
  // fully in.
  EXPECT_THAT(PixelAt({94, 300}), LooksLike(Black));
  EXPECT_THAT(PixelAt({106, 300}), LooksLike(Green));

  // Writes the top left pixel after the page has been drawn, so the next frame must pick up the
  // change. The bottom left stays empty.
  page->Write({0, 0, 1, 1}, std::array<uint8_t, 1>{255});
  Shoot();
  EXPECT_THAT(PixelAt({-300, 300}), LooksLike(Green));
  EXPECT_THAT(PixelAt({-300, -300}), LooksLike(Black));
}

TEST_F(RendererTest, Blends) {
  // Half-transparent red over grey 0.5. For the red channel, Normal gives 0.5 * 1 + 0.5 * 0.5 =
  // 0.75, Additive 0.5 + 0.5 = 1, and Screen 1 - 0.5 * 0.5 = 0.75. Multiply fades the source
  // towards white first, so green becomes 0.5 * 0.5 = 0.25. Replace ignores the grey and leaves
  // the red scaled by its alpha.
  const std::pair<Blending, Color> cases[] = {{Blending::Normal, {0.75f, 0.25f, 0.25f}},
                                              {Blending::Additive, {1, 0.5f, 0.5f}},
                                              {Blending::Multiply, {0.5f, 0.25f, 0.25f}},
                                              {Blending::Screen, {0.75f, 0.5f, 0.5f}},
                                              {Blending::Replace, {0.5f, 0, 0}}};
  AddBox({0.5f, 0.5f, 0.5f}, {0, 0}, Vec2(100));
  const auto material = std::make_shared<Material>();
  AddBox(Red.WithAlpha(0.5f), {0, 0}, Vec2(100))->SetMaterial(material);
  for (const auto& [blending, expected] : cases) {
    // The box keeps the same material throughout, so a changed blend mode must take effect on the
    // next frame.
    material->Blend = blending;
    Shoot();
    EXPECT_THAT(PixelAt({0, 0}), LooksLike(expected)) << EnumName(blending);
  }
}

TEST_F(RendererTest, AShaderReadsOwnValuesThenTheMaterialsThenTheGlobals) {
  const auto material = MaterialOf(R"(
    uniform float _Red;
    uniform highp vec4 _Green;  // a comment
    uniform sampler2D _Blue;
    vec4 Shade() { return vec4(_Red, _Green.g, texture(_Blue, RectUv).b, 1.0); })");
  EXPECT_TRUE(material->HasProperty("_Green"));
  // A prefix of a declared name must not count as a match.
  EXPECT_FALSE(material->HasProperty("_Gree"));
  material->SetFloat("_Red", 0.5f);
  Renderer::Get().Globals.SetFloat("_Red", 0.1f);
  // Blue above black, so the sample's height decides whether the global texture adds blue: y of 20
  // reads 1, y of -20 reads 0.
  Renderer::Get().Globals.SetTexture("_Blue", MakeTexture({"b", "k"}));
  const auto copy = material->Copy();
  // Set on the copy after copying, so the original must still read zero for green, as the middle
  // box shows.
  copy->SetColor("_Green", Green);
  AddBox(White, {-200, 0}, Vec2(100))->SetMaterial(copy);
  AddBox(White, {0, 0}, Vec2(100))->SetMaterial(material);
  const Ref<Image> own = AddBox(White, {200, 0}, Vec2(100));
  // The material arrives through the mesh effect, and the image's own value of 1 must still win
  // over the material's 0.5 and the global 0.1.
  own->GetNode().AddComponent<Restyle>()->Replacement = material;
  own->OwnShaderValues().SetFloat("_Red", 1);
  Shoot();
  EXPECT_THAT(PixelAt({-200, 20}), LooksLike({0.5f, 1, 1}));
  EXPECT_THAT(PixelAt({0, -20}), LooksLike({0.5f, 0, 0}));
  EXPECT_THAT(PixelAt({200, -20}), LooksLike(Red));
}

TEST_F(RendererTest, AShaderFindsItsSpriteWithinTheAtlas) {
  const auto atlas = MakeTexture({"rgbw"});
  // RectUv runs over the sprite, not the atlas, so mirroring must stay within each half: the first
  // swaps red and green, the second blue and white.
  const auto mirror = MaterialOf("vec4 Shade() { return MainAt(1.0 - RectUv); }");
  for (const int half : {0, 1}) {
    const Ref<Image> image = AddBox(White, {half * 200, 0}, Vec2(100));
    image->SetSprite(Sprite::Create(atlas, PixelRect{half * 2, 0, 2, 1}));
    image->SetMaterial(mirror);
  }
  Shoot();
  // This shader depends on where its sprite lies in the atlas, and that differs between the two
  // images, so they cannot share a call.
  EXPECT_EQ(Renderer::Get().DrawCalls(), 2);
  EXPECT_THAT(PixelAt({-25, 0}), LooksLike(Green));
  EXPECT_THAT(PixelAt({225, 0}), LooksLike(Blue));
}

// The parts of a plant, lit by one shader, are drawn by one call.
TEST_F(RendererTest, SpritesOfOneAtlasShareADrawCallWhenTheirShaderDoesNotAskWhereTheyLie) {
  const auto atlas = MakeTexture({"rgbw"});
  // Uses just the standard colour, with no reference to the sprite's rectangle, which is what
  // allows both sprites into one batch.
  const auto dim = MaterialOf("vec4 Shade() { vec4 c = Standard(); return vec4(c.rgb * 0.5, c.a); }");
  for (const int half : {0, 1}) {
    const Ref<Image> image = AddBox(White, {half * 200, 0}, Vec2(100));
    image->SetSprite(Sprite::Create(atlas, PixelRect{half * 2, 0, 2, 1}));
    image->SetMaterial(dim);
  }
  AddBox(White, {0, 200}, Vec2(100))->SetMaterial(MaterialOf("vec4 Shade() { return Standard(); }"));
  Shoot();
  EXPECT_EQ(Renderer::Get().DrawCalls(), 2) << "one for the atlas's sprites, one for the other material";
  EXPECT_THAT(PixelAt({-25, 0}), LooksLike({0.5f, 0, 0}));
  EXPECT_THAT(PixelAt({25, 0}), LooksLike({0, 0.5f, 0}));
  EXPECT_THAT(PixelAt({175, 0}), LooksLike({0, 0, 0.5f}));
  EXPECT_THAT(PixelAt({225, 0}), LooksLike({0.5f, 0.5f, 0.5f}));
}

TEST_F(RendererTest, ABrokenShaderIsReportedOnceAndDrawsPlainly) {
  AddBox(Green, {0, 0}, Vec2(100))->SetMaterial(MaterialOf("vec4 Shade() { return nonsense; }"));
  ExpectError("nonsense");
  Shoot();
  // Draws the broken shader a second time, with a single error expected for both frames.
  Shoot();
  EXPECT_THAT(PixelAt({0, 0}), LooksLike(Green));
}

TEST_F(RendererTest, PassesRunInOrderAndTouchOnlyTheLayersUpToTheirCamera) {
  const auto material = MaterialOf(R"(
    vec4 Shade() {
    #if PASS == 0
      return Standard().brga;
    #else
      return Standard() * vec4(1.0, 0.5, 1.0, 1.0);
    #endif
    })");
  const auto passOf = [&](int order, int pass) {
    // The inner lambda copies the shared material, so the pass keeps it alive. The pass number
    // selects the branch of the shader, and the frame serves as both source and target of the
    // blit.
    return std::make_shared<FunctionPass>(
        order, [=](PostContext& context) { context.Blit(context.Frame(), context.Frame(), material.get(), pass); });
  };
  AddBox(Red, {-200, 300}, Vec2(100), AddCanvas(DrawLayer::Game)->GetNode());
  const Ref<Node> mask = AddBox(Red, {0, 300}, Vec2(100))->GetNode();
  mask->AddComponent<Mask>()->SetShowsGraphic(false);
  // Far larger than its mask: if masking failed while passes are on, this box would also cover the
  // sample at -200.
  AddBox(Red, {0, 0}, Vec2(2000), mask);
  AddBox(Red, {200, 300}, Vec2(100), AddCanvas(DrawLayer::Overlay)->GetNode());
  // Added in reverse to show that Order decides. Swizzling turns red into green, then halving
  // gives 0.5; the other way round, halving would find no green and the result would be full
  // green.
  Camera::Game()->AddPass(passOf(2, 1));
  Camera::Game()->AddPass(passOf(1, 0));
  const auto uiPass = passOf(0, 0);
  Camera::Ui()->AddPass(uiPass);
  Shoot();
  // The UI camera's pass also covers the game layer beneath it, and swizzles the green of 0.5 into
  // blue. The overlay lies above both cameras and stays red.
  EXPECT_THAT(PixelAt({-200, 300}), LooksLike({0, 0, 0.5f}));
  EXPECT_THAT(PixelAt({0, 300}), LooksLike(Green));
  EXPECT_THAT(PixelAt({200, 300}), LooksLike(Red));

  uiPass->On = false;
  Shoot();
  EXPECT_THAT(PixelAt({-200, 300}), LooksLike({0, 0.5f, 0}));
  EXPECT_THAT(PixelAt({0, 300}), LooksLike(Red));
}

TEST_F(RendererTest, WhatAPassKeepsCanBeShownByALaterLayerInTheSameFrame) {
  const auto kept = Texture::CreateTarget({27, 48});
  AddBox(Green, {0, 480}, {1080, 960}, AddCanvas(DrawLayer::Game)->GetNode());
  Camera::Game()->AddPass(std::make_shared<FunctionPass>(0, [kept](PostContext& context) {
    const auto first = context.Temporary({54, 96});
    // The first temporary is still held here, so a second request of the same size must not hand
    // out the same texture.
    EXPECT_NE(context.Temporary({54, 96}), first);
    context.Blit(context.Frame(), first);
    context.Blit(first, kept);
  }));
  AddBox(White, {0, -500}, Vec2(200))->SetTexture(kept);
  Shoot();
  // Green filled the top half of the frame, so the kept copy, spanning -600 to -400 on screen, is
  // green above -500 and black below.
  EXPECT_THAT(PixelAt({0, -450}), LooksLike(Green));
  EXPECT_THAT(PixelAt({0, -550}), LooksLike(Black));
}

TEST_F(RendererTest, ACameraWithATargetDrawsItsCanvasThereAndNotOnTheScreen) {
  const Ref<Camera> camera = Node::Create("Portrait")->AddComponent<Camera>();
  camera->SetTarget(Texture::CreateTarget({100, 100}));
  const Ref<Canvas> canvas = AddCanvas(DrawLayer::Ui);
  canvas->SetCamera(camera);
  AddBox(Red.WithAlpha(0.5f), {0, 25}, {100, 50}, canvas->GetNode());
  AddBox(White, {300, 0}, Vec2(200))->SetTexture(camera->Target());
  Shoot();
  // The canvas takes its size from the camera's target instead of the screen.
  EXPECT_EQ(canvas->GetNode().Size(), Vec2(100));
  EXPECT_THAT(PixelAt({0, 25}), LooksLike(Black));
  EXPECT_THAT(PixelAt({300, 50}), LooksLike({0.5f, 0, 0}));
  const Picture picture = Renderer::Get().Capture(camera->Target());
  // The capture returns full red with an alpha of 0.5, not red darkened by its alpha; on screen
  // the same pixel is blended over black and gives 0.5. Row 10 is in the upper half, so rows count
  // from the top.
  EXPECT_THAT(picture.At(50, 10).ToColor(), LooksLike(Red.WithAlpha(0.5f)));
  EXPECT_EQ(picture.At(50, 90).a, 0);
}

TEST_F(RendererTest, AWideWindowGetsBarsThatNothingDrawsOver) {
  Screen::Get().SetWindowPixels({400, 192});
  AddBox(Green, {0, 0}, Vec2(9000));
  // The second round adds a pass that does nothing, since a frame with passes must keep the bars
  // free too.
  for (const bool withPass : {false, true}) {
    if (withPass) Camera::Ui()->AddPass(std::make_shared<FunctionPass>(0, [](PostContext&) {}));
    ASSERT_EQ(Shoot().Size(), glm::ivec2(400, 192));
    // A height of 192 for 1920 units gives 0.1 pixels per unit, so the picture is 108 pixels wide
    // and ends at 540 units from the centre. The samples lie just inside and just outside.
    EXPECT_THAT(PixelAt({530, 0}), LooksLike(Green));
    EXPECT_THAT(PixelAt({550, 0}), LooksLike(Renderer::Get().BarColor));
    EXPECT_EQ(Renderer::Get().CaptureScreen(), Picture({108, 192}, Rgba::From(Green)));
  }
}

TEST_F(RendererTest, CapturesAtTheEndOfTheFrameAndDrawsNodesThatHaveJustGone) {
  const Ref<Image> box = AddBox(White, {0, 0}, Vec2(100));
  // Requested before the texture changes and the node is destroyed, yet it must show the state at
  // the end of the frame: a blue box, still drawn for its last time.
  const Task<Picture> capture = Renderer::Get().CaptureAtEndOfFrame();
  box->SetTexture(MakeTexture({"b"}));
  box->GetNode().Destroy();
  Shoot();
  ASSERT_TRUE(capture.IsDone());
  EXPECT_THAT(capture.Result().At(270, 480).ToColor(), LooksLike(Blue));
  EXPECT_THAT(PixelAt({0, 0}), LooksLike(Blue));
  Shoot();
  EXPECT_THAT(PixelAt({0, 0}), LooksLike(Black));
}

}  // namespace
}  // namespace sprout
