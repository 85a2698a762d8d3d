/*
 * Bakes the clips of art/clips into .glb files and draws picture sheets of them, both as jobs that
 * run later on worker threads. Baking reads its recipes inside the job, whereas the sheets load
 * the clips while the jobs are being added, because the number of clips decides the number of
 * jobs. For a sheet, each clip is sampled, solved into a pose and drawn from two views.
 */
#include "baker/clip/clip_jobs.h"

#include <span>

#include <fmt/format.h>

#include "baker/characters/character.h"
#include "baker/clip/clip.h"
#include "baker/clip/puppet.h"
#include "baker/model/gltf_writer.h"
#include "baker/model/skeleton.h"
#include "baker/picture/sheet.h"

namespace baker {
namespace {

constexpr const char* POSES = "clips/poses.yaml";
constexpr const char* SKELETON = "characters/skeleton.yaml";

constexpr int SIDE_FRAMES = 8;
constexpr int REAR_FRAMES = 4;
constexpr size_t CLIPS_PER_SHEET = 8;

std::string JobName(const Path& file) {
    return "clips/" + file.stem().string();
}

void AddFrames(Sheet& sheet, const Model& character, const Clip& clip, int frames, View view) {
    for (int frame = 0; frame < frames; ++frame) {
        // A loop ends where it starts, so its eight side frames sit at 0, 1/8 and on to 7/8. Other
        // clips run from 1/8 to 1, so that the last frame shows the final pose.
        const float time = clip.Loops() ? float(frame) / float(frames) : float(frame + 1) / float(frames);
        const Pose pose = SolvePose(character, clip.At(time));
        view.target = vec3(0, 1.1f, 0) + pose.at("Hips").move * vec3(0.9f, 0.3f, 0.9f);
        // The frame count tells the side view from the rear one, so the two counts must differ or
        // the name would appear twice.
        sheet.Add(Posed(character, pose), view, frame == 0 && frames == SIDE_FRAMES ? clip.Name() : "");
    }
}

std::string DrawSheet(const Path& art, std::span<const Clip> clips) {
    const Model runner = LoadCharacter(art, "Default");
    Sheet sheet(SIDE_FRAMES + REAR_FRAMES, 160, 180);
    for (const Clip& clip : clips) {
        AddFrames(sheet, Sized(runner, 4), clip, SIDE_FRAMES, {.yaw = 62, .height = 2.6f});
        AddFrames(sheet, Sized(runner, 22), clip, REAR_FRAMES, {.yaw = 180, .pitch = 22, .height = 2.6f});
    }
    return sheet.Png();
}

}  // namespace

std::vector<Path> ClipFiles(const Path& art) {
    std::vector<Path> files = RecipeFiles(art / "clips");
    std::erase(files, art / POSES);
    return files;
}

void AddClipJobs(Jobs& jobs, const Path& art) {
    for (const Path& file : ClipFiles(art)) {
        // Captures copies of the paths, since the job outlives this loop.
        const auto bake = [=](Output& output) {
            const Model skeleton = ReadSkeleton(Recipe::Load(art / SKELETON));
            for (const Clip& clip : ReadClips(Recipe::Load(file), Recipe::Load(art / POSES))) {
                output.Write(fmt::format("clips/{}.glb", clip.Name()), EncodeGlb(clip.Baked(skeleton)));
            }
        };
        jobs.push_back({JobName(file), {file, art / POSES, art / SKELETON}, bake});
    }
}

void AddClipSheets(Jobs& jobs, const Path& art) {
    for (const Path& file : ClipFiles(art)) {
        const std::vector<Clip> clips = ReadClips(Recipe::Load(file), Recipe::Load(art / POSES));
        for (size_t first = 0; first < clips.size(); first += CLIPS_PER_SHEET) {
            const std::string name = fmt::format("{}_{}", JobName(file), first / CLIPS_PER_SHEET + 1);
            const auto draw = [=](Output& output) {
                // With 11 clips, the second sheet starts at 8 and takes the remaining 3.
                const size_t count = std::min(CLIPS_PER_SHEET, clips.size() - first);
                output.Write(name + ".png", DrawSheet(art, std::span(clips).subspan(first, count)));
            };
            jobs.push_back({name, {}, draw});
        }
    }
}

}  // namespace baker
