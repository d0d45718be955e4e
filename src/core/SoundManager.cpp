/*
 * Turns sound entries from the scene's attributes into clip paths and plays them through the
 * device's audio. `Load` gathers the source lists and `PreLoad` resolves them into dictionaries;
 * until it sets `bLoad`, choosing, fading and playing return at once. Music is chosen with
 * `SetBGM` and then started with `PlayBGM`, both working on the one channel.
 */
#include "core/SoundManager.h"

#include "engine/anim/Tween.h"
#include "engine/scene/Attributes.h"
#include "platform/Device.h"

std::optional<BgmType> RegionMusic(int region) {
    // `House` stands just before the six zones: region 1 gives `Zone_Grass` and 6 gives
    // `Zone_Volcano`, while 0 lands on `House` and 7 on `Battle`, which the range check refuses.
    const auto music = static_cast<BgmType>(static_cast<int>(BgmType::House) + region);
    return music >= BgmType::Zone_Grass && music <= BgmType::Zone_Volcano ? std::optional(music) : std::nullopt;
}

void SoundManager::Declare(engine::Handlers<SoundManager>& handlers) {
    handlers.Add("ButtonPress", &SoundManager::ButtonPress);
}

void SoundManager::Load(const engine::Attributes& attributes) {
    attributes.ForEach("Music", [this](const engine::Attributes& entry) {
        BGMSource& source = mBgmSourceList.emplace_back();
        entry.ReadEnum("type", source.bgmType,
                       {"Title", "DownLoading", "Intro1", "Intro2", "House", "Zone_Grass", "Zone_Beach", "Zone_Jungle",
                        "Zone_Sky", "Zone_Ice", "Zone_Volcano", "Battle", "Hatch_Egg", "End_Explore"});
        // The type's text also names the file, so "Zone_Ice" leads to Sound/Bgm/Zone_Ice.ogg.
        source.bgmClip = "Sound/Bgm/" + entry.Get<std::string>("type") + ".ogg";
    });
    attributes.ForEach("Effect", [this](const engine::Attributes& entry) {
        const auto name = entry.Get<std::string>("name");
        mSfxSourceList.push_back({name, "Sound/Sfx/" + name + ".wav"});
    });
}

void SoundManager::PreLoad() {
    if (bLoad) return;
    // `emplace` keeps the first entry when a type is listed twice.
    for (const BGMSource& source : mBgmSourceList) mBgmDic.emplace(source.bgmType, FindClip(source.bgmClip));
    for (const SFXSource& source : mSfxSourceList) RegistSfx(source.sfxName, source.sfxClip);
    // This must precede the two calls below, which do nothing while `bLoad` is false.
    bLoad = true;
    SetBGM(BgmType::Title);
    PlayBGM(0, true);
}

std::filesystem::path SoundManager::FindClip(const std::string& resource) const {
    const auto file = world().device().files.Find(resource);
    // A missing file is reported here once and stored as an empty path, so later lookups of its
    // name still succeed.
    if (!file) world().Miss("no sound " + resource);
    return file.value_or("");
}

void SoundManager::RegistSfx(const std::string& sfxName, const std::string& sfxClip) {
    mSfxDic.emplace(sfxName, FindClip(sfxClip));
}

void SoundManager::SetBGM(BgmType eBgmType) {
    if (!bLoad) return;
    const auto entry = mBgmDic.find(eBgmType);
    if (entry == mBgmDic.end()) return world().Miss("no music number " + std::to_string(static_cast<int>(eBgmType)));
    bgmAudioSource.clip = entry->second;
    // The old track would otherwise be heard while the volume comes back up.
    world().device().audio.StopMusic();
}

void SoundManager::FadeMusic(float volume, float seconds, std::function<void()> then) {
    if (!bLoad) return;
    // The channel's own volume is updated along with the device's, so the next fade starts from
    // the level that this one reached.
    const auto set = [this](float value) { world().device().audio.SetMusicVolume(bgmAudioSource.volume = value); };
    const auto get = [this] { return bgmAudioSource.volume; };
    engine::tween::To(*this, get, set, volume, seconds).OnComplete(std::move(then));
}

void SoundManager::PlayBGM(float delay, bool bLoop) {
    // The clip is read when the fade ends, so a `SetBGM` made in the meantime decides what is
    // played.
    FadeMusic(1, delay, [this, bLoop] { world().device().audio.PlayMusic(bgmAudioSource.clip, bLoop); });
}

void SoundManager::StopBGM(float delay) {
    FadeMusic(0, delay, [this] { world().device().audio.StopMusic(); });
}

void SoundManager::CheckBgmMute() {
    world().device().audio.SetMusicMuted(!world().Slot<Options>().isOn(OptionType::Bgm));
}

void SoundManager::PlaySFX(std::string_view sfxName, float fDelay, bool bRePlay) {
    if (!bLoad || !world().Slot<Options>().isOn(OptionType::Sfx)) return;
    const auto entry = mSfxDic.find(sfxName);
    if (entry == mSfxDic.end()) return world().Miss("no sound effect \"" + std::string(sfxName) + "\"");
    platform::Audio& audio = world().device().audio;
    const std::filesystem::path& clip = entry->second;
    if (bRePlay && audio.IsEffectPlaying(clip)) audio.StopEffect(clip);
    // The reference outlives a delay because map nodes stay in place when other effects are
    // registered.
    const auto play = [&audio, &clip] { audio.PlayEffect(clip); };
    fDelay > 0 ? void(engine::tween::Wait(*this, fDelay).OnComplete(play)) : play();
    audio.PlayOneShot(clip);
}
