// The motions of moving objects, their drawing heights and the walkers' offsets in a game on the
// shipped data: motion sets and meta looks as the data set has them, rails of the real rail types.

#include "foundation/tests/CLogMitschnitt.h"
#include "gui/drawing/CAnimationsManager.h"
#include "gui/drawing/CMobilZeichner.h"
#include "gui/drawing/CMotionHoehenNachfuehrer.h"
#include "gui/drawing/CUrlauberVersatzVerwaltung.h"
#include "gui/gamestate/tests/SpielZustandTestHilfen.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CTiefseeWelt.h"
#include "simulation/core/CUrlaubsWelt.h"
#include "simulation/factories/CAnimationsFabrik.h"
#include "simulation/factories/CMotion.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/mobiles/CAussehen.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/paths/CKantenListe.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/IWegeSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
// A game with the animation manager, the path system's guest graph and a way to make walking edges
// on a field.
class MobilZeichnerTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(spiel.gestartet);
    animationen = std::make_unique<CAnimationsManager>(fabrik(), AWegeSystemKlient::getWegeSystem());
  }
  void TearDown() override { animationen.reset(); }

  CAnimationsFabrik & fabrik() { return spiel.manager->getNorveltManager().getAnimationsFabrik(); }
  CMap & map() { return *CSLSimulation::getSimulationsObjekt().getMap(); }
  CUrlauberFabrik & urlauberFabrik() { return AWegeSystemKlient::getWegeSystem().getUrlauberFabrik(); }
  // A footpath edge whose rail of the given type lies on the field.
  CWegeKante & kante(const CKoordinate & feld, const char * schienenTyp = "Weg_LU_RO")
  {
    CSchiene * schiene = fabrik().getSchienenFabrik().produziere(schienenTyp, map().getConstIterator(feld));
    EXPECT_NE(schiene, nullptr);
    CWegeGraphFusswegeUrlauber & graph = AWegeSystemKlient::getWegeSystem().getWegeGraphUrlauber();
    CWegeKnoten & a = graph.erstelleKnoten(CFloatVektor2D(0.0f, 0.0f));
    CWegeKnoten & b = graph.erstelleKnoten(CFloatVektor2D(75.0f, 44.0f));
    auto * neu = new CWegeKante(a, b);
    neu->setSchiene(*schiene);
    graph.getKantenListe().push_back(neu);
    return *neu;
  }
  CUrlauber & gast()
  {
    return *urlauberFabrik().produziere(*urlauberFabrik().getPrototypListe().front());
  }

  CSpielZustandSpiel spiel;
  std::unique_ptr<CAnimationsManager> animationen;
};
} // namespace

TEST_F(MobilZeichnerTest, MetaAussehenGibtJeTeilEineMotionAufDerselbenSchiene)
{
  CMobilZeichner zeichner;
  const auto & meta = zeichner.getMetaAussehen();
  ASSERT_EQ(meta.count("Paerchen"), 1u) << "the shipped meta looks are read";
  EXPECT_EQ(meta.at("Paerchen"), (std::list<std::string>{"Urlauber", "UrlauberKultur"}));

  CUrlauber & u = gast();
  const std::string aussehen = u.getEffektivesAussehen().getName();
  ASSERT_EQ(meta.count(aussehen), 1u) << aussehen;
  const std::size_t teile = meta.at(aussehen).size();
  ASSERT_GE(teile, 1u);
  CWegeKante & erste = kante(CKoordinate(10, 10));
  const std::size_t vorher = fabrik().getMotionListe().size();
  zeichner.wennMobilGesetzt(u, erste);
  CMobilMotionDaten & daten = zeichner.getMotionDaten(&u);
  ASSERT_EQ(daten.getMotions().size(), teile);
  for (CMotion * motion : daten.getMotions())
  {
    EXPECT_EQ(motion->getSchiene(), erste.getSchiene());
    EXPECT_EQ(motion->getGeschwindigkeit(), u.getEffektiveGeschwindigkeit());
    EXPECT_FALSE(motion->IstGestoppt());
  }
  EXPECT_EQ(fabrik().getMotionListe().size(), vorher + teile);

  // The next edge hands the motions of the first back before it makes its own.
  CWegeKante & zweite = kante(CKoordinate(12, 10), "Weg_LU_RU");
  zeichner.wennMobilGesetzt(u, zweite);
  ASSERT_EQ(daten.getMotions().size(), teile);
  EXPECT_EQ(daten.getErsteMotion()->getSchiene(), zweite.getSchiene());
  EXPECT_EQ(fabrik().getMotionListe().size(), vorher + teile);

  // Recycling forgets the guest and hands its motions back; a guest without record changes nothing.
  zeichner.wennMobilWirdRecycled(u);
  EXPECT_FALSE(zeichner.hatMotionDaten(&u));
  EXPECT_EQ(fabrik().getMotionListe().size(), vorher);
  zeichner.wennMobilWirdRecycled(u);
  EXPECT_FALSE(zeichner.hatMotionDaten(&u));
}

TEST_F(MobilZeichnerTest, EreignisseDesWegesystemsUndDerFabrik)
{
  CMobilZeichner zeichner;
  CUrlauber & u = gast();
  CWegeKante & k = kante(CKoordinate(10, 12));
  u.geheAuf(k);
  ASSERT_TRUE(zeichner.hatMotionDaten(&u)) << "the path system's event reaches the drawer";
  EXPECT_FALSE(zeichner.getMotionDaten(&u).getMotions().empty());
  const std::size_t mitGast = fabrik().getMotionListe().size();
  const std::size_t motions = zeichner.getMotionDaten(&u).getMotions().size();
  urlauberFabrik().recycle(u);
  EXPECT_FALSE(zeichner.hatMotionDaten(&u)) << "the factory's recycle event reaches the drawer";
  EXPECT_EQ(fabrik().getMotionListe().size(), mitGast - motions);
}

// A later block of a name replaces the earlier one; names are ordered byte-wise, the shorter first.
// A group that names a look without motion sets is left out with its line. The braces that open the
// list and a group are taken whatever they are; what follows the list's end is named, not read; a file cut
// short keeps the groups before the cut. Every form but the usual one is named with its line.
TEST(MobilZeichnerMetaTest, MetaDateiLeseregeln)
{
  CPavrinTestUmgebung u;
  u.wurzel().schreibe("global/data/config/PfadeVerzeichnis.cfg", "{\n%MetaAussehenDatei% = data/meta.dat\n}\n");
  for (const char * aussehen : {"q", "r", "x", "y", "z"})
    u.wurzel().schreibe(std::string("global/data/MotionSets/MS_") + aussehen + ".txt", "{\n}\n");
  const std::string ganz = "Meta {\n  Autobus { x y }\n  Leer { }\n  Autobus { z }\n  Auto { q r }\n  Fremd { q w }\n}\n";
  const CMobilZeichner::TMetaAussehen drei = {{"Auto", {"q", "r"}}, {"Autobus", {"z"}}, {"Leer", {}}};
  const CMobilZeichner::TMetaAussehen auto_ = {{"Auto", {"q", "r"}}};
  const struct
  {
    std::string text;
    CMobilZeichner::TMetaAussehen erwartet;
    const char * grund; // part of the error line; empty for none
  } faelle[] = {
    {ganz, drei, "Zeile 6: Gruppe \"Fremd\": das Aussehen \"w\" gibt es nicht"},
    {"Meta {\n  Auto { q r }\n}\nStreu }\n", auto_, "Zeile 4: nach dem Ende der Gruppenliste steht noch \"S\""},
    {"Meta [\n  Auto ( q r }\n}\n", auto_, "Zeile 1: die Gruppenliste: \"[\" statt \"{\""},
    {"Meta [\n  Auto ( q r }\n}\n", auto_, "Zeile 2: die Gruppe Auto: \"(\" statt \"{\""},
    {ganz.substr(0, ganz.find("}\n  Fremd")), drei, "Zeile 5: die Datei endet vor \"}\""},
    {"Meta {\n  Auto { x }\n  Auto { q r }\n}\n", auto_, ""},
    {"Meta {\n  { Auto { q r }\n}\n", {}, "Zeile 2: die Gruppe {: \"A\" statt \"{\""},
  };
  for (const auto & fall : faelle)
  {
    u.wurzel().schreibe("global/data/meta.dat", fall.text);
    CPfadeVerzeichnis::zuruecksetzen();
    CLogMitschnitt log;
    CMobilZeichner zeichner;
    EXPECT_EQ(zeichner.getMetaAussehen(), fall.erwartet) << fall.text;
    if (*fall.grund == 0)
    {
      EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u) << fall.text << "\n" << log.zeile(CLog::EStufe::Fehler, "");
    }
    else
    {
      EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, std::string("meta.dat: Block MetaAussehen, ") + fall.grund))
        << fall.text << "\n" << log.zeile(CLog::EStufe::Fehler, "");
    }
    if (!fall.erwartet.empty())
    {
      EXPECT_EQ(zeichner.getMetaAussehen().begin()->first, "Auto");
    }
    // Without a path system the drawer still hands out empty records.
    EXPECT_EQ(zeichner.getMotionDaten(nullptr).getErsteMotion(), nullptr);
  }
}

TEST_F(MobilZeichnerTest, HoeheMitHangKorrekturUndJeSchrittGemerkt)
{
  struct SFall
  {
    int l, r, o, u, breite;
    float korrektur;
  };
  // The table, each column at both sides of the width boundary, and the equal sides.
  const SFall faelle[] = {
    {2, 1, 0, 1, 46, -3.0f}, {2, 1, 0, 1, 45, -8.0f}, {2, 1, 1, 1, 46, -9.0f}, {2, 1, 1, 0, 45, 2.0f},
    {1, 2, 0, 1, 46, 14.0f}, {1, 2, 0, 1, 45, -2.0f}, {1, 2, 1, 0, 46, 9.0f}, {1, 2, 1, 1, 45, 8.0f},
    {1, 1, 0, 2, 46, 0.0f},  {1, 1, 3, 0, 10, 0.0f}};
  for (const SFall & f : faelle)
    EXPECT_EQ(CMotionHoehenNachfuehrer::getKorrektur(f.l, f.r, f.o, f.u, f.breite), f.korrektur)
      << f.l << f.r << f.o << f.u << " " << f.breite;

  CMobilZeichner zeichner;
  CMotionHoehenNachfuehrer hoehen(fabrik());
  CUrlauber & u = gast();
  const CKoordinate feld(20, 20);
  zeichner.wennMobilGesetzt(u, kante(feld));
  CMotion * motion = zeichner.getMotionDaten(&u).getErsteMotion();
  ASSERT_NE(motion, nullptr);
  const CMapIterator & it = motion->getMapIterator();
  const float erwartet = it.getHoeheFeldPosition(motion->getPositionInFeld()) * (0.9f * 20.0f * 150.0f / 88.0f);
  EXPECT_NEAR(hoehen.getHoehe(motion), erwartet, 1e-3f) << "a flat field: the scaled terrain height";

  // Raised land under a standing game is seen only with the next step.
  const float vorher = hoehen.getHoehe(motion);
  for (const CKoordinate & ecke : {CKoordinate(20, 19), CKoordinate(21, 20), CKoordinate(20, 21), CKoordinate(19, 20)})
    map().setHoehe(ecke, static_cast<std::uint8_t>(map().getHoehe(ecke) + 2));
  EXPECT_EQ(hoehen.getHoehe(motion), vorher);
  CSLSimulation::pausiere(false);
  CSLSimulation::getSimulation().schritt();
  EXPECT_GT(hoehen.getHoehe(motion), vorher + 30.0f);

  // The first query of a new motion always computes; the cache is pruned only beyond 100 extra.
  EXPECT_EQ(hoehen.getAnzahlCacheEintraege(), 1u);
  hoehen.raeumeCacheAuf();
  EXPECT_EQ(hoehen.getAnzahlCacheEintraege(), 1u) << "a live motion of this step stays";
}

TEST_F(MobilZeichnerTest, VersatzBleibtJeGastUndImKreis)
{
  CUrlauberVersatzVerwaltung versaetze;
  CUrlauber & a = gast();
  CUrlauber & b = gast();
  CUrlauberVersatz & erster = versaetze.getVersatz(&a);
  const CFloatVektor2D gemerkt = erster.mVersatz;
  const int richtung = erster.mRichtung;
  EXPECT_EQ(versaetze.getVersatz(&a).mVersatz, gemerkt);
  EXPECT_EQ(versaetze.getVersatz(&a).mRichtung, richtung);
  versaetze.getVersatz(&b);
  versaetze.raeumeAuf();
  EXPECT_EQ(versaetze.getVersatz(&a).mVersatz, gemerkt) << "a pruning keeps the living guests' offsets";
  EXPECT_EQ(versaetze.getAnzahl(), urlauberFabrik().getProduktListe().size());

  const auto laenge = [](const CFloatVektor2D & v) { return std::hypot(v.getX(), v.getY()); };
  const float radius = CUrlauberVersatz::getRadius();
  EXPECT_FLOAT_EQ(radius, 25.0f);
  for (int i = 0; i < 500; ++i)
  {
    const CUrlauberVersatz v;
    EXPECT_LE(laenge(v.mVersatz), radius + 1e-3f);
    EXPECT_GE(v.mRichtung, 0);
    EXPECT_LT(v.mRichtung, 4);
  }
  ASimulationsParameterKlient::getSimulationsParameter().setUrlaubsWelt(
    CUrlaubsWelt::newUrlaubsWelt(CTiefseeWelt::mTiefseeWeltName));
  EXPECT_FLOAT_EQ(CUrlauberVersatz::getRadius(), 12.5f) << "half in the deep sea";
  for (int i = 0; i < 200; ++i)
    EXPECT_LE(laenge(CUrlauberVersatz().mVersatz), 12.5f + 1e-3f);
}
