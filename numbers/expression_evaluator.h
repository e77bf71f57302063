#pragma once

#include <string_view>
#include <vector>

#include "numbers/exported.h"
#include "numbers/expression_parser.h"

namespace tablaris {

enum EvaluateError : int { kEvaluateOk = 0, kEvaluateNoValue = 1 };

// Runs a postfix code list on a stack of doubles. On success the value goes into result.
// kEvaluateNoValue: division by (nearly) zero, a function outside its domain, a result that
// is not finite, or a list that is not well formed; result is then set to 0 for an empty list
// and left as it was otherwise.
int EvaluateExpression(const std::vector<PostfixEntry>& entries, double& result);

// Parses and evaluates a text; false, with value untouched, when it has no value.
TABLARIS_EXPORT bool EvaluateText(std::string_view text, double& value);

}  // namespace tablaris
