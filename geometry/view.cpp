#include "geometry/view.h"
