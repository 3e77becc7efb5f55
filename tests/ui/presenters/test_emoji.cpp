/*
 * Exercises looking an emoji up by key and the two displays built on that lookup: a shower that
 * puts the sprite in an existing canvas view and fades it, and a spawner that instantiates a
 * template. The fixture writes the emoji assets and their config before each test body, and the
 * lookups by key resolve against them. Both displays report an unknown key with the same log
 * warning, so the tests judge them by the log and by the scene.
 */
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "gameplay/game_loop/transform_context.h"
#include "ui/emoji/emoji_data.h"
#include "ui/emoji/emoji_service.h"
#include "ui/emoji/emoji_views.h"
#include "ui/root_providers/canvas_group_root.h"

#include <memory>
#include <set>
#include <string>

#include "support/game_test.h"

using namespace Engine;
using namespace Keelhart::Modules::Emoji::Runtime;
using Services::EmojiManager;

namespace {

class EmojiTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        WriteAsset("Emoji/HappyA", R"({"$type": "Keelhart.Modules.Emoji.Runtime.Data.EmojiObject", "Key": "Happy",
                                       "Sprites": [{"texture": "a1"}]})");
        // Shares the key "Happy" with the set above but has different textures, so a test can tell
        // from the sprite which set it was given.
        WriteAsset("Emoji/HappyB", R"({"$type": "Keelhart.Modules.Emoji.Runtime.Data.EmojiObject", "Key": "Happy",
                                       "Sprites": [{"texture": "b1"}, {"texture": "b2"}]})");
        WriteAsset("Emoji/Sad", R"({"$type": "Keelhart.Modules.Emoji.Runtime.Data.EmojiObject", "Key": "Sad",
                                    "Sprites": [{"texture": "s1"}]})");
        WriteAsset("Configs/EmojiConfig", R"({"$type": "Keelhart.Modules.Emoji.Runtime.Data.EmojiConfig", "_emojis": [
            {"$asset": "Emoji/HappyA"}, {"$asset": "Emoji/Sad"}, {"$asset": "Emoji/HappyB"}]})");
    }
};

} // namespace

TEST_F(EmojiTest, AKeyOnTwoSetsGivesEachOfThemAndAnUnknownKeyNothing)
{
    std::set<std::string> sets;
    // One draw can return only one of the two sets, so the lookup is repeated until both have
    // surely come up. If the picks were even, missing one set in 200 draws would have a chance of
    // 2 * 0.5^200.
    for (int i = 0; i < 200; ++i) {
        const Data::IEmojiData* emoji = nullptr;
        ASSERT_TRUE(EmojiManager::TryGetEmoji("Happy", emoji));
        ASSERT_NE(emoji, nullptr);
        EXPECT_EQ(emoji->Key(), "Happy");
        // The first texture identifies the set: a1 for HappyA, b1 for HappyB. The texture b2 is
        // second in its set and so must not turn up here.
        sets.insert(emoji->Sprites().front().texture);
    }
    EXPECT_EQ(sets, (std::set<std::string>{"a1", "b1"}));

    // Starts from a valid pointer, so the null check below proves that a failed lookup clears the
    // out parameter and does not just leave it alone.
    const Data::IEmojiData* emoji = &*Resources::Load<Data::EmojiObject>("Emoji/Sad");
    EXPECT_FALSE(EmojiManager::TryGetEmoji("Angry", emoji));
    EXPECT_EQ(emoji, nullptr);

    // This service takes its entries directly, without the config. It hands back the address it
    // was given, so the entry must outlive the service; declaring it first ensures that.
    Data::EmojiEntry made("Wink", {Sprite{"w1"}});
    Services::EmojiService service({&made});
    ASSERT_TRUE(service.TryGetEmoji("Wink", emoji));
    EXPECT_EQ(emoji, &made);
}

TEST_F(EmojiTest, TheCanvasShowerShowsTheEmojiAndHidesItAsSoonAsTheShowEnds)
{
    SceneObject& viewObject = SceneObject::Create("Emoji");
    CanvasGroup& group = viewObject.AddComponent<CanvasGroup>();
    auto& view = viewObject.AddComponent<Presentation::EmojiImageView>();
    view._image = &viewObject.AddComponent<Image>();
    auto fade = std::make_shared<Misc::RootProviders::Runtime::DifferentTypes::CanvasGroupRoot>();
    fade->_canvasGroup = &group;
    view.Root = fade;
    // The group sits on the view's own object, so hiding the root deactivates the view. Starting
    // hidden lets the unknown key below be checked by the object staying inactive.
    fade->HideInstantly();
    auto& shower = SceneObject::Create("Shower").AddComponent<Presentation::EmojiCanvasShower>();
    shower._view = &view;

    shower.TryShow("Angry");
    EXPECT_EQ(log.Count(LogLevel::Warning, "Emoji not found!"), 1);
    EXPECT_FALSE(viewObject.IsActiveSelf());

    shower.TryShow("Sad");
    EXPECT_EQ(view._image->GetSprite().texture, "s1");
    EXPECT_TRUE(viewObject.IsActiveSelf());
    // A single TryShow runs both fades. After 0.25 seconds the alpha is already falling, and by
    // 0.5 seconds the object is inactive, with no separate call to hide it.
    StepSeconds(0.25);
    EXPECT_TRUE(viewObject.IsActiveSelf()) << "the hide fade runs after the show";
    EXPECT_LT(group.GetAlpha(), 1.0f);
    StepSeconds(0.25);
    EXPECT_FALSE(viewObject.IsActiveSelf());

    // "Happy" is a known key, so only the lock can stop this call. The sprite must still be s1
    // from the previous show.
    shower._locked = true;
    shower.TryShow("Happy");
    EXPECT_FALSE(viewObject.IsActiveSelf()) << "a locked shower shows nothing";
    EXPECT_EQ(view._image->GetSprite().texture, "s1");
    EXPECT_EQ(Errors(), 0);
}

TEST_F(EmojiTest, TheSpawnerPlacesACopyAtTheOriginUnderTheContextAndNothingForAnUnknownKey)
{
    // The $ref ties the view's _image to the Image with $id 1 in the same template, so each
    // spawned copy must write to its own Image.
    WriteAsset("Templates/TestEmoji", R"({"$type": "Engine.Template", "root": {"name": "Emoji", "components": [
        {"$type": "Engine.Image", "$id": 1},
        {"$type": "Keelhart.Modules.Emoji.Runtime.Presentation.EmojiImageView", "_image": {"$ref": 1}}]}})");
    SceneObject& context = SceneObject::Create("Context");
    auto& provider = context.AddComponent<Keelhart::Common::Runtime::Api::Context::LocalTransformContextProvider>();
    SceneObject& origin = SceneObject::Create("Origin");
    // Any position other than zero would do; at zero, a copy that was never moved would pass too.
    origin.GetTransform().SetPosition({1, 2, 3});
    auto& spawner = SceneObject::Create("Spawner").AddComponent<Presentation::EmojiSpawner>();
    spawner._context = &provider;
    spawner._template = Resources::Load<Template>("Templates/TestEmoji");
    spawner._origin = &origin.GetTransform();

    // Runs before the successful spawn, so the child count of 0 here and 1 below can each be
    // pinned to one call.
    spawner.TryShow("Unknown");
    EXPECT_EQ(context.GetTransform().GetChildCount(), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Emoji not found!"), 1);

    spawner.TryShow("Sad");
    ASSERT_EQ(context.GetTransform().GetChildCount(), 1);
    SceneObject& made = context.GetTransform().GetChildren().front()->GetSceneObject();
    EXPECT_EQ(made.GetTransform().GetPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(made.GetComponent<Image>()->GetSprite().texture, "s1");
    EXPECT_EQ(Errors(), 0);
}
