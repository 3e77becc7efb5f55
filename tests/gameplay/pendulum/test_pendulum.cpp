/*
 * Checks the pendulum dial, where a swinging arrow picks a multiplier from coloured bands. The
 * arrow's angle becomes a fill amount, 0 at either end of the half circle and 0.5 at the top, and
 * the ranges handler turns that fill into the value of the band holding it. The first tests build
 * a bare dial in code and check layout and lookup; a later one plays the authored dial through
 * press and resume. The last draws the authored dial without a GPU and compares the colour and
 * labels at each angle with the value the handler gives there.
 */
#include "engine/platform/render_back_end.h"
#include "engine/platform/scene_renderer.h"
#include "engine/resources/template.h"
#include "engine/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "gameplay/pendulum/arrow.h"
#include "gameplay/pendulum/pendulum_handler.h"
#include "gameplay/pendulum/pendulum_settings.h"
#include "gameplay/pendulum/range.h"
#include "gameplay/pendulum/ranges_handler.h"
#include "gameplay/startup/run_events.h"
#include "services/events/event_manager.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "support/game_test.h"
#include "support/null_back_end.h"

using namespace Engine;
using namespace Keelhart::Tidewall::Runtime::Pendulum;
using EventSystem::Runtime::Core::Managers::EventManager;

namespace {

class PendulumTest : public GameTest {
protected:
    /// A dial built in code: a band template with two images and two labels, and an arrow whose
    /// node starts at `startZ` degrees.
    struct Dial {
        // These are plain pointers into the test world; the dial does not own the objects.
        RangesHandler* ranges = nullptr;
        Arrow* arrow = nullptr;
        Transform* node = nullptr;
    };

    static SceneObject& Child(const char* name, Transform* parent)
    {
        SceneObject& object = SceneObject::Create(name);
        // The false argument keeps the child's local placement instead of preserving its world
        // position.
        object.GetTransform().SetParent(parent, false);
        return object;
    }

    Dial MakeDial(float startZ)
    {
        Dial dial;
        WorldBatch batch(world);
        SceneObject& dialRoot = SceneObject::Create("Dial");
        SceneObject& band = Child("Range", &dialRoot.GetTransform());
        // The template is inactive, which lets the layout test tell the copies from it by their
        // active flag.
        band.SetActive(false);
        Range& range = band.AddComponent<Range>();
        range._leftImage = &Child("Left", &band.GetTransform()).AddComponent<Image>();
        range._rightImage = &Child("Right", &band.GetTransform()).AddComponent<Image>();
        range._leftValueLabel = &Child("LeftLabel", &band.GetTransform()).AddComponent<TextLabel>();
        range._rightValueLabel = &Child("RightLabel", &band.GetTransform()).AddComponent<TextLabel>();
        range._leftLabelRotationPoint = &range._leftValueLabel->GetTransform();
        range._rightLabelRotationPoint = &range._rightValueLabel->GetTransform();
        range._angleShiftCurve = AnimationCurve::Linear(0, 0, 90, 90);
        dial.ranges = &dialRoot.AddComponent<RangesHandler>();
        dial.ranges->_rangeTemplate = &range;

        SceneObject& arrowObject = SceneObject::Create("Arrow");
        SceneObject& node = Child("Node", &arrowObject.GetTransform());
        // The node gets its start angle before the Arrow component is added. Callers turn it only
        // afterwards, so the fill is measured from startZ and not from zero.
        node.GetTransform().SetLocalEulerAngles({0, 0, startZ});
        dial.arrow = &arrowObject.AddComponent<Arrow>();
        dial.arrow->_rotateNode = &node.GetTransform();
        dial.node = &node.GetTransform();
        return dial;
    }

    static std::vector<RangeInfo> Bands()
    {
        // Each entry is a share, a colour and a value. The shares 1, 1 and 2 add up to 4 and are
        // split over a half dial of 0.5 fill, so they take 0.125, 0.125 and 0.25.
        return {{1, Color{1, 0, 0, 1}, 5}, {1, Color{0, 1, 0, 1}, 3}, {2, Color{0, 0, 1, 1}, 2}};
    }
};

} // namespace

TEST_F(PendulumTest, BandsAreLaidOutFromTheCentreOutwards)
{
    Dial dial = MakeDial(0);
    std::vector<RangeInfo> bands = Bands();
    // A fractional value checks the label text: 1.5 must read "1.5x", while whole values such as 5
    // show no decimals.
    bands[1]._value = 1.5f;
    dial.ranges->Init(bands);

    std::vector<float> thresholds = dial.ranges->GetFillAmounts();
    ASSERT_EQ(thresholds.size(), 3u);
    // Each threshold is the lower edge of a band, found by going down from the top: 0.5 - 0.125 =
    // 0.375, then 0.25, then 0.
    EXPECT_FLOAT_EQ(thresholds[0], 0.375f);
    EXPECT_FLOAT_EQ(thresholds[1], 0.25f);
    // Repeated subtraction may leave a tiny remainder, so the last edge is compared with a
    // tolerance.
    EXPECT_NEAR(thresholds[2], 0.0f, 1e-6f);

    std::vector<Range*> copies;
    for (Transform* child : dial.ranges->GetTransform().GetChildren())
        if (child->GetSceneObject().IsActiveSelf()) copies.push_back(child->GetSceneObject().GetComponent<Range>());
    ASSERT_EQ(copies.size(), 3u) << "one active copy per band; the template stays inactive";
    struct Expected {
        float fill;
        const char* label;
        float labelAngle; // the curve is the identity, so the angle is the band's middle in degrees
    };
    // Each fill is the band's upper edge, so inner bands overlap the outer part of wider ones. The
    // first band's halves meet at the top and span 67.5 to 112.5 degrees, so its middle is 90. The
    // second runs from 0.375 to 0.25 on each side, giving 0.3125 * 180 = 56.25, and the third
    // gives 0.125 * 180 = 22.5.
    const Expected expected[] = {{0.5f, "5x", 90.0f}, {0.375f, "1.5x", 56.25f}, {0.25f, "2x", 22.5f}};
    for (size_t i = 0; i < copies.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(copies[i]->_leftImage->GetFillAmount(), expected[i].fill);
        EXPECT_FLOAT_EQ(copies[i]->_rightImage->GetFillAmount(), expected[i].fill);
        EXPECT_EQ(copies[i]->_rightImage->GetColor(), bands[i]._color);
        EXPECT_EQ(copies[i]->_leftValueLabel->GetText(), expected[i].label);
        EXPECT_EQ(copies[i]->_rightValueLabel->GetText(), expected[i].label);
        EXPECT_NEAR(copies[i]->_leftLabelRotationPoint->GetLocalEulerAngles().z, expected[i].labelAngle, 1e-3f);
        EXPECT_NEAR(copies[i]->_rightLabelRotationPoint->GetLocalEulerAngles().z, expected[i].labelAngle, 1e-3f);
    }
}

TEST_F(PendulumTest, TheBandUnderTheArrowGivesTheMultiplierAlsoWhenTheSwingCrossesZero)
{
    struct Case {
        float startZ;
        float turn; // degrees from the start
        // Expected fill, min(turn, 180 - turn) / 180; a negative number means the fill is not
        // checked.
        float fill;
        float value;
    };
    // A turn of 100 leaves 80 to the far end, so the fill is 80 / 180 = 0.4444, above 0.375, and
    // the value is 5. Starting at 270 the same turn ends at 370, which is 10 after wrapping, and
    // must still give 0.4444. Reading the raw angle would fail these rows.
    const Case cases[] = {
        {0, 88, 0.4889f, 5},
        {0, 60, 0.3333f, 3},
        {0, 20, 0.1111f, 2},
        {0, 100, 0.4444f, 5},
        {0, 90, 0.5f, 5},
        {0, 1, 0.0056f, 2},
        {0, 179, 0.0056f, 2},
        {0, 130, 0.2778f, 3},
        {270, 88, 0.4889f, 5},
        {270, 60, 0.3333f, 3},
        {270, 20, 0.1111f, 2},
        {270, 100, 0.4444f, 5},
        {300, 60, 0.3333f, 3},
        {350, 170, 0.0556f, 2},
        {200, 175, 0.0278f, 2},
        // Turned past an end by a degree (no fill to read): the outermost band, where the arrow points.
        {0, -1, -1, 2},
        {270, 181, -1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.startZ << ", turn " << c.turn);
        // Each case gets a new dial, since the start angle belongs to the arrow's set-up.
        Dial dial = MakeDial(c.startZ);
        dial.ranges->Init(Bands());
        dial.node->SetLocalEulerAngles({0, 0, c.startZ + c.turn});
        if (c.fill >= 0) {
            EXPECT_NEAR(dial.arrow->GetFillAmount(), c.fill, 1e-3f);
        }
        EXPECT_FLOAT_EQ(dial.ranges->GetValue(dial.arrow->GetFillAmount()), c.value);
    }
}

TEST_F(PendulumTest, TheDialSwingsStopsOnAPressAndSwingsAgainAfterResume)
{
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    SceneObject* dialObject = Resources::Load<Template>("Templates/UI/Pendulum")->Instantiate(&canvas.GetTransform());
    ASSERT_NE(dialObject, nullptr);
    auto* pendulum = dialObject->GetComponent<PendulumHandler>();
    ASSERT_NE(pendulum, nullptr);
    int selected = 0, handClicks = 0;
    pendulum->ValueSelected.Add([&] { ++selected; });
    auto clicks = EventManager::Add(Keelhart::Tidewall::Runtime::Creative::CreativeEvents::HandClick,
                                    EventManager::Action([&] { ++handClicks; }));

    Step();
    Transform& node = *pendulum->_arrow->_rotateNode;
    // The angle is read after one frame, so the comparison below shows movement during play and
    // not the jump from the template's pose to the first frame.
    float start = node.GetLocalEulerAngles().z;
    StepSeconds(0.3);
    EXPECT_NE(node.GetLocalEulerAngles().z, start) << "the arrow swings from the first frame";
    EXPECT_EQ(pendulum->_rangesHandler->GetFillAmounts().size(), pendulum->_pendulumSettings->RangesInfos.size());

    // A press acts at once, without a Step: both counters and Multiplier are checked straight
    // after it.
    pendulum->_button->Press();
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(handClicks, 1);
    float stoppedAt = node.GetLocalEulerAngles().z;
    // The arrow is stopped, so reading its fill again gives the same number and exact equality is
    // fair.
    EXPECT_EQ(pendulum->Multiplier, pendulum->_rangesHandler->GetValue(pendulum->_arrow->GetFillAmount()));
    EXPECT_GT(pendulum->Multiplier, 0.0f);
    // This press must be ignored. Time then passes to show that the arrow stays still as well.
    pendulum->_button->Press();
    StepSeconds(0.3);
    EXPECT_EQ(selected, 1) << "the button stays switched off until Resume";
    EXPECT_EQ(node.GetLocalEulerAngles().z, stoppedAt);

    // Resume has to restore both the swing and the button, hence the wait for movement followed by
    // a second counted press.
    pendulum->Resume();
    StepSeconds(0.3);
    EXPECT_NE(node.GetLocalEulerAngles().z, stoppedAt);
    pendulum->_button->Press();
    EXPECT_EQ(selected, 2);
    EXPECT_EQ(Errors(), 0);
}

namespace {

/// The authored dial drawn by the engine's canvas drawer (no GPU) on a 1080 x 1920 screen.
class PendulumDrawnTest : public TestRender::NullBackEnd, public GameTest {
protected:
    // NullBackEnd is listed before GameTest as a base, so it is built first and destroyed last,
    // and outlives the world whose renderer is given the back end.
    void SetUp() override
    {
        GameTest::SetUp();
        scene = &world.AddSystem(std::make_unique<Platform::SceneRenderer>(backEnd));
        UiSystem::Of(world);
        scene->SetTargetSize(1080, 1920);
    }

    /// The band colour drawn last over `point` (screen pixels), among `bandColours`.
    std::optional<Color> ColourAt(Vector2 point, const std::map<std::tuple<float, float, float>, float>& bandColours)
    {
        const Platform::DrawList& list = scene->GetDrawList();
        std::optional<Color> top;
        // Twice the signed area of triangle a, b, p; its sign tells on which side of the edge a-b
        // the point lies. For a (0,0), b (1,0) and p (0,1) it is 1.
        auto side = [](Vector2 a, Vector2 b, Vector2 p) {
            return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        };
        // Vertices come in threes, one triangle after another in drawing order.
        for (size_t i = 0; i + 2 < list.uiVertices.size(); i += 3) {
            const auto &a = list.uiVertices[i], &b = list.uiVertices[i + 1], &c = list.uiVertices[i + 2];
            // Triangles whose first vertex has no band colour, such as those of other graphics,
            // are passed over so they cannot hide a band.
            if (!bandColours.contains({a.color.r, a.color.g, a.color.b})) continue;
            float s1 = side(a.position, b.position, point), s2 = side(b.position, c.position, point),
                  s3 = side(c.position, a.position, point);
            // All three signs must agree. Both signs are accepted because triangles may be wound
            // either way, and zero counts, so a point on a shared edge is not lost.
            bool inside = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
            // No early exit: a later triangle paints over an earlier one, so the last hit is the
            // visible colour.
            if (inside) top = a.color;
        }
        return top;
    }

    // Owned by the world, which received it through a unique_ptr.
    Platform::SceneRenderer* scene = nullptr;
};

// The arrow reads a band from its angle; the player sees the band's colour and its labels there.
TEST_F(PendulumDrawnTest, TheAuthoredDialShowsEachBandAndItsLabelsWhereTheArrowReadsThem)
{
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.AddComponent<CanvasScaler>();
    canvas.AddComponent<Canvas>();
    SceneObject* dialObject = Resources::Load<Template>("Templates/UI/Pendulum")->Instantiate(&canvas.GetTransform());
    ASSERT_NE(dialObject, nullptr);
    auto* pendulum = dialObject->GetComponent<PendulumHandler>();
    ASSERT_NE(pendulum, nullptr);
    Step();
    Step();
    const RangesHandler& ranges = *pendulum->_rangesHandler;
    std::map<std::tuple<float, float, float>, float> valueOfColour;
    for (const RangeInfo& info : pendulum->_pendulumSettings->RangesInfos)
        valueOfColour[{info._color.r, info._color.g, info._color.b}] = info._value;
    // Two bands with one colour would share a map entry, and the drawn colour could no longer tell
    // them apart.
    ASSERT_EQ(valueOfColour.size(), pendulum->_pendulumSettings->RangesInfos.size()) << "bands need their own colours";

    // Canvas space counts y up from the bottom of the screen; degrees run from the dial's right end.
    Vector3 centre = ranges.GetTransform().GetPosition();
    float radius = 0.5f * ranges.GetComponent<RectTransform>()->GetRect().width;
    // Works out the arrow's reading from an angle, measured from the nearer end: 150 degrees is 30
    // from its end, so the fill is 30 / 180 = 0.1667.
    auto valueAt = [&](float degrees) {
        float fromEnd = std::min(degrees, 180.0f - degrees);
        return ranges.GetValue(fromEnd / 180.0f);
    };
    // Each threshold has an edge on both sides; 0.375 gives 67.5 and 112.5 degrees. Samples within
    // 2 degrees of one are skipped, as drawing and reading may round differently there.
    auto nearEdge = [&](float degrees) {
        for (float fill : ranges.GetFillAmounts())
            for (float edge : {fill * 180.0f, 180.0f - fill * 180.0f})
                if (std::fabs(degrees - edge) < 2.0f) return true;
        return false;
    };
    std::map<float, int> seen;
    // Samples run from 3 to 175 degrees, which keeps them clear of the dial's two ends.
    for (float degrees = 3.0f; degrees < 178.0f; degrees += 4.0f) {
        if (nearEdge(degrees)) continue;
        float a = degrees * Mathf::Deg2Rad;
        // Sampling at 0.7 of the radius keeps the point inside the dial. The y value is subtracted
        // from the screen height because drawn vertices count y downwards.
        Vector2 point{centre.x + 0.7f * radius * std::cos(a), 1920.0f - (centre.y + 0.7f * radius * std::sin(a))};
        std::optional<Color> colour = ColourAt(point, valueOfColour);
        ASSERT_TRUE(colour.has_value()) << "no band drawn at " << degrees << " degrees";
        // ColourAt returns only colours that are keys of the map, so this lookup never inserts an
        // entry.
        EXPECT_EQ((valueOfColour[{colour->r, colour->g, colour->b}]), valueAt(degrees))
            << "at " << degrees << " degrees";
        ++seen[valueAt(degrees)];
    }
    // The counter is keyed by value, so this also requires the bands to have different
    // multipliers.
    EXPECT_EQ(seen.size(), valueOfColour.size()) << "every band shows";

    int labels = 0;
    for (Range* range : dialObject->GetComponentsInChildren<Range>()) {
        float angles[2];
        int side = 0;
        for (TextLabel* label : {range->_leftValueLabel.Get(), range->_rightValueLabel.Get()}) {
            Vector3 p = label->GetTransform().GetPosition() - centre;
            float degrees = std::atan2(p.y, p.x) * Mathf::Rad2Deg;
            EXPECT_GT(degrees, 0.0f) << label->GetText() << " stays on the dial";
            // stof reads the leading number and stops at the "x", so "1.5x" becomes 1.5.
            EXPECT_EQ(std::stof(label->GetText()), valueAt(degrees)) << label->GetText() << " at " << degrees;
            // A negative determinant means the label is mirrored, for example by a parent with x
            // scale -1, and its text would read backwards.
            EXPECT_GT(glm::determinant(glm::mat3(label->GetTransform().GetLocalToWorldMatrix())), 0.0f)
                << label->GetText() << " reads the right way round";
            angles[side++] = degrees;
            ++labels;
        }
        // A label at 22.5 degrees needs its partner at 157.5.
        EXPECT_NEAR(angles[0] + angles[1], 180.0f, 0.5f) << "the two labels of a band mirror each other";
    }
    // Exactly two labels per band; a template found among the children would raise the count.
    EXPECT_EQ(labels, 2 * static_cast<int>(valueOfColour.size()));
    EXPECT_EQ(Errors(), 0);
}

} // namespace
