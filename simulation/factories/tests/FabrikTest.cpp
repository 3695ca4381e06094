/*
 * Tests the factory template through a minimal prototype, product and factory that exist only
 * here. Prototypes come from small files in a temporary data root or are added by hand; products
 * and an event witness write into one shared list, so the order of announcement and deletion can
 * be read from it. The tests cover look-up by name and identity, refused names, random choice, and
 * the life of a product up to the factory's destruction.
 */
#include "simulation/factories/TAbstrakteFabrik.h"

#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/CPrototyp.h"
#include "foundation/CProdukt.h"
#include "foundation/ZufallSimu.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/TestDatenWurzel.h"

#include <gtest/gtest.h>

#include <istream>
#include <string>
#include <vector>

namespace
{
// A prototype read as its name and one number.
class CFabrikTestTyp : public CPrototyp
{
public:
  CFabrikTestTyp() = default;
  CFabrikTestTyp(const std::string & name, int wert) : mName(name), mWert(wert) {}
  virtual const std::string & getName() const { return mName; }
  virtual void setName(const std::string & name) { mName = name; }
  static void setFabrik(IFabrik * fabrik) { mspFabrik = fabrik; }
  // One pointer for the whole class, not for each prototype; the tests read it to see that a
  // factory enters itself and clears the entry on destruction.
  static inline IFabrik * mspFabrik = nullptr;

  std::string mName = "unbenannt";
  // Stays -1 while no number has been read, which is how the tests recognise a prototype that did
  // not come from a file.
  int mWert = -1;
};

// The name is set only when a word was read. On an empty input the stream has already failed, so
// the number keeps its -1; a word that is no number sets it to 0 and fails the stream.
std::istream & operator>>(std::istream & ein, CFabrikTestTyp & typ)
{
  std::string name;
  if (ein >> name)
    typ.setName(name);
  return ein >> typ.mWert;
}

// Records its deletion, and what the factory's recycled event saw before it.
class CFabrikTestProdukt : public CProdukt
{
public:
  explicit CFabrikTestProdukt(std::vector<std::string> & protokoll, int nummer)
    : mProtokoll(protokoll), mNummer(nummer)
  {
  }
  // Writes through a reference, so the list must outlive the product, even one deleted as late as
  // the factory's own destructor.
  ~CFabrikTestProdukt() override { mProtokoll.push_back("geloescht " + std::to_string(mNummer)); }
  static void setFabrik(IFabrik * fabrik) { mspFabrik = fabrik; }
  static inline IFabrik * mspFabrik = nullptr;

  std::vector<std::string> & mProtokoll;
  int mNummer;
};

// The products log into a list outside the factory, which outlives it.
class CFabrikTestFabrik : public TAbstrakteFabrik<CFabrikTestTyp, CFabrikTestProdukt>
{
public:
  explicit CFabrikTestFabrik(std::vector<std::string> & protokoll) : mProtokoll(protokoll) {}
  std::vector<std::string> & mProtokoll;

private:
  CFabrikTestTyp newPrototyp() override { return CFabrikTestTyp(); }
  // Passes the prototype's number on, so a product made from a type with number 2 later logs
  // "geloescht 2".
  CFabrikTestProdukt * newProdukt(const CFabrikTestTyp & typ) override
  {
    return new CFabrikTestProdukt(mProtokoll, typ.mWert);
  }
};

// Reads the product's number when the event fires, so the product must still be alive then.
// Writing to the same list as the product's destructor makes the order of the two visible.
class CRecycleZeuge : public CEreignisVerbindung1<CFabrikTestProdukt *>
{
public:
  explicit CRecycleZeuge(std::vector<std::string> & protokoll) : mProtokoll(protokoll) {}
  void aufrufen(CFabrikTestProdukt * produkt) override { mProtokoll.push_back("recycelt " + std::to_string(produkt->mNummer)); }
  std::vector<std::string> & mProtokoll;
};

class FabrikTest : public ::testing::Test
{
protected:
  FabrikTest()
  {
    // Maps the type folder below this test's own root; the reset after it drops path variables
    // left from an earlier test.
    mWurzel.schreibe(CPfadeVerzeichnis::getDateiName(), "{\n%TypDateien% = data/typen/\n}\n");
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
  }
  std::vector<std::string> mProtokoll;

  ~FabrikTest() override
  {
    CPfadeVerzeichnis::zuruecksetzen();
    // One test seeds the random stream with 42; going back to the start keeps that from reaching
    // later tests.
    setzeZufallSimuAufAnfang();
  }
  void schreibeTyp(const std::string & datei, const std::string & inhalt)
  {
    mWurzel.schreibe("global/data/typen/" + datei, inhalt);
  }

  CTestDatenWurzel mWurzel;
};
} // namespace

// The first request reads the file and keeps the prototype; comparing addresses afterwards shows
// that the same object comes back, not an equal copy.
TEST_F(FabrikTest, PrototypWirdEinmalAusSeinerDateiGelesen)
{
  schreibeTyp("Hotel", "Hotel 7\n");
  CFabrikTestFabrik fabrik(mProtokoll);
  const CFabrikTestTyp & erster = fabrik.getPrototyp("Hotel");
  EXPECT_EQ(erster.mWert, 7);
  // A second request finds the prototype by name even when the file has changed or gone.
  std::filesystem::remove(mWurzel.pfad() / "global/data/typen/Hotel");
  EXPECT_EQ(&fabrik.getPrototyp("Hotel"), &erster);
  EXPECT_EQ(fabrik.getPrototypListe().size(), 1u);
  EXPECT_EQ(fabrik.getPrototypNachID(erster.getID()), &erster);
}

TEST_F(FabrikTest, FehlendeOderAndersBenannteDateiWirdNurEinmalGelesen)
{
  schreibeTyp("Kiosk", "Bude 3\n");
  CFabrikTestFabrik fabrik(mProtokoll);
  CLogMitschnitt log;
  const CFabrikTestTyp & kiosk = fabrik.getPrototyp("Kiosk");
  // The name in the file wins over the name asked for, yet both must lead to the same object.
  EXPECT_EQ(kiosk.getName(), "Bude");
  EXPECT_EQ(&fabrik.getPrototyp("Bude"), &kiosk);
  EXPECT_EQ(&fabrik.getPrototyp("Kiosk"), &kiosk);

  const CFabrikTestTyp & fehlt = fabrik.getPrototyp("Fehlt");
  EXPECT_EQ(fehlt.mWert, -1);
  EXPECT_EQ(&fabrik.getPrototyp("Fehlt"), &fehlt);
  EXPECT_EQ(fabrik.getPrototypListe().size(), 2u);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Fehlt"));
}

// A name is a file name: only plain names are looked up, inside the type folder, unexpanded.
TEST_F(FabrikTest, NurSchlichteNamenOeffnenEineDatei)
{
  // These files carry 99, so a name that did open one of them would show 99 in place of the
  // expected -1.
  mWurzel.schreibe("geheim", "Geheim 99\n");
  mWurzel.schreibe("global/data/typen/Geheim", "Geheim 99\n");
  schreibeTyp("Gut_2", "Gut_2 5\n");
  CFabrikTestFabrik fabrik(mProtokoll);
  CLogMitschnitt log;
  for (const std::string name : {"../../geheim", "/etc/passwd", "%TypDateien%Geheim", "Geheim.txt", "Ge heim", ""})
  {
    const CFabrikTestTyp & typ = fabrik.getPrototyp(name);
    EXPECT_EQ(typ.mWert, -1) << name;
    EXPECT_EQ(typ.getName(), name);
  }
  // One error for each of the six refused names, counted before the valid name is asked for.
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 6u);
  EXPECT_EQ(fabrik.getPrototyp("Gut_2").mWert, 5);
  EXPECT_TRUE(CFabrikTestFabrik::istGueltigerPrototypName("Ab_09"));
  EXPECT_FALSE(CFabrikTestFabrik::istGueltigerPrototypName("Ab-09"));
}

// Two prototypes of one name are both listed; the name finds the first one.
TEST_F(FabrikTest, ZufallsPrototypAusDemGemeinsamenStrom)
{
  CFabrikTestFabrik fabrik(mProtokoll);
  CFabrikTestTyp * a = fabrik.fuegePrototypHinzu(new CFabrikTestTyp("A", 1));
  CFabrikTestTyp * b = fabrik.fuegePrototypHinzu(new CFabrikTestTyp("B", 2));
  CFabrikTestTyp * c = fabrik.fuegePrototypHinzu(new CFabrikTestTyp("A", 3));
  EXPECT_EQ(&fabrik.getPrototyp("A"), a);

  // Draws five numbers from the stream under the factory's label, then sets the same seed again so
  // that the factory must meet the same five.
  setzeZurueckZufallSimu(42);
  std::vector<int> strom;
  for (int i = 0; i < 5; ++i)
    strom.push_back(getNaechsterZufallSimu("TAbstrakteFabrik::getZufaelligenPrototyp"));
  setzeZurueckZufallSimu(42);
  const CFabrikTestTyp * nachPosition[] = {a, b, c};
  // The number modulo the list size is the position: with three prototypes, a 7 gives 7 % 3 = 1
  // and so b. The second "A" can be drawn too, although its name leads to the first.
  for (int wert : strom)
    EXPECT_EQ(fabrik.getZufaelligenPrototyp(), nachPosition[wert % 3]);
  // The global stream is untouched by the factory's draws.
  setzeZurueckZufallSimu(42);
  const int global = getNaechsterZufallSimu();
  setzeZurueckZufallSimu(42);
  fabrik.getZufaelligenPrototyp();
  EXPECT_EQ(getNaechsterZufallSimu(), global);

  CFabrikTestFabrik leer(mProtokoll);
  CLogMitschnitt log;
  EXPECT_EQ(leer.getZufaelligenPrototyp(), nullptr);
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
}

// Follows products from making to deletion, with the witness signed on throughout, so a missing or
// doubled announcement shows in the list.
TEST_F(FabrikTest, ProdukteWerdenGemachtGefundenUndZurueckgenommen)
{
  CFabrikTestFabrik fabrik(mProtokoll);
  EXPECT_EQ(CFabrikTestProdukt::mspFabrik, &fabrik);
  EXPECT_EQ(CFabrikTestTyp::mspFabrik, &fabrik);
  const CFabrikTestTyp & typ = *fabrik.fuegePrototypHinzu(new CFabrikTestTyp("T", 1));
  CRecycleZeuge zeuge(fabrik.mProtokoll);
  fabrik.mEreignisProduktWirdRecycled.anmelden(&zeuge);

  CFabrikTestProdukt * p = fabrik.produziere(typ);
  EXPECT_EQ(fabrik.getProduktNachID(p->getID()), p);
  // produziere has already listed p. After this second entry a single removal must leave the list
  // empty, so adding a listed product may not leave a duplicate behind.
  fabrik.fuegeProduktHinzu(p);
  // Removal takes the product off the list without deleting it; its identity is still read below.
  fabrik.entferneProduktVonListe(p);
  EXPECT_TRUE(fabrik.getProduktListe().empty());
  EXPECT_EQ(fabrik.getProduktNachID(p->getID()), nullptr);

  // Recycling an unlisted product still announces and deletes it.
  fabrik.recycle(p);
  EXPECT_EQ(fabrik.mProtokoll, (std::vector<std::string>{"recycelt 1", "geloescht 1"}));

  // Taking one out of the middle keeps the others in the order they were made.
  CFabrikTestProdukt * erster = fabrik.produziere(typ);
  CFabrikTestProdukt * mittlerer = fabrik.produziere(typ);
  CFabrikTestProdukt * letzter = fabrik.produziere(typ);
  fabrik.recycle(mittlerer);
  EXPECT_EQ(fabrik.getProduktListe(), (std::list<CFabrikTestProdukt *>{erster, letzter}));
  fabrik.recycle(erster);
  fabrik.recycle(letzter);
  EXPECT_TRUE(fabrik.getProduktListe().empty());
  // The witness was declared after the factory and is destroyed first, so it signs off while both
  // still exist.
  fabrik.mEreignisProduktWirdRecycled.abmelden(&zeuge);
}

TEST_F(FabrikTest, ZerstoerungMeldetJedesProduktVorDemLoeschenInListenReihenfolge)
{
  // Declared outside the inner block, so the witness is still there when the factory's destructor
  // announces the products.
  CRecycleZeuge zeuge(mProtokoll);
  {
    CFabrikTestFabrik fabrik(mProtokoll);
    fabrik.mEreignisProduktWirdRecycled.anmelden(&zeuge);
    for (int wert : {1, 2, 3})
      fabrik.produziere(*fabrik.fuegePrototypHinzu(new CFabrikTestTyp("T" + std::to_string(wert), wert)));
    EXPECT_TRUE(mProtokoll.empty());
  }
  EXPECT_EQ(mProtokoll, (std::vector<std::string>{"recycelt 1", "geloescht 1", "recycelt 2", "geloescht 2",
                                                  "recycelt 3", "geloescht 3"}));
  // With the factory gone, neither class may keep a pointer to it.
  EXPECT_EQ(CFabrikTestProdukt::mspFabrik, nullptr);
  EXPECT_EQ(CFabrikTestTyp::mspFabrik, nullptr);

  // An empty factory announces nothing.
  mProtokoll.clear();
  CFabrikTestFabrik leer(mProtokoll);
  leer.mEreignisProduktWirdRecycled.anmelden(&zeuge);
  leer.loescheAlleProdukte();
  EXPECT_TRUE(mProtokoll.empty());
  leer.mEreignisProduktWirdRecycled.abmelden(&zeuge);
}
