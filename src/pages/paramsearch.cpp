#include "paramsearch.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <map>

#include "configimage.h"
#include "modeltranslation.h"

QString FoldForSearch(const QString& text)
{
    // Decomposition splits an accented letter into base letter and mark, and the loop drops the
    // mark: "Tür" becomes "tur".
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        // The sharp s does not decompose and would stay a single character, so it is spelled out:
        // "Straße" and "STRASSE" both fold to "strasse".
        if (c == QChar(0x00DF) || c == QChar(0x1E9E))
            folded += QLatin1String("ss");
        else
            folded += c.toCaseFolded();
    }
    return folded;
}

namespace {

// One word of the query, folded; a word of digits stands for a whole number.
struct QUERYWORD {
    QString text;
    bool number = false;
};

bool IsWordChar(QChar c) { return c.isLetterOrNumber(); }

// Whether the word stands at `at` (known to start there) as a whole number.
bool WholeNumberAt(const QString& hay, qsizetype at, const QUERYWORD& word)
{
    // The neighbours on both sides must not be digits: 12 is found in "x12y" but not in "112" or
    // "120".
    const qsizetype end = at + word.text.size();
    return (at == 0 || !hay[at - 1].isDigit()) && (end >= hay.size() || !hay[end].isDigit());
}

bool Contains(const QString& hay, const QUERYWORD& word)
{
    if (!word.number)
        return hay.contains(word.text);
    // A rejected position does not end the search: in "112 12" the match at 1 follows a digit, the
    // one at 4 counts.
    for (qsizetype at = hay.indexOf(word.text); at >= 0; at = hay.indexOf(word.text, at + 1))
        if (WholeNumberAt(hay, at, word))
            return true;
    return false;
}

bool BeginsWith(const QString& hay, const QUERYWORD& word)
{
    return hay.startsWith(word.text) && (!word.number || WholeNumberAt(hay, 0, word));
}

bool BeginsAWord(const QString& hay, const QUERYWORD& word)
{
    // Looks past hits inside a longer word: in "voralarm alarm" only the second "alarm" begins a
    // word.
    for (qsizetype at = hay.indexOf(word.text); at >= 0; at = hay.indexOf(word.text, at + 1))
        if ((at == 0 || !IsWordChar(hay[at - 1])) && (!word.number || WholeNumberAt(hay, at, word)))
            return true;
    return false;
}

// Whether a and b are at most one typo apart: a letter added, left out or
// changed, or two neighbours swapped.
bool OneTypoApart(QStringView a, QStringView b)
{
    if (a.size() > b.size())
        std::swap(a, b);
    if (b.size() - a.size() > 1)
        return false;
    qsizetype i = 0;
    while (i < a.size() && a[i] == b[i])
        ++i;
    if (i == a.size())
        return true;
    if (a.size() == b.size())
        return a.mid(i + 1) == b.mid(i + 1)
               || (i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] && a.mid(i + 2) == b.mid(i + 2));
    return a.mid(i) == b.mid(i + 1);
}

// A query word of four letters or more, typed with one typo, at the start of a
// word of hay: "stationsnahme" finds "stationsname", "timr" finds "timer". The
// first letter must be right, so that a short word does not find half the
// window, and digits are never taken for a typo ("kamera3" is no "kamera2").
bool ContainsWithOneTypo(const QString& hay, const QUERYWORD& word)
{
    const qsizetype size = word.text.size();
    if (size < 4 || std::any_of(word.text.begin(), word.text.end(), [](QChar c) { return c.isDigit(); }))
        return false;
    for (qsizetype at = 0; at < hay.size(); ++at) {
        if (hay[at] != word.text[0] || (at > 0 && IsWordChar(hay[at - 1])))
            continue;
        for (qsizetype length = size - 1; length <= size + 1 && at + length <= hay.size(); ++length)
            if (OneTypoApart(QStringView(hay).mid(at, length), word.text))
                return true;
    }
    return false;
}

}  // namespace

CParamSearch::CParamSearch(const CParamIndex& index)
{
    // The window's order: where each control first shows up in tab and binding order.
    std::map<const QWidget*, std::size_t> order;
    const std::vector<PARAMPLACE>& shown = index.ShownPlaces();
    for (std::size_t i = 0; i < shown.size(); ++i)
        order.emplace(shown[i].control, i);
    std::vector<std::pair<std::size_t, SEARCHENTRY>> entries;
    for (const std::int32_t id : index.Ids()) {
        const int row = CConfigImage::FindParam(id);
        if (row < 0)
            continue;
        const std::vector<PARAMPLACE>& places = index.Places(id);
        // Shown places come first in the index; the writing control stands in
        // only where none shows the parameter.
        const bool anyShown = !places.front().storeOnly;
        for (const PARAMPLACE& place : places) {
            if (anyShown && place.storeOnly)
                break;
            SEARCHENTRY entry;
            entry.id = id;
            entry.place = place;
            entry.description = ParamDescriptionText(ParamTable[row]);
            entry.placeText = place.PlaceText();
            entry.foldedDescription = FoldForSearch(entry.description);
            // The text form's name too, which series tables and exports use in every language.
            entry.foldedFixed = entry.foldedDescription + QLatin1Char('\n') + FoldForSearch(QString::fromUtf8(ParamTable[row].description))
                                + QLatin1Char('\n') + FoldForSearch(entry.placeText) + QLatin1Char('\n') + QString::number(id);
            const auto at = order.find(place.control);
            entries.emplace_back(at == order.end() ? shown.size() : at->second, std::move(entry));
        }
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    m_entries.reserve(entries.size());
    for (auto& [position, entry] : entries)
        m_entries.push_back(std::move(entry));
}

void CParamSearch::SetValues(const CConfigImage& image)
{
    // Producing and folding every value text is skipped while the data equals that of the last
    // call.
    if (image.data == m_valuesOf)
        return;
    m_valuesOf = image.data;
    for (SEARCHENTRY& entry : m_entries) {
        entry.value = ShownValueText(image, entry.id);
        entry.foldedValue = FoldForSearch(entry.value);
    }
}

std::vector<std::size_t> CParamSearch::Find(const QString& query) const
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    std::vector<QUERYWORD> words;
    for (const QString& part : FoldForSearch(query).split(blanks, Qt::SkipEmptyParts)) {
        QUERYWORD word{part, true};
        for (const QChar c : part)
            word.number = word.number && c.isDigit();
        words.push_back(std::move(word));
    }
    if (words.empty())
        return {};
    bool isId = false;
    const std::int32_t queryId = words.size() == 1 && words.front().number ? words.front().text.toInt(&isId) : 0;

    // Rank 0: the parameter named by id; 1: the description begins with the
    // first word; 2: a word of the description does; 3: found elsewhere;
    // 4: found only when a word is read with one typo.
    std::vector<std::pair<int, std::size_t>> hits;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const SEARCHENTRY& entry = m_entries[i];
        bool typo = false;
        const bool all = std::all_of(words.begin(), words.end(), [&entry, &typo](const QUERYWORD& word) {
            if (Contains(entry.foldedFixed, word) || Contains(entry.foldedValue, word))
                return true;
            const bool near = ContainsWithOneTypo(entry.foldedFixed, word) || ContainsWithOneTypo(entry.foldedValue, word);
            typo = typo || near;
            return near;
        });
        if (!all)
            continue;
        int rank = 3;
        if (typo)
            rank = 4;
        else if (isId && entry.id == queryId)
            rank = 0;
        else if (BeginsWith(entry.foldedDescription, words.front()))
            rank = 1;
        else if (BeginsAWord(entry.foldedDescription, words.front()))
            rank = 2;
        hits.emplace_back(rank, i);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::size_t> found;
    found.reserve(hits.size());
    for (const auto& [rank, i] : hits)
        found.push_back(i);
    return found;
}
