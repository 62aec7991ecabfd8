#pragma once
// Captions: a short line on the HUD for each sound a player should know about, so one who
// cannot hear still learns that an ambush comes or a mate answers. It listens to the audio
// system for every clip any source starts, so sounds played by any part of the game are
// captioned without that code knowing; which clips have a caption is a content table.
//
// Off by default, on by default where the machine has no sound device; the player's choice is
// kept in the store under "captionsKey" (1 on, 0 off).
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace fp {

class AudioClip;
class AudioSource;
class Entity;
class Text;

class CaptionFeed : public Component {
public:
    static constexpr const char* kSettingKey = "captionsKey";

    // The stored choice, or `noSoundDevice` when the player has not chosen.
    static bool CaptionsWanted(bool noSoundDevice);
    // What the settings page's toggle calls: stores the choice and applies it.
    void SetCaptionsOn(bool on);
    bool captionsOn() const { return on_; }

    // Newest last; each stays `showSeconds` of real time.
    std::vector<std::string> Lines() const;

    // --- Authored ---
    std::map<std::string, std::string> captions;  // clip name to caption
    Ref<Text> line;
    // A plate behind the line, shown only with a caption and as tall as the lines; may be absent.
    Ref<Entity> backing;
    float lineHeight = 32;  // canvas units
    float showSeconds = 3;
    int maxLines = 3;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    struct Shown {
        std::string text;
        double until;  // unscaled time
    };
    void OnClipStarted(const AudioSource& source, const AudioClip& clip);
    void Refresh();

    bool on_ = false;
    std::vector<Shown> shown_;
};

}  // namespace fp
