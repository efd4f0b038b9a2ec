#pragma once
// The quick road between the progress record and its stored text, which PlayerDataToText and
// PlayerDataFromText take first. The tree functions of PlayerJson.h stay the reference: these
// write byte for byte what PlayerDataToJson(player).dump() writes, and read into exactly the
// record that PlayerDataFromJson reads from the parsed text.
#include <string>
#include <string_view>

#include "data/progress/PlayerData.h"

// Writes the stored text of `player` into `text`. False when a text of the record is not valid
// UTF-8, which the tree writer must then handle; `text` is unusable in that case.
bool WritePlayerText(const PlayerData& player, std::string& text);

// Reads `text` over `player`, like PlayerDataFromText. False when the text holds anything the
// quick reader leaves to the tree reader: a fault of any kind (the tree reader words it), a rare
// JSON form (see JsonReader.h), a member named twice, an upgrade map that must be rebuilt, or a
// whole number outside its field's range (which the tree reader clamps, with a warning).
// On false `player` is left as it was, so the tree reader can read the text over it afresh.
bool ReadPlayerText(std::string_view text, PlayerData& player);
