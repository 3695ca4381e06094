// Staff walk the staff footpaths only: an order that would send an entertainer, an advisor or a spy
// to a target that no such path joins to where he stands (a piece of footpath on its own, and a
// building or a person of the staff there) is refused with a reason the player reads, while the
// same order on the joined network passes.

#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CSimulationsBefehlBeduerfnisErhoehung.h"
#include "simulation/commands/CSimulationsBefehlPreisNiveauHeben.h"
#include "simulation/commands/CSimulationsBefehlSchickeAngestelltenZuKoordinate.h"
#include "simulation/commands/CSimulationsBefehlSpionErrichtetWanderbaustelle.h"
#include "simulation/commands/CSimulationsBefehlSpionSchaltetAngestelltenAus.h"
#include "simulation/commands/CSimulationsBefehlSpionBehebtSabotage.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CDummySpieler.h"
#include "simulation/commands/CSpionBefehlsHilfe.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/players/ASpieler.h"
#include "simulation/staff/CAnimateur.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBerater.h"
#include "simulation/staff/CSpion.h"
#include "simulation/staff/tests/BauarbeiterTestHilfen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using AngestellteOhneWegTest = ABauarbeiterSpielTest;

TEST_F(AngestellteOhneWegTest, ZielJenseitsDesWegenetzesWirdMitGrundAbgelehnt)
{
  baueWelt();
  // Three fields of footpath that touch nothing else, and an information office beside them.
  legeWeg(CKoordinate(28, 4), 4, 0x2);
  legeWeg(CKoordinate(29, 5), 4, 0xA);
  legeWeg(CKoordinate(30, 6), 4, 0x8);
  ISpieler & spieler = ersterSpieler();
  spieler.platziereGebaude(fabrik().getPrototyp("FeriantenInformation"), CKoordinate(31, 5));
  auto * animateur = dynamic_cast<CAnimateur *>(spieler.stelleAngestelltenEin("Animateur"));
  auto * berater = dynamic_cast<CBerater *>(spieler.stelleAngestelltenEin("Berater"));
  auto * spion = dynamic_cast<CSpion *>(spieler.stelleAngestelltenEin("Spion"));
  ASSERT_TRUE(animateur != nullptr && berater != nullptr && spion != nullptr);
  ASSERT_TRUE(animateur->hatAufenthaltsort() && berater->hatAufenthaltsort() && spion->hatAufenthaltsort());
  IGebaeude & buero = map().getFeld(CKoordinate(12, 16))->getGebaeude();
  IGebaeude & bueroAmInselweg = map().getFeld(CKoordinate(31, 5))->getGebaeude();
  ASSERT_TRUE(buero.getGebaeudeTyp().istFeriantenInformation());
  ASSERT_TRUE(bueroAmInselweg.getGebaeudeTyp().istFeriantenInformation());
  // The knock-out aims at a rival's employee, as it must.
  struct CRivale
  {
    ~CRivale() { CDummySpieler::loescheAlleDummySpieler(); }
    ISpieler * mpSpieler = ASpieler::erstelle<CDummySpieler>();
  } rivale;
  auto * zielZeiger = dynamic_cast<CBauarbeiter *>(rivale.mpSpieler->stelleAngestelltenEin("Bauarbeiter"));
  ASSERT_NE(zielZeiger, nullptr);
  CBauarbeiter & ziel = *zielZeiger;
  const CKoordinate insel(29, 5);
  const CKoordinate amNetz(16, 16);

  struct SFall
  {
    const char * was;
    std::function<bool()> erreichbar; // the order to the joined network
    std::function<bool()> abgeschnitten; // the same order to the loose path
    std::string grund;
  };
  const std::vector<SFall> faelle{
    {"Animateur hebt ein Beduerfnis",
     [&] { return CSimulationsBefehlBeduerfnisErhoehung(*animateur, amNetz, SpassHeben).istAusfuehrbar(); },
     [&] { return CSimulationsBefehlBeduerfnisErhoehung(*animateur, insel, SpassHeben).istAusfuehrbar(); },
     CSimulationsBefehlBeduerfnisErhoehung::mcNichtErreichbar},
    {"Animateur geht zu einem Feld",
     [&] { return CSimulationsBefehlSchickeAngestelltenZuKoordinate(animateur, amNetz).istAusfuehrbar(); },
     [&] { return CSimulationsBefehlSchickeAngestelltenZuKoordinate(animateur, insel).istAusfuehrbar(); },
     CSimulationsBefehlSchickeAngestelltenZuKoordinate::mcNichtErreichbar},
    {"Berater hebt die Preise",
     [&] { return CSimulationsBefehlPreisNiveauHeben(*berater, buero).istAusfuehrbar(); },
     [&] { return CSimulationsBefehlPreisNiveauHeben(*berater, bueroAmInselweg).istAusfuehrbar(); },
     CSimulationsBefehlPreisNiveauHeben::mcNichtErreichbar},
    {"Spion errichtet eine Wanderbaustelle",
     [&] { return CSimulationsBefehlSpionErrichtetWanderbaustelle(*spion, amNetz).istAusfuehrbar(); },
     [&] { return CSimulationsBefehlSpionErrichtetWanderbaustelle(*spion, insel).istAusfuehrbar(); },
     CSpionBefehlsHilfe::mcNichtErreichbar},
    {"Spion schaltet einen Angestellten aus",
     [&] {
       ziel.teleportiereNach(amNetz);
       return CSimulationsBefehlSpionSchaltetAngestelltenAus(*spion, ziel).istAusfuehrbar();
     },
     [&] {
       ziel.teleportiereNach(insel);
       return CSimulationsBefehlSpionSchaltetAngestelltenAus(*spion, ziel).istAusfuehrbar();
     },
     CSpionBefehlsHilfe::mcNichtErreichbar},
    {"Spion behebt eine Sabotage",
     [&] { return CSimulationsBefehlSpionBehebtSabotage(*spion, buero).istAusfuehrbar(); },
     [&] { return CSimulationsBefehlSpionBehebtSabotage(*spion, bueroAmInselweg).istAusfuehrbar(); },
     CSpionBefehlsHilfe::mcNichtErreichbar},
  };
  for (const SFall & fall : faelle)
  {
    EXPECT_TRUE(fall.erreichbar()) << fall.was << ": " << ASimulationsBefehl::mFehlerMeldung;
    EXPECT_FALSE(fall.abgeschnitten()) << fall.was;
    EXPECT_EQ(ASimulationsBefehl::mFehlerMeldung, fall.grund) << fall.was;
  }
}
