// Plays the tour's scripts with a collection of 300 monsters, drawing every step with the real renderer off screen,
// and says how long the longest frame took once the title was on screen: `open_max_ms`, for tools/measure.
//
// usage: open-screens LANGUAGE SCRIPT...
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/flow/SceneChangeManager.h"
#include "platform/Files.h"
#include "playtest/Script.h"

namespace {

constexpr int kMonsters = 300;
/// The title counts as shown this many frames after it says that it is ready, as in the start probe.
constexpr int kFramesUntilShown = 2;
constexpr std::size_t kMonsterSlotsField = 13;
/// Of a longer wait, only the first seconds are drawn, when what has just opened settles: past them the fights and
/// walks go on as before, and drawing them all would make the tour take many minutes.
constexpr double kDrawnSecondsOfAWait = 5;
/// The longest frames of all the scripts are told at the end, with where they came and what took their time.
constexpr std::size_t kFramesTold = 10;
/// Beyond the monsters, so that the town does not stop each visit to advise buying room.
constexpr int kFreeSlots = 5;

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
    return parts;
}

std::string Join(const std::vector<std::string>& parts, char separator) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : std::string(1, separator)) + part;
    return text;
}

/// Every kind of monster that has an icon, so that the lists show as many different pictures as the game has.
std::vector<std::string> MonsterKinds() {
    std::vector<std::string> kinds;
    for (const auto& entry : std::filesystem::directory_iterator(platform::BundledAssets() / "Sprite/UI/MonsterIcon")) {
        const std::string name = entry.path().stem().string();
        if (name.starts_with("Mon_")) kinds.push_back(name.substr(4));
    }
    std::ranges::sort(kinds);
    return kinds;
}

/// The script's own monsters first, then others of the kinds that come after all of those, so that the lists in
/// order of kind, level or slot show the script's own monsters where its taps expect them.
std::string FullMonsterList(const std::string& record, std::vector<std::string> kinds) {
    std::vector<std::string> monsters = Split(record, '#');
    std::string lastOwned;
    for (const std::string& monster : monsters) lastOwned = std::max(lastOwned, Split(monster, '/').front());
    std::erase_if(kinds, [&lastOwned](const std::string& kind) { return kind <= lastOwned; });
    if (kinds.empty()) throw std::runtime_error("no kind of monster comes after " + lastOwned);
    std::vector<std::string> fields = Split(monsters.front(), '/');
    fields.back() = "0";
    // Of the lowest level, so that a list in order of level shows the script's own monsters where it expects them.
    fields[1] = "1";
    for (std::size_t i = 0; monsters.size() < kMonsters; ++i) {
        fields.front() = kinds[i % kinds.size()];
        monsters.push_back(Join(fields, '/'));
    }
    return Join(monsters, '#');
}

std::string WithRoomFor300(const std::string& record) {
    std::vector<std::string> fields = Split(record, '/');
    if (fields.size() > kMonsterSlotsField) {
        fields[kMonsterSlotsField] =
            std::to_string(std::max(kMonsters + kFreeSlots, std::stoi(fields[kMonsterSlotsField])));
    }
    return Join(fields, '/');
}

void Replace(std::string& text, const std::string& word, const std::string& by) {
    for (std::size_t at = 0; (at = text.find(word, at)) != std::string::npos; at += by.size()) {
        text.replace(at, word.size(), by);
    }
}

/// The script as the tour plays it, with its collection grown to 300 monsters.
std::string Prepared(const std::filesystem::path& file, const std::string& language, const std::filesystem::path& shots,
                     const std::vector<std::string>& kinds) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::string script;
    for (std::string line; std::getline(in, line);) {
        Replace(line, "{lang}", language);
        Replace(line, "{dir}", shots.string());
        if (line.starts_with("record MonsterInvenData ")) {
            line = "record MonsterInvenData " + FullMonsterList(line.substr(24), kinds);
        } else if (line.starts_with("record UserData ")) {
            line = "record UserData " + WithRoomFor300(line.substr(16));
        }
        script += line + '\n';
    }
    return script;
}

/// One frame after the title, and where in the scripts it came.
struct Frame {
    double stepMs = 0, drawMs = 0;
    std::string where;

    double ms() const { return stepMs + drawMs; }
};

/// The longest frames of all the scripts, longest first.
class Slowest {
public:
    void Add(Frame frame) {
        const auto at = std::ranges::find_if(mFrames, [&frame](const Frame& kept) { return kept.ms() < frame.ms(); });
        if (at == mFrames.end() && mFrames.size() >= kFramesTold) return;
        mFrames.insert(at, std::move(frame));
        if (mFrames.size() > kFramesTold) mFrames.pop_back();
    }

    void Tell(std::ostream& out) const {
        for (const Frame& frame : mFrames) {
            out << fmt::format("  {:6.1f} ms (step {:5.1f}, drawing {:5.1f}) at {}\n", frame.ms(), frame.stepMs,
                               frame.drawMs, frame.where);
        }
    }

private:
    std::vector<Frame> mFrames;
};

/// The longest frame of the script once its title has been shown.
struct Longest {
    const engine::World* world = nullptr;
    int framesShown = 0;
    double ms = 0;
    /// The script's line that is being played.
    std::string line;
    Slowest* slowest = nullptr;

    void Hear(engine::World& heard, double stepMs, double drawMs) {
        const double frameMs = stepMs + drawMs;
        if (&heard != world) {
            world = &heard;
            framesShown = 0;
        }
        if (framesShown <= kFramesUntilShown) {
            if (SceneChangeManager::instance().bPreLoad) ++framesShown;
            return;
        }
        ms = std::max(ms, frameMs);
        slowest->Add({stepMs, drawMs, line});
    }
};

}  // namespace

int main(int count, char** words) {
    if (count < 3) {
        std::cerr << "usage: open-screens LANGUAGE SCRIPT...\n";
        return 2;
    }
    try {
        const std::string language = words[1];
        const std::vector<std::string> kinds = MonsterKinds();
        // A folder of its own, as a run beside another build's shares the machine's temporary folder.
        const std::filesystem::path shots =
            std::filesystem::temp_directory_path() / fmt::format("open-screens-shots-{}", getpid());
        double longestMs = 0;
        bool failed = false;
        Slowest slowest;
        for (int i = 2; i < count; ++i) {
            Longest longest{.slowest = &slowest};
            playtest::Driver driver;
            const auto hear = [&longest](engine::World& world, double stepMs, double drawMs) {
                longest.Hear(world, stepMs, drawMs);
            };
            driver.DrawSteps(hear);
            std::istringstream script(Prepared(words[i], language, shots, kinds));
            std::ostringstream ignored;
            int number = 0;
            for (std::string line; std::getline(script, line);) {
                ++number;
                longest.line = fmt::format("{}:{}: {}", std::filesystem::path(words[i]).stem().string(), number, line);
                try {
                    if (double seconds = 0;
                        std::sscanf(line.c_str(), "wait %lf", &seconds) == 1 && seconds > kDrawnSecondsOfAWait) {
                        driver.Wait(kDrawnSecondsOfAWait);
                        driver.DrawSteps({});
                        driver.Wait(seconds - kDrawnSecondsOfAWait);
                        driver.DrawSteps(hear);
                    } else {
                        playtest::RunLine(driver, line, ignored);
                    }
                } catch (const std::exception& error) {
                    // The other scripts still show their screens; the figure then lacks this one's rest.
                    std::cerr << fmt::format("{}:{}: {}\n  {}\n", words[i], number, line, error.what());
                    failed = true;
                    break;
                }
            }
            std::cerr << fmt::format("{} {:.1f}\n", std::filesystem::path(words[i]).stem().string(), longest.ms);
            longestMs = std::max(longestMs, longest.ms);
        }
        std::filesystem::remove_all(shots);
        std::cerr << "the longest frames:\n";
        slowest.Tell(std::cerr);
        std::cout << fmt::format("open_max_ms {:.3f}\n", longestMs);
        return failed ? 1 : 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
