#pragma once

#include "catalogue/tables/doomstones.h"
