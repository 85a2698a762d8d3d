/*
 * Turns the skins into baking jobs and draws the sheets for judging them. Each Add function loads
 * one Photographer, which holds the cast, the poses and the placements, and its jobs share it; a
 * job builds its characters when it runs. For a picture the character is posed, then sized, and
 * WithOption switches on at most one optional renderer, whereas the model written for the game
 * keeps them all optional.
 */
#include "baker/characters/character_jobs.h"

#include <algorithm>

#include <fmt/format.h>

#include "baker/characters/character.h"
#include "baker/model/gltf_writer.h"
#include "baker/picture/sheet.h"

namespace baker {
namespace {

// A full sheet holds 48 pictures, as DrawSizes takes each skin at three sizes from two sides.
constexpr size_t SKINS_PER_SHEET = 8;
constexpr float SHEET_SIZES[] = {-2, 10, 30};

/// The characters, and how they are posed and framed for pictures.
class Photographer {
public:
    explicit Photographer(const Path& art) : cast(art), _recipe(Recipe::Load(art / "characters/portraits.yaml")) {
        _recipe.AllowOnly("placements poses");
    }

    const std::vector<Recipe>& Placements() const { return _recipe["placements"].Items(); }

    // An empty name stands for the pose "stand", which the sheets use by passing {}. A turn for a
    // bone that the character lacks is refused, not passed over.
    Model InPose(const Model& character, const Recipe& name) const {
        const Recipe turns = _recipe["poses"][name.Text("stand")];
        if (!turns) name.Fail(fmt::format("there is no pose '{}'", name.Text("stand")));
        Pose pose;
        for (const Recipe& turn : turns.Items()) {
            if (character.Find(turn.Key()) < 0) turn.Fail(fmt::format("there is no bone '{}'", turn.Key()));
            pose[turn.Key()].turn = Euler(turn.Vec3());
        }
        return Posed(character, pose);
    }

    Image Portrait(const Model& character, const Recipe& skin, const Recipe& placement) const {
        placement.AllowOnly("pixels size pose yaw pitch bottom margin top");
        const Model posed =
            Sized(InPose(character, placement["pose"] ? placement["pose"] : skin["pose"]), placement["size"].Float());
        const float bottom = placement["bottom"].Float();
        // The character is measured after posing and sizing, so by default the frame follows her:
        // a highest point of 1.7 and a margin of 0.1 put the top at 1.8, and with a bottom of 1.0
        // the view aims at height 1.4 and is 0.8 tall. A written 'top' sets 'margin' aside.
        const float top = placement["top"].Float(BoundsOf(posed).high.y + placement["margin"].Float(0));
        const View view{
            placement["yaw"].Float(), placement["pitch"].Float(), {0, (top + bottom) / 2, 0}, top - bottom, false};
        return Photograph(posed, view, placement["pixels"].Int(), placement["pixels"].Int());
    }

    const Cast cast;

private:
    Recipe _recipe;
};

/// The character with one of her optional renderers on, counting round; as she is when she has none.
Model WithOption(Model character, size_t choice) {
    std::vector<Node*> options;
    for (Node& node : character.nodes) {
        if (node.optional) options.push_back(&node);
    }
    // With three options, choice 4 switches on the one at index 1. The test for none also keeps
    // the remainder from dividing by zero.
    if (!options.empty()) options[choice % options.size()]->optional = false;
    return character;
}

void Bake(const Photographer& photographer, const Recipe& skin, Output& output) {
    const Model character = photographer.cast.Build(skin.Key());
    output.Write(fmt::format("models/characters/{}.glb", skin.Key()), EncodeGlb(character));
    // A skin without a pose gets a model but no portraits, and DrawPortraits passes over the same
    // skins.
    if (!skin["pose"]) return;
    for (const Recipe& placement : photographer.Placements()) {
        output.Write(fmt::format("images/portraits/{}_{}.png", skin.Key(), placement.Key()),
                     photographer.Portrait(WithOption(character, 0), skin, placement).Png());
    }
}

std::string DrawSizes(const Photographer& photographer, size_t first) {
    Sheet sheet(12, 165, 270);
    const std::vector<Recipe>& skins = photographer.cast.Skins();
    for (size_t i = first; i < std::min(first + SKINS_PER_SHEET, skins.size()); ++i) {
        const Model character = photographer.InPose(photographer.cast.Build(skins[i].Key()), {});
        // The count starts anew for each skin, so its three sizes show its options 0, 1 and 2,
        // going round again if it has fewer.
        size_t option = 0;
        for (const float size : SHEET_SIZES) {
            const Model sized = WithOption(Sized(character, size), option++);
            sheet.Add(sized, {.yaw = 15, .target = {0, 1.05f, 0}, .height = 2.4f},
                      fmt::format("{} {}", skins[i].Key(), sized.TriangleCount()));
            sheet.Add(sized, {.yaw = 170, .pitch = 22, .target = {0, 1.05f, 0}, .height = 2.4f},
                      fmt::format("size {}", size));
        }
    }
    return sheet.Png();
}

std::string DrawCloseUps(const Photographer& photographer, const Recipe& skin) {
    Sheet sheet(5, 380, 440);
    const Model character = photographer.cast.Build(skin.Key());
    const Model standing = photographer.InPose(character, {});
    // The parsed recipe is just the text "stride", which InPose looks up as the name of a pose.
    const Model striding = photographer.InPose(character, Recipe::Parse("stride", "sheet"));
    size_t option = 0;
    for (const float yaw : {0.0f, 35.0f, 90.0f, 145.0f, 180.0f}) {
        sheet.Add(WithOption(Sized(standing, 2), option++), {yaw, yaw > 90 ? 25.0f : 5.0f, {0, 1.62f, 0}, 1},
                  skin.Key());
    }
    for (const auto [yaw, size] :
         {std::pair{10.0f, -3.0f}, {30.0f, 2.0f}, {90.0f, 10.0f}, {25.0f, 20.0f}, {120.0f, 37.0f}}) {
        sheet.Add(WithOption(Sized(standing, size), 0), {.yaw = yaw}, fmt::format("size {}", size));
    }
    for (const auto [yaw, size] :
         {std::pair{180.0f, -3.0f}, {180.0f, 5.0f}, {180.0f, 15.0f}, {180.0f, 37.0f}, {70.0f, 37.0f}}) {
        sheet.Add(WithOption(Sized(striding, size), 0), {.yaw = yaw, .pitch = 25}, fmt::format("size {}", size));
    }
    return sheet.Png();
}

std::string DrawPortraits(const Photographer& photographer, const Recipe& placement) {
    // Portraits above 400 pixels are halved: 512 gives a shrink of 2 and cells of 256, while 400
    // stays whole. The cell depends on shrink, which must therefore be declared first.
    const int shrink = placement["pixels"].Int() > 400 ? 2 : 1, cell = placement["pixels"].Int() / shrink;
    Sheet sheet(6, cell, cell);
    for (const Recipe& skin : photographer.cast.Skins()) {
        if (!skin["pose"]) continue;
        sheet.Add(
            photographer.Portrait(WithOption(photographer.cast.Build(skin.Key()), 0), skin, placement).Shrunk(shrink),
            skin.Key());
    }
    return sheet.Png();
}

}  // namespace

void AddCharacterJobs(Jobs& jobs, const Path& art) {
    // The jobs outlive this function, so each holds a share of the photographer and, through its
    // copying capture, its own copy of the skin's recipe.
    const auto photographer = std::make_shared<const Photographer>(art);
    for (const Recipe& skin : photographer->cast.Skins()) {
        jobs.push_back({"characters/" + skin.Key(), photographer->cast.Sources(),
                        [=](Output& output) { Bake(*photographer, skin, output); }});
    }
}

void AddCharacterSheets(Jobs& jobs, const Path& art) {
    const auto photographer = std::make_shared<const Photographer>(art);
    // This helper refers to the list of jobs and is used only within this function, but the job
    // that it makes copies the name and the drawing function, which would be gone by the time it
    // runs.
    const auto add = [&](const std::string& name, const auto& draw) {
        jobs.push_back({name, {}, [=](Output& output) { output.Write(name + ".png", draw()); }});
    };
    const std::vector<Recipe>& skins = photographer->cast.Skins();
    for (size_t first = 0; first < skins.size(); first += SKINS_PER_SHEET) {
        // Sheets are numbered from 1, so the skins from index 8 on go to skins_2.
        add(fmt::format("skins_{}", first / SKINS_PER_SHEET + 1), [=] { return DrawSizes(*photographer, first); });
    }
    for (const Recipe& skin : skins) add("skin_" + skin.Key(), [=] { return DrawCloseUps(*photographer, skin); });
    for (const Recipe& placement : photographer->Placements()) {
        add("portraits_" + placement.Key(), [=] { return DrawPortraits(*photographer, placement); });
    }
}

}  // namespace baker
