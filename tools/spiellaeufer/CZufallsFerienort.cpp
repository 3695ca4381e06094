#include "tools/spiellaeufer/CZufallsFerienort.h"

#include "tools/spiellaeufer/OrtsHilfen.h"

#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautHaus.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautWeg.h"
#include "simulation/core/CSimulation.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/paths/KStrassen.h"
#include "simulation/players/ISpieler.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"

#include <locale>
#include <set>
#include <sstream>

std::vector<const CGebaeudeTyp *> CZufallsFerienort::typenDerArt(CSimulation & simulation, EArt art) const
{
  std::vector<const CGebaeudeTyp *> typen;
  for (const CGebaeudeTyp * typ : simulation.getGebaeudeFabrik().getPrototypListe())
  {
    const bool passt = art == EArt::Hotel        ? typ->istHotel()
                       : art == EArt::Buero      ? typ->istFeriantenInformation()
                       : art == EArt::Restaurant ? typ->istGaststaette()
                                                 : typ->istAttraktion() && !typ->istGaststaette();
    if (passt)
      typen.push_back(typ);
  }
  // As a player builds for his hotel's guests: attractions and a restaurant of its comfort class,
  // where the world has any (a luxury guest sets foot in no simple attraction and leaves at once).
  if (mHotelKomfort != 0 && (art == EArt::Attraktion || art == EArt::Restaurant))
  {
    std::vector<const CGebaeudeTyp *> passende;
    for (const CGebaeudeTyp * typ : typen)
      if (typ->getKomfortKlasse() == mHotelKomfort)
        passende.push_back(typ);
    if (!passende.empty())
      typen.swap(passende);
  }
  return typen;
}

void CZufallsFerienort::legeWege(CSimulation & simulation, CBauarbeiter & bauarbeiter)
{
  const CMap & map = *simulation.getMap();
  ISpieler * spieler = bauarbeiter.getArbeitgeber();
  std::vector<CKoordinate> wege;
  for (const CKoordinate & feld : alleFelder(map))
    if (map.getFeldConst(feld)->istVonStrassenArt(KStrassen::mcSA_Fussweg) &&
        spieler->istKoordinateImEinzugsgebietDerFeriantenInformationen(feld))
      wege.push_back(feld);
  // Two paths, each straight along one of the four directions of the grid from a field of the
  // network; a draw the order refuses (water, a building, off the catchment area) is drawn again.
  int gelegt = 0;
  for (int versuch = 0; versuch < 200 && gelegt < 2 && !wege.empty(); ++versuch)
  {
    const CKoordinate start = wege[ziehe(wege.size())];
    const int richtung = static_cast<int>(ziehe(4));
    const int laenge = 3 + static_cast<int>(ziehe(6));
    const CKoordinate ende(start.getSpalte() + (richtung % 2 == 0 ? laenge : -laenge),
                           start.getZeile() + (richtung / 2 == 0 ? laenge : -laenge));
    if (!map.istFeldKoordinateTeilDerMap(ende))
      continue;
    CSimulationsBefehlBauarbeiterBautWeg befehl(CIntvector2D(start.getSpalte(), start.getZeile()), ende,
                                                 static_cast<unsigned char>(KStrassen::mcSA_Fussweg), &bauarbeiter);
    if (!befehl.istAusfuehrbar())
      continue;
    befehl.fuehreAus();
    ++gelegt;
    mGebaut.push_back({EArt::Weg, "Fussweg " + start.alsString() + "-" + ende.alsString(), start});
  }
}

bool CZufallsFerienort::bestelle(CSimulation & simulation, CBauarbeiter & bauarbeiter, EArt art)
{
  std::vector<const CGebaeudeTyp *> typen = typenDerArt(simulation, art);
  const std::vector<CKoordinate> felder = alleFelder(*simulation.getMap());
  // Types in a drawn order; the first with any field the order accepts is built on one of them.
  while (!typen.empty())
  {
    const std::size_t wahl = ziehe(typen.size());
    const CGebaeudeTyp & typ = *typen[wahl];
    typen.erase(typen.begin() + static_cast<long>(wahl));
    std::vector<CKoordinate> plaetze;
    for (const CKoordinate & feld : felder)
      if (CSimulationsBefehlBauarbeiterBautHaus(bauarbeiter, feld, typ).istAusfuehrbar())
        plaetze.push_back(feld);
    if (plaetze.empty())
      continue;
    const CKoordinate feld = plaetze[ziehe(plaetze.size())];
    CSimulationsBefehlBauarbeiterBautHaus(bauarbeiter, feld, typ).fuehreAus();
    mGebaut.push_back({art, typ.getName(), feld});
    if (art == EArt::Hotel)
      mHotelKomfort = typ.getKomfortKlasse();
    return true;
  }
  return false;
}

void CZufallsFerienort::schritt(CSimulation & simulation, std::uint32_t jetzt)
{
  if (jetzt < mNaechsterVersuch || (mWegeGelegt && mOffen.empty()))
    return;
  mNaechsterVersuch = jetzt + 100;
  const std::vector<CBauarbeiter *> frei = freieBauarbeiter(simulation);
  if (frei.empty())
    return;
  if (!mWegeGelegt)
  {
    mWegeGelegt = true;
    legeWege(simulation, *frei.front());
  }
  for (CBauarbeiter * bauarbeiter : frei)
  {
    if (mOffen.empty())
      break;
    const EArt art = mOffen.front();
    if (bestelle(simulation, *bauarbeiter, art))
      mOffen.erase(mOffen.begin());
    else if (!mBueroBestellt)
    {
      // Nowhere in the catchment area: a second office widens it, and the kind is tried again.
      mBueroBestellt = true;
      bestelle(simulation, *bauarbeiter, EArt::Buero);
    }
    else
    {
      mNichtGebaut.push_back(art == EArt::Hotel ? "Hotel" : art == EArt::Restaurant ? "Restaurant" : "Attraktion");
      mOffen.erase(mOffen.begin());
    }
  }
}

std::string CZufallsFerienort::beschreibung(CSimulation & simulation) const
{
  std::ostringstream aus;
  aus.imbue(std::locale::classic());
  aus << "Zufallsort:";
  IGebaeude * hotel = nullptr;
  std::vector<IGebaeude *> attraktionen;
  for (const SGebaut & gebaut : mGebaut)
  {
    aus << " " << gebaut.typ;
    if (gebaut.art != EArt::Weg)
      aus << " " << gebaut.feld.alsString();
    aus << " |";
    IGebaeude * gebaeude = fertigesGebaeude(simulation, gebaut.feld);
    if (gebaeude != nullptr && gebaut.art == EArt::Hotel)
      hotel = gebaeude;
    if (gebaeude != nullptr && gebaut.art == EArt::Attraktion)
      attraktionen.push_back(gebaeude);
  }
  for (const std::string & art : mNichtGebaut)
    aus << " kein Platz fuer " << art << " |";
  // Guests come off the bus at the hotel's office and walk from there: to the hotel, and from it
  // back over the office's walk to an attraction.
  bool verbunden = false;
  if (hotel != nullptr)
  {
    aus << " Hotel " << hotel->getGebaeudeTyp().getName() << " Betten " << hotel->getKapazitaet() << " |";
    if (CUrlauber::istFuerGaesteErreichbar(*hotel).value_or(false))
      for (IGebaeude * attraktion : attraktionen)
        verbunden = verbunden || CUrlauber::istFuerGaesteErreichbar(*attraktion).value_or(false);
  }
  aus << " verbunden " << (verbunden ? "ja" : "nein");
  return aus.str();
}
