/*
 * Turns lines of text into calls on a Driver. RunScript feeds the lines of a stream to RunLine and
 * adds the place to whatever fails. RunLine looks the first word up in kCommands and runs the
 * handler found there on a Line, from which the handler takes its arguments. Words are used up
 * from left to right, so a handler has to read them in the order in which the script gives them.
 */
#include "playtest/Script.h"

#include <fmt/format.h>

#include <istream>
#include <ostream>

#include "playtest/Monkey.h"
#include "playtest/Words.h"
#include "playtest/autoplay/Autoplay.h"

namespace playtest {
namespace {

/// What each command has to work with.
struct Line {
    // Driver and output are borrowed: a Line lives only as long as the RunLine that made it.
    Driver& driver;
    Words words;
    std::ostream& output;

    bool Switch() { return words.Choice({"on", "off"}) == "on"; }
    // Within braces C++ evaluates from left to right, so x is read before y. As arguments of a
    // function call the two could change places.
    engine::Vec2 Point() { return {float(words.Number()), float(words.Number())}; }
};

/// Stands in for the maker's version server, which only `device version` makes the game ask.
constexpr auto kVersionServer = "http://versions.invalid";

/// Draws every frame from now on, or a share of them (`2 4`, the second of four); a checked frame that differs fails,
/// with both pictures in the folder named. `waits SECONDS` draws only so much of each wait, and its last frame.
void Drawing(Line& line) {
    const auto redraw = line.words.Choice({"changes", "whole", "checked", "waits"});
    // Sets only the limit; nothing is drawn during waits until another form of the command has
    // turned drawing on.
    if (redraw == "waits") return line.driver.DrawFirstOfWaits(line.words.Seconds());
    DrawingShare share;
    // The share may be left out, and a number as the next word is what tells it from the folder.
    if (!line.words.empty() && line.words.NextIsNumber()) {
        // The script counts parts from 1 and DrawingShare from 0, so `2 4` becomes part 1 of 4. A
        // part outside the range, such as `0 4`, is refused by DrawEveryFrame.
        share.part = static_cast<int>(line.words.Number()) - 1;
        share.parts = static_cast<int>(line.words.Number());
    }
    const std::string evidence(line.words.empty() ? "" : line.words.Text());
    line.driver.DrawEveryFrame(redraw == "changes" ? platform::Redraw::Changes
                               : redraw == "whole" ? platform::Redraw::Whole
                                                   : platform::Redraw::Checked,
                               evidence, share);
}

void Device(Line& line) {
    platform::VirtualSystem& system = line.driver.device().system;
    const auto answer = line.words.Choice({"language", "eu", "online", "account", "clock", "version", "drawing"});
    if (answer == "language") system.locale.language = line.words.Choice({"ko", "en"});
    if (answer == "eu") system.locale.country = line.Switch() ? "DE" : "US";
    if (answer == "online") system.online = line.Switch();
    if (answer == "account") system.account = line.Switch();
    if (answer == "clock") {
        const auto time = platform::DateTime::Parse(line.words.Text());
        if (!time) throw Failure("expected a date and time like 2027-03-03 10:00:00");
        line.driver.device().clock.Set(*time);
    }
    if (answer == "version") {
        const auto newest = static_cast<long long>(line.words.Number());
        // Both halves are needed: the setting gives the game an address to ask, and the virtual
        // network is told what to answer there.
        line.driver.device().settings.versionService = kVersionServer;
        // Doubled braces come out of fmt as single ones: for 105 the body is {"Version": 105}.
        line.driver.device().http.Answer(kVersionServer, {200, fmt::format(R"({{"Version": {}}})", newest)});
    }
    if (answer == "drawing") Drawing(line);
}

void SetFlag(Line& line) {
    // Read in a statement of its own, because the order of arguments in a call is not fixed and
    // the text could be taken for the key. SetRecord, Drag and Until read their first argument
    // ahead for the same reason.
    const auto key = line.words.Key();
    line.driver.SetFlag(key, line.words.Text());
}

void SetRecord(Line& line) {
    const auto key = line.words.Key();
    line.driver.SetRecord(key, line.words.Text());
}

void Tap(Line& line) {
    // A number up front means a point in layout space; anything else is read as a target.
    if (line.words.NextIsNumber()) return line.driver.Tap(line.Point());
    line.driver.Tap(line.words.Target());
}

void Drag(Line& line) {
    const engine::Vec2 from = line.Point(), to = line.Point();
    line.driver.Drag(from, to, line.words.Seconds());
}

void Until(Line& line) {
    const auto target = line.words.Target();
    line.driver.Until(target, line.words.empty() ? Driver::kDefaultPatience : line.words.Seconds());
}

void Expect(Line& line) {
    // `hidden` also holds while the game is stopped, as IsVisible is then false. `record` reads
    // the store and works with or without a running game.
    const auto what = line.words.Choice({"visible", "hidden", "record"});
    if (what == "record") {
        const auto record = line.driver.Record(line.words.Key());
        if (!record) throw Failure("there is no such record");
        // Compares the unscrambled text, and names the one found so that the script can be mended
        // from the message.
        if (*record != line.words.Text()) throw Failure("the record is " + *record);
    } else if (const bool visible = line.driver.IsVisible(line.words.Target()); visible != (what == "visible")) {
        throw Failure(visible ? "it is visible" : "it is not visible");
    }
}

void Print(Line& line) {
    const auto what = line.words.Choice({"record", "flag", "screen"});
    if (what == "screen") line.output << line.driver.DescribeScreen();
    // An absent key prints an empty line, just as an empty record does, so the two cannot be told
    // apart here.
    if (what == "record") line.output << line.driver.Record(line.words.Key()).value_or("") << '\n';
    if (what == "flag") line.output << line.driver.Flag(line.words.Key()).value_or("") << '\n';
    // Lets whoever follows the output see the answer at once and not when the script ends.
    line.output.flush();
}

/// A rank to play to, and the furthest region to go to.
void PlayCareer(Line& line, Fighting fighting, int hardest) {
    const int rank = static_cast<int>(line.words.Number());
    // Without a region the career may go as far as kLastRegion.
    const int furthest = line.words.empty() ? kLastRegion : RegionNumber(line.words.Word());
    RunAutoplay(line.driver, rank, line.output, furthest, fighting, hardest);
}

// Lambdas that capture nothing turn into plain function pointers, which lets the table be
// constexpr. A new command needs only an entry here, with a handler that takes all of its words
// from the Line.
constexpr std::pair<std::string_view, void (*)(Line&)> kCommands[] = {
    {"device", Device},
    {"set", SetFlag},
    {"record", SetRecord},
    {"start", [](Line& line) { line.driver.Start(); }},
    {"stop", [](Line& line) { line.driver.Stop(); }},
    {"kill", [](Line& line) { line.driver.Kill(); }},
    {"away", [](Line& line) { line.driver.Away(line.words.Seconds()); }},
    {"tap", Tap},
    {"drag", Drag},
    {"shake", [](Line& line) { line.driver.Shake(); }},
    {"back", [](Line& line) { line.driver.Back(); }},
    {"wait", [](Line& line) { line.driver.Wait(line.words.Seconds()); }},
    {"until", Until},
    {"expect", Expect},
    {"print", Print},
    {"shot", [](Line& line) { line.driver.Shot(line.words.Text()); }},
    {"monkey", [](Line& line) { RunMonkey(line.driver, static_cast<int>(line.words.Number()), line.output); }},
    {"autoplay", [](Line& line) { PlayCareer(line, Fighting::Briskly, kHardest); }},
    // At a player's pace, and at Easy alone.
    {"pace", [](Line& line) { PlayCareer(line, Fighting::AtAPlayersPace, 0); }},
};

}  // namespace

void RunLine(Driver& driver, std::string_view text, std::ostream& output) {
    Line line{driver, Words(text), output};
    if (line.words.empty()) return;
    const std::string_view command = line.words.Word();
    // Looks at the first word only, so `#tap` and `# tap` are both skipped, while a # further
    // along belongs to the command.
    if (command.starts_with('#')) return;
    for (const auto& [name, run] : kCommands) {
        if (name != command) continue;
        run(line);
        // End comes after the handler, as only the handler knows how many words it takes. The
        // command has been carried out by then.
        return line.words.End();
    }
    throw Failure(fmt::format("there is no command {}", command));
}

void RunScript(Driver& driver, std::istream& script, std::string_view name, std::ostream& output) {
    std::string line;
    // Blank lines and comments are counted too, so the number is that of the line in the file.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            RunLine(driver, line, output);
        } catch (const std::exception& error) {
            // Catches every standard exception, not just Failure, so that an error from the file
            // system gets its place in the script too. The first one ends the script.
            throw Failure(fmt::format("{}:{}: {}\n  {}", name, number, line, error.what()));
        }
    }
}

}  // namespace playtest
