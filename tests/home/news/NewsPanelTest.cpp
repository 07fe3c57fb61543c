#include <optional>

#include "engine/core/Screen.h"
#include "playtest/Sight.h"
#include "support/PanelTest.h"

namespace sprout {
namespace {

// The bulletin at the two heights of a phone, with the item of the longest story.
class NewsPanelTest : public PanelTest, public testing::WithParamInterface<int> {
 protected:
  NewsPanelTest() { Screen::Get().SetWindowPixels({1080, GetParam()}); }

  static std::optional<SeenText> Story() {
    for (const SeenText& text : SeeTexts())
      if (text.Path.ends_with("NewsPanel/Story/Text")) return text;
    return std::nullopt;
  }
  static std::optional<SeenButton> Close() {
    for (const SeenButton& button : SeeButtons())
      if (button.Path.ends_with("NewsPanel/Close")) return button;
    return std::nullopt;
  }
};

// The button used to keep to the bottom of the screen, far below the story on a taller one.
TEST_P(NewsPanelTest, TheButtonStandsRightUnderTheWholeStory) {
  Views().OpenView(UIPanel::NewsPanel, SW_ViewData(13));
  RunSeconds(6);
  const std::optional<SeenText> story = Story();
  const std::optional<SeenButton> close = Close();
  ASSERT_TRUE(story);
  ASSERT_TRUE(close) << "the button shows once the story is told";
  EXPECT_FALSE(story->Overflows) << story->Text;
  const int storyBottom = story->Box.y + story->Box.w;
  const int gap = close->Box.y - storyBottom;
  EXPECT_GT(gap, 0);
  EXPECT_LT(gap, 160);
  EXPECT_LE(close->Box.y + close->Box.w, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Heights, NewsPanelTest, testing::Values(1920, 2400));

}  // namespace
}  // namespace sprout
