/*
 * Removes a single building by putting the factory's null building onto its area. The constructors
 * find that area from a building, an iterator or a coordinate, and may leave it empty; execution
 * then does nothing. fuehreAus removes the building and reports the changed fields, while
 * fuehreAusOhneMapVeraenderungenAusloesen leaves the reporting to a caller, who fetches the list
 * with getMapVeraenderungen. Listeners share one static event, fired before the removal.
 */
#include "simulation/commands/CSimulationsBefehlGebaeudeAbreissen.h"

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CBefehlsHilfe.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMapIterator.h"

#include <istream>
#include <ostream>

const CKlassenName CSimulationsBefehlGebaeudeAbreissen::mBefehlsName("CSimulationsBefehlGebaeudeAbreissen");
const CSimulationsBefehlGebaeudeAbreissen
  CSimulationsBefehlGebaeudeAbreissen::mRegistriereDies(CSimulationsBefehlGebaeudeAbreissen::mBefehlsName);

// Used for the registered instance; it has no area, so running it has no effect.
CSimulationsBefehlGebaeudeAbreissen::CSimulationsBefehlGebaeudeAbreissen(const CKlassenName & name)
  : TSimulationsBefehl(name)
{}

CSimulationsBefehlGebaeudeAbreissen::CSimulationsBefehlGebaeudeAbreissen(const IGebaeude & gebaeude)
{
  if (CMap * map = CBefehlsHilfe::getSimulationsMap())
    mpBauFlaeche = std::make_unique<CBauFlaeche>(map, gebaeude);
}

CSimulationsBefehlGebaeudeAbreissen::CSimulationsBefehlGebaeudeAbreissen(const CMapIterator & feld)
{
  // The position is tested first, so a field off the map leaves the command without an area.
  // Whether a building stands there is asked only at execution.
  if (feld.getMap() != nullptr && feld.getMap()->istFeldKoordinateTeilDerMap(feld.getKoordinate()))
    mpBauFlaeche = std::make_unique<CBauFlaeche>(feld.getMap(), feld.getElement()->getGebaeude());
}

CSimulationsBefehlGebaeudeAbreissen::CSimulationsBefehlGebaeudeAbreissen(const CKoordinate & feld)
{
  CMap * map = CBefehlsHilfe::getSimulationsMap();
  if (map != nullptr && map->istFeldKoordinateTeilDerMap(feld))
    mpBauFlaeche = std::make_unique<CBauFlaeche>(map, CMapIterator(map, feld).getElement()->getGebaeude());
}

CSimulationsBefehlGebaeudeAbreissen::CSimulationsBefehlGebaeudeAbreissen(const CSimulationsBefehlGebaeudeAbreissen & anderer)
  : TSimulationsBefehl(anderer),
    mpBauFlaeche(anderer.mpBauFlaeche ? std::make_unique<CBauFlaeche>(*anderer.mpBauFlaeche) : nullptr)
{}

CSimulationsBefehlGebaeudeAbreissen::~CSimulationsBefehlGebaeudeAbreissen() = default;

CEreignis1<const IGebaeude &> & CSimulationsBefehlGebaeudeAbreissen::ereignisGebaeudeWirdAbgerissen()
{
  // Created at the first call, so a listener can register even from another static initialiser,
  // whatever order the source files are initialised in.
  static CEreignis1<const IGebaeude &> ereignis;
  return ereignis;
}

void CSimulationsBefehlGebaeudeAbreissen::anmeldenAnEreignisGebaeudeWirdAbgerissen(TVerbindung * verbindung)
{
  ereignisGebaeudeWirdAbgerissen().anmelden(verbindung);
}

void CSimulationsBefehlGebaeudeAbreissen::abmeldenVonEreignisGebaeudeWirdAbgerissen(TVerbindung * verbindung)
{
  ereignisGebaeudeWirdAbgerissen().abmelden(verbindung);
}

const CMap::TVeraenderungsListe & CSimulationsBefehlGebaeudeAbreissen::getMapVeraenderungen() const
{
  // The method returns a reference, so the empty list for a command without an area must outlive
  // the call.
  static const CMap::TVeraenderungsListe keine;
  return mpBauFlaeche ? mpBauFlaeche->getMapVeraenderungen() : keine;
}

IGebaeude * CSimulationsBefehlGebaeudeAbreissen::getAbzureissendesGebaeude() const
{
  CMap * map = mpBauFlaeche ? mpBauFlaeche->getMap() : nullptr;
  if (map == nullptr)
    return nullptr;
  CBauFlaechenIterator flaeche = mpBauFlaeche->getIterator();
  flaeche.Anfang();
  // Only the first field is examined. An empty area or a position off the map must end here,
  // before the element is fetched.
  if (flaeche.istFertig() || !map->istFeldKoordinateTeilDerMap(flaeche.getKoordinate()))
    return nullptr;
  CFeld * feld = flaeche.getElement();
  return feld->hatKeinGebaeude() ? nullptr : &feld->getGebaeude();
}

void CSimulationsBefehlGebaeudeAbreissen::fuehreAusOhneMapVeraenderungenAusloesen()
{
  if (!existiertSimulation())
    return;
  IGebaeude * gebaeude = getAbzureissendesGebaeude();
  if (gebaeude == nullptr)
    return;
  // Fired while the building still stands on its fields, so listeners can inspect it. It comes
  // before the type test, which is why airports and towers are announced although they stay.
  ereignisGebaeudeWirdAbgerissen().feuern(*gebaeude);
  const CGebaeudeTyp & typ = gebaeude->getGebaeudeTyp();
  if (typ.istFlughafen() || typ.istNationalParkTurm())
    return;
  // The null building replaces the old one on the map before the factory takes the old one back;
  // in the reverse order the fields would for a moment refer to a recycled building.
  mpBauFlaeche->GebaeudeBauenOhneSicherheitsabfrage(CGebaeudeFabrik::getNullGebaeude());
  getGebaeudeFabrik().recycleGebaeudeKompositum(*gebaeude);
}

void CSimulationsBefehlGebaeudeAbreissen::schickeAb()
{
  if (!CHelfer::istGlobalesFlagGesetzt("Editieren"))
  {
    CLog::fehler("Befehl " + getBefehlsName() + " abgelehnt: er nennt keinen Spieler und laeuft nur im Karteneditor");
    return;
  }
  ASimulationsBefehl::schickeAb();
}

void CSimulationsBefehlGebaeudeAbreissen::fuehreAus()
{
  if (!mpBauFlaeche || istBausteinAusTextAbgelehnt())
    return;
  // The removal records its changes in mpBauFlaeche, so the report has to follow it and read the
  // same area.
  fuehreAusOhneMapVeraenderungenAusloesen();
  CBefehlsHilfe::meldeFelder(mpBauFlaeche->getMap(), mpBauFlaeche->getMapVeraenderungen());
}

void CSimulationsBefehlGebaeudeAbreissen::serialisiereNach(std::ostream & aus) const
{
  if (mpBauFlaeche)
    aus << *mpBauFlaeche;
  aus << ' ';
}

void CSimulationsBefehlGebaeudeAbreissen::serialisiereVon(std::istream & ein)
{
  std::unique_ptr<CBauFlaeche> flaeche = CBefehlsHilfe::leseFlaeche(ein);
  // A text without a readable area leaves the former area in place.
  if (flaeche)
    mpBauFlaeche = std::move(flaeche);
}
