#pragma once

namespace sprout {

// The room that something asks for along one axis. A negative value says nothing.
struct SizeWish {
  float Min = -1;
  float Preferred = -1;
  // Its share of what is left over.
  float Flexible = -1;
};

// A component that can tell a layout group how large its node would like to be.
class SizeSource {
 public:
  virtual SizeWish WishedWidth() = 0;
  virtual SizeWish WishedHeight(float width) = 0;
  // Among the sources of one node, the highest that says something is heard.
  virtual int SizePriority() const { return 0; }

 protected:
  ~SizeSource() = default;
};

}  // namespace sprout
