// Elementary functions computed with plain IEEE arithmetic only, so that every machine
// gets the same bits: the C library picks different code for them on different
// processors, which would make the generated files differ from machine to machine.
#pragma once

double stableExp(double x);
double stableLog(double x);              // x > 0
double stablePow(double x, double y);    // x >= 0
double stableSin(double x);
double stableCos(double x);
double stableTan(double x);
double stableCbrt(double x);
double stableTanh(double x);
