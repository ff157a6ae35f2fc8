// The Simulator: five scenes on three levels, sixty seconds each, with points needed to
// unlock the next scene.
#include "game/ranges/range_rules.h"
#include "menus/players.h"

namespace {

constexpr uint32_t SimulatorRoundTicks = 3600;

uint32_t simulatorTimeLimit(uint32_t) { return SimulatorRoundTicks; }

void endSimulator() {
    uint32_t s = SimulatorSceneIndex;
    if (unlocksNextScene(s) && currentPlayer.LastScore >= static_cast<int32_t>(pointsToAdvance(s)) &&
        currentPlayer.SimRange < s + 2)
        currentPlayer.SimRange = s + 2;
}

}  // namespace

const RangeRules simulatorRules{
    .openingScene = 2,  // the range menu then shows the chosen scene
    .panelSet = PanelSetB,
    .spentCasesHeard = false,
    .timeLimit = simulatorTimeLimit,
    .end = endSimulator,
};
