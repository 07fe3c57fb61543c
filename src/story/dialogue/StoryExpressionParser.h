#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "story/dialogue/StoryTypes.h"

// Expands the expressions of story texts and action strings. An expression is "[@" … "]": a value of the story's
// bag, a keyword with its arguments, or arithmetic, and expressions may nest. Whatever fails is logged and left as it
// was written, so that a fault shows up as visible text.
namespace sprout::StoryExpressionParser {

// A text needing this many replacements or more is given back as it came.
inline constexpr int MaxIterations = 255;

// Nothing is expanded without a context.
std::string Evaluate(std::string_view expression, const std::shared_ptr<StoryContext>& context,
                     IStoryActionManager* actionManager);
// Whether the text holds '+', '-', '*' or '/'.
bool ContainsOperators(std::string_view text);
// Digits, spaces, parentheses, points and the four operators, with the usual precedence, in doubles.
std::optional<double> CalculateExpression(std::string_view text);
// What one expression's inner text stands for.
std::string GetCMDValue(const std::string& key, const std::shared_ptr<StoryContext>& context);

}  // namespace sprout::StoryExpressionParser
