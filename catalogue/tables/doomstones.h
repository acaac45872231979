/*
 * Holds two compile-time tables of doomstones, each row giving a name, an X and Y position and the
 * effects as display text. Numbers are kept as strings too, so code that compares or computes with
 * them has to convert them first. The heavenly rows add a fame value and have seven effect slots,
 * filled from the left and padded with empty strings: Magnus uses all seven, Aetherius two. Rows
 * are sorted by name, not by fame, so Jone with the lowest fame, 10, sits fourth. Being inline
 * constexpr, each table is one shared object however many sources include it.
 */
#pragma once

#include "catalogue/rows.h"
#include "catalogue/table.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr Table<HeavenlyDoomstone, 7> HeavenlyDoomstones{{{
    // Name        X       Y       Fame  Effects
    {"Aetherius", "1086", "1174", "20", "Fortify Magicka 50", "Resist Magic 20", "", "", "", "", ""},
    {"Dragon",    "2379", "502",  "70", "Fortify Fatigue 100", "Fortify Health 40", "Fortify Magicka 50", "", "", "", ""},
    {"Jode",      "571",  "1590", "30", "Fortify Blade 20", "Fortify Blunt 20", "Fortify Hand to Hand 20", "Fortify Health 40", "", "", ""},
    {"Jone",      "1104", "1048", "10", "Fortify Acrobatics 30", "Fortify Athletics 30", "Fortify Sneak 30", "", "", "", ""},
    {"Magnus",    "2555", "1881", "50", "Fortify Alchemy 15", "Fortify Alternation 15", "Fortify Conjuration 15", "Fortify Destruction 15", "Fortify Iluusion 15", "Fortify Mysticism 15", "Fortify Restoration 15"},
    {"Shezar",    "2136", "2172", "60", "Fortify Armorer 20", "Fortify Block 20", "Fortify Light Armor 20", "Fortify Heavy Armor 20", "Reflect Spell 10", "", ""},
    {"Sithian",   "682",  "1163", "40", "Fortify Illusion 20", "Fortify Marksman 20", "Fortify Mercantile 20", "Fortify Security 20", "Fortify Speechcraft 20", "", ""},
}}};

// These rows have no fame column and only four effect slots, so the fifth string here is already
// the second effect. A slot holding "Or" is a separator between alternatives, not an effect:
// Ritual fills three slots but offers two choices, Restore Health 100 or 150. Counting non-empty
// slots therefore overstates the effects for Ritual, Serpent and Tower, and the order within those
// rows matters.
inline constexpr Table<BirthsignDoomstone, 13> BirthsignDoomstones{{{
    // Name         X       Y       Effects
    {"Apprentice", "1111", "1341", "Fortify Alchemy 20", "Fortify Illusion 20", "", ""},
    {"Atronach",   "869",  "1187", "Fortify Inteligence 10", "Spell Absorption 20", "", ""},
    {"Lady",       "234",  "1523", "Fortify Endurance 20", "Fortify Willpower 20", "", ""},
    {"Lord",       "400",  "1046", "Fortify Light Armor 10", "Fortify Heavy Armor 10", "Resist Frost 50", ""},
    {"Lover",      "2600", "1481", "Fortify Luck 20", "Fortify Personality 20", "", ""},
    {"Mage",       "2693", "1138", "Fortify Magicka 50", "", "", ""},
    {"Ritual",     "2285", "1985", "Restore Health 100", "Or", "Restore Health 150", ""},
    {"Serpent",    "2387", "2443", "Damage target by 4 per 20 sec", "Or", "Paralyze target for 5 sec", ""},
    {"Shadows",    "2425", "1236", "Chameleon 15", "", "", ""},
    {"Steed",      "2171", "795",  "Fortify Acrobatics 20", "Fortify Speed 20", "", ""},
    {"Thief",      "1862", "555",  "Fortify Agility 20", "Fortify Luck 20", "", ""},
    {"Tower",      "1678", "1091", "Fortify Armorer 10 for 20 sec", "Or", "Open lock 80", ""},
    {"Warrior",    "1313", "1381", "Fortify Blade 10", "Fortify Blunt 10", "Fortify Hand to Hand 10", "Fortify Strenght 10"},
}}};
// clang-format on

} // namespace velmora::catalogue
