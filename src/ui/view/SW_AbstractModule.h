#pragma once

#include "engine/core/TypeName.h"
#include "engine/ui/controls/Button.h"
#include "ui/view/AudioIds.h"
#include "ui/view/SW_ModuleConnector.h"

namespace sprout {

// The behaviour of a panel, on the root of its layout beside the SW_ModuleConnector. See "How to add a screen" in
// docs/content.md. When a hook throws, the other modules still run; the failure goes to the opener from OnOpenView,
// and to the log from the others.
class SW_AbstractModule : public Component {
 public:
  // Lower goes first.
  int prioritylevel = 1;
  // When false, BindUIPath fills nothing.
  bool IsActiveUIBinder = true;
  Ref<SW_ModuleConnector> ViewConnector;

  Ref<Node> ViewRectTransform() const { return ViewConnector->ViewRectTransform(); }

 protected:
  // Once, when the view is made: the place for the Bind calls below.
  virtual void OnInitView() {}
  // The bag is empty when the panel was opened with none.
  virtual void OnOpenView(const SW_ViewData&) {}
  // Also when the panel is opened while it is open, just before OnOpenView.
  virtual void OnCloseView() {}
  virtual void OnDestroyView() {}
  virtual void OnFocusActive() {}
  virtual void OnFocusInactive() {}

  void CloseView() { ViewConnector->CloseView(); }

  // The handler, a method or a lambda, hears the event for as long as the view exists, open or hidden.
  template <class Handler>
  void BindUIEvent(int eventCode, Handler handler) {
    static_assert(Takes<Handler, const EventArg&>(),
                  "[SorbetView] 指定方法不符合规定，方法必须声明传参（EventArg） : ");
    ViewConnector->BindEvent(eventCode, Own<const EventArg&>(handler));
  }

  // A click runs the handler, a method or a lambda, and then plays the sound. An empty button is passed over.
  template <class Handler>
  void BindUIButton(Ref<Button> button, Handler handler, SeAudio sound = SeAudio::None) {
    static_assert(Takes<Handler>(), "[SorbetView] 指定方法不符合规定，点击事件方法不能携带任何参数 : ");
    AddClick(button, Own<>(handler), sound);
  }
  // By its path from the view's root.
  template <class Handler>
  void BindUIButton(std::string_view path, Handler handler, SeAudio sound = SeAudio::None) {
    BindUIButton(FindButton(path), handler, sound);
  }

  // For a reference that is not set in the layout: the node, or its component, at that path from the view's root.
  template <class T>
  void BindUIPath(Ref<T>& field, std::string_view path, std::string_view fieldName = {}) {
    const Ref<Node> target = FindBindingTarget(path);
    if (!target) return;
    field = Fetch<T>(*target);
    if (!field) Log::Error("[SorbetView] 指定路径的对象未包含组件: {} 字段名称：{}", TypeName<T>(), fieldName);
  }
  // The items below that path: "*" is every child that has a T, and "Item{n}" counts up from `startIndex`.
  template <class List>
  void BindUIPath(List& field, std::string_view path, std::string_view itemPath, int startIndex) {
    static_assert(detail::IsMadeFrom<List, std::vector>,
                  "[SorbetView] 字段不满足ListUI控件绑定规范，请使用List<T>或者其派生类: ");
    using T = std::remove_reference_t<decltype(*field.front())>;
    const Ref<Node> target = FindBindingTarget(path);
    if (!target) return;
    field.clear();
    ForEachItem(*target, itemPath, startIndex, TypeName<T>(), [&](Node& item) {
      const Ref<T> element = Fetch<T>(item);
      if (element) field.push_back(element);
      return bool(element);
    });
  }

 private:
  friend class SW_ModuleConnector;

  template <class Class, class Method>
  static Class* OwnerOf(Method Class::*);

  template <class Handler, class... Args>
  static constexpr bool Takes() {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      return std::invocable<Handler, decltype(OwnerOf(Handler())), Args...>;
    } else {
      return std::invocable<Handler, Args...>;
    }
  }

  template <class... Args, class Handler>
  Callback<Args...> Own(Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      return {static_cast<decltype(OwnerOf(handler))>(this), handler};
    } else {
      return {this, std::move(handler)};
    }
  }

  template <class T>
  static Ref<T> Fetch(Node& node) {
    if constexpr (std::same_as<T, Node>) {
      return node;
    } else {
      static_assert(std::derived_from<T, Component>, "only nodes and components can be bound");
      return node.GetComponent<T>();
    }
  }

  static void AddClick(Ref<Button> button, Callback<> handler, SeAudio sound);
  static void ForEachItem(const Node& list, std::string_view itemPath, int startIndex, std::string_view typeName,
                          const std::function<bool(Node&)>& take);
  Ref<Button> FindButton(std::string_view path) const;
  Ref<Node> FindBindingTarget(std::string_view path) const;

  FIELDS_DERIVED(SW_AbstractModule, Component, prioritylevel, IsActiveUIBinder)
};

}  // namespace sprout
