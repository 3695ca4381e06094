#pragma once

#include "foundation/CKoordinate.h"
#include "foundation/CIntvector2D.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CSimulationsBefehlAngestelltenEinstellen.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautHaus.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautWeg.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterReisstGebaeudeAb.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulation.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/paths/KStrassen.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CBauarbeiter.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// One human seat's play, as a player clicks it together, drawn from a seed: he hires a builder, lays
// a footpath off his office's network, orders a hotel, a restaurant and an attraction beside his
// paths (each on a field his own machine's check accepts, as the order window only sends such),
// orders one building where no path joins it (which every machine refuses), and has his first
// building torn down again. What he sends comes out as command texts for the lock-step lists.
//
// The draws look only at the game (the same on every machine of one game) and at the seed, so that
// a seat plays alike whichever machine runs it. `alsAnsicht` marks the seat played at this machine:
// it also asks what the view asks while the player points at a place (whether guests reach it), as
// a screen would, which must change nothing in the game.
class CSitzZuege
{
public:
  CSitzZuege(ISpieler & spieler, unsigned int saat, bool alsAnsicht)
    : mpSpieler(&spieler), mZufall(saat), mbAlsAnsicht(alsAnsicht)
  {
    mNaechsterZug = 20 + ziehe(80);
  }

  // The texts this seat sends before the step `schritt`; most steps none.
  std::vector<std::string> vorDemSchritt(std::uint32_t schritt)
  {
    std::vector<std::string> texte;
    if (schritt < mNaechsterZug || mZug >= mcZuege)
      return texte;
    mNaechsterZug = schritt + 60 + ziehe(120);
    CBauarbeiter * bauarbeiter = ersterBauarbeiter();
    switch (mZug)
    {
    case 0:
      texte.push_back(CSimulationsBefehlAngestelltenEinstellen(mpSpieler, "Bauarbeiter").getAlsString());
      ++mZug;
      return texte;
    case 1:
    case 2:
      if (bauarbeiter != nullptr && legeWeg(*bauarbeiter, texte))
        ++mZug;
      return texte;
    case 3:
      // Where no footpath joins: refused on every machine alike.
      if (bauarbeiter != nullptr && bestelleOhneAnschluss(*bauarbeiter, texte))
        ++mZug;
      return texte;
    case 4:
    case 5:
    case 6:
      if (bauarbeiter != nullptr && bauarbeiter->istFrei() && !bauarbeiter->hatAbrissstelle() &&
          bestelle(*bauarbeiter, mZug == 4 ? EArt::Hotel : mZug == 5 ? EArt::Restaurant : EArt::Attraktion, texte))
        ++mZug;
      else if (++mVersuche > 12)
      {
        mVersuche = 0;
        ++mZug;
      }
      return texte;
    default:
      if (bauarbeiter != nullptr && reisseAb(*bauarbeiter, texte))
        ++mZug;
      else if (++mVersuche > 12)
        ++mZug;
      return texte;
    }
  }

  // What the screen of the seat played here asks between two steps while its player points at places
  // and drags paths: the order's check under the cursor, whether guests would reach the place or the
  // path, and which of the seat's buildings no guest reaches. Draws of its own, so that it changes
  // nothing of the play; and it must change nothing of the game.
  void ansicht()
  {
    if (!mbAlsAnsicht)
      return;
    CMap & map = karte();
    const CKoordinate feld(static_cast<int>(mAnsichtZufall() % static_cast<unsigned int>(map.getAnzahlSpalten())),
                           static_cast<int>(mAnsichtZufall() % static_cast<unsigned int>(map.getAnzahlZeilen())));
    if (!map.istFeldKoordinateTeilDerMap(feld))
      return;
    const std::vector<CKoordinate> wege = eigeneWege();
    const CKoordinate nahe = wege.empty() ? feld : wege[mAnsichtZufall() % wege.size()];
    for (const CGebaeudeTyp * typ : CSLSimulation::getSimulationsObjekt().getGebaeudeFabrik().getPrototypListe())
    {
      if (!typ->istHotel() && !typ->istAttraktion())
        continue;
      CUrlauber::istBauplatzFuerGaesteErreichbar(mpSpieler, CBauFlaeche(&map, nahe, *typ));
      if (CBauarbeiter * bauarbeiter = ersterBauarbeiter())
      {
        CSimulationsBefehlBauarbeiterBautHaus(*bauarbeiter, nahe, *typ).istAusfuehrbar();
        CSimulationsBefehlBauarbeiterBautHaus(*bauarbeiter, feld, *typ).istAusfuehrbar();
      }
      break;
    }
    if (CBauarbeiter * bauarbeiter = ersterBauarbeiter())
    {
      CSimulationsBefehlBauarbeiterBautWeg weg(CIntvector2D(nahe.getSpalte(), nahe.getZeile()), feld,
                                              static_cast<unsigned char>(KStrassen::mcSA_Fussweg), bauarbeiter);
      weg.istAusfuehrbar();
      CKoordinate naechstes;
      CUrlauber::istWegAmGaesteNetz(*mpSpieler, weg.getWegFelder(), &naechstes);
    }
    for (IGebaeude * gebaeude : mpSpieler->getGebaeudeDesSpielers())
      if (gebaeude != nullptr)
        CUrlauber::istFuerKeinenGastErreichbar(*gebaeude);
  }

private:
  enum class EArt
  {
    Hotel,
    Restaurant,
    Attraktion
  };
  static constexpr int mcZuege = 8;

  std::uint32_t ziehe(std::uint32_t anzahl)
  {
    return anzahl == 0 ? 0 : std::uniform_int_distribution<std::uint32_t>(0, anzahl - 1)(mZufall);
  }

  static CMap & karte() { return *CSLSimulation::getSimulationsObjekt().getMap(); }

  CBauarbeiter * ersterBauarbeiter() const
  {
    const CAngestelltenPool * pool = mpSpieler->getAngestelltenPool();
    if (pool == nullptr || pool->getBauarbeiter().empty())
      return nullptr;
    return pool->getBauarbeiter().front();
  }

  // The footpath fields of the seat's catchment area, in the map's order.
  std::vector<CKoordinate> eigeneWege() const
  {
    std::vector<CKoordinate> wege;
    const CMap & map = karte();
    for (int zeile = 0; zeile < map.getAnzahlZeilen(); ++zeile)
      for (int spalte = zeile % 2; spalte < map.getAnzahlSpalten(); spalte += 2)
      {
        const CKoordinate feld(spalte, zeile);
        if (map.getFeldConst(feld)->istVonStrassenArt(KStrassen::mcSA_Fussweg) &&
            mpSpieler->istKoordinateImEinzugsgebietDerFeriantenInformationen(feld))
          wege.push_back(feld);
      }
    return wege;
  }

  // Where a new path may start: the seat's footpaths, else the fields around its offices.
  std::vector<CKoordinate> wegAnfaenge() const
  {
    std::vector<CKoordinate> anfaenge = eigeneWege();
    if (!anfaenge.empty())
      return anfaenge;
    for (const IGebaeude * buero : mpSpieler->getFeriantenInformationenListe())
      if (buero != nullptr)
        for (int d = -3; d <= 3; ++d)
          for (int e = -3; e <= 3; ++e)
          {
            const CKoordinate feld(buero->getKoordinate().getSpalte() + d, buero->getKoordinate().getZeile() + e);
            if (karte().istFeldKoordinateTeilDerMap(feld))
              anfaenge.push_back(feld);
          }
    return anfaenge;
  }

  bool legeWeg(CBauarbeiter & bauarbeiter, std::vector<std::string> & texte)
  {
    const std::vector<CKoordinate> wege = wegAnfaenge();
    for (int versuch = 0; versuch < 60 && !wege.empty(); ++versuch)
    {
      const CKoordinate start = wege[ziehe(static_cast<std::uint32_t>(wege.size()))];
      const int richtung = static_cast<int>(ziehe(4));
      const int laenge = 3 + static_cast<int>(ziehe(5));
      const CKoordinate ende(start.getSpalte() + (richtung % 2 == 0 ? laenge : -laenge),
                             start.getZeile() + (richtung / 2 == 0 ? laenge : -laenge));
      if (!karte().istFeldKoordinateTeilDerMap(ende))
        continue;
      CSimulationsBefehlBauarbeiterBautWeg befehl(CIntvector2D(start.getSpalte(), start.getZeile()), ende,
                                                   static_cast<unsigned char>(KStrassen::mcSA_Fussweg), &bauarbeiter);
      if (!befehl.istAusfuehrbar())
        continue;
      if (mbAlsAnsicht)
        CUrlauber::istWegAmGaesteNetz(*mpSpieler, befehl.getWegFelder(), nullptr);
      texte.push_back(befehl.getAlsString());
      return true;
    }
    return false;
  }

  std::vector<const CGebaeudeTyp *> typen(EArt art) const
  {
    std::vector<const CGebaeudeTyp *> passende;
    for (const CGebaeudeTyp * typ : CSLSimulation::getSimulationsObjekt().getGebaeudeFabrik().getPrototypListe())
      if (art == EArt::Hotel ? typ->istHotel()
          : art == EArt::Restaurant ? typ->istGaststaette()
                                    : typ->istAttraktion() && !typ->istGaststaette())
        passende.push_back(typ);
    return passende;
  }

  bool bestelle(CBauarbeiter & bauarbeiter, EArt art, std::vector<std::string> & texte)
  {
    const std::vector<const CGebaeudeTyp *> arten = typen(art);
    const std::vector<CKoordinate> wege = eigeneWege();
    if (arten.empty() || wege.empty())
      return false;
    const CGebaeudeTyp & typ = *arten[ziehe(static_cast<std::uint32_t>(arten.size()))];
    // Fields near the seat's paths, drawn; the first the order accepts gets the building.
    for (int versuch = 0; versuch < 80; ++versuch)
    {
      const CKoordinate weg = wege[ziehe(static_cast<std::uint32_t>(wege.size()))];
      const CKoordinate feld(weg.getSpalte() - 3 + static_cast<int>(ziehe(7)), weg.getZeile() - 3 + static_cast<int>(ziehe(7)));
      if (!karte().istFeldKoordinateTeilDerMap(feld))
        continue;
      if (mbAlsAnsicht)
        CUrlauber::istBauplatzFuerGaesteErreichbar(mpSpieler, CBauFlaeche(&karte(), feld, typ));
      CSimulationsBefehlBauarbeiterBautHaus befehl(bauarbeiter, feld, typ);
      if (!befehl.istAusfuehrbar())
        continue;
      texte.push_back(befehl.getAlsString());
      if (!mHatErstes)
      {
        mHatErstes = true;
        mErstesFeld = feld;
      }
      return true;
    }
    return false;
  }

  bool bestelleOhneAnschluss(CBauarbeiter & bauarbeiter, std::vector<std::string> & texte)
  {
    const std::vector<const CGebaeudeTyp *> hotels = typen(EArt::Hotel);
    if (hotels.empty())
      return false;
    const CGebaeudeTyp & typ = *hotels.front();
    const CMap & map = karte();
    for (int versuch = 0; versuch < 80; ++versuch)
    {
      const CKoordinate feld(static_cast<int>(ziehe(static_cast<std::uint32_t>(map.getAnzahlSpalten()))),
                             static_cast<int>(ziehe(static_cast<std::uint32_t>(map.getAnzahlZeilen()))));
      if (!map.istFeldKoordinateTeilDerMap(feld) ||
          CBauFlaeche(&karte(), feld, typ).istStrassenAnschlussDa(typ))
        continue;
      texte.push_back(CSimulationsBefehlBauarbeiterBautHaus(bauarbeiter, feld, typ).getAlsString());
      return true;
    }
    return false;
  }

  bool reisseAb(CBauarbeiter & bauarbeiter, std::vector<std::string> & texte)
  {
    if (!mHatErstes || !bauarbeiter.istFrei() || bauarbeiter.hatAbrissstelle())
      return false;
    CSimulationsBefehlBauarbeiterReisstGebaeudeAb befehl(bauarbeiter, CMapIterator(&karte(), mErstesFeld));
    texte.push_back(befehl.getAlsString());
    return true;
  }

  ISpieler * mpSpieler; // not owned
  std::mt19937 mZufall;
  std::mt19937 mAnsichtZufall{4711};
  bool mbAlsAnsicht;
  std::uint32_t mNaechsterZug = 0;
  int mZug = 0;
  int mVersuche = 0;
  bool mHatErstes = false;
  CKoordinate mErstesFeld;
};
