// How the firing line's panels look on each kind of range: olive drab with stencilled
// legends outdoors (Skeet, Distance), gunmetal with painted cream legends indoors (Indoor,
// Simulator), and the pieces every range screen shares.
#pragma once
#include <cstdint>
#include <string>

#include "assets/art/button_faces.h"
#include "assets/art/menus/menu_parts.h"

struct RangeLook {
    PanelFinish finish;
    ButtonStyle buttons;
    Tone face;  // the panels' material tone
};

inline constexpr RangeLook outdoorLook{PanelFinish::OliveDrab, ButtonStyle::OliveDrab, oliveEnamel};
inline constexpr RangeLook indoorLook{PanelFinish::Gunmetal, ButtonStyle::Steel, gunmetalSteel};

// The panels' material over the area.
Pattern rangeSurface(const RangeLook& look, const Area& area, uint32_t seed);
// A panel's own small legend: stencilled outdoors, painted indoors.
void rangeLegend(cairo_t* cr, const RangeLook& look, const std::string& text, double x, double baseline, Align align,
                 double size, uint32_t seed);
// The rail under the three shared buttons along the bottom of a range screen.
void buttonRail(const Canvas& canvas, const RangeLook& look, const Area& area, uint32_t seed);
