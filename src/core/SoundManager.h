#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/flow/Preferences.h"

enum class BgmType {
    Title,
    DownLoading,
    Intro1,
    Intro2,
    House,
    Zone_Grass,
    Zone_Beach,
    Zone_Jungle,
    Zone_Sky,
    Zone_Ice,
    Zone_Volcano,
    Battle,
    Hatch_Egg,
    End_Explore,
};

/// How long a change of music usually takes each way, in seconds.
inline constexpr float kMusicFade = 0.2f;

/// The music of the outdoor region numbered 1 to 6; nothing for any other number.
std::optional<BgmType> RegionMusic(int region);

struct BGMSource {
    BgmType bgmType = BgmType::Title;
    std::string bgmClip;
};

struct SFXSource {
    std::string sfxName;
    std::string sfxClip;
};

/// Plays the music, with fades, and the named effects. Any button may name "SoundManager.ButtonPress".
class SoundManager : public MonoSingleton<SoundManager> {
public:
    /// Whether the player has a switch on; without an answer all are.
    struct Options {
        std::function<bool(OptionType)> isOn = [](OptionType) { return true; };
    };

    std::vector<BGMSource> mBgmSourceList;
    std::vector<SFXSource> mSfxSourceList;

    static void Declare(engine::Handlers<SoundManager>& handlers);
    void Load(const engine::Attributes& attributes) override;

    /// Finds the clips and starts the title music; until then nothing sounds.
    void PreLoad() override;
    void RegistSfx(const std::string& sfxName, const std::string& sfxClip);

    /// Chooses the music without starting it.
    void SetBGM(BgmType eBgmType);
    /// Fades the volume up over `delay` seconds, then starts the chosen music.
    void PlayBGM(float delay, bool bLoop);
    /// Fades the volume down over `delay` seconds, then stops the music.
    void StopBGM(float delay);
    void CheckBgmMute();
    void PlaySFX(std::string_view sfxName, float fDelay = 0, bool bRePlay = true);
    void ButtonPress() { PlaySFX("Button"); }

private:
    /// The one music channel.
    struct MusicSource {
        std::filesystem::path clip;
        float volume = 1;
    };

    std::filesystem::path FindClip(const std::string& resource) const;
    void FadeMusic(float volume, float seconds, std::function<void()> then);

    MusicSource bgmAudioSource;
    std::map<BgmType, std::filesystem::path> mBgmDic;
    std::map<std::string, std::filesystem::path, std::less<>> mSfxDic;
};
