/*
 * Turns the names of started clips into timed lines on the HUD. While enabled it is subscribed to
 * the audio system: OnClipStarted looks up a caption and adds or renews its entry in shown_, and
 * OnFrame drops entries whose time is up. Each change to that list is followed by Refresh, which
 * rebuilds the text and sizes the plate.
 */
#include "game/audio/CaptionFeed.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace fp {

bool CaptionFeed::CaptionsWanted(bool noSoundDevice) {
    // The fallback of -1 marks a choice not yet made, since the toggle stores only 0 or 1.
    const int stored = Preferences::Shared().GetInt(kSettingKey, -1);
    return stored < 0 ? noSoundDevice : stored != 0;
}

void CaptionFeed::SetCaptionsOn(bool on) {
    Preferences::Shared().SetInt(kSettingKey, on ? 1 : 0);
    Preferences::Shared().Save();
    on_ = on;
    if (!on_) shown_.clear();
    Refresh();
}

void CaptionFeed::OnEnable() {
    // Decided here, not at start: the sounds of the frame the HUD appears in (a game's first
    // event) come before any start hook.
    AudioSystem& audio = scene().EnsureSystem<AudioSystem>();
    on_ = CaptionsWanted(!audio.backend().wantsSamples());
    audio.OnClipStarted.Add(this, &CaptionFeed::OnClipStarted);
    Refresh();
}

void CaptionFeed::OnDisable() {
    if (AudioSystem* audio = scene().GetSystem<AudioSystem>())
        audio->OnClipStarted.Remove(this, &CaptionFeed::OnClipStarted);
}

void CaptionFeed::OnClipStarted(const AudioSource& /*source*/, const AudioClip& clip) {
    if (!on_) return;
    auto caption = captions.find(clip.name());
    if (caption == captions.end()) return;
    const double until = scene().time().unscaledTime() + showSeconds;
    // The same sound again (a second knock, a rain loop restarted) renews its line.
    shown_.erase(std::remove_if(shown_.begin(), shown_.end(),
                                [&](const Shown& s) { return s.text == caption->second; }),
                 shown_.end());
    // Appending moves a renewed caption to the bottom, as the newest.
    shown_.push_back({caption->second, until});
    // Each call adds at most one entry, so removing one is enough: with maxLines at 3, a fourth
    // caption pushes out the oldest.
    if (static_cast<int>(shown_.size()) > maxLines) shown_.erase(shown_.begin());
    Refresh();
}

void CaptionFeed::OnFrame() {
    const double now = scene().time().unscaledTime();
    const auto before = shown_.size();
    shown_.erase(std::remove_if(shown_.begin(), shown_.end(),
                                [now](const Shown& s) { return s.until <= now; }),
                 shown_.end());
    // Comparing sizes is enough to see a change, because this method only removes entries.
    if (shown_.size() != before) Refresh();
}

std::vector<std::string> CaptionFeed::Lines() const {
    std::vector<std::string> lines;
    for (const Shown& s : shown_) lines.push_back(s.text);
    return lines;
}

void CaptionFeed::Refresh() {
    if (Entity* plate = backing.Get()) {
        plate->SetActive(!shown_.empty());
        // Two captions at a lineHeight of 32 give 2 * 32 + 14 = 78.
        if (auto* rect = plate->GetComponent<RectTransform>())
            rect->sizeDelta.y = lineHeight * static_cast<float>(shown_.size()) + 14;
    }
    Text* text = line.Get();
    if (!text) return;
    std::string joined;
    for (const Shown& s : shown_) {
        if (!joined.empty()) joined += '\n';
        joined += s.text;
    }
    text->text = joined;
}

}  // namespace fp
