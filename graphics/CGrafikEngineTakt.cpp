/*
 * Registers itself as the clients' clock while it lives and leaves the ticking to ATakt.
 */
#include "graphics/CGrafikEngineTakt.h"

#include "graphics/AGrafikEngineTaktKlient.h"

CGrafikEngineTakt::CGrafikEngineTakt() { AGrafikEngineTaktKlient::setTaktManager(this); }

CGrafikEngineTakt::~CGrafikEngineTakt() { AGrafikEngineTaktKlient::setTaktManager(nullptr); }

void CGrafikEngineTakt::schritt() { ATakt::schritt(); }
