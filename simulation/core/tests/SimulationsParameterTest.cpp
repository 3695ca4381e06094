#include "simulation/core/CSimulationsParameter.h"

#include "foundation/ZufallSimu.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/CSimulationsTestStandardParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/CUrlaubsWelt.h"
#include "simulation/core/CZufallsMap.h"
#include "simulation/core/tests/CWeltTestUmgebung.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace
{
std::string text(const ASimulationsParameter & parameter)
{
  std::ostringstream aus;
  aus << parameter;
  return aus.str();
}

std::string text(const CMap & map)
{
  std::ostringstream aus;
  aus << map;
  return aus.str();
}

class SimulationsParameterTest : public CWeltTestUmgebung
{
protected:
  ~SimulationsParameterTest() override { setzeZufallSimuAufAnfang(); }

  // Parameters of the setting kind with a random map of that size; they are the current ones.
  static std::unique_ptr<ASimulationsParameter> parameter(const std::string & welt, int groesse)
  {
    auto p = std::make_unique<CSimulationsTestStandardParameter>(CIntvector2D(groesse, groesse));
    p->setUrlaubsWelt(CUrlaubsWelt::newUrlaubsWelt(welt));
    return p;
  }
};
} // namespace

// Every setting kind with a random map: written and read back into fresh parameters, size, kind,
// map and scenario are the same and the text reads back to the same text; the save-game name of the
// writing machine stays out of the text.
TEST_F(SimulationsParameterTest, TextformHinUndZurueck)
{
  for (const char * welt : {"StrandWelt", "SafariWelt", "TiefseeWelt", "TestWelt"})
  {
    SCOPED_TRACE(welt);
    auto original = parameter(welt, 23);
    original->setSpielstandDateiName(CDateiName("%Spielstaende%spiel1.sav"));
    if (std::string(welt) == "SafariWelt")
    {
      std::istringstream szenario("TypFreiesSpiel \"Insel\" \"B\" \"A\" LeererDateiname LeererDateiname { } "
                                  "Gold Siegbedingungen: { } Silber Siegbedingungen: { } Bronze Siegbedingungen: { } { StartGeldGesamt 7 }");
      original->setSzenarioBeschreibung(new CSzenarioBeschreibung(szenario));
    }
    const std::string geschrieben = text(*original);

    CDateiName::setWeltenPfad("");
    std::istringstream ein(geschrieben);
    CSimulationsParameter gelesen(ein);
    ASSERT_TRUE(ein);
    EXPECT_EQ(geschrieben.find("spiel1.sav"), std::string::npos) << "no save path in the text";
    EXPECT_FALSE(gelesen.gibtSpielstand());
    EXPECT_EQ(gelesen.getMapGroesse(), CIntvector2D(23, 23));
    ASSERT_NE(gelesen.getUrlaubsWelt(), nullptr);
    EXPECT_EQ(gelesen.getUrlaubsWelt()->getWeltName(), welt);
    EXPECT_EQ(CDateiName::getWeltenPfad(), std::string(welt) == "SafariWelt" ? "safari/"
                                           : std::string(welt) == "TiefseeWelt" ? "tiefsee/"
                                                                               : "strand/");
    ASSERT_NE(gelesen.getMap(), nullptr);
    EXPECT_EQ(text(*gelesen.getMap()), text(*original->getMap()));
    ASSERT_EQ(gelesen.getSzenarioBeschreibung() != nullptr, original->getSzenarioBeschreibung() != nullptr);
    if (gelesen.getSzenarioBeschreibung())
    {
      EXPECT_EQ(gelesen.getSzenarioBeschreibung()->getName().getText(), "Insel");
      EXPECT_EQ(gelesen.getSzenarioBeschreibung()->getStartGeld(1), 7);
    }
    EXPECT_EQ(text(gelesen), geschrieben);
  }
}

// Parameters without setting, map and scenario write and read "nothing" for each.
TEST_F(SimulationsParameterTest, LeereParameterHinUndZurueck)
{
  auto voll = parameter("StrandWelt", 11);
  voll->setUrlaubsWelt(nullptr);
  voll->setMap(nullptr);
  std::istringstream ein(text(*voll));
  CSimulationsParameter gelesen(ein);
  EXPECT_TRUE(ein);
  EXPECT_FALSE(gelesen.gibtSpielstand());
  EXPECT_EQ(gelesen.getUrlaubsWelt(), nullptr);
  EXPECT_EQ(gelesen.getMap(), nullptr);
  EXPECT_EQ(gelesen.getSzenarioBeschreibung(), nullptr);
}

// The newest parameters made by default construction are the current ones until they go; read or
// copied parameters never take their place, so destroying them leaves the current ones current.
TEST_F(SimulationsParameterTest, AktuelleParameter)
{
  EXPECT_FALSE(ASimulationsParameterKlient::existiertSimulationsParameter());
  EXPECT_EQ(ASimulationsParameterKlient::getUrlaubsWelt(), nullptr);
  {
    CSimulationsTestStandardParameter erste(CIntvector2D(9, 9));
    EXPECT_EQ(&ASimulationsParameterKlient::getSimulationsParameter(), &erste);
    EXPECT_EQ(ASimulationsParameterKlient::getUrlaubsWelt(), erste.getUrlaubsWelt());
    {
      CSimulationsTestStandardParameter zweite(CIntvector2D(9, 9));
      EXPECT_EQ(&ASimulationsParameterKlient::getSimulationsParameter(), &zweite);
      erste.setUrlaubsWelt(nullptr);
    }
    EXPECT_FALSE(ASimulationsParameterKlient::existiertSimulationsParameter());

    CSimulationsTestStandardParameter dritte(CIntvector2D(9, 9));
    {
      std::istringstream ein(text(dritte));
      CSimulationsParameter gelesen(ein);
      CSimulationsParameter kopie(gelesen);
      EXPECT_EQ(&ASimulationsParameterKlient::getSimulationsParameter(), &dritte);
    }
    EXPECT_EQ(&ASimulationsParameterKlient::getSimulationsParameter(), &dritte);
    dritte.setUrlaubsWelt(nullptr);
    EXPECT_EQ(ASimulationsParameterKlient::getUrlaubsWelt(), nullptr);
  }
  EXPECT_FALSE(ASimulationsParameterKlient::existiertSimulationsParameter());
}

// A copy owns its own setting, map and scenario, equal to the other's, and carries the switches;
// assignment replaces what differs with new objects, keeps what it shares, and mirrors what the
// source lacks.
TEST_F(SimulationsParameterTest, KopieUndZuweisung)
{
  auto quelle = parameter("SafariWelt", 15);
  quelle->setSzenarioBeschreibung(new CSzenarioBeschreibung());
  quelle->setSchalter(2, true);
  quelle->setSpielstandDateiName(CDateiName("a.sav"));

  const ASimulationsParameter kopie(*quelle);
  auto zugewiesen = parameter("TiefseeWelt", 7);
  *zugewiesen = *quelle;
  for (const ASimulationsParameter * ergebnis : {&kopie, static_cast<const ASimulationsParameter *>(zugewiesen.get())})
  {
    SCOPED_TRACE(ergebnis == &kopie ? "Kopie" : "Zuweisung");
    ASSERT_NE(ergebnis->getUrlaubsWelt(), nullptr);
    EXPECT_NE(ergebnis->getUrlaubsWelt(), quelle->getUrlaubsWelt());
    EXPECT_EQ(ergebnis->getUrlaubsWelt()->getWeltName(), "SafariWelt");
    ASSERT_NE(ergebnis->getMap(), nullptr);
    EXPECT_NE(ergebnis->getMap(), quelle->getMap());
    EXPECT_EQ(text(*ergebnis->getMap()), text(*quelle->getMap()));
    EXPECT_NE(ergebnis->getSzenarioBeschreibung(), nullptr);
    EXPECT_NE(ergebnis->getSzenarioBeschreibung(), quelle->getSzenarioBeschreibung());
    EXPECT_TRUE(ergebnis->getSchalter(2));
    EXPECT_FALSE(ergebnis->getSchalter(1));
    EXPECT_EQ(ergebnis->getMapGroesse(), CIntvector2D(15, 15));
    EXPECT_TRUE(ergebnis->gibtSpielstand());
  }

  const IUrlaubsWelt * welt = zugewiesen->getUrlaubsWelt();
  const CMap * map = zugewiesen->getMap();
  ASimulationsParameter & selbst = *zugewiesen;
  *zugewiesen = selbst;
  EXPECT_EQ(zugewiesen->getUrlaubsWelt(), welt);
  EXPECT_EQ(zugewiesen->getMap(), map);

  quelle->setUrlaubsWelt(nullptr);
  quelle->setMap(nullptr);
  quelle->setSzenarioBeschreibung(nullptr);
  *zugewiesen = *quelle;
  EXPECT_EQ(zugewiesen->getUrlaubsWelt(), nullptr);
  EXPECT_EQ(zugewiesen->getMap(), nullptr);
  EXPECT_EQ(zugewiesen->getSzenarioBeschreibung(), nullptr);
  EXPECT_EQ(ASimulationsParameter(*quelle).getMap(), nullptr);
}

// An unknown setting name in the text is refused: logged, the stream fails, and the parameters keep
// everything they held, the setting folder included.
TEST_F(SimulationsParameterTest, UnbekannteWeltImText)
{
  auto alt = parameter("TiefseeWelt", 9);
  const IUrlaubsWelt * welt = alt->getUrlaubsWelt();
  const CMap * map = alt->getMap();
  std::string geschrieben = text(*parameter("SafariWelt", 11));
  geschrieben.replace(geschrieben.find("SafariWelt"), 10, "Safariwelt");
  CDateiName::setWeltenPfad("tiefsee/");

  CLogMitschnitt log;
  std::istringstream ein(geschrieben);
  ein >> *alt;
  EXPECT_FALSE(ein);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Safariwelt"));
  EXPECT_EQ(alt->getUrlaubsWelt(), welt);
  EXPECT_EQ(alt->getMap(), map);
  EXPECT_EQ(alt->getMapGroesse(), CIntvector2D(9, 9));
  EXPECT_EQ(CDateiName::getWeltenPfad(), "tiefsee/");
}

// A text cut off anywhere ends the reading at the cut: the stream fails, the parameters keep what
// they held and the setting folder is back where it was.
TEST_F(SimulationsParameterTest, AbgeschnittenerText)
{
  auto quelle = parameter("SafariWelt", 7);
  quelle->setSzenarioBeschreibung(new CSzenarioBeschreibung());
  const std::string geschrieben = text(*quelle);
  auto ziel = parameter("TiefseeWelt", 5);
  const std::string vorher = text(*ziel);
  // Up to the scenario's mark: a cut word there reads as "no scenario", which the text allows.
  const std::size_t ende = geschrieben.rfind("NICHTNULL");
  std::size_t laenge = 0;
  for (std::size_t schritt = 1; laenge < ende; laenge += schritt, schritt = schritt * 3 / 2 + 1)
  {
    const std::string rest = geschrieben.substr(0, geschrieben.find_last_not_of(' ', laenge) + 1);
    SCOPED_TRACE(std::to_string(rest.size()) + " Zeichen");
    CDateiName::setWeltenPfad("tiefsee/");
    CLogMitschnitt log;
    std::istringstream ein(rest);
    ein >> *ziel;
    EXPECT_FALSE(ein);
    EXPECT_EQ(text(*ziel), vorher);
    EXPECT_EQ(CDateiName::getWeltenPfad(), "tiefsee/");
  }
}

// The program's parameters: a 70 x 70 random map on the beach, current from the start.
TEST_F(SimulationsParameterTest, ProgrammParameter)
{
  CSimulationsParameter parameter;
  EXPECT_EQ(&ASimulationsParameterKlient::getSimulationsParameter(), &parameter);
  EXPECT_EQ(parameter.getMapGroesse(), CIntvector2D(70, 70));
  ASSERT_NE(parameter.getUrlaubsWelt(), nullptr);
  EXPECT_EQ(parameter.getUrlaubsWelt()->getTyp(), UW_StrandWelt);
  ASSERT_NE(parameter.getMap(), nullptr);
  EXPECT_EQ(parameter.getMap()->getGroesse(), CIntvector2D(70, 70));
  EXPECT_FALSE(parameter.gibtSpielstand());

  CSimulationsTestStandardParameter test;
  EXPECT_EQ(test.getMapGroesse(), CIntvector2D(31, 31));
  EXPECT_EQ(test.getUrlaubsWelt()->getWeltName(), "TestWelt");
  EXPECT_EQ(test.getMap()->getAnzahlFelder(), 481u);
}
