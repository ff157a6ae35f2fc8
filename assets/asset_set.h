// The whole asset set of the generator, made in memory, then packed into the game
// folder and shown on review sheets.
#pragma once
#include <string>
#include <vector>

#include "assets/art/picture_pipeline.h"
#include "assets/audio/sound_set.h"
#include "assets/movies/movie.h"
#include "assets/output/sample_targets.h"
#include "assets/scenes/range_scene.h"
#include "assets/type/game_font.h"

struct AssetSet {
    std::vector<SceneArt> scenes;  // their pictures are among `pictures`
    PictureSet pictures;
    std::map<int, std::vector<uint8_t>> scoreMasks;  // resource bytes by number
    std::vector<GameFont> fonts;
    Palette gamePalette{};
    std::vector<SoundEffect> sounds;
    std::vector<Song> songs;
    std::vector<Movie> movies;
    std::vector<SampleTarget> sampleTargets;
    std::vector<RgbaImage> programIcons;  // by size, smallest first
};

AssetSet buildAssetSet();
// Target.Rez and the Music, Movies and Targets folders inside gameDir, and beside them what
// a desktop shows of the game: the program's icons (Icons) and pictures of its screens
// (Screenshots).
void writeAssetSet(const AssetSet& set, const std::string& gameDir);
void writeAssetReview(const AssetSet& set, const std::string& folder);
