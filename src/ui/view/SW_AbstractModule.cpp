/*
 * Does the untemplated part of a module's binding: it looks up nodes and buttons from the module's
 * own node and hooks up clicks. A failed lookup is logged and comes back as an empty reference,
 * which the Bind templates pass over. ForEachItem walks a list for BindUIPath.
 */
#include "ui/view/SW_AbstractModule.h"

#include "engine/core/Strings.h"
#include "ui/view/UIManagerExtend.h"

namespace sprout {

void SW_AbstractModule::AddClick(Ref<Button> button, Callback<> handler, SeAudio sound) {
  if (button) UIManagerExtend::AddListener(button->Clicked, std::move(handler), sound);
}

void SW_AbstractModule::ForEachItem(const Node& list, std::string_view itemPath, int startIndex,
                                    std::string_view typeName, const std::function<bool(Node&)>& take) {
  const bool isEveryChild = itemPath.empty() || itemPath == "*";
  for (int index = 0; index < list.ChildCount(); ++index) {
    const Ref<Node> item =
        isEveryChild ? list.Child(index) : list.Find(ReplaceAll(itemPath, "{n}", std::to_string(index + startIndex)));
    // Running out of numbers is no error: with startIndex 1 and five children, of which Item1 to
    // Item3 match, the walk ends quietly at Item4.
    if (!item) return;
    if (take(*item) || isEveryChild) continue;
    Log::Error("[SorbetView] 指定路径的对象未包含组件: {}", typeName);
    return;
  }
}

Ref<Button> SW_AbstractModule::FindButton(std::string_view path) const {
  const Ref<Node> node = GetNode().Find(path);
  if (!node) {
    Log::Error("[SorbetView] 指定路径无效 : {}", path);
    return {};
  }
  const Ref<Button> button = node->GetComponent<Button>();
  if (!button) Log::Error("[SorbetView] 指定路径下没有Button组件: {}", path);
  return button;
}

Ref<Node> SW_AbstractModule::FindBindingTarget(std::string_view path) const {
  if (!IsActiveUIBinder) return {};
  const Ref<Node> target = GetNode().Find(path);
  if (!target) Log::Error("[SorbetView] 无效的UI地址: {}", path);
  return target;
}

}  // namespace sprout
