#include "baker/clip/clip_jobs.h"

#include <fmt/format.h>

#include "baker/clip/clip.h"
#include "baker/model/gltf_writer.h"
#include "baker/model/skeleton.h"

namespace baker {
namespace {

constexpr const char* POSES = "clips/poses.yaml";
constexpr const char* SKELETON = "characters/skeleton.yaml";

std::string JobName(const Path& file) {
    return "clips/" + file.stem().string();
}

}  // namespace

std::vector<Path> ClipFiles(const Path& art) {
    std::vector<Path> files = RecipeFiles(art / "clips");
    std::erase(files, art / POSES);
    return files;
}

void AddClipJobs(Jobs& jobs, const Path& art) {
    for (const Path& file : ClipFiles(art)) {
        const auto bake = [=](Output& output) {
            const Model skeleton = ReadSkeleton(Recipe::Load(art / SKELETON));
            for (const Clip& clip : ReadClips(Recipe::Load(file), Recipe::Load(art / POSES))) {
                output.Write(fmt::format("clips/{}.glb", clip.Name()), EncodeGlb(clip.Baked(skeleton)));
            }
        };
        jobs.push_back({JobName(file), {file, art / POSES, art / SKELETON}, bake});
    }
}

}  // namespace baker
