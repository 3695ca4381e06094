/*
 * Defines the one shared pointer behind getAutoSpeicherer, null until set.
 */
#include "simulation/core/AAutoSpeichererKlient.h"

CAutoSpeicherer * AAutoSpeichererKlient::mspAutoSpeicherer = nullptr;
