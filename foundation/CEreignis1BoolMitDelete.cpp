#include "foundation/CEreignis1BoolMitDelete.h"

CEreignis1BoolMitDelete::~CEreignis1BoolMitDelete()
{
  // The list is emptied before the first delete, so a connection that unregisters itself in its
  // destructor finds nothing left to remove.
  for (CEreignisVerbindung1<bool> * verbindung : entnehmeVerbindungen())
    delete verbindung;
}
