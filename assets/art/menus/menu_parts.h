// The pieces the menu screens are built from: the panel every menu shares, its heading
// plate, windows sunk into it for the game's text, and the art's own small lettering.
#pragma once
#include <cstdint>
#include <string>

#include "assets/draw/area.h"
#include "assets/draw/canvas.h"
#include "assets/draw/lettering.h"
#include "assets/draw/textures.h"

enum class PanelFinish { OliveDrab, Gunmetal };

inline constexpr Tone oliveEnamel{0.31, 0.34, 0.17};
inline constexpr Tone gunmetalSteel{0.25, 0.27, 0.30};
// Behind text of font 8: dark enough for its light letters, flat so nothing competes.
inline constexpr Tone slate{0.10, 0.11, 0.11};
// Behind typed text: a medium cognac leather. The caret is pure blue in 16-bit colour and
// a bright blue in 8-bit: dark and light against this tone by the same luminance ratio,
// and far from it in hue, while the cream letters keep their contrast.
inline constexpr Tone leather{0.60, 0.36, 0.23};

// A panel with a soft shadow, a bevelled edge and brass rivets along it.
void menuPanel(const Canvas& canvas, const Area& area, PanelFinish finish, uint32_t seed);
// The same panel without its shadow, for pictures drawn over art that changes beneath
// them (the firing line's scenes), whose edges must be crisp.
void panelPlate(cairo_t* cr, const Area& area, PanelFinish finish, uint32_t seed);
// A blued-steel nameplate screwed to a panel, its title in raised brass.
void headingPlate(const Canvas& canvas, const Area& area, const std::string& title, double size, uint32_t seed);
// A window sunk into the surface: flat tone, shade falling in from the top-left edge,
// a lit lip at the bottom-right.
void recessedWindow(const Canvas& canvas, const Area& area, Tone tone, double radius);
// A thin groove across a panel, dividing its sections.
void groove(cairo_t* cr, double left, double right, double y);
// A panel's own words: stencilled in cream on olive drab.
void panelLabel(cairo_t* cr, const std::string& text, double x, double baseline, Align align, double size,
                uint32_t seed);
// Small print in cream with a shadow, for hints and captions.
void hintText(cairo_t* cr, const std::string& text, double x, double baseline, Align align, double size = 11);
