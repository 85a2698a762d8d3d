/*
 * Loads templates from YAML, spawns copies and checks how fields, references, overrides and method
 * bindings are resolved. The types at the top give the loader one field of each kind to decode,
 * and the fixture registers them and writes the assets that the tests share. Mistakes in a file
 * must surface as logged errors that name their place.
 */
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The values have a gap, since Sad follows Angry as 5, so names can't be matched by position.
NAMED_ENUM(Mood, Calm, Angry = 4, Sad);

// An abstract element type: the YAML names the concrete one, such as Stride, for each list entry.
struct Step : Referable {
    virtual int Size() const = 0;
};

struct Stride : Step {
    static void Describe(Fields<Stride>& fields) { fields.Add("size", &Stride::size).Add("to", &Stride::to); }
    int Size() const override { return size; }
    int size = 0;
    Ref<Object> to;
};

struct Tuning : Asset {
    static void Describe(Fields<Tuning>& fields) { fields.Add("speed", &Tuning::speed).Add("next", &Tuning::next); }
    float speed = 1;
    Ref<Tuning> next;
};

struct Gadget : Component {
    static void Describe(Fields<Gadget>& fields) {
        fields.Add("count", &Gadget::count)
            .Add("mood", &Gadget::mood)
            .Add("target", &Gadget::target)
            .Add("peer", &Gadget::peer)
            .Add("tuning", &Gadget::tuning)
            .Add("lazy", &Gadget::lazy)
            .Add("steps", &Gadget::steps)
            .Add("onUse", &Gadget::onUse)
            .Method("Grow", &Gadget::Grow);
    }
    void Grow(int amount) { count += amount; }

    int count = 0;
    Mood mood = Mood::Calm;
    Ref<Object> target;
    Ref<Gadget> peer;
    Ref<Tuning> tuning;
    AssetRef<Tuning> lazy;
    std::vector<std::unique_ptr<Step>> steps;
    Bindings onUse;
};

// Has no description of its own and uses Gadget's. It also answers to lookups and paths that ask
// for a Gadget.
struct FancyGadget : Gadget {};

class TemplateTest : public EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        App().Register<Gadget, FancyGadget, Stride, Tuning>();
        // The asset names itself as next, so loading must cope with a reference to something still
        // being loaded.
        WriteAsset("settings/fast.yaml", "{type: Tuning, speed: 9, next: fast}");
        // The exposed size writes to two places at once, the lid's count and the box's own. Paths
        // starting with ./ are relative to the object that holds them.
        WriteAsset("templates/box.yaml", R"(
exposes: {size: ["Lid:Gadget.count", Gadget.count]}
components:
  - Gadget: {target: ./Lid, peer: ./Lid, tuning: fast, steps: [{Stride: {size: 3, to: ./Lid}}], onUse: ./Lid:Gadget.Grow(2)}
children: [{name: Lid, components: [{FancyGadget: {mood: Sad}}]}]
)");
    }
};

TEST_F(TemplateTest, ReferencesPointIntoEachCopyAndAssetsAreShared) {
    const auto row =
        Spawn("children: [{template: box, name: 'Box{n}', position: [1, 0, 0], repeat: {count: 2, step: [0, 0, 3]}}]");
    const auto first = row->Find("Box1")->Get<Gadget>();
    const auto second = row->Find("Box2")->Get<Gadget>();

    // Copy n is shifted by n - 1 steps, so the second lies at z = 3.
    EXPECT_EQ(second->Owner().Position(), Vec3(1, 0, 3));
    // The target leads into the second box's own lid, not to the first copy's or the template's.
    EXPECT_EQ(second->target, row->Find("Box2/Lid"));
    EXPECT_EQ(dynamic_cast<Stride&>(*second->steps.at(0)).to, second->target);
    EXPECT_EQ(second->peer->mood, Mood::Sad);
    second->onUse.Call();
    EXPECT_EQ(second->peer->count, 2);
    EXPECT_EQ(first->peer->count, 0);
    // Both copies hold the same asset, and its next is that asset again, so the two sides are one
    // object.
    EXPECT_EQ(first->tuning, second->tuning->next);
}

TEST_F(TemplateTest, NestedTemplatesTakeOverrides) {
    const auto shelf = Spawn(R"(
children:
  - template: box
    with: {size: 7, "Lid:Object.active": false}
    components: [{Gadget: {target: /Hook, tuning: {speed: 2}, peer: box}}, +Gadget]
    overrides: {Lid: {children: [{name: Knob}]}}
  - name: Hook
)");
    const auto box = shelf->Find("box")->Get<Gadget>();
    EXPECT_EQ(box->count, 7);
    // Knob is added beneath the lid, so the nearest Gadget above it is the lid's, which received
    // the exposed 7 as well.
    EXPECT_EQ(shelf->Find("**/Knob")->GetInParents<Gadget>()->count, 7);
    EXPECT_FALSE(shelf->Find("box/Lid")->IsActive());
    EXPECT_EQ(box->target, shelf->Find("Hook"));
    // Written inline, the tuning is an asset of its own and leaves the shared one alone.
    EXPECT_EQ(box->tuning->speed, 2);
    // A plain Gadget entry edits the component the template already has, while +Gadget adds
    // another.
    EXPECT_EQ(box->Owner().ComponentCount(), 2);
    EXPECT_FALSE(box->peer->GetScene()) << "a template, not a copy";
    // The overrides went to the copy: a new instance of the template still has its original count.
    EXPECT_EQ(Instantiate(box->peer)->count, 0);
}

TEST_F(TemplateTest, MistakesNameTheirFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"components: [Gizmo]", "unknown type 'Gizmo'"},
        {"components: [Tuning]", "can't be made as a Component"},
        {"components: [{Gadget: {cuont: 1}}]", "no field 'cuont'"},
        {"components: [{Gadget: {count: many}}]", "whole number"},
        {"components: [{Gadget: {mood: Glad}}]", "not one of Calm, Angry, Sad"},
        {"components: [{Gadget: {target: ./Nothing}}]", "no object './Nothing'"},
        {"components: [{Gadget: {tuning: slow}}]", "settings/slow.yaml"},
        {"components: [{Gadget: {tuning: ../../../etc/passwd}}]", "no asset file"},
        {"components: [{Gadget: {onUse: Gadget.Shrink}}]", "no method 'Shrink'"},
        {"components: [{Gadget: {onUse: Gadget.Grow(much)}}]", "whole number"},
        {"children: [{template: box, with: {colour: red}}]", "exposes no 'colour'"},
        {"children: [{template: wrong}]", "contains itself"},
        {"positon: 1", "no 'positon'"},
        {"layer: Moon", "unknown layer"},
        {"name: Again", "given twice"},
        {"children: ]", ""},
    };
    for (const auto& [line, message] : cases) {
        WriteAsset("templates/wrong.yaml", fmt::format("name: Wrong\n{}", line));
        EXPECT_FALSE(Assets::TryLoad<Template>("wrong")) << line;
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("templates/wrong.yaml:2:"), HasSubstr(message))));
    }
}

TEST_F(TemplateTest, LazyReferencesAnswerOnALaterFrameAndAreLinkChecked) {
    std::vector<bool> answers;
    for (const char* name : {"fast", "missing"}) {
        const auto gadget = Spawn(fmt::format("components: [{{Gadget: {{lazy: {}}}}}]", name))->Get<Gadget>();
        gadget->lazy.LoadAsync([&](const Ref<Tuning>& tuning) { answers.push_back(bool(tuning)); });
    }
    // The callback never runs inside LoadAsync, not even for an asset that exists.
    EXPECT_TRUE(answers.empty());
    Step();
    // A missing asset still gets its answer, as an empty reference, along with one logged error.
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_EQ(TakeErrors().size(), 1u);
    // The check of all assets follows lazy links too, and traces the broken one to the second
    // spawned text.
    EXPECT_THAT(Assets::LoadEverything(), testing::Contains(HasSubstr("spawned_2.yaml:1: there is no asset file")));
}

}  // namespace
