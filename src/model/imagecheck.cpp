/*
 * Compares the sizes, the signature row and the filler rows of an image with what a configuration
 * must have. No check ends the run, so one image can collect several doubts, ordered file size,
 * image size, signature, filler. ConfigurationDoubts only renders that list in German.
 */
#include "imagecheck.h"

namespace {

// The scope literal in each QT_TRANSLATE_NOOP must equal ImageCheckScope, or the translation
// lookup misses the text.
ModelText Doubt(const char* format, std::vector<std::string> args = {})
{
    return {ImageCheckScope, format, std::move(args)};
}

}  // namespace

std::vector<ModelText> ConfigurationDoubtTexts(const CConfigImage& image, std::optional<std::int64_t> fileSize)
{
    std::vector<ModelText> doubts;
    const std::string configSize = std::to_string(ConfigImageSize);
    // Without a file size this check is skipped; the image's own size is still tested.
    if (fileSize && *fileSize != ConfigImageSize)
        doubts.push_back(
            Doubt(QT_TRANSLATE_NOOP("ImageCheck", "Die Datei ist %1 Bytes groß, eine Konfiguration hat %2 Bytes."),
                  {std::to_string(*fileSize), configSize}));
    if (image.size != ConfigImageSize)
        doubts.push_back(
            Doubt(QT_TRANSLATE_NOOP("ImageCheck", "Das Abbild ist %1 Bytes groß, eine Konfiguration hat %2 Bytes."),
                  {std::to_string(image.size), configSize}));

    // Counts table rows, not bytes: a filler row with three wrong bytes adds one.
    int differing = 0;
    int first = -1;
    bool signature = true;
    for (const PARAMDEF& row : ParamTable) {
        if (row.id == MagicParamId) {
            signature = image.HoldsDefault(row);
        } else if (row.id == 0 && !image.HoldsDefault(row)) {
            // Keeps the first hit in table order; rows differing at offsets 40 and 90 give "2" and
            // "40".
            if (first < 0)
                first = row.offset;
            ++differing;
        }
    }
    if (!signature)
        doubts.push_back(Doubt(QT_TRANSLATE_NOOP("ImageCheck", "Die Kennung in den ersten 16 Bytes fehlt.")));
    if (differing == 1)
        doubts.push_back(
            Doubt(QT_TRANSLATE_NOOP("ImageCheck", "Die Füllbytes an Adresse %1 weichen von ihren festen Werten ab."),
                  {std::to_string(first)}));
    else if (differing > 1)
        doubts.push_back(Doubt(QT_TRANSLATE_NOOP("ImageCheck", "Füllbytes weichen an %1 Stellen von ihren "
                                                               "festen Werten ab (zuerst an Adresse %2)."),
                               {std::to_string(differing), std::to_string(first)}));
    return doubts;
}

std::vector<std::string> ConfigurationDoubts(const CConfigImage& image, std::optional<std::int64_t> fileSize)
{
    std::vector<std::string> doubts;
    for (const ModelText& doubt : ConfigurationDoubtTexts(image, fileSize))
        doubts.push_back(doubt.German());
    return doubts;
}
