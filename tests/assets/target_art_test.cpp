// The art of the Skeet, Distance and Simulator targets against what the game does with
// it: pigeons drawn to the boxes the perspective stretches them to, spinning frame by
// frame and breaking apart from the size they flew at; field targets drawn to the one
// measure the scenes' scales assume, standing on their feet; score masks the size of
// their pictures, scoring only where the picture is opaque, the people most at the head
// and the centre of mass, the running targets in rings from the heart outwards; and the
// people to be shot told apart from those not by their boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "art_checks.h"
#include "game/layouts/clay_pigeons.h"
#include "game/layouts/distance_lanes.h"
#include "game/layouts/field_targets.h"
#include "generated_set.h"

namespace assets_test {
namespace {

constexpr int firstPigeon = 1741, firstFieldTarget = 1708, firstMask = 1729;

// Where a picture is opaque: its bounding box and how many pixels.
struct Coverage {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
    int width() const { return right - left + 1; }
};

Coverage coverageOf(const Picture& p) {
    Coverage c;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.index(x, y) != 0) {
                c.left = std::min(c.left, x);
                c.right = std::max(c.right, x);
                c.top = std::min(c.top, y);
                c.bottom = std::max(c.bottom, y);
                ++c.count;
            }
    return c;
}

struct Colour {
    double r = 0, g = 0, b = 0;
};

// The mean colour of the opaque pixels in rows from y0 to y1 (exclusive).
Colour meanColour(const Picture& p, int y0, int y1) {
    Colour c;
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(p.height, y1); ++y)
        for (int x = 0; x < p.width; ++x)
            if (int i = p.index(x, y)) {
                c.r += p.palette[3 * i];
                c.g += p.palette[3 * i + 1];
                c.b += p.palette[3 * i + 2];
                ++n;
            }
    if (n) c = {c.r / n, c.g / n, c.b / n};
    return c;
}

double lumaOf(Colour c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

// Mean RGB distance per pixel between two pictures of the same size.
double difference(const Picture& a, const Picture& b) {
    double sum = 0;
    for (int i = 0; i < a.width * a.height; ++i) {
        const uint8_t* ca = a.palette + 3 * a.indices[i];
        const uint8_t* cb = b.palette + 3 * b.indices[i];
        double d = 0;
        for (int k = 0; k < 3; ++k) d += double(ca[k] - cb[k]) * (ca[k] - cb[k]);
        sum += std::sqrt(d) + ((a.indices[i] == 0) != (b.indices[i] == 0) ? 255 : 0);
    }
    return sum / (a.width * a.height);
}

class TargetArt : public GeneratedSet {
protected:
    // The zone bytes of a mask, checked to be exactly its picture's size.
    static std::vector<uint8_t> zonesOf(int mask, const Picture& p) {
        const Bytes& m = data(mask);
        EXPECT_EQ(m.size(), ScoreMaskHeader + size_t(p.width) * size_t(p.height)) << "mask " << mask << " is not its picture's size";
        if (m.size() != ScoreMaskHeader + size_t(p.width) * size_t(p.height)) return {};
        return {m.begin() + ScoreMaskHeader, m.end()};
    }
};

TEST_F(TargetArt, EveryPigeonTargetAndMaskIsThere) {
    for (int n = firstPigeon; n < firstPigeon + int(PigeonPictureCount); ++n) EXPECT_TRUE(has(n)) << "pigeon " << n << " is missing";
    for (int k = 0; k < int(FieldTargetKindCount); ++k) EXPECT_TRUE(has(firstFieldTarget + k)) << "field target kind " << k;
    for (int k = 0; k < int(MaskedKindCount); ++k) EXPECT_TRUE(has(firstMask + k)) << "score mask of kind " << k;
}

TEST_F(TargetArt, PigeonsAreDrawnToTheBoxesThePerspectiveStretchesThemTo) {
    for (uint32_t s = 0; s < PigeonSeriesCount; ++s) {
        const int first = firstPigeon + int(s * PigeonSeriesFrames);
        for (uint32_t f = 0; f < PigeonSeriesFrames; ++f) {
            const Picture p = picture(first + int(f));
            if (f < FlyingPigeonFrames)
                EXPECT_EQ(p.width * int(FlyingPigeonHeight), p.height * int(FlyingPigeonWidth)) << "flying pigeon " << first + int(f);
            else
                EXPECT_EQ(p.width, p.height) << "breaking pigeon " << first + int(f);
        }
    }
}

TEST_F(TargetArt, FlyingPigeonsSpinFrameByFrameRoundTheCycle) {
    for (uint32_t s = 0; s < PigeonSeriesCount; ++s) {
        const int first = firstPigeon + int(s * PigeonSeriesFrames);
        std::vector<double> steps;
        for (uint32_t f = 0; f < FlyingPigeonFrames; ++f)
            steps.push_back(difference(picture(first + int(f)), picture(first + int((f + 1) % FlyingPigeonFrames))));
        // Every step moves the pigeon on, the last back into the first as smoothly as the rest.
        const auto [least, most] = std::minmax_element(steps.begin(), steps.end());
        EXPECT_GT(*least, 2.0) << "series " << s << ": two frames of the spin are the same";
        EXPECT_LT(*most, *least * 3) << "series " << s << ": the spin jumps";
    }
    // The two series are told apart: the first is light and bright, the second dark.
    const Picture a = picture(firstPigeon), b = picture(firstPigeon + int(PigeonSeriesFrames));
    EXPECT_GT(lumaOf(meanColour(a, 0, a.height)) - lumaOf(meanColour(b, 0, b.height)), 40) << "the series look alike";
}

TEST_F(TargetArt, PigeonsBreakApartFromTheSizeTheyFlewAt) {
    for (uint32_t s = 0; s < PigeonSeriesCount; ++s) {
        const int flying = firstPigeon + int(s * PigeonSeriesFrames), breaking = flying + int(FlyingPigeonFrames);
        const Picture fly = picture(flying), first = picture(breaking);
        // The first breaking frame shows the pigeon as wide in the breaking box as it was in
        // its flying box, about the same middle: the break does not jump.
        const double flyingWidth = coverageOf(fly).width() / double(fly.width) * FlyingPigeonWidth;
        const Coverage c = coverageOf(first);
        const double breakingWidth = c.width() / double(first.width) * BreakingPigeonSize;
        EXPECT_NEAR(breakingWidth, flyingWidth, flyingWidth * 0.3) << "pigeon " << breaking;
        EXPECT_NEAR((c.left + c.right) / 2.0, first.width / 2.0, first.width * 0.05) << "pigeon " << breaking;
        // Then the pieces fly apart, and the dust thins towards the last frame.
        int lastWidth = c.width();
        std::vector<int> counts;
        for (uint32_t f = 0; f < BreakingPigeonFrames; ++f) {
            const Coverage k = coverageOf(picture(breaking + int(f)));
            EXPECT_GE(k.width(), lastWidth * 95 / 100) << "pigeon " << breaking + int(f) << " gathers again";
            EXPECT_GT(k.left, 0) << "pigeon " << breaking + int(f) << " runs out of its box";
            EXPECT_LT(k.right, first.width - 1) << "pigeon " << breaking + int(f) << " runs out of its box";
            lastWidth = k.width();
            counts.push_back(k.count);
        }
        EXPECT_GT(lastWidth, c.width() * 2) << "series " << s << ": the pieces do not fly apart";
        EXPECT_LT(counts.back(), *std::max_element(counts.begin(), counts.end()) / 2) << "series " << s << ": the dust stays";
    }
}

TEST_F(TargetArt, SimulatorFiguresStandOnTheirBoardsAtTheMeasureTheScenesAssume) {
    for (int k = 0; k < int(OpponentKinds + InnocentKinds); ++k) {
        const Picture p = picture(firstFieldTarget + k);
        EXPECT_EQ(p.height, FigurePictureHeight) << "figure " << k;
        const Coverage c = coverageOf(p);
        EXPECT_EQ(c.bottom, p.height - 1) << "figure " << k << " does not stand on its foot";
        // The foot is cut straight across: its whole width is board in the bottom row.
        int foot = 0;
        for (int x = 0; x < p.width; ++x) foot += p.index(x, p.height - 1) != 0;
        EXPECT_GT(foot, p.width / 5) << "figure " << k << " stands on a point";
    }
}

TEST_F(TargetArt, ThoseToBeShotAreToldApartFromThoseNotByTheirBoards) {
    // The foot of the board is bare card: brown under the opponents, white under the innocents.
    auto footLuma = [&](int kind) {
        const Picture p = picture(firstFieldTarget + kind);
        return lumaOf(meanColour(p, p.height - 3, p.height));
    };
    double darkestInnocent = 255, lightestOpponent = 0;
    for (int k = 0; k < int(OpponentKinds); ++k) lightestOpponent = std::max(lightestOpponent, footLuma(k));
    for (int k = FirstInnocent; k < int(FirstInnocent + InnocentKinds); ++k) darkestInnocent = std::min(darkestInnocent, footLuma(k));
    EXPECT_GT(darkestInnocent - lightestOpponent, 60) << "the boards of the two kinds look alike";
}

TEST_F(TargetArt, MasksScoreOnlyWhereThePictureIsOpaque) {
    for (int k = 0; k < int(MaskedKindCount); ++k) {
        const Picture p = picture(firstFieldTarget + k);
        const std::vector<uint8_t> zones = zonesOf(firstMask + k, p);
        int scoring = 0, opaque = 0, strays = 0;
        for (int i = 0; i < p.width * p.height; ++i) {
            opaque += p.indices[i] != 0;
            scoring += zones[size_t(i)] != 0;
            strays += zones[size_t(i)] != 0 && p.indices[i] == 0;
        }
        EXPECT_EQ(strays, 0) << "kind " << k << " scores where nothing is drawn";
        // The card round the print and the carriers are no part of the target, but most of it is.
        EXPECT_GT(scoring, opaque / 2) << "kind " << k << " scores on too little of itself";
        EXPECT_LT(scoring, opaque) << "kind " << k << " scores on its board's margin";
    }
}

TEST_F(TargetArt, PeopleScoreMostAtTheHeadAndTheCentreOfMass) {
    for (int k = 0; k < int(OpponentKinds + InnocentKinds); ++k) {
        const Picture p = picture(firstFieldTarget + k);
        const std::vector<uint8_t> zones = zonesOf(firstMask + k, p);
        // The mean points of a hit in bands across the figure: the head and chest band
        // against the legs band.
        auto bandMean = [&](double from, double to) {
            double sum = 0;
            int n = 0;
            for (int y = int(from * p.height); y < int(to * p.height); ++y)
                for (int x = 0; x < p.width; ++x)
                    if (uint8_t z = zones[size_t(y) * size_t(p.width) + size_t(x)]) {
                        sum += z;
                        ++n;
                    }
            return n ? sum / n : 0.0;
        };
        const uint8_t top = *std::max_element(zones.begin(), zones.end());
        int highestRow = p.height;
        for (int i = 0; i < p.width * p.height; ++i)
            if (zones[size_t(i)] == top) highestRow = std::min(highestRow, i / p.width);
        const bool opponent = k < int(OpponentKinds);
        EXPECT_GT(bandMean(0.0, 0.4), bandMean(0.6, 1.0)) << "kind " << k << ": the legs score as much as the body";
        EXPECT_LT(highestRow, p.height * 2 / 5) << "kind " << k << ": the best zone is not at the head or chest";
        if (opponent) EXPECT_GE(top, 20) << "kind " << k << ": a hit at the centre of mass scores too little";
        else EXPECT_LE(top, 5) << "kind " << k << ": a bystander costs more than the level's multiple of five";
    }
}

TEST_F(TargetArt, RunningTargetsScoreInRingsFromTheHeartAndAreMirrorImages) {
    for (int k : {int(OneShotRunningRight), int(OneShotRunningLeft), int(SpareTarget)}) {
        const Picture p = picture(firstFieldTarget + k);
        const std::vector<uint8_t> zones = zonesOf(firstMask + k, p);
        // Each ring's pixels lie, on average, further from the middle than the next one in.
        std::map<int, std::pair<double, int>> ringDistance;
        double cx = 0, cy = 0;
        int centre = 0;
        for (int i = 0; i < p.width * p.height; ++i)
            if (zones[size_t(i)] == 10) {
                cx += i % p.width;
                cy += i / p.width;
                ++centre;
            }
        ASSERT_GT(centre, 0) << "kind " << k << " has no ten";
        cx /= centre;
        cy /= centre;
        for (int i = 0; i < p.width * p.height; ++i)
            if (int z = zones[size_t(i)]; z >= 2) {
                auto& [sum, n] = ringDistance[z];
                sum += std::hypot(i % p.width - cx, i / p.width - cy);
                ++n;
            }
        double inner = 0;
        for (int z = 10; z >= 2; --z) {
            ASSERT_TRUE(ringDistance.count(z)) << "kind " << k << " lacks ring " << z;
            const double mean = ringDistance[z].first / ringDistance[z].second;
            EXPECT_GT(mean, inner) << "kind " << k << ": ring " << z << " lies inside ring " << z + 1;
            inner = mean;
        }
        // The carrier under the card is no hit.
        for (int x = 0; x < p.width; ++x) EXPECT_EQ(zones[size_t(p.height - 1) * size_t(p.width) + size_t(x)], 0);
    }
    // Running left or right, the same spot of the boar scores the same.
    const Picture right = picture(firstFieldTarget + OneShotRunningRight), left = picture(firstFieldTarget + OneShotRunningLeft);
    ASSERT_EQ(right.width, left.width);
    ASSERT_EQ(right.height, left.height);
    const std::vector<uint8_t> r = zonesOf(firstMask + OneShotRunningRight, right), l = zonesOf(firstMask + OneShotRunningLeft, left);
    int mismatched = 0;
    for (int y = 0; y < right.height; ++y)
        for (int x = 0; x < right.width; ++x)
            mismatched += r[size_t(y) * size_t(right.width) + size_t(x)] != l[size_t(y) * size_t(left.width) + size_t(left.width - 1 - x)];
    EXPECT_LT(mismatched, right.width * right.height / 200) << "the boar scores differently running left";
}

TEST_F(TargetArt, SmallGameAndTheCodeModesPicturesShowAtTheirScales) {
    // At the farthest lane's scale and without the telescope each is still a few pixels
    // long; at the nearest, in the telescope, it is no blur of a few pixels magnified.
    for (int k = PrairieDog; k < int(FieldTargetKindCount); ++k) {
        const Picture p = picture(firstFieldTarget + k);
        const int32_t divisor = k == PrairieDog ? 2 : isCodeModeKind(uint32_t(k)) ? 4 : 1;
        const int longer = std::max(p.width, p.height);
        const double farthest = longer * (distanceLanes[0].scale / 65536.0) / divisor;
        const double nearest = longer * (distanceLanes[DistanceLaneCount - 1].scale / 65536.0) / divisor;
        EXPECT_GE(farthest, 5) << "kind " << k << " vanishes on the far lanes";
        EXPECT_LE(nearest * 3, longer * 2.5) << "kind " << k << " is drawn too coarse for the telescope";
        const Coverage c = coverageOf(p);
        EXPECT_EQ(c.bottom, p.height - 1) << "kind " << k << " does not stand on its lane";
    }
}

}  // namespace
}  // namespace assets_test
