#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/Unicode.h"
#include "platform/desktop/DesktopSystem.h"
#include "platform/desktop/MixerAudio.h"

namespace platform {
namespace {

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
    EXPECT_TRUE(ToUtf32("\x80z\xC0\x80z\xEC\x95") == U"\uFFFDz\uFFFD\uFFFDz\uFFFD\uFFFD");
}

TEST(Files, AnEarlierFolderOverridesAndNoPathLeadsOutside) {
    const TemporaryFolder root;
    WriteFile(root.path() / "mod/Text/a.xml", "mod");
    WriteFile(root.path() / "base/Text/a.xml", "base");
    WriteFile(root.path() / "base/Text/b.xml", "base");
    WriteFile(root.path() / "secret", "");
    const Files files({root.path() / "mod", root.path() / "base"}, {});

    EXPECT_EQ(files.Read("Text/a.xml"), "mod");
    EXPECT_EQ(files.Read("Text/b.xml"), "base");
    EXPECT_EQ(files.List("Text"), (std::vector<std::string>{"Text/a.xml", "Text/b.xml"}));
    EXPECT_FALSE(files.Find("Text"));
    EXPECT_FALSE(files.Find("../secret"));
    EXPECT_FALSE(files.Find((root.path() / "secret").string()));
}

/// A tenth of a second of 8-bit silence.
std::string SilentWave() {
    using namespace std::string_literals;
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
    EXPECT_FALSE(audio.PlayEffect(file(99)));

    EXPECT_TRUE(audio.PlayMusic(file(0), true));
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
}

TEST(Audio, WithoutADeviceTheGameRunsSilent) {
    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    MixerAudio audio;
    EXPECT_TRUE(audio.PlayMusic("any.ogg", true));
    EXPECT_TRUE(audio.PlayEffect("any.wav"));
    EXPECT_FALSE(audio.IsEffectPlaying("any.wav"));
}

}  // namespace
}  // namespace platform
