/*
 * Makes a new clock AGrundTaktKlient's manager and withdraws it on destruction.
 */
#include "foundation/CGrundTakt.h"

#include "foundation/AGrundTaktKlient.h"

CGrundTakt::CGrundTakt() { AGrundTaktKlient::setTaktManager(this); }

CGrundTakt::~CGrundTakt()
{
  // A later clock may have replaced this one; its registration must stay.
  if (AGrundTaktKlient::mspTaktManager == this)
    AGrundTaktKlient::setTaktManager(nullptr);
}
