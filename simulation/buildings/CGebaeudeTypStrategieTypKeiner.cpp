#include "simulation/buildings/CGebaeudeTypStrategieTypKeiner.h"
