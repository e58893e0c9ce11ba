/*
 * Looks up a parameter's choice texts in a map filled from ParamTable on the first call; an id
 * without a list gets one shared empty vector, so the returned reference stays valid in both
 * cases.
 */
#include "choiceitems.h"

#include <map>

#include "configimage.h"

const std::vector<std::string>& ChoiceItems(std::int32_t id)
{
    // Built once per parameter from its table row; the table never changes.
    static const std::map<std::int32_t, std::vector<std::string>> lists = [] {
        std::map<std::int32_t, std::vector<std::string>> built;
        for (const PARAMDEF& row : ParamTable)
            if (row.id != 0 && row.choices.items)
                built[row.id].assign(row.choices.items, row.choices.items + row.choices.count);
        return built;
    }();
    static const std::vector<std::string> none;
    const auto found = lists.find(id);
    return found == lists.end() ? none : found->second;
}
