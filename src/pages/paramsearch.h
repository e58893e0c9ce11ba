#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "paramindex.h"

class CConfigImage;

// A text as the search compares it: lower case, without accents, "ß" as
// "ss", so that "lautstarke" finds "Lautstärke" and "STRASSE" finds "Straße".
QString FoldForSearch(const QString& text);

// One place a parameter is edited, as the search lists it; texts in the
// program's language.
struct SEARCHENTRY {
    std::int32_t id = 0;
    PARAMPLACE place;
    QString description;  // the parameter's description
    QString placeText;    // "Alarm › Alarm 2"
    QString value;        // the one value text the windows show, the PIN masked

    // Folded for matching: description, place and id apart from the value,
    // which follows the image.
    QString foldedDescription;
    QString foldedFixed;
    QString foldedValue;
};

// The search over every parameter of the window. The entries are made once
// (in the language installed then) from the index and the parameter table;
// each key press only matches. One entry per place that shows a parameter, in
// the window's tab and binding order; a parameter that no control shows but
// one writes has the writing control's place.
class CParamSearch {
public:
    explicit CParamSearch(const CParamIndex& index);

    // The value texts from the image; cheap when it is as last time.
    void SetValues(const CConfigImage& image);

    // The entries matching the query, best first: every word of it is found
    // in the description, the place, the value or the id, ignoring case and
    // accents. A word of digits is found only as a whole number ("3" finds
    // "Relais 3", not "13"). Order: a query that is a parameter id brings that
    // parameter's places first; then entries whose description begins with
    // the query's first word, then those with a word of the description
    // beginning with it, then the rest; each group in the window's order.
    // The description is also the text form's (German) one. A word of four
    // letters or more, without digits, that is found nowhere may carry one
    // typo at the start of a word (first letter right); such hits come last. An empty query
    // finds nothing.
    std::vector<std::size_t> Find(const QString& query) const;

    const std::vector<SEARCHENTRY>& Entries() const { return m_entries; }

private:
    std::vector<SEARCHENTRY> m_entries;
    std::vector<std::uint8_t> m_valuesOf;  // the image the values were taken from
};
