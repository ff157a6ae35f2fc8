// An effect of the asset set as it is designed: its resource number, a name for the
// review, how loud it plays beside the others, and its recipe.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "assets/audio/synth.h"

// How loud an effect plays: each class has one loudness (of its loudest 50 ms), so that
// effects of a class sit level with each other and the classes with each other.
enum class Loudness {
    Gunfire,    // as loud as the peak allows
    Impact,     // a shot striking the scenery or a target, heard down the range
    Signal,     // the range's beeps, whistle and buzzer
    Voice,      // a bystander's cry
    Interface,  // menu clicks and confirmations
    Mechanism,  // the weapon's action, magazine, selector and sight, close to the ear
    Quiet,      // breath and spent cases
};

struct EffectDesign {
    uint32_t number;
    std::string name;
    Loudness loudness;
    std::function<Samples()> make;
};

// The effect families, one file each.
std::vector<EffectDesign> weaponReports();
std::vector<EffectDesign> weaponActions();
std::vector<EffectDesign> reloads();
std::vector<EffectDesign> spentCases();
std::vector<EffectDesign> sceneryImpacts();
std::vector<EffectDesign> ricochets();
std::vector<EffectDesign> steelRings();
std::vector<EffectDesign> bystanderCries();
std::vector<EffectDesign> breathing();
std::vector<EffectDesign> rangeSignals();
std::vector<EffectDesign> targetMachinery();
std::vector<EffectDesign> clayBreak();
