#include "simulation/core/ANorveltManagerKlient.h"

CNorveltManager * ANorveltManagerKlient::mpNorveltManager = nullptr;
