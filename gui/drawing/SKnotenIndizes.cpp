/*
 * Keeps an index list within its counted room: reserviere fixes the capacity, fuegeHinzu asks
 * hatPlatzFuer before it writes, and after gibFrei every request is refused until the next
 * reserviere.
 */
#include "gui/drawing/SKnotenIndizes.h"

#include "foundation/CLog.h"

#include <string>

void SKnotenIndizes::reserviere(std::uint32_t anzahl)
{
  mpIndizes = anzahl > 0 ? std::make_unique<std::uint32_t[]>(anzahl) : nullptr;
  mKapazitaet = anzahl;
  mAnzahl = 0;
  mUeberlaufGemeldet = false;
}

bool SKnotenIndizes::fuegeHinzu(std::uint32_t index)
{
  if (!hatPlatzFuer(1))
    return false;
  mpIndizes[mAnzahl++] = index;
  return true;
}

bool SKnotenIndizes::hatPlatzFuer(std::uint32_t n)
{
  // Once mAnzahl <= mKapazitaet holds, the subtraction cannot wrap, whereas mAnzahl + n could
  // overflow 32 bits and let a large n pass.
  if (mpIndizes && mAnzahl <= mKapazitaet && n <= mKapazitaet - mAnzahl)
    return true;
  if (!mUeberlaufGemeldet)
    CLog::fehler("Indexliste voll: " + std::to_string(mKapazitaet) + " gezaehlt, mehr geliefert");
  mUeberlaufGemeldet = true;
  return false;
}

void SKnotenIndizes::gibFrei()
{
  mpIndizes.reset();
  mAnzahl = 0;
  mKapazitaet = 0;
  mUeberlaufGemeldet = false;
}
