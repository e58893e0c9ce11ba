#include "choiceitems.h"

#include <algorithm>
#include <initializer_list>

#include "trnoop.h"

namespace {

using Items = std::vector<std::string>;

const Items& LevelItems()
{
    static const Items items{"+30 dB",   "+27 dB",   "+24 dB",   "+21 dB",   "+18 dB",   "+15 dB",  "+12 dB",
                             "+  9 dB",  "+  6 dB",  "+  3 dB",  "    0 dB", "-   3 dB", "-   6 dB", "-   9 dB",
                             "- 12 dB",  "- 15 dB",  "- 18 dB",  "- 21 dB",  "- 24 dB",  "- 27 dB", "- 30 dB",
                             "- 33 dB",  "- 36 dB",  "- 39 dB",  "- 42 dB",  "- 45 dB",  "- 48 dB", "- 51 dB",
                             "- 54 dB",  "- 57 dB",  "- 60 dB",  QT_TRANSLATE_NOOP("ValueText", "stumm")};
    return items;
}

const Items& ChannelItems()
{
    static const Items items{QT_TRANSLATE_NOOP("ValueText", "Kanal nicht ändern"),
                             QT_TRANSLATE_NOOP("ValueText", "int. Kamera"),
                             QT_TRANSLATE_NOOP("ValueText", "ext. Kamera1"),
                             QT_TRANSLATE_NOOP("ValueText", "ext. Kamera2"),
                             QT_TRANSLATE_NOOP("ValueText", "ext. Kamera3")};
    return items;
}

// The button pages' list without a connection, spelt as the unit has it.
const Items& ButtonNoConnectionItems()
{
    static const Items items{QT_TRANSLATE_NOOP("ValueText", "Kanl nicht ändern"),
                             QT_TRANSLATE_NOOP("ValueText", "int. Kamera"),
                             QT_TRANSLATE_NOOP("ValueText", "ext. Kamera1"),
                             QT_TRANSLATE_NOOP("ValueText", "ext. Kamera2"),
                             QT_TRANSLATE_NOOP("ValueText", "ext. Kamera3")};
    return items;
}

const Items& CameraItems()
{
    static const Items items{QT_TRANSLATE_NOOP("ValueText", "keine Zuordnung"),
                             QT_TRANSLATE_NOOP("ValueText", "int. Kamera"),
                             QT_TRANSLATE_NOOP("ValueText", "ext. Kamera1"),
                             QT_TRANSLATE_NOOP("ValueText", "ext. Kamera2"),
                             QT_TRANSLATE_NOOP("ValueText", "ext. Kamera3")};
    return items;
}

const Items& PowerOnChannelItems()
{
    static const Items items{QT_TRANSLATE_NOOP("ValueText", "int. Kamera"),
                             QT_TRANSLATE_NOOP("ValueText", "ext. Kamera1"),
                             QT_TRANSLATE_NOOP("ValueText", "ext. Kamera2"),
                             QT_TRANSLATE_NOOP("ValueText", "ext. Kamera3")};
    return items;
}

const Items& RoomItems()
{
    static const Items items{QT_TRANSLATE_NOOP("ValueText", "kein Ausgleich"),
                             QT_TRANSLATE_NOOP("ValueText", "Fahrzeug"),
                             QT_TRANSLATE_NOOP("ValueText", "normaler Raum"),
                             QT_TRANSLATE_NOOP("ValueText", "Halle")};
    return items;
}

bool OneOf(std::int32_t id, std::initializer_list<std::int32_t> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

const std::vector<std::string>& ChoiceItems(std::int32_t id)
{
    static const Items none;
    if (id == 12)
        return PowerOnChannelItems();
    if (id == 19 || id == 20)
        return LevelItems();
    if (id >= 22 && id <= 26)
        return CameraItems();
    if (id == 145)
        return RoomItems();
    // The alternative's channel during a connection shares the primary's list.
    if (OneOf(id, {16, 56, 57, 63, 64, 70, 71, 77, 78, 84, 85, 91, 92, 98, 105, 112, 119}))
        return ChannelItems();
    if (OneOf(id, {99, 106, 113, 120}))
        return ButtonNoConnectionItems();
    return none;
}
