// The text import on arbitrary text: it refuses with a line number inside the
// text, or gives an image whose full export imports back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "configtext.h"
#include "fuzzcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static const CConfigImage defaults;
    const ConfigTextImport result = ImportConfigText(text, defaults.data);
    if (!result.ok()) {
        FUZZ_CHECK(result.data == defaults.data);
        FUZZ_CHECK(result.error->line >= 1);
        FormatConfigTextError(*result.error);
        return 0;
    }
    FUZZ_CHECK(result.data.size() == defaults.data.size());
    CConfigImage imported;
    imported.data = result.data;
    const ConfigTextImport again = ImportConfigText(ExportConfigText(imported, true), std::vector<std::uint8_t>(result.data.size(), 0));
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(again.data == result.data);
    return 0;
}
