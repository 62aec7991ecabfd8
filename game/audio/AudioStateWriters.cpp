// What a state dump records of the game's sound: the music and its state, the volumes, and which
// event sounds were asked for; the player's loops; the captions on show.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/inspect/StateWriters.h"
#include "game/audio/CaptionFeed.h"
#include "game/audio/PlayerSoundPlayer.h"
#include "game/audio/SoundManager.h"

namespace fp {
namespace {

// A source that is gone or was never made becomes JSON null, so its key stays in the dump; a
// source without a clip still gets an object, with an empty clip name.
nlohmann::json Describe(const AudioSource* source) {
    if (!source) return nullptr;
    return {{"clip", source->clip() ? source->clip()->name() : ""},
            {"isPlaying", source->isPlaying()},
            {"volume", source->volume()},
            {"mute", source->mute()}};
}

const StateWriter<SoundManager> sounds([](const SoundManager& s, nlohmann::json& out) {
    out["music"] = s.music;
    out["backgroundSource"] = Describe(s.backgroundSource.Get());
    out["isDay"] = s.isDay;
    out["muted"] = s.muted;
    out["sfxVolume"] = s.sfxVolume;
    out["musicVolume"] = s.musicVolume;
    out["dayBackgroundIndex"] = SoundManager::DayBackgroundIndex();
    out["nightBackgroundIndex"] = SoundManager::NightBackgroundIndex();
    // Works on a copy, so the three counters kept in fields of their own can join the named cues
    // without changing the manager's map.
    nlohmann::json cues = s.cueCounts;
    cues["buttonTap"] = s.buttonTapCount;
    cues["energyLow"] = s.energyLowCount;
    cues["port"] = s.portCount;
    out["eventSounds"] = cues;
});

// The run entry is null for a body that uses footsteps or has no run clip, and the ride entry is
// null until a ride clip is given.
const StateWriter<PlayerSoundPlayer> player([](const PlayerSoundPlayer& p, nlohmann::json& out) {
    out["sfxVolume"] = p.sfxVolume;
    out["eat"] = Describe(p.eatSource.Get());
    out["drink"] = Describe(p.drinkSource.Get());
    out["swim"] = Describe(p.swimSource.Get());
    out["run"] = Describe(p.runSource.Get());
    out["ride"] = Describe(p.rideSource.Get());
});

// Lines come oldest first, as the feed holds them.
const StateWriter<CaptionFeed> captions([](const CaptionFeed& c, nlohmann::json& out) {
    out["on"] = c.captionsOn();
    out["lines"] = c.Lines();
});

}  // namespace
}  // namespace fp
