/*
 * Strips the roads from an area and cuts the road pieces of neighbouring fields that led into it.
 * Each change is recorded in mMapVeraenderungen together with the field's earlier state.
 * fuehreAus() announces the list and empties it, while fuehreAusOhneMapVeraenderungenAusloesen()
 * leaves it filled for a caller who collects it with getMapVeraenderungen().
 */
#include "simulation/commands/CSimulationsBefehlWegAbreissen.h"

#include "foundation/CHelfer.h"
#include "simulation/commands/CBefehlsHilfe.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CFeldErweitert.h"
#include "simulation/map/CKonflikt.h"

#include <istream>
#include <ostream>

const CKlassenName CSimulationsBefehlWegAbreissen::mKlassenName("CSimulationsBefehlWegAbreissen");
const CSimulationsBefehlWegAbreissen
  CSimulationsBefehlWegAbreissen::mRegistriereDies(CSimulationsBefehlWegAbreissen::mKlassenName);

CSimulationsBefehlWegAbreissen::CSimulationsBefehlWegAbreissen(const CKlassenName & name) : TSimulationsBefehl(name) {}

CSimulationsBefehlWegAbreissen::CSimulationsBefehlWegAbreissen(CBauFlaeche & flaeche)
  : mpBauFlaeche(std::make_unique<CBauFlaeche>(flaeche))
{}

// Written out because a unique_ptr can't be copied. The copy gets its own area, and also takes
// over changes not yet announced and the conflict flag.
CSimulationsBefehlWegAbreissen::CSimulationsBefehlWegAbreissen(const CSimulationsBefehlWegAbreissen & anderer)
  : TSimulationsBefehl(anderer), KStrassen(anderer),
    mpBauFlaeche(anderer.mpBauFlaeche ? std::make_unique<CBauFlaeche>(*anderer.mpBauFlaeche) : nullptr),
    mMapVeraenderungen(anderer.mMapVeraenderungen), mAuchImKonfliktGebiet(anderer.mAuchImKonfliktGebiet)
{}

CSimulationsBefehlWegAbreissen::~CSimulationsBefehlWegAbreissen() = default;

void CSimulationsBefehlWegAbreissen::loescheStueckZumFeld(const CMapIterator & nachbar, unsigned int stueck,
                                                          unsigned int erhalteneArt)
{
  // The map's border field stands for every position off the map: it is never changed.
  if (!nachbar.getMap()->istFeldKoordinateTeilDerMap(nachbar.getKoordinate()))
    return;
  // The earlier state must be captured before the deletion, or the record would show the field as
  // already changed.
  const CFeldErweitert vorher(nachbar);
  if (nachbar.getElement()->loescheStrassenStueckSaemtlicherStrassenArtenErhalteArt(stueck, erhalteneArt))
    mMapVeraenderungen.emplace_back(nachbar, vorher);
}

void CSimulationsBefehlWegAbreissen::fuehreAusOhneMapVeraenderungenAusloesen()
{
  if (!mpBauFlaeche || mpBauFlaeche->getMap() == nullptr)
    return;
  // The kind of road named here survives: map roads in normal play, none while the "Editieren"
  // flag is set.
  const unsigned int erhalteneArt =
    CHelfer::istGlobalesFlagGesetzt("Editieren") ? mcSA_keineStrasse : mcSA_KartenStrasse;
  CMap * map = mpBauFlaeche->getMap();
  CBauFlaechenIterator flaeche = mpBauFlaeche->getIterator();
  for (flaeche.Anfang(); !flaeche.istFertig(); flaeche.Weiter())
  {
    const CKoordinate feld = flaeche.getKoordinate();
    if (!map->istFeldKoordinateTeilDerMap(feld))
      continue;
    if (!mAuchImKonfliktGebiet && CKonflikt::istKonfliktFeldEinesBeliebigenKonflikts(feld))
      continue;
    CMapIterator nachbar(map, feld);
    // The iterator circles the field: lower left, lower right, upper right, upper left. The final
    // UntenRechts() brings it back to the field itself, so leaving out or reordering a step would
    // demolish the wrong field.
    nachbar.UntenLinks();
    loescheStueckZumFeld(nachbar, mcSS_RO, erhalteneArt);
    nachbar.Rechts();
    loescheStueckZumFeld(nachbar, mcSS_LO, erhalteneArt);
    nachbar.Oben();
    loescheStueckZumFeld(nachbar, mcSS_LU, erhalteneArt);
    nachbar.Links();
    loescheStueckZumFeld(nachbar, mcSS_RU, erhalteneArt);
    nachbar.UntenRechts();
    const CFeldErweitert vorher(nachbar);
    nachbar.getElement()->abreissenStrasseErhalteStrassenArt(erhalteneArt);
    // Recorded even if the field had no road, unlike a neighbour, which is listed only after a
    // real change. A field can appear twice, once as neighbour and once as part of the area.
    mMapVeraenderungen.emplace_back(nachbar, vorher);
  }
}

void CSimulationsBefehlWegAbreissen::fuehreAus()
{
  if (!mpBauFlaeche || istBausteinAusTextAbgelehnt())
    return;
  fuehreAusOhneMapVeraenderungenAusloesen();
  CBefehlsHilfe::meldeStrassenAbgerissen(mpBauFlaeche->getMap(), mMapVeraenderungen);
  // Without this a second run would announce the old changes again.
  mMapVeraenderungen.clear();
}

void CSimulationsBefehlWegAbreissen::fuehreAusAuchImKonfliktGebiet()
{
  // The flag is a member read deep in the loop, so it must be reset afterwards, or a later
  // fuehreAus() would clear conflict fields too.
  mAuchImKonfliktGebiet = true;
  fuehreAus();
  mAuchImKonfliktGebiet = false;
}

void CSimulationsBefehlWegAbreissen::serialisiereNach(std::ostream & aus) const
{
  if (mpBauFlaeche)
    aus << *mpBauFlaeche;
  aus << ' ';
}

void CSimulationsBefehlWegAbreissen::serialisiereVon(std::istream & ein)
{
  // Built aside first, so a failed read keeps the previous area.
  auto flaeche = std::make_unique<CBauFlaeche>(ein);
  if (ein)
    mpBauFlaeche = std::move(flaeche);
}
