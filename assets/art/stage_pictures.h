// Every picture of the asset set, in the order they are made (a picture drawn over
// others comes after them).
#pragma once
#include <vector>

#include "assets/art/picture_spec.h"

void addStartupPictures(std::vector<PictureSpec>& out);
void addPointerPictures(std::vector<PictureSpec>& out);
void addSharedButtonPictures(std::vector<PictureSpec>& out);
void addRankInsigniaPictures(std::vector<PictureSpec>& out);
void addTitlePictures(std::vector<PictureSpec>& out);
void addQuitConfirmationPictures(std::vector<PictureSpec>& out);

std::vector<PictureSpec> stagePictures();
