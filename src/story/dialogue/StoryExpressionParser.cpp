/*
 * Replaces each "[@" … "]" in a text with what it stands for, repeating until no opener is left.
 * Evaluate is the way in; ReadCMDCoder runs the loop, calling itself first for nested text and
 * then GetCMDValue for the flattened key. GetCMDValue tries the story's bag, then a keyword, then
 * arithmetic through CalculateExpression, and falls back on the key itself. The functions keep no
 * state of their own between calls.
 */
#include "story/dialogue/StoryExpressionParser.h"

#include <cctype>
#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "framework/actions/ActionReader.h"

namespace sprout::StoryExpressionParser {

namespace {

constexpr std::string_view Opener = "[@";

// The position of the ']' that closes the '[' at `start`, or npos.
size_t FindClosing(std::string_view text, size_t start) {
  // Plain '[' count as well as "[@", so inner brackets stay paired: in "[@a[1]]" the depth runs 1,
  // 2, 1, 0 and the answer is 6, not 5.
  int depth = 0;
  for (size_t i = start; i < text.size(); ++i) {
    if (text[i] == '[') {
      ++depth;
    } else if (text[i] == ']' && --depth == 0) {
      return i;
    }
  }
  return std::string_view::npos;
}

void RemoveAll(std::string& text, std::string_view what) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
    text.erase(at, what.size());
  }
}

std::string ReadCMDCoder(const std::string& input, const std::shared_ptr<StoryContext>& context) {
  std::string text = input;
  int replacements = 0;
  try {
    // The search restarts at the beginning, so a value that itself contains "[@" is expanded too.
    // A value that leads back to itself would never end, hence the limit. Nested calls count their
    // own replacements.
    for (size_t start = text.find(Opener); start != std::string::npos; start = text.find(Opener)) {
      if (++replacements >= MaxIterations) {
        Log::Error("表达式处理达到最大迭代次数，可能存在无限循环: {0}", input);
        return input;
      }
      try {
        const size_t end = FindClosing(text, start);
        if (end == std::string::npos) {
          // An opener without a partner loses its two characters, so "[@hp" becomes "hp". Left in
          // place, the next search would find it again.
          text.erase(start, Opener.size());
          continue;
        }
        std::string inner = text.substr(start + Opener.size(), end - start - Opener.size());
        if (inner.empty()) {
          RemoveAll(text, "[@]");
          continue;
        }
        if (inner.find(Opener) != std::string::npos) inner = ReadCMDCoder(inner, context);
        // In "Hi [@x]!" start is 3 and end is 6: inner is "x", and four characters from 3 are
        // replaced.
        text.replace(start, end - start + 1, GetCMDValue(inner, context));
      } catch (const std::exception& error) {
        Log::Error("第 {0} 次迭代错误: {1}", replacements, error.what());
        // Replacements made so far are kept here, whereas reaching the limit gives back the
        // untouched input.
        return text;
      }
    }
  } catch (const std::exception& error) {
    Log::Error("表达式解析失败: {0}, 错误: {1}", input, error.what());
    return input;
  }
  return text;
}

// Recursive descent over doubles: sum := product (('+'|'-') product)*, product := unary (('*'|'/') unary)*.
class Arithmetic {
 public:
  explicit Arithmetic(std::string_view text) : _text(text) {}

  double Evaluate() {
    const double value = Sum();
    SkipSpaces();
    // "1 2" yields 1 and stops at position 2; leftover text is an error, not a shortened result.
    if (_at != _text.size()) throw std::invalid_argument(fmt::format("位置 {0} 有多余的字符", _at));
    return value;
  }

 private:
  double Sum() {
    double value = Product();
    // Peek has already moved _at past spaces, so _at is on the operator. Folding leftwards makes
    // 8-3-2 equal 3, not 7.
    while (Peek() == '+' || Peek() == '-') {
      const char op = _text[_at++];
      const double right = Product();
      value = op == '+' ? value + right : value - right;
    }
    return value;
  }

  double Product() {
    double value = Unary();
    while (Peek() == '*' || Peek() == '/') {
      const char op = _text[_at++];
      const double right = Unary();
      value = op == '*' ? value * right : value / right;
    }
    return value;
  }

  double Unary() {
    // Signs recurse, so "2*-3" is -6 and "--3" is 3.
    if (Peek() == '-') {
      ++_at;
      return -Unary();
    }
    if (Peek() == '+') {
      ++_at;
      return Unary();
    }
    if (Peek() == '(') {
      ++_at;
      const double value = Sum();
      if (Peek() != ')') throw std::invalid_argument("缺少右括号");
      ++_at;
      return value;
    }
    const size_t begin = _at;
    while (_at < _text.size() && (std::isdigit(static_cast<unsigned char>(_text[_at])) || _text[_at] == '.'))
      ++_at;
    const std::optional<double> number = ParseDouble(_text.substr(begin, _at - begin));
    // Empty text and a dangling operator, as in "1+", end here because no digit was consumed.
    if (begin == _at || !number) throw std::invalid_argument(fmt::format("位置 {0} 应当是数字", begin));
    return *number;
  }

  char Peek() {
    SkipSpaces();
    // The '\0' at the end matches no operator or parenthesis, which stops the loops above.
    return _at < _text.size() ? _text[_at] : '\0';
  }

  void SkipSpaces() {
    while (_at < _text.size() && _text[_at] == ' ')
      ++_at;
  }

  std::string_view _text;
  size_t _at = 0;
};

}  // namespace

std::string Evaluate(std::string_view expression, const std::shared_ptr<StoryContext>& context,
                     IStoryActionManager* /*actionManager*/) {
  if (expression.empty()) return {};
  if (expression.find(Opener) == std::string_view::npos || !context) return std::string(expression);
  return ReadCMDCoder(std::string(expression), context);
}

bool ContainsOperators(std::string_view text) {
  return text.find_first_of("+-*/") != std::string_view::npos;
}

std::optional<double> CalculateExpression(std::string_view text) {
  // Words with a hyphen, such as "well-known", are turned away here without a log entry. Only text
  // that passes this filter and then fails to parse is logged.
  for (const char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c)) && std::string_view(" ()*+-./").find(c) == std::string_view::npos)
      return std::nullopt;
  }
  try {
    return Arithmetic(text).Evaluate();
  } catch (const std::exception& error) {
    Log::Error("表达式计算失败 [{0}]: {1}", text, error.what());
    return std::nullopt;
  }
}

std::string GetCMDValue(const std::string& key, const std::shared_ptr<StoryContext>& context) {
  try {
    if (context) {
      const JsonValue value = context->GetValue(key);
      // A null value counts as missing and lets the key go on to the keywords; any other value
      // wins over a keyword of the same name.
      if (!value.IsNull()) return value.ToText();
    }
    std::optional<ActionParser> action;
    try {
      action = ActionReader::ReadActionParser("[" + key + "]", true);
    } catch (const std::exception&) {
    }
    if (!action) {
      Log::Error("无法解析关键字: {0}", key);
      return key;
    }
    if (context && context->KeywordHandler() && context->KeywordHandler()->ContainsKeyword(action->ActionName)) {
      std::optional<std::string> result;
      try {
        result = context->KeywordHandler()->ProcessKeyword(context, action->ActionName, &action->ActionArgs);
      } catch (const std::exception& error) {
        Log::Error("关键字处理器执行失败 [{0}]: {1}", action->ActionName, error.what());
        return key;
      }
      // A known keyword ends the search even when it gives no result, so arithmetic is not tried
      // after it.
      return result ? *result : key;
    }
    if (ContainsOperators(key)) {
      try {
        const std::optional<double> result = CalculateExpression(key);
        return result ? NumberToText(*result) : key;
      } catch (const std::exception& error) {
        Log::Error("计算表达式错误 [{0}]: {1}", key, error.what());
        return key;
      }
    }
    return key;
  } catch (const std::exception& error) {
    Log::Error("获取CMD值异常 [{0}]: {1}", key, error.what());
    return key;
  }
}

}  // namespace sprout::StoryExpressionParser
