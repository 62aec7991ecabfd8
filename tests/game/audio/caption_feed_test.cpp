/*
 * Plays clips through ordinary audio sources and checks which caption lines the feed shows, in
 * what order and for how long. Feed builds a caption component wired to a text, Sound plays a clip
 * on a new source, and the tests then read the text or the lines.
 */
#include <gtest/gtest.h>

#include "engine/audio/NullBackend.h"
#include "engine/ui/Text.h"
#include "game/audio/CaptionFeed.h"
#include "tests/game/audio/SoundFixture.h"

namespace fp::test {
namespace {

class CaptionFeedTest : public SoundFixture {
protected:
    CaptionFeed& Feed() {
        Entity& e = scene.CreateEntity("Captions");
        auto& text = e.AddComponent<Text>();
        auto& feed = e.AddComponent<CaptionFeed>();
        feed.captions = {
            {"Thunder", "[thunder]"}, {"MateReply", "[the mate answers]"}, {"Rain", "[rain]"}};
        feed.line = Ref<Text>(text);
        feed.showSeconds = 2;
        feed.maxLines = 2;
        return feed;
    }
    // A new source for each call shows that the feed needs no link to it. Play on start is turned
    // off so that only the explicit Play counts.
    void Sound(const std::string& clip) {
        auto& source = scene.CreateEntity("Somewhere").AddComponent<AudioSource>();
        source.SetPlayOnStart(false);
        source.SetClip(Clip(clip));
        source.Play();
    }
};

TEST_F(CaptionFeedTest, OffByDefaultWithASoundDeviceOnWithoutOneAndThePlayersChoiceWins) {
    struct Case {
        bool device;
        int stored;  // -1: never chosen
        bool on;
    };
    for (const Case& c : {Case{true, -1, false}, Case{false, -1, true}, Case{true, 1, true},
                          Case{false, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.device << " " << c.stored);
        if (c.stored < 0) {
            store().DeleteKey(CaptionFeed::kSettingKey);
        } else {
            store().SetInt(CaptionFeed::kSettingKey, c.stored);
        }
        // The backend is swapped before Feed runs, so the feed already finds no device when it is
        // built. The loopback goes back afterwards for the next case.
        if (!c.device) audio().SetBackend(std::make_unique<NullBackend>());
        EXPECT_EQ(Feed().captionsOn(), c.on);
        if (!c.device) audio().SetBackend(std::make_unique<LoopbackBackend>(kRate));
    }
}

TEST_F(CaptionFeedTest, ACaptionedClipFromAnySourceShowsItsLineForAWhile) {
    store().SetInt(CaptionFeed::kSettingKey, 1);
    CaptionFeed& feed = Feed();
    const Text& text = *feed.line;
    Sound("Thunder");   // in the very frame the line appears
    Sound("Footstep");  // no caption
    EXPECT_EQ(text.text, "[thunder]");
    // Thunder has used 1 of its 2 seconds here. Playing it again below renews it, so with maxLines
    // at 2 it is the mate's line that Rain pushes out.
    scene.Advance(1, kFrame);
    Sound("MateReply");
    EXPECT_EQ(text.text, "[thunder]\n[the mate answers]");
    Sound("Thunder");
    EXPECT_EQ(text.text, "[the mate answers]\n[thunder]") << "renewed, not repeated";
    Sound("Rain");
    EXPECT_EQ(feed.Lines(), (std::vector<std::string>{"[thunder]", "[rain]"}))
        << "the oldest goes first";
    scene.Advance(2.1f, kFrame);
    EXPECT_EQ(text.text, "");
}

TEST_F(CaptionFeedTest, TurningCaptionsOffStoresTheChoiceAndClearsTheLine) {
    CaptionFeed& feed = Feed();
    feed.SetCaptionsOn(true);
    Sound("Thunder");
    feed.SetCaptionsOn(false);
    EXPECT_EQ(feed.line->text, "");
    // A default of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(store().GetInt(CaptionFeed::kSettingKey, -1), 0);
    Sound("Thunder");
    EXPECT_EQ(feed.line->text, "");
}

}  // namespace
}  // namespace fp::test
