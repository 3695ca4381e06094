#include "simulation/buildings/CGebaeudeTypStrategieUntergrundWasser.h"
