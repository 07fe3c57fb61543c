#pragma once

#include "ui/view/events/Payload.h"

namespace sprout {

// A bag of parameters with which a panel is opened: SW_ViewData("title", 3, onDone).
class SW_ViewData : public Payload {
 public:
  static constexpr std::string_view DefaultCode = "DEFAULT_MSG";

  std::string code{DefaultCode};

  SW_ViewData() = default;
  template <class... Values>
    requires(!(std::same_as<std::remove_cvref_t<Values>, SW_ViewData> || ...))
  explicit SW_ViewData(Values&&... given) {
    Append(std::forward<Values>(given)...);
  }

  // A named bag, which modules ask for with GetMsg.
  template <class... Values>
  static SW_ViewData CreateData(std::string code, Values&&... given) {
    SW_ViewData data(std::forward<Values>(given)...);
    data.code = std::move(code);
    return data;
  }

  int MsgCount() const { return int(values.size()); }
  // Throws for an index outside the bag or a value of another type. See also GetValueOr.
  template <class T>
  T GetValue(int index) const {
    return (*this)[index].Get<T>();
  }
};

}  // namespace sprout
