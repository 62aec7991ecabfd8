#pragma once
// Every clip of the game, rendered once per process at load and registered in the resource
// store by name, and the authoring that hands them to the sound manager, the bodies and the
// player. The caption texts of the sounds a player should be told about live here too.
#include <map>
#include <memory>
#include <string>

namespace fp {
class AudioClip;
class Entity;
class PlayerActionDetails;
class PlayerModelDetails;
class ResourceStore;
class SoundManager;
}  // namespace fp

namespace fp::content::audio {

// Renders every clip afresh (what the load costs); RegisterSounds renders once per process.
std::map<std::string, std::shared_ptr<AudioClip>> RenderAllSounds();
// Music, event sounds, the bodies' sounds and the ambience, under the names their headers list.
void RegisterSounds(ResourceStore& resources);
void AuthorSoundManager(SoundManager& sounds, const ResourceStore& resources);
// The voice and movement sounds of the body template named `body` (see AnimalSounds.h).
void AssignBodySounds(PlayerModelDetails& details, const ResourceStore& resources,
                      const std::string& body);
void AssignPlayerSounds(PlayerActionDetails& details, const ResourceStore& resources);

// Clip name to caption: every event sound and weather sound.
const std::map<std::string, std::string>& CaptionTexts();
// The HUD's caption line under `hud`, fed by every source that starts a captioned clip.
void BuildCaptionLine(Entity& hud);

}  // namespace fp::content::audio
