// Every picture of the asset set, in the order they are made (a picture drawn over
// others comes after them).
#pragma once
#include <vector>

#include "assets/art/picture_design.h"
#include "assets/scenes/range_scene.h"

// Appends pictures 2 and 3, which fill the whole 640 by 480 screen and name no picture beneath
// them.
void addStartupPictures(std::vector<PictureDesign>& out);
void addPointerPictures(std::vector<PictureDesign>& out);
// Appends two designs for each shared button, the normal face and then the pressed one. Throws
// std::logic_error if the table of looks and the table of layouts disagree on a button's normal
// number.
void addSharedButtonPictures(std::vector<PictureDesign>& out);
void addRankInsigniaPictures(std::vector<PictureDesign>& out);
// Appends the background first, then the menu panel that lies over it, then three faces for each
// button, which lie over both.
void addTitlePictures(std::vector<PictureDesign>& out);
void addQuitConfirmationPictures(std::vector<PictureDesign>& out);
void addPlayerCreationPictures(std::vector<PictureDesign>& out);
void addPlayerListPictures(std::vector<PictureDesign>& out);
void addOptionsPictures(std::vector<PictureDesign>& out);
void addWeaponInfoPictures(std::vector<PictureDesign>& out);
void addMapPictures(std::vector<PictureDesign>& out);
void addMapPanelPictures(std::vector<PictureDesign>& out);
void addGalleryPictures(std::vector<PictureDesign>& out);
void addHighScorePictures(std::vector<PictureDesign>& out);
// Appends three designs for each weapon: its map button and two views for the information screen.
// They name the map, its panel and the information screen's backgrounds as the pictures beneath,
// so the groups that make those must run earlier.
void addWeaponPictures(std::vector<PictureDesign>& out);
void addIndoorFacePictures(std::vector<PictureDesign>& out);
void addBulletHolePictures(std::vector<PictureDesign>& out);
void addHitEffectPictures(std::vector<PictureDesign>& out);
void addClayPigeonPictures(std::vector<PictureDesign>& out);
void addSimulatorFigurePictures(std::vector<PictureDesign>& out);
void addSmallGamePictures(std::vector<PictureDesign>& out);
void addRunningGamePictures(std::vector<PictureDesign>& out);
void addCodeModePictures(std::vector<PictureDesign>& out);
void addCartridgeIconPictures(std::vector<PictureDesign>& out);
void addResultPanelPictures(std::vector<PictureDesign>& out);
void addHighScoreBannerPictures(std::vector<PictureDesign>& out);
void addRangeMenuPictures(std::vector<PictureDesign>& out);
void addSimulatorMenuPictures(std::vector<PictureDesign>& out);
void addCustomTargetPictures(std::vector<PictureDesign>& out);
// The only group that is handed the rendered scenes; stagePictures passes on its own argument
// unchanged.
void addRangeScenePictures(std::vector<PictureDesign>& out, const std::vector<SceneArt>& scenes);
void addGalleryPhotographs(std::vector<PictureDesign>& out);
void addHeldWeaponPictures(std::vector<PictureDesign>& out);
void addMuzzleFlashPictures(std::vector<PictureDesign>& out);

// The range scenes are rendered before the pictures: their pictures come from the same
// renders as their maps.
std::vector<PictureDesign> stagePictures(const std::vector<SceneArt>& scenes);
