// The game commands on a running game over a copy of the shipped data: finished buildings and the
// airport are placed only in the map editor, the area demolition takes what the earthquake takes, and
// save and load run only when this machine asks, never from a command text.

#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CSimulationsBefehlErstelleSpieler.h"
#include "simulation/commands/CSimulationsBefehlFlaecheAbreissen.h"
#include "simulation/commands/CSimulationsBefehlPlatziereFlughafen.h"
#include "simulation/commands/CSimulationsBefehlPlatziereGebaeudeTyp.h"
#include "simulation/commands/CSimulationsBefehlSpielerPlatziertGebaeudeTyp.h"
#include "simulation/commands/CSimulationsBefehlSpielLaden.h"
#include "simulation/commands/CSimulationsBefehlSpielSpeichern.h"
#include "simulation/commands/CSimulationsBefehlSpielerPlatziertErsteFeriantenInformation.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/tests/EchtesSpielTestHilfen.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/map/tests/MapTestHilfen.h"
#include "simulation/players/ASpieler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

namespace
{
class SpielBefehlTest : public AEchtesSpielTest
{
protected:
  SpielBefehlTest()
  {
    mpManager->setzeLokalenBefehlsVermittler();
    EXPECT_TRUE(starteSpiel(24));
  }

  static CFeld & feld(const CKoordinate & k) { return *simulation().getMap()->getFeld(k); }
  static std::size_t anzahlGebaeude() { return simulation().getGebaeudeFabrik().getProduktListe().size(); }
  static ISpieler * spieler() { return *ASpieler::getSpielerListe().begin(); }

  // The text as a peer would send it, rebuilt for the local player and carried out.
  static void ausText(const ISimulationsBefehl & befehl)
  {
    std::unique_ptr<ISimulationsBefehl> empfangen(ASimulationsBefehl::newNachricht(befehl.getAlsString(), spieler()));
    ASSERT_NE(empfangen, nullptr) << befehl.getAlsString();
    empfangen->fuehreAus();
  }
};
} // namespace

// Outside the editor a free building is neither sent nor carried out from its text; in the editor it
// stands on its fields without owner and with reputation 50, and the area demolition takes it again
// when run directly, never from a peer's text.
TEST_F(SpielBefehlTest, FreiesGebaeudeNurImEditorUndFlaechenAbrissNimmtEs)
{
  const CGebaeudeTyp & typ = simulation().getGebaeudeFabrik().getPrototyp("Eisdiele");
  const CKoordinate anker(8, 8);
  CSimulationsBefehlPlatziereGebaeudeTyp befehl(typ, anker);
  const std::size_t vorher = anzahlGebaeude();

  befehl.schickeAb();
  ausText(befehl);
  EXPECT_EQ(anzahlGebaeude(), vorher) << "refused outside the editor";
  EXPECT_TRUE(feld(anker).hatKeinGebaeude());

  {
    CEditierModus editor;
    ausText(befehl);
  }
  ASSERT_EQ(anzahlGebaeude(), vorher + 1);
  ASSERT_FALSE(feld(anker).hatKeinGebaeude());
  const IGebaeude & gebaeude = feld(anker).getGebaeude();
  EXPECT_EQ(gebaeude.getGebaeudeTyp().getName(), "Eisdiele");
  EXPECT_EQ(gebaeude.getBesitzer(), nullptr);
  EXPECT_FLOAT_EQ(gebaeude.getRuf(), 50.0f);

  // The area demolition names no player: its text is refused outside the editor; the earthquake runs
  // it directly on every machine.
  CBauFlaeche flaeche(simulation().getMap(), anker, 1, 1);
  CSimulationsBefehlFlaecheAbreissen abriss(flaeche);
  ausText(abriss);
  abriss.schickeAb();
  EXPECT_EQ(anzahlGebaeude(), vorher + 1);
  abriss.fuehreAus();
  EXPECT_EQ(anzahlGebaeude(), vorher);
  EXPECT_TRUE(feld(anker).hatKeinGebaeude());
}

// A player's building from the editor: refused from text outside it; in it the building stands for
// the player and the new-building event names it once.
TEST_F(SpielBefehlTest, GebaeudeFuerSpielerNurImEditorMitEreignis)
{
  const CGebaeudeTyp & typ = simulation().getGebaeudeFabrik().getPrototyp("Eisdiele");
  const CKoordinate anker(8, 8);
  CSimulationsBefehlSpielerPlatziertGebaeudeTyp befehl(*spieler(), typ, anker);
  int neue = 0;
  const IGebaeude * gemeldet = nullptr;
  class CNeuesGebaeudeZeuge : public CSimulationsBefehlSpielerPlatziertGebaeudeTyp::TVerbindungNeuesGebaeude
  {
  public:
    CNeuesGebaeudeZeuge(int & anzahl, const IGebaeude *& gebaeude) : mrAnzahl(anzahl), mrGebaeude(gebaeude) {}
    void aufrufen(const IGebaeude & gebaeude) override
    {
      ++mrAnzahl;
      mrGebaeude = &gebaeude;
    }

  private:
    int & mrAnzahl;
    const IGebaeude *& mrGebaeude;
  } zeuge(neue, gemeldet);
  CSimulationsBefehlSpielerPlatziertGebaeudeTyp::anmeldenAnEreignisNeuesGebaeude(&zeuge);
  const std::size_t vorher = anzahlGebaeude();

  befehl.schickeAb();
  ausText(befehl);
  EXPECT_EQ(anzahlGebaeude(), vorher) << "refused outside the editor";
  EXPECT_EQ(neue, 0);
  {
    CEditierModus editor;
    ausText(befehl);
  }
  ASSERT_EQ(anzahlGebaeude(), vorher + 1);
  ASSERT_FALSE(feld(anker).hatKeinGebaeude());
  EXPECT_EQ(feld(anker).getGebaeude().getBesitzer(), spieler());
  EXPECT_EQ(neue, 1);
  EXPECT_EQ(gemeldet, &feld(anker).getGebaeude());
  CSimulationsBefehlSpielerPlatziertGebaeudeTyp::abmeldenVonEreignisNeuesGebaeude(&zeuge);
}

// The airport stands on levelled ground of at least height 1 with a ring of map road around it; the
// area demolition leaves it standing and its map road too.
TEST_F(SpielBefehlTest, FlughafenMitKartenStrasseUndUnzerstoerbar)
{
  const CKoordinate anker(8, 8);
  CSimulationsBefehlPlatziereFlughafen flughafen(anker);
  flughafen.schickeAb();
  EXPECT_TRUE(feld(anker).hatKeinGebaeude()) << "refused outside the editor";
  {
    CEditierModus editor;
    flughafen.schickeAb();
  }
  ASSERT_FALSE(feld(anker).hatKeinGebaeude());
  const IGebaeude & gebaeude = feld(anker).getGebaeude();
  EXPECT_TRUE(gebaeude.getGebaeudeTyp().istFlughafen());
  CMap & map = *simulation().getMap();
  EXPECT_GE(map.getHoehe(anker + CKoordinate(1, 0)), 1);

  // The fields around the footprint, and how many of them carry map road.
  auto zaehleRing = [&map, &anker, &gebaeude]
  {
    CBauFlaeche flaeche(&map, anker, gebaeude.getGebaeudeTyp());
    flaeche.RundherumErweitern(1);
    CBauFlaechenIterator aussen = flaeche.getIterator();
    std::pair<int, int> ring{0, 0};
    for (aussen.Anfang(); !aussen.istFertig(); aussen.Weiter())
    {
      CFeld & f = *aussen.getElement();
      if (!f.hatKeinGebaeude() && &f.getGebaeude() == &gebaeude)
        continue;
      ++ring.first;
      if (f.istVonStrassenArt(KTestArten::mcSA_KartenStrasse))
        ++ring.second;
    }
    return ring;
  };
  const auto [ring, mitKartenStrasse] = zaehleRing();
  EXPECT_GT(ring, 0);
  EXPECT_EQ(mitKartenStrasse, ring) << "map road all round";

  const std::size_t vorher = anzahlGebaeude();
  CBauFlaeche alles(&map, anker, gebaeude.getGebaeudeTyp());
  alles.RundherumErweitern(1);
  CSimulationsBefehlFlaecheAbreissen(alles).fuehreAus();
  EXPECT_EQ(anzahlGebaeude(), vorher) << "the airport stays";
  EXPECT_FALSE(feld(anker).hatKeinGebaeude());
  EXPECT_EQ(zaehleRing().second, ring) << "map road survives";
}

// Saving and loading name a save under the save folder only; their texts never make this machine
// write or read: saving's text carries the name and is refused, loading's carries nothing.
TEST_F(SpielBefehlTest, SpeichernUndLadenNurAufEigenenWunsch)
{
  const std::filesystem::path ordner = mWurzel.pfad() / "benutzer" / "spielstaende";
  CSimulationsBefehlSpielSpeichern speichern(CDateiName("%Spielstaende%Test.sav"));
  EXPECT_TRUE(speichern.istAusfuehrbar());
  EXPECT_NE(speichern.getAlsString().find("spielstaende/Test.sav"), std::string::npos) << speichern.getAlsString();
  speichern.fuehreAus();
  ASSERT_TRUE(speichern.istGelungen());
  ASSERT_TRUE(std::filesystem::exists(ordner / "Test.sav"));
  std::filesystem::remove(ordner / "Test.sav");

  ausText(speichern);
  EXPECT_FALSE(std::filesystem::exists(ordner / "Test.sav")) << "refused from text";

  for (const char * name : {"%Spielstaende%../Test.sav", "%Maps%Test.sav", "/tmp/Test.sav",
                                 "%Spielstaende%Test.txt", "%Spielstaende%a/Test.sav", ""})
  {
    CSimulationsBefehlSpielSpeichern falsch{CDateiName(name)};
    falsch.fuehreAus();
    EXPECT_FALSE(falsch.istGelungen()) << name;
  }

  speichern.fuehreAus();
  ASSERT_TRUE(speichern.istGelungen());
  CSimulationsBefehlSpielLaden laden(CDateiName("%Spielstaende%Test.sav"));
  const std::string text = laden.getAlsString();
  EXPECT_EQ(text.find("Test.sav"), std::string::npos) << text;
  std::unique_ptr<ISimulationsBefehl> empfangen(ASimulationsBefehl::newNachricht(text, spieler()));
  ASSERT_NE(empfangen, nullptr);
  const CSimulation * bisher = &CSLSimulation::getSimulationsObjekt();
  empfangen->fuehreAus();
  EXPECT_EQ(&CSLSimulation::getSimulationsObjekt(), bisher) << "a load from text changes nothing";

  laden.fuehreAus();
  EXPECT_TRUE(laden.istGelungen());
  CSimulationsBefehlSpielLaden fehlt(CDateiName("%Spielstaende%Fehlt.sav"));
  fehlt.fuehreAus();
  EXPECT_FALSE(fehlt.istGelungen());
  EXPECT_TRUE(CSLSimulation::istInitialisiert()) << "the game goes on";
}

// The two commands without effect travel as text without parameters.
TEST_F(SpielBefehlTest, BefehleOhneWirkungReisenAlsText)
{
  for (const std::string & text : {CSimulationsBefehlErstelleSpieler().getAlsString(),
                                 CSimulationsBefehlSpielerPlatziertErsteFeriantenInformation(7).getAlsString()})
  {
    std::unique_ptr<ISimulationsBefehl> befehl(ASimulationsBefehl::newNachricht(text, spieler()));
    ASSERT_NE(befehl, nullptr) << text;
    EXPECT_EQ(befehl->getAlsString(), text);
    befehl->fuehreAus();
  }
}

// A scenario map's buildings and staff: an ownerless airport is placed, other ownerless buildings
// and those of players beyond the list are skipped, a player's building is his (written back with
// his number plus one), and his staff entry hires a builder; entries of unknown players are skipped.
TEST_F(SpielBefehlTest, SzenarioKarteMitGebaeudenUndPersonal)
{
  std::ostringstream karte;
  simulation().speichereSzenarioMap(karte);
  karte << " { Flughafen (8,8) 0 Eisdiele (16,16) 1 Eisdiele (4,18) 0 Eisdiele (18,4) 3  } \n";
  karte << " {  [ 1 Bauarbeiter (5,5) Bauarbeiter (6,6)  ]  [ 4 Bauarbeiter (7,7)  ]  } \n";
  mWurzel.schreibe("global/data/szenarien/szenario.map", karte.str());
  CSLSimulation::beenden();

  std::ostringstream vorlage;
  vorlage << CSzenarioBeschreibung();
  std::string text = vorlage.str();
  text.replace(text.find(CSzenarioBeschreibung::mcLeererDateiName),
               std::string(CSzenarioBeschreibung::mcLeererDateiName).size(), "%Szenarien%szenario.map");
  std::istringstream ein(text);
  auto szenario = std::make_unique<CSzenarioBeschreibung>();
  ASSERT_TRUE(ein >> *szenario) << text;
  CSimulationsTestStandardParameter parameter(CIntvector2D(3, 3));
  parameter.setSzenarioBeschreibung(szenario.release());
  ASSERT_TRUE(CSLSimulation::initialisiere(parameter));

  ASSERT_FALSE(feld({8, 8}).hatKeinGebaeude());
  EXPECT_TRUE(feld({8, 8}).getGebaeude().getGebaeudeTyp().istFlughafen());
  EXPECT_EQ(feld({8, 8}).getGebaeude().getBesitzer(), nullptr);
  ASSERT_FALSE(feld({16, 16}).hatKeinGebaeude());
  EXPECT_EQ(feld({16, 16}).getGebaeude().getBesitzer(), spieler());
  EXPECT_TRUE(feld({4, 18}).hatKeinGebaeude()) << "ownerless and neither airport nor tower";
  EXPECT_TRUE(feld({18, 4}).hatKeinGebaeude()) << "player 3 does not exist";
  EXPECT_EQ(simulation().getBauarbeiterFabrik().getProduktListe().size(), 2u);

  std::ostringstream gebaeude;
  simulation().speichereSzenarioGebaeude(gebaeude);
  EXPECT_EQ(gebaeude.str(), " { Flughafen (8,8) 0 Eisdiele (16,16) 1  } \n");
  std::ostringstream personal;
  simulation().speichereSzenarioAngestellte(personal);
  EXPECT_EQ(personal.str(), " {  [ 1  ]  } \n") << "hired staff not yet on the map has no field to write";
}
