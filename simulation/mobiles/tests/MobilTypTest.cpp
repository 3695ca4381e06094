#include "simulation/mobiles/CMobilTyp.h"

#include "foundation/CDateiName.h"
#include "foundation/CDatei.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/factories/TMobilFabrik.h"
#include "simulation/mobiles/CMobilFabrikRegistratur.h"
#include "simulation/mobiles/CSchienenTyp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <locale>
#include <memory>
#include <sstream>
#include <string>

namespace
{
// What the aircraft factory makes, as far as loading its types needs.
class CTypTestFlugzeug : public CMobil
{
public:
  explicit CTypTestFlugzeug(const CMobilTyp & typ) : CMobil(typ) {}
  void teleportiereBewegendesMobilInSicherheit() override {}
  static void setFabrik(IFabrik *) {}

protected:
  void aendereZustandZuWarten() override {}
};

// A type whose cost table the test fills.
class CTypTestMobilTyp : public CMobilTyp
{
public:
  using CMobilTyp::CMobilTyp;
  void setKosten(const std::string & schiene, float kosten) { fuegeSchienenTypKostenHinzu(schiene, kosten); }
};
} // namespace

// The text form: look, the three flags, speed and the cost table in name order; read back, the
// type has its look's name as its name, the same flags, speed and costs. A cost listed again
// replaces the old one, and a rail type without a cost answers 0.
TEST(MobilTypTest, TextFormMitFlagsUndKostentabelle)
{
  CTypTestMobilTyp typ;
  typ.setAussehen(CAussehen("Bus"));
  typ.setKraftfahrzeug(true);
  typ.setGeschwindigkeit(4);
  typ.setKosten("Weg", 3.0f);
  typ.setKosten("Weg", 2.0f);
  typ.setKosten("FWarten", 0.5f);
  std::ostringstream aus;
  aus.imbue(std::locale::classic());
  aus << typ;
  EXPECT_EQ(aus.str(), "Bus N J N 4  { ( FWarten => 0.5 ) ( Weg => 2 )  }  ");

  std::istringstream ein(aus.str());
  CMobilTyp gelesen(ein);
  EXPECT_FALSE(ein.fail());
  EXPECT_EQ(gelesen.getName(), "Bus");
  EXPECT_EQ(gelesen.getAussehen().getName(), "Bus");
  EXPECT_FALSE(gelesen.istFussgaenger());
  EXPECT_TRUE(gelesen.istKraftfahrzeug());
  EXPECT_FALSE(gelesen.istLuftfahrzeug());
  EXPECT_EQ(gelesen.getGeschwindigkeit(), 4);
  EXPECT_FLOAT_EQ(gelesen.getKostenFuerSchienenTyp("Weg"), 2.0f);
  EXPECT_FLOAT_EQ(gelesen.getKostenFuerSchienenTyp("FWarten"), 0.5f);
  EXPECT_FLOAT_EQ(gelesen.getKostenFuerSchienenTyp("Strasse"), 0.0f);
}

// Asked by rail type, the answer is remembered; a cost changed afterwards and a rail type that
// takes another name are answered anew.
TEST(MobilTypTest, KostenJeSchienenTypFolgenTabelleUndName)
{
  CTypTestMobilTyp typ;
  typ.setKosten("KostenTestWeg", 3.0f);
  CSchienenTyp weg;
  weg.setName("KostenTestWeg");
  CSchienenTyp strasse;
  strasse.setName("KostenTestStrasse");
  EXPECT_FLOAT_EQ(typ.getKostenFuerSchienenTyp(weg), 3.0f);
  EXPECT_FLOAT_EQ(typ.getKostenFuerSchienenTyp(strasse), 0.0f);
  typ.setKosten("KostenTestWeg", 5.0f);
  typ.setKosten("KostenTestStrasse", 7.0f);
  EXPECT_FLOAT_EQ(typ.getKostenFuerSchienenTyp(weg), 5.0f);
  EXPECT_FLOAT_EQ(typ.getKostenFuerSchienenTyp(strasse), 7.0f);
  strasse.setName("KostenTestWeg");
  EXPECT_FLOAT_EQ(typ.getKostenFuerSchienenTyp(strasse), 5.0f);
  const CSchienenTyp kopie(weg);
  EXPECT_FLOAT_EQ(typ.getKostenFuerSchienenTyp(kopie), 5.0f);
  // A second type with another table asks the same rail types.
  CTypTestMobilTyp anderer;
  anderer.setKosten("KostenTestWeg", 9.0f);
  EXPECT_FLOAT_EQ(anderer.getKostenFuerSchienenTyp(weg), 9.0f);
  EXPECT_FLOAT_EQ(typ.getKostenFuerSchienenTyp(weg), 5.0f);
  const CTypTestMobilTyp kopierterTyp(anderer);
  EXPECT_FLOAT_EQ(kopierterTyp.getKostenFuerSchienenTyp(weg), 9.0f);
}

// Every step divides by the speed: a type read with a speed below 1 is refused (logged, the
// stream fails, the speed stays valid); a cost table cut off or broken stops the reading too.
TEST(MobilTypTest, GeschwindigkeitUnterEinsUndKaputteTabellen)
{
  const char * faelle[] = {"Lahm N N N 0  { }  ", "Rueckwaerts J N N -3  { }  "};
  for (const char * text : faelle)
  {
    CLogMitschnitt log;
    std::istringstream ein(text);
    CMobilTyp typ(ein);
    EXPECT_TRUE(ein.fail()) << text;
    EXPECT_EQ(typ.getGeschwindigkeit(), 1) << text;
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u) << text;
  }
  {
    CLogMitschnitt log;
    std::istringstream ein("Offen J N N 2  { ( Weg => 2 ) ");
    CMobilTyp typ(ein);
    EXPECT_FLOAT_EQ(typ.getKostenFuerSchienenTyp("Weg"), 2.0f);
    EXPECT_GE(log.anzahl(CLog::EStufe::Fehler), 1u);
  }
  {
    CLogMitschnitt log;
    std::istringstream ein("Kaputt J N N 2  { ( Weg = 2 ) }  ");
    CMobilTyp typ(ein);
    EXPECT_TRUE(ein.fail());
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
  }
}

// References name a type by its look: the first type constructed of a look stands for all, a
// destroyed type is found no more, an unknown look reads as none.
TEST(MobilTypTest, VerweiseUeberDasAussehen)
{
  auto erster = std::make_unique<CMobilTyp>();
  erster->setAussehen(CAussehen("Doppelt"));
  CMobilTyp zweiter;
  zweiter.setAussehen(CAussehen("Doppelt"));
  std::ostringstream aus;
  const CMobilTyp * zeiger = &zweiter;
  aus << zeiger;
  EXPECT_EQ(aus.str(), "Doppelt ");
  std::istringstream ein("Doppelt Niemand");
  const CMobilTyp * gelesen = nullptr;
  const CMobilTyp * unbekannt = &zweiter;
  ein >> gelesen >> unbekannt;
  EXPECT_EQ(gelesen, erster.get());
  EXPECT_EQ(unbekannt, nullptr);
  erster.reset();
  EXPECT_EQ(CMobilTyp::getMobilTyp("Doppelt"), &zweiter);
}

// The aircraft types of the data set load through the factory-file reader: three types under the
// names the aircraft sources ask for, aircraft all of them.
TEST(MobilTypTest, FlugzeugTypenDesDatenbestands)
{
  const std::filesystem::path vorher = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
  CPfadeVerzeichnis::zuruecksetzen();
  CDateiName::setWeltenPfad("");
  {
    CLogMitschnitt log;
    TMobilFabrik<CMobilTyp, CTypTestFlugzeug> fabrik("LFZFabrik");
    CDatei datei;
    datei.open(CDateiName(std::string("%LFZFabrikDatei%")));
    ASSERT_TRUE(datei.good());
    EXPECT_TRUE(fabrik.ladePrototypBlock(datei));
    EXPECT_EQ(fabrik.getAnzahlPrototypen(), 3);
    for (const char * name : {"Flugzeug_Klein", "Flugzeug_Mittel", "Flugzeug_Gross"})
    {
      const CMobilTyp & typ = fabrik.getPrototyp(name);
      EXPECT_EQ(typ.getName(), name);
      EXPECT_TRUE(typ.istLuftfahrzeug()) << name;
      EXPECT_GE(typ.getGeschwindigkeit(), 1) << name;
    }
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u);
  }
  CMobilFabrikRegistratur::zuruecksetzen();
  CPfadeVerzeichnis::zuruecksetzen();
  std::filesystem::current_path(vorher);
}
