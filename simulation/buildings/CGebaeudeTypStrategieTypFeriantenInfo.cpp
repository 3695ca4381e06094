#include "simulation/buildings/CGebaeudeTypStrategieTypFeriantenInfo.h"
