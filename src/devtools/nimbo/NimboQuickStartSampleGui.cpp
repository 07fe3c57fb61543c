/*
 * Draws an immediate-mode ImGui front end for trying out the Nimbo services: one page per step or
 * service, an announcement pop-up and a busy notice. DrawGui first fits the canvas to the screen,
 * then lets DrawPage pick the page, and the pages build themselves from shared rows, cards and
 * buttons. Presses go two ways: service calls pass through RunAction with a name and a task, while
 * page changes run at once. Buttons drawn by the shared helpers are also noted in _drawn or
 * _drawnPlain, which hold one frame's worth. Begin and end calls, pushes and pops must pair up
 * within the frame, because ImGui and the _cards stack both rely on the nesting.
 */
#include <algorithm>
#include <cstring>

#include <imgui.h>

#include "devtools/nimbo/NimboQuickStartSample.h"
#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "engine/render/DeveloperGui.h"
#include "server/Nimbo.h"
#include "server/modules/NimboAnnouncementsModule.h"
#include "server/modules/NimboArchiveModule.h"
#include "server/modules/NimboLeaderboardModule.h"
#include "server/modules/NimboSpaceModule.h"

namespace sprout {

// The developer GUI. Every position is in units of the 720 by 1280 canvas, which is centred on the screen.

namespace {

// The left header button spans 40 to 190 and the right one 530 to 680, so both line up with the
// cards' outer edges.
constexpr float HeaderButtonWidth = 150;
constexpr float CanvasWidth = NimboQuickStartSample::DesignWidth;
constexpr float CanvasHeight = NimboQuickStartSample::DesignHeight;
constexpr Color PageColour{0.96f, 0.97f, 0.95f, 1};
constexpr Color CardColour{1, 1, 1, 1};
constexpr Color InnerCardColour{0.94f, 0.96f, 0.95f, 1};
constexpr Color InkColour{0.1f, 0.13f, 0.12f, 1};
constexpr Color HintColour{0.4f, 0.45f, 0.43f, 1};
constexpr Color PrimaryColour{0.2f, 0.55f, 0.36f, 1};
constexpr Color PrimaryHover{0.25f, 0.62f, 0.42f, 1};
constexpr Color PlainColour{0.86f, 0.9f, 0.88f, 1};
constexpr Color PlainHover{0.8f, 0.86f, 0.83f, 1};

ImVec4 Im(Color colour) {
  return {colour.r, colour.g, colour.b, colour.a};
}

// Draw list shapes take a packed 32-bit colour. This conversion ignores the style's alpha, so
// shapes coloured with it do not fade inside a disabled block.
ImU32 Packed(ImVec4 colour) {
  return ImGui::ColorConvertFloat4ToU32(colour);
}

// Missing and blank text both show as a dash, so a row never looks as if its value failed to draw.
std::string NullToDash(const NimboText& text) {
  return text && !IsBlank(*text) ? *text : "-";
}

// ImGui calls this when the edited text outgrows the buffer. The resize may move the string's
// storage, so Buf must be pointed at the new data, or ImGui would go on writing to the old block.
int InputTextResize(ImGuiInputTextCallbackData* data) {
  if (data->EventFlag == ImGuiInputTextFlags_CallbackResize) {
    auto* text = static_cast<std::string*>(data->UserData);
    text->resize(size_t(data->BufTextLen));
    data->Buf = text->data();
  }
  return 0;
}

// ImGui wants room for its terminating zero in the buffer it edits.
bool EditText(const char* id, std::string& text, ImVec2 size, bool multiline, bool editable) {
  ImGuiInputTextFlags flags = ImGuiInputTextFlags_CallbackResize;
  if (!editable) flags |= ImGuiInputTextFlags_ReadOnly;
  text.reserve(text.size() + 1);
  const bool changed =
      multiline ? ImGui::InputTextMultiline(id, text.data(), text.capacity() + 1, size, flags, InputTextResize, &text)
                : ImGui::InputText(id, text.data(), text.capacity() + 1, flags, InputTextResize, &text);
  // ImGui edits the characters behind the string's back, so its length is set again from the
  // terminating zero. Text after an embedded zero is dropped.
  text.resize(std::strlen(text.c_str()));
  return changed;
}

}  // namespace

// Draws one frame. The scale and origin must be set before anything else, since the positions and
// sizes below depend on them. The modal test comes after DrawPage, so an announcement pressed in
// this frame opens in this frame.
void NimboQuickStartSample::DrawGui() {
  // Both lists describe only the buttons of the current frame; without the clearing they would
  // grow with each frame and keep actions of pages no longer shown.
  _drawn.clear();
  _drawnPlain.clear();
  const Vec2 screen = Screen::Get().Size();
  // The smaller ratio wins, so the whole canvas fits and the spare room is split evenly. A 1920 by
  // 1080 screen gives min(2.667, 0.84375) = 0.84375, a canvas 607.5 pixels wide and a left origin
  // of 656.25, with the top origin at 0.
  _scale = std::min(screen.x / CanvasWidth, screen.y / CanvasHeight);
  _originX = (screen.x - CanvasWidth * _scale) / 2;
  _originY = (screen.y - CanvasHeight * _scale) / 2;
  ImGui::SetNextWindowPos({_originX, _originY});
  ImGui::SetNextWindowSize({Scaled(CanvasWidth), Scaled(CanvasHeight)});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0);
  ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, Scaled(8));
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {Scaled(10), Scaled(8)});
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {Scaled(8), Scaled(6)});
  ImGui::PushStyleColor(ImGuiCol_WindowBg, Im(PageColour));
  // Child windows stay transparent so that the page panel shows between the cards.
  ImGui::PushStyleColor(ImGuiCol_ChildBg, ImVec4(0, 0, 0, 0));
  ImGui::PushStyleColor(ImGuiCol_Text, Im(InkColour));
  ImGui::PushStyleColor(ImGuiCol_FrameBg, ImVec4(0.93f, 0.95f, 0.94f, 1));
  ImGui::PushStyleColor(ImGuiCol_Border, ImVec4(0.8f, 0.84f, 0.82f, 1));
  ImGui::PushStyleColor(ImGuiCol_ScrollbarBg, ImVec4(0, 0, 0, 0));
  ImGui::PushStyleColor(ImGuiCol_ScrollbarGrab, ImVec4(0.75f, 0.8f, 0.77f, 1));
  ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, Scaled(8));
  constexpr ImGuiWindowFlags Flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus;
  if (ImGui::Begin("##NimboQuickStartSample", nullptr, Flags)) {
    DrawPage();
    if (_showAnnouncementModal && _selectedAnnouncement) DrawAnnouncementModal();
    if (_isBusy) DrawBusyOverlay();
  }
  // ImGui wants End after Begin whatever Begin returned, so it stands outside the condition.
  ImGui::End();
  // The counts must match the pushes above: seven colours and six style variables, the scrollbar
  // size being the sixth. Adding a push means raising the matching count.
  ImGui::PopStyleColor(7);
  ImGui::PopStyleVar(6);
}

// Draws wrapped text at a size in canvas units. The wrap width comes from the current item width,
// so callers push one first. The font scale stays set on the window afterwards, which is why the
// other helpers set their own scale before they draw or measure.
void NimboQuickStartSample::DrawBody(const std::string& text, float size, bool bold) {
  ImGui::SetWindowFontScale(Scaled(size) / DeveloperGui::FontSize);
  // Text wraps where the fields end, inside the card's padding.
  const float wrapAt = ImGui::GetCursorPosX() + ImGui::CalcItemWidth();
  // The corner is taken before the text moves the cursor, because the bold stroke has to start
  // from the same place.
  const ImVec2 corner = ImGui::GetCursorScreenPos();
  ImGui::PushTextWrapPos(wrapAt);
  ImGui::TextUnformatted(text.c_str());
  ImGui::PopTextWrapPos();
  // wrapAt is measured from the window's left edge and the corner from the screen's, so the corner
  // is brought into window terms first. With text starting at 16 and fields 608 wide, wrapAt is
  // 624 and the stroke wraps at 608, breaking its lines where the first pass did.
  if (bold) DrawBoldStroke(text, corner, ImGui::GetFontSize(), wrapAt - (corner.x - ImGui::GetWindowPos().x));
}

void NimboQuickStartSample::DrawBoldStroke(const std::string& text, ImVec2 corner, float fontSize, float wrapWidth) {
  // The GUI has one weight of its font; a second stroke a little to the right reads as bold.
  ImGui::GetWindowDrawList()->AddText(ImGui::GetFont(), fontSize, {corner.x + std::max(0.6f, fontSize / 40), corner.y},
                                      ImGui::GetColorU32(ImGuiCol_Text), text.c_str(), nullptr, wrapWidth);
}

void NimboQuickStartSample::DrawSectionTitle(const std::string& text) {
  ImGui::PushStyleColor(ImGuiCol_Text, Im(PrimaryColour));
  DrawBody(text, 18, true);
  ImGui::PopStyleColor();
}

// The width is in screen pixels, already scaled by the caller, while the height is in canvas units
// and scaled here. Returns true only in the frame in which an enabled button is pressed.
bool NimboQuickStartSample::DrawButton(const std::string& label, bool primary, bool enabled, float width,
                                       float height) {
  ImGui::SetWindowFontScale(Scaled(16) / DeveloperGui::FontSize);
  ImGui::PushStyleColor(ImGuiCol_Button, primary ? Im(PrimaryColour) : Im(PlainColour));
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, primary ? Im(PrimaryHover) : Im(PlainHover));
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, primary ? Im(PrimaryHover) : Im(PlainHover));
  ImGui::PushStyleColor(ImGuiCol_Text, primary ? ImVec4(1, 1, 1, 1) : Im(InkColour));
  if (!enabled) ImGui::BeginDisabled();
  const bool pressed = ImGui::Button(label.c_str(), {width, Scaled(height)});
  // ImGui shows a label only up to "##" and uses the rest for the ID, so the stroke must be cut
  // the same way: "Save##2" is stroked as "Save". Without a "##", find returns npos and the whole
  // label is kept.
  const std::string shown = label.substr(0, label.find("##"));
  const ImVec2 low = ImGui::GetItemRectMin();
  const ImVec2 high = ImGui::GetItemRectMax();
  const ImVec2 extent = ImGui::CalcTextSize(shown.c_str());
  // ImGui clips a label that is too wide, but the stroke is placed by hand and would start left of
  // the button, so such labels get none.
  if (extent.x < high.x - low.x) {
    DrawBoldStroke(shown, {(low.x + high.x - extent.x) / 2, (low.y + high.y - extent.y) / 2}, ImGui::GetFontSize(), 0);
  }
  // The disabled block closes only after the stroke, so that both strokes fade together.
  if (!enabled) ImGui::EndDisabled();
  ImGui::PopStyleColor(4);
  return pressed && enabled;
}

// Draws the parts shared by the pages: the panel, the header and the status card. A blank
// backLabel leaves the left slot empty, and a blank rightLabel or an empty rightAction leaves out
// the right button. The back action runs straight away, even while busy; the right one goes
// through RunAction and is disabled while busy.
void NimboQuickStartSample::DrawPageFrame(const std::string& title, const std::string& backLabel,
                                          std::function<void()> backAction, const std::string& rightLabel,
                                          std::function<Task<>()> rightAction) {
  ImDrawList* draw = ImGui::GetWindowDrawList();
  // Draw lists work in screen pixels and need the origin added. SetCursorPos counts from the
  // window's corner, which already sits on the origin, so the cursor calls use Scaled alone.
  const auto at = [this](float x, float y) { return ImVec2(_originX + Scaled(x), _originY + Scaled(y)); };
  draw->AddRectFilled(at(20, 20), at(700, 1260), Packed(ImVec4(0.92f, 0.94f, 0.92f, 1)), Scaled(16));

  ImGui::SetCursorPos({Scaled(40), Scaled(36)});
  if (IsBlank(backLabel)) {
    ImGui::Dummy({Scaled(HeaderButtonWidth), Scaled(42)});
  } else {
    // The action may change the page in the middle of the frame. DrawPage has already chosen, so
    // the old page is finished and the new one appears in the next frame.
    if (DrawButton(backLabel, false, true, Scaled(HeaderButtonWidth), 42)) backAction();
    _drawnPlain.emplace_back(backLabel, backAction);
  }
  ImGui::SetWindowFontScale(Scaled(28) / DeveloperGui::FontSize);
  const ImVec2 titleSize = ImGui::CalcTextSize(title.c_str());
  // Centres the title on 360, half the canvas width, and within the 42 units of the header
  // buttons' height.
  ImGui::SetCursorPos({Scaled(360) - titleSize.x / 2, Scaled(36) + (Scaled(42) - titleSize.y) / 2});
  const ImVec2 titleCorner = ImGui::GetCursorScreenPos();
  ImGui::TextUnformatted(title.c_str());
  DrawBoldStroke(title, titleCorner, ImGui::GetFontSize(), 0);
  if (!IsBlank(rightLabel) && rightAction) {
    ImGui::SetCursorPos({Scaled(680 - HeaderButtonWidth), Scaled(36)});
    // The extra ID keeps this button apart from the left one, even if both carry the same label.
    ImGui::PushID("right");
    if (DrawButton(rightLabel, false, !_isBusy, Scaled(HeaderButtonWidth), 42)) RunAction(rightLabel, rightAction);
    ImGui::PopID();
    _drawn.push_back({rightLabel, rightAction, false, true});
  }

  draw->AddRectFilled(at(40, 112), at(680, 186), Packed(Im(CardColour)), Scaled(10));
  // The whole error shows, as far as the card reaches.
  ImGui::PushClipRect(at(52, 122), at(668, 180), true);
  ImGui::SetCursorPos({Scaled(52), Scaled(122)});
  // The group makes the second text line start at 52 again; without it ImGui would return to the
  // window's left edge. The item width of 616 then makes both texts wrap at 668, the edge of the
  // clip rectangle.
  ImGui::BeginGroup();
  ImGui::PushItemWidth(Scaled(616));
  DrawBody("状态: " + _statusText, 16, true);
  ImGui::PushStyleColor(ImGuiCol_Text, Im(HintColour));
  DrawBody("错误: " + (IsBlank(_errorText) ? std::string("无") : _errorText), 14);
  ImGui::PopStyleColor();
  ImGui::PopItemWidth();
  ImGui::EndGroup();
  ImGui::PopClipRect();
}

void NimboQuickStartSample::BeginScroll(const char* id, bool aboveBottomBar) {
  // A child window's text scale is multiplied by its parent's.
  ImGui::SetWindowFontScale(1);
  ImGui::SetCursorPos({Scaled(40), Scaled(198)});
  // The content reaches down to 1188, or stops short of a bottom bar at 1110.
  ImGui::BeginChild(id, {Scaled(640), Scaled(aboveBottomBar ? 900 : 990)}, false);
}

void NimboQuickStartSample::EndScroll() {
  // ImGui requires EndChild whatever BeginChild returned. BeginScroll drops that result, so the
  // page contents are submitted even when the child is clipped away.
  ImGui::EndChild();
}

// Opens a card whose height is not yet known. The contents go to the upper of two draw layers, and
// EndCard fills in the background on the lower one once the contents have been measured. Each call
// needs its own EndCard, innermost first. The result is true in all cases.
bool NimboQuickStartSample::BeginCard(const std::string& title) {
  ImDrawList* draw = ImGui::GetWindowDrawList();
  // Each card has its own splitter, because one splitter cannot be split again while it is in use,
  // and cards do nest.
  OpenCard& card = _cards.emplace_back();
  card.Layers = std::make_shared<ImDrawListSplitter>();
  card.Layers->Split(draw, 2);
  card.Layers->SetCurrentChannel(draw, 1);
  // A card inside a card fills the fields' width.
  card.Width = _cards.size() > 1 ? ImGui::CalcItemWidth() : ImGui::GetContentRegionAvail().x;
  const ImVec2 corner = ImGui::GetCursorScreenPos();
  ImGui::SetCursorScreenPos({corner.x + Scaled(16), corner.y + Scaled(14)});
  ImGui::BeginGroup();
  // The fields keep 16 units of padding on both sides. With 640 units available, an outer card has
  // fields of 608; a card inside it is 608 wide and has fields of 576.
  ImGui::PushItemWidth(card.Width - Scaled(32));
  // The title becomes part of the widget IDs, so two cards on a page may use the same field label
  // as long as their titles differ.
  ImGui::PushID(title.c_str());
  DrawSectionTitle(title);
  ImGui::Dummy({0, Scaled(6)});
  return true;
}

// Undoes the pushes of BeginCard in reverse order, then paints the background. The group must end
// first, as only then does the last item's rectangle cover all of the contents.
void NimboQuickStartSample::EndCard() {
  ImGui::PopID();
  ImGui::PopItemWidth();
  ImGui::EndGroup();
  ImDrawList* draw = ImGui::GetWindowDrawList();
  const ImVec2 low = ImGui::GetItemRectMin();
  const ImVec2 high = ImGui::GetItemRectMax();
  const OpenCard card = _cards.back();
  _cards.pop_back();
  // Taking the padding off the group's corner gives back the card's own corner. The right edge
  // comes from the stored width and not from the contents, so cards with short text are as wide as
  // the others.
  const ImVec2 corner{low.x - Scaled(16), low.y - Scaled(14)};
  const ImVec2 far{corner.x + card.Width, high.y + Scaled(14)};
  card.Layers->SetCurrentChannel(draw, 0);
  // The card has already been popped, so an empty stack means an outermost card, which gets the
  // white fill; a nested one gets the tinted fill.
  draw->AddRectFilled(corner, far, Packed(Im(_cards.empty() ? CardColour : InnerCardColour)), Scaled(10));
  card.Layers->Merge(draw);
  // Leaves 12 units below the card, to which ImGui adds its item spacing. The empty Dummy is
  // needed because moving the cursor alone does not extend the enclosing group or the scroll area.
  ImGui::SetCursorScreenPos({corner.x, far.y + Scaled(12)});
  ImGui::Dummy({0, 0});
}

// Draws a caption with a single-line field below it that edits the caller's string in place. The
// caption doubles as the field's hidden ID, so it must be unique within its card.
void NimboQuickStartSample::DrawInputRow(const std::string& label, std::string& value) {
  ImGui::PushStyleColor(ImGuiCol_Text, Im(HintColour));
  DrawBody(label, 14);
  ImGui::PopStyleColor();
  ImGui::SetWindowFontScale(Scaled(16) / DeveloperGui::FontSize);
  // A single-line ImGui field has no height setting; its height is the font size plus twice the
  // vertical padding. A 16 pixel font at scale 1 gets 16 above and below, making 48. The font
  // scale must be set before this line, since the padding is worked out from it.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {Scaled(10), (Scaled(48) - ImGui::GetFontSize()) / 2});
  EditText(("##" + label).c_str(), value, {ImGui::CalcItemWidth(), Scaled(48)}, false, true);
  ImGui::PopStyleVar();
}

void NimboQuickStartSample::DrawToggleRow(const std::string& label, bool& value) {
  ImGui::PushStyleColor(ImGuiCol_Text, Im(HintColour));
  DrawBody(label, 14);
  ImGui::PopStyleColor();
  ImGui::SetWindowFontScale(Scaled(16) / DeveloperGui::FontSize);
  // The caption is built before the click is handled, so it shows the new state from the next
  // frame on.
  ImGui::Checkbox((std::string(value ? "开启" : "关闭") + "##" + label).c_str(), &value);
}

void NimboQuickStartSample::DrawValueRow(const std::string& label, const std::string& value) {
  ImGui::PushStyleColor(ImGuiCol_Text, Im(HintColour));
  ImGui::SetWindowFontScale(Scaled(14) / DeveloperGui::FontSize);
  ImGui::TextUnformatted(label.c_str());
  ImGui::PopStyleColor();
  // The offset counts from the left edge of the enclosing group, so the values in a card form one
  // column whatever the length of their labels.
  ImGui::SameLine(Scaled(180));
  DrawBody(value, 16);
}

// The height is in canvas units. Read-only callers may pass a local string that is rebuilt each
// frame, since nothing typed has to be kept.
void NimboQuickStartSample::DrawTextArea(const std::string& id, std::string& value, float height, bool editable) {
  ImGui::SetWindowFontScale(Scaled(15) / DeveloperGui::FontSize);
  EditText(("##" + id).c_str(), value, {ImGui::CalcItemWidth(), Scaled(height)}, true, editable);
}

// Shares the current item width evenly among the buttons, so an item width must be pushed and the
// list must hold at least one button. Two buttons in 608 units with a gap of 8 get 300 each. While
// an action is running they are all disabled.
void NimboQuickStartSample::DrawInlineButtons(std::vector<ButtonSpec> buttons) {
  const float gap = Scaled(8);
  const float width = (ImGui::CalcItemWidth() - gap * float(buttons.size() - 1)) / float(buttons.size());
  for (size_t index = 0; index < buttons.size(); ++index) {
    const ButtonSpec& button = buttons[index];
    if (index > 0) ImGui::SameLine(0, gap);
    // The index separates equal labels within one row. It starts again at 0 for the next row, so
    // buttons at the same place in two rows of a card need different labels.
    ImGui::PushID(int(index));
    if (DrawButton(button.Label, button.Primary, button.Enabled && !_isBusy, width, 56)) {
      RunAction(button.Label, button.Action);
    }
    ImGui::PopID();
    // The button is noted as the caller gave it, so its Enabled flag does not tell whether the
    // sample was busy.
    _drawn.push_back(button);
  }
}

// Places the buttons 27 units below 1110, which centres their height of 56 in the 110 units that
// DrawBottomNav uses for its bar. The child window starts without the page's item width, so 640 is
// pushed for DrawInlineButtons to divide.
void NimboQuickStartSample::DrawBottomButtons(std::vector<ButtonSpec> buttons) {
  ImGui::SetCursorPos({Scaled(40), Scaled(1110 + 27)});
  ImGui::BeginGroup();
  ImGui::SetWindowFontScale(1);
  ImGui::BeginChild("##bottom", {Scaled(640), Scaled(56)}, false);
  ImGui::PushItemWidth(Scaled(640));
  DrawInlineButtons(std::move(buttons));
  ImGui::PopItemWidth();
  ImGui::EndChild();
  ImGui::EndGroup();
}

void NimboQuickStartSample::DrawBottomNav() {
  ImDrawList* draw = ImGui::GetWindowDrawList();
  draw->AddRectFilled({_originX + Scaled(30), _originY + Scaled(1110)},
                      {_originX + Scaled(690), _originY + Scaled(1220)}, Packed(Im(CardColour)), Scaled(12));
  const NavSpec items[] = {{"公告", SamplePage::Announcements},
                           {"排行榜", SamplePage::Leaderboard},
                           {"云存档", SamplePage::Archive},
                           {"空间", SamplePage::Space}};
  // Paired with items by position: entry n here loads the page of entry n above, so both lists
  // must be changed together.
  const std::pair<const char*, std::function<Task<>()>> loads[] = {
      {"加载公告", [this] { return LoadAnnouncementsAsync(); }},
      {"加载排行榜", [this] { return RefreshLeaderboardAsync(); }},
      {"加载存档", [this] { return GetArchiveSlotsAsync(); }},
      {"加载空间", [this] { return LoadMySpaceAsync(); }}};
  // Four buttons of 150 leave 40 of the 640 units, or 13.33 for each of the three gaps. The left
  // edges fall at 40, 203.33, 366.67 and 530, and the last button ends at 680.
  const float gap = (Scaled(640) - 4 * Scaled(150)) / 3;
  for (int index = 0; index < 4; ++index) {
    const SamplePage page = items[index].Page;
    const std::string loadName = loads[index].first;
    const std::function<Task<>()> load = loads[index].second;
    // Everything but this is captured by value, because the function is kept in _drawnPlain after
    // the loop's variables are gone. The page changes even while busy; only the load is left out
    // then, so the page opens with whatever data is already held.
    const std::function<void()> open = [this, page, loadName, load] {
      _page = page;
      if (!_isBusy) RunAction(loadName, load);
    };
    ImGui::SetCursorPos({Scaled(40) + float(index) * (Scaled(150) + gap), Scaled(1120 + 13)});
    ImGui::PushID(index);
    if (DrawButton(items[index].Label, true, true, Scaled(150), 64)) open();
    ImGui::PopID();
    _drawnPlain.emplace_back(items[index].Label, open);
  }
}

// The page is chosen once per frame. There is no default case, so a new SamplePage value draws
// nothing until it gets a case here.
void NimboQuickStartSample::DrawPage() {
  switch (_page) {
    case SamplePage::Initialize:
      return DrawInitializePage();
    case SamplePage::Login:
      return DrawLoginPage();
    case SamplePage::Home:
      return DrawHomePage();
    case SamplePage::Announcements:
      return DrawAnnouncementsPage();
    case SamplePage::Leaderboard:
      return DrawLeaderboardPage();
    case SamplePage::Archive:
      return DrawArchivePage();
    case SamplePage::Space:
      return DrawSpacePage();
  }
}

// The fields edit the sample's own members directly, so there is no separate step that applies
// them.
void NimboQuickStartSample::DrawInitializePage() {
  DrawPageFrame("初始化", "", {}, "", {});
  BeginScroll("##initialize", true);
  BeginCard("当前配置");
  DrawInputRow("服务地址", BaseUrl);
  DrawInputRow("游戏 Key", GameKey);
  DrawInputRow("客户端版本", ClientVersion);
  DrawInputRow("设备标识", DeviceId);
  DrawToggleRow("初始化时校验旧会话", ValidateSessionOnInitialize);
  EndCard();
  BeginCard("说明");
  DrawBody("点击“初始化”后会直接调用 Nimbo.InitializeAsync。", 14);
  DrawBody("成功时自动进入登录页；如果已恢复登录态，则直接进入主页。", 14);
  DrawBody("失败会停留在当前页，并把错误展示在底部状态栏。", 14);
  EndCard();
  EndScroll();
  DrawBottomButtons({{"初始化", [this] { return InitializeFlowAsync(); }, true, true},
                     {"重新填写", [this] { return ResetTransientStatusAsync(); }, false, true}});
}

void NimboQuickStartSample::DrawLoginPage() {
  DrawPageFrame("登录", "返回初始化", [this] { _page = SamplePage::Initialize; }, "", {});
  BeginScroll("##login", true);
  BeginCard("登录信息");
  DrawInputRow("登录提供方", LoginProvider);
  DrawInputRow("用户 ID", LoginUserId);
  DrawInputRow("登录 Code（可选）", LoginCode);
  DrawInputRow("昵称", Nickname);
  DrawInputRow("头像地址", AvatarUrl);
  EndCard();
  BeginCard("说明");
  DrawBody("点击“登录”时：如果填写了 LoginCode，则优先走 code 登录；否则走用户 ID 登录。", 14);
  DrawBody("登录成功后自动拉取主页数据，并进入主页。", 14);
  EndCard();
  EndScroll();
  DrawBottomButtons({{"登录", [this] { return LoginFlowAsync(); }, true, true}});
}

void NimboQuickStartSample::DrawHomePage() {
  // The left header button runs through the runner, unlike the back buttons.
  DrawPageFrame("主页", "", {}, "", {});
  // DrawPageFrame was given a blank back label and left this slot empty, so the logout button goes
  // exactly where the other pages have their back button.
  ImGui::SetCursorPos({Scaled(40), Scaled(36)});
  ImGui::PushID("logout");
  if (DrawButton("退出登录", false, !_isBusy, Scaled(HeaderButtonWidth), 42)) {
    RunAction("退出登录", [this] { return LogoutFlowAsync(); });
  }
  ImGui::PopID();
  _drawn.push_back({"退出登录", [this] { return LogoutFlowAsync(); }, false, true});

  BeginScroll("##home", true);
  BeginCard("当前用户状态");
  // Holding the shared pointer for the rest of the function keeps the identity alive while its
  // fields are read, and lets one null test cover both of them.
  const std::shared_ptr<const NimboIdentity> identity = Nimbo::Identity();
  DrawValueRow("已初始化", Nimbo::IsInitialized() ? "是" : "否");
  DrawValueRow("已登录", Nimbo::IsLoggedIn() ? "是" : "否");
  DrawValueRow("PlayerId", NullToDash(Nimbo::PlayerId()));
  DrawValueRow("登录身份",
               identity ? NullToDash(identity->LoginProvider) + " / " + NullToDash(identity->LoginUserId) : "-");
  DrawValueRow("昵称", _me ? NullToDash(_me->Nickname) : "-");
  DrawValueRow("项目账号", _me ? NullToDash(_me->ProjectAccountId) : "-");
  EndCard();
  BeginCard("动态配置");
  DrawSectionTitle("FeatureFlags");
  // The text is made afresh each frame, as the text area needs a string it can write to. Without a
  // configuration it reads "null".
  std::string flags = _config ? FormatValue(NimboValue(_config->FeatureFlags)) : "null";
  DrawTextArea("flags", flags, 120, false);
  ImGui::Dummy({0, Scaled(8)});
  DrawSectionTitle("DynamicConfig");
  std::string dynamic = _config ? FormatValue(NimboValue(_config->DynamicConfig)) : "null";
  DrawTextArea("dynamic", dynamic, 160, false);
  EndCard();
  BeginCard("快捷操作");
  DrawInlineButtons({{"刷新主页数据", [this] { return RefreshHomeAsync(); }, false, true},
                     {"查看日志", [this] { return ShowHomeLogsAsync(); }, false, true}});
  EndCard();
  EndScroll();
  DrawBottomNav();
}

void NimboQuickStartSample::DrawAnnouncementsPage() {
  DrawPageFrame(
      "公告", "返回主页", [this] { _page = SamplePage::Home; }, "刷新", [this] { return LoadAnnouncementsAsync(); });
  BeginScroll("##announcements");
  BeginCard("公告列表");
  if (_announcements.empty()) {
    DrawBody("暂无公告，点击右上角“刷新”获取。", 14);
  } else {
    for (const NimboAnnouncementItem& item : _announcements) {
      // Titles can repeat, so the announcement's Id tells the buttons apart.
      ImGui::PushID(int(item.Id));
      const std::string label = std::string(item.IsRead ? "[已读] " : "[未读] ") + NullToDash(item.Title);
      if (DrawButton(label, false, true, ImGui::CalcItemWidth(), 58)) {
        // The press only records the choice; DrawGui opens the modal after the page is done, and
        // needs both the selection and the flag. The button stays enabled while an action runs,
        // since it starts none.
        _selectedAnnouncement = item;
        _showAnnouncementModal = true;
      }
      ImGui::PopID();
    }
  }
  EndCard();
  EndScroll();
}

void NimboQuickStartSample::DrawLeaderboardPage() {
  DrawPageFrame("排行榜", "返回主页", [this] { _page = SamplePage::Home; }, "", {});
  BeginScroll("##leaderboard");
  BeginCard("排行榜配置");
  DrawInputRow("排行榜 Key", RankKey);
  DrawInputRow("Top 数量", LeaderboardLimit);
  DrawInputRow("附近范围", AroundMeRange);
  DrawInlineButtons(
      {{"更新列表", [this] { return RefreshLeaderboardAsync(); }, false, true},
       {_viewAroundMe ? "切换到 Top" : "切换到我附近", [this] { return ToggleLeaderboardModeAsync(); }, false, true}});
  EndCard();
  BeginCard("我的排名");
  DrawValueRow("当前模式", _viewAroundMe ? "我附近的排名" : "Top 排行榜");
  DrawValueRow("我的名次", _leaderboardMe ? std::to_string(_leaderboardMe->Rank) : "-");
  DrawValueRow("我的分数", _leaderboardMe ? std::to_string(_leaderboardMe->Score) : "-");
  DrawValueRow("当前待提交分数", NullToDash(SubmitScoreValue));
  DrawInlineButtons({{"分数 +1 并提交", [this] { return IncreaseAndSubmitScoreAsync(); }, true, true}});
  EndCard();
  BeginCard("排行榜列表");
  if (_leaderboardEntries.empty()) DrawBody("暂无数据，请先点击“更新列表”。", 14);
  for (const NimboLeaderboardEntry& entry : _leaderboardEntries) {
    // This card opens inside the list's card, so it takes the field width and the tinted fill. It
    // has to be closed before the next entry, or the entries would nest in one another.
    BeginCard(fmt::format("#{}  {}", entry.Rank, NullToDash(entry.Nickname)));
    DrawBody("PlayerId: " + NullToDash(entry.PlayerId), 16);
    DrawBody(fmt::format("分数: {}", entry.Score), 16);
    EndCard();
  }
  EndCard();
  EndScroll();
}

void NimboQuickStartSample::DrawArchivePage() {
  DrawPageFrame("云存档", "返回主页", [this] { _page = SamplePage::Home; }, "", {});
  BeginScroll("##archive");
  BeginCard("槽位与操作");
  // The slot number and base version are edited as plain text, so these rows accept input that is
  // not a number.
  DrawInputRow("槽位号", ArchiveSlotNo);
  DrawInputRow("基准版本", ArchiveBaseVersion);
  DrawInlineButtons({{"获取槽位列表", [this] { return GetArchiveSlotsAsync(); }, false, true},
                     {"获取元信息", [this] { return GetArchiveMetaAsync(); }, false, true}});
  DrawInlineButtons({{"下载存档", [this] { return DownloadArchiveAsync(); }, false, true},
                     {"上传存档", [this] { return UploadArchiveAsync(); }, true, true}});
  EndCard();
  BeginCard("文本存档内容");
  DrawTextArea("archive", ArchiveContent, 260, true);
  EndCard();
  BeginCard("槽位列表");
  if (_archiveSlots.empty()) DrawBody("暂无槽位数据。", 14);
  for (const NimboArchiveSlot& slot : _archiveSlots) {
    DrawBody(fmt::format("槽位 {} | version {} | {} bytes", slot.SlotNo, slot.Version, slot.SizeBytes), 16);
  }
  ImGui::Dummy({0, Scaled(8)});
  DrawSectionTitle("当前元信息");
  std::string meta = FormatRecord(_archiveMeta.get());
  DrawTextArea("meta", meta, 120, false);
  EndCard();
  EndScroll();
}

// Draws one of two pages, depending on _viewingTargetSpace: another player's space with like
// buttons, or the player's own with an editor and a way to visit others. The first ends in an
// early return, so each branch closes its own cards and scroll area.
void NimboQuickStartSample::DrawSpacePage() {
  if (_viewingTargetSpace) {
    DrawPageFrame(
        "TA 的空间", "返回我的空间", [this] { LeaveTargetSpace(); }, "刷新",
        [this] { return RefreshSpacePageAsync(); });
    BeginScroll("##target");
    BeginCard("TA 的空间内容");
    // Read after DrawPageFrame, whose back button may have just run LeaveTargetSpace. Either
    // pointer can be null, independently of the other, and its rows then show a dash.
    const NimboSpaceView* view = _targetSpaceView.get();
    const NimboSpaceStats* stats = _targetSpaceStats.get();
    DrawValueRow("昵称", view ? NullToDash(view->Nickname) : "-");
    DrawValueRow("PlayerId", view ? NullToDash(view->PlayerId) : "-");
    DrawValueRow("内容类型", view ? NullToDash(view->ContentType) : "-");
    DrawValueRow("内容大小", view ? fmt::format("{} bytes", view->ContentSizeBytes) : "-");
    DrawValueRow("点赞数", stats ? std::to_string(stats->LikeCount) : "-");
    DrawValueRow("访问数", stats ? std::to_string(stats->VisitCount) : "-");
    // The null test belongs to the condition, so without a view this row reads as not liked
    // instead of showing a dash.
    DrawValueRow("我的点赞状态", view && view->LikedByMe ? "已点赞" : "未点赞");
    ImGui::Dummy({0, Scaled(8)});
    DrawSectionTitle("空间内容");
    DrawTextArea("target", _targetSpaceContentText, 240, false);
    EndCard();
    BeginCard("操作");
    DrawInlineButtons({{"点赞", [this] { return LikeTargetSpaceAsync(); }, false, true},
                       {"取消点赞", [this] { return UnlikeTargetSpaceAsync(); }, false, true}});
    EndCard();
    EndScroll();
    return;
  }
  DrawPageFrame(
      "我的空间", "返回主页", [this] { _page = SamplePage::Home; }, "刷新", [this] { return RefreshSpacePageAsync(); });
  BeginScroll("##space");
  BeginCard("我的空间内容");
  DrawSectionTitle("当前空间文本");
  DrawTextArea("payload", SpacePayloadText, 240, true);
  DrawInlineButtons({{"更新我的空间", [this] { return UpdateMySpaceAsync(); }, true, true},
                     {"重新拉取我的空间", [this] { return LoadMySpaceAsync(); }, false, true}});
  EndCard();
  BeginCard("我的空间状态");
  // Fetched after the buttons above and not at the top of the page, so the raw pointers are not
  // held across a press that starts a reload.
  const NimboSpaceView* view = _mySpaceView.get();
  const NimboSpaceStats* stats = _mySpaceStats.get();
  DrawValueRow("我的 PlayerId", NullToDash(Nimbo::PlayerId()));
  DrawValueRow("昵称", view ? NullToDash(view->Nickname) : "-");
  DrawValueRow("内容版本", view ? std::to_string(view->ContentVersion) : "-");
  DrawValueRow("内容类型", view ? NullToDash(view->ContentType) : "-");
  DrawValueRow("内容大小", view ? fmt::format("{} bytes", view->ContentSizeBytes) : "-");
  DrawValueRow("点赞数", stats ? std::to_string(stats->LikeCount) : "-");
  DrawValueRow("访问数", stats ? std::to_string(stats->VisitCount) : "-");
  DrawValueRow("更新时间", view ? NullToDash(view->UpdatedAt) : "-");
  ImGui::Dummy({0, Scaled(8)});
  DrawSectionTitle("最近给我点赞的用户");
  if (_mySpaceLikes.empty()) DrawBody("暂无点赞记录。", 14);
  for (const NimboSpaceLikeItem& like : _mySpaceLikes) {
    DrawBody(NullToDash(like.Nickname) + " | " + NullToDash(like.PlayerId), 16);
  }
  EndCard();
  BeginCard("访问其他用户空间");
  DrawInputRow("目标用户 PlayerId", SpacePlayerId);
  DrawInlineButtons({{"前往该用户空间", [this] { return VisitTargetSpaceAsync(); }, true, true}});
  EndCard();
  EndScroll();
}

// DrawGui calls this only with a selection present, which the dereference below relies on. The
// buttons come last, after the final use of the announcement, because one of them closes the
// modal.
void NimboQuickStartSample::DrawAnnouncementModal() {
  ImDrawList* draw = ImGui::GetWindowDrawList();
  const auto at = [this](float x, float y) { return ImVec2(_originX + Scaled(x), _originY + Scaled(y)); };
  draw->AddRectFilled(at(0, 0), at(CanvasWidth, CanvasHeight), Packed(ImVec4(0, 0, 0, 0.55f)));
  draw->AddRectFilled(at(48, 180), at(672, 1100), Packed(Im(CardColour)), Scaled(12));
  const NimboAnnouncementItem& item = *_selectedAnnouncement;
  ImGui::SetCursorPos({Scaled(64), Scaled(196)});
  ImGui::SetWindowFontScale(1);
  ImGui::BeginChild("##modal", {Scaled(592), Scaled(890)}, false);
  ImGui::PushItemWidth(Scaled(592));
  DrawBody(NullToDash(item.Title), 28);
  DrawBody("开始: " + NullToDash(item.StartAt), 14);
  DrawBody("结束: " + NullToDash(item.EndAt), 14);
  DrawBody(std::string("状态: ") + (item.IsRead ? "已读" : "未读"), 14);
  ImGui::Dummy({0, Scaled(8)});
  // A local string gives the read-only field something writable to work on without exposing the
  // announcement itself.
  std::string content = NullToDash(item.Content);
  ImGui::SetWindowFontScale(Scaled(15) / DeveloperGui::FontSize);
  EditText("##content", content, {Scaled(592), Scaled(520)}, true, false);
  ImGui::Dummy({0, Scaled(10)});
  DrawInlineButtons({{"标记已读", [this] { return MarkSelectedAnnouncementAsync(); }, false, true},
                     {"关闭", [this] { return CloseAnnouncementModalAsync(); }, false, true}});
  ImGui::PopItemWidth();
  ImGui::EndChild();
}

// Paints a dimmed canvas and a notice on the foreground list, above the windows. It takes no input
// and so blocks none: buttons that start actions are held back by their own _isBusy tests, while
// back and navigation buttons keep working.
void NimboQuickStartSample::DrawBusyOverlay() {
  ImDrawList* draw = ImGui::GetForegroundDrawList();
  const auto at = [this](float x, float y) { return ImVec2(_originX + Scaled(x), _originY + Scaled(y)); };
  draw->AddRectFilled(at(0, 0), at(CanvasWidth, CanvasHeight), Packed(ImVec4(0, 0, 0, 0.35f)));
  draw->AddRectFilled(at(180, 580), at(540, 700), Packed(Im(CardColour)), Scaled(10));
  const std::string text = "正在处理: " + _busyAction;
  const float size = Scaled(16);
  // The foreground list does not follow a window's font scale, so the text is measured and drawn
  // at an explicit size. Half of its extent is then taken off 360 and 640, the centre of the box
  // that spans 180 to 540 and 580 to 700.
  const ImVec2 extent = ImGui::GetFont()->CalcTextSizeA(size, FLT_MAX, 0, text.c_str());
  draw->AddText(ImGui::GetFont(), size, {at(360, 640).x - extent.x / 2, at(360, 640).y - extent.y / 2},
                Packed(Im(InkColour)), text.c_str());
}

}  // namespace sprout
