#pragma once

#include "catalogue/checks.h"
#include "catalogue/city_places.h"
#include "catalogue/doomstones.h"
#include "catalogue/effects.h"
#include "catalogue/hover_regions.h"
#include "catalogue/ordering.h"
#include "catalogue/pictures.h"
#include "catalogue/province_places.h"
#include "catalogue/strtoint.h"
#include "catalogue/table.h"
