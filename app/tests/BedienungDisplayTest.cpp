// What a player's mouse does in the program's in-game surface, drawn by the real engine in a window, on
// the shipped beach map: a click that chooses a tool in the builder's window never acts on the map
// beneath it. The frames are kept in the test reports' folder "bedienung".

#include "app/tests/SpielFensterTestHilfen.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/input/CTastaturZustand.h"
#include "gui/gamestate/CSpielMenueModus.h"
#include "gui/gamestate/TSpielansichtsModus.h"
#include "gui/windows/AAngestelltenOberMenue.h"
#include "gui/windows/CAngestelltenBefehlEreignisFeuern.h"
#include "gui/windows/CAngestelltenBefehlGebaeudeBauen.h"
#include "gui/windows/CAngestelltenBefehlsSammlung.h"
#include "gui/windows/CAngestelltenMenueVerwaltung.h"
#include "gui/windows/CAngestelltenOberMenueFabrik.h"
#include "gui/windows/CBauarbeiterMenueBefehle.h"
#include "gui/windows/COberMenueEintrag.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/players/CGeld.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class BedienungDisplayTest : public CSpielFensterDisplayTestBasis
{
protected:
  BedienungDisplayTest() : CSpielFensterDisplayTestBasis("Bedienung") { mBerichtsOrdner = "bedienung"; }

  // A builder of the local player, rich enough for every building, with his window open.
  CBauarbeiterMenueBefehle & oeffneBauarbeiterFenster()
  {
    CLokalerSpieler & lokal = ALokalerSpielerKlient::getLokalerSpieler();
    lokal.getKonto().setStartGeld(10000000);
    CBauarbeiterFabrik & fabrik = AWegeSystemKlient::getWegeSystem().getBauarbeiterFabrik();
    CBauarbeiter * bauarbeiter = fabrik.produziere(*fabrik.getPrototypListe().front());
    bauarbeiter->setArbeitgeber(&lokal);
    lokal.getAngestelltenPool()->fuegeAngestelltenZu(bauarbeiter);
    zustand().schliesseOffenesMenue();
    zustand().oeffneMenueAngestellter(bauarbeiter);
    EXPECT_EQ(zustand().getOffenesMenue(), MENUE_Bauarbeiter);
    const COberMenueEintrag & eintrag =
      *anwendung->getSpieloberflaeche()->getAngestelltenMenueVerwaltung()->getOberMenueFabrik().getEintraege().front();
    auto * befehle = dynamic_cast<CBauarbeiterMenueBefehle *>(eintrag.mpOberMenue->getBefehlsMenue());
    EXPECT_NE(befehle, nullptr);
    return *befehle;
  }
  // Turns the window's pages to the one given, through the main page's buttons as a player would.
  static CAngestelltenBefehlEreignisFeuern * seitenKnopf(CBauarbeiterMenueBefehle & befehle, int ziel)
  {
    for (IAngestelltenBefehl * befehl : befehle.getAktuelleSeitenSammlung()->getBefehle())
      if (auto * k = dynamic_cast<CAngestelltenBefehlEreignisFeuern *>(befehl); k != nullptr && k->getWert() == ziel)
        return k;
    return nullptr;
  }
  void blaettere(CBauarbeiterMenueBefehle & befehle, int ziel)
  {
    if (befehle.getAktuelleSeite() == ziel)
      return;
    if (CAngestelltenBefehlEreignisFeuern * direkt = seitenKnopf(befehle, ziel))
    {
      klicke(*direkt->getKnopf());
      return;
    }
    CAngestelltenBefehlEreignisFeuern * haupt = seitenKnopf(befehle, 0);
    ASSERT_NE(haupt, nullptr) << "no way to the main page from page " << befehle.getAktuelleSeite();
    klicke(*haupt->getKnopf());
    CAngestelltenBefehlEreignisFeuern * knopf = seitenKnopf(befehle, ziel);
    ASSERT_NE(knopf, nullptr) << "the main page leads to page " << ziel;
    klicke(*knopf->getKnopf());
  }
  // Escape, as the player leaves a tool.
  void escape()
  {
    CKnopfTestTastatur tastatur;
    tastatur.gehalten = {STastenBlick::esc};
    tastatur.gerade = {STastenBlick::esc};
    CTastaturZustand t(&tastatur);
    anwendung->getSpieloberflaeche()->verteileTastaturEingabe(&t);
  }
};
} // namespace

// Every building button of the builder's window, clicked: the building tool is chosen with its type,
// and nothing is ordered or refused on the field that lay under the button.
TEST_F(BedienungDisplayTest, KlickAufJedesGebaeudeIkonBestelltNichts)
{
  CBauarbeiterMenueBefehle & befehle = oeffneBauarbeiterFenster();
  int geklickt = 0;
  for (int seite = 1; seite <= 7; ++seite)
  {
    ASSERT_NO_FATAL_FAILURE(blaettere(befehle, seite));
    ASSERT_EQ(befehle.getAktuelleSeite(), seite);
    std::vector<std::string> typen;
    for (IAngestelltenBefehl * befehl : befehle.getAktuelleSeitenSammlung()->getBefehle())
      if (auto * g = dynamic_cast<CAngestelltenBefehlGebaeudeBauen *>(befehl); g != nullptr && !g->getRadioSchalter()->istAusgegraut())
        typen.push_back(g->getGebaeudeTyp().getName());
    for (const std::string & name : typen)
    {
      // The page is rebuilt by nothing here, but look the button up anew: a click may change the page.
      CAngestelltenBefehlGebaeudeBauen * knopf = nullptr;
      for (IAngestelltenBefehl * befehl : befehle.getAktuelleSeitenSammlung()->getBefehle())
        if (auto * g = dynamic_cast<CAngestelltenBefehlGebaeudeBauen *>(befehl); g != nullptr && g->getGebaeudeTyp().getName() == name)
          knopf = g;
      ASSERT_NE(knopf, nullptr) << name;
      const std::size_t texte = spielAnsicht().getAufsteigendeTexte().size();
      {
        CMitschreibenderVermittler vermittler;
        klicke(*knopf->getRadioSchalter());
        EXPECT_TRUE(vermittler.namen.empty()) << name << " ordered by the click on its button: " << vermittler.namen.front();
      }
      EXPECT_EQ(spielAnsicht().getAufsteigendeTexte().size(), texte) << name << ": a refusal on the map beneath";
      EXPECT_EQ(zustand().getSpielMenueModus()->getSpielAnsichtsModus(), SAM_GebaeudeBauen) << name;
      EXPECT_EQ(zustand().getAktuellerGebaeudeTyp().getName(), name);
      if (geklickt++ == 0)
        bild("gebaeude_gewaehlt");
      escape();
      ASSERT_EQ(zustand().getSpielMenueModus()->getSpielAnsichtsModus(), SAM_Info);
      ASSERT_EQ(zustand().getOffenesMenue(), MENUE_Bauarbeiter);
    }
  }
  EXPECT_GT(geklickt, 10) << "buttons the player may click";
}

