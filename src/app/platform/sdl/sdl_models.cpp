// Models through SDL_RenderGeometry: one call per run of triangles that share
// a texture, in the back-to-front order the geometry path gives.
#include <string>
#include <vector>

#include "app/platform/image.h"
#include "app/platform/model.h"
#include "app/platform/model_geometry.h"
#include "sdl_backend.h"
#include "sdl_pictures.h"

namespace plat {

namespace {

SDL_Texture* MaterialTexture(const ModelInstance& model, const MqoMaterial& material) {
    if (material.texture.empty()) return nullptr;
    // A texture that could not be loaded gives handle -1, which FindPicture turns into null, so
    // the model is then drawn in its plain colours.
    const sdl::Picture* picture = sdl::FindPicture(sdl::ModelTexture(model.folder + material.texture));
    return picture && picture->sheet ? picture->sheet->texture : nullptr;
}

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. The value must lie within 0 to 1, as a
// result outside the byte's range is undefined.
Uint8 Byte(float v) { return static_cast<Uint8>(v * 255.0f + 0.5f); }

SDL_Vertex ToSdl(const ScreenVertex& v, bool premultiplied) {
    const float scale = premultiplied ? v.a : 1.0f;
    return SDL_Vertex{SDL_FPoint{v.x, v.y}, SDL_Color{Byte(v.r * scale), Byte(v.g * scale), Byte(v.b * scale), Byte(v.a)},
                      SDL_FPoint{v.u, v.v}};
}

}  // namespace

void DrawModel(int handle) {
    static std::vector<ScreenTriangle> triangles;
    static std::vector<SDL_Texture*> textures;
    static sdl::Mesh mesh;
    const ModelInstance* model = FindModel(handle);
    if (!model || !model->mesh || !sdl::State().renderer) return;
    BuildModelGeometry(handle, triangles);
    textures.clear();
    // Holds one entry for each material, null ones included, so that a triangle's material number
    // can index it directly.
    for (const MqoMaterial& material : model->mesh->materials) textures.push_back(MaterialTexture(*model, material));
    const bool premultiplied = sdl::State().premultiplied;
    const SDL_BlendMode blend = sdl::AlphaBlend();
    SDL_Texture* runTexture = nullptr;
    mesh.Clear();
    for (const ScreenTriangle& triangle : triangles) {
        SDL_Texture* texture =
            triangle.material >= 0 && triangle.material < static_cast<int>(textures.size()) ? textures[triangle.material] : nullptr;
        // A run ends where the texture changes. Triangles are not sorted by texture, as that would
        // break the back-to-front order: textures A, A, B, A make three draws. At the first
        // triangle the mesh is still empty and there is nothing to draw.
        if (texture != runTexture && !mesh.Empty()) {
            mesh.Draw(runTexture, blend);
            mesh.Clear();
        }
        runTexture = texture;
        const SDL_Vertex corners[3] = {ToSdl(triangle.corner[0], premultiplied), ToSdl(triangle.corner[1], premultiplied),
                                       ToSdl(triangle.corner[2], premultiplied)};
        mesh.AddTriangle(corners);
    }
    // No change of texture follows the last run, so it is drawn here.
    if (!mesh.Empty()) mesh.Draw(runTexture, blend);
}

}  // namespace plat
