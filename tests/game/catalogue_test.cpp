// The catalogue against its tables kept here as rows of text and parsed by the test, so that
// a slip in the engine's initialisers cannot be repeated in the check: every cell of the 22
// weapon records, the choice list and the rules keyed by it, the ranges, games and their
// descriptions, the high-score mapping and the Simulator's scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/catalogue.h"

namespace {

// ---- Table rows as text ----

const char* const weaponTexts = R"(
| Row | List | `FullName` | `ShortName` | `Category` | `Caliber` | `Action` | `FireMode` | `RateOfFire` | `CyclicRate` | `MagazineText` | `Availability` | `Users` | `MovieName` |
| 0 | 17 | Selective-Fire Rifle | Selective Rifle | Assault Rifle | 5.56x45mm M855 | Gas Direct Action | Selective | (SS) 45rpm, (A) 150rpm | (CYCLIC) 600-940rpm | 30rd box mag. | In Production | U.S. Forces | Movies:Weapon01.flc |
| 1 | 18 | Gas Assault Rifle | Gas Assault | Assault Rifle | 5.45x39mm | Gas | Selective | (SS) 50rpm, (A) 120rpm | (CYCLIC) 650rpm | 30rd box mag. | In Production | Russia | Movies:Weapon02.flc |
| 2 | 10 | Service Pistol .45 | Service .45 | Pistol | .45 ACP (11.43x23mm) | Short Recoil | Semiautomatic | (SS) 35rpm | (empty) | 7rd box mag. | In Production | U.S. Forces | Movies:Weapon03.flc |
| 3 | 0 | Over-Under Skeet Gun | Skeet O-U | Skeet Shotgun | 12 Gauge (18.5x70mmR) | Break Action | Over & Under Barrels | (SS) 16rpm | (empty) | Dual Barrel | In Production | Commercial Sales | Movies:Weapon04.flc |
| 4 | 19 | Police Revolver .38 | Revolver .38 | Pistol | .38 (9x29mmR) | Manual | Double Action | (SS) 24rpm | (empty) | 6rd cylinder | In Production | U.S. Police Agencies | Movies:Weapon05.flc |
| 5 | 21 | Belt-Fed Machinegun | Belt-Fed MG | Machinegun | 7.62x51mm | Gas | Full automatic | (A) 200rpm | (CYCLIC) 550rpm | Flexible metal belt | In Production | U.S. Military | Movies:Weapon06.flc |
| 6 | 14 | Collector Battle Rifle 24 | Battle Rifle 24 | Battle Rifle | 7.62x51mm | Delayed Blowback | SemiAuto | (SS) 40rpm | (empty) | 20 rd box | Not In Production | Collectors | Movies:Weapon07.flc |
| 7 | 13 | Collector Battle Rifle 20 | Battle Rifle 20 | Battle Rifle | 7.62x51mm | Delayed Blowback | SemiAuto | (SS) 60rpm | (empty) | 20rd box mag | Not In Production | Collectors | Movies:Weapon08.flc |
| 8 | 8 | Heavy Gas Pistol .50 | Heavy .50 | Pistol | .50 Cal AE | Gas | Semiautomatic | (SS) 24rpm | (empty) | 7rd box mag. | In Production | Commercial Sales | Movies:Weapon09.flc |
| 9 | 6 | Varrow Bolt Rifle Magnum | Bolt Magnum | Bolt-Action Rifle | 7mm Varrow Magnum | Manual Bolt Action | Single Shot Repeater | (SS) 30rpm | (empty) | 7rd tube mag. | In Production | Commercial Sales | Movies:Weapon10.flc |
| 10 | 7 | Varrow Bolt Rifle Synthetic | Bolt Synthetic | Bolt-Action Rifle | .30-06 Springfield | Manual Bolt Action | Single Shot Repeater | (SS) 30rpm | (empty) | 7rd tube mag. | In Production | Commercial Sales | Movies:Weapon11.flc |
| 11 | 3 | Varrow Pump Slug Gun | Pump Slug | Combat Shotgun | 12 Gauge sabot slug | Manual Slide Action | Single Shot Repeater | (SS) 21rpm | (empty) | 7rd tube mag. | In Production | Commercial Sales | Movies:Weapon12.flc |
| 12 | 2 | Varrow Field Pump Gun | Field Pump | Shotgun | 12 Gauge (18.5x70mmR) | Manual Slide Action | Single Shot Repeater | (SS) 21rpm | (empty) | 7rd tube mag. | In Production | Commercial Sales | Movies:Weapon13.flc |
| 13 | 11 | Gas Battle Rifle .308 | Battle .308 | Battle Rifle | .308 Winchester | Gas | SemiAuto | (SS) 30rpm | (empty) | 20rd box mag. | In Production | Commercial Sales | Movies:Weapon14.flc |
| 14 | 12 | Gas Battle Rifle .300 | Battle .300 | Battle Rifle | .300 Winchester Mag. | Gas | SemiAuto | (SS) 30rpm | (empty) | 10rd box mag. | In Production | Commercial Sales | Movies:Weapon15.flc |
| 15 | 1 | Varrow Light Pump Gun 20 | Light Pump 20 | Shotgun | 20 Gauge (15.6x70mmR) | Manual Slide Action | Single Shot Repeater | (SS) 22rpm | (empty) | 7rd tube mag. | In Production | Commercial Sales | Movies:Weapon16.flc |
| 16 | 4 | Varrow Rimfire Autoloader | Rimfire Auto | Autoloading Rifle | .22 Long Rifle | Retarded Blowback | SemiAuto | (SS) 30rpm | (empty) | 10rd tube mag. | In Production | Commercial Sales | Movies:Weapon17.flc |
| 17 | 5 | Varrow Slide-Action Rifle | Slide Rifle | Repeating Rifle | .308 Winchester | Manual Slide Action | Single Shot Repeater | (SS) 24rpm | (empty) | 7rd box mag. | In Production | Commercial Sales | Movies:Weapon18.flc |
| 18 | 20 | Magnum Revolver .44 | Revolver .44 | Pistol | .44mag (10.97x33mmR) | Manual | Double Action | (SS) 24rpm | (empty) | 6rd cylinder | In Production | Commercial Sales | Movies:Weapon19.flc |
| 19 | 9 | Single-Action Revolver .45 | Revolver SA | Pistol | .45 Long Colt | Manual | Single Action | (SS) 20rpm | (empty) | 6rd cylinder | In Production | Collectors | Movies:Weapon20.flc |
| 20 | 16 | Compact Pistol 9mm | Compact 9mm | Pistol | 9mm (9x17mm) | Delayed Blowback | SemiAuto | (SS) 30rpm | (empty) | 10rd box mag. | In Production | Law Enforcement | Movies:Weapon21.flc |
| 21 | 15 | Pocket Pistol 9mm | Pocket 9mm | Pistol | 9mm (9x17mm) | Blowback | SemiAuto | (SS) 30rpm | (empty) | 6rd clip | In Production | Widespread Sales | Movies:Weapon22.flc |
)";

// The seven measured figures of each record. Row is the index into weaponRecords, and the other
// headings must be spelled like the record's members, because checkWeaponTable finds the member by
// that text. The cells are read with strtof, so the digits here must round to the very float held
// in the record.
const char* const weaponFigures = R"(
| Row | `MuzzleVelocity` | `MuzzleEnergy` | `WeightEmpty` | `WeightLoaded` | `Length` | `BarrelLength` | `InfoFigure` |
| 0 | 945 | 1764 | 3.583 | 4.066 | 100 | 51 | 0.0698293 |
| 1 | 900 | 1365 | 3.6 | 4.151 | 93 | 40 | 0.0395144 |
| 2 | 252 | 502 | 1.049 | 1.271 | 21.9 | 12.8 | 0.236853 |
| 3 | 367 | 2831 | 3.4 | 3.45 | 119.38 | 76.2 | 1.69583 |
| 4 | 253 | 327 | 0.865 | 0.955 | 23.5 | 15.1 | 0.173863 |
| 5 | 855 | 3553 | 10.51 | 13.504 | 110.5 | 56 | 0.0397625 |
| 6 | 740 | 2728 | 4.4 | 5.192 | 72 | 58.4 | 0.0276601 |
| 7 | 823 | 3313 | 4.31 | 5.01 | 110 | 53.3 | 0.0493381 |
| 8 | 421 | 1709 | 1.653 | 1.913 | 26.9 | 15.2 | 0.146203 |
| 9 | 948 | 4368 | 3.402 | 3.85 | 113.03 | 60.96 | 0.0190986 |
| 10 | 557 | 3824 | 3.402 | 3.85 | 113.03 | 60.96 | 0.0105997 |
| 11 | 457 | 3387 | 3.4 | 3.848 | 102 | 50.8 | 0.38753 |
| 12 | 381 | 3048 | 3.657 | 4.015 | 123.19 | 71.12 | 1.69583 |
| 13 | 854 | 3591 | 4.082 | 4.524 | 112.5 | 55.9 | 0.0286479 |
| 14 | 1003 | 4888 | 4.082 | 4.524 | 112.5 | 55.9 | 0.0286479 |
| 15 | 346 | 1790 | 3.175 | 3.521 | 121.92 | 71.12 | 1.69583 |
| 16 | 383 | 190 | 2.495 | 2.525 | 101.6 | 50.8 | 0.013369 |
| 17 | 860 | 3591 | 3.402 | 3.75 | 108.2 | 55.88 | 0.0229183 |
| 18 | 448 | 1561 | 1.332 | 1.478 | 30.2 | 16.5 | 0.158057 |
| 19 | 716 | 3989 | 1.644 | 1.89 | 35.56 | 25.4 | 0.122494 |
| 20 | 352 | 462 | 0.708 | 0.844 | 17.78 | 10.16 | 0.180459 |
| 21 | 291 | 260 | 0.59 | 0.792 | 15.5 | 8.4 | 0.301757 |
)";

// Whole numbers and fractions are mixed here, and the look of a cell doesn't decide how it is
// compared: the kind in the fields list does. RecoilKick is written as 49 but is a float, while
// ScopeZoom is an integer.
const char* const weaponHandling = R"(
| Row | `SwayAmplitudeX` | `SwayAmplitudeY` | `SwaySpeedX` | `SwaySpeedY` | `AimRateX` | `AimRateY` | `ScopeZoom` | `Capacity` | `FireSound` | `EmptySound` | `ReloadSound` | `CartridgeIcon` | `ActionKind` | `FlashGroup` | `WeaponClass` | `CasingFlag` | `RecoilDamping` | `RecoilKick` |
| 0 | 6.8 | 5.024 | 7 | 10 | 0.324 | 0.324 | 3 | 30 | 193 | 192 | 194 | 10 | 0 | 0 | 0 | 4 | 0.81 | 49 |
| 1 | 8 | 5.04 | 8 | 11 | 0.408 | 0.408 | 3 | 30 | 154 | 152 | 153 | 10 | 0 | 2 | 0 | 4 | 0.77 | 40 |
| 2 | 11.6 | 7.308 | 9 | 13 | 0.688 | 0.688 | 2 | 7 | 218 | 170 | 171 | 7 | 0 | 1 | 2 | 4 | 0.83 | 53 |
| 3 | 6.8 | 4.284 | 8 | 11 | 0.548 | 0.548 | 2 | 2 | 236 | 233 | 234 | 0 | 0 | 2 | 1 | 0 | 0.94 | 56 |
| 4 | 8.4 | 4.552 | 9 | 13 | 0.772 | 0.772 | 2 | 6 | 218 | 216 | 217 | 5 | 0 | 1 | 2 | 0 | 0.76 | 37 |
| 5 | 4.4 | 2.772 | 6 | 9 | 0.212 | 0.212 | 3 | 100 | 197 | 173 | 196 | 10 | 0 | 0 | 0 | 4 | 0.9 | 32 |
| 6 | 5.2 | 3.276 | 8 | 11 | 0.296 | 0.296 | 3 | 24 | 230 | 192 | 194 | 10 | 0 | 2 | 0 | 4 | 0.84 | 42 |
| 7 | 5.6 | 3.528 | 8 | 11 | 0.352 | 0.352 | 3 | 20 | 230 | 192 | 194 | 10 | 0 | 2 | 0 | 4 | 0.87 | 46 |
| 8 | 10 | 5 | 9 | 13 | 0.66 | 0.66 | 2 | 7 | 172 | 170 | 171 | 13 | 0 | 1 | 2 | 4 | 0.92 | 67 |
| 9 | 6.4 | 4.032 | 7 | 10 | 0.436 | 0.436 | 3 | 7 | 147 | 149 | 150 | 11 | 1 | 2 | 0 | 4 | 0.86 | 60 |
| 10 | 6 | 3.78 | 7 | 10 | 0.38 | 0.38 | 3 | 7 | 147 | 149 | 150 | 3 | 1 | 2 | 0 | 4 | 0.91 | 72 |
| 11 | 8.4 | 5.292 | 8 | 11 | 0.268 | 0.268 | 2 | 7 | 236 | 233 | 234 | 0 | 2 | 2 | 1 | 4 | 0.93 | 76 |
| 12 | 9.2 | 5.796 | 8 | 11 | 0.52 | 0.52 | 2 | 7 | 236 | 233 | 234 | 0 | 2 | 2 | 1 | 4 | 0.88 | 65 |
| 13 | 7.6 | 4.788 | 7 | 10 | 0.492 | 0.492 | 3 | 20 | 230 | 192 | 194 | 4 | 0 | 2 | 0 | 0 | 0.85 | 58 |
| 14 | 7.2 | 4.536 | 7 | 10 | 0.464 | 0.464 | 3 | 10 | 230 | 192 | 194 | 4 | 0 | 2 | 0 | 0 | 0.9 | 69 |
| 15 | 10 | 6.3 | 8 | 11 | 0.576 | 0.576 | 2 | 7 | 236 | 233 | 234 | 1 | 0 | 2 | 1 | 4 | 0.92 | 51 |
| 16 | 4 | 2.52 | 8 | 11 | 0.632 | 0.632 | 3 | 10 | 146 | 233 | 234 | 2 | 0 | 2 | 0 | 4 | 0.73 | 30 |
| 17 | 5.8 | 4.544 | 7 | 10 | 0.24 | 0.24 | 3 | 7 | 230 | 233 | 234 | 4 | 2 | 2 | 0 | 4 | 0.87 | 63 |
| 18 | 11.2 | 7.056 | 9 | 13 | 0.716 | 0.716 | 2 | 6 | 148 | 216 | 217 | 5 | 0 | 1 | 2 | 0 | 0.89 | 50 |
| 19 | 12.4 | 7.812 | 9 | 13 | 0.604 | 0.604 | 2 | 6 | 155 | 216 | 217 | 8 | 3 | 1 | 2 | 0 | 0.94 | 79 |
| 20 | 10.8 | 6.804 | 9 | 13 | 0.744 | 0.744 | 2 | 10 | 218 | 216 | 171 | 12 | 0 | 1 | 2 | 4 | 0.75 | 35 |
| 21 | 7.6 | 4.048 | 9 | 13 | 0.8 | 0.8 | 2 | 6 | 218 | 216 | 171 | 12 | 0 | 1 | 2 | 4 | 0.74 | 33 |
)";

// Each cell holds five numbers separated by spaces, one for each element of the member's array. X
// runs over the columns of the pose grid and Y over its rows, and both rise from left to right in
// the text.
const char* const weaponMuzzles = R"(
| Row | `MuzzleX` | `MuzzleY` |
| 0 | 247 306 373 443 509 | 218 263 311 346 393 |
| 1 | 240 303 375 449 521 | 195 243 295 332 382 |
| 2 | 310 352 400 449 494 | 215 251 286 314 347 |
| 3 | 233 297 371 446 519 | 178 227 279 317 368 |
| 4 | 323 360 399 441 482 | 227 260 291 316 346 |
| 5 | 196 271 356 443 526 | 172 232 293 338 397 |
| 6 | 245 306 377 449 519 | 195 242 291 327 376 |
| 7 | 242 306 382 458 533 | 201 249 303 340 393 |
| 8 | 308 350 398 446 494 | 211 252 287 318 352 |
| 9 | 211 279 356 435 512 | 180 232 287 328 382 |
| 10 | 204 280 367 458 545 | 179 238 299 344 404 |
| 11 | 208 275 353 434 511 | 191 243 298 337 390 |
| 12 | 228 296 374 453 531 | 170 223 278 319 373 |
| 13 | 211 276 352 430 505 | 186 236 290 329 383 |
| 14 | 238 303 378 455 531 | 198 249 302 341 395 |
| 15 | 241 303 377 451 526 | 191 241 291 329 379 |
| 16 | 238 309 393 479 562 | 198 253 311 355 412 |
| 17 | 256 318 390 464 536 | 203 249 300 337 387 |
| 18 | 291 333 381 430 476 | 210 247 284 313 349 |
| 19 | 277 324 380 435 489 | 198 239 279 313 352 |
| 20 | 334 371 416 460 502 | 234 266 296 321 353 |
| 21 | 341 375 416 456 494 | 252 282 312 327 365 |
)";

// Pairs of list position and record row, so 17→0 puts row 0 at position 17. numbersIn reads this
// as a flat run of numbers, skipping the arrows and commas, so no other digits may appear in the
// text.
const char* const choiceList =
    "0→3, 1→15, 2→12, 3→11, 4→16, 5→17, 6→9, 7→10, 8→8, 9→19, 10→2, 11→13, 12→14, 13→7, "
    "14→6, 15→21, 16→20, 17→0, 18→1, 19→4, 20→18, 21→5";

// Range 0 to 3; the Simulator's row depends on the scene and is checked on its own.
const char* const ranges = R"(
| `RangeId` | Name literal | Background scene | Menu music | Games offered by its menu |
| 0 | "Plinking Range" | none | none | none |
| 1 `Indoor` | "Indoor Range" | 0 | 1 | 0, 1, 2 |
| 2 `Skeet` | "Skeet Range" | 7 | 2 | 0, 1, 2 |
| 3 `Distance` | "Distance Range" | 1 | 2 | 0, 1, 2 |
)";

// The three ranges with descriptions; the Simulator shows scene and level names instead.
const char* const games = R"(
| Range | Game | High-score table | Description lines |
| Indoor | 0 | 3 "Paper Targets" | "Choose a target and fire 20" / "shots. Take your time, your" / "score is based on accuracy and" / "target distance." |
| Indoor | 1 | 4 "Under Pressure!" | "How quickly and accurately can you" / "fire 20 rounds into the target?" / "Scoring is based on time, accuracy" / "and target distance." |
| Indoor | 2 | 5 "Speed Shooting" | "How many steel pop-up targets" / "can you hit in 60 seconds? Missing" / "a target penalizes you 5 seconds," / "so don't miss!" |
| Skeet | 0 | 7 "Singles Trapshoot" | "20 pigeon single trapshoot. Your" / "score is based on accuracy." |
| Skeet | 1 | 8 "Doubles Trapshoot" | "20 pigeon double trapshoot. Your" / "score is based on accuracy." |
| Skeet | 2 | 9 "Single Stand Skeet" | "Single stand, 20 pigeon skeet" / "shooting." |
| Distance | 0 | 12 "Rabbit Shoot" | "Shoot at moving rabbit targets." / "Distant targets are worth more" / "points and will extend your" / "play time!" |
| Distance | 1 | 13 "One-Shot, One-Hit" | "A target will pop up at 200 feet" / "or beyond. You've got one shot." / "Make it count!" |
| Distance | 2 | 14 "Varmint Hunter!" | "How many prairie dog targets can" / "you hit in 60 seconds? Scoring" / "is based on number of hits and" / "the distance of the target." |
)";

// The second table of the descriptions test, joined to the games table by the range's name. The
// headings are looked up word for word there, so changing one here means changing the lookup too.
const char* const gameLayout = R"(
| Range | Picture per game 0, 1, 2 | First line row per game 0, 1, 2 |
| Indoor | 6, 7, 8 | 305, 305, 305 |
| Skeet | 7, 8, 9 | 335, 335, 335 |
| Distance | 6, 7, 8 | 305, 312, 305 |
)";

// The order of the quoted names gives the table index. The numbers in front are for the reader:
// quotedIn skips whatever lies outside the quotes, so a wrong number here would go unnoticed but a
// name out of place would not.
const char* const tableNames =
    R"(0 "Shoot 'Em Up", 1 "Time Limit", 2 "Competition Shoot", 3 "Paper Targets",
    4 "Under Pressure!", 5 "Speed Shooting", 6 "Competition Shoot", 7 "Singles Trapshoot",
    8 "Doubles Trapshoot", 9 "Single Stand Skeet", 10 "Competition Trap",
    11 "Competition Skeet", 12 "Rabbit Shoot", 13 "One-Shot, One-Hit", 14 "Varmint Hunter!",
    15 "Competition Shoot", 16 "Store Front", 17 "Alleyway", 18 "Warehouse", 19 "City Street",
    20 "Airplane Cabin")";

// ---- Parsing ----

std::string trim(const std::string& s) {
    // For a blank string both searches give npos, so the empty result has to be chosen before a is
    // used as a start: substr would throw for it.
    size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// remove only shifts the kept characters to the front and returns the new end; erase then cuts off
// the leftover tail. Headings need this because the tables quote member names in backticks, while
// the lookups use the bare name.
std::string withoutBackticks(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), '`'), s.end());
    return s;
}

// Each row as column name → cell; the first line names the columns.
std::vector<std::map<std::string, std::string>> parseTable(const char* text) {
    // Works in two passes: first the text is cut into lines of cells, then the first line's cells
    // become the keys for the rest. The rows can be named by column only once the headings are
    // known.
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        line = trim(line);
        // The raw strings start with a line break, which gives an empty first line. Skipping what
        // doesn't begin with a bar keeps that line from being taken for the headings.
        if (line.size() < 2 || line.front() != '|') continue;
        std::vector<std::string> cells;
        // Starting after the leading bar avoids an empty first cell. Each further bar closes a
        // cell, so "| 4 | 19 |" gives "4" and "19", and text after the last bar would be dropped.
        size_t start = 1;
        for (size_t bar; (bar = line.find('|', start)) != std::string::npos; start = bar + 1)
            cells.push_back(trim(line.substr(start, bar - start)));
        lines.push_back(cells);
    }
    std::vector<std::map<std::string, std::string>> rows;
    // Row 0 is the heading line. With no lines at all the loop doesn't run, so lines[0] isn't
    // touched and the result is empty, which the callers' counts of checked cells or games would
    // show.
    for (size_t r = 1; r < lines.size(); ++r) {
        // A row of the wrong width is reported but still read as far as both lines reach. The
        // columns it lacks get no key, so a later at() for one of them throws instead of comparing
        // with an empty text.
        EXPECT_EQ(lines[r].size(), lines[0].size()) << "row " << r << " of a table";
        std::map<std::string, std::string> row;
        for (size_t c = 0; c < lines[0].size() && c < lines[r].size(); ++c)
            row[withoutBackticks(lines[0][c])] = lines[r][c];
        rows.push_back(row);
    }
    return rows;
}

// Collects the runs of decimal digits and ignores everything between them. "1→15" gives 1 and 15,
// and "none" gives an empty list, which the tests use as a count of zero. Signs and decimal points
// are separators too: "6.8" would come out as 6 and 8, so float cells must not be read this way.
std::vector<long> numbersIn(const std::string& s) {
    std::vector<long> numbers;
    for (size_t i = 0; i < s.size();) {
        if (s[i] >= '0' && s[i] <= '9') {
            char* end;
            numbers.push_back(std::strtol(s.c_str() + i, &end, 10));
            // strtol leaves end on the first character after the number. Jumping there keeps the
            // rest of the number from being read again, as 240, 40 and 0.
            i = static_cast<size_t>(end - s.c_str());
        } else {
            ++i;
        }
    }
    return numbers;
}

// Returns the texts between pairs of double quotes, in order, without the quotes. There is no
// escape character, so a text can't itself hold a double quote; an apostrophe, as in "Shoot 'Em
// Up", is fine. An opening quote without a partner ends the search.
std::vector<std::string> quotedIn(const std::string& s) {
    std::vector<std::string> quoted;
    for (size_t open = s.find('"'); open != std::string::npos; open = s.find('"', open + 1)) {
        size_t close = s.find('"', open + 1);
        if (close == std::string::npos) break;
        quoted.push_back(s.substr(open + 1, close - open - 1));
        // Moves on to the closing quote, so that the loop's next search begins behind it.
        // Otherwise that quote would be taken for the start of a new text and the separators would
        // be returned as names.
        open = close;
    }
    return quoted;
}

// Turns the short name used in the tables, such as "Skeet", into the range's number by comparing
// "Skeet Range" with the catalogue's own names. An unknown name fails the test and gives
// RangeCount, for which the catalogue's lookups return nothing, so the caller's next check fails
// cleanly too.
uint32_t rangeNamed(const std::string& name) {
    for (uint32_t r = 0; r < RangeCount; ++r)
        if (name + " Range" == rangeName(r)) return r;
    ADD_FAILURE() << "no range is named " << name;
    return RangeCount;
}

// ---- The weapon record's cells ----

enum CellKind { Text, Float, Integer };

// Describes one member of WeaponRecord so that a table column can be compared with it by name.
// Cells are counted through the whole record, an array taking one for each element, while offset
// is in bytes; the two differ because text cells are pointers.
struct Field {
    const char* name;
    uint32_t firstCell, cells;
    CellKind kind;
    size_t offset;
};

// Both the name and the offset come from the same word, so a column heading can't be tied to the
// wrong member. The cell number, count and kind are written by hand; the layout test checks the
// numbering.
#define CELLS(name, first, count, kind) {#name, first, count, kind, offsetof(WeaponRecord, name)}
// Listed in the record's order without gaps: the first cell plus the count must give the next
// entry's first cell. UnreadRows at 32 with 10 cells is followed by MuzzleX at 42, and its 5 cells
// by MuzzleY at 47.
const Field fields[] = {
    CELLS(FullName, 0, 1, Text),        CELLS(ShortName, 1, 1, Text),
    CELLS(Category, 2, 1, Text),        CELLS(Caliber, 3, 1, Text),
    CELLS(Action, 4, 1, Text),          CELLS(FireMode, 5, 1, Text),
    CELLS(RateOfFire, 6, 1, Text),      CELLS(CyclicRate, 7, 1, Text),
    CELLS(MuzzleVelocity, 8, 1, Float), CELLS(MuzzleEnergy, 9, 1, Float),
    CELLS(MagazineText, 10, 1, Text),   CELLS(WeightEmpty, 11, 1, Float),
    CELLS(WeightLoaded, 12, 1, Float),  CELLS(Length, 13, 1, Float),
    CELLS(BarrelLength, 14, 1, Float),  CELLS(Availability, 15, 1, Text),
    CELLS(Users, 16, 1, Text),          CELLS(InfoFigure, 17, 1, Float),
    CELLS(SwayAmplitudeX, 18, 1, Float), CELLS(SwayAmplitudeY, 19, 1, Float),
    CELLS(SwaySpeedX, 20, 1, Integer),  CELLS(SwaySpeedY, 21, 1, Integer),
    CELLS(AimRateX, 22, 1, Float),      CELLS(AimRateY, 23, 1, Float),
    CELLS(ScopeZoom, 24, 1, Integer),   CELLS(Capacity, 25, 1, Integer),
    CELLS(MovieName, 26, 1, Text),      CELLS(FireSound, 27, 1, Integer),
    CELLS(EmptySound, 28, 1, Integer),  CELLS(ReloadSound, 29, 1, Integer),
    CELLS(CartridgeIcon, 30, 1, Integer), CELLS(ActionKind, 31, 1, Integer),
    CELLS(UnreadRows, 32, 10, Integer), CELLS(MuzzleX, 42, 5, Integer),
    CELLS(MuzzleY, 47, 5, Integer),     CELLS(SightX, 52, 1, Integer),
    CELLS(SightY, 53, 1, Integer),      CELLS(UnreadOne, 54, 1, Integer),
    CELLS(FlashGroup, 55, 1, Integer),  CELLS(WeaponClass, 56, 1, Integer),
    CELLS(CasingFlag, 57, 1, Integer),  CELLS(RecoilDamping, 58, 1, Float),
    CELLS(RecoilKick, 59, 1, Float),
};
#undef CELLS

// Gives null for a name that isn't a member, so that a misspelled heading shows up as a failure in
// checkWeaponTable and not as a column quietly left out.
const Field* fieldNamed(const std::string& name) {
    for (const Field& f : fields)
        if (name == f.name) return &f;
    return nullptr;
}

// Copies the pointer out of the record's bytes at the member's offset. The field must be of kind
// Text: for another kind the bytes would be numbers, and using them as an address would be
// undefined.
const char* textCell(const WeaponRecord& w, const Field& f) {
    const char* text;
    std::memcpy(&text, reinterpret_cast<const char*>(&w) + f.offset, sizeof text);
    return text;
}

// Reads element i of a member, counting in steps of the size of T from the member's offset.
// Neither the kind nor i is checked here, so the caller picks T from the field's kind and keeps i
// below its cell count.
template <typename T>
T numberCell(const WeaponRecord& w, const Field& f, uint32_t i) {
    T value;
    std::memcpy(&value, reinterpret_cast<const char*>(&w) + f.offset + i * sizeof(T), sizeof value);
    return value;
}

// Checks every column of a weapon table against the record of its row; returns the number
// of cells checked.
int checkWeaponTable(const char* table) {
    int checked = 0;
    for (const auto& row : parseTable(table)) {
        uint32_t r = static_cast<uint32_t>(std::stoul(row.at("Row")));
        // An expectation records the failure but goes on, so the next line must leave the row
        // itself before the array is read past its end. The remaining rows are still checked.
        EXPECT_LT(r, WeaponCount);
        if (r >= WeaponCount) continue;
        const WeaponRecord& w = weaponRecords[r];
        for (const auto& [column, cell] : row) {
            // These two columns say which record and which list position the row is about and
            // aren't members of the record. The position is compared in the test of the choice
            // list.
            if (column == "Row" || column == "List") continue;
            const Field* f = fieldNamed(column);
            EXPECT_NE(f, nullptr) << "column " << column;
            if (!f) continue;
            const std::string where = "row " + std::to_string(r) + " " + column;
            if (f->kind == Text) {
                const char* text = textCell(w, *f);
                EXPECT_NE(text, nullptr) << where;
                if (text) {
                    // A blank cell in a table could be a slip, so an empty text is spelled
                    // "(empty)" and turned back into "" here. The record must then hold a pointer
                    // to an empty string, not null.
                    EXPECT_STREQ(text, cell == "(empty)" ? "" : cell.c_str()) << where;
                }
            } else if (f->kind == Float) {
                // Parsing straight to float rounds the decimal text as a float, so exact equality
                // is a fair test. Compared as a double, 0.81 would differ from the record's 0.81f.
                float expected = std::strtof(cell.c_str(), nullptr);
                EXPECT_EQ(numberCell<float>(w, *f, 0), expected) << where << " " << cell;
            } else {
                std::vector<long> expected = numbersIn(cell);
                // Too few or too many numbers in a cell fail here. The loop below then stops at
                // the shorter of the two, so neither the list nor the record's array is overrun.
                EXPECT_EQ(expected.size(), f->cells) << where;
                for (uint32_t i = 0; i < f->cells && i < expected.size(); ++i)
                    EXPECT_EQ(numberCell<int32_t>(w, *f, i), expected[i])
                        << where << " [" << i << "]";
            }
            // Counts cells that were compared, whether or not they matched. MuzzleX adds 5 for one
            // column. The caller compares the sum with rows times cells, which catches a table
            // that was parsed short.
            checked += static_cast<int>(f->cells);
        }
    }
    return checked;
}

// ---- Weapons ----

TEST(WeaponRecord, HoldsSixtyCellsInTheirOrder) {
    // Walks the list with two running ends, one in cells and one in bytes. Cell numbers must join
    // exactly, but offsets may skip ahead, since the compiler pads before a pointer. With 8-byte
    // pointers, for example, the cells before MovieName end at byte 148 and it has to start at
    // 152.
    uint32_t nextCell = 0;
    size_t nextOffset = 0;
    for (const Field& f : fields) {
        EXPECT_EQ(f.firstCell, nextCell) << f.name;
        EXPECT_GE(f.offset, nextOffset) << f.name << " lies before the cell it follows";
        // Floats and integers are both taken as 4 bytes wide, which is why the size of float is
        // checked at the end.
        size_t width = f.kind == Text ? sizeof(const char*) : 4;
        nextCell = f.firstCell + f.cells;
        nextOffset = f.offset + f.cells * width;
    }
    EXPECT_EQ(nextCell, 60u);
    EXPECT_LE(nextOffset, sizeof(WeaponRecord));
    // Together with the line above, this leaves no more than one alignment unit after the last
    // listed cell. With 8-byte pointers and no other gaps, the cells end at 292 and the record at
    // 296. A larger member added at the end without an entry in the list would fail here.
    EXPECT_GE(nextOffset + alignof(WeaponRecord), sizeof(WeaponRecord));
    EXPECT_EQ(sizeof(float), 4u);
}

TEST(WeaponRecord, EveryCellMatchesItsTable) {
    // The tables are checked one by one so that each has its own count. Per weapon they cover 12,
    // 7, 18 and 10 cells, 47 of the 60; the other 13 are checked in the next test.
    const int texts = checkWeaponTable(weaponTexts);
    const int figures = checkWeaponTable(weaponFigures);
    const int handling = checkWeaponTable(weaponHandling);
    const int muzzles = checkWeaponTable(weaponMuzzles);
    // Every row of every table, with no column silently skipped.
    EXPECT_EQ(texts, 22 * 12);
    // A new column in a table has to be added to the factor here as well, by its number of cells
    // and not by one: two muzzle columns make 10.
    EXPECT_EQ(figures, 22 * 7);
    EXPECT_EQ(handling, 22 * 18);
    EXPECT_EQ(muzzles, 22 * 10);
}

// Covers the 13 cells that appear in no table: the ten of UnreadRows, the two sight coordinates
// and UnreadOne. With the four tables this accounts for the whole record.
TEST(WeaponRecord, CellsNoTableShowsAreTheSameForEveryWeapon) {
    for (uint32_t r = 0; r < WeaponCount; ++r) {
        const WeaponRecord& w = weaponRecords[r];
        EXPECT_EQ(w.SightX, 320) << r;
        EXPECT_EQ(w.SightY, 260) << r;
        EXPECT_EQ(w.UnreadOne, 1) << r;
        for (const auto& unreadRow : w.UnreadRows)
            for (int32_t cell : unreadRow) EXPECT_EQ(cell, 0) << r;
    }
}

// Checks relations between the figures that must hold for any weapon, so a new record is tested
// even where its table row repeats the same slip.
TEST(WeaponRecord, FiguresHoldWhatTheInformationScreenPromises) {
    for (uint32_t r = 0; r < WeaponCount; ++r) {
        const WeaponRecord& w = weaponRecords[r];
        EXPECT_GE(w.WeightLoaded, w.WeightEmpty) << r;
        EXPECT_LT(w.BarrelLength, w.Length) << r;
        EXPECT_TRUE(w.ScopeZoom == 2 || w.ScopeZoom == 3) << r;
        // Only a factor below 1 makes a kick die away when it is applied again and again: 49 times
        // 0.81 to the 19th power is about 0.89. A factor of 1 would keep the kick at its full
        // size.
        EXPECT_LT(w.RecoilDamping, 1.0f) << r;
        EXPECT_GE(w.CartridgeIcon, 0) << r;
        EXPECT_LE(w.CartridgeIcon, 13) << r;
        char movie[32];
        // Movie files count from 1 while rows count from 0, with two digits: row 0 has Weapon01
        // and row 21 has Weapon22. Inserting a record in the middle would shift the names of those
        // behind it.
        std::snprintf(movie, sizeof movie, "Movies:Weapon%02u.flc", r + 1);
        EXPECT_STREQ(w.MovieName, movie);
    }
}

TEST(WeaponRecord, WithoutACyclicRateTheFieldIsEmptyNotMissing) {
    int empty = 0;
    for (const WeaponRecord& w : weaponRecords) {
        // Has to stop the test on null, because the next line reads the first character.
        ASSERT_NE(w.CyclicRate, nullptr) << w.FullName;
        empty += w.CyclicRate[0] == '\0';
    }
    EXPECT_EQ(empty, 19);  // all but the two selective-fire rifles and the belt-fed gun
}

TEST(WeaponChoices, ListPositionsPickTheirRows) {
    std::vector<long> pairs = numbersIn(choiceList);
    // Two numbers for each weapon, 44 in all. An odd or short list must end the test here, since
    // the loop reads the element after i and uses it as an index.
    ASSERT_EQ(pairs.size(), 2 * WeaponCount);
    for (size_t i = 0; i < pairs.size(); i += 2)
        EXPECT_EQ(weaponAt(static_cast<uint32_t>(pairs[i])), &weaponRecords[pairs[i + 1]])
            << "position " << pairs[i];
    // The texts table gives each row's position too.
    for (const auto& row : parseTable(weaponTexts))
        EXPECT_EQ(weaponAt(static_cast<uint32_t>(std::stoul(row.at("List")))),
                  &weaponRecords[std::stoul(row.at("Row"))])
            << row.at("FullName");
    // The first position behind the list and the largest possible one both have to give null. The
    // second would slip through a bound check made on a signed value, where it becomes -1.
    EXPECT_EQ(weaponAt(WeaponCount), nullptr);
    EXPECT_EQ(weaponAt(UINT32_MAX), nullptr);
}

// Some rules are asked by list position and others by record, while the facts they rest on stand
// in the record. Comparing the two for each position catches a choice list that was reordered
// without its rules: the shotguns must stay at 0 to 3, the selective rifles at 17 and 18, the
// belt-fed gun at 21.
TEST(WeaponChoices, PositionRulesFallOnTheWeaponsTheyDescribe) {
    for (uint32_t p = 0; p < WeaponCount; ++p) {
        const WeaponRecord* w = weaponAt(p);
        const bool shotgun = w->WeaponClass == Shotgun;
        EXPECT_EQ(neverRicochets(p), shotgun) << p << " " << w->FullName;
        EXPECT_EQ(firesShot(w), shotgun) << p << " " << w->FullName;
        EXPECT_EQ(switchesAutomaticFire(p), std::strcmp(w->FireMode, "Selective") == 0) << p;
        EXPECT_EQ(alwaysAutomatic(p), std::strcmp(w->FireMode, "Full automatic") == 0) << p;
    }
    // Fixed positions, stated apart from the loop: if a record's FireMode or class and the rule
    // changed together, the loop alone would still agree.
    EXPECT_TRUE(switchesAutomaticFire(17) && switchesAutomaticFire(18));
    EXPECT_TRUE(alwaysAutomatic(21) && !switchesAutomaticFire(21));
    EXPECT_TRUE(neverRicochets(3) && !neverRicochets(4));
}

TEST(WeaponChoices, CurrentWeaponIsWhatTheGameplayScreenLastTook) {
    // Holds only while nothing in the same process has set a weapon, because the choice outlives
    // the call that made it. Another test in this program that sets one and runs earlier would
    // break this line.
    EXPECT_EQ(currentWeapon(), nullptr);
    setCurrentWeapon(weaponAt(5));
    // Position 5 leads to row 17 through the choice list, so this also shows that the record is
    // kept and not the position.
    EXPECT_EQ(currentWeapon(), &weaponRecords[17]);
    setCurrentWeapon(weaponAt(21));
    EXPECT_STREQ(currentWeapon()->ShortName, "Belt-Fed MG");
}

// ---- Ranges and games ----

TEST(Ranges, NamesBackgroundsSongsAndGames) {
    for (const auto& row : parseTable(ranges)) {
        // The cell may also hold the range's identifier, as in "1 `Indoor`", so the number is
        // picked out of it.
        uint32_t r = static_cast<uint32_t>(numbersIn(row.at("RangeId")).at(0));
        EXPECT_STREQ(rangeName(r), quotedIn(row.at("Name literal")).at(0).c_str());
        const std::string& background = row.at("Background scene");
        EXPECT_EQ(rangeBackground(r, 0), background == "none" ? NoScene : std::stoi(background))
            << r;
        const std::string& song = row.at("Menu music");
        EXPECT_EQ(rangeMenuSong(r), song == "none" ? 0u : std::stoul(song)) << r;
        // The menu's games are counted, not compared: "0, 1, 2" gives 3 and "none" gives 0. The 15
        // unlocked scenes passed in must make no difference to these ranges.
        EXPECT_EQ(offeredGameCount(r, 15), numbersIn(row.at("Games offered by its menu")).size())
            << r;
    }
    EXPECT_STREQ(rangeName(Simulator), "Simulator Range");
    EXPECT_EQ(rangeMenuSong(Simulator), 0u);  // silence
    // Pairs of unlocked scenes and games offered. The Simulator offers as many as are unlocked,
    // but 16 is cut to 15, the number of scenes.
    const uint32_t offered[][2] = {{0, 0}, {1, 1}, {7, 7}, {15, 15}, {16, 15}};
    for (const auto& [unlocked, games] : offered)
        EXPECT_EQ(offeredGameCount(Simulator, unlocked), games) << unlocked;
    // Five backgrounds, numbered from 2, repeat on each level: scene 7 is the third of its level
    // and has background 4.
    for (uint32_t s = 0; s < SimulatorScenes; ++s)
        EXPECT_EQ(rangeBackground(Simulator, s), static_cast<int32_t>(2 + s % 5)) << s;
    EXPECT_EQ(rangeName(RangeCount), nullptr);
    EXPECT_EQ(rangeBackground(RangeCount, 0), NoScene);
}

TEST(Ranges, RangeZeroOffersNothing) {
    EXPECT_EQ(offeredGameCount(Plinking, 15), 0u);
    EXPECT_EQ(rangeBackground(Plinking, 0), NoScene);
    for (uint32_t game = 0; game < 4; ++game) EXPECT_EQ(gameDescription(Plinking, game), nullptr);
}

TEST(Games, DescriptionsPicturesAndRows) {
    // For each range name, element 0 holds the pictures and element 1 the first rows, both indexed
    // by game.
    std::map<std::string, std::vector<std::vector<long>>> layout;
    for (const auto& row : parseTable(gameLayout))
        layout[row.at("Range")] = {numbersIn(row.at("Picture per game 0, 1, 2")),
                                   numbersIn(row.at("First line row per game 0, 1, 2"))};
    int described = 0;
    for (const auto& row : parseTable(games)) {
        uint32_t range = rangeNamed(row.at("Range"));
        uint32_t game = static_cast<uint32_t>(std::stoul(row.at("Game")));
        const std::string where = row.at("Range") + " " + row.at("Game");
        const GameDescription* d = gameDescription(range, game);
        ASSERT_NE(d, nullptr) << where;
        std::vector<std::string> lines = quotedIn(row.at("Description lines"));
        // Must stop on a mismatch: the loop below runs to the table's line count and would
        // otherwise read lines the description doesn't have.
        ASSERT_EQ(d->LineCount, lines.size()) << where;
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_STREQ(d->Lines[i], lines[i].c_str()) << where << " line " << i;
        const std::vector<std::vector<long>>& l = layout.at(row.at("Range"));
        EXPECT_EQ(d->Picture, l[0].at(game)) << where;
        EXPECT_EQ(d->FirstRow, l[1].at(game)) << where;
        ++described;
    }
    // Three ranges with three games each. Without this count an empty or badly parsed table would
    // pass, as the loop would check nothing.
    EXPECT_EQ(described, 9);
    EXPECT_EQ(DescriptionLeft, 179);
    EXPECT_EQ(DescriptionLineSpacing, 14);
    // Game 3 is the first one past each range's three and must be refused. The Simulator has no
    // descriptions for any scene, and an unknown range has none either.
    for (uint32_t range : {Indoor, Skeet, Distance}) EXPECT_EQ(gameDescription(range, 3), nullptr);
    for (uint32_t scene = 0; scene < SimulatorScenes; ++scene)
        EXPECT_EQ(gameDescription(Simulator, scene), nullptr);
    EXPECT_EQ(gameDescription(RangeCount, 0), nullptr);
}

// ---- High-score tables ----

TEST(HighScores, TableNamesFirstTablesAndCounts) {
    std::vector<std::string> names = quotedIn(tableNames);
    ASSERT_EQ(names.size(), HighScoreTables);
    for (uint32_t t = 0; t < HighScoreTables; ++t)
        EXPECT_STREQ(highScoreTableNames[t], names[t].c_str()) << t;
    // The runs are 0 to 2, 3 to 5, 7 to 9, 12 to 14 and 16 to 20. Tables 6, 10, 11 and 15 have
    // names but lie in no range's run, so the next first table can't be worked out by adding the
    // count to this one.
    const uint32_t first[] = {0, 3, 7, 12, 16}, count[] = {3, 3, 3, 3, 5};
    for (uint32_t r = 0; r < RangeCount; ++r) {
        EXPECT_EQ(rangeFirstTable[r], first[r]);
        EXPECT_EQ(rangeTableCount[r], count[r]);
    }
}

TEST(HighScores, EveryOfferedGameHasItsNamedTable) {
    for (const auto& row : parseTable(games)) {
        uint32_t range = rangeNamed(row.at("Range"));
        uint32_t game = static_cast<uint32_t>(std::stoul(row.at("Game")));
        const std::string& table = row.at("High-score table");
        int32_t index = highScoreIndex(range, game);
        EXPECT_EQ(index, numbersIn(table).at(0)) << table;
        // The mark for no table isn't a valid index, so the name is read only when there is one.
        // The line above has already reported the mismatch.
        if (index != NoHighScoreTable) {
            EXPECT_STREQ(highScoreTableNames[index], quotedIn(table).at(0).c_str());
        }
    }
    // The Simulator's tables are named after its scenes, and scenes of the same place on different
    // levels share one: 2, 7 and 12 all lead to "Warehouse".
    for (uint32_t scene = 0; scene < SimulatorScenes; ++scene)
        EXPECT_STREQ(highScoreTableNames[highScoreIndex(Simulator, scene)],
                     simulatorSceneName(scene));
}

TEST(HighScores, IndexOfEveryRangeAndGame) {
    // Plinking differs from the rest: its tables start at game 1, so game 0 has none and game 3
    // has table 2. In the other ranges game 0 takes the first table. For the Simulator the index
    // is 16 plus the scene's remainder by 5, so scene 7 gives 18.
    const int32_t none = NoHighScoreTable;
    struct Case {
        uint32_t range;
        std::vector<int32_t> byGame;  // from game 0
    } cases[] = {
        {Plinking, {none, 0, 1, 2, none, none}},
        {Indoor, {3, 4, 5, none, none}},
        {Skeet, {7, 8, 9, none}},
        {Distance, {12, 13, 14, none}},
        {Simulator, {16, 17, 18, 19, 20, 16, 17, 18, 19, 20, 16, 17, 18, 19, 20}},
        {RangeCount, {none, none, none}},
        {UINT32_MAX, {none}},
    };
    for (const Case& c : cases)
        for (uint32_t game = 0; game < c.byGame.size(); ++game)
            EXPECT_EQ(highScoreIndex(c.range, game), c.byGame[game]) << c.range << "/" << game;
    // Adding such a game number to a first table would wrap round: 3 plus the largest value is 2,
    // which looks like a real table. The game must therefore be checked before the sum.
    EXPECT_EQ(highScoreIndex(Plinking, UINT32_MAX), none);
    EXPECT_EQ(highScoreIndex(Indoor, UINT32_MAX), none);
}

// ---- The Simulator ----

TEST(Simulator, ScenesLevelsPointsAndBackgrounds) {
    // A scene index packs level and place together: the quotient by 5 is the level and the
    // remainder the place. Scene 7 is "Level #2", "Warehouse", and needs 900 points.
    const char* const levels[] = {"Level #1", "Level #2", "Level #3"};
    const char* const scenes[] = {"Store Front", "Alleyway", "Warehouse", "City Street",
                                  "Airplane Cabin"};
    std::vector<long> points =
        numbersIn("600, 800, 800, 500, 800, 700, 900, 900, 600, 900, 1100, 1700, 1800, 1000, 1900");
    // The list is indexed by scene below, so a wrong length has to end the test first.
    ASSERT_EQ(points.size(), SimulatorScenes);
    for (uint32_t s = 0; s < SimulatorScenes; ++s) {
        EXPECT_STREQ(simulatorLevelName(s), levels[s / 5]) << s;
        EXPECT_STREQ(simulatorSceneName(s), scenes[s % 5]) << s;
        EXPECT_EQ(pointsToAdvance(s), static_cast<uint32_t>(points[s])) << s;
        EXPECT_EQ(sceneBackground(s), static_cast<int32_t>(2 + s % 5)) << s;
    }
}

TEST(Simulator, TheLastSceneUnlocksNothing) {
    // Written as s + 1 below the count, so the loop covers 0 to 13 and leaves the last scene, 14,
    // to the check that follows.
    for (uint32_t s = 0; s + 1 < SimulatorScenes; ++s) EXPECT_TRUE(unlocksNextScene(s)) << s;
    EXPECT_FALSE(unlocksNextScene(14));
    EXPECT_EQ(pointsToAdvance(14), 1900u);  // kept in the table though never used
}

TEST(Simulator, LimitsRepeatOnEveryLevel) {
    // Five limits, one for each place, taken by the remainder: scene 7 has 255 for pistols and 224
    // for shotguns, the same as scenes 2 and 12.
    std::vector<long> pistols = numbersIn("175, 240, 255, 200, 255");
    std::vector<long> shotguns = numbersIn("175, 200, 224, 200, 255");
    for (uint32_t s = 0; s < SimulatorScenes; ++s) {
        EXPECT_EQ(pistolLimit(s), pistols[s % 5]) << s;
        EXPECT_EQ(shotgunLimit(s), shotguns[s % 5]) << s;
    }
}

TEST(Simulator, SceneIndicesBeyondTheLastHaveNothing) {
    // 15 is the telling case: its remainder by 5 is 0, so a lookup by remainder alone would answer
    // with the first scene's values. The index has to be compared with the count before it is
    // reduced. The three values must share one type for the list to compile, hence the unsigned
    // suffix.
    for (uint32_t s : {SimulatorScenes, 99u, UINT32_MAX}) {
        EXPECT_EQ(simulatorSceneName(s), nullptr) << s;
        EXPECT_EQ(simulatorLevelName(s), nullptr) << s;
        EXPECT_EQ(pointsToAdvance(s), 0u) << s;
        EXPECT_FALSE(unlocksNextScene(s)) << s;
        EXPECT_EQ(sceneBackground(s), NoScene) << s;
        EXPECT_EQ(pistolLimit(s), 0) << s;
        EXPECT_EQ(shotgunLimit(s), 0) << s;
    }
}

}  // namespace
