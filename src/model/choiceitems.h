#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The item texts the pages offer for a parameter edited by a choice field,
// UTF-8, index = stored value. Empty for every other parameter. The pages and
// the text form of a configuration share this one list. The German items are
// the data; windows show them translated (scope "ValueText").
const std::vector<std::string>& ChoiceItems(std::int32_t id);
