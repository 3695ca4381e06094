#pragma once

// Fingerprints of route searches, for the tests that must show a search visits its states in the
// same order and finds the same routes, whatever is done to make it faster.

#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "simulation/paths/CStrassentyp2SchienenListe.h"
#include "simulation/paths/CWegeSuchKnoten.h"
#include "simulation/paths/TAStarSearch.h"
#include "simulation/paths/tests/CWegeTestUmgebung.h"

#include <bit>
#include <cstdint>
#include <filesystem>

namespace wegetest
{
// The source tree's data/ as the working folder while a search test runs, so that the footpath
// rail types are read from it; afterwards the folder, the lists read and the searching mobile are
// as before.
class CWegeSuchDatenUmgebung
{
public:
  CWegeSuchDatenUmgebung() : mVorher(std::filesystem::current_path())
  {
    std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    CStrassentyp2SchienenListe::zuruecksetzen();
    setzeZaehlerZurueck();
  }
  ~CWegeSuchDatenUmgebung()
  {
    CWegeSuchKnoten::setSuchendesMobil(nullptr);
    CStrassentyp2SchienenListe::zuruecksetzen();
    CPfadeVerzeichnis::zuruecksetzen();
    std::filesystem::current_path(mVorher);
  }
  CWegeSuchDatenUmgebung(const CWegeSuchDatenUmgebung &) = delete;
  CWegeSuchDatenUmgebung & operator=(const CWegeSuchDatenUmgebung &) = delete;

private:
  std::filesystem::path mVorher;
};

// FNV-1a over 32-bit words.
class CSuchFingerabdruck
{
public:
  void nimm(std::uint32_t wort)
  {
    for (int i = 0; i < 4; ++i)
    {
      mWert ^= (wort >> (8 * i)) & 0xffu;
      mWert *= 1099511628211ull;
    }
  }
  void nimm(float zahl) { nimm(std::bit_cast<std::uint32_t>(zahl)); }
  std::uint64_t wert() const { return mWert; }

private:
  std::uint64_t mWert = 14695981039346656037ull;
};

// A searcher that notes every state it expands, in order, with its f and g, by stepping the
// search itself; the route stays held until raeumeAuf.
class CProtokollSucher : public TAStarSearch<CWegeSuchKnoten>
{
public:
  unsigned suche(const CWegeSuchKnoten & start, const CWegeSuchKnoten & ziel, CSuchFingerabdruck & abdruck)
  {
    gibAllesFrei();
    beginne(start, ziel);
    while (getZustand() == mcSuchend)
    {
      SearchStep();
      if (getZustand() == mcSuchend && !getGeschlosseneListe().empty())
      {
        const Node * n = getGeschlosseneListe().back();
        abdruck.nimm(n->mSuchKnoten.getSuchSchluessel());
        abdruck.nimm(n->f);
        abdruck.nimm(n->g);
      }
    }
    if (getZustand() != mcGefunden)
      beendeOhneWeg();
    return getZustand();
  }
  void raeumeAuf() { gibAllesFrei(); }
};

// The route found: its edges and the cost along it, as the mobile walking it reads them.
inline void nimmGefundeneRoute(TAStarSearch<CWegeSuchKnoten> & sucher, CSuchFingerabdruck & abdruck)
{
  sucher.getLoesungsAnfang();
  while (CWegeSuchKnoten * schritt = sucher.getNaechstenLoesungsKnoten())
  {
    abdruck.nimm(schritt->hatWegeKante() ? schritt->getWegeKante().getNummer() : 0u);
    abdruck.nimm(sucher.getAktuellerLoesungsKnoten()->g);
  }
}
} // namespace wegetest
