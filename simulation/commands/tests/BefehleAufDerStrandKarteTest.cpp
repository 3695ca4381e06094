// A player's builder works the generated beach map of the shipped data set through command texts
// handed to the local broker: a footpath, a lock, trees, grass, a raise and its lowering change the
// map and the player's account. Forged and broken texts arriving the same way change nothing.

#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/ZufallSimu.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterAendertBaeume.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterAendertUntergrund.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautWeg.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterHebtLand.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterSenktLand.h"
#include "simulation/commands/CSimulationsBefehlSchleuseBauen.h"
#include "simulation/commands/CSimulationsBefehlWegAbreissen.h"
#include "simulation/core/CBefehlsVermittlerLokal.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CSchleusenVerwaltung.h"
#include "simulation/map/tests/BauFlaechenTestHilfen.h"
#include "simulation/map/tests/MapTestHilfen.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/tests/AngestelltenTestHilfen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace
{
class BefehleAufDerStrandKarteTest : public ::testing::Test
{
protected:
  BefehleAufDerStrandKarteTest() : mVorher(std::filesystem::current_path())
  {
    std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    mParameter = std::make_unique<CSimulationsParameter>();
    mSpieler = std::make_unique<CLokalerSpieler>();
    mSimulation.mpMap = mParameter->getMap();
    ASimulationsBefehl::setBefehlsVermittler(&mVermittler);
    ASimulationsBefehl::setLetzterFehlerAlsString("");
  }
  ~BefehleAufDerStrandKarteTest() override
  {
    ASimulationsBefehl::setBefehlsVermittler(nullptr);
    ASimulationsBefehl::setLetzterFehlerAlsString("");
    CDateiName::setWeltenPfad("");
    CPfadeVerzeichnis::zuruecksetzen();
    std::filesystem::current_path(mVorher);
    setzeZufallSimuAufAnfang();
  }

  // The west corner of a block of 8 by 8 fields of flat, dry, unbuilt grass or earth without roads.
  std::optional<CKoordinate> findeBaugrund() const
  {
    CMap * map = mParameter->getMap();
    for (int y = 10; y < map->getAnzahlZeilen() - 10; ++y)
      for (int x = 2; x < map->getAnzahlSpalten() - 20; ++x)
      {
        if (!CKoordinate(x, y).istGueltig())
          continue;
        const CBauFlaeche block(map, CKoordinate(x, y), 8, 8);
        const bool boden = block.getAnzahlFelderMitUntergrund(KTestArten::mcUA_Gras) +
                             block.getAnzahlFelderMitUntergrund(KTestArten::mcUA_Erde) ==
                           block.getAnzahlFelder();
        if (boden && block.istBebaubar() && block.istOhneStrasse())
          return CKoordinate(x, y);
      }
    return std::nullopt;
  }

  // The field no steps along the north-east and so along the south-east axis from the corner.
  static CKoordinate feldIm(const CKoordinate & ecke, int no, int so)
  {
    return CKoordinate(ecke.getSpalte() + no + so, ecke.getZeile() - no + so);
  }

  // The text as it arrives, rebuilt for the local player and handed to the local broker.
  bool sende(const std::string & text)
  {
    std::unique_ptr<ISimulationsBefehl> befehl(ASimulationsBefehl::newNachricht(text, mSpieler.get()));
    if (!befehl)
      return false;
    befehl->schickeAb();
    return true;
  }

  int geld() { return mSpieler->getKonto().getSaldo(); }
  CFeld & feld(const CKoordinate & k) { return *mParameter->getMap()->getFeld(k); }

  std::filesystem::path mVorher;
  std::unique_ptr<CSimulationsParameter> mParameter;
  std::unique_ptr<CLokalerSpieler> mSpieler; // leaves after the simulation: no heir is made
  CTestSimulation mSimulation;
  CBefehlsVermittlerLokal mVermittler;
};
} // namespace

TEST_F(BefehleAufDerStrandKarteTest, BauarbeiterArbeitetMitBefehlstexten)
{
  CMap & map = *mParameter->getMap();
  const std::optional<CKoordinate> ecke = findeBaugrund();
  ASSERT_TRUE(ecke.has_value()) << "no block of buildable land on the generated map";
  const CKoordinate a = *ecke;

  CTestInfoTyp infoTyp;
  CGebaeude information(infoTyp);
  information.setKoordinaten(feldIm(a, 4, 4));
  information.setBesitzer(*mSpieler);
  mSpieler->fuegeFeriantenInformationZu(information);
  CAngestelltenTestTyp bauarbeiterTyp;
  CBauarbeiter bauarbeiter(bauarbeiterTyp);
  bauarbeiter.setArbeitgeber(mSpieler.get());
  CSchleusenVerwaltung schleusen;
  mSpieler->getKonto().setStartGeld(100000);

  // A footpath of five fields along the block's first row, with a lock on its middle field.
  const CKoordinate start = feldIm(a, 0, 0), ende = feldIm(a, 0, 4), mitte = feldIm(a, 0, 2);
  ASSERT_TRUE(sende(CSimulationsBefehlBauarbeiterBautWeg(CIntvector2D(start.getSpalte(), start.getZeile()), ende,
                                                         KTestArten::mcSA_Fussweg, &bauarbeiter)
                      .getAlsString()));
  for (int so = 0; so <= 4; ++so)
    EXPECT_TRUE(feld(feldIm(a, 0, so)).istVonStrassenArt(KTestArten::mcSA_Fussweg)) << so;
  EXPECT_EQ(geld(), 100000 - 5 * KStrassen::mcPreisFussweg);
  ASSERT_TRUE(sende(CSimulationsBefehlSchleuseBauen(mitte).getAlsString()));
  EXPECT_TRUE(schleusen.hatSchleuse(mitte));

  // Palms on six fields, grass to earth on four, a raise of four fields and its lowering.
  int erwartet = geld();
  CBauFlaeche palmen(&map, feldIm(a, 2, 0), 2, 3);
  ASSERT_TRUE(
    sende(CSimulationsBefehlBauarbeiterAendertBaeume(palmen, KTestArten::mcBA_Palme, &bauarbeiter).getAlsString()));
  erwartet -= 6 * KTestArten::mcPreisPalme;
  EXPECT_EQ(feld(feldIm(a, 3, 2)).getBaumArt(), KTestArten::mcBA_Palme);
  EXPECT_EQ(geld(), erwartet);

  CBauFlaeche boden(&map, feldIm(a, 4, 0), 2, 2);
  const int grasFelder = boden.getAnzahlFelderMitUntergrund(KTestArten::mcUA_Gras);
  ASSERT_TRUE(
    sende(CSimulationsBefehlBauarbeiterAendertUntergrund(boden, KTestArten::mcUA_Erde, &bauarbeiter).getAlsString()));
  erwartet -= grasFelder * KTestArten::mcPreisAenderungZuErde;
  EXPECT_EQ(boden.getAnzahlFelderMitUntergrund(KTestArten::mcUA_Erde), 4);
  EXPECT_EQ(geld(), erwartet);

  CBauFlaeche huegel(&map, feldIm(a, 4, 5), 2, 2);
  const int hoehe = huegel.getMaxHoehe();
  ASSERT_TRUE(sende(CSimulationsBefehlBauarbeiterHebtLand(&bauarbeiter, huegel).getAlsString()));
  EXPECT_EQ(huegel.getMinHoehe(), hoehe + 1);
  ASSERT_TRUE(sende(CSimulationsBefehlBauarbeiterSenktLand(&bauarbeiter, huegel).getAlsString()));
  EXPECT_EQ(huegel.getMaxHoehe(), hoehe);
  erwartet -= 2 * 150;
  EXPECT_EQ(geld(), erwartet);

  // Forged and broken texts: another player's builder, a road removal from outside the editor, a
  // kind out of range, a builder that is not there, a text cut short. Nothing changes.
  CTestSpieler anderer;
  anderer.getKonto().setStartGeld(100000);
  anderer.stelleInformationAuf(feldIm(a, 4, 4));
  CAngestelltenTestTyp fremderTyp;
  CBauarbeiter fremder(fremderTyp);
  fremder.setArbeitgeber(&anderer);
  const std::string vorher = mapText(map);
  CBauFlaeche streifen(&map, feldIm(a, 6, 0), 2, 4);
  const std::string gueltig = CSimulationsBefehlBauarbeiterHebtLand(&bauarbeiter, streifen).getAlsString();
  const std::string id = bauarbeiter.getBauarbeiterID().getText() + ' ';
  std::string unbekannt = gueltig;
  unbekannt.replace(unbekannt.rfind(id), id.size(), "#4711 ");
  std::string falscheArt =
    CSimulationsBefehlBauarbeiterAendertBaeume(streifen, KTestArten::mcBA_Baum, &bauarbeiter).getAlsString();
  falscheArt.replace(falscheArt.rfind(std::string(" ") + char(1) + ' '), 3, std::string(" ") + char(5) + ' ');

  CLogMitschnitt log;
  EXPECT_TRUE(sende(CSimulationsBefehlBauarbeiterHebtLand(&fremder, streifen).getAlsString()));
  // Handed to the local broker as an object, too, the order acts for the player at this machine.
  CSimulationsBefehlBauarbeiterHebtLand fremderAuftrag(&fremder, streifen);
  ASSERT_TRUE(fremderAuftrag.istAusfuehrbar());
  fremderAuftrag.schickeAb();
  EXPECT_TRUE(sende(CSimulationsBefehlWegAbreissen(palmen).getAlsString()));
  CBauFlaeche wegFlaeche(&map, start, 1, 5);
  EXPECT_TRUE(sende(CSimulationsBefehlWegAbreissen(wegFlaeche).getAlsString()));
  EXPECT_FALSE(sende(falscheArt));
  EXPECT_FALSE(sende(unbekannt));
  EXPECT_FALSE(sende(gueltig.substr(0, gueltig.size() - 8)));
  EXPECT_EQ(mapText(map), vorher);
  EXPECT_EQ(geld(), erwartet);
  EXPECT_EQ(anderer.getKonto().getSaldo(), 100000);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "gehoert Spieler " + anderer.getObjektID().getText()));
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "ausserhalb des Karteneditors nicht angenommen"));
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Baumart 5 gibt es nicht"));
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Bauarbeiter #4711 gibt es nicht"));
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Text endet vor dem Befehlsende"));

  // The genuine text still works afterwards.
  EXPECT_TRUE(sende(gueltig));
  EXPECT_EQ(geld(), erwartet - 150);
  EXPECT_NE(mapText(map), vorher);
}

// In a network game the raise checks again where it runs: land that took a footpath between the
// check and the execution phase is neither raised nor charged, and the sender's text stays.
TEST_F(BefehleAufDerStrandKarteTest, ImNetzwerkspielPrueftHebenErneut)
{
  std::istringstream szenario("TypMultiPlayer \"N\" \"B\" \"A\" %Szenarien%karte.map LeererDateiname { } "
                              "Gold Siegbedingungen: { } Silber Siegbedingungen: { } Bronze Siegbedingungen: { } { }");
  mParameter->setSzenarioBeschreibung(new CSzenarioBeschreibung(szenario));
  ASSERT_TRUE(mParameter->getSzenarioBeschreibung()->istMultiplayerTyp());
  const std::optional<CKoordinate> ecke = findeBaugrund();
  ASSERT_TRUE(ecke.has_value());
  CTestInfoTyp infoTyp;
  CGebaeude information(infoTyp);
  information.setKoordinaten(feldIm(*ecke, 4, 4));
  information.setBesitzer(*mSpieler);
  mSpieler->fuegeFeriantenInformationZu(information);
  CAngestelltenTestTyp bauarbeiterTyp;
  CBauarbeiter bauarbeiter(bauarbeiterTyp);
  bauarbeiter.setArbeitgeber(mSpieler.get());
  mSpieler->getKonto().setStartGeld(1000);

  CBauFlaeche huegel(mParameter->getMap(), feldIm(*ecke, 2, 2), 2, 2);
  const int hoehe = huegel.getMaxHoehe();
  CSimulationsBefehlBauarbeiterHebtLand heben(&bauarbeiter, huegel);
  ASSERT_TRUE(heben.istAusfuehrbar());
  feld(feldIm(*ecke, 3, 2)).addStrasse(KTestArten::mcSA_Fussweg, 1);
  CLogMitschnitt log;
  heben.schickeAb();
  EXPECT_EQ(huegel.getMaxHoehe(), hoehe);
  EXPECT_EQ(geld(), 1000);
  EXPECT_EQ(ASimulationsBefehl::getLetzterFehlerAlsString(), "");
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "nicht mehr hebbar"));
}
