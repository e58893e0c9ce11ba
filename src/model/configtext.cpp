#include "configtext.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "textutil.h"
#include "trnoop.h"

namespace {

constexpr int BytesPerReservedLine = 16;
constexpr std::size_t MaxQuotedLineBytes = 120;

}  // namespace

std::string ExportConfigText(const CConfigImage& image, bool withPin)
{
    std::string out;
    out.reserve(16 * 1024);
    out += "# Tolvarin-Konfiguration, Textform\n";
    out += "# ID BESCHREIBUNG = WERT; Texte in \"...\" mit \\\" \\\\ \\xHH\n";
    if (!withPin)
        out += "# ohne PIN\n";
    for (const PARAMDEF& row : ParamTable) {
        if (!IsReportedParam(row) || (row.id == PinParamId && !withPin))
            continue;
        out += std::to_string(row.id);
        out += ' ';
        out += row.description ? row.description : "";
        out += " = ";
        out += ConfigTextValue(image, row.id);
        out += '\n';
    }
    out += '\n';
    out += RESERVED_SECTION;
    out += "\n# ADRESSE = BYTES (hex), nur die Bits außerhalb aller Parameter\n";
    const std::vector<std::uint8_t> mask = ParameterBitMask();
    const int size = std::min(image.size, ConfigImageSize);
    for (int offset = 0; offset < size;) {
        if (mask[static_cast<std::size_t>(offset)] == 0xff) {
            ++offset;
            continue;
        }
        char address[8];
        std::snprintf(address, sizeof address, "%04x", static_cast<unsigned>(offset));
        out += address;
        out += " =";
        for (int n = 0; n < BytesPerReservedLine && offset < size && mask[static_cast<std::size_t>(offset)] != 0xff;
             ++n, ++offset) {
            const auto i = static_cast<std::size_t>(offset);
            out += ' ';
            out += HexByteText(static_cast<unsigned>(image.data[i] & ~mask[i]));
        }
        out += '\n';
    }
    return out;
}

namespace {

struct LineFault {
    ModelText reason;
};

// The format is marked by the caller, where the translation tools find it.
LineFault Fault(const char* format, std::vector<std::string> args = {})
{
    return LineFault{{ConfigTextScope, format, std::move(args)}};
}

std::string AddressText(int offset)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%04x", static_cast<unsigned>(offset));
    return buf;
}

class CTextImporter {
public:
    explicit CTextImporter(const std::vector<std::uint8_t>& base) : m_mask(ParameterBitMask())
    {
        // A base shorter than the image leaves the defaults in the remaining bytes; what a longer
        // one has beyond the image is not taken over.
        const std::size_t n = std::min(base.size(), m_image.data.size());
        std::copy(base.begin(), base.begin() + static_cast<std::ptrdiff_t>(n), m_image.data.begin());
    }

    std::optional<LineFault> Line(int number, std::string_view line)
    {
        if (!IsValidUtf8(line))
            return Fault(QT_TRANSLATE_NOOP("ConfigText", "kein gültiges UTF-8"));
        const std::string_view content = Trim(line);
        if (content.empty() || content.front() == '#')
            return std::nullopt;
        if (content == RESERVED_SECTION) {
            if (m_inReserved)
                return Fault(QT_TRANSLATE_NOOP("ConfigText", "der Abschnitt %1 steht schon weiter oben"), {RESERVED_SECTION});
            // There is no way back: from here on each line with content is read as address and
            // bytes, so parameters have to stand above the section.
            m_inReserved = true;
            return std::nullopt;
        }
        if (content.front() == '[')
            return Fault(QT_TRANSLATE_NOOP("ConfigText", "unbekannter Abschnitt (erlaubt: %1)"), {RESERVED_SECTION});
        // The first equals sign splits the line, and further ones belong to the value.
        const std::size_t eq = content.find('=');
        if (eq == std::string_view::npos)
            return Fault(QT_TRANSLATE_NOOP("ConfigText", "erwartet \"ID BESCHREIBUNG = WERT\""));
        const std::string_view key = Trim(content.substr(0, eq));
        const std::string_view value = Trim(content.substr(eq + 1));
        return m_inReserved ? ReservedLine(number, key, value) : ParamLine(number, key, value);
    }

    const std::vector<std::uint8_t>& Data() const { return m_image.data; }

private:
    std::optional<LineFault> ParamLine(int number, std::string_view key, std::string_view value)
    {
        std::size_t idEnd = 0;
        while (idEnd < key.size() && key[idEnd] >= '0' && key[idEnd] <= '9')
            ++idEnd;
        if (idEnd == 0 || (idEnd < key.size() && !IsBlank(key[idEnd])))
            return Fault(QT_TRANSLATE_NOOP("ConfigText", "erwartet \"ID BESCHREIBUNG = WERT\""));
        const std::optional<std::uint64_t> id = ParseWholeNumber(key.substr(0, idEnd));
        const PARAMDEF* row = id && *id <= 0x7fffffff ? ConfigTextParam(static_cast<std::int32_t>(*id)) : nullptr;
        if (!row)
            return Fault(QT_TRANSLATE_NOOP("ConfigText", "unbekannte ID %1"), {std::string(key.substr(0, idEnd))});
        // The description may be left out; if it is given it must be the right one.
        const std::string_view name = Trim(key.substr(idEnd));
        if (!name.empty() && !IsConfigTextDescription(*row, name))
            return Fault(QT_TRANSLATE_NOOP("ConfigText", "unbekannte Beschreibung für ID %1 (erwartet \"%2\")"),
                         {std::to_string(row->id), row->description ? row->description : ""});
        const auto [seen, fresh] = m_paramLines.emplace(row->id, number);
        if (!fresh)
            return Fault(QT_TRANSLATE_NOOP("ConfigText", "ID %1 doppelt (schon in Zeile %2)"),
                         {std::to_string(row->id), std::to_string(seen->second)});
        if (auto refusal = ApplyConfigTextValue(m_image, row->id, value))
            return LineFault{std::move(*refusal)};
        return std::nullopt;
    }

    std::optional<LineFault> ReservedLine(int number, std::string_view key, std::string_view value)
    {
        bool hex = !key.empty() && key.size() <= 4;
        int offset = 0;
        for (std::size_t i = 0; hex && i < key.size(); ++i) {
            hex = HexDigitValue(key[i]) >= 0;
            offset = offset * 16 + std::max(HexDigitValue(key[i]), 0);
        }
        if (!hex)
            return Fault(QT_TRANSLATE_NOOP("ConfigText", "erwartet \"ADRESSE = BYTES\" mit Hex-Adresse"));
        std::vector<std::uint8_t> bytes;
        for (std::size_t pos = 0; pos < value.size();) {
            if (IsBlank(value[pos])) {
                ++pos;
                continue;
            }
            if (pos + 1 >= value.size() || HexDigitValue(value[pos]) < 0 || HexDigitValue(value[pos + 1]) < 0 ||
                (pos + 2 < value.size() && !IsBlank(value[pos + 2])))
                return Fault(QT_TRANSLATE_NOOP("ConfigText", "erwartet Bytes als zwei Hexziffern, durch Leerzeichen getrennt"));
            bytes.push_back(static_cast<std::uint8_t>(HexDigitValue(value[pos]) * 16 + HexDigitValue(value[pos + 1])));
            pos += 2;
        }
        if (bytes.empty())
            return Fault(QT_TRANSLATE_NOOP("ConfigText", "keine Bytes"));
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const int at = offset + static_cast<int>(i);
            if (at >= ConfigImageSize || at >= m_image.size)
                return Fault(QT_TRANSLATE_NOOP("ConfigText", "Adresse %1 liegt hinter der Konfiguration"), {AddressText(at)});
            const std::uint8_t mask = m_mask[static_cast<std::size_t>(at)];
            if (mask == 0xff)
                return Fault(QT_TRANSLATE_NOOP("ConfigText", "Adresse %1 hat keine reservierten Bits"), {AddressText(at)});
            if ((bytes[i] & mask) != 0)
                return Fault(QT_TRANSLATE_NOOP("ConfigText", "Adresse %1: die Bits %2 gehören zu Parametern"),
                             {AddressText(at), HexByteText(bytes[i] & mask)});
            const auto [seen, fresh] = m_reservedLines.emplace(at, number);
            if (!fresh)
                return Fault(QT_TRANSLATE_NOOP("ConfigText", "Adresse %1 doppelt (schon in Zeile %2)"),
                             {AddressText(at), std::to_string(seen->second)});
            std::uint8_t& byte = m_image.data[static_cast<std::size_t>(at)];
            byte = static_cast<std::uint8_t>((byte & mask) | bytes[i]);
        }
        return std::nullopt;
    }

    CConfigImage m_image;
    std::vector<std::uint8_t> m_mask;
    // Id or address, each with the number of the line that set it, for the message about
    // duplicates.
    std::map<std::int32_t, int> m_paramLines;
    std::map<int, int> m_reservedLines;
    bool m_inReserved = false;
};

}  // namespace

ConfigTextImport ImportConfigText(std::string_view text, const std::vector<std::uint8_t>& base)
{
    ConfigTextImport result;
    CTextImporter importer(base);
    // A byte order mark at the start is dropped, or it would become part of the first line.
    if (text.substr(0, 3) == "\xef\xbb\xbf")
        text.remove_prefix(3);
    int number = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        ++number;
        // Without a further line break find returns its largest value, and the minimum turns that
        // into the end of the text. A last line without a break is thus read too, and pos then
        // lies past the end and stops the loop.
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Lets text with CR LF line ends through; the error text then shows the line without the
        // CR.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (auto fault = importer.Line(number, line)) {
            result.data = base;
            result.error = ConfigTextError{number, std::string(line), std::move(fault->reason)};
            return result;
        }
    }
    // The result is as long as base. Bytes beyond the importer's image are kept from base, and a
    // shorter base gets only as many as it has.
    result.data = base;
    std::copy(importer.Data().begin(), importer.Data().begin() + static_cast<std::ptrdiff_t>(std::min(base.size(), importer.Data().size())),
              result.data.begin());
    return result;
}

ModelText ConfigTextErrorMessage(const ConfigTextError& error)
{
    std::string shown = error.lineText;
    if (shown.size() > MaxQuotedLineBytes) {
        std::size_t cut = MaxQuotedLineBytes;
        // Steps back while the byte at the cut continues a character, so that a character of
        // several bytes is left out whole and the message stays valid UTF-8.
        while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xc0) == 0x80)
            --cut;
        shown = shown.substr(0, cut) + "...";
    }
    return {ConfigTextScope, QT_TRANSLATE_NOOP("ConfigText", "Zeile %1 (%2): %3"),
            {std::to_string(error.line), shown, error.reason.German()}};
}

std::string FormatConfigTextError(const ConfigTextError& error) { return ConfigTextErrorMessage(error).German(); }
