/*
 * Registers the clock on construction and clears the registration only if it is still its own.
 */
#include "gui/framework/views/CGUITakt.h"

#include "gui/framework/views/AGUITaktKlient.h"

CGUITakt::CGUITakt() { AGUITaktKlient::setTaktManager(this); }

CGUITakt::~CGUITakt()
{
  if (AGUITaktKlient::mspTaktManager == this)
    AGUITaktKlient::setTaktManager(nullptr);
}

void CGUITakt::schritt() { ATakt::schritt(); }
