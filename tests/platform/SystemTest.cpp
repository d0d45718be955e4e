/*
 * Checks the parts that touch the desktop: locale names, text conversion, layered folders,
 * libraries loaded at run time, the session bus and sound. Most cases are tables of inputs with
 * the expected result. The sound tests choose SDL's driver through the environment before they
 * create a mixer, so they need no speakers; one of them records the output to a file and measures
 * it. Wave, Sine and Peak share one scale, in which 1.0 is 32767, so levels can be compared from
 * the input file to the recording.
 */
#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/Unicode.h"
#include "platform/desktop/DesktopSystem.h"
#include "platform/desktop/LateLibrary.h"
#include "platform/desktop/Limiter.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/SessionBus.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace {

// An encoding or modifier after the country is dropped, and of a list such as "ko:en" the first
// entry counts. The "C" locale names no language and is taken as English without a country.
TEST(Locale, IsReadFromItsName) {
    const struct {
        const char *name, *language, *country;
        bool eu;
    } cases[] = {
        {"ko_KR.UTF-8", "ko", "KR", false}, {"de_DE@euro", "de", "DE", true}, {"en_GB", "en", "GB", false},
        {"sk_SK", "sk", "SK", true},        {"ko:en", "ko", "", false},       {"C.UTF-8", "en", "", false},
    };
    for (const auto& [name, language, country, eu] : cases) {
        const Locale locale = ParseLocaleName(name);
        EXPECT_EQ(locale.language, language) << name;
        EXPECT_EQ(locale.country, country) << name;
        EXPECT_EQ(IsEuCountry(locale.country), eu) << name;
    }
}

TEST(Unicode, ConvertsGoodTextAndMarksBadBytes) {
    EXPECT_EQ(ToUtf8(u"aé알🥚"), "aé알🥚");
    EXPECT_TRUE(ToUtf16("aé알🥚") == u"aé알🥚");
    // Each bad byte gets a mark of its own: one for the stray 80, two for C0 80, and two for EC
    // 95, which starts a three-byte character that never ends. The good letters between them
    // survive.
    EXPECT_TRUE(ToUtf32("\x80z\xC0\x80z\xEC\x95") == U"\uFFFDz\uFFFD\uFFFDz\uFFFD\uFFFD");
}

TEST(Files, AnEarlierFolderOverridesAndNoPathLeadsOutside) {
    const TemporaryFolder root;
    WriteFile(root.path() / "mod/Text/a.xml", "mod");
    WriteFile(root.path() / "base/Text/a.xml", "base");
    WriteFile(root.path() / "base/Text/b.xml", "base");
    // The file exists, so the two lookups below fail because the path leads outside and not
    // because nothing is there.
    WriteFile(root.path() / "secret", "");
    const Files files({root.path() / "mod", root.path() / "base"}, {});

    EXPECT_EQ(files.Read("Text/a.xml"), "mod");
    EXPECT_EQ(files.Read("Text/b.xml"), "base");
    // The file that both folders hold is listed once.
    EXPECT_EQ(files.List("Text"), (std::vector<std::string>{"Text/a.xml", "Text/b.xml"}));
    EXPECT_FALSE(files.Find("Text"));
    EXPECT_FALSE(files.Find("../secret"));
    EXPECT_FALSE(files.Find((root.path() / "secret").string()));
}

TEST(LateLibrary, IsCompleteOnlyWithEveryFunctionItWasAskedFor) {
    using Length = std::size_t (*)(const char*);
    const struct {
        const char *library, *second;
        bool complete;
    } cases[] = {{"libc.so.6", "strlen", true},
                 {"libc.so.6", "no_such_function", false},
                 {"libno-such-library.so.1", "strlen", false}};
    for (const auto& [name, second, complete] : cases) {
        LateLibrary library(name);
        Length first = nullptr, other = nullptr;
        library.Find(first, "strlen");
        library.Find(other, second);
        EXPECT_EQ(library.complete(), complete) << name << " " << second;
        // Called only when complete, since a function that was not found leaves no valid pointer
        // to call.
        if (complete) {
            EXPECT_EQ(first("four"), 4u);
        }
    }
}

/// Sets or clears an environment variable, and puts it back as it was.
class Variable {
public:
    explicit Variable(const char* name) : mName(name) {
        // The value is copied, because a later setenv may invalidate the pointer from getenv. No
        // value means that the variable was unset, which is not the same as empty.
        if (const char* value = std::getenv(name)) mOld = value;
    }
    ~Variable() { Set(mOld ? mOld->c_str() : nullptr); }
    void Set(const char* value) const { value ? setenv(mName, value, 1) : unsetenv(mName); }

private:
    const char* mName;
    std::optional<std::string> mOld;
};

TEST(SessionBus, IsFoundByItsAddressOrSocketAndNoneIsStartedWhereThereIsNone) {
    const Variable busAddress("DBUS_SESSION_BUS_ADDRESS"), runtimeFolder("XDG_RUNTIME_DIR");
    const TemporaryFolder runtime;
    // The socket is bound but nobody listens on it: its presence in the runtime folder is enough
    // to count as a bus.
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX};
    // One byte less than the array holds, so the zero that ends the path remains.
    std::strncpy(address.sun_path, (runtime.path() / "bus").c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const struct {
        const char *address, *runtime;
        bool found;
    } cases[] = {
        {nullptr, nullptr, false},
        {"", "/nowhere", false},
        {"disabled:", nullptr, false},
        {"unix:path=/x", nullptr, true},
        {nullptr, runtime.path().c_str(), true},
    };
    for (const auto& [bus, folder, found] : cases) {
        // Both variables are set anew in each round, since StartNoSessionBus may have changed the
        // address in the last one.
        busAddress.Set(bus);
        runtimeFolder.Set(folder);
        EXPECT_EQ(HasSessionBus(), found) << (bus ? bus : "-") << " " << (folder ? folder : "-");
        StartNoSessionBus();
        const char* told = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        // For a bus found through its socket the address was unset and must stay so; both sides
        // are then null, which EXPECT_STREQ takes as equal.
        EXPECT_STREQ(told, found ? bus : "disabled:") << "a bus that is there is left to be found";
        EXPECT_FALSE(HasSessionBus() && !found);
    }
    close(socket);
}

/// A tenth of a second of 8-bit silence.
std::string SilentWave() {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, at which a plain literal would end. Samples of 8 bits are
    // unsigned in a wave file, so silence is 0x80 and not 0.
    return "RIFF\x44\3\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\x20\3\0\0"s +
           std::string(800, '\x80');
}

TEST(Audio, EachEffectHasAVoiceOfItsOwn) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const TemporaryFolder folder;
    const auto file = [&](int number) { return folder.path() / (std::to_string(number) + ".wav"); };
    MixerAudio audio;
    for (int number = 0; number < 12; ++number) {
        WriteFile(file(number), SilentWave());
        ASSERT_TRUE(audio.PlayEffect(file(number), 1, true));
    }
    audio.StopEffect(file(3));
    for (int number = 0; number < 12; ++number) EXPECT_EQ(audio.IsEffectPlaying(file(number)), number != 3);
    // With a device present, a file that does not exist is reported as a failure.
    EXPECT_FALSE(audio.PlayEffect(file(99)));

    EXPECT_TRUE(audio.PlayMusic(file(0), true));
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
}

/// Mono 16-bit samples at 44.1 kHz as a wave file.
std::string Wave(const std::vector<int16_t>& samples) {
    // Wave files store numbers with the lowest byte first: 44100 is 0xAC44, so four bytes of it
    // are 44 AC 00 00.
    const auto word = [](uint32_t value, int bytes) {
        std::string text;
        for (int at = 0; at < bytes; ++at) text += char(value >> (8 * at) & 0xFF);
        return text;
    };
    const auto size = uint32_t(samples.size() * 2);
    std::string data(size, '\0');
    std::memcpy(data.data(), samples.data(), size);
    // The first size counts all that follows it, 36 bytes of header plus the data. 88200 is the
    // bytes per second, two for each of 44100 samples.
    return "RIFF" + word(36 + size, 4) + "WAVEfmt " + word(16, 4) + word(1, 2) + word(1, 2) + word(44100, 4) +
           word(88200, 4) + word(2, 2) + word(16, 2) + "data" + word(size, 4) + data;
}

std::vector<int16_t> Sine(double hertz, double peak, double seconds) {
    std::vector<int16_t> samples(std::size_t(seconds * 44100));
    for (std::size_t at = 0; at < samples.size(); ++at) {
        // The peak must not exceed 1, or the value would not fit 16 bits. A peak of 0.5 reaches
        // about 16384.
        samples[at] = int16_t(std::lround(32767 * peak * std::sin(2 * M_PI * hertz * double(at) / 44100)));
    }
    return samples;
}

double Peak(const int16_t* samples, std::size_t count) {
    int most = 0;
    for (std::size_t at = 0; at < count; ++at) most = std::max(most, std::abs(int(samples[at])));
    return most / 32767.0;
}

/// While it lives, SDL's disk driver writes what would reach the speakers to a file, in real time.
struct DiskAudio {
    // SDL reads these variables when the audio starts, so this object has to exist before the
    // mixer does.
    explicit DiskAudio(const std::filesystem::path& file) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    }
    ~DiskAudio() {
        // Leaves the dummy driver chosen, so that later tests do not reach for real speakers.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("SDL_DISKAUDIOFILE");
    }
};

// Music and two effects at the bake's ceiling for effects, each effect started twice at once as
// the game does, add up to 2.4; what reaches the device must stay below full scale, and music on
// its own must come out at the level it was baked at.
TEST(Audio, MusicAndDoubledEffectsTogetherStayBelowFullScale) {
    const TemporaryFolder folder;
    const auto output = folder.path() / "device.raw";
    const DiskAudio disk(output);
    ASSERT_TRUE(WriteFile(folder.path() / "music.wav", Wave(Sine(220, 0.5, 4))));
    ASSERT_TRUE(WriteFile(folder.path() / "a.wav", Wave(Sine(330, 0.47, 1))));
    ASSERT_TRUE(WriteFile(folder.path() / "b.wav", Wave(Sine(440, 0.47, 1))));
    {
        // The mixer ends with this block, before the recording is read.
        MixerAudio audio;
        ASSERT_TRUE(audio.PlayMusic(folder.path() / "music.wav", false));
        // Gives the music time to play alone; the level is measured in the first tenth of a second
        // of it.
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        for (const char* name : {"a.wav", "b.wav"}) {
            ASSERT_TRUE(audio.PlayEffect(folder.path() / name));
            // Starts the same file a second time on top of the effect, which doubles it.
            audio.PlayOneShot(folder.path() / name);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        audio.StopMusic();
    }
    const auto bytes = ReadFile(output);
    ASSERT_TRUE(bytes);
    const auto* samples = reinterpret_cast<const int16_t*>(bytes->data());
    const std::size_t count = bytes->size() / 2;
    std::size_t start = 0;
    while (start < count && samples[start] == 0) ++start;
    // A tenth of a second of two interleaved channels, 8820 samples. It holds 22 waves of the 220
    // Hz tone, enough to reach its peak.
    const std::size_t musicAlone = 2 * 44100 / 10;
    ASSERT_GT(count, start + 3 * musicAlone);
    EXPECT_NEAR(Peak(samples + start, musicAlone), 0.5, 0.01);
    const double loudest = Peak(samples, count);
    EXPECT_LT(loudest, 0.95);
    // The lower bound proves that the effects were in the mix, as the music alone reaches only
    // 0.5.
    EXPECT_GT(loudest, 0.9);
}

TEST(Limiter, PassesWhatFitsAndHoldsTheRestBelowItsCeiling) {
    const struct {
        double level;
        bool fits;
    } cases[] = {{0.5, true}, {0.93, true}, {1.0, false}, {4.0, false}};
    for (const auto& [level, fits] : cases) {
        // A burst after silence: the hardest start for a limiter that must see it coming.
        std::vector<int16_t> input(2 * 8000, 0);
        for (std::size_t frame = 2000; frame < 6000; ++frame) {
            // A square wave that swings every 25 frames. The right channel is the left one
            // inverted at half height, so swapped or merged channels would show.
            const auto value = int16_t(std::lround(8191 * (frame % 50 < 25 ? 1 : -1)));
            input[2 * frame] = value;
            input[2 * frame + 1] = int16_t(-value / 2);
        }
        std::vector<int16_t> output = input;
        Limiter limiter(44100, 2, 0.944f);
        // Brings the input's 8191 up to the level wanted: for 4.0 the gain is about 16, which asks
        // for four times full scale.
        const float gain = float(level * 32767 / 8191);
        // Sixteen blocks of 500 frames go through one limiter, which has to carry its state across
        // their borders, such as the one where the burst begins.
        for (std::size_t at = 0; at < output.size(); at += 2 * 500) limiter.Process(output.data() + at, 500, gain);
        EXPECT_LE(Peak(output.data(), output.size()), 0.945) << level;
        if (!fits) continue;
        // Delay counts frames and the buffer holds two samples for each, hence the factor. Sound
        // that fits must come out merely later and scaled, give or take rounding.
        const auto delay = std::size_t(2 * limiter.Delay());
        for (std::size_t at = 0; at + delay < output.size(); ++at) {
            ASSERT_NEAR(output[at + delay], input[at] * gain, 1.5) << level << " at " << at;
        }
    }
}

TEST(Audio, WithoutADeviceTheGameRunsSilent) {
    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    MixerAudio audio;
    // Neither file exists, yet both calls report success: without a device there is nothing for
    // the game to handle.
    EXPECT_TRUE(audio.PlayMusic("any.ogg", true));
    EXPECT_TRUE(audio.PlayEffect("any.wav"));
    EXPECT_FALSE(audio.IsEffectPlaying("any.wav"));
}

}  // namespace
}  // namespace platform
