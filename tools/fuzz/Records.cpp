/*
 * Saves the fuzzed lines as records on a wiped device, then starts the player from them, signed
 * out.
 */
#include "FuzzedPlayer.h"
#include "player/records/RecordText.h"

/// Each line is KEY=TEXT.
void Fuzz(std::string_view text) {
    thread_local FuzzedPlayer player;
    player.WipeDevice();
    for (const std::string_view line : Fields(text, '\n')) {
        // Only the first = cuts, so the text may hold more.
        const std::size_t cut = line.find('=');
        if (cut == line.npos) continue;
        NS_GameData::Data().Save(std::string(line.substr(0, cut)), std::string(line.substr(cut + 1)));
    }
    player.Start(std::nullopt);
}
