/*
 * Keeps the stored rectangles from overlapping by comparing a shrinking copy of the new one with
 * them in turn; pieces split off on the way are inserted recursively once the pass is over.
 */
#include "foundation/CRechteckDisjunktor.h"

void CRechteckDisjunktor::RechteckEinfuegen(const CRechteck & neues)
{
  CRechteck a(neues);
  std::list<CRechteck> nochEinzufuegen;
  auto fuegeRestEin = [this, &nochEinzufuegen]() {
    for (const CRechteck & stueck : nochEinzufuegen)
      RechteckEinfuegen(stueck);
  };
  // The count is fixed beforehand, because rectangles put back at the end would otherwise be
  // visited again.
  const std::size_t anzahl = mRechtecke.size();
  for (std::size_t i = 0; i < anzahl; ++i)
  {
    CRechteck r = mRechtecke.front();
    mRechtecke.pop_front();
    const CRechteck schnitt = r.getSchnittRechteck(a);
    if (schnitt.getBreite() < 1 || schnitt.getHoehe() < 1)
      mRechtecke.push_back(r);
    else if (schnitt == r)
      continue; // lies inside the new one
    else if (schnitt == a)
    {
      // What is left of the new rectangle is covered already.
      mRechtecke.push_back(r);
      fuegeRestEin();
      return;
    }
    else if (a.schneideTeilRechteckAbWennMoeglich(schnitt))
      mRechtecke.push_back(r);
    else if (r.schneideTeilRechteckAbWennMoeglich(schnitt))
      mRechtecke.push_back(r);
    else
    {
      // Corner overlap: new (0,0,10,10) and old (5,5,10,10) share (5,5,5,5); the other 75 pixels
      // of the new one stay as two pieces, one in a, one waiting.
      nochEinzufuegen.push_back(a.schneideTeilRechteckHerausUndErhalteZusaetzlichesRechteck(schnitt));
      mRechtecke.push_back(r);
    }
  }
  fuegeRestEin();
  mRechtecke.push_back(a);
}
