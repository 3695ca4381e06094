/*
 * Previews a dragged road by laying it on a copy of the map and comparing the road records with
 * those of the real map. Between two calls the copy has to equal the real map: a field change
 * replaces it, and zeigeGeaenderteFelder puts back what it touched before it returns. What is
 * shown for a differing field is left to the callback.
 */
#include "gui/drawing/AWegeVorschau.h"

#include "gui/gamestate/CSpielAnsichtsCursor.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBauFlaechenIterator.h"
#include "simulation/map/CBauFlaechenIteratorZeilenweise.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/paths/CStrassenBauFlaeche.h"

#include <vector>

AWegeVorschau::AWegeVorschau(unsigned int strassenArt) : mStrassenArt(strassenArt)
{
  if (existiertSimulation())
  {
    mpAenderungsBehandler = std::make_unique<
      CEreignisBehandler1<AWegeVorschau, const ISimulationExtern::TMapVeraenderungen &>>(
      this, &AWegeVorschau::wennAenderungFelder);
    getSimulation().anmeldenAnEreignisAenderungFelder(mpAenderungsBehandler.get());
  }
  kopiereKarte();
}

AWegeVorschau::~AWegeVorschau()
{
  // The handler exists only if a simulation was there to subscribe to, so its presence tells
  // whether to unsubscribe.
  if (mpAenderungsBehandler && existiertSimulation())
    getSimulation().abmeldenVonEreignisAenderungFelder(mpAenderungsBehandler.get());
  mpAenderungsBehandler.reset();
  mpKartenKopie.reset();
}

void AWegeVorschau::kopiereKarte()
{
  // Releasing first keeps two copies from existing at once and leaves null, not an outdated map,
  // when there is no simulation map.
  mpKartenKopie.reset();
  if (const CMap * karte = CMap::getSimulationsMap())
    mpKartenKopie = std::make_unique<CMap>(*karte);
}

void AWegeVorschau::wennAenderungFelder(const ISimulationExtern::TMapVeraenderungen &) { kopiereKarte(); }

void AWegeVorschau::zeigeGeaenderteFelder(bool zeilenweise, const TFeldFunktion & feld)
{
  const CSpielAnsichtsCursor * cursor = getCursor();
  const CBauFlaeche * flaeche = cursor != nullptr ? cursor->getBauFlaeche() : nullptr;
  CMap * echteKarte = CMap::getSimulationsMap();
  CMap * kopie = mpKartenKopie.get();
  // A null cursor also makes flaeche null, so the order of the tests keeps istVerdeckt from being
  // called on a null cursor.
  if (flaeche == nullptr || echteKarte == nullptr || kopie == nullptr || cursor->istVerdeckt())
    return;
  const CKoordinate anfang = flaeche->getFeldKoordinate();
  const int no = flaeche->getAusdehnungNO();
  const int so = flaeche->getAusdehnungSO();
  CStrassenBauFlaeche route(CBauFlaeche(kopie, anfang, no, so), cursor->mAnfangsFeld, cursor->mEndFeld);
  // Asked before the road is laid, while the copy still matches the real map. The laying follows
  // whatever the answer is; only the tint differs.
  const std::uint32_t farbe = route.istStrasseBauenMoeglich(mStrassenArt) ? mcFarbeMoeglich : mcFarbeUnmoeglich;
  route.StrasseBauenOhneSicherheitsabfrage(mStrassenArt);
  std::vector<CKoordinate> beruehrt;
  beruehrt.reserve(route.getMapVeraenderungen().size());
  for (const CMapVeraenderung & veraenderung : route.getMapVeraenderungen())
    beruehrt.push_back(veraenderung.mIterator.getKoordinate());

  route.RundherumErweitern(1);
  // Same corner, extents and widening as the route, so both iterators stand on the same field at
  // each step.
  CBauFlaeche echt(echteKarte, anfang, no, so);
  echt.RundherumErweitern(1);
  const auto laufe = [&](CBauFlaechenIterator & privat, CBauFlaechenIterator & real) {
    for (privat.Anfang(), real.Anfang(); !privat.istFertig() && !real.istFertig(); privat.Weiter(), real.Weiter())
    {
      if (!privat.istTeilDerMap())
        continue;
      // The callback must see the planned road, so it runs before the field is put back below.
      if (privat.getFeld().getStrasseConst() != real.getFeld().getStrasseConst())
        feld(privat, farbe);
      privat.setElement(real.getElement());
    }
  };
  if (zeilenweise)
  {
    CBauFlaechenIteratorZeilenweise privat(route.getIterator());
    CBauFlaechenIteratorZeilenweise real(echt.getIterator());
    laufe(privat, real);
  }
  else
  {
    CBauFlaechenIterator privat = route.getIterator();
    CBauFlaechenIterator real = echt.getIterator();
    laufe(privat, real);
  }
  // Has to follow the walk: restoring earlier would wipe out the differences it looks for. Fields
  // the walk has already put back are simply written again.
  for (const CKoordinate & k : beruehrt)
  {
    CMapIterator privat(kopie, k);
    if (privat.istTeilDerMap())
      privat.setElement(CMapIterator(echteKarte, k).getElement());
  }
}
