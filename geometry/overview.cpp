#include "geometry/overview.h"
