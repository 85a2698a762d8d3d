/*
 * Turns a parsed glTF file into a tree of objects in two passes. The first walks down from the top
 * nodes, creating an object per node and recording it under the node's index; the second adds a
 * model to the nodes that have a mesh. The passes stay apart because a skin may name joints
 * anywhere in the tree, so their objects must exist before bones are looked up.
 */
#include "engine/render/model_importer.h"

#include "engine/render/skinned_model.h"

namespace engine {
namespace {

void AddNode(const gltf::File& file, int index, Object& object, std::vector<Ref<Object>>& objects) {
    const gltf::Node& node = file.nodes[index];
    objects[index] = object;
    object.SetLocalPosition(node.position);
    object.SetLocalRotation(node.rotation);
    object.SetLocalScale(node.scale);
    object.SetActive(node.active);
    for (const int child : node.children)
        AddNode(file, child, *Object::Create(file.nodes[child].name, object), objects);
}

void AddModel(const gltf::File& file, int index, const std::vector<Ref<Object>>& objects) {
    const Ref<Mesh> mesh = Assets::Adopt(std::make_unique<Mesh>(MeshData::FromNode(file, index), file.materials));
    const int skin = file.nodes[index].skin;
    // Blend shapes need a `SkinnedModel` even without a skin; it then gets no bones.
    if (skin < 0 && mesh->Shape().blendShapes.empty()) return objects[index]->Add<Model>()->SetMesh(mesh);

    const Ref<SkinnedModel> model = objects[index]->Add<SkinnedModel>();
    model->SetMesh(mesh);
    if (skin < 0) return;
    std::vector<Ref<Object>> bones;
    // Keeps the order of the skin's joints, since vertices refer to a joint by its place in that
    // list.
    for (const int joint : file.skins[skin].joints) bones.push_back(objects[joint]);
    model->SetBones(std::move(bones));
}

}  // namespace

std::unique_ptr<Object> ImportModel(const std::string& path) {
    const gltf::File file = ReadModelFile(path);
    std::vector<Ref<Object>> objects(file.nodes.size());
    auto root = Object::CreateTemplateRoot(std::filesystem::path(path).stem().string());
    for (const int top : file.roots) {
        // A lone top node gives the root its transform, but the root keeps the file's stem as its
        // name.
        AddNode(file, top, file.roots.size() == 1 ? *root : *Object::Create(file.nodes[top].name, *root), objects);
    }
    for (int index = 0; index < std::ssize(file.nodes); ++index) {
        if (file.nodes[index].mesh >= 0) AddModel(file, index, objects);
    }
    return root;
}

}  // namespace engine
