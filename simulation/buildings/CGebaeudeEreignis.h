#pragma once

#include "foundation/CEreignis1.h"

#include <algorithm>
#include <cstddef>
#include <vector>

class CGebaeude;

// One of the buildings' class-wide events. Its handlers may be called while a building is being
// destroyed by another handler of the same event (a building destroyed while the destruction of
// another is announced), and their owners may go with it. So a firing calls the handlers
// registered when it began; a handler unsubscribed meanwhile is not called any more, and its entry
// is removed only when the outermost firing ends, so neither a nested firing nor a removal cuts a
// firing short.
class CGebaeudeEreignis : public CEreignis1<CGebaeude *>
{
public:
  using TVerbindung = CEreignisVerbindung1<CGebaeude *>;

  void anmelden(TVerbindung * verbindung) override
  {
    auto gesperrt = std::find(mGesperrt.begin(), mGesperrt.end(), verbindung);
    if (gesperrt != mGesperrt.end())
    {
      // Still in the list from before its removal: it stands again where it stood.
      mGesperrt.erase(gesperrt);
      return;
    }
    CEreignis1<CGebaeude *>::anmelden(verbindung);
    if (enthaelt(verbindung) && std::find(mListe.begin(), mListe.end(), verbindung) == mListe.end())
      mListe.push_back(verbindung);
  }

  void abmelden(TVerbindung * verbindung) override
  {
    if (std::find(mListe.begin(), mListe.end(), verbindung) == mListe.end())
      return;
    if (mTiefe > 0)
    {
      if (std::find(mGesperrt.begin(), mGesperrt.end(), verbindung) == mGesperrt.end())
        mGesperrt.push_back(verbindung);
      return;
    }
    std::erase(mListe, verbindung);
    CEreignis1<CGebaeude *>::abmelden(verbindung);
  }

  // Both act at once: a firing already defers what must wait.
  void anmeldenVerspaetet(TVerbindung * verbindung) override { anmelden(verbindung); }
  void abmeldenVerspaetet(TVerbindung * verbindung) override { abmelden(verbindung); }

  void feuern(CGebaeude * gebaeude) override
  {
    const std::vector<TVerbindung *> schnappschuss = mListe;
    ++mTiefe;
    for (TVerbindung * verbindung : schnappschuss)
      if (std::find(mGesperrt.begin(), mGesperrt.end(), verbindung) == mGesperrt.end() &&
          std::find(mListe.begin(), mListe.end(), verbindung) != mListe.end())
        verbindung->aufrufen(gebaeude);
    if (--mTiefe > 0)
      return;
    std::vector<TVerbindung *> gesperrt;
    gesperrt.swap(mGesperrt);
    for (TVerbindung * verbindung : gesperrt)
      abmelden(verbindung);
  }

private:
  std::vector<TVerbindung *> mListe;    // registered, in registration order
  std::vector<TVerbindung *> mGesperrt; // removed during a firing, taken out when it ends
  std::size_t mTiefe = 0;               // firings under way, nested ones included
};
