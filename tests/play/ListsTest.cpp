/*
 * Plays the lists scene by command and judges it by the numbered labels on screen. Specimens turns
 * one look at the screen into sorted numbers and positions, which the tests compare or tap.
 * Positions hold only until the lists move, so the tests look again after scrolling.
 */
#include "support/PlayTest.h"

namespace sprout {
namespace {

class ListsTest : public PlayTest {
 protected:
  void Open(const std::string& page) {
    Launch("lists");
    Do("tap Tabs/" + page);
    Do("run 1");
  }

  // The visible specimens' numbers in reading order, each with the middle of its label.
  std::vector<std::pair<int, glm::ivec2>> Specimens(std::string_view list) {
    std::vector<std::pair<int, glm::ivec2>> found;
    const nlohmann::json sight = Do("look");
    for (const nlohmann::json& text : sight["texts"]) {
      const std::string path = text["path"];
      if (path.find(list) == path.npos || !path.ends_with("/Number")) continue;
      const std::array<int, 4> rect = text["rect"];
      // The number follows a three-byte prefix, and stoi throws if no number is there. The
      // rectangle is x, y, width, height: {100, 200, 40, 20} gives the middle {120, 210}.
      found.push_back(
          {std::stoi(text["text"].get<std::string>().substr(3)), {rect[0] + rect[2] / 2, rect[1] + rect[3] / 2}});
    }
    // Sorts by y first, then x, so front is the topmost label and back the lowest, the rightmost
    // among equals.
    std::ranges::sort(found, {}, [](const auto& entry) { return std::pair(entry.second.y, entry.second.x); });
    return found;
  }

  bool Shows(std::string_view list, int number) {
    return std::ranges::count(Specimens(list), number, &std::pair<int, glm::ivec2>::first) > 0;
  }
  void Tap(glm::ivec2 pixel) { Do(fmt::format("tap {} {}", pixel.x, pixel.y)); }
};

TEST_F(ListsTest, EveryPageIsSoundOnAShortAndATallScreen) {
  for (const int height : {960, 1200}) {
    Launch("lists", {540, height});
    for (const std::string page : {"Shelves", "Grid", "Carousel", "Long"}) {
      Do("tap Tabs/" + page);
      Do("run 1");
      ExpectSoundScreen();
    }
  }
}

TEST_F(ListsTest, TenThousandRowsScrollAndChangeWithTheSameFewCells) {
  Open("Long");
  Do("drag 270 700 270 200 1");
  Do("run 3");
  // Counted after a first scroll; later scrolls must reuse cells and leave this count unchanged.
  const int nodes = Do("stats")["nodes"];
  int top = Specimens("List").front().first;
  EXPECT_GT(top, 5);
  for (const char* command : {"drag 270 700 270 200 0.1", "wheel 270 400 -10", "tap Travel"}) {
    Do(command);
    Do("run 3");
    // Each command must move the list by more than five rows: from a top of 12, the next must be
    // over 17. The exchange hands over the old top, and the next line stores the new one.
    EXPECT_GT(Specimens("List").front().first, std::exchange(top, 0) + 5) << command;
    top = Specimens("List").front().first;
    EXPECT_EQ(Do("stats")["nodes"], nodes) << command;
  }
  EXPECT_EQ(Specimens("List").back().first, 10000);

  Do("tap Insert");
  Do("run 0.5");
  EXPECT_TRUE(Shows("List", 10001));
  // The new row appears without moving the first visible one.
  EXPECT_EQ(Specimens("List").front().first, top);
  Do("tap Remove");
  Do("run 0.5");
  EXPECT_THAT(*TextAt("Status"), testing::StartsWith("10000 "));
}

TEST_F(ListsTest, AGridCellClickedAfterScrollingGivesItsIndex) {
  Open("Grid");
  Do("drag 270 700 270 200 0.15");
  Do("run 3");
  const auto [number, pixel] = Specimens("Store").at(9);
  // A number over 30 for the tenth visible cell proves that the index differs from the place on
  // screen.
  EXPECT_GT(number, 30);
  Tap(pixel);
  EXPECT_EQ(TextAt("Status"), fmt::format("选中了第 {} 格", number));
}

TEST_F(ListsTest, TheShelvesPickAndReorder) {
  Open("Shelves");
  // The snapping shelf opens with its first specimen under the pointer in its middle.
  const auto snapped = Specimens("Snapping").front();
  EXPECT_EQ(snapped.first, 1);
  EXPECT_NEAR(snapped.second.x, 540 / 2, 2);

  Tap(Specimens("Picking").at(0).second);
  Tap(Specimens("Picking").at(2).second);
  EXPECT_EQ(TextAt("Picked"), "已选 2 株");
  Do("tap Rotate");
  Do("tap Replace");
  Do("run 0.5");
  EXPECT_EQ(Specimens("Queue").front().first, 6);
  EXPECT_EQ(Specimens("Queue").back().first, 1);
}

TEST_F(ListsTest, TheCarouselAndItsListFollowEachOther) {
  Open("Carousel");
  Do("drag 500 220 40 220 0.15");
  Do("run 3");
  EXPECT_FALSE(Shows("Frame/List", 1));
  const auto [number, pixel] = Specimens("Frame/List").at(1);
  Tap(pixel);
  Do("run 1");
  // The picked specimen is expected to have the lowest label on the wheel, hence back.
  EXPECT_EQ(Specimens("Wheel").back().first, number);
}

}  // namespace
}  // namespace sprout
