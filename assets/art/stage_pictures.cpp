#include "assets/art/stage_pictures.h"

std::vector<PictureSpec> stagePictures() {
    std::vector<PictureSpec> out;
    addStartupPictures(out);
    addPointerPictures(out);
    addSharedButtonPictures(out);
    addRankInsigniaPictures(out);
    addTitlePictures(out);
    addQuitConfirmationPictures(out);
    return out;
}
