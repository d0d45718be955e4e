/*
 * Runs a playtest script from a file or from standard input against a freshly made driver. The
 * command line is parsed into driver options and a script name before the game starts, and an
 * exception from either stage ends in a message on the error stream and exit status 1.
 */
#include <charconv>
#include <fstream>
#include <iostream>
#include <span>

#include "playtest/Script.h"
#include "services/ads/LocalAds.h"

namespace {

using playtest::Failure;

constexpr auto kUsage = "usage: playtest [--home DIR] [--seed N] [--assets DIR] [SCRIPT]";

/// The game's own promotions, but out of reach offline as a commercial service's are, so that a script can get at the
/// game's refusal with `device online off`.
struct NetworkedAds final : PromotionAds {
    using PromotionAds::PromotionAds;
    bool NeedsNetwork() const override { return true; }
};

void Boot(engine::World& world) {
    StartGame(world);
    world.Provide<PrimaryAds>(std::make_shared<NetworkedAds>(world));
}

/// What the command line asks for.
struct Arguments {
    playtest::Options options{.boot = Boot};
    std::string script;
};

std::uint64_t ParseSeed(std::string_view text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), seed);
    // Parsing stops at the first character that is no digit, so "12x" leaves `end` short of the
    // text's end. Empty text, a minus sign and a number too large for 64 bits set `error`.
    if (error != std::errc() || end != text.end()) throw Failure("the seed must be a whole number from 0 up");
    return seed;
}

Arguments Parse(std::span<char*> words) {
    Arguments arguments;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string word = words[i];
        // An option given as the last word has no value, so it matches no option branch and ends
        // in the usage message.
        const bool hasValue = i + 1 < words.size();
        if (word == "--home" && hasValue) {
            arguments.options.device.storageFolder = words[++i];
        } else if (word == "--seed" && hasValue) {
            arguments.options.seed = ParseSeed(words[++i]);
        } else if (word == "--assets" && hasValue) {
            const std::string folder = words[++i];
            if (!std::filesystem::is_directory(folder)) throw Failure("there is no folder " + folder);
            // The option may be repeated; the folders are kept in the order given.
            arguments.options.device.assetOverrides.emplace_back(folder);
        } else if (!word.starts_with('-') && arguments.script.empty()) {
            // Only one script is taken: a second plain word falls through to the usage message.
            arguments.script = word;
        } else {
            throw Failure(kUsage);
        }
    }
    return arguments;
}

void Run(const Arguments& arguments) {
    playtest::Driver driver(arguments.options);
    if (arguments.script.empty()) return RunScript(driver, std::cin, "stdin", std::cout);
    std::ifstream script(arguments.script);
    // Opening a folder as a stream can succeed on some platforms, so the stream's state alone is
    // not enough.
    if (!script || std::filesystem::is_directory(arguments.script)) throw Failure("cannot read " + arguments.script);
    RunScript(driver, script, arguments.script, std::cout);
}

}  // namespace

int main(int count, char** words) {
    try {
        // Skips the program's own name. Parsing happens inside the `try`, so a wrong argument is
        // reported like a failed script.
        Run(Parse({words + 1, words + count}));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
