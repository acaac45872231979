#include "geometry/pointer.h"
