/*
 * Compares two images at two levels: reported parameters by their value, then the bits that no
 * reported parameter covers, byte by byte through ParameterBitMask. DiffImages builds both lists
 * and takes its texts from DiffValueText; the variant without stamps filters that result.
 */
#include "imagediff.h"

#include <algorithm>

#include "valuecodec.h"
#include "valuetext.h"

namespace {

bool SameParamBits(const CConfigImage& a, const CConfigImage& b, const PARAMDEF& row)
{
    if (IsBitKind(row.kind) || row.kind == PT_DECIMAL || row.kind == PT_HEX) {
        std::int32_t va = 0, vb = 0;
        a.GetValue(row.id, va);
        b.GetValue(row.id, vb);
        return va == vb;
    }
    // The range of b has no end argument, so its data must reach offset + size as well.
    return std::equal(a.data.begin() + row.offset, a.data.begin() + row.offset + row.size, b.data.begin() + row.offset);
}

}  // namespace

std::string DiffValueText(const CConfigImage& image, std::int32_t id)
{
    // Tested before the kind, or the PIN would fall through to GetValueText below.
    if (id == PinParamId)
        return ListedPinText(image);
    // The codec's own text of a field wider than one bit says only "ja" or
    // "nein"; a difference there must name the two values, as show does.
    const int index = CConfigImage::FindParam(id);
    if (index >= 0 && (IsBitKind(ParamTable[index].kind) || ParamTable[index].kind == PT_DECIMAL))
        return ConfigTextValue(image, id);
    if (index >= 0 && ParamTable[index].kind == PT_TEXT)
        return TextFieldText(image, id);
    std::string text;
    image.GetValueText(id, text);
    return Latin1ToUtf8(text);
}

ImageDifferences DiffImages(const CConfigImage& before, const CConfigImage& after)
{
    ImageDifferences result;
    for (const PARAMDEF& row : ParamTable) {
        if (!IsReportedParam(row) || SameParamBits(before, after, row))
            continue;
        result.params.push_back({&row, DiffValueText(before, row.id), DiffValueText(after, row.id)});
    }
    const std::vector<std::uint8_t> mask = ParameterBitMask();
    for (int offset = 0; offset < ConfigImageSize; ++offset) {
        const auto i = static_cast<std::size_t>(offset);
        // XOR marks the changed bits and ~mask drops those of parameters: 0x20 against 0x01 with
        // mask 0x01 gives 0x21, then 0x20, so the byte is listed.
        if (((before.data[i] ^ after.data[i]) & ~mask[i]) != 0)
            result.bytes.push_back({offset, before.data[i], after.data[i]});
    }
    return result;
}

ImageDifferences DiffImagesWithoutStamps(const CConfigImage& before, const CConfigImage& after)
{
    ImageDifferences result = DiffImages(before, after);
    // Only params is thinned; byte differences stay and still count in None().
    std::erase_if(result.params, [](const ParamDifference& d) { return d.row->id == STAMP_DATE_PARAM || d.row->id == STAMP_TIME_PARAM; });
    return result;
}
