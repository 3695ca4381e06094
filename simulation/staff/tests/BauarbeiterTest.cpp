// The builder's states and orders, and the construction and demolition commands, in the running game
// of the builder's test world: state table and text form, the construction check's texts, locks and
// payment, the resume order, a second builder at a busy site, aborts and dismissals, the demolition
// rules and the reaction to a conflict.

#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautGebaeudeWeiter.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautHaus.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterReisstFlaecheAb.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterReisstGebaeudeAb.h"
#include "simulation/commands/CSimulationsBefehlFlaecheAbreissen.h"
#include "simulation/commands/CSimulationsBefehlGebaeudeAbreissen.h"
#include "simulation/commands/CSimulationsBefehlSabotageAbreissen.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/map/CAbrissstelle.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBauFlaecheSpieler.h"
#include "simulation/map/CKonflikt.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/map/CSchleusenVerwaltung.h"
#include "simulation/map/tests/MapTestHilfen.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/players/CDummySpieler.h"
#include "simulation/staff/ABauarbeiterZustand.h"
#include "simulation/staff/tests/BauarbeiterTestHilfen.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace
{
class BauarbeiterTest : public ABauarbeiterSpielTest
{
protected:
  const CGebaeudeTyp & hotel() { return fabrik().getPrototyp("Strandhotel"); }

  // The order built and carried out directly, as the computer player does.
  bool baue(CBauarbeiter & bauarbeiter, const CKoordinate & anker)
  {
    CSimulationsBefehlBauarbeiterBautHaus befehl(bauarbeiter, anker, hotel());
    if (!befehl.istAusfuehrbar())
      return false;
    befehl.fuehreAus();
    return true;
  }

  // The text as a peer would send it, rebuilt for the first player and carried out.
  static void ausText(const ISimulationsBefehl & befehl)
  {
    std::unique_ptr<ISimulationsBefehl> empfangen(ASimulationsBefehl::newNachricht(befehl.getAlsString(), &ersterSpieler()));
    ASSERT_NE(empfangen, nullptr) << befehl.getAlsString();
    empfangen->fuehreAus();
  }
};
} // namespace

TEST(BauarbeiterZustandTest, NamenAbbruchUndTextform)
{
  struct SZeile
  {
    const char * mName;
    bool mAbbrechbar;
  };
  const SZeile tabelle[] = {
    {"Warten", false},
    {"Auf Dem Weg Zum Warten", true},
    {"Auf dem Weg zum Gebaeude Bauen", true},
    {"Gebaeude Bauen", true},
    {"Auf dem Weg vom Gebaeude Bauen", false},
    {"Auf dem Weg zum Gebaeude Abreissen", true},
    {"Gebaeude Abreissen", true},
    {"Auf dem Weg vom Gebaeude Abreissen", false},
    {"Entlassen", true},
  };
  for (const SZeile & zeile : tabelle)
  {
    SCOPED_TRACE(zeile.mName);
    ABauarbeiterZustand * zustand = ABauarbeiterZustand::getZustand(zeile.mName);
    ASSERT_NE(zustand, nullptr);
    EXPECT_EQ(zustand->getName(), zeile.mName);
    EXPECT_EQ(zustand->kannAktionAbbrechen(), zeile.mAbbrechbar);
    const int wahr = zustand->istAufDemWegZumWarten() + zustand->istAmWarten() + zustand->istAufDemWegZumGebaeudeBauen() +
                     zustand->istAufDemWegVomGebaeudeBauen() + zustand->istAufDemWegZumGebaeudeAbreissen() +
                     zustand->istAufDemWegVomGebaeudeAbreissen() + zustand->istAmGebaeudeBauen() +
                     zustand->istAmGebaeudeAbreissen() + zustand->istEntlassen();
    EXPECT_EQ(wahr, 1);
    std::ostringstream aus;
    aus << zustand;
    EXPECT_EQ(aus.str(), std::string("\"") + zeile.mName + "\"");
    std::istringstream ein(aus.str());
    ABauarbeiterZustand * gelesen = nullptr;
    ein >> gelesen;
    EXPECT_EQ(gelesen, zustand);
  }
  std::istringstream fremd("\"Bearbeite Job\"");
  ABauarbeiterZustand * gelesen = &CBaZWarten::getInstanz();
  fremd >> gelesen;
  EXPECT_EQ(gelesen, nullptr) << "another kind's state is no builder state";
}

// The check's texts come back to the one who asks, with the builder they concern; whatever an
// earlier check left does not stand for them, and a builder without employer is refused without one.
TEST_F(BauarbeiterTest, BauPruefungFehlerTexte)
{
  baueWelt();
  CBauarbeiter & bauarbeiter = stelleBauarbeiterEin();
  struct SFall
  {
    CKoordinate mAnker;
    const char * mText;
  };
  const SFall faelle[] = {
    {CKoordinate(15, 13), ""},
    {CKoordinate(13, 13), "Strasse oder Fussweg ist im Weg"},
    {CKoordinate(30, 10), "Nicht im Einzugsgebiet einer Ferianteninformation"},
  };
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.mText);
    ASimulationsBefehl::mFehlerMeldung = "alt";
    CSimulationsBefehlBauarbeiterBautHaus befehl(bauarbeiter, fall.mAnker, hotel());
    ASimulationsBefehl::SAblehnung warum;
    EXPECT_EQ(ASimulationsBefehl::pruefe([&] { return befehl.istAusfuehrbar(); }, warum), std::string(fall.mText).empty());
    EXPECT_EQ(warum.grund, fall.mText);
    EXPECT_EQ(warum.wer, std::string(fall.mText).empty() ? nullptr : &bauarbeiter);
  }
  {
    // Away from every footpath the type's own message names the missing connection.
    CSimulationsBefehlBauarbeiterBautHaus befehl(bauarbeiter, CKoordinate(10, 20), hotel());
    EXPECT_FALSE(befehl.istAusfuehrbar());
    EXPECT_EQ(ASimulationsBefehl::mFehlerMeldung, hotel().getWegAnschlussFehlermeldung());
  }
  bauarbeiter.entferneAusPool();
  ASimulationsBefehl::mFehlerMeldung = "alt";
  CSimulationsBefehlBauarbeiterBautHaus ohneArbeitgeber(bauarbeiter, hotelAnker(), hotel());
  ASimulationsBefehl::SAblehnung warum;
  EXPECT_FALSE(ASimulationsBefehl::pruefe([&] { return ohneArbeitgeber.istAusfuehrbar(); }, warum));
  EXPECT_EQ(warum.grund, "");
  ASimulationsBefehl::mFehlerMeldung.clear();
}

// Carried out, the order charges the price once, puts a lock on each footpath field beside the
// building, lays the site with the player as owner and sends the builder.
TEST_F(BauarbeiterTest, BauauftragSchleusenPreisUndBaustelle)
{
  baueWelt();
  CBauarbeiter & bauarbeiter = stelleBauarbeiterEin();
  const int vorher = ersterSpieler().getKonto().getSaldo();
  ASSERT_TRUE(baue(bauarbeiter, hotelAnker())) << ASimulationsBefehl::mFehlerMeldung;
  EXPECT_EQ(ersterSpieler().getKonto().getSaldo(), vorher - hotel().getBauPreis());
  CSchleusenVerwaltung & schleusen = mpManager->getSchleusenVerwaltung();
  int mitSchleuse = 0;
  for (int x = 12; x <= 19; ++x)
    mitSchleuse += schleusen.hatSchleuse(CKoordinate(x, x));
  EXPECT_GE(mitSchleuse, 2) << "each footpath field beside the hotel";
  ASSERT_EQ(CBaustelle::getAnzahlBaustellen(), 1);
  const CBaustelle & baustelle = *CBaustelle::getBaustellenListe().front();
  EXPECT_EQ(baustelle.getBesitzer(), &ersterSpieler());
  EXPECT_EQ(baustelle.getGebaeudeTyp(), &hotel());
  EXPECT_TRUE(bauarbeiter.istAufDemWegZumGebaeudeBauen());
  EXPECT_FALSE(baue(bauarbeiter, hotelAnker())) << "the site stands in the way now";
  EXPECT_EQ(ersterSpieler().getKonto().getSaldo(), vorher - hotel().getBauPreis());
}

// A second builder reaching a site another works on steps aside and waits; the first one, called
// away by a coordinate, leaves the site fallow with its steps left, and the resume order puts the
// second one on it. The resume order's numbers and its text for a site that is gone.
TEST_F(BauarbeiterTest, ZweiterBauarbeiterUndWeiterbauen)
{
  baueWelt();
  CBauarbeiter & erster = stelleBauarbeiterEin();
  CBauarbeiter & zweiter = stelleBauarbeiterEin();
  ASSERT_TRUE(baue(erster, hotelAnker()));
  CBaustelle & baustelle = *CBaustelle::getBaustellenListe().front();
  laufeBis([&] { return erster.istAmGebaeudeBauen(); });
  ASSERT_TRUE(erster.istAmGebaeudeBauen());

  CSimulationsBefehlBauarbeiterBautGebaeudeWeiter weiter(zweiter, baustelle);
  EXPECT_FALSE(weiter.istAusfuehrbar());
  EXPECT_EQ(ASimulationsBefehl::getLetzterFehler(), 1) << "the site is not fallow";
  zweiter.geheZuBaustelle(baustelle);
  laufeBis([&] { return !zweiter.istAufDemWegZumGebaeudeBauen(); });
  EXPECT_TRUE(zweiter.istAmWarten());
  EXPECT_FALSE(zweiter.hatBaustelle());
  EXPECT_TRUE(erster.istAmGebaeudeBauen()) << "only one builder works a site";

  laufeBis([&] { return baustelle.getFortschritt() > 10; });
  erster.schickeZuKoordinate(CKoordinate(12, 12));
  EXPECT_FALSE(erster.hatBaustelle());
  EXPECT_TRUE(baustelle.liegtBrach());
  const std::int32_t rest = baustelle.getVerbleibendeSchritte();
  EXPECT_GT(rest, 0);
  EXPECT_LT(rest, hotel().getBauzeit());

  ASSERT_TRUE(weiter.istAusfuehrbar());
  EXPECT_EQ(ASimulationsBefehl::getLetzterFehler(), 0);
  ausText(weiter);
  EXPECT_TRUE(zweiter.istAufDemWegZumGebaeudeBauen());
  EXPECT_EQ(&zweiter.getBaustelle(), &baustelle);
  CSimulationsBefehlBauarbeiterBautGebaeudeWeiter nochmal(erster, baustelle);
  EXPECT_FALSE(nochmal.istAusfuehrbar()) << "a builder of the same player serves the site";
  laufeBis([&] { return zweiter.istAmWarten(); });
  EXPECT_EQ(map().getFeld(hotelAnker())->getGebaeude().getGebaeudeTyp().getName(), "Strandhotel");

  // The site is gone: its reference is written as "#0 " and read back as none.
  CSimulationsBefehlBauarbeiterBautGebaeudeWeiter verschwunden(zweiter, baustelle);
  const std::string text = verschwunden.getAlsString();
  EXPECT_NE(text.find(zweiter.getBauarbeiterID().getText() + "  #0 "), std::string::npos) << text;
  EXPECT_FALSE(verschwunden.istAusfuehrbar());
}

// A demolition aborted before the stay time is up leaves the building standing and shut down, with no
// demolition site; a builder dismissed while his demolition site counts down leaves it to remove
// itself when the countdown is over.
TEST_F(BauarbeiterTest, AbbruchUndEntlassungBeimAbreissen)
{
  baueWelt();
  CBauarbeiter & bauarbeiter = stelleBauarbeiterEin();
  ASSERT_TRUE(baue(bauarbeiter, hotelAnker()));
  laufeBis([&] { return bauarbeiter.istAmWarten(); });
  IGebaeude & gebaeude = map().getFeld(hotelAnker())->getGebaeude();
  ASSERT_EQ(gebaeude.getGebaeudeTyp().getName(), "Strandhotel");

  CMapIterator feld(&map(), hotelAnker());
  CSimulationsBefehlBauarbeiterReisstGebaeudeAb abriss(bauarbeiter, feld);
  ASSERT_TRUE(abriss.istAusfuehrbar());
  abriss.fuehreAus();
  laufeBis([&] { return bauarbeiter.istAmGebaeudeAbreissen(); });
  ASSERT_TRUE(bauarbeiter.istAmGebaeudeAbreissen());
  EXPECT_TRUE(bauarbeiter.kannAktionAbbrechen());
  bauarbeiter.brecheAktionAb();
  EXPECT_FALSE(bauarbeiter.hatAbzureissendesGebaeude());
  EXPECT_EQ(&map().getFeld(hotelAnker())->getGebaeude(), &gebaeude);
  EXPECT_TRUE(gebaeude.istStillgelegt());
  EXPECT_EQ(CAbrissstelle::getAnzahlAbrissstellen(), 0);
  laufeBis([&] { return bauarbeiter.istAmWarten(); });

  CBauarbeiter & zweiter = stelleBauarbeiterEin();
  bauarbeiter.geheZuAbzureissendenGebaeude(gebaeude);
  EXPECT_FALSE(zweiter.keinAndererBauarbeiterReisstDiesesGebaeudeAb(gebaeude));
  EXPECT_FALSE(CBauarbeiter::keinBauarbeiterReisstDiesesGebaeudeAb(gebaeude));
  EXPECT_FALSE(CSimulationsBefehlBauarbeiterReisstGebaeudeAb(zweiter, feld).istAusfuehrbar());
  laufeBis([&] { return bauarbeiter.istAufDemWegVomGebaeudeAbreissen(); });
  ASSERT_TRUE(bauarbeiter.hatAbrissstelle());
  EXPECT_FALSE(bauarbeiter.kannAktionAbbrechen());
  // Orders wait while he holds the site.
  bauarbeiter.schickeZuKoordinate(CKoordinate(12, 12));
  EXPECT_TRUE(bauarbeiter.istAufDemWegVomGebaeudeAbreissen());
  {
    // A construction order would lay and charge a site nobody builds: refused with the reason.
    const int baustellen = CBaustelle::getAnzahlBaustellen();
    const int saldo = ersterSpieler().getKonto().getSaldo();
    CSimulationsBefehlBauarbeiterBautHaus bauen(bauarbeiter, CKoordinate(15, 13), hotel());
    EXPECT_FALSE(bauen.istAusfuehrbar());
    EXPECT_EQ(ASimulationsBefehl::mFehlerMeldung, CSimulationsBefehlBauarbeiterBautHaus::mcReisstAb);
    bauen.fuehreAus();
    EXPECT_EQ(CBaustelle::getAnzahlBaustellen(), baustellen);
    EXPECT_EQ(ersterSpieler().getKonto().getSaldo(), saldo);
    ASimulationsBefehl::mFehlerMeldung.clear();
  }

  bauarbeiter.entlasse();
  EXPECT_TRUE(bauarbeiter.istEntlassen());
  EXPECT_FALSE(bauarbeiter.hatAbrissstelle());
  ASSERT_EQ(CAbrissstelle::getAnzahlAbrissstellen(), 1) << "still counting down";
  EXPECT_TRUE(map().getFeld(hotelAnker())->getGebaeude().getGebaeudeTyp().istAbrissstelle());
  laufeBis([&] { return CAbrissstelle::getAnzahlAbrissstellen() == 0; }, 100);
  EXPECT_EQ(CAbrissstelle::getAnzahlAbrissstellen(), 0);
  EXPECT_TRUE(map().getFeld(hotelAnker())->hatKeinGebaeude());
}

// The last information office is not given to a builder; in the editor the builder's order takes
// any building at once. The immediate demolitions: a field without building is refused, the
// building-wise ones run only in the editor when they come through a broker or as text, the area one
// also outside (the earthquake sends it).
TEST_F(BauarbeiterTest, AbrissRegeln)
{
  baueWelt();
  CBauarbeiter & bauarbeiter = stelleBauarbeiterEin();
  const CKoordinate ti = ersterSpieler().getFeriantenInformationenListe().front()->getKoordinate();
  CSimulationsBefehlBauarbeiterReisstGebaeudeAb letzteTI(bauarbeiter, CMapIterator(&map(), ti));
  EXPECT_FALSE(letzteTI.istAusfuehrbar()) << "the player's last information office";
  CBauFlaeche tiFeld(&map(), ti, 1, 1);
  CSimulationsBefehlBauarbeiterReisstFlaecheAb(bauarbeiter, tiFeld).fuehreAus();
  EXPECT_FALSE(bauarbeiter.hatAbzureissendesGebaeude());
  EXPECT_FALSE(map().getFeld(ti)->hatKeinGebaeude());

  const std::size_t anzahl = fabrik().getProduktListe().size();
  {
    CLogMitschnitt log;
    CSimulationsBefehlGebaeudeAbreissen leer(CKoordinate(30, 30));
    leer.fuehreAus();
    EXPECT_EQ(fabrik().getProduktListe().size(), anzahl) << "nothing to demolish on an empty field";
    CSimulationsBefehlGebaeudeAbreissen(CKoordinate(ti)).schickeAb();
    CSimulationsBefehlSabotageAbreissen(tiFeld).schickeAb();
    ausText(CSimulationsBefehlGebaeudeAbreissen(CKoordinate(ti)));
    ausText(CSimulationsBefehlSabotageAbreissen(tiFeld));
    EXPECT_FALSE(map().getFeld(ti)->hatKeinGebaeude()) << "refused outside the editor";
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Karteneditor"));
  }

  // Of two buildings on the cleared area only the first in area order goes to the builder.
  IGebaeude & erste = stelleAuf("Imbissbude", CKoordinate(16, 8), true);
  IGebaeude & zweite = stelleAuf("Imbissbude", CKoordinate(17, 9), true);
  erste.setBesitzer(ersterSpieler());
  zweite.setBesitzer(ersterSpieler());
  CBauFlaeche zwei(&map(), CKoordinate(16, 8), 1, 2);
  CSimulationsBefehlBauarbeiterReisstFlaecheAb(bauarbeiter, zwei).fuehreAus();
  ASSERT_TRUE(bauarbeiter.hatAbzureissendesGebaeude());
  EXPECT_EQ(&bauarbeiter.getAbzureissendesGebaeude(), &erste);
  EXPECT_TRUE(CBauarbeiter::keinBauarbeiterReisstDiesesGebaeudeAb(zweite));
  bauarbeiter.brecheAktionAb();

  stelleAuf("Imbissbude", CKoordinate(16, 10), true);
  CBauFlaeche imbiss(&map(), CKoordinate(16, 10), 1, 1);
  ausText(CSimulationsBefehlFlaecheAbreissen(imbiss));
  EXPECT_FALSE(map().getFeld(CKoordinate(16, 10))->hatKeinGebaeude()) << "the area demolition's text is refused";
  CSimulationsBefehlFlaecheAbreissen(imbiss).fuehreAus();
  EXPECT_TRUE(map().getFeld(CKoordinate(16, 10))->hatKeinGebaeude()) << "run directly, as the earthquake does";

  CEditierModus editor;
  letzteTI.fuehreAus();
  EXPECT_TRUE(map().getFeld(ti)->hatKeinGebaeude()) << "the editor removes at once";
  EXPECT_FALSE(bauarbeiter.hatAbzureissendesGebaeude());
}

// Two information offices of one player, demolished one after the other by the commands' text:
// the newer one by the builder, through its demolition site, then the older one, now the last, in
// the editor. Nothing keeps naming a gone office: the game runs on and the owner's list is empty.
TEST_F(BauarbeiterTest, ZweiBueroesNacheinanderAbgerissen)
{
  baueWelt();
  CBauarbeiter & bauarbeiter = stelleBauarbeiterEin();
  ISpieler & spieler = ersterSpieler();
  spieler.platziereGebaude(fabrik().getPrototyp("FeriantenInformation"), hotelAnker());
  ASSERT_EQ(spieler.getFeriantenInformationenListe().size(), 2u);
  const CKoordinate erstes = spieler.getFeriantenInformationenListe().front()->getKoordinate();

  ausText(CSimulationsBefehlBauarbeiterReisstGebaeudeAb(bauarbeiter, CMapIterator(&map(), hotelAnker())));
  ASSERT_TRUE(bauarbeiter.hatAbzureissendesGebaeude());
  laufeBis([&] { return spieler.getFeriantenInformationenListe().size() == 1u; });
  ASSERT_EQ(spieler.getFeriantenInformationenListe().size(), 1u);
  EXPECT_EQ(spieler.getFeriantenInformationenListe().front()->getKoordinate(), erstes);
  laufeBis([] { return CAbrissstelle::getAnzahlAbrissstellen() == 0; });
  EXPECT_TRUE(map().getFeld(hotelAnker())->hatKeinGebaeude());

  CEditierModus editor;
  ausText(CSimulationsBefehlBauarbeiterReisstGebaeudeAb(bauarbeiter, CMapIterator(&map(), erstes)));
  EXPECT_TRUE(map().getFeld(erstes)->hatKeinGebaeude());
  EXPECT_TRUE(spieler.getFeriantenInformationenListe().empty());
  for (CGebaeude * gebaeude : fabrik().getProduktListe())
    EXPECT_FALSE(gebaeude->getKompositum().getGebaeudeTyp().istFeriantenInformation());
  EXPECT_EQ(laufeBis([] { return false; }, 500), 500);
}

// Recycling a building takes the people waiting at its doors off the path graphs before any layer
// goes, and sets them down after: while the hotel is announced as recycled nobody stands at its
// staff entrance, and afterwards the builder who waited there stands on a node the graph has.
TEST_F(BauarbeiterTest, AbrissHebtDieLeuteVonDenEingaengen)
{
  baueWelt();
  CBauarbeiter & bauarbeiter = stelleBauarbeiterEin();
  ASSERT_TRUE(baue(bauarbeiter, hotelAnker()));
  laufeBis([&] { return bauarbeiter.istAmWarten(); });
  IGebaeude & hotel = map().getFeld(hotelAnker())->getGebaeude();
  ASSERT_EQ(hotel.getGebaeudeTyp().getName(), "Strandhotel");
  CWegeKnoten * personal = hotel.getZugangsKnoten("AngestelltenZugang");
  ASSERT_NE(personal, nullptr);
  bauarbeiter.teleportiereNach(*personal);
  ASSERT_EQ(personal->getAnzahlStationaereMobile(), 1);

  struct CBeimRecyceln : CEreignisVerbindung1<IGebaeude &>
  {
    void aufrufen(IGebaeude &) override { mStehende = mpKnoten->getAnzahlStationaereMobile(); }
    CWegeKnoten * mpKnoten = nullptr;
    int mStehende = -1;
  } beimRecyceln;
  beimRecyceln.mpKnoten = personal;
  CGebaeudeFabrik::anmeldenAnEreignisGebaeudeWirdRecycled(&beimRecyceln);
  fabrik().recycleGebaeudeKompositum(hotel);
  CGebaeudeFabrik::abmeldenVonEreignisGebaeudeWirdRecycled(&beimRecyceln);
  EXPECT_EQ(beimRecyceln.mStehende, 0) << "lifted before the building goes";

  const CWegeKnoten * ort = bauarbeiter.getUrspruenglicherAufenthaltsOrt();
  ASSERT_NE(ort, nullptr);
  EXPECT_EQ(wege().getWegeGraphAngestellte().getKnoten(ort->getAbsolutePixelKoordinate()), ort);
  EXPECT_EQ(ort->getAnzahlStationaereMobile(), 1);
  EXPECT_EQ(laufeBis([] { return false; }, 500), 500);
}

// A conflict arising over the field of an information office under construction sends the builder
// working on it away from the site, which lies fallow; a builder of a hotel keeps his site.
TEST_F(BauarbeiterTest, KonfliktSchicktBauarbeiterVonDerInformation)
{
  baueWelt();
  ISpieler & spieler = ersterSpieler();
  CBauarbeiter & hotelBauer = stelleBauarbeiterEin();
  CBauarbeiter & tiBauer = stelleBauarbeiterEin();
  ASSERT_TRUE(baue(hotelBauer, hotelAnker()));

  const CGebaeudeTyp & ti = fabrik().getPrototyp("FeriantenInformation");
  const CKoordinate tiAnker(15, 19);
  CBaustelle & baustelle = fabrik().produziereBaustelle(ti, tiAnker, spieler);
  baustelle.getGebaeude()->setBesitzer(spieler);
  CBauFlaeche flaeche(&map(), *baustelle.getGebaeude());
  flaeche.GebaeudeBauenOhneSicherheitsabfrage(*baustelle.getGebaeude());
  map().ausloesenEreignisAenderungFelder(flaeche.getMapVeraenderungen());
  tiBauer.geheZuBaustelle(baustelle);
  laufeBis([&] { return tiBauer.istAmGebaeudeBauen(); });
  ASSERT_TRUE(tiBauer.istAmGebaeudeBauen());

  auto * anderer = ASpieler::erstelle<CDummySpieler>();
  anderer->platziereGebaude(ti, CKoordinate(30, 8));
  ASSERT_TRUE(CKonflikt::istKonfliktFeldEinesBeliebigenKonflikts(tiAnker));
  EXPECT_FALSE(tiBauer.hatBaustelle());
  EXPECT_TRUE(tiBauer.istAufDemWegZumWarten());
  EXPECT_FALSE(tiBauer.istArbeitend());
  EXPECT_TRUE(baustelle.liegtBrach());
  EXPECT_TRUE(hotelBauer.hatBaustelle());
  // The resume order refuses the information office's site inside the conflict.
  CSimulationsBefehlBauarbeiterBautGebaeudeWeiter weiter(tiBauer, baustelle);
  EXPECT_FALSE(weiter.istAusfuehrbar());
  EXPECT_EQ(ASimulationsBefehl::getLetzterFehler(), 2);
}
