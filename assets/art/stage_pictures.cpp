/*
 * Builds the full list of picture designs by letting one group after another append to a single
 * vector, so the order of the calls is the order of the list. The scenes pass straight through to
 * the one group that needs them.
 */
#include "assets/art/stage_pictures.h"

std::vector<PictureDesign> stagePictures(const std::vector<SceneArt>& scenes) {
    std::vector<PictureDesign> out;
    addStartupPictures(out);
    addPointerPictures(out);
    addSharedButtonPictures(out);
    addRankInsigniaPictures(out);
    addTitlePictures(out);
    addQuitConfirmationPictures(out);
    addPlayerCreationPictures(out);
    addPlayerListPictures(out);
    addOptionsPictures(out);
    addWeaponInfoPictures(out);
    addMapPictures(out);
    addMapPanelPictures(out);
    addGalleryPictures(out);
    addHighScorePictures(out);
    // The weapon pictures name the map, its panel and the information screen's backgrounds as
    // lying beneath them, so this call stays below those groups.
    addWeaponPictures(out);
    addIndoorFacePictures(out);
    addBulletHolePictures(out);
    addHitEffectPictures(out);
    addClayPigeonPictures(out);
    addSimulatorFigurePictures(out);
    addSmallGamePictures(out);
    addRunningGamePictures(out);
    addCodeModePictures(out);
    addCartridgeIconPictures(out);
    addResultPanelPictures(out);
    addHighScoreBannerPictures(out);
    addRangeMenuPictures(out);
    addSimulatorMenuPictures(out);
    addCustomTargetPictures(out);
    addRangeScenePictures(out, scenes);
    addGalleryPhotographs(out);
    addHeldWeaponPictures(out);
    addMuzzleFlashPictures(out);
    return out;
}
