// The deep-sea billboards in a game on the shipped data (fields of a row share the parity of its
// number): which footpath and lock fields go to which
// holder, where road signs stand, and which map changes make them rebuild.

#include "graphics/IGrafikObjekt.h"
#include "gui/drawing/ATiefseeAufstellerGruppe.h"
#include "gui/drawing/CAufstellerMitPositionen.h"
#include "gui/drawing/CSchilderZeichner.h"
#include "gui/drawing/CStrassenTexturVerwaltung.h"
#include "gui/drawing/CTiefseeTexturSatz.h"
#include "gui/gamestate/tests/SpielZustandTestHilfen.h"
#include "simulation/core/ASimulationsParameter.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CUrlaubsWelt.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CFeldErweitert.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/map/CMapVeraenderung.h"
#include "simulation/map/CSchleusenVerwaltung.h"
#include "simulation/paths/CStrasse.h"
#include "simulation/paths/KStrassen.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace
{
class TiefseeAufstellerTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // A failed assertion here ends SetUp, and GoogleTest then skips the test body, so no test
    // works on a game that did not start.
    ASSERT_TRUE(spiel.gestartet);
    spiel.manager->initialisiere();
    spiel.macheAnsicht();
    // The tests put their roads in row 32, columns 30 to 38, close to this central field.
    spiel.zustand->setZentralesFeld(CKoordinate(32, 32));
  }
  CMap & map() { return *CSLSimulation::getSimulationsObjekt().getMap(); }
  CStrasse & strasse(const CKoordinate & feld) { return map().getConstIterator(feld).getElement()->getStrasse(); }
  // Changes the field's road as a command would and returns the change record.
  ISimulationExtern::TMapVeraenderungen aendere(const CKoordinate & feld, const std::function<void(CStrasse &)> & was)
  {
    const CMapIterator it = map().getConstIterator(feld);
    // The old state has to be taken before the change runs; afterwards the iterator already leads
    // to the new road and the record would have no difference to show.
    const CFeldErweitert vorher(it);
    was(it.getElement()->getStrasse());
    return {CMapVeraenderung(it, vorher)};
  }
  // Searches the holder's visible positions for the field. The position is written only on a hit
  // and keeps its old value on a miss, so callers assert the result before they read it.
  static bool steht(const CAufstellerMitPositionen & a, const CKoordinate & feld, CFloatVektor3D * wo = nullptr)
  {
    for (const CMapPosition & p : a.getSichtbarePositionen())
      if (p.getKoordinate() == feld)
      {
        if (wo != nullptr)
          *wo = p.getAbsolutePosition();
        return true;
      }
    return false;
  }
  float hoehe(const CKoordinate & feld) { return map().getConstIterator(feld).getMaxHoehe() * mcRealeHoehenStufeTest(); }
  // Only declared here, because its body needs CTzStufe, which is defined after the fixture.
  static float mcRealeHoehenStufeTest();

  CSpielZustandSpiel spiel;
};

// Derives from the constants class so that the expected heights and shifts are computed from the
// engine's own values instead of copied numbers.
class CTzStufe : public KSpielAnsichtEngine
{
public:
  static float stufe() { return mcRealeHoehenStufe; }
  static float kamera() { return mcVerhaeltnisKameraVerschiebungZuHoehe; }
};
float TiefseeAufstellerTest::mcRealeHoehenStufeTest() { return CTzStufe::stufe(); }

using K = KStrassen;
} // namespace

TEST_F(TiefseeAufstellerTest, SchilderNachStrassenArtUndUeberDemFussweg)
{
  // All four columns are even like row 32, as the parity rule of the map asks.
  const CKoordinate spieler(30, 32), mitFussweg(32, 32), karte(34, 32), beide(36, 32);
  strasse(spieler).addStrasse(K::mcSA_SpielerStrasse, K::mcSS_LURO);
  strasse(mitFussweg).addStrasse(K::mcSA_SpielerStrasse, K::mcSS_LURO);
  strasse(mitFussweg).addStrasse(K::mcSA_Fussweg, K::mcSS_LORU);
  strasse(karte).addStrasse(K::mcSA_KartenStrasse, K::mcSS_LU);
  strasse(beide).addStrasse(K::mcSA_SpielerStrasse, K::mcSS_LURO);
  strasse(beide).addStrasse(K::mcSA_KartenStrasse, K::mcSS_LURO);

  CSchilderZeichner z;
  EXPECT_TRUE(z.istNeuBerechnungFaellig()) << "the first frame builds every position";
  z.malen();
  CFloatVektor3D p;
  ASSERT_TRUE(steht(z.getSchildSpielerStrasse(), spieler, &p));
  EXPECT_FLOAT_EQ(p.getX(), 30 * 75.0f);
  EXPECT_FLOAT_EQ(p.getY(), 32 * 75.0f);
  EXPECT_FLOAT_EQ(p.getZ(), hoehe(spieler));
  ASSERT_TRUE(steht(z.getSchildSpielerStrasseMitFussweg(), mitFussweg, &p));
  // Height and depth move together: the sign goes up by 80 and its y grows by 80 times the camera
  // ratio, compared with the plain sign at 32 * 75 = 2400.
  EXPECT_NEAR(p.getY(), 32 * 75.0f + 80.0f * CTzStufe::kamera(), 1e-3f) << "80 further back ...";
  EXPECT_NEAR(p.getZ(), hoehe(mitFussweg) + 80.0f, 1e-3f) << "... and 80 higher";
  EXPECT_TRUE(steht(z.getSchildKartenStrasse(), karte));
  EXPECT_TRUE(steht(z.getSchildSpielerStrasse(), beide)) << "a player road wins over a map road";
  EXPECT_FALSE(steht(z.getSchildKartenStrasse(), beide));

  // A footpath alone changes nothing; another piece of a player road does.
  z.wennAenderungFelder(aendere(spieler, [](CStrasse & s) { s.addStrasse(K::mcSA_Fussweg, K::mcSS_LU); }));
  // The footpath is already on the map, but the drawer keeps its old lists, so the next frame
  // still finds the sign in the holder without a footpath.
  EXPECT_FALSE(z.istNeuBerechnungFaellig());
  z.malen();
  EXPECT_TRUE(steht(z.getSchildSpielerStrasse(), spieler)) << "the sign waits for a road change";
  z.wennAenderungFelder(aendere(karte, [](CStrasse & s) { s.addStrasse(K::mcSA_KartenStrasse, K::mcSS_RO); }));
  EXPECT_TRUE(z.istNeuBerechnungFaellig());
  z.malen();
  // The rebuild set off by the other field covers this one too: only now is the footpath added
  // earlier seen, and the sign changes holders.
  EXPECT_TRUE(steht(z.getSchildSpielerStrasseMitFussweg(), spieler));
  EXPECT_FALSE(steht(z.getSchildSpielerStrasse(), spieler));
}

TEST_F(TiefseeAufstellerTest, FusswegeUndSchleusenNachStueckUndWasserstand)
{
  const CKoordinate gerade(30, 32), quer(32, 32), sackgasse(34, 32), kurve(36, 32), schleuse(38, 32);
  strasse(gerade).addStrasse(K::mcSA_Fussweg, K::mcSS_LURO);
  strasse(quer).addStrasse(K::mcSA_Fussweg, K::mcSS_LORU);
  strasse(sackgasse).addStrasse(K::mcSA_Fussweg, K::mcSS_KeineVerbindung);
  strasse(kurve).addStrasse(K::mcSA_Fussweg, K::mcSS_LULO);
  strasse(schleuse).addStrasse(K::mcSA_Fussweg, K::mcSS_LULO);
  // Set before the first frame, so the first build already sorts this path into index 3; the other
  // fields are expected at index 0.
  strasse(quer).setWasserStand(3);

  CTiefseeAufstellerGruppeEins g;
  g.malen();
  CFloatVektor3D p;
  ASSERT_TRUE(steht(*g.getWegLURO()[0], gerade, &p));
  // The billboard of column 30 is placed at 29 * 75 = 2175, not at 2250.
  EXPECT_FLOAT_EQ(p.getX(), 29 * 75.0f) << "one column to the left";
  EXPECT_FLOAT_EQ(p.getY(), 32 * 75.0f);
  EXPECT_FLOAT_EQ(p.getZ(), hoehe(gerade));
  EXPECT_TRUE(steht(*g.getWegLORU()[3], quer)) << "by its water level";
  // A piece without any connection shares the holder of the LURO direction.
  EXPECT_TRUE(steht(*g.getWegLURO()[0], sackgasse));
  // Goes through all 18 holders, six water levels for each of the three series, so a curve sorted
  // under a wrong level would be found as well.
  for (int w = 0; w < 6; ++w)
    for (const auto * halter : {&g.getWegLURO(), &g.getWegLORU(), &g.getSchleuse()})
      EXPECT_FALSE(steht(*(*halter)[static_cast<std::size_t>(w)], kurve)) << "a curve has no billboard";

  // A new lock, even on a curve, and a raised water level show at the next frame.
  ASchleusenVerwaltungKlient::getSchleusenVerwaltung().erstelleSchleuse(schleuse);
  strasse(gerade).setWasserStand(2);
  // The level was set directly on the road, so the test reports it by hand. One rebuild then has
  // to bring both the lock and the new level.
  g.wennAenderungWasserstand(gerade);
  EXPECT_TRUE(g.istNeuBerechnungFaellig());
  g.malen();
  EXPECT_TRUE(steht(*g.getSchleuse()[0], schleuse));
  EXPECT_TRUE(steht(*g.getWegLURO()[2], gerade));
  // The path must also leave its old level, or it would be drawn twice.
  EXPECT_FALSE(steht(*g.getWegLURO()[0], gerade));

  // Another road kind over a footpath leaves it as it is; a new footpath piece does not.
  g.wennAenderungFelder(aendere(quer, [](CStrasse & s) { s.addStrasse(K::mcSA_SpielerStrasse, K::mcSS_LURO); }));
  // The frame drawn above cleared the earlier request, so this shows the effect of the road change
  // alone.
  EXPECT_FALSE(g.istNeuBerechnungFaellig());
  g.wennAenderungFelder(aendere(kurve, [](CStrasse & s) { s.addStrasse(K::mcSA_Fussweg, K::mcSS_RU); }));
  EXPECT_TRUE(g.istNeuBerechnungFaellig());
}

TEST_F(TiefseeAufstellerTest, HintenNachWasserstandVorneFuerAlleGleich)
{
  // The world is switched before the texture manager is created; the set is then expected to
  // exist.
  ASimulationsParameterKlient::getSimulationsParameter().setUrlaubsWelt(CUrlaubsWelt::newUrlaubsWelt("TiefseeWelt"));
  CDateiName::setWeltenPfad("");
  auto verwaltung = std::make_unique<CStrassenTexturVerwaltung>();
  const CTiefseeTexturSatz * satz = verwaltung->getTiefseeTextur();
  ASSERT_NE(satz, nullptr);
  struct SBild
  {
    const IGrafikObjekt * bild;
    CRechteck ausschnitt;
  };
  // Rear cut-outs lie in columns 147 apart, with column 0 kept for the common front picture: level
  // 4 starts at 147 * (4 + 1) = 735, level 5 at 147 * 6 = 882. The single pictures do not follow
  // their numbers from left to right: 2 lies at 588 and 3 at 441.
  for (const SBild & b : {SBild{satz->getWegLUROHinten(4), CRechteck(735, 200, 148, 116)},
                          SBild{satz->getWegLUROVorne(4), CRechteck(0, 200, 148, 116)},
                          SBild{satz->getWegLORUHinten(0), CRechteck(147, 320, 148, 116)},
                          SBild{satz->getWegLORUVorne(2), CRechteck(0, 320, 148, 116)},
                          SBild{satz->getSchleuseHinten(0), CRechteck(147, 440, 148, 136)},
                          SBild{satz->getSchleuseHinten(5), CRechteck(882, 440, 148, 136)},
                          SBild{satz->getSchleuseVorne(5), CRechteck(0, 440, 148, 136)},
                          SBild{satz->getEinzelbild1(), CRechteck(294, 580, 148, 123)},
                          SBild{satz->getEinzelbild2(), CRechteck(588, 580, 148, 123)},
                          SBild{satz->getEinzelbild3(), CRechteck(441, 580, 148, 123)},
                          SBild{satz->getEinzelbild4(), CRechteck(735, 580, 148, 123)}})
  {
    ASSERT_NE(b.bild, nullptr);
    EXPECT_EQ(b.bild->getAusschnitt(), b.ausschnitt);
  }
  // Levels run from 0 to 5; an index beyond them gives null instead of a picture.
  EXPECT_EQ(satz->getWegLUROHinten(6), nullptr);
  std::set<const IGrafikObjekt *> vorne;
  for (int i = 0; i < 6; ++i)
    vorne.insert(satz->getWegLUROVorne(i));
  // The set drops equal pointers, so a size of six proves six separate objects although their
  // cut-outs are the same.
  EXPECT_EQ(vorne.size(), 6u) << "six objects of one cut-out";

  // A footpath at water level 4 and a lock at level 0: the rear half shows their level's cut-out,
  // the front half the common one, both standing on the same ground line.
  const CKoordinate weg(30, 32), schleuse(34, 32);
  strasse(weg).addStrasse(K::mcSA_Fussweg, K::mcSS_LURO);
  strasse(weg).setWasserStand(4);
  strasse(schleuse).addStrasse(K::mcSA_Fussweg, K::mcSS_LORU);
  ASchleusenVerwaltungKlient::getSchleusenVerwaltung().erstelleSchleuse(schleuse);
  {
    // This block destroys both groups before the manager is reset below, so neither outlives it.
    CTiefseeAufstellerGruppeEins hinten;
    CTiefseeAufstellerGruppeZwei vorn;
    hinten.malen();
    vorn.malen();
    ASSERT_TRUE(steht(*hinten.getWegLURO()[4], weg));
    ASSERT_TRUE(steht(*vorn.getWegLURO()[4], weg));
    EXPECT_EQ(hinten.getWegLURO()[4]->getGrafik()->getAusschnitt(), CRechteck(735, 200, 148, 116));
    EXPECT_EQ(vorn.getWegLURO()[4]->getGrafik()->getAusschnitt(), CRechteck(0, 200, 148, 116));
    EXPECT_EQ(hinten.getWegLURO()[4]->getReferenzPunkt(), CFloatVektor2D(0.0f, 72.0f));
    EXPECT_EQ(vorn.getWegLURO()[4]->getReferenzPunkt(), CFloatVektor2D(0.0f, 72.0f));
    ASSERT_TRUE(steht(*hinten.getSchleuse()[0], schleuse));
    EXPECT_EQ(hinten.getSchleuse()[0]->getGrafik()->getAusschnitt(), CRechteck(147, 440, 148, 136));
    // The lock picture is 20 taller than the path picture and its reference point lies 20 further
    // down: 136 - 92 and 116 - 72 both leave 44, which keeps the two on one ground line.
    EXPECT_EQ(vorn.getSchleuse()[0]->getReferenzPunkt(), CFloatVektor2D(0.0f, 92.0f));
  }

  // Giving the set back hands back every picture once, all six front pictures of a series too.
  verwaltung.reset();
  // The set died with the manager, so these pointers serve only as keys for the count and must not
  // be dereferenced here. A count of 0 would mean a picture kept back, 2 one returned twice.
  for (const IGrafikObjekt * b : vorne)
    EXPECT_EQ(spiel.grafik.anzahlRecycle(b), 1);
}
