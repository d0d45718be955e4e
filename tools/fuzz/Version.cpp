/*
 * Parses a fuzzed version reply; no result passes, but a version must appear in the text in
 * decimal.
 */
#include <string>

#include "Fuzz.h"
#include "core/flow/SceneChangeManager.h"

void Fuzz(std::string_view text) {
    const auto reply = ParseVersionReply(text);
    Require(!reply || text.find(std::to_string(reply->Version)) != text.npos,
            "the version is one that the reply gives");
}
