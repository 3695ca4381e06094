/*
 * Routes COM object creation by class id to one of two factories, with no registry lookup.
 */
#include "platform/dmusic/Com.h"

#include "platform/dmusic/AudioGeraet.h"

// Nothing to set up per thread: SDL2_mixer serves every thread.
HRESULT CoInitialize(void *) { return S_OK; }

void CoUninitialize() {}

HRESULT CoCreateInstance(REFCLSID klasse, IUnknown * aeusseres, DWORD kontext, REFIID iid, void ** objekt)
{
  if (!objekt)
    return E_POINTER;
  *objekt = nullptr;
  // Aggregation is refused; one in-process bit in the mask is enough.
  if (aeusseres != nullptr || (kontext & CLSCTX_INPROC) == 0)
    return E_INVALIDARG;
  if (klasse == CLSID_FilterGraph)
    return erzeugeFilterGraph(iid, objekt);
  // Every other class id, even an unknown one, ends up here.
  return erzeugeDirectMusicObjekt(klasse, iid, objekt);
}
