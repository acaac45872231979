#pragma once

#include <string>

namespace velmora::mapgen {

// The land plan written out for people (docs/geography.md): every figure comes from
// land_plan.h, the city records and the surface's constants, so the text cannot drift from
// what the generator draws.
std::string geographyText();

} // namespace velmora::mapgen
