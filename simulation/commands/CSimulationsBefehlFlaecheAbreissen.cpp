/*
 * Demolishes what stands on an area, field by field. fuehreAus walks the area, hands a building to
 * CSimulationsBefehlGebaeudeAbreissen and then strips the roads through abreissenStrasse, which
 * also trims the adjoining pieces of the neighbours and reports the changed fields. The area is an
 * own copy, taken from the caller or read from text, and without one the command does nothing.
 * schickeAb adds a check of its own, which a direct call of fuehreAus does not pass through.
 */
#include "simulation/commands/CSimulationsBefehlFlaecheAbreissen.h"

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CBefehlsHilfe.h"
#include "simulation/commands/CSimulationsBefehlGebaeudeAbreissen.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CFeldErweitert.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/map/CMapVeraenderung.h"

#include <istream>
#include <ostream>

const CKlassenName CSimulationsBefehlFlaecheAbreissen::mBefehlsName("CSimulationsBefehlFlaecheAbreissen");
const CSimulationsBefehlFlaecheAbreissen
  CSimulationsBefehlFlaecheAbreissen::mRegistriereDies(CSimulationsBefehlFlaecheAbreissen::mBefehlsName);

CSimulationsBefehlFlaecheAbreissen::CSimulationsBefehlFlaecheAbreissen(const CKlassenName & name)
  : TSimulationsBefehl(name)
{}

CSimulationsBefehlFlaecheAbreissen::CSimulationsBefehlFlaecheAbreissen(CBauFlaeche & flaeche)
  : mpBauFlaeche(std::make_unique<CBauFlaeche>(flaeche))
{}

// The area is held by a unique_ptr, so the copy has to duplicate it by hand; a command without an
// area yields a copy without one.
CSimulationsBefehlFlaecheAbreissen::CSimulationsBefehlFlaecheAbreissen(const CSimulationsBefehlFlaecheAbreissen & anderer)
  : TSimulationsBefehl(anderer), KStrassen(anderer),
    mpBauFlaeche(anderer.mpBauFlaeche ? std::make_unique<CBauFlaeche>(*anderer.mpBauFlaeche) : nullptr)
{}

CSimulationsBefehlFlaecheAbreissen::~CSimulationsBefehlFlaecheAbreissen() = default;

void CSimulationsBefehlFlaecheAbreissen::schickeAb()
{
  if (!CHelfer::istGlobalesFlagGesetzt("Editieren"))
  {
    CLog::fehler("Befehl " + getBefehlsName() + " abgelehnt: er nennt keinen Spieler und laeuft nur im Karteneditor");
    return;
  }
  ASimulationsBefehl::schickeAb();
}

void CSimulationsBefehlFlaecheAbreissen::fuehreAus()
{
  if (!mpBauFlaeche || mpBauFlaeche->getMap() == nullptr || istBausteinAusTextAbgelehnt())
    return;
  CMap * map = mpBauFlaeche->getMap();
  CBauFlaechenIterator flaeche = mpBauFlaeche->getIterator();
  for (flaeche.Anfang(); !flaeche.istFertig(); flaeche.Weiter())
  {
    // An area may reach past the map's edge; those positions are skipped and the rest is still
    // cleared.
    if (!map->istFeldKoordinateTeilDerMap(flaeche.getKoordinate()))
      continue;
    const CMapIterator feld(map, flaeche.getKoordinate());
    CFeld * inhalt = feld.getElement();
    // A removed building disappears from every field it covers, so one spanning several fields of
    // the area goes at the first visit and the later fields no longer show it.
    if (!inhalt->hatKeinGebaeude() && !inhalt->getGebaeude().getGebaeudeTyp().istBaustelle())
      CSimulationsBefehlGebaeudeAbreissen(feld).fuehreAus();
    if (inhalt->hatStrasse())
      abreissenStrasse(feld, mcSA_KartenStrasse);
  }
}

void CSimulationsBefehlFlaecheAbreissen::abreissenStrasse(const CMapIterator & feld, unsigned int erhalteneArt)
{
  CMap::TVeraenderungsListe veraenderungen;
  CMap * map = feld.getMap();
  auto loescheStueck = [&](const CMapIterator & nachbar, unsigned int stueck)
  {
    // The map's border field stands for every position off the map: it is never changed.
    if (!map->istFeldKoordinateTeilDerMap(nachbar.getKoordinate()))
      return;
    // The state has to be copied before the piece is deleted, because the list pairs each position
    // with its former content. Neighbours that lost nothing are not listed.
    const CFeldErweitert vorher(nachbar);
    if (nachbar.getElement()->loescheStrassenStueckSaemtlicherStrassenArtenErhalteArt(stueck, erhalteneArt))
      veraenderungen.emplace_back(nachbar, vorher);
  };
  // One iterator circles the field: lower left, then right, up and left to the other three
  // neighbours, and the final step down right brings it back to the field itself. Each neighbour
  // loses the piece that faces the field, for the lower left one mcSS_RO. Changing one step shifts
  // all that follow.
  CMapIterator nachbar(feld);
  nachbar.UntenLinks();
  loescheStueck(nachbar, mcSS_RO);
  nachbar.Rechts();
  loescheStueck(nachbar, mcSS_LO);
  nachbar.Oben();
  loescheStueck(nachbar, mcSS_LU);
  nachbar.Links();
  loescheStueck(nachbar, mcSS_RU);
  nachbar.UntenRechts();
  const CFeldErweitert vorher(nachbar);
  nachbar.getElement()->abreissenStrasseErhalteStrassenArt(erhalteneArt);
  // The field itself is listed without asking whether it changed, so the report holds between one
  // and five fields.
  veraenderungen.emplace_back(nachbar, vorher);
  CBefehlsHilfe::meldeFelder(map, veraenderungen);
}

void CSimulationsBefehlFlaecheAbreissen::serialisiereNach(std::ostream & aus) const
{
  if (mpBauFlaeche)
    aus << *mpBauFlaeche;
  aus << ' ';
}

void CSimulationsBefehlFlaecheAbreissen::serialisiereVon(std::istream & ein)
{
  std::unique_ptr<CBauFlaeche> flaeche = CBefehlsHilfe::leseFlaeche(ein);
  if (flaeche)
    mpBauFlaeche = std::move(flaeche);
}
