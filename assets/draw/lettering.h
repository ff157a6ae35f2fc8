// Lettering of the art: engraved into metal, struck in brass, or painted through a
// stencil, always in the DejaVu faces the generator names.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>

#include "assets/draw/canvas.h"
#include "assets/draw/textures.h"
#include "assets/type/typefaces.h"

enum class Align { Left, Centre, Right };

void setType(cairo_t* cr, Typeface typeface, double size);
// The advance width of the text in the current type.
double measureText(cairo_t* cr, const std::string& text);
// Adds the outline of the text to the current path, its baseline at y.
void textPath(cairo_t* cr, const std::string& text, double x, double y, Align align);

// Cut into the surface: a dark groove whose lower edge catches the light.
void engraveText(cairo_t* cr, const std::string& text, double x, double y, Align align, double alpha = 0.85);
// Raised brass letters with a dark rim, lit from the top-left, casting a soft shadow.
void brassText(const Canvas& canvas, const std::string& text, double x, double y, Align align, double shadow = 0.6);
// Paint sprayed through a stencil: slightly worn, in the given colour.
void stencilText(cairo_t* cr, const std::string& text, double x, double y, Align align, Tone paint, uint32_t seed);
// Plain filled text with a one-pixel dark shadow, for small print.
void printText(cairo_t* cr, const std::string& text, double x, double y, Align align, Tone ink, double shadow = 0.7);
