// The range scenes' pictures (285 + scene): the renders of the scenes, one world pixel a
// picture pixel, drawn at the view's offset, so their own offset is (0, 0).
#include "assets/art/stage_pictures.h"

namespace {

constexpr int firstScenePicture = 285;

}  // namespace

void addRangeScenePictures(std::vector<PictureDesign>& out, const std::vector<SceneArt>& scenes) {
    for (const SceneArt& scene : scenes) {
        const RgbaImage* picture = &scene.picture;
        out.push_back({firstScenePicture + scene.number, {0, 0, sceneWidth, sceneHeight}, {},
                       [picture](const Canvas& canvas) { canvas.paint(*picture, 0, 0); }});
    }
}
