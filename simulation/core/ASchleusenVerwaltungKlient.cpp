/*
 * Defines the one shared pointer behind getSchleusenVerwaltung, null until set.
 */
#include "simulation/core/ASchleusenVerwaltungKlient.h"

CSchleusenVerwaltung * ASchleusenVerwaltungKlient::mspSchleusenVerwaltung = nullptr;
