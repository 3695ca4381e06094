#include "simulation/players/CSpielerListe.h"

#include "foundation/CID.h"
#include "simulation/players/ISpieler.h"

#include <algorithm>

bool CSpielerListe::existiert(ISpieler * spieler) const
{
  return std::find(mListe.begin(), mListe.end(), spieler) != mListe.end();
}

ISpieler * CSpielerListe::getSpieler(const CID & id) const
{
  for (ISpieler * spieler : mListe)
    if (spieler != nullptr && spieler->getObjektID().getText() == id.getText())
      return spieler;
  return nullptr;
}

ISpieler * CSpielerListe::getSpielerNachSpieler(ISpieler * spieler) const
{
  auto eintrag = std::find(mListe.begin(), mListe.end(), spieler);
  if (eintrag == mListe.end())
    return spieler;
  ++eintrag;
  return eintrag == mListe.end() ? mListe.front() : *eintrag;
}

void CSpielerListe::loescheAlle()
{
  while (!mListe.empty())
  {
    ISpieler * erster = mListe.front();
    if (erster == nullptr)
    {
      mListe.pop_front();
      continue;
    }
    delete erster;
    // A player that did not take itself out must not be deleted again.
    mListe.remove(erster);
  }
}
