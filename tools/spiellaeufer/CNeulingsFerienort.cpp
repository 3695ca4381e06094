#include "tools/spiellaeufer/CNeulingsFerienort.h"

#include "tools/spiellaeufer/CAblehnungsZaehler.h"
#include "tools/spiellaeufer/OrtsHilfen.h"

#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautHaus.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautWeg.h"
#include "simulation/commands/CSimulationsBefehlSchleuseBauen.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/ASimulationsParameter.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/CSimulation.h"
#include "simulation/guests/CGaesteErreichbarkeit.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberMixtur.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBauFlaecheNachbarIterator.h"
#include "simulation/map/CBauFlaechenIterator.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/paths/CStrasse.h"
#include "simulation/paths/CWegeKnoten.h"
#include "simulation/paths/KStrassen.h"
#include "simulation/players/CGeld.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/CBauarbeiter.h"

#include "foundation/Textumwandlung.h"

#include <array>
#include <locale>
#include <sstream>

namespace
{
// Fields that share an edge with a field, and those that touch it only at a corner.
constexpr std::array<std::array<int, 2>, 4> ckKanten = {{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
constexpr std::array<std::array<int, 2>, 4> ckEcken = {{{2, 0}, {-2, 0}, {0, 2}, {0, -2}}};
constexpr unsigned int ckJedeStrasse =
  KStrassen::mcSA_SpielerStrasse | KStrassen::mcSA_KartenStrasse | KStrassen::mcSA_Fussweg;

CKoordinate versetzt(const CKoordinate & feld, const std::array<int, 2> & um, int mal = 1)
{
  return {feld.getSpalte() + um[0] * mal, feld.getZeile() + um[1] * mal};
}

bool hat(const CMap & map, const CKoordinate & feld, unsigned int arten)
{
  return map.istFeldKoordinateTeilDerMap(feld) && map.getFeldConst(feld)->istVonStrassenArt(arten);
}

bool istFussweg(const CMap & map, const CKoordinate & feld) { return hat(map, feld, KStrassen::mcSA_Fussweg); }

// A footpath without water: in the deep sea a tube guests and builders walk through.
bool istTrocken(const CMap & map, const CKoordinate & feld)
{
  return map.istFeldKoordinateTeilDerMap(feld) && map.getFeldConst(feld)->getStrasseConst().getWasserStand() == 0;
}

bool istAutostrasse(const CMap & map, const CKoordinate & feld)
{
  return hat(map, feld, KStrassen::mcSA_KartenStrasse | KStrassen::mcSA_SpielerStrasse);
}

// A neighbour of the field, on the given side list, for which the test holds.
template <typename TTest>
bool einNachbar(const CKoordinate & feld, const std::array<std::array<int, 2>, 4> & seiten, TTest test)
{
  for (const auto & seite : seiten)
    if (test(versetzt(feld, seite)))
      return true;
  return false;
}
} // namespace

bool CNeulingsFerienort::leseFehler(const std::string & name, EFehler & fehler)
{
  if (name == "strasse")
    fehler = EFehler::Strasse;
  else if (name == "ecke")
    fehler = EFehler::Ecke;
  else
    return false;
  return true;
}

bool CNeulingsFerienort::passtRoute(const CMap & map, const ISpieler & spieler, const std::vector<CKoordinate> & route,
                                    EFehler art) const
{
  auto amNetz = [&](const CKoordinate & k) { return mBueroNetz.count(k) != 0 || mBueroFelder.count(k) != 0; };
  for (std::size_t i = 0; i < route.size(); ++i)
  {
    const CKoordinate & feld = route[i];
    if (!map.istFeldKoordinateTeilDerMap(feld))
      return false;
    // The campaign's newcomer lays his ways where he may build beside them.
    if (mAmNetz && !spieler.istKoordinateImEinzugsgebietDerFeriantenInformationen(feld))
      return false;
    // Out into new ground: beyond its first field the path runs on no road.
    if (i > 0 && hat(map, feld, ckJedeStrasse))
      return false;
    if (art == EFehler::Keiner)
      continue;
    // A wrong path comes near the office's network (or the office, which guests walk through) at
    // no edge, and at a corner only where the newcomer missed it by one.
    if (amNetz(feld) || einNachbar(feld, ckKanten, amNetz))
      return false;
    if (einNachbar(feld, ckEcken, amNetz) && (art == EFehler::Strasse || i > 0))
      return false;
    // The corner is his only touch: the path meets no other footpath either.
    if (art == EFehler::Ecke && einNachbar(feld, ckKanten, [&](const CKoordinate & k) { return istFussweg(map, k); }))
      return false;
  }
  return true;
}

bool CNeulingsFerienort::legeWeg(CSimulation & simulation, CBauarbeiter & bauarbeiter, EFehler art)
{
  const CMap & map = *simulation.getMap();
  ISpieler & spieler = *bauarbeiter.getArbeitgeber();
  auto autostrasse = [&](const CKoordinate & k) { return istAutostrasse(map, k); };
  // The campaign's newcomer also starts from the dry ways he laid himself.
  auto amNetz = [&](const CKoordinate & k) {
    return mBueroNetz.count(k) != 0 || (mAmNetz && mNeuerWeg.count(k) != 0 && istTrocken(map, k));
  };
  // Where the newcomer starts his drag: a field of the office's network, or, gone wrong, a field
  // on or beside the airport's car road, or one that the office's network touches only at a corner.
  std::vector<CKoordinate> anfaenge;
  for (const CKoordinate & feld : alleFelder(map))
  {
    if (!spieler.istKoordinateImEinzugsgebietDerFeriantenInformationen(feld))
      continue;
    const bool passt = art == EFehler::Keiner    ? amNetz(feld)
                       : art == EFehler::Strasse ? autostrasse(feld) || einNachbar(feld, ckKanten, autostrasse)
                                                 : einNachbar(feld, ckEcken, amNetz);
    if (passt && (art == EFehler::Keiner || !istFussweg(map, feld)))
      anfaenge.push_back(feld);
  }
  for (int versuch = 0; versuch < 500 && !anfaenge.empty(); ++versuch)
  {
    const CKoordinate start = anfaenge[ziehe(anfaenge.size())];
    const auto & richtung = ckKanten[ziehe(ckKanten.size())];
    const int laenge = 3 + static_cast<int>(ziehe(6));
    std::vector<CKoordinate> route;
    for (int i = 0; i <= laenge; ++i)
      route.push_back(versetzt(start, richtung, i));
    // The campaign's newcomer, stopped by a building or the ground, takes the path as far as it goes.
    auto gehtNicht = [&]() {
      if (!passtRoute(map, spieler, route, art))
        return true;
      CSimulationsBefehlBauarbeiterBautWeg probe(CIntvector2D(start.getSpalte(), start.getZeile()), route.back(),
                                                 static_cast<unsigned char>(KStrassen::mcSA_Fussweg), &bauarbeiter);
      return !probe.istAusfuehrbar();
    };
    while (gehtNicht() && mAmNetz && route.size() > 3)
      route.pop_back();
    if (gehtNicht())
      continue;
    CSimulationsBefehlBauarbeiterBautWeg befehl(CIntvector2D(start.getSpalte(), start.getZeile()), route.back(),
                                                 static_cast<unsigned char>(KStrassen::mcSA_Fussweg), &bauarbeiter);
    std::set<CKoordinate> vorher;
    for (const CKoordinate & feld : alleFelder(map))
      if (istFussweg(map, feld))
        vorher.insert(feld);
    befehl.fuehreAus();
    mNeuerWeg.clear();
    for (const CKoordinate & feld : alleFelder(map))
      if (istFussweg(map, feld) && vorher.count(feld) == 0)
        mNeuerWeg.insert(feld);
    mWege.push_back(start.alsString() + "-" + route.back().alsString());
    mWegEnde = route.back();
    return !mNeuerWeg.empty();
  }
  return false;
}

std::size_t CNeulingsFerienort::zieheHotel(const std::vector<const CGebaeudeTyp *> & typen)
{
  // The airport shows which guests the chapter brings: his hotel's comfort class is drawn by how
  // many of them are of that class, shared among the hotels of that class he has already ordered,
  // each type of a class alike. Without a mixture, all alike.
  const CSzenarioBeschreibung * szenario = ASimulationsParameterKlient::existiertSimulationsParameter()
                                             ? ASimulationsParameterKlient::getSimulationsParameter().getSzenarioBeschreibung()
                                             : nullptr;
  const CUrlauberMixtur * mixtur = szenario != nullptr ? szenario->getUrlauberMixtur() : nullptr;
  auto gaeste = [&](int klasse) {
    if (mixtur == nullptr)
      return 1.0;
    return static_cast<double>(klasse == 3   ? mixtur->getUrlauberKomfort3()
                               : klasse == 4 ? mixtur->getUrlauberKomfort4()
                                             : mixtur->getUrlauberKomfort5());
  };
  std::vector<double> gewichte;
  for (const CGebaeudeTyp * typ : typen)
  {
    std::size_t gleiche = 0;
    for (const CGebaeudeTyp * anderer : typen)
      gleiche += anderer->getKomfortKlasse() == typ->getKomfortKlasse() ? 1 : 0;
    const auto eigene = mHotelsJeKlasse.find(typ->getKomfortKlasse());
    const double geteilt = 1.0 + (eigene != mHotelsJeKlasse.end() ? eigene->second : 0);
    gewichte.push_back(std::max(0.0, gaeste(typ->getKomfortKlasse())) / geteilt / static_cast<double>(gleiche));
  }
  double summe = 0.0;
  for (double gewicht : gewichte)
    summe += gewicht;
  if (summe <= 0.0)
    return ziehe(typen.size());
  return std::discrete_distribution<std::size_t>(gewichte.begin(), gewichte.end())(mZufall);
}

bool CNeulingsFerienort::bestelle(CSimulation & simulation, CBauarbeiter & bauarbeiter, EArt art,
                                  CAblehnungsZaehler & zaehler)
{
  CMap & map = *simulation.getMap();
  const ISpieler & spieler = *bauarbeiter.getArbeitgeber();
  std::vector<const CGebaeudeTyp *> typen;
  for (const CGebaeudeTyp * typ : simulation.getGebaeudeFabrik().getPrototypListe())
    // The chapter's guests are of comfort classes 3 and 4: its page offers no luxury.
    if (typ->getKomfortKlasse() <= 4 &&
        (art == EArt::Hotel        ? typ->istHotel()
         : art == EArt::Restaurant ? typ->istGaststaette()
                                   : typ->istAttraktion() && !typ->istGaststaette()))
      typen.push_back(typ);
  while (!typen.empty())
  {
    const std::size_t wahl = art == EArt::Hotel && mAmNetz ? zieheHotel(typen) : ziehe(typen.size());
    const CGebaeudeTyp & typ = *typen[wahl];
    typen.erase(typen.begin() + static_cast<long>(wahl));
    // Beside the new path: a field of it along a side, and no other footpath there but the
    // office's network (for the right path) or none (for a wrong one).
    std::vector<CKoordinate> plaetze;
    std::vector<CKoordinate> freiAmWeg; // beside the path on free ground of the catchment area
    for (const CKoordinate & feld : alleFelder(map))
    {
      CBauFlaeche flaeche(&map, feld, typ);
      if (!flaeche.istGebaeudeBauenMoeglich(typ) || !flaeche.istStrassenAnschlussDa(typ))
        continue;
      bool imGebiet = true;
      CBauFlaechenIterator teil = flaeche.getIterator();
      for (teil.Anfang(); !teil.istFertig(); teil.Weiter())
        imGebiet = imGebiet && spieler.istKoordinateImEinzugsgebietDerFeriantenInformationen(teil.getKoordinate());
      bool amWeg = false;
      bool fremd = false;
      CBauFlaecheNachbarIterator nachbar(&map, flaeche);
      for (nachbar.Anfang(); !nachbar.istFertig(); nachbar.Weiter())
      {
        const CKoordinate k = nachbar.getKoordinate();
        amWeg = amWeg || (mNeuerWeg.count(k) != 0 && istTrocken(map, k));
        fremd = fremd || (mFehler == EFehler::Keiner ? istFussweg(map, k) && mNeuerWeg.count(k) == 0 &&
                                                         mBueroNetz.count(k) == 0
                                                     : mBueroNetz.count(k) != 0 || mBueroFelder.count(k) != 0);
      }
      if (!imGebiet || !amWeg || fremd)
        continue;
      freiAmWeg.push_back(feld);
      CSimulationsBefehlBauarbeiterBautHaus pruefling(bauarbeiter, feld, typ);
      ASimulationsBefehl::SAblehnung warum;
      const bool baubar = ASimulationsBefehl::pruefe([&pruefling] { return pruefling.istAusfuehrbar(); }, warum);
      if (baubar)
        plaetze.push_back(feld);
      if (art != EArt::Hotel)
        continue;
      ++mPlaetze;
      mPlaetzeBaubar += baubar ? 1 : 0;
      mPlaetzeErreichbar += CUrlauber::istBauplatzFuerGaesteErreichbar(&spieler, flaeche).value_or(false) ? 1 : 0;
      if (!baubar && mErsterGrund.empty())
        mErsterGrund = typ.getName() + " " + feld.alsString() + ": " + cp1252NachUtf8(warum.grund);
    }
    // A hotel the game refuses at every such place: the newcomer clicks on one all the same and is
    // told why, in the words the game view shows him: the reason its door to the order's check gives,
    // not the game's log line (which only a refusal without a reason of its own falls back on).
    if (plaetze.empty() && art == EArt::Hotel && !freiAmWeg.empty() && mFehler != EFehler::Keiner)
    {
      const CKoordinate feld = freiAmWeg[ziehe(freiAmWeg.size())];
      CSimulationsBefehlBauarbeiterBautHaus befehl(bauarbeiter, feld, typ);
      ASimulationsBefehl::SAblehnung warum;
      ASimulationsBefehl::pruefe([&befehl] { return befehl.istAusfuehrbar(); }, warum);
      zaehler.beginne();
      befehl.fuehreAus();
      const std::string logZeile = zaehler.beende();
      mHotelAbgelehnt = typ.getName() + " " + feld.alsString() + ": " +
                        cp1252NachUtf8(warum.grund.empty() ? logZeile : warum.grund);
      return false;
    }
    if (plaetze.empty())
      continue;
    const CKoordinate feld = plaetze[ziehe(plaetze.size())];
    CSimulationsBefehlBauarbeiterBautHaus(bauarbeiter, feld, typ).fuehreAus();
    if (art == EArt::Hotel)
      ++mHotelsJeKlasse[typ.getKomfortKlasse()];
    if (art == EArt::Hotel && !mHotelBestellt)
    {
      mHotelTyp = typ.getName();
      mHotelFeld = feld;
    }
    else
      mWeitere.push_back(typ.getName() + " " + feld.alsString());
    return true;
  }
  return false;
}

void CNeulingsFerienort::schritt(CSimulation & simulation, std::uint32_t jetzt, CAblehnungsZaehler & zaehler)
{
  if (mHotelBestellt && mGemeldetSchritt < 0)
    if (IGebaeude * hotel = gebaeudeAuf(simulation, mHotelFeld);
        hotel != nullptr && CUrlauber::istFuerKeinenGastErreichbar(*hotel))
      mGemeldetSchritt = jetzt;
  // The campaign's newcomer goes on as the page says, hotels and attractions beside the ways, one
  // order at a time while his money lasts for one more.
  if (mAmNetz && mHotelBestellt && mOffen.empty() && mWeitere.size() < ckWeitereHoechstens &&
      jetzt >= mNaechsterVersuch && !freieBauarbeiter(simulation).empty() &&
      freieBauarbeiter(simulation).front()->getArbeitgeber()->getKonto().getSaldo() > ckRuecklage)
    mOffen.push_back(mWeitere.size() % 2 == 0 ? EArt::Hotel : EArt::Attraktion);
  // His new tube is his way once it has drained behind its lock.
  if (!mWartenderWeg.empty() && jetzt >= mNaechsterVersuch)
  {
    bool trocken = true;
    for (const CKoordinate & feld : mWartenderWeg)
      trocken = trocken && istTrocken(*simulation.getMap(), feld);
    if (!trocken && jetzt < mWartenSeit + ckWartenHoechstens)
    {
      mNaechsterVersuch = jetzt + 100;
      return;
    }
    // A tube that stays full (its lock could not close it) is no way: he goes on without it.
    if (trocken)
      mNeuerWeg.insert(mWartenderWeg.begin(), mWartenderWeg.end());
    mWegBereit = mWegBereit && trocken;
    mWartenderWeg.clear();
    if (mWegNass)
      mWege.back() += (trocken ? " trocken Schritt " : " bleibt nass Schritt ") + std::to_string(jetzt);
  }
  if (mAufgegeben || jetzt < mNaechsterVersuch || (mHotelBestellt && mOffen.empty()))
    return;
  mNaechsterVersuch = jetzt + 100;
  const std::vector<CBauarbeiter *> frei = freieBauarbeiter(simulation);
  if (frei.empty())
    return;
  if (mBueroNetz.empty())
  {
    // The network the page means: the footpaths guests walk to from the player's office, as the
    // game itself answers it.
    for (IGebaeude * gebaeude : frei.front()->getArbeitgeber()->getGebaeudeDesSpielers())
      if (gebaeude != nullptr && gebaeude->getGebaeudeTyp().istFeriantenInformation())
      {
        CBauFlaechenIterator feld = CBauFlaeche(simulation.getMap(), *gebaeude).getIterator();
        for (feld.Anfang(); !feld.istFertig(); feld.Weiter())
          mBueroFelder.insert(feld.getKoordinate());
        if (const CGaesteErreichbarkeit::SNetz * netz = CUrlauber::getGaesteNetz(gebaeude->getKompositum()))
          for (const CWegeKnoten * knoten : netz->mKnoten)
            if (istFussweg(*simulation.getMap(), knoten->getFeldKoordinate()))
              mBueroNetz.insert(knoten->getFeldKoordinate());
      }
    // Missing by a corner happens where a path ends: he first lays a right path out of the
    // network, then the one that misses its end.
    if (mFehler == EFehler::Ecke && legeWeg(simulation, *frei.front(), EFehler::Keiner))
      mBueroNetz.insert(mNeuerWeg.begin(), mNeuerWeg.end());
  }
  std::size_t naechster = 0;
  // The campaign's newcomer builds beside what the office has: its network is his path.
  if (mAmNetz && !mHotelBestellt)
  {
    mNeuerWeg = mBueroNetz;
    mHotelSchritt = jetzt;
    mHotelBestellt = bestelle(simulation, *frei.front(), EArt::Hotel, zaehler);
    mAufgegeben = !mHotelBestellt;
    if (mAufgegeben)
      return;
    naechster = 1;
  }
  // A newcomer who finds no place for his hotel beside his path lays another one.
  while (!mHotelBestellt)
  {
    if (!mWegBereit)
    {
      if (mWegVersuche == 10 || !mHotelAbgelehnt.empty() || !legeWeg(simulation, *frei.front(), mFehler))
      {
        mAufgegeben = true;
        return;
      }
      ++mWegVersuche;
      // In the deep sea his new tube runs full: he closes it with a lock and orders once it is dry.
      if (schliesseRoehre(simulation, mNeuerWeg))
      {
        mWartenderWeg = mNeuerWeg;
        mWartenSeit = jetzt;
        mWegBereit = true;
        return;
      }
    }
    mWegBereit = false;
    mHotelSchritt = jetzt;
    if (bestelle(simulation, *frei.front(), EArt::Hotel, zaehler))
    {
      mHotelBestellt = true;
      naechster = 1;
    }
  }
  for (; naechster < frei.size() && !mOffen.empty(); ++naechster)
  {
    // Beside his hotel the campaign's newcomer first lays a way of his own out of the office's,
    // before his buildings line the office's few fields on both sides and leave it no way out.
    if (mAmNetz && mEigeneWege == 0)
    {
      ++mEigeneWege;
      if (legeEigenenWeg(simulation, *frei[naechster]))
      {
        mWartenSeit = jetzt;
        return;
      }
    }
    bool bestellt = bestelle(simulation, *frei[naechster], mOffen.front(), zaehler);
    // Where that kind finds no place, the campaign's newcomer takes another that fits.
    for (EArt andere : {EArt::Hotel, EArt::Attraktion, EArt::Restaurant})
      bestellt = bestellt || (mAmNetz && mHotelBestellt && andere != mOffen.front() &&
                              bestelle(simulation, *frei[naechster], andere, zaehler));
    // Where the ways hold no more place, the campaign's newcomer lays a new one out of them, as
    // the pages say, and orders there once it is dry; after a few such ways he stops.
    if (!bestellt && mAmNetz && mEigeneWege < ckEigeneWegeHoechstens)
    {
      ++mEigeneWege;
      if (legeEigenenWeg(simulation, *frei[naechster]))
      {
        mWartenSeit = jetzt;
        return;
      }
    }
    mOffen.erase(mOffen.begin());
  }
}

bool CNeulingsFerienort::legeEigenenWeg(CSimulation & simulation, CBauarbeiter & bauarbeiter)
{
  const std::set<CKoordinate> wege = mNeuerWeg;
  if (!legeWeg(simulation, bauarbeiter, EFehler::Keiner))
  {
    mNeuerWeg = wege;
    return false;
  }
  mWartenderWeg = mNeuerWeg;
  mNeuerWeg = wege;
  schliesseRoehre(simulation, mWartenderWeg);
  return true;
}

bool CNeulingsFerienort::schliesseRoehre(CSimulation & simulation, const std::set<CKoordinate> & weg)
{
  // A new tube fills with water through its open end: a lock there closes it, and it drains.
  mWegNass = false;
  for (const CKoordinate & feld : weg)
    mWegNass = mWegNass || !istTrocken(*simulation.getMap(), feld);
  if (mWegNass)
  {
    CSimulationsBefehlSchleuseBauen schleuse(mWegEnde);
    const bool gebaut = schleuse.istAusfuehrbar() && schleuse.stehtAmRoehrenEnde();
    if (gebaut)
      schleuse.fuehreAus();
    mWege.back() += (gebaut ? " Schleuse " : " ohne Schleuse ") + mWegEnde.alsString();
  }
  return mWegNass;
}

std::string CNeulingsFerienort::beschreibung(CSimulation & simulation) const
{
  std::ostringstream aus;
  aus.imbue(std::locale::classic());
  aus << "Neuling: Fehler "
      << (mFehler == EFehler::Keiner ? "keiner" : mFehler == EFehler::Strasse ? "strasse" : "ecke");
  for (const std::string & weg : mWege)
    aus << " | Fussweg " << weg;
  aus << " | Plaetze " << mPlaetze << " baubar " << mPlaetzeBaubar << " erreichbar " << mPlaetzeErreichbar;
  if (!mErsterGrund.empty())
    aus << " | Grund " << mErsterGrund;
  if (!mHotelAbgelehnt.empty())
    return aus.str() + " | Hotel abgelehnt Schritt " + std::to_string(mHotelSchritt) + ": " + mHotelAbgelehnt;
  if (!mHotelBestellt)
    return aus.str() + " | kein Platz fuer ein Hotel";
  aus << " | Hotel " << mHotelTyp << " " << mHotelFeld.alsString() << " bestellt Schritt " << mHotelSchritt;
  for (const std::string & weiteres : mWeitere)
    aus << " | " << weiteres;
  bool verbunden = false;
  if (IGebaeude * hotel = fertigesGebaeude(simulation, mHotelFeld))
    verbunden = CUrlauber::istFuerGaesteErreichbar(*hotel).value_or(false);
  aus << " | verbunden " << (verbunden ? "ja" : "nein") << " | unerreichbar gemeldet ";
  if (mGemeldetSchritt < 0)
    aus << "nie";
  else
    aus << "Schritt " << mGemeldetSchritt;
  return aus.str();
}
