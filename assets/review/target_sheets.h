// Review sheets of the firing line's targets: the Indoor faces beside their score masks
// and the sample Targets folder's pictures beside theirs, every zone in its own colour.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "assets/art/picture_pipeline.h"
#include "assets/output/sample_targets.h"

void writeTargetSheets(const std::string& folder, const PictureSet& pictures,
                       const std::map<int, std::vector<uint8_t>>& scoreMasks, const std::vector<SampleTarget>& samples);
