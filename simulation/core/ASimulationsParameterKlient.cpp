#include "simulation/core/ASimulationsParameterKlient.h"

ASimulationsParameter * ASimulationsParameterKlient::mspSimulationsParameter = nullptr;
