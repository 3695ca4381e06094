/*
 * Defines the shared factory pointer, which starts as null until a factory sets it.
 */
#include "agents/commands/AAgentenBefehlsFabrikKlient.h"

CAgentenBefehlsFabrik * AAgentenBefehlsFabrikKlient::mspAgentenBefehlsFabrik = nullptr;
