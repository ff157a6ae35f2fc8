// The weapon in the shooter's hands (318 to 1461, 52 frames per list position): the 25
// poses of the aiming grid, the telescope's view, and all of them in the instant of
// firing. A pose is rendered from the weapon's model as the shooter's eye sees it on the
// whole screen and kept to the box it covers, which the frame's offset places, so that
// its muzzle lands on the catalogue's muzzle point of the pose. Its firing frame is made
// from the same render.
#include <memory>
#include <mutex>

#include "assets/art/range/held_weapon_firing.h"
#include "assets/art/range/telescope_sight.h"
#include "assets/art/stage_pictures.h"
#include "assets/render3d/renderer.h"
#include "assets/weapons/held_weapon_scene.h"
#include "assets/weapons/shooter_view.h"
#include "assets/work/parallel_jobs.h"
#include "game/catalogue.h"
#include "game/weapon_pictures.h"

namespace {

constexpr int samplesPerSide = 3;

// A pose's render, made by whichever of its two frames is drawn first and let go once
// both have it.
class SharedRender {
public:
    SharedRender(int gun, int pose, Scene scene) : gun_(gun), pose_(pose), scene_(std::move(scene)), box_(screenBoxOf(scene_)) {
        scene_.camera = shooterCameraFor(box_);
    }
    const Rect& box() const { return box_; }
    int gun() const { return gun_; }
    int pose() const { return pose_; }

    std::shared_ptr<const RestingPose> take() {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!made_) {
            Render r = renderScene(scene_, {box_.width(), box_.height(), samplesPerSide});
            made_ = std::make_shared<const RestingPose>(RestingPose{box_, std::move(r.colour), std::move(r.depth)});
        }
        std::shared_ptr<const RestingPose> out = made_;
        if (++takers_ == 2) made_.reset();
        return out;
    }

private:
    int gun_, pose_;
    Scene scene_;
    Rect box_;
    std::mutex mutex_;
    std::shared_ptr<const RestingPose> made_;
    int takers_ = 0;
};

PictureDesign restingDesign(int number, const std::shared_ptr<SharedRender>& render) {
    const Rect box = render->box();
    return {number, areaOf(box), {}, [render, box](const Canvas& canvas) { canvas.paint(render->take()->colour, box.left, box.top); }};
}

PictureDesign firingDesign(int number, const std::shared_ptr<SharedRender>& render) {
    const Rect box = firingBox(render->gun(), render->pose(), render->box());
    return {number, areaOf(box), {}, [render, box](const Canvas& canvas) {
                canvas.paint(firingPicture(render->gun(), render->pose(), *render->take()), box.left, box.top);
            }};
}

PictureDesign telescopeDesign(int number, bool firing) {
    return {number, {0, 0, screenWidth, screenHeight}, {}, [firing](const Canvas& canvas) { drawTelescopeView(canvas, firing); }};
}

}  // namespace

void addHeldWeaponPictures(std::vector<PictureDesign>& out) {
    constexpr int count = int(WeaponCount) * gridPoses;
    // Fitting each pose's box means placing its meshes: done on every thread.
    std::vector<std::shared_ptr<SharedRender>> renders(count);
    runJobs(count, [&](size_t i) {
        const int gun = int(i) / gridPoses, pose = int(i) % gridPoses;
        renders[i] = std::make_shared<SharedRender>(gun, pose, heldWeaponScene(gun, pose));
    });
    // A gun's resting frames before its firing frames, so that a firing frame finds its
    // render made rather than waits for it.
    for (int gun = 0; gun < int(WeaponCount); ++gun) {
        const int first = int(HeldWeaponFirstPicture) + gun * framesPerWeapon;
        const auto render = [&](int pose) { return renders[size_t(gun * gridPoses + pose)]; };
        for (int pose = 0; pose < gridPoses; ++pose) out.push_back(restingDesign(first + pose, render(pose)));
        out.push_back(telescopeDesign(first + telescopeFrame, false));
        for (int pose = 0; pose < gridPoses; ++pose) out.push_back(firingDesign(first + firingFrames + pose, render(pose)));
        out.push_back(telescopeDesign(first + firingFrames + telescopeFrame, true));
    }
}
