// Review sheets of the firing line's targets: the Indoor faces, the sample Targets
// folder's pictures and the field targets beside their score masks, every zone in its
// own colour, and the clay pigeons' frames.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "assets/art/picture_pipeline.h"
#include "assets/output/sample_targets.h"

void writeTargetSheets(const std::string& folder, const PictureSet& pictures,
                       const std::map<int, std::vector<uint8_t>>& scoreMasks, const std::vector<SampleTarget>& samples);
