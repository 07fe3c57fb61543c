#include "engine/assets/reading/JsonTree.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/ContentError.h"

namespace sprout {
namespace {

using Form = JsonTree::Form;
constexpr size_t DeepestNesting = 128;
constexpr size_t IndentWidth = 2;

// The line of the last character read that was not a line break: the parser reads one past the end of a number.
struct LineCounter {
  int Current = 1;
  int OfLastToken = 1;
};

// Walks the text for the parser, which does not itself say where it is.
struct CountingIterator {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  reference operator*() const { return *Position; }
  CountingIterator& operator++() {
    if (*Position++ == '\n') {
      ++Lines->Current;
    } else {
      Lines->OfLastToken = Lines->Current;
    }
    return *this;
  }
  bool operator==(const CountingIterator&) const = default;

  const char* Position = nullptr;
  LineCounter* Lines = nullptr;
};

// Builds the tree from the parser's events.
class TreeBuilder : public nlohmann::json::json_sax_t {
 public:
  explicit TreeBuilder(const std::string& fileName) : _fileName(fileName), _open(1) {}

  JsonTree Build(std::string_view json) {
    const CountingIterator begin{json.data(), &_lines};
    const CountingIterator end{json.data() + json.size(), &_lines};
    nlohmann::json::sax_parse(begin, end, this, nlohmann::json::input_format_t::json, /*strict=*/true,
                              /*ignore_comments=*/true);
    return std::move(_open.front().Children.front());
  }

  bool null() override { return Add(Form::Null, {}); }
  bool boolean(bool value) override { return Add(Form::Flag, value ? "true" : "false"); }
  bool number_integer(int64_t value) override { return Add(Form::Number, std::to_string(value)); }
  bool number_unsigned(uint64_t value) override { return Add(Form::Number, std::to_string(value)); }
  bool number_float(double, const std::string& spelling) override { return Add(Form::Number, spelling); }
  bool string(std::string& value) override { return Add(Form::Text, std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Form::Members); }
  bool end_object() override { return Close(); }
  bool start_array(size_t) override { return Open(Form::List); }
  bool end_array() override { return Close(); }

  bool key(std::string& key) override {
    if (_open.back().Find(key)) Fail(fmt::format("'{}' is given twice", key));
    _key = std::move(key);
    return true;
  }

  bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
    const std::string_view message = error.what();
    const size_t colon = message.find(": ");
    Fail(fmt::format("bad JSON: {}", colon == std::string_view::npos ? message : message.substr(colon + 2)));
  }

 private:
  [[noreturn]] void Fail(std::string message) const {
    throw ContentError({_fileName, _lines.OfLastToken}, std::move(message));
  }

  JsonTree Make(Form kind, std::string text) {
    return {.Kind = kind, .Text = std::move(text), .Key = std::exchange(_key, {}), .Line = _lines.OfLastToken};
  }

  bool Add(Form kind, std::string text) {
    _open.back().Children.push_back(Make(kind, std::move(text)));
    return true;
  }

  bool Open(Form kind) {
    if (_open.size() > DeepestNesting) Fail("nested too deeply");
    _open.push_back(Make(kind, {}));
    return true;
  }

  bool Close() {
    JsonTree closed = std::move(_open.back());
    _open.pop_back();
    _open.back().Children.push_back(std::move(closed));
    return true;
  }

  const std::string& _fileName;
  LineCounter _lines;
  std::vector<JsonTree> _open;
  std::string _key;
};

std::string Quoted(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Write(const JsonTree& tree, size_t depth, std::string& json) {
  if (tree.Kind != Form::List && tree.Kind != Form::Members) {
    json += tree.Kind == Form::Null ? "null" : (tree.Kind == Form::Text ? Quoted(tree.Text) : tree.Text);
    return;
  }
  const bool isObject = tree.Kind == Form::Members;
  json += isObject ? '{' : '[';
  for (const JsonTree& child : tree.Children) {
    json += &child == &tree.Children.front() ? "\n" : ",\n";
    json.append((depth + 1) * IndentWidth, ' ');
    if (isObject) json += Quoted(child.Key) + ": ";
    Write(child, depth + 1, json);
  }
  if (!tree.Children.empty()) json.append("\n").append(depth * IndentWidth, ' ');
  json += isObject ? '}' : ']';
}

}  // namespace

JsonTree JsonTree::Parse(std::string_view json, const std::string& fileName) {
  return TreeBuilder(fileName).Build(json);
}

std::string JsonTree::Format() const {
  std::string json;
  Write(*this, 0, json);
  return json + '\n';
}

const JsonTree* JsonTree::Find(std::string_view key) const {
  const auto found = std::ranges::find(Children, key, &JsonTree::Key);
  return found == Children.end() ? nullptr : &*found;
}

}  // namespace sprout
