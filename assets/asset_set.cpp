/*
 * Makes every asset in memory, then writes the finished set out in two forms: the game's folder
 * and the review sheets. Scenes lead to pictures, and pictures lead to the movies, masks and
 * palette, so the steps of the build follow that order while sounds, songs and sample targets are
 * made beside them. Both writers take the set as const, so either can be called without the other.
 */
#include "assets/asset_set.h"

#include <future>
#include <stdexcept>
#include <string>

#include "assets/art/program_icon.h"
#include "assets/art/score_masks.h"
#include "assets/art/stage_pictures.h"
#include "assets/catalogue.h"
#include "assets/image/game_palette.h"
#include "assets/movies/credits.h"
#include "assets/movies/weapon_turntables.h"
#include "assets/output/desktop_screenshots.h"
#include "assets/output/game_folder.h"
#include "assets/output/program_icons.h"
#include "assets/review/icon_sheet.h"
#include "assets/review/target_sheets.h"
#include "assets/review/held_weapon_sheets.h"
#include "assets/review/review_sheets.h"
#include "assets/review/song_sheets.h"
#include "assets/review/sound_sheets.h"
#include "assets/review/credits_sheet.h"
#include "assets/review/scene_sheets.h"
#include "assets/review/weapon_sheets.h"
#include "assets/scenes/range_scenes.h"
#include "assets/type/stage_fonts.h"
#include "game/catalogue.h"
#include "game/weapon_pictures.h"

namespace {

constexpr int gamePaletteResource = 1;
// Scene n has its maps at 296 + n and 307 + n, so scene 3 uses 299 and 310. The two ranges are 11
// apart, so scene numbers have to stay within 0 to 10 to keep them from meeting.
constexpr int firstDepthMap = 296, firstMaterialMap = 307;

// Three bytes for each colour in palette order, so colour n starts at byte 3n.
std::vector<uint8_t> paletteBytes(const Palette& palette) {
    std::vector<uint8_t> out;
    for (const Rgb& c : palette) out.insert(out.end(), {c.r, c.g, c.b});
    return out;
}

// Every resource made must be one the game fetches, of the kind it expects there.
void checkAgainstCatalogue(int number, ResourceKind made) {
    // The kinds are compared only if the number was found; an unknown number and a wrong kind both
    // throw.
    ResourceKind expected{};
    if (!catalogueKind(number, expected) || expected != made)
        throw std::logic_error("resource " + std::to_string(number) + " is not in the catalogue as made");
}

// The sample Targets folder's pictures, as the custom-target screen shows them.
std::vector<RgbaImage> samplePictures(const AssetSet& set) {
    std::vector<RgbaImage> samples;
    for (const SampleTarget& target : set.sampleTargets) samples.push_back(toRgba(target.picture));
    return samples;
}

}  // namespace

// Each step reads what earlier steps stored in the set, so a step can move up only if nothing it
// reads is made in between.
AssetSet buildAssetSet() {
    AssetSet set;
    // The sounds share nothing with the drawing, so they are made on threads of their own
    // (each song on its own, inside stageSongs).
    auto sounds = std::async(std::launch::async, stageSoundEffects);
    // A future from std::async waits in its destructor, so if a step below throws, the function is
    // left only after the threads have ended.
    auto songs = std::async(std::launch::async, stageSongs);
    auto samples = std::async(std::launch::async, makeSampleTargets);
    // Stored in the set before the pictures are designed, because stagePictures reads the scenes
    // from there.
    set.scenes = renderRangeScenes(rangeScenes());
    set.pictures = renderPictures(stagePictures(set.scenes));
    set.movies = weaponTurntables(set.pictures);
    // The credits are appended after the turntables because the assignment above replaces the
    // whole vector.
    for (Movie& movie : creditsMovies()) set.movies.push_back(std::move(movie));
    // Needs the finished pictures: makeScoreMasks looks up each mask's picture and throws if it is
    // missing.
    set.scoreMasks = makeScoreMasks(stageScoreMasks(), set.pictures);
    for (const FontDesign& design : stageFonts()) set.fonts.push_back(rasteriseFont(design));
    // A weapon in hand is one of its frames at a time.
    std::vector<FrameRun> frameRuns;
    // The runs lie end to end, one for each weapon: weapon 2 starts two full runs after the first
    // picture.
    for (uint32_t gun = 0; gun < WeaponCount; ++gun)
        frameRuns.push_back({int(HeldWeaponFirstPicture + gun * HeldWeaponFrames), int(HeldWeaponFrames)});
    // The palette is built from pictures and fonts together, so both must be complete by now.
    set.gamePalette = buildGamePalette(set.pictures, set.fonts, frameRuns);
    // get() waits for the thread and rethrows here whatever it threw.
    set.sounds = sounds.get();
    set.songs = songs.get();
    set.sampleTargets = samples.get();
    // The set keeps its icons smallest first, so programIconSizes has to list the sizes in that
    // order.
    for (int size : programIconSizes()) set.programIcons.push_back(drawProgramIcon(size));
    return set;
}

// Every resource is checked and encoded before the first file is written, so a mismatch with the
// catalogue throws while the folder is still untouched.
void writeAssetSet(const AssetSet& set, const std::string& gameDir) {
    ResourceBytes resources;
    // The one way into the resource file, so that no number skips the check. If a number were
    // added twice, the later bytes would replace the earlier ones.
    auto add = [&](int number, ResourceKind kind, std::vector<uint8_t> bytes) {
        checkAgainstCatalogue(number, kind);
        resources[number] = std::move(bytes);
    };
    add(gamePaletteResource, ResourceKind::Palette, paletteBytes(set.gamePalette));
    for (const auto& [number, picture] : set.pictures) add(number, ResourceKind::Picture, encodePictureResource(picture));
    // Passed by value, so the mask is copied and the set stays whole for the review.
    for (const auto& [number, mask] : set.scoreMasks) add(number, ResourceKind::ScoreMask, mask);
    for (const GameFont& font : set.fonts) add(font.number, ResourceKind::Font, encodeFontResource(font));
    for (const SoundEffect& effect : set.sounds) add(effect.number, ResourceKind::Sound, encodeEffect(effect));
    for (const SceneArt& scene : set.scenes) {
        add(firstDepthMap + scene.number, ResourceKind::DepthMap, scene.depthMap);
        add(firstMaterialMap + scene.number, ResourceKind::MaterialMap, scene.materialMap);
    }
    writeFile(gameDir + "/Target.Rez", buildResourceFile(resources));
    for (const Song& song : set.songs) writeFile(gameDir + "/Music/" + song.fileName, encodeSong(song));
    for (const Movie& movie : set.movies) writeFile(gameDir + "/Movies/" + movie.fileName, movie.bytes);
    for (const auto& [path, bytes] : sampleTargetFiles(set.sampleTargets)) writeFile(gameDir + "/Targets/" + path, bytes);
    writeProgramIcons(set.programIcons, gameDir + "/Icons");
    // The screenshots are composed from the set in memory, not read back from the files written
    // above.
    writeScreens(gameDir + "/Screenshots", desktopScreenshotNames(), set.pictures, set.fonts, samplePictures(set), set.scenes);
}

// Works from the set alone and needs no game folder. The sheets get the game palette along with
// the pictures where colours as the game shows them matter.
void writeAssetReview(const AssetSet& set, const std::string& folder) {
    writeReviewSheets(folder, set.pictures, set.gamePalette, set.fonts, samplePictures(set), set.scenes);
    writeTargetSheets(folder, set.pictures, set.scoreMasks, set.sampleTargets);
    writeIconSheet(folder + "/icons.png", set.programIcons);
    writeSongSheets(folder + "/music", set.songs);
    writeWeaponSheets(folder, set.pictures, set.movies, set.gamePalette, set.fonts);
    writeSceneSheets(folder, set.scenes, set.pictures, set.gamePalette);
    writeCreditsSheet(folder, set.movies);
    writeHeldWeaponSheets(folder, set.pictures, set.gamePalette, set.fonts);
    // The effects as loose WAVE files, to be listened to one by one, and on sheets.
    for (const SoundEffect& effect : set.sounds)
        writeFile(folder + "/sounds/" + std::to_string(effect.number) + ".wav", encodeEffect(effect));
    writeSoundSheets(folder, set.sounds);
}
