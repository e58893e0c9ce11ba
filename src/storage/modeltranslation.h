#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>

#include "configimage.h"
#include "configtext.h"
#include "modeltext.h"

// The model's texts in the user's language, for windows and messages. The
// data formats (text form, .tvc files, the command line's columns and value
// texts, the printed report) keep the model's German.

// A parameter's description; empty for a row without one.
QString ParamDescriptionText(const PARAMDEF& row);

// A choice item, legend word or yes/no; any other text (a number, "+30 dB")
// as it is.
QString ValueWordText(const std::string& word);

// The item texts of a parameter's choice field, index = value.
QStringList ChoiceItemList(std::int32_t id);

// A parameter's value as the text form writes it, its words translated and
// the PIN masked as everywhere on screen.
QString ShownValueText(const CConfigImage& image, std::int32_t id);

// A value text of the parameter's row (ParamDifference) with the program's
// words translated; digits or a hex number as they are, a text with its
// control characters as \xHH (Printable).
QString ValueTextOf(const PARAMDEF& row, const std::string& text);

// diff's lines: "ID ADRESSE BESCHREIBUNG: ALT -> NEU" (texts as Printable
// shows them), then "Byte 0xNNN: AA -> BB".
struct ImageDifferences;
QStringList DifferenceLines(const ImageDifferences& differences);

// Stores a value as set takes it: what show or get print for it, in German,
// in English or in the user's language (a number or bit field also as a whole number),
// a text of the characters the pages let through. The reason when it is
// refused, and then image is unchanged.
std::optional<QString> SetValueFromText(CConfigImage& image, const PARAMDEF& row, const QString& value);

// A message of the model with its values filled in.
QString TranslatedText(const ModelText& text);

// "Zeile N (TEXT): GRUND" with the reason translated too.
QString ConfigTextErrorText(const ConfigTextError& error);
