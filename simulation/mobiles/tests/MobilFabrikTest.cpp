#include "simulation/factories/TMobilFabrik.h"

#include "foundation/CEreignisVerbindung1.h"
#include "foundation/ZufallSimu.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/mobiles/CMobilFabrikRegistratur.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/tests/CWegeTestUmgebung.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace wegetest;

namespace
{
std::vector<std::string> & fabrikTestProtokoll()
{
  static std::vector<std::string> protokoll;
  return protokoll;
}

// The graph the mobiles of the factories under test stand on. The fixture owns it: a graph that
// outlived the test would keep the guests' registry entry, and the next game's guests would wait
// on its loops, which no game ever frees.
CWegeGraphFusswegeUrlauber *& fabrikTestGraph()
{
  static CWegeGraphFusswegeUrlauber * graph = nullptr;
  return graph;
}

// A mobile of a factory under test.
class CFabrikTestMobil : public CMobil
{
public:
  explicit CFabrikTestMobil(const CMobilTyp & typ) : CMobil(typ, *fabrikTestGraph()) {}
  ~CFabrikTestMobil() override { fabrikTestProtokoll().push_back("geloescht " + getMobilID().getText()); }
  void teleportiereBewegendesMobilInSicherheit() override {}
  static void setFabrik(IFabrik *) {}

protected:
  void aendereZustandZuWarten() override {}
};

using TFabrikTestFabrik = TMobilFabrik<CMobilTyp, CFabrikTestMobil>;

class CFabrikTestProtokollant : public CEreignisVerbindung1<CMobil &>, public CEreignisVerbindung1<CFabrikTestMobil *>
{
public:
  void aufrufen(CMobil & mobil) override { fabrikTestProtokoll().push_back("mobil " + mobil.getMobilID().getText()); }
  void aufrufen(CFabrikTestMobil * mobil) override
  {
    fabrikTestProtokoll().push_back("produkt " + mobil->getMobilID().getText());
  }
};

class MobilFabrikTest : public ::testing::Test
{
protected:
  MobilFabrikTest()
  {
    setzeZaehlerZurueck();
    fabrikTestProtokoll().clear();
    fabrikTestGraph() = &mGraph;
  }
  ~MobilFabrikTest() override
  {
    fabrikTestGraph() = nullptr;
    CMobilFabrikRegistratur::zuruecksetzen();
  }

  CWegeGraphFusswegeUrlauber mGraph;
};
} // namespace

// The first factory under a name keeps it; a second of the same name going takes nothing along,
// the first going removes the name. Names write and read back to the registered factory.
TEST_F(MobilFabrikTest, RegistraturBehaeltDieErsteUndEntferntNurDieEigene)
{
  CLogMitschnitt log;
  auto erste = std::make_unique<TFabrikTestFabrik>("TestFabrik");
  EXPECT_EQ(CMobilFabrikRegistratur::getMobilFabrik("TestFabrik"), erste.get());
  {
    TFabrikTestFabrik zweite("TestFabrik");
    EXPECT_EQ(CMobilFabrikRegistratur::getMobilFabrik("TestFabrik"), erste.get());
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
  }
  EXPECT_EQ(CMobilFabrikRegistratur::getMobilFabrik("TestFabrik"), erste.get());

  std::ostringstream aus;
  IMobilFabrik * fabrik = erste.get();
  aus << fabrik;
  EXPECT_EQ(aus.str(), "TestFabrik ");
  std::istringstream ein("TestFabrik Unbekannt");
  IMobilFabrik * gelesen = nullptr;
  IMobilFabrik * unbekannt = erste.get();
  ein >> gelesen >> unbekannt;
  EXPECT_EQ(gelesen, erste.get());
  EXPECT_EQ(unbekannt, nullptr);

  erste.reset();
  EXPECT_EQ(CMobilFabrikRegistratur::getMobilFabrik("TestFabrik"), nullptr);
}

// Products carry their factory; recycling announces the mobile, then the product, then deletes
// it; destroying the factory announces each product once, never as a recycled mobile.
TEST_F(MobilFabrikTest, ProduktStempelUndRecycleReihenfolge)
{
  CFabrikTestProtokollant protokollant;
  auto fabrik = std::make_unique<TFabrikTestFabrik>("TestFabrik");
  fabrik->mEreignisMobilRecycle.anmelden(&protokollant);
  fabrik->mEreignisProduktWirdRecycled.anmelden(&protokollant);
  CMobilTyp * typ = fabrik->fuegePrototypHinzu(new CMobilTyp());
  fabrik->fuegePrototypHinzu(new CMobilTyp());
  EXPECT_EQ(fabrik->getAnzahlPrototypen(), 2);

  CFabrikTestMobil * a = fabrik->produziere(*typ);
  CFabrikTestMobil * b = fabrik->produziere(*typ);
  EXPECT_EQ(&a->getMobilFabrik(), static_cast<IMobilFabrik *>(fabrik.get()));
  EXPECT_EQ(fabrik->getMobil(a->CProdukt::getID()), a);
  EXPECT_TRUE(fabrik->istProdukt(b));

  const std::string idA = a->getMobilID().getText();
  static_cast<IMobilFabrik &>(*fabrik).recycle(*a);
  EXPECT_EQ(fabrikTestProtokoll(), (std::vector<std::string>{"mobil " + idA, "produkt " + idA, "geloescht " + idA}));
  EXPECT_EQ(CMobil::getMobil(idA), nullptr);
  EXPECT_TRUE(fabrik->istProdukt(b));
  EXPECT_EQ(fabrik->getProduktListe().size(), 1u);

  fabrikTestProtokoll().clear();
  const std::string idB = b->getMobilID().getText();
  fabrik.reset();
  EXPECT_EQ(fabrikTestProtokoll(), (std::vector<std::string>{"produkt " + idB, "geloescht " + idB}));
}

// A random prototype comes from the simulation's generator; an empty factory gives none.
TEST_F(MobilFabrikTest, ZufaelligerPrototyp)
{
  CLogMitschnitt log;
  TFabrikTestFabrik fabrik("TestFabrik");
  EXPECT_EQ(fabrik.getZufaelligenPrototyp(), nullptr);
  CMobilTyp * typ = fabrik.fuegePrototypHinzu(new CMobilTyp());
  EXPECT_EQ(static_cast<IMobilFabrik &>(fabrik).getZufaelligenPrototyp(), typ);
}
