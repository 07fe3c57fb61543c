/*
 * Checks the field tables that types declare about themselves and what is built on them. Branch
 * and Tree form a small hierarchy with shared pointers, a private field, a property behind
 * accessors and one member left off the list. The same types serve the listing test and the deep
 * copy test, so a change to their field lists alters both. The text forms of vectors, insets and
 * colours are tested separately.
 */
#include <map>

#include <gmock/gmock.h>

#include "engine/fields/Copy.h"
#include "engine/fields/Fields.h"

namespace sprout {
namespace {

enum class Season : uint8_t { Spring, Winter = 200 };
ENUM_NAMES(Season, Spring, Winter)

struct Branch {
  int Length = 0;
  std::vector<std::shared_ptr<Branch>> Twigs;
  FIELDS(Branch, Length, Twigs)
};

class Tree : public Branch {
 public:
  int Age() const { return _rings; }
  void SetAge(int age) { _rings = age; }

  std::map<std::string, std::optional<Season>> Blooms;
  std::vector<bool> Pruned;
  // Left out of the field list on purpose, so that the copy test can see it stay at 0.
  int Unlisted = 0;

 private:
  int _rings = 0;
  Color _bark;

  // Age goes through its getter and setter, which is how _rings gets copied. The field walk below
  // does not report it.
  FIELDS_DERIVED(Tree, Branch, Blooms, (Pruned, NotNull), _bark, (Age, Age, SetAge))
};

TEST(FieldsTest, ATableListsOwnFieldsThenInheritedOnes) {
  Tree tree;
  std::vector<std::string_view> names;
  TypeOf<Tree>().ForEachField(&tree, [&](BoundField field) { names.push_back(field.Info->Name); });
  EXPECT_THAT(names, testing::ElementsAre("Blooms", "Pruned", "_bark", "Length", "Twigs"));
  EXPECT_EQ(TypeOf<Tree>().FindAuthored(&tree, "Length").Value, &tree.Length);
  // The leading underscore may be left out when a field is looked up by its authored name.
  EXPECT_TRUE(TypeOf<Tree>().FindAuthored(&tree, "bark").Info->Has(FieldMark::NonPublic));
  EXPECT_EQ(EnumName(Season::Winter), "Winter");
  EXPECT_EQ(EnumName(Season(7)), "7");
}

TEST(FieldsTest, ADeepCopySharesNothingAndSkipsWhatIsNotListed) {
  Tree tree;
  tree.Twigs = {std::make_shared<Branch>(Branch{.Length = 3}), nullptr};
  tree.Blooms = {{"early", Season::Spring}, {"never", std::nullopt}};
  tree.Pruned = {true, false};
  tree.Unlisted = 9;
  tree.SetAge(40);

  const Tree copy = DeepCopy(tree);
  // Changing the original after the copy shows that the twig itself was duplicated, not just the
  // pointer to it.
  tree.Twigs[0]->Length = 4;
  EXPECT_EQ(copy.Twigs.at(0)->Length, 3);
  EXPECT_EQ(copy.Twigs.at(1), nullptr);
  EXPECT_EQ(copy.Blooms, tree.Blooms);
  EXPECT_EQ(copy.Pruned, tree.Pruned);
  EXPECT_EQ(copy.Age(), 40);
  EXPECT_EQ(copy.Unlisted, 0);
}

TEST(TextFormTest, ReadsShortFormsAndRefusesTheRest) {
  EXPECT_EQ(TextForm<Vec2>::Parse("1.5, -2"), Vec2(1.5f, -2));
  EXPECT_EQ(TextForm<Vec3>::Parse("2"), Vec3(2));
  // Two numbers repeat for the opposite sides.
  EXPECT_EQ(TextForm<Insets>::Parse("1,2"), (Insets{1, 2, 1, 2}));
  // Each short digit is doubled, so F80 means FF8800. In the eight-digit form below, the last two
  // digits are the alpha.
  EXPECT_EQ(TextForm<Color>::Parse("#F80"), Color::FromHex(0xFF8800));
  EXPECT_EQ(TextForm<Color>::Parse("#1B174000"), Color::FromHex(0x1B1740).WithAlpha(0));
  for (const char* bad : {"", "1,", "1,2,3", "1 2", "nan,0", "1,x"}) {
    EXPECT_FALSE(TextForm<Vec2>::Parse(bad)) << bad;
  }
  for (const char* bad : {"#", "#12345", "#GGGGGG", "1,1"}) {
    EXPECT_FALSE(TextForm<Color>::Parse(bad)) << bad;
  }
}

}  // namespace
}  // namespace sprout
