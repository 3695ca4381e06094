// A builder in a running game over a copy of the shipped data: hired at the airport, he is ordered
// by command text to build a beach hotel beside a footpath inside his player's information office's
// catchment area. He walks there, works the site walk by walk (the builders' block saved and read
// back in the middle of it), leaves, and the hotel stands with reputation 0, paid once at the order.
// Then an area demolition hands the hotel to him: he works inside it for its stay time, it becomes a
// demolition site, and he removes that site when its countdown is over.

#include "foundation/CEreignisVerbindung1.h"
#include "foundation/CEreignisVerbindung2.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/tests/GebaeudeZugangTestHilfen.h"
#include "simulation/commands/CSimulationsBefehlAngestelltenEinstellen.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautHaus.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterReisstFlaecheAb.h"
#include "simulation/commands/tests/BefehlsTestHilfen.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/map/CAbrissstelle.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/paths/CWegeKnoten.h"
#include "simulation/players/ASpieler.h"
#include "simulation/staff/ABauarbeiterZustand.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "simulation/staff/tests/BauarbeiterTestHilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>


using BauarbeiterAufDerKarteTest = ABauarbeiterSpielTest;

TEST_F(BauarbeiterAufDerKarteTest, BautHotelUndReisstEsWiederAb)
{
  baueWelt();
  const CKoordinate anker = hotelAnker();
  const CGebaeudeTyp & hotel = fabrik().getPrototyp("Strandhotel");
  const int bauPreis = hotel.getBauPreis();
  const std::uint32_t aufenthalt = hotel.getAufenthaltszeit();
  CBauarbeiterBuch buch;
  int vorher = 0;
  {
    ISpieler & spieler = ersterSpieler();
    ASSERT_EQ(spieler.getFeriantenInformationenListe().size(), 1u);
    CTestBefehlsVermittlerSchleife vermittler(&spieler);
    CSimulationsBefehlAngestelltenEinstellen(&spieler, "Bauarbeiter").schickeAb();
    ASSERT_EQ(spieler.getAngestelltenPool()->getAnzahlBauarbeiter(), 1);
    CBauarbeiter & bauarbeiter = *spieler.getAngestelltenPool()->getBauarbeiter().front();
    EXPECT_TRUE(bauarbeiter.istAmWarten());

    vorher = spieler.getKonto().getSaldo();
    CSimulationsBefehlBauarbeiterBautHaus befehl(bauarbeiter, anker, hotel);
    ASSERT_TRUE(befehl.istAusfuehrbar()) << ASimulationsBefehl::mFehlerMeldung;
    befehl.schickeAb();
    ASSERT_EQ(CBaustelle::getAnzahlBaustellen(), 1);
    CBaustelle & baustelle = *CBaustelle::getBaustellenListe().front();
    EXPECT_EQ(spieler.getKonto().getSaldo(), vorher - bauPreis) << "paid in full at the order";
    EXPECT_TRUE(bauarbeiter.istAufDemWegZumGebaeudeBauen());
    EXPECT_EQ(&bauarbeiter.getBaustelle(), &baustelle);
    EXPECT_EQ(bauarbeiter.getAktionsBildDateiName(), "Strandhotel");
    ASSERT_TRUE(map().getFeld(anker)->getGebaeude().istBaustelle());

    const int hinweg = laufeBis([&] { return bauarbeiter.istAmGebaeudeBauen(); });
    ASSERT_TRUE(bauarbeiter.istAmGebaeudeBauen()) << "after " << hinweg << " steps";
    EXPECT_TRUE(bauarbeiter.istArbeitend());
    EXPECT_FALSE(baustelle.liegtBrach());
    laufeBis([&] { return baustelle.getFortschritt() >= 30; });
  }

  // Saved and read back in the middle of the work: the same game text, and the work goes on.
  const std::string datei = (mWurzel.pfad() / "benutzer" / "bauarbeiter.sav").string();
  ASSERT_TRUE(CSLSimulation::speichereSpielstandUnter(datei));
  std::ostringstream bloeckeVorher;
  bloeckeVorher << wege().getBauarbeiterFabrik();
  ASSERT_TRUE(CSLSimulation::ladeSpielstandVon(datei));
  CSLSimulation::pausiere(false); // a game read back waits for its player
  std::ostringstream bloeckeNachher;
  bloeckeNachher << wege().getBauarbeiterFabrik();
  EXPECT_EQ(bloeckeNachher.str(), bloeckeVorher.str());
  EXPECT_EQ(bloeckeVorher.str().rfind("Bauarbeiter {", 0), 0u);
  EXPECT_NE(bloeckeVorher.str().find("\"Gebaeude Bauen\""), std::string::npos);
  ISpieler & spieler = ersterSpieler();
  ASSERT_EQ(spieler.getAngestelltenPool()->getAnzahlBauarbeiter(), 1);
  CBauarbeiter & geladen = *spieler.getAngestelltenPool()->getBauarbeiter().front();
  ASSERT_EQ(CBaustelle::getAnzahlBaustellen(), 1);
  CBaustelle & baustelle = *CBaustelle::getBaustellenListe().front();
  EXPECT_TRUE(geladen.istAmGebaeudeBauen());
  ASSERT_TRUE(geladen.hatBaustelle());
  EXPECT_EQ(&geladen.getBaustelle(), &baustelle);
  EXPECT_EQ(geladen.getAktionsBildDateiName(), "Strandhotel");

  const int arbeit = laufeBis([&] { return geladen.istAmWarten() && !map().getFeld(anker)->getGebaeude().istBaustelle(); });
  ASSERT_TRUE(geladen.istAmWarten()) << "after " << arbeit << " steps in " << geladen.getZustandsBeschreibung();
  const IGebaeude & fertig = map().getFeld(anker)->getGebaeude();
  EXPECT_EQ(fertig.getGebaeudeTyp().getName(), "Strandhotel");
  EXPECT_EQ(fertig.getBesitzer(), &spieler);
  EXPECT_FLOAT_EQ(fertig.getRuf(), 0.0f);
  EXPECT_EQ(CBaustelle::getAnzahlBaustellen(), 0);
  EXPECT_EQ(spieler.getKonto().getSaldo(), vorher - bauPreis) << "nothing more paid while building";
  // Each walk along the work edge took the same number of steps off the site.
  ASSERT_GE(buch.mRestSchritte.size(), 3u);
  std::vector<int> abzuege;
  for (std::size_t i = 1; i < buch.mRestSchritte.size(); ++i)
    if (buch.mRestSchritte[i - 1] > 0 && buch.mRestSchritte[i] > 0 && buch.mRestSchritte[i] < buch.mRestSchritte[i - 1])
      abzuege.push_back(buch.mRestSchritte[i - 1] - buch.mRestSchritte[i]);
  ASSERT_FALSE(abzuege.empty());
  for (int abzug : abzuege)
    EXPECT_EQ(abzug, abzuege.front());
  EXPECT_EQ(buch.mFortschritte.back(), 100);
  for (const char * zustand : {"Auf dem Weg zum Gebaeude Bauen", "Gebaeude Bauen", "Auf dem Weg vom Gebaeude Bauen"})
    EXPECT_NE(std::find(buch.mZustaende.begin(), buch.mZustaende.end(), zustand), buch.mZustaende.end()) << zustand;

  // The area demolition of one of the hotel's fields hands the hotel to the builder.
  buch.mZustaende.clear();
  buch.mFortschritte.clear();
  const int vorAbriss = spieler.getKonto().getSaldo();
  {
    CTestBefehlsVermittlerSchleife vermittler(&spieler);
    CBauFlaeche feld(&map(), CKoordinate(16, 14), 1, 1);
    CSimulationsBefehlBauarbeiterReisstFlaecheAb(geladen, feld).schickeAb();
  }
  EXPECT_TRUE(geladen.istAufDemWegZumGebaeudeAbreissen());
  laufeBis([&] { return geladen.istAmGebaeudeAbreissen(); });
  ASSERT_TRUE(geladen.istAmGebaeudeAbreissen());
  EXPECT_TRUE(map().getFeld(anker)->getGebaeude().istStillgelegt()) << "shut down while he works inside";
  EXPECT_LE(geladen.getAbrissEnde(), simulation().getZeitInSchritten() + aufenthalt);
  EXPECT_GE(geladen.getAbrissEnde() + 1, simulation().getZeitInSchritten() + aufenthalt);

  laufeBis([&] { return geladen.istAufDemWegVomGebaeudeAbreissen(); });
  ASSERT_TRUE(geladen.istAufDemWegVomGebaeudeAbreissen());
  ASSERT_TRUE(geladen.hatAbrissstelle());
  EXPECT_TRUE(map().getFeld(anker)->getGebaeude().getGebaeudeTyp().istAbrissstelle());
  EXPECT_EQ(map().getFeld(anker)->getGebaeude().getBesitzer(), &spieler);
  EXPECT_FALSE(geladen.kannAktionAbbrechen());

  // Saved while the demolition site counts down, the builder reads back holding it.
  ASSERT_TRUE(CSLSimulation::speichereSpielstandUnter(datei));
  ASSERT_TRUE(CSLSimulation::ladeSpielstandVon(datei));
  CSLSimulation::pausiere(false);
  ASSERT_EQ(CAbrissstelle::getAnzahlAbrissstellen(), 1);
  CBauarbeiter & wartend = *ersterSpieler().getAngestelltenPool()->getBauarbeiter().front();
  EXPECT_TRUE(wartend.istAufDemWegVomGebaeudeAbreissen());
  ASSERT_TRUE(wartend.hatAbrissstelle());
  EXPECT_EQ(&wartend.getAbrissstelle().getAbrissGebaeude(), &map().getFeld(anker)->getGebaeude());

  laufeBis([&] { return wartend.istAmWarten(); });
  ASSERT_TRUE(wartend.istAmWarten());
  EXPECT_TRUE(map().getFeld(anker)->hatKeinGebaeude());
  EXPECT_EQ(CAbrissstelle::getAnzahlAbrissstellen(), 0);
  EXPECT_EQ(ersterSpieler().getKonto().getSaldo(), vorAbriss) << "demolition is free";
  // Demolition reports 100 when it begins, then the share of the stay time gone by.
  ASSERT_FALSE(buch.mFortschritte.empty());
  EXPECT_EQ(buch.mFortschritte.front(), 100);
  for (int fortschritt : buch.mFortschritte)
    EXPECT_TRUE(fortschritt >= 0 && fortschritt <= 100) << fortschritt;
  EXPECT_EQ(buch.mZustaende, (std::vector<std::string>{"Auf dem Weg zum Gebaeude Abreissen", "Gebaeude Abreissen",
                                                        "Auf dem Weg vom Gebaeude Abreissen", "Warten"}));
}

// A footpath that is not joined to the builder's network: a site beside it is refused with the
// reason, for a builder standing on that piece of path the connected site is refused too, and a
// builder cut off from his site on the way says so until a way is found again.
TEST_F(BauarbeiterAufDerKarteTest, BaustelleOhneWegWirdAbgelehntOderGemeldet)
{
  baueWelt();
  // Three fields of footpath that touch nothing else.
  legeWeg(CKoordinate(28, 4), 4, 0x2);
  legeWeg(CKoordinate(29, 5), 4, 0xA);
  legeWeg(CKoordinate(30, 6), 4, 0x8);
  const CGebaeudeTyp & hotel = fabrik().getPrototyp("Strandhotel");
  CBauarbeiter & amFlughafen = stelleBauarbeiterEin();
  CBauarbeiter & abgeschnitten = stelleBauarbeiterEin();
  abgeschnitten.teleportiereNach(CKoordinate(29, 5));
  ASSERT_TRUE(abgeschnitten.hatAufenthaltsort());
  ASSERT_TRUE(abgeschnitten.getAufenthaltsort().istAufFeldKoordinate(CKoordinate(29, 5)));

  CSimulationsBefehlBauarbeiterBautHaus abgelehnt(abgeschnitten, hotelAnker(), hotel);
  EXPECT_FALSE(abgelehnt.istAusfuehrbar());
  EXPECT_EQ(ASimulationsBefehl::mFehlerMeldung, CSimulationsBefehlBauarbeiterBautHaus::mcNichtErreichbar);

  CBauarbeiterBuch buch;
  CSimulationsBefehlBauarbeiterBautHaus befehl(amFlughafen, hotelAnker(), hotel);
  ASSERT_TRUE(befehl.istAusfuehrbar()) << ASimulationsBefehl::mFehlerMeldung;
  befehl.fuehreAus();
  ASSERT_EQ(CBaustelle::getAnzahlBaustellen(), 1);
  CBaustelle & baustelle = *CBaustelle::getBaustellenListe().front();

  // Carried off to the loose path on his way, he searches in vain and says so, in his window and
  // to the state event the game view listens to.
  CWegeKnoten & flughafen = amFlughafen.getAufenthaltsort();
  amFlughafen.teleportiereNach(CKoordinate(29, 5));
  amFlughafen.geheZuBaustelle(baustelle);
  buch.mZustaende.clear();
  laufeBis([&] { return amFlughafen.findetKeinenWegZurBaustelle(); }, 2000);
  ASSERT_TRUE(amFlughafen.findetKeinenWegZurBaustelle());
  EXPECT_TRUE(amFlughafen.istAufDemWegZumGebaeudeBauen());
  EXPECT_EQ(amFlughafen.getAktionsTextSchluessel().front().getText(), "BaZKeinWegZurBaustelle");
  EXPECT_FALSE(buch.mZustaende.empty());
  EXPECT_TRUE(baustelle.liegtBrach());

  // Back on the network he finds the way again, the text says where he goes, and he builds.
  amFlughafen.teleportiereNach(flughafen);
  amFlughafen.geheZuBaustelle(baustelle);
  const int schritte = laufeBis([&] { return amFlughafen.istAmGebaeudeBauen(); });
  ASSERT_TRUE(amFlughafen.istAmGebaeudeBauen()) << "after " << schritte << " steps";
  EXPECT_FALSE(amFlughafen.findetKeinenWegZurBaustelle());
}

// Water on his field sends a builder on his way to the nearest office of his player, his order
// still held. Wherever that happens on his walk he must set out for the site again from the
// office and build it, never stand there for good under "Geht zur Baustelle".
class BauarbeiterUmgeleitetTest : public ABauarbeiterSpielTest
{
protected:
  void pruefeUmleitungNach(int schritte)
  {
    baueWelt();
    const CGebaeudeTyp & hotel = fabrik().getPrototyp("Strandhotel");
    ISpieler & spieler = ersterSpieler();
    ASSERT_EQ(spieler.getFeriantenInformationenListe().size(), 1u);
    CTestBefehlsVermittlerSchleife vermittler(&spieler);
    CSimulationsBefehlAngestelltenEinstellen(&spieler, "Bauarbeiter").schickeAb();
    CBauarbeiter & bauarbeiter = *spieler.getAngestelltenPool()->getBauarbeiter().front();
    CSimulationsBefehlBauarbeiterBautHaus befehl(bauarbeiter, hotelAnker(), hotel);
    ASSERT_TRUE(befehl.istAusfuehrbar()) << ASimulationsBefehl::mFehlerMeldung;
    befehl.schickeAb();
    laufeBis([] { return false; }, schritte);
    ASSERT_TRUE(bauarbeiter.istAufDemWegZumGebaeudeBauen());
    bauarbeiter.geheZurNaechstenEigenenTIOderWerdeEntlassen();
    const int gelaufen = laufeBis([&] { return bauarbeiter.istAmGebaeudeBauen(); });
    ASSERT_TRUE(bauarbeiter.istAmGebaeudeBauen()) << "still " << bauarbeiter.getZustandsBeschreibung() << " after "
                                                   << gelaufen << " steps";
    laufeBis([&] { return CBaustelle::getAnzahlBaustellen() == 0; }, 60000);
    EXPECT_EQ(CBaustelle::getAnzahlBaustellen(), 0);
    EXPECT_TRUE(map().getFeld(hotelAnker())->getGebaeude().getGebaeudeTyp().istHotel());
  }
};

// At the order, a few steps into his walk, and on the way's middle and last part.
TEST_F(BauarbeiterUmgeleitetTest, BeimAuftrag) { pruefeUmleitungNach(0); }
TEST_F(BauarbeiterUmgeleitetTest, NachDreiSchritten) { pruefeUmleitungNach(3); }
TEST_F(BauarbeiterUmgeleitetTest, UnterWegs) { pruefeUmleitungNach(12); }
TEST_F(BauarbeiterUmgeleitetTest, KurzVorDerBaustelle) { pruefeUmleitungNach(25); }
