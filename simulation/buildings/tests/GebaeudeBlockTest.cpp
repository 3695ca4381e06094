/*
 * Buildings are written as text by the factory and read back into the same factory, which shows
 * both that nothing is lost and that loading clears what stood there before. The fixture supplies
 * a types file with one type carrying three add-ons and one carrying none. References to buildings
 * made before a load must not be used after it, so identities and texts are kept as strings. The
 * last test uses the stream operators, whose dump does not say which add-on wraps which building.
 */
#include "simulation/buildings/CGebaeudeFabrik.h"

#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/CGebaeudeFeriantInfoDekorierer.h"
#include "simulation/buildings/CGebaeudeID.h"
#include "simulation/buildings/tests/GebaeudeFabrikTestHilfen.h"
#include "simulation/core/tests/CTestSimulation.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

// The buildings block of the save game, written and read by the building factory.
class GebaeudeBlockTest : public ::testing::Test
{
protected:
  // The add-on prototypes are members, so they are registered before the body runs; the factory
  // looks their names up while it reads the types.
  GebaeudeBlockTest()
    : mA("BlockAddOnA", &mProtokoll), mB("BlockAddOnB", &mProtokoll), mC("BlockAddOnC", &mProtokoll)
  {
    mSimulation.mpMap = nullptr;
    CGebaeudeID::reset();
    // The types file has to be written before the factory is made, because the factory reads it in
    // its constructor.
    mWurzel.schreibeTypen("{\n" + CGebaeudeFabrikTestWurzel::record("Drei", 2, "BlockAddOnA BlockAddOnB BlockAddOnC") +
                          CGebaeudeFabrikTestWurzel::record("Ohne", 2) + "}\n");
    mpFabrik = std::make_unique<CGebaeudeFabrik>();
    mSimulation.mpGebaeudeFabrik = mpFabrik.get();
  }
  ~GebaeudeBlockTest() override
  {
    mpFabrik.reset();
    mSimulation.mpGebaeudeFabrik = nullptr;
  }

  std::string block() const
  {
    std::ostringstream aus;
    mpFabrik->speicherGebaeude(aus);
    return aus.str();
  }
  static std::string umkreisListen()
  {
    std::ostringstream aus;
    CGebaeudeFeriantInfoDekorierer::speicherAlleGebaeudeImUmkreisListen(aus);
    return aus.str();
  }

  CTestSimulation mSimulation;
  CGebaeudeFabrikTestWurzel mWurzel;
  // Declared before the add-ons and the factory, so it outlives them: the add-ons hold its address
  // and still write to it when they are destroyed.
  std::vector<std::string> mProtokoll;
  CTestAddOn mA, mB, mC;
  std::unique_ptr<CGebaeudeFabrik> mpFabrik;
};

TEST_F(GebaeudeBlockTest, LeeresSpiel)
{
  const std::string text = block();
  // The block ends with the guest information lists behind the closing brace. They are fetched
  // from their own writer, so only the braces are fixed here.
  EXPECT_EQ(text, " { \n\n } \n" + umkreisListen());
  std::istringstream ein(text);
  EXPECT_TRUE(mpFabrik->ladeGebaeude(ein));
  EXPECT_TRUE(mpFabrik->getProduktListe().empty());
}

// A chain of three add-ons is written innermost first and read back into the same chain, in the order
// of the block; loading recycles the buildings there were (each announced) and announces no new one;
// buildings made afterwards get larger identities.
TEST_F(GebaeudeBlockTest, DreiAddOnsHinUndZurueck)
{
  IGebaeude & drei = mpFabrik->produziereMitAddons(mpFabrik->getPrototyp("Drei"));
  IGebaeude & ohne = mpFabrik->produziereMitAddons(mpFabrik->getPrototyp("Ohne"));
  auto * c = dynamic_cast<CTestAddOn *>(&drei);
  ASSERT_NE(c, nullptr);
  // The last add-on of the type's list is the outermost layer, so the chain is unwrapped from C
  // through B to A.
  auto * b = static_cast<CTestAddOn *>(c->innen());
  auto * a = static_cast<CTestAddOn *>(b->innen());
  // Three different values, so that layers swapped or mixed up by the reading would show.
  a->mWert = 1;
  b->mWert = 2;
  c->mWert = 3;
  // Copied as text because loading destroys both buildings.
  const std::string dreiID = drei.getGebaeudeID().getText(), ohneID = ohne.getGebaeudeID().getText();
  const std::string text = block();
  // Each add-on ends its own text with a space and the bracket brings another, hence the two
  // spaces after the 3; a building without add-ons keeps just the two spaces between its brackets.
  EXPECT_NE(text.find("[ BlockAddOnA 1 BlockAddOnB 2 BlockAddOnC 3  ] \n"), std::string::npos) << text;
  EXPECT_NE(text.find(" [  ] \n"), std::string::npos) << "a building without add-ons";

  std::vector<std::string> ereignisse;
  // The witnesses are registered only after both buildings are made, so the list holds nothing but
  // the events of the load.
  CGebaeudeEreignisZeuge erstellt(ereignisse, "erstellt"), recycelt(ereignisse, "recycelt"),
    kompositum(ereignisse, "kompositum");
  CGebaeudeFabrik::anmeldenAnEreignisGebaeudeWurdeErstellt(&erstellt);
  CGebaeudeFabrik::anmeldenAnEreignisGebaeudeWirdRecycled(&recycelt);
  mpFabrik->anmeldenAnEreignisKompositumErstelltOderZerstoert(&kompositum);
  std::istringstream ein(text);
  EXPECT_TRUE(mpFabrik->ladeGebaeude(ein));
  // One entry for each old building, named after its outermost layer: C for the chain, the core
  // for the plain building.
  EXPECT_EQ(ereignisse, (std::vector<std::string>{"recycelt BlockAddOnC", "recycelt kern"}));
  // The witnesses are local, while these two registrations are static and would outlast them.
  CGebaeudeFabrik::abmeldenVonEreignisGebaeudeWurdeErstellt(&erstellt);
  CGebaeudeFabrik::abmeldenVonEreignisGebaeudeWirdRecycled(&recycelt);
  mpFabrik->abmeldenVonEreignisKompositumErstelltOderZerstoert(&kompositum);

  ASSERT_EQ(mpFabrik->getProduktListe().size(), 2u);
  CGebaeude * ersterKern = mpFabrik->getProduktListe().front();
  EXPECT_EQ(ersterKern->getGebaeudeID().getText(), dreiID);
  EXPECT_EQ(mpFabrik->getProduktListe().back()->getGebaeudeID().getText(), ohneID);
  auto * gelesenC = dynamic_cast<CTestAddOn *>(&ersterKern->getKompositum());
  ASSERT_NE(gelesenC, nullptr);
  auto * gelesenB = dynamic_cast<CTestAddOn *>(gelesenC->innen());
  ASSERT_NE(gelesenB, nullptr);
  auto * gelesenA = dynamic_cast<CTestAddOn *>(gelesenB->innen());
  ASSERT_NE(gelesenA, nullptr);
  EXPECT_EQ(gelesenA->innen(), ersterKern);
  EXPECT_EQ((std::vector<std::string>{gelesenA->mName, gelesenB->mName, gelesenC->mName}),
            (std::vector<std::string>{"BlockAddOnA", "BlockAddOnB", "BlockAddOnC"}));
  EXPECT_EQ((std::vector<int>{gelesenA->mWert, gelesenB->mWert, gelesenC->mWert}), (std::vector<int>{1, 2, 3}));
  // Three and not six: the add-ons of the recycled chain have left the list.
  EXPECT_EQ(mpFabrik->getInstallierteAddOnListeConst().size(), 3u);
  EXPECT_EQ(block(), text);

  // With the counter set back, only the loading itself can move it past the identities it reads;
  // otherwise the next new building could get one already in use.
  CGebaeudeID::reset();
  std::istringstream nochmal(text);
  ASSERT_TRUE(mpFabrik->ladeGebaeude(nochmal));
  IGebaeude & neu = mpFabrik->produziereMitAddons(mpFabrik->getPrototyp("Ohne"));
  for (const CGebaeude * geladen : {mpFabrik->getProduktListe().front(), *std::next(mpFabrik->getProduktListe().begin())})
    EXPECT_GT(neu.getGebaeudeID().getWert(), geladen->getGebaeudeID().getWert());
  EXPECT_EQ(mpFabrik->getProduktListe().back(), neu.getGrundGebaeude()) << "appended behind the loaded ones";
}

// A block cut off anywhere, or naming an add-on no class registered, ends the reading with false and
// a log line; nothing waits for a brace that never comes.
TEST_F(GebaeudeBlockTest, AbgeschnittenerBlock)
{
  IGebaeude & drei = mpFabrik->produziereMitAddons(mpFabrik->getPrototyp("Drei"));
  static_cast<void>(drei);
  const std::string text = block();
  const std::size_t ende = text.find(" } ");
  ASSERT_NE(ende, std::string::npos);
  CLogMitschnitt log;
  // The cuts fall after the opening brace, after the first bracket, before the second add-on's
  // name and just before the closing brace. In the last case the building is complete, yet the
  // missing brace alone must make the reading fail.
  for (std::size_t laenge : {std::size_t{2}, text.find('[') + 1, text.find("BlockAddOnB"), ende})
  {
    std::istringstream ein(text.substr(0, laenge));
    EXPECT_FALSE(mpFabrik->ladeGebaeude(ein)) << laenge;
  }
  std::string fremd = text;
  // The replacement has the same 11 characters, so the unknown name is the only difference from a
  // readable block.
  fremd.replace(fremd.find("BlockAddOnB"), 11, "BlockAddOnX");
  std::istringstream ein(fremd);
  EXPECT_FALSE(mpFabrik->ladeGebaeude(ein));
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "BlockAddOnX"));
}

// The factory's own dump holds the types, the core buildings and the add-ons by name; read back, the
// buildings stand without add-ons, the add-ons wrap nothing, and the dump comes out the same.
TEST_F(GebaeudeBlockTest, FabrikAbzug)
{
  mpFabrik->produziereMitAddons(mpFabrik->getPrototyp("Drei"));
  mpFabrik->produziereMitAddons(mpFabrik->getPrototyp("Ohne"));
  std::ostringstream aus;
  aus << *mpFabrik;
  const std::string text = aus.str();
  EXPECT_EQ(text.substr(0, 19), "GebaeudeFabrik:\n[\n{");
  EXPECT_NE(text.find("\nAddOnListe { BlockAddOnA BlockAddOnB BlockAddOnC  }\n\n]\n"), std::string::npos) << text;

  std::istringstream ein(text);
  ein >> *mpFabrik;
  ASSERT_FALSE(ein.fail());
  ASSERT_EQ(mpFabrik->getProduktListe().size(), 2u);
  // A building that is its own composite has no add-on around it.
  for (CGebaeude * kern : mpFabrik->getProduktListe())
    EXPECT_EQ(&kern->getKompositum(), kern);
  EXPECT_EQ(mpFabrik->getInstallierteAddOnListeConst().size(), 3u);
  std::ostringstream nochmal;
  nochmal << *mpFabrik;
  // The texts can match although the chain is gone, because buildings and add-ons are listed
  // separately.
  EXPECT_EQ(nochmal.str(), text);

  CLogMitschnitt log;
  // The word itself takes 10 of the 14 characters, so the text breaks off 4 characters behind it
  // and the closing bracket is never reached.
  std::istringstream abgeschnitten(text.substr(0, text.find("AddOnListe") + 14));
  abgeschnitten >> *mpFabrik;
  EXPECT_TRUE(abgeschnitten.fail());
}
