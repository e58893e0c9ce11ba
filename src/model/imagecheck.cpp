#include "imagecheck.h"

std::vector<std::string> ConfigurationDoubts(const CConfigImage& image, std::optional<std::int64_t> fileSize)
{
    std::vector<std::string> doubts;
    if (fileSize && *fileSize != ConfigImageSize)
        doubts.push_back("Die Datei ist " + std::to_string(*fileSize) + " Bytes groß, eine Konfiguration hat " +
                         std::to_string(ConfigImageSize) + " Bytes.");
    if (image.size != ConfigImageSize)
        doubts.push_back("Das Abbild ist " + std::to_string(image.size) + " Bytes groß, eine Konfiguration hat " +
                         std::to_string(ConfigImageSize) + " Bytes.");

    int differing = 0;
    int first = -1;
    bool signature = true;
    for (const PARAMDEF& row : ParamTable) {
        if (row.id == MagicParamId) {
            signature = image.HoldsDefault(row);
        } else if (row.id == 0 && !image.HoldsDefault(row)) {
            if (first < 0)
                first = row.offset;
            ++differing;
        }
    }
    if (!signature)
        doubts.push_back("Die Kennung in den ersten 16 Bytes fehlt.");
    if (differing == 1)
        doubts.push_back("Die Füllbytes an Adresse " + std::to_string(first) + " weichen von ihren festen Werten ab.");
    else if (differing > 1)
        doubts.push_back("Füllbytes weichen an " + std::to_string(differing) +
                         " Stellen von ihren festen Werten ab (zuerst an Adresse " + std::to_string(first) + ").");
    return doubts;
}
