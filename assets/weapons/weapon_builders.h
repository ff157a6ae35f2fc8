// How each weapon of the catalogue is built, from its overall and barrel lengths (cm).
#pragma once
#include "assets/weapons/weapon_model.h"

// The builders share one signature so that the catalogue can hold them in a single table of
// function pointers; changing the parameters of one means changing them all. The order here is not
// the row order, which only that table sets. The sporting rifles show how the two lengths are
// used: the muzzle goes to x = barrel and the rear end to barrel - length, so 100 and 55 span -45
// to 55.
WeaponModel selectiveFireRifle(double length, double barrel);
WeaponModel gasAssaultRifle(double length, double barrel);
WeaponModel collectorBullpup(double length, double barrel);
WeaponModel collectorBattleRifle(double length, double barrel);
WeaponModel gasBattleRifleWalnut(double length, double barrel);
WeaponModel gasBattleRifleScoped(double length, double barrel);
WeaponModel boltRifleMagnum(double length, double barrel);
WeaponModel boltRifleSynthetic(double length, double barrel);
WeaponModel rimfireAutoloader(double length, double barrel);
WeaponModel slideActionRifle(double length, double barrel);
WeaponModel beltFedMachinegun(double length, double barrel);
WeaponModel overUnderShotgun(double length, double barrel);
WeaponModel combatPumpGun(double length, double barrel);
WeaponModel fieldPumpGun(double length, double barrel);
WeaponModel lightPumpGun(double length, double barrel);
WeaponModel servicePistol(double length, double barrel);
WeaponModel heavyGasPistol(double length, double barrel);
WeaponModel compactPistol(double length, double barrel);
WeaponModel pocketPistol(double length, double barrel);
WeaponModel policeRevolver(double length, double barrel);
WeaponModel magnumRevolver(double length, double barrel);
WeaponModel singleActionRevolver(double length, double barrel);
