/*
 * Passes each key question straight to the keyboard handler and stores no key state itself, so the
 * handler must be non-null and outlive this object.
 */
#include "gui/framework/input/CTastaturZustand.h"

#include "gui/framework/input/ITastaturVerarbeiter.h"

bool CTastaturZustand::istTasteGedrueckt(int taste) const { return mpTastatur->istTasteGedrueckt(taste); }

bool CTastaturZustand::wurdeTasteGeradeGedrueckt(int taste, bool einmal) const
{
  return mpTastatur->wurdeTasteGeradeGedrueckt(taste, einmal);
}

bool CTastaturZustand::wurdeTasteGeradeLosgelassen(int taste) const
{
  return mpTastatur->wurdeTasteGeradeLosgelassen(taste);
}

// Resets the handler itself, so everyone sharing it is affected; the exclusive user stays set.
void CTastaturZustand::setzeDenTastaturverabeiterZurueck() { mpTastatur->reset(); }

bool CTastaturZustand::liefertGetippterText() const { return mpTastatur->liefertGetippterText(); }

std::wstring CTastaturZustand::getGetippterText() const { return mpTastatur->getGetippterText(); }
