#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The item texts the pages offer for a parameter edited by a choice field,
// UTF-8, index = stored value: the list on the parameter's table row. Empty
// for every other parameter. The pages, the text form and the command line
// share this one list. The German items are
// the data; windows show them translated (scope "ValueText").
const std::vector<std::string>& ChoiceItems(std::int32_t id);
