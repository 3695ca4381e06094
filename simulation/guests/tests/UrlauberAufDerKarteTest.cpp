// One guest's whole stay in a running game over a copy of the shipped data: he lands at the airport,
// books the hotel his criteria pick, rides the package bus to the information office, walks to the
// hotel and checks in, visits the attractions on the footpath, checks out, rides back to the airport
// and leaves; a save written in the middle of his stay reads back to the same text.

#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/ZufallSimu.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/tests/AbrissWegeTestHilfen.h"
#include "simulation/commands/CBefehlsHilfe.h"
#include "simulation/commands/tests/BefehlsTestHilfen.h"
#include "simulation/core/ASimulationsTaktKlient.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CSimulationsTestStandardParameter.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/guests/AUrlauberZustand.h"
#include "simulation/guests/CGaesteErreichbarkeit.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/guests/CUrlauberQuelle.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CFeldErweitert.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/map/CMapVeraenderung.h"
#include "simulation/mobiles/CBus.h"
#include "simulation/mobiles/CKFZ.h"
#include "simulation/paths/CStrassentyp2SchienenListe.h"
#include "simulation/paths/IWegeSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
struct CUrlauberKartenTakt : ASimulationsTaktKlient
{
  static void setzeFort() { starteTakt(); }
};

class UrlauberAufDerKarteTest : public ::testing::Test
{
protected:
  UrlauberAufDerKarteTest()
  {
    std::filesystem::copy(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data" / "global",
                          std::filesystem::current_path() / "global", std::filesystem::copy_options::recursive);
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    CStrassentyp2SchienenListe::zuruecksetzen();
    // The generator as the process starts: the guest's drawn demands decide which attractions he will
    // consider at all, and they must not depend on what earlier tests of the process drew.
    setzeZufallSimuAufAnfang();
    mpManager = std::make_unique<CNorveltManager>();
  }
  ~UrlauberAufDerKarteTest() override
  {
    CSLSimulation::beenden();
    // The calendar is process-wide and stays where the game left it.
    CSimulation::getSpielZeit().reset();
    CUrlauberKartenTakt::setzeFort();
    mpManager.reset();
    CStrassentyp2SchienenListe::zuruecksetzen();
    CPfadeVerzeichnis::zuruecksetzen();
  }

  ISimulationIntern & simulation() { return CSLSimulation::getSimulation(); }
  CMap & map() { return *simulation().getMap(); }
  CGebaeudeFabrik & fabrik() { return simulation().getGebaeudeFabrik(); }

  static CKoordinate feldIm(const CKoordinate & ecke, int no, int so)
  {
    return CKoordinate(ecke.getSpalte() + no + so, ecke.getZeile() - no + so);
  }

  IGebaeude & stelleAuf(const std::string & typName, const CKoordinate & anker)
  {
    const CGebaeudeTyp & typ = fabrik().getPrototyp(typName);
    IGebaeude & haus = fabrik().produziereMitAddons(typ);
    haus.setKoordinaten(anker);
    CBauFlaeche flaeche(&map(), anker, typ);
    flaeche.GebaeudeBauenOhneSicherheitsabfrage(haus);
    map().ausloesenEreignisAenderungFelder(flaeche.getMapVeraenderungen());
    return haus;
  }

  // A row of road pieces of a kind (4 footpath, 1 player's road) along the south-east axis, at a
  // fixed north-east offset from the corner.
  void legeReihe(const CKoordinate & ecke, int no, int von, int bis, unsigned int art)
  {
    CMap::TVeraenderungsListe veraenderungen;
    for (int so = von; so <= bis; ++so)
    {
      const CMapIterator feld(&map(), feldIm(ecke, no, so));
      const CFeldErweitert vorher(feld);
      unsigned int stuecke = 0;
      if (so > von)
        stuecke |= 8;
      if (so < bis)
        stuecke |= 2;
      map().getFeld(feld.getKoordinate())->getStrasse().addStrasse(art, stuecke);
      veraenderungen.emplace_back(feld, vorher);
    }
    CBefehlsHilfe::meldeStrassenGebaut(&map(), veraenderungen);
  }

  // Steps until the condition holds or the limit is reached; the steps taken.
  int laufeBis(const std::function<bool()> & bedingung, int grenze)
  {
    int schritte = 0;
    while (!bedingung() && schritte < grenze)
    {
      simulation().schritt();
      ++schritte;
    }
    return schritte;
  }

  // Steps until the guest of that identity is gone or the condition holds for him; the steps taken.
  int laufeBisGast(const std::string & gastID, const std::function<bool(const CUrlauber &)> & bedingung, int grenze)
  {
    return laufeBis(
      [&] {
        const CUrlauber * u = CUrlauber::getObjekt(gastID);
        return u == nullptr || bedingung(*u);
      },
      grenze);
  }

  static std::string spielstand(ISimulationIntern & simulation)
  {
    std::ostringstream aus;
    aus << static_cast<CSimulation &>(simulation);
    return aus.str();
  }

  struct SFerienort
  {
    IGebaeude * flughafen = nullptr;
    IGebaeude * ti = nullptr;
    IGebaeude * hotel = nullptr;
  };
  static constexpr int cHotelReihe = 4; // the hotel's place along the footpath from the office

  // Roads for the bus between the airport and the office; a footpath from the office past the hotel
  // and two attractions; a footpath on the far side of the airport for its guests.
  SFerienort baueFerienort()
  {
    SFerienort ort;
    CSimulationsTestStandardParameter parameter(CIntvector2D(40, 40));
    EXPECT_TRUE(CSLSimulation::initialisiereUndStarte(parameter));
    ort.flughafen = &stelleAuf("Flughafen", feldIm(mEcke, 4, -4));
    legeReihe(mEcke, 3, -4, 2, 1);
    legeReihe(mEcke, 9, -4, 0, 4);
    ort.ti = &stelleAuf("FeriantenInformation", feldIm(mEcke, 1, 1));
    ort.hotel = &stelleAuf("Strandhotel", feldIm(mEcke, 1, cHotelReihe));
    IGebaeude & imbiss = stelleAuf("Imbissbude", feldIm(mEcke, 1, 8));
    IGebaeude & eis = stelleAuf("Eisdiele", feldIm(mEcke, 1, 10));
    legeReihe(mEcke, 0, 0, 12, 4);
    for (IGebaeude * haus : {ort.flughafen, ort.ti, ort.hotel, &imbiss, &eis})
      EXPECT_NE(haus->getZugangsKnoten("UrlauberZugang"), nullptr) << haus->getName();
    EXPECT_NE(ort.flughafen->getZugangsKnoten("KfzZugang"), nullptr);
    EXPECT_NE(ort.ti->getZugangsKnoten("KfzZugang"), nullptr);
    return ort;
  }

  // Cuts the footpath between the office and the hotel: one field of it is torn down.
  void schneideWegZumHotelAb()
  {
    const CMapIterator feld(&map(), feldIm(mEcke, 0, cHotelReihe - 1));
    const CFeldErweitert vorher(feld);
    map().getFeld(feld.getKoordinate())->getStrasse().abreissen();
    CBefehlsHilfe::meldeStrassenAbgerissen(&map(), {CMapVeraenderung(feld, vorher)});
  }

  // The piece cut above laid again, joined to both neighbours as before.
  void legeWegZumHotelWiederHin()
  {
    const CMapIterator feld(&map(), feldIm(mEcke, 0, cHotelReihe - 1));
    const CFeldErweitert vorher(feld);
    map().getFeld(feld.getKoordinate())->getStrasse().addStrasse(4, 8 | 2);
    CBefehlsHilfe::meldeStrassenGebaut(&map(), {CMapVeraenderung(feld, vorher)});
  }

  // Guests of the hotel's comfort class land with the next aircraft's load; their identities, or
  // fewer when not all came.
  std::vector<std::string> landeGaeste(const IGebaeude & hotel, std::size_t anzahl)
  {
    CUrlauberFabrik & urlauberFabrik = simulation().getWegeSystem().getUrlauberFabrik();
    std::string typName;
    for (const CUrlauberTyp * typ : urlauberFabrik.getPrototypListe())
      if (typName.empty() && typ->getKomfortKlasse() == hotel.getGebaeudeTyp().getKomfortKlasse())
        typName = typ->getName();
    if (typName.empty() || CUrlauberQuelle::getListe().empty())
      return {};
    CUrlauberQuelle::getListe().front()->nimmFuhreAuf(std::list<std::string>(anzahl, typName));
    laufeBis([&] { return urlauberFabrik.getProduktListe().size() >= anzahl; }, 100 * static_cast<int>(anzahl));
    std::vector<std::string> ids;
    for (const CUrlauber * urlauber : urlauberFabrik.getProduktListe())
    {
      EXPECT_EQ(urlauber->getTypNamen(), typName);
      ids.push_back(urlauber->getObjektID());
    }
    return ids;
  }

  // A guest of the hotel's comfort class lands with the next aircraft's load; his identity, or
  // empty when none came.
  std::string landeGast(const IGebaeude & hotel)
  {
    const std::vector<std::string> ids = landeGaeste(hotel, 1);
    return ids.size() == 1u ? ids.front() : std::string();
  }

  const CKoordinate mEcke{8, 24};
  CTestDatenWurzel mWurzel;
  std::unique_ptr<CNorveltManager> mpManager;
};
} // namespace

TEST_F(UrlauberAufDerKarteTest, VonDerLandungBisZumAbflug)
{
  const SFerienort ort = baueFerienort();
  IGebaeude & hotel = *ort.hotel;
  const std::string gastID = landeGast(hotel);
  ASSERT_FALSE(gastID.empty());
  // Loading makes the guest and the buildings afresh: always the guest of that identity.
  const auto gast = [&gastID]() -> CUrlauber & { return *CUrlauber::getObjekt(gastID); };
  const auto daBis = [&gastID](const std::function<bool(CUrlauber &)> & bedingung) {
    return [&gastID, bedingung] {
      CUrlauber * urlauber = CUrlauber::getObjekt(gastID);
      return urlauber == nullptr || bedingung(*urlauber);
    };
  };
  // Written, read back into the running game and written again: the same text.
  const auto speichernUndLaden = [&] {
    const std::string gespeichert = spielstand(simulation());
    std::istringstream ein(gespeichert);
    ein >> static_cast<CSimulation &>(simulation());
    EXPECT_FALSE(ein.fail());
    EXPECT_EQ(spielstand(simulation()), gespeichert);
  };

  // Booked by his criteria, on the bus to the office.
  int schritte = laufeBis(daBis([](CUrlauber & u) { return u.istImBus(); }), 200);
  ASSERT_NE(CUrlauber::getObjekt(gastID), nullptr);
  ASSERT_TRUE(gast().istMitDemBusAufDemWegZumEinchecken()) << schritte;
  EXPECT_NE(gast().getBus(), nullptr);
  EXPECT_EQ(gast().getHotel(), &hotel);
  EXPECT_EQ(hotel.getAuslastung(), 1);
  // Saves cut off in the bus block, in the guests' graph, after it and in the mobile queue, loaded as
  // the player loads a file: each is refused, the game goes on as it was and runs on.
  {
    const std::string ganz = spielstand(simulation());
    const std::string datei = (mWurzel.pfad() / "kaputt.sav").string();
    for (const auto & [marke, weiter] : {std::pair<const char *, std::size_t>{"BusListe", 12},
                                          {"FusswegeUrlauber", 300},
                                          {"FusswegeAngestellte", 0},
                                          {"MobilQueue", 20}})
    {
      const std::size_t schnitt = ganz.find(marke);
      ASSERT_NE(schnitt, std::string::npos) << marke;
      const std::string vorher = spielstand(simulation());
      mWurzel.schreibe("kaputt.sav", ganz.substr(0, schnitt + weiter));
      EXPECT_FALSE(CSLSimulation::ladeSpielstandVon(datei)) << marke;
      ASSERT_TRUE(CSLSimulation::istInitialisiert()) << marke;
      EXPECT_TRUE(spielstand(simulation()) == vorher) << marke << ": the running game is the one before";
      ASSERT_NE(CUrlauber::getObjekt(gastID), nullptr) << marke;
      laufeBis([] { return false; }, 50);
    }
    // Back to the ride, which the steps above may have ended.
    std::istringstream heil(ganz);
    heil >> static_cast<CSimulation &>(simulation());
    EXPECT_FALSE(heil.fail());
  }
  // A save while he rides: the bus, its passenger place and his seat come back.
  speichernUndLaden();
  ASSERT_NE(CUrlauber::getObjekt(gastID), nullptr);
  EXPECT_TRUE(gast().istMitDemBusAufDemWegZumEinchecken());

  schritte = laufeBis(daBis([](CUrlauber & u) { return u.istEingecheckt(); }), 5000);
  ASSERT_NE(CUrlauber::getObjekt(gastID), nullptr);
  ASSERT_TRUE(gast().istEingecheckt()) << "state " << gast().getZustand()->getID().getText() << " after " << schritte;
  EXPECT_TRUE(gast().istInEinemGebaeude());
  EXPECT_EQ(gast().getBus(), nullptr);
  ASSERT_NE(gast().getHotel(), nullptr);
  EXPECT_EQ(gast().getHotel()->getGebaeudeTyp().getName(), "Strandhotel");

  // A save in the middle of the stay.
  speichernUndLaden();
  ASSERT_NE(CUrlauber::getObjekt(gastID), nullptr);

  // Attractions, paid for, until his vacation (shortened here) is over; then out by bus. Meanwhile
  // the day's aircraft brings other guests from the pool.
  gast().setzeUrlaubsDauer(6000);
  std::set<std::string> besucht;
  const int kontoVorher = gast().getKontostand();
  schritte = laufeBis(daBis([&besucht](CUrlauber & u) {
                        if (u.getZustand() == &UZInDerAttraktion::getInstanz() && u.getAktuellesZielGebaeude() != nullptr)
                          besucht.insert(u.getAktuellesZielGebaeude()->getGebaeudeTyp().getName());
                        return u.istImBus() && !u.istMitDemBusAufDemWegZumEinchecken();
                      }),
                      20000);
  ASSERT_NE(CUrlauber::getObjekt(gastID), nullptr) << "still there until he boards";
  EXPECT_TRUE(gast().istImBus()) << schritte;
  EXPECT_FALSE(besucht.empty());
  EXPECT_LT(gast().getKontostand(), kontoVorher);
  EXPECT_EQ(gast().getHotel(), nullptr) << "checked out";

  schritte = laufeBis([&gastID] { return CUrlauber::getObjekt(gastID) == nullptr; }, 5000);
  EXPECT_EQ(CUrlauber::getObjekt(gastID), nullptr) << "the airport's sink took him after " << schritte;
}

// The only hotel lies on a footpath the office's does not reach: the guest does not book it, but
// flies home at once, and the hotel's beds stay free.
TEST_F(UrlauberAufDerKarteTest, UnerreichbaresHotelWirdNichtGebucht)
{
  const SFerienort ort = baueFerienort();
  schneideWegZumHotelAb();
  const std::string gastID = landeGast(*ort.hotel);
  ASSERT_FALSE(gastID.empty());
  laufeBisGast(gastID, [](const CUrlauber & u) { return u.getZustand() != &UZHotelSuchen::getInstanz(); }, 200);
  if (const CUrlauber * gast = CUrlauber::getObjekt(gastID))
  {
    EXPECT_EQ(gast->getHotel(), nullptr);
    EXPECT_TRUE(gast->istAufDemFlughafenUndWartetAufFlieger());
  }
  EXPECT_EQ(ort.hotel->getAuslastung(), 0);
  const int schritte = laufeBis([&gastID] { return CUrlauber::getObjekt(gastID) == nullptr; }, 5000);
  EXPECT_EQ(CUrlauber::getObjekt(gastID), nullptr) << "still on the island after " << schritte;
}

// What the player is told about a building is what guests walking from the office find, asked with
// no guest on the island: the hotel and the snack bar on the office's footpath are reachable, a hotel
// on no path is not, nor the snack bar beyond a cut or a flooded piece of the path; the office itself
// is nothing guests head for.
TEST_F(UrlauberAufDerKarteTest, UnerreichbaresHotelWirdErkannt)
{
  const SFerienort ort = baueFerienort();
  ASSERT_TRUE(CUrlauber::getAlleUrlauber().empty());
  IGebaeude * imbiss = nullptr;
  for (CGebaeude * teil : fabrik().getProduktListe())
    if (teil->getKompositum().getGebaeudeTyp().getName() == "Imbissbude")
      imbiss = &teil->getKompositum();
  ASSERT_NE(imbiss, nullptr);

  EXPECT_EQ(CUrlauber::istFuerGaesteErreichbar(*ort.hotel), std::optional<bool>(true));
  EXPECT_EQ(CUrlauber::istFuerGaesteErreichbar(*imbiss), std::optional<bool>(true));
  EXPECT_FALSE(CUrlauber::istFuerKeinenGastErreichbar(*ort.hotel));
  EXPECT_FALSE(CUrlauber::istFuerKeinenGastErreichbar(*ort.ti)) << "an office is no target";
  IGebaeude & abseits = stelleAuf("Strandhotel", CKoordinate(30, 6));
  ASSERT_FALSE(abseits.istNullGebaeude());
  EXPECT_TRUE(CUrlauber::istFuerKeinenGastErreichbar(abseits));

  // The piece before the hotel under water: a guest would drown, so nothing behind it counts.
  IWegeGraph & graph = simulation().getWegeSystem().getWegeGraphUrlauber();
  const auto flute = [&](bool geflutet) {
    for (CWegeKnoten * knoten : *graph.getKnotenListeConst(feldIm(mEcke, 0, cHotelReihe - 1)))
      for (CWegeKante * kante : knoten->getWegfuehrendeVerbindungen())
        kante->setGeflutet(geflutet);
    simulation().getWegeSystem().getWegeGraphUrlauber().zaehleVeraenderung();
  };
  flute(true);
  EXPECT_TRUE(CUrlauber::istFuerKeinenGastErreichbar(*ort.hotel)) << "behind a flooded tube";
  EXPECT_TRUE(CUrlauber::istFuerKeinenGastErreichbar(*imbiss));
  flute(false);
  EXPECT_FALSE(CUrlauber::istFuerKeinenGastErreichbar(*ort.hotel)) << "dry again";

  schneideWegZumHotelAb();
  EXPECT_TRUE(CUrlauber::istFuerKeinenGastErreichbar(*ort.hotel));
  EXPECT_TRUE(CUrlauber::istFuerKeinenGastErreichbar(*imbiss));
}

// A hotel guests reach but from which they can walk to no attraction keeps none of them, and an
// attraction no hotel's guest can walk to gets none: the word says so while the footpath between
// them is cut, for each on its side of the cut, and is gone once the piece is laid again. A hotel no
// guest reaches is told that instead.
TEST_F(UrlauberAufDerKarteTest, OhneGaesteSagtWarum)
{
  const SFerienort ort = baueFerienort();
  IGebaeude * imbiss = nullptr;
  for (CGebaeude * teil : fabrik().getProduktListe())
    if (teil->getKompositum().getGebaeudeTyp().getName() == "Imbissbude")
      imbiss = &teil->getKompositum();
  ASSERT_NE(imbiss, nullptr);
  const auto lege = [this](int reihe, bool legen) {
    const CMapIterator feld(&map(), feldIm(mEcke, 0, reihe));
    const CFeldErweitert vorher(feld);
    if (legen)
    {
      map().getFeld(feld.getKoordinate())->getStrasse().addStrasse(4, 8 | 2);
      CBefehlsHilfe::meldeStrassenGebaut(&map(), {CMapVeraenderung(feld, vorher)});
    }
    else
    {
      map().getFeld(feld.getKoordinate())->getStrasse().abreissen();
      CBefehlsHilfe::meldeStrassenAbgerissen(&map(), {CMapVeraenderung(feld, vorher)});
    }
  };
  EXPECT_EQ(CUrlauber::warumOhneGaeste(*ort.hotel), nullptr);
  EXPECT_EQ(CUrlauber::warumOhneGaeste(*imbiss), nullptr);
  EXPECT_EQ(CUrlauber::warumOhneGaeste(*ort.ti), nullptr) << "an office is no target";

  // Cut beyond the hotel: the snack bar and the ice-cream parlour lie beyond, cut off, which their
  // own word tells.
  lege(cHotelReihe + 2, false);
  ASSERT_EQ(CUrlauber::istFuerGaesteErreichbar(*ort.hotel), std::optional<bool>(true));
  EXPECT_STREQ(CUrlauber::warumOhneGaeste(*ort.hotel), CUrlauber::mcKeineAttraktion);
  EXPECT_TRUE(CUrlauber::istFuerKeinenGastErreichbar(*imbiss));
  EXPECT_EQ(CUrlauber::warumOhneGaeste(*imbiss), nullptr) << "told it is unreachable instead";
  IGebaeude & abseits = stelleAuf("Strandhotel", CKoordinate(30, 6));
  ASSERT_FALSE(abseits.istNullGebaeude());
  EXPECT_EQ(CUrlauber::warumOhneGaeste(abseits), nullptr) << "told it is unreachable instead";
  lege(cHotelReihe + 2, true);
  EXPECT_EQ(CUrlauber::warumOhneGaeste(*ort.hotel), nullptr) << "joined again";

  // A snack bar beside the office, and the path cut before the hotel: the hotel is cut off, and
  // the new snack bar has no hotel whose guests could come.
  IGebaeude & vorne = stelleAuf("Imbissbude", feldIm(mEcke, -1, 2));
  ASSERT_FALSE(vorne.istNullGebaeude());
  ASSERT_EQ(CUrlauber::istFuerGaesteErreichbar(vorne), std::optional<bool>(true));
  EXPECT_EQ(CUrlauber::warumOhneGaeste(vorne), nullptr);
  lege(cHotelReihe - 1, false);
  EXPECT_STREQ(CUrlauber::warumOhneGaeste(vorne), CUrlauber::mcKeinHotel);
  EXPECT_EQ(CUrlauber::warumOhneGaeste(*ort.hotel), nullptr) << "told it is unreachable instead";
  lege(cHotelReihe - 1, true);
  EXPECT_EQ(CUrlauber::warumOhneGaeste(vorne), nullptr) << "joined again";
}

// The simulation keeps the office's walk with the paths it was made on: asking again while they
// stand walks nothing, and steps in which only the guests and vehicles move change nothing; a path
// cut flips the word, the same path laid again flips it back, each with one walk, and no view and no
// guest takes part.
TEST_F(UrlauberAufDerKarteTest, ErreichbarkeitFolgtDenWegenOhneNeueSuche)
{
  const SFerienort ort = baueFerienort();
  IWegeSystem & wege = simulation().getWegeSystem();
  const std::uint64_t generation = wege.getGenerationDerUrlauberWege();
  const std::string gastID = landeGast(*ort.hotel);
  ASSERT_FALSE(gastID.empty());
  laufeBisGast(gastID, [](const CUrlauber & u) { return u.hatAufenthaltsort(); }, 200);
  EXPECT_EQ(wege.getGenerationDerUrlauberWege(), generation) << "aircraft, bus and guest moved, no path changed";

  CGaesteErreichbarkeit & erreichbarkeit = simulation().getGaesteErreichbarkeit();
  const auto wortUndSuchen = [&] {
    const bool abgeschnitten = CUrlauber::istFuerKeinenGastErreichbar(*ort.hotel);
    const std::uint64_t vorher = erreichbarkeit.getAnzahlSuchen();
    for (int mal = 0; mal < 3; ++mal)
      EXPECT_EQ(CUrlauber::istFuerKeinenGastErreichbar(*ort.hotel), abgeschnitten);
    EXPECT_EQ(erreichbarkeit.getAnzahlSuchen(), vorher) << "asked again, the paths as they were";
    return abgeschnitten;
  };
  std::uint64_t suchen = erreichbarkeit.getAnzahlSuchen();
  EXPECT_FALSE(wortUndSuchen());
  EXPECT_LE(erreichbarkeit.getAnzahlSuchen(), suchen + 1);

  schneideWegZumHotelAb();
  EXPECT_NE(wege.getGenerationDerUrlauberWege(), generation);
  suchen = erreichbarkeit.getAnzahlSuchen();
  EXPECT_TRUE(wortUndSuchen());
  EXPECT_EQ(erreichbarkeit.getAnzahlSuchen(), suchen + 1);

  legeWegZumHotelWiederHin();
  suchen = erreichbarkeit.getAnzahlSuchen();
  EXPECT_FALSE(wortUndSuchen()) << "the path laid again";
  EXPECT_EQ(erreichbarkeit.getAnzahlSuchen(), suchen + 1);
}

// The walk belongs to the game: the game begun after one ends knows nothing of that one's, though its
// office stands where the other stood under the same identity (the hotel cut off in the first game is
// reachable in the second); and a demolished office's walk goes with it.
TEST_F(UrlauberAufDerKarteTest, ErreichbarkeitGehtMitHotelUndSpiel)
{
  std::uint32_t bueroID = 0;
  for (const bool abgeschnitten : {true, false})
  {
    SCOPED_TRACE(abgeschnitten ? "first game, path cut" : "second game, path whole");
    const SFerienort ort = baueFerienort();
    CGaesteErreichbarkeit & erreichbarkeit = simulation().getGaesteErreichbarkeit();
    EXPECT_EQ(erreichbarkeit.getAnzahlNetze(), 0u) << "a new game has asked nothing yet";
    EXPECT_EQ(erreichbarkeit.getAnzahlSuchen(), 0u);
    if (bueroID != 0)
    {
      EXPECT_EQ(ort.ti->getGebaeudeID().getWert(), bueroID);
    }
    bueroID = ort.ti->getGebaeudeID().getWert();
    if (abgeschnitten)
      schneideWegZumHotelAb();
    EXPECT_EQ(CUrlauber::istFuerKeinenGastErreichbar(*ort.hotel), abgeschnitten);
    EXPECT_TRUE(erreichbarkeit.hatNetz(bueroID));
    if (abgeschnitten)
    {
      CSLSimulation::beenden();
      CUrlauberKartenTakt::setzeFort();
      continue;
    }
    fabrik().recycleGebaeudeKompositum(*ort.ti);
    EXPECT_FALSE(erreichbarkeit.hatNetz(bueroID)) << "the demolished office's walk stays behind";
    EXPECT_EQ(erreichbarkeit.getAnzahlNetze(), 0u);
  }
}

// The way to the hotel is cut while the guest rides the bus to the office: off the bus he finds no
// route, gives the booking up (its bed is free again), finds no other hotel and goes home by the
// bus he came with, instead of standing at the office for good.
TEST_F(UrlauberAufDerKarteTest, AbgeschnittenesHotelGibtSeinBettFrei)
{
  const SFerienort ort = baueFerienort();
  const std::string gastID = landeGast(*ort.hotel);
  ASSERT_FALSE(gastID.empty());
  laufeBisGast(gastID, [](const CUrlauber & u) { return u.istImBus(); }, 200);
  ASSERT_NE(CUrlauber::getObjekt(gastID), nullptr);
  ASSERT_TRUE(CUrlauber::getObjekt(gastID)->istMitDemBusAufDemWegZumEinchecken());
  EXPECT_EQ(ort.hotel->getAuslastung(), 1);
  schneideWegZumHotelAb();

  bool eingecheckt = false;
  const int schritte = laufeBis([&] {
    const CUrlauber * u = CUrlauber::getObjekt(gastID);
    eingecheckt = eingecheckt || (u != nullptr && u->istEingecheckt());
    return u == nullptr;
  }, 8000);
  EXPECT_EQ(CUrlauber::getObjekt(gastID), nullptr) << "still on the island after " << schritte;
  EXPECT_FALSE(eingecheckt);
  EXPECT_EQ(ort.hotel->getAuslastung(), 0);
}

// While the guest is in the snack bar, the footpath to the ice-cream parlour is cut. Leaving, he can
// only draw the parlour (the snack bar he leaves is not drawn), finds no way there, black-lists it
// and draws the snack bar, at whose door he stands: he goes in again, as the missing way to the
// parlour says nothing about the snack bar, and stays until his vacation is over.
TEST_F(UrlauberAufDerKarteTest, UnerreichbareAttraktionWirdGemieden)
{
  const SFerienort ort = baueFerienort();
  const std::string gastID = landeGast(*ort.hotel);
  ASSERT_FALSE(gastID.empty());
  const auto imImbiss = [](const CUrlauber & u) {
    const IGebaeude * ziel = u.getAktuellesZielGebaeude();
    return u.getZustand() == &UZInDerAttraktion::getInstanz() && u.getSchwarzeListenLaenge() == 0 && ziel != nullptr &&
           ziel->getGebaeudeTyp().getName() == "Imbissbude";
  };
  int schritte = laufeBisGast(gastID, imImbiss, 5000);
  ASSERT_NE(CUrlauber::getObjekt(gastID), nullptr);
  ASSERT_TRUE(imImbiss(*CUrlauber::getObjekt(gastID))) << schritte;
  {
    const CMapIterator feld(&map(), feldIm(mEcke, 0, 9));
    const CFeldErweitert vorher(feld);
    map().getFeld(feld.getKoordinate())->getStrasse().abreissen();
    CBefehlsHilfe::meldeStrassenAbgerissen(&map(), {CMapVeraenderung(feld, vorher)});
  }
  CUrlauber::getObjekt(gastID)->setzeUrlaubsDauer(1500);
  const std::uint32_t ende = CUrlauber::getObjekt(gastID)->getUrlaubsEnde();

  std::set<std::string> ohneWeg;
  std::uint32_t ausgecheckt = 0;
  schritte = laufeBis([&] {
    const CUrlauber * u = CUrlauber::getObjekt(gastID);
    if (u == nullptr)
      return true;
    if (u->istWartendWeilWegNichtGefunden() && u->getAktuellesZielGebaeude() != nullptr)
      ohneWeg.insert(u->getAktuellesZielGebaeude()->getGebaeudeTyp().getName());
    ausgecheckt = simulation().getZeitInSchritten();
    return !u->istEingecheckt();
  }, 10000);
  EXPECT_EQ(ohneWeg, std::set<std::string>{"Eisdiele"});
  EXPECT_GE(ausgecheckt, ende) << "left " << (ende - ausgecheckt) << " steps early, after " << schritte;
}

// The word a place off the guests' network gets names what lies beside it: a building's entrance
// is a node on the guests' graph but no footpath, so a place beside only a building is told that
// no footpath leads there, not that a footpath misses the office's network.
TEST_F(UrlauberAufDerKarteTest, PlatzOhneAnschlussNenntWasDanebenLiegt)
{
  baueFerienort();
  legeReihe(mEcke, -6, 4, 8, 4); // a footpath that joins nothing
  const std::string keinWeg = "Kein Fu\xDFweg f\xFChrt an diesen Platz";
  const struct
  {
    const char * was;
    int no, so;
    std::optional<std::string> wort; // none: guests reach the place
  } faelle[] = {
    {"beside the office's footpath", -1, 6, std::nullopt},
    {"beside a footpath that joins nothing", -5, 6,
     std::string("Der Fu\xDFweg hier ist nicht mit dem Wegenetz Ihres B\xFCros verbunden")},
    {"beside only the ice parlour's entrance", 2, 10, keinWeg},
    {"beside only the hotel's entrance", 4, 5, keinWeg},
    {"beside nothing", -10, 20, keinWeg},
  };
  const CGebaeudeTyp & imbiss = fabrik().getPrototyp("Imbissbude");
  for (const auto & fall : faelle)
  {
    const CBauFlaeche platz(&map(), feldIm(mEcke, fall.no, fall.so), imbiss);
    const std::optional<bool> erreichbar = CUrlauber::istBauplatzFuerGaesteErreichbar(nullptr, platz);
    ASSERT_TRUE(erreichbar.has_value()) << fall.was;
    EXPECT_EQ(*erreichbar, !fall.wort.has_value()) << fall.was;
    const char * grund = CUrlauber::warumBauplatzUnerreichbar(nullptr, platz, nullptr);
    EXPECT_EQ(grund != nullptr ? std::optional<std::string>(grund) : std::nullopt, fall.wort) << fall.was;
  }
}

// A checked-in guest handed back to his factory, as the path system does with those on an edge it
// removes (an earthquake took the building whose door he walked to): his bed is free again.
TEST_F(UrlauberAufDerKarteTest, WeggenommenerGastGibtSeinBettFrei)
{
  const SFerienort ort = baueFerienort();
  const std::string gastID = landeGast(*ort.hotel);
  ASSERT_FALSE(gastID.empty());
  laufeBisGast(gastID, [](const CUrlauber & u) { return u.istEingecheckt(); }, 5000);
  CUrlauber * gast = CUrlauber::getObjekt(gastID);
  ASSERT_NE(gast, nullptr);
  ASSERT_TRUE(gast->istEingecheckt());
  EXPECT_EQ(ort.hotel->getAuslastung(), 1);
  gast->getMobilFabrik().recycle(*gast);
  EXPECT_EQ(CUrlauber::getObjekt(gastID), nullptr);
  EXPECT_EQ(ort.hotel->getAuslastung(), 0);
  laufeBis([] { return false; }, 100);
  EXPECT_EQ(ort.hotel->getAuslastung(), 0);
}

// The office a bus takes guests to goes while they wait in it at the airport or ride it, by every
// way a building goes. The bus keeps them and takes them to the other office where one stands, else
// back to the airport; there they get off one by one and go on as guests do (to their hotel, or home
// when they cannot reach it). Nobody is left on board or counted twice, and the game saves and loads
// on the way and after.
TEST_F(UrlauberAufDerKarteTest, BusDessenZielGehtBringtSeineFahrgaesteWeiter)
{
  const auto fahrgaesteVon = [](const CBus * bus)
  {
    std::vector<std::string> ids;
    for (const CUrlauber * u : CSLSimulation::getSimulation().getWegeSystem().getUrlauberFabrik().getProduktListe())
      if (u->getBus() == bus)
        ids.push_back(u->getObjektID());
    return ids;
  };
  const auto speichernUndLaden = [this]
  {
    const std::string datei = (mWurzel.pfad() / "bus.sav").string();
    ASSERT_TRUE(CSLSimulation::speichereSpielstandUnter(datei)) << CSLSimulation::getLetzterSpeicherFehler();
    ASSERT_TRUE(CSLSimulation::ladeSpielstandVon(datei));
  };
  // Every hotel holds as many guests as name it as theirs.
  const auto jederEinmalGebucht = [this]
  {
    for (CGebaeude * kern : fabrik().getProduktListe())
    {
      const IGebaeude & haus = kern->getKompositum();
      if (!haus.getGebaeudeTyp().istHotel())
        continue;
      int gebucht = 0;
      for (const CUrlauber * u : simulation().getWegeSystem().getUrlauberFabrik().getProduktListe())
        gebucht += u->getHotel() == &haus ? 1 : 0;
      if (haus.getAuslastung() != gebucht)
        return false;
    }
    return true;
  };
  for (const SAbrissWeg & weg : abrissWege())
    for (const bool zweitesBuero : {true, false})
      for (const bool unterwegs : {true, false})
      {
        SCOPED_TRACE(std::string(weg.name) + (zweitesBuero ? ", a second office" : ", the only office") +
                     (unterwegs ? ", on the road" : ", boarding at the airport"));
        const SFerienort ort = baueFerienort();
        IGebaeude * zweites = zweitesBuero ? &stelleAuf("FeriantenInformation", feldIm(mEcke, 1, -1)) : nullptr;
        if (zweites != nullptr)
        {
          ASSERT_NE(zweites->getZugangsKnoten("UrlauberZugang"), nullptr);
          ASSERT_NE(zweites->getZugangsKnoten("KfzZugang"), nullptr);
        }
        const std::vector<std::string> gaeste = landeGaeste(*ort.hotel, 3);
        ASSERT_EQ(gaeste.size(), 3u);
        CBus * bus = nullptr;
        const auto gefunden = [&]
        {
          for (CBus * b : CBus::getListe())
            if (!b->istLeer() && (unterwegs ? !b->wartetAufEinsteigendeFahrgaeste() && !b->wartetAmZiel()
                                            : b->wartetAufEinsteigendeFahrgaeste()))
              bus = b;
          return bus != nullptr;
        };
        laufeBis(gefunden, 3000);
        ASSERT_NE(bus, nullptr);
        IGebaeude * ziel = bus->getZielGebaeude();
        ASSERT_NE(ziel, nullptr);
        ASSERT_TRUE(ziel->getGebaeudeTyp().istFeriantenInformation());
        const std::vector<std::string> fahrgaeste = fahrgaesteVon(bus);
        ASSERT_EQ(static_cast<int>(fahrgaeste.size()), bus->getAnzahlFahrgaeste());
        const std::string anderesZiel = zweites == nullptr ? ort.flughafen->getGebaeudeID().getText()
                                        : ziel == ort.ti  ? zweites->getGebaeudeID().getText()
                                                          : ort.ti->getGebaeudeID().getText();

        weg.reisseAb(map(), fabrik(), *ziel);
        ASSERT_EQ(CBus::getListe().size(), 1u) << "the bus stays";
        bus = CBus::getListe().front();
        const auto zielVon = [](const CBus * b)
        { return b->getZielGebaeude() != nullptr ? b->getZielGebaeude()->getGebaeudeID().getText() : std::string("-"); };
        EXPECT_EQ(zielVon(bus), anderesZiel);
        EXPECT_EQ(fahrgaesteVon(bus), fahrgaeste);
        EXPECT_EQ(bus->getAnzahlFahrgaeste(), static_cast<int>(fahrgaeste.size()));
        speichernUndLaden();
        ASSERT_EQ(CBus::getListe().size(), 1u) << "after loading";
        EXPECT_EQ(zielVon(CBus::getListe().front()), anderesZiel);
        EXPECT_EQ(fahrgaesteVon(CBus::getListe().front()), fahrgaeste);

        // Off the bus, each one where a guest can be; the bus goes once it is empty.
        const auto abgestiegen = [&]
        {
          for (const std::string & id : fahrgaeste)
            if (const CUrlauber * u = CUrlauber::getObjekt(id); u != nullptr && u->istImBus())
              return false;
          return true;
        };
        const int schritte = laufeBis([&] { return abgestiegen() && CBus::getListe().empty(); }, 6000);
        EXPECT_TRUE(abgestiegen()) << "still on board after " << schritte;
        EXPECT_TRUE(CBus::getListe().empty()) << "the empty bus goes";
        for (const CUrlauber * u : simulation().getWegeSystem().getUrlauberFabrik().getProduktListe())
        {
          EXPECT_EQ(u->getBus(), nullptr) << u->getObjektID();
          EXPECT_TRUE(u->hatAufenthaltsort()) << u->getObjektID();
        }
        EXPECT_TRUE(jederEinmalGebucht()) << "each guest counted once";
        // None of them stands about for good: each reaches his hotel, or gives up and flies home.
        const auto angekommenOderFort = [&]
        {
          for (const std::string & id : fahrgaeste)
            if (const CUrlauber * u = CUrlauber::getObjekt(id); u != nullptr && !u->istEingecheckt())
              return false;
          return true;
        };
        const int weiter = laufeBis(angekommenOderFort, 8000);
        EXPECT_TRUE(angekommenOderFort()) << "after " << weiter;
        speichernUndLaden();
        laufeBis([] { return false; }, 200);
        EXPECT_TRUE(jederEinmalGebucht()) << "after loading";
        CSLSimulation::beenden();
        CSimulation::getSpielZeit().reset();
        CUrlauberKartenTakt::setzeFort();
      }
}

// No road leads from the airport to the office the guests' bus heads for: none was ever laid there,
// or it was torn down while they boarded or rode. The bus takes them to the owner's other office
// where a road leads, and they walk on from there as from their own stop; with no such office it
// brings them back to the airport, where they give their booking up and fly home. Nobody stays on
// board or about, each bed is counted for the guest who holds it, and the game saves and loads on
// the way.
TEST_F(UrlauberAufDerKarteTest, BusOhneStrasseZumBueroLaesstNiemandenSitzen)
{
  enum class EWann
  {
    VorDerLandung,
    BeimEinsteigen,
    Unterwegs
  };
  struct SFall
  {
    const char * name;
    EWann wann;
    bool zweitesBuero;
  };
  const SFall faelle[] = {
    {"never a road, the only office", EWann::VorDerLandung, false},
    {"never a road, a second office", EWann::VorDerLandung, true},
    {"cut while boarding, the only office", EWann::BeimEinsteigen, false},
    {"cut while boarding, a second office", EWann::BeimEinsteigen, true},
    {"cut on the road, the only office", EWann::Unterwegs, false},
    {"cut on the road, a second office", EWann::Unterwegs, true},
  };
  const auto fahrgaeste = []
  {
    std::vector<std::string> ids;
    for (const CUrlauber * u : CSLSimulation::getSimulation().getWegeSystem().getUrlauberFabrik().getProduktListe())
      if (u->istImBus())
        ids.push_back(u->getObjektID());
    return ids;
  };
  const auto jederEinmalGebucht = [this](const IGebaeude & hotel)
  {
    int gebucht = 0;
    for (const CUrlauber * u : simulation().getWegeSystem().getUrlauberFabrik().getProduktListe())
      gebucht += u->getHotel() == &hotel ? 1 : 0;
    return hotel.getAuslastung() == gebucht;
  };
  // Along the road, counted as the fixture lays it (south-east from the corner): where a building's
  // car access lies.
  const auto reihe = [this](const IGebaeude & haus)
  {
    const CWegeKnoten * zufahrt = haus.getZugangsKnoten("KfzZugang");
    EXPECT_NE(zufahrt, nullptr) << haus.getName();
    const CKoordinate feld = zufahrt != nullptr ? zufahrt->getFeldKoordinate() : mEcke;
    return (feld.getSpalte() - mEcke.getSpalte() + feld.getZeile() - mEcke.getZeile()) / 2;
  };
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.name);
    const SFerienort ort = baueFerienort();
    // The second office stands by the airport's end of the road, apart from the first and its
    // footpath (which a car may take between two doors).
    IGebaeude * zweites = nullptr;
    if (fall.zweitesBuero)
    {
      zweites = &stelleAuf("FeriantenInformation", feldIm(mEcke, 1, -3));
      ASSERT_NE(zweites->getZugangsKnoten("UrlauberZugang"), nullptr);
    }
    // The road is cut next to the first office's access, so that the airport's end still reaches
    // the second.
    const int luecke = reihe(*ort.ti) - 1;
    ASSERT_GT(luecke, reihe(*ort.flughafen));
    if (zweites != nullptr)
    {
      ASSERT_LT(reihe(*zweites), luecke);
    }
    const auto schneideStrasse = [&]
    {
      const CMapIterator feld(&map(), feldIm(mEcke, 3, luecke));
      const CFeldErweitert vorher(feld);
      map().getFeld(feld.getKoordinate())->getStrasse().abreissen();
      CBefehlsHilfe::meldeStrassenAbgerissen(&map(), {CMapVeraenderung(feld, vorher)});
    };
    if (fall.wann == EWann::VorDerLandung)
      schneideStrasse();

    const std::vector<std::string> gaeste = landeGaeste(*ort.hotel, 3);
    ASSERT_EQ(gaeste.size(), 3u);
    const auto busDa = [&]
    {
      for (const CBus * b : CBus::getListe())
        if (!b->istLeer() && (fall.wann == EWann::Unterwegs ? !b->wartetAufEinsteigendeFahrgaeste() && !b->wartetAmZiel()
                                                            : b->wartetAufEinsteigendeFahrgaeste()))
          return true;
      return false;
    };
    laufeBis(busDa, 3000);
    ASSERT_TRUE(busDa());
    ASSERT_EQ(CBus::getListe().front()->getZielGebaeude(), ort.ti);
    if (fall.wann != EWann::VorDerLandung)
      schneideStrasse();
    const std::vector<std::string> anBord = fahrgaeste();
    ASSERT_FALSE(anBord.empty());

    // Once the bus knows that no road leads there, the game saves and loads with the guests on board.
    const std::string zielVorher = ort.ti->getGebaeudeID().getText();
    const auto umgeleitet = [&]
    {
      const CBus * b = CBus::getListe().empty() ? nullptr : CBus::getListe().front();
      return b == nullptr || b->wartetAmZiel() || b->getZielGebaeude() == nullptr ||
             b->getZielGebaeude()->getGebaeudeTyp().istFlughafen() || b->getZielGebaeude()->getGebaeudeID().getText() != zielVorher;
    };
    laufeBis(umgeleitet, 1000);
    ASSERT_TRUE(umgeleitet()) << "the bus still heads for the office no road leads to";
    if (!CBus::getListe().empty())
    {
      const IGebaeude * neu = CBus::getListe().front()->getZielGebaeude();
      EXPECT_EQ(neu != nullptr ? neu->getGebaeudeID().getText() : "-",
                (zweites != nullptr ? zweites : ort.flughafen)->getGebaeudeID().getText());
    }
    {
      const std::string datei = (mWurzel.pfad() / "bus.sav").string();
      ASSERT_TRUE(CSLSimulation::speichereSpielstandUnter(datei)) << CSLSimulation::getLetzterSpeicherFehler();
      ASSERT_TRUE(CSLSimulation::ladeSpielstandVon(datei));
    }
    IGebaeude * hotel = nullptr;
    for (CGebaeude * kern : fabrik().getProduktListe())
      if (kern->getKompositum().getGebaeudeTyp().istHotel())
        hotel = &kern->getKompositum();
    ASSERT_NE(hotel, nullptr);

    const int schritte = laufeBis([&] { return fahrgaeste().empty() && CBus::getListe().empty(); }, 6000);
    EXPECT_TRUE(fahrgaeste().empty()) << "still on board after " << schritte;
    EXPECT_TRUE(CBus::getListe().empty()) << "the empty bus goes";
    EXPECT_TRUE(jederEinmalGebucht(*hotel));
    // From the airport each one flies home; from the other office, whence no path leads to the
    // hotel, he gives it up and flies home too: none is left standing about.
    const auto amZiel = [&]
    {
      for (const std::string & id : gaeste)
        if (CUrlauber::getObjekt(id) != nullptr)
          return false;
      return true;
    };
    const int weiter = laufeBis(amZiel, 8000);
    EXPECT_TRUE(amZiel()) << "after " << weiter;
    EXPECT_TRUE(jederEinmalGebucht(*hotel));
    EXPECT_EQ(hotel->getAuslastung(), 0);
    CSLSimulation::beenden();
    CSimulation::getSpielZeit().reset();
    CUrlauberKartenTakt::setzeFort();
  }
}

// The car of a riding bus goes, as the path system hands back whatever stands on a road torn down
// under it: the bus forgets it, its passengers get off at the office and walk to their hotel, and
// the empty bus goes; nothing asks the car that is gone.
TEST_F(UrlauberAufDerKarteTest, BusOhneWagenLaesstSeineFahrgaesteAmZielAussteigen)
{
  const SFerienort ort = baueFerienort();
  const std::vector<std::string> gaeste = landeGaeste(*ort.hotel, 3);
  ASSERT_EQ(gaeste.size(), 3u);
  CBus * bus = nullptr;
  laufeBis([&] {
    for (CBus * b : CBus::getListe())
      if (!b->istLeer() && !b->wartetAufEinsteigendeFahrgaeste() && !b->wartetAmZiel())
        bus = b;
    return bus != nullptr;
  }, 3000);
  ASSERT_NE(bus, nullptr);
  CKFZ * kfz = bus->getKFZ();
  ASSERT_NE(kfz, nullptr);
  kfz->getMobilFabrik().recycle(*kfz);
  EXPECT_EQ(bus->getKFZ(), nullptr);
  const auto imBus = [&]
  {
    for (const std::string & id : gaeste)
      if (const CUrlauber * u = CUrlauber::getObjekt(id); u != nullptr && u->istImBus())
        return true;
    return false;
  };
  const int schritte = laufeBis([&] { return !imBus() && CBus::getListe().empty(); }, 3000);
  EXPECT_FALSE(imBus()) << "still on board after " << schritte;
  EXPECT_TRUE(CBus::getListe().empty());
  const std::string datei = (mWurzel.pfad() / "ohne_wagen.sav").string();
  ASSERT_TRUE(CSLSimulation::speichereSpielstandUnter(datei)) << CSLSimulation::getLetzterSpeicherFehler();
  ASSERT_TRUE(CSLSimulation::ladeSpielstandVon(datei));
  const auto eingecheckt = [&]
  {
    for (const std::string & id : gaeste)
      if (const CUrlauber * u = CUrlauber::getObjekt(id); u == nullptr || !u->istEingecheckt())
        return false;
    return true;
  };
  laufeBis(eingecheckt, 5000);
  EXPECT_TRUE(eingecheckt());
}
