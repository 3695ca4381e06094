// An entertainer of the shipped staff factory file on the start-up's random beach map: its order
// travels as command text, it walks the staff footpaths to the field, works there through its
// states (followed on the state-change event) while a guest of the shipped guest types standing on
// that field has its need changed, saves and reads back in the middle of the work, walks back and
// waits; when its player leaves the running game, a placeholder takes it over.

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CEreignisVerbindung1.h"
#include "foundation/CEreignisVerbindung2.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/KUntergrund.h"
#include "foundation/ZufallSimu.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/commands/CSimulationsBefehlBeduerfnisErhoehung.h"
#include "simulation/commands/tests/BefehlsTestHilfen.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSimulationsTakt.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/guests/CUrlauberMetaTyp.h"
#include "simulation/map/CFeld.h"
#include "simulation/paths/KStrassen.h"
#include "simulation/mobiles/tests/MobilTestUmgebung.h"
#include "simulation/paths/CKnotenListe.h"
#include "simulation/paths/CStrassentyp2SchienenListe.h"
#include "simulation/paths/tests/CWegeTestUmgebung.h"
#include "simulation/players/CDummySpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/staff/AAnimateurZustand.h"
#include "simulation/staff/CAngestelltenFabrikDatei.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CAnimateurFabrik.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "simulation/staff/CBeraterFabrik.h"
#include "simulation/staff/CSpionFabrik.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Walkable: dry land without rock or trees.
bool animateurKarteBegehbar(const CMap & map, const CKoordinate & feld)
{
  struct KBoden : KUntergrund
  {
    using KUntergrund::mcBA_Keine;
    using KUntergrund::mcUA_Fels;
    using KUntergrund::mcUA_Meer;
  };
  if (!map.istFeldKoordinateTeilDerMap(feld))
    return false;
  const CFeld & f = *map.getFeldConst(feld);
  return f.getUntergrund() != KBoden::mcUA_Meer && f.getUntergrund() != KBoden::mcUA_Fels &&
         f.getBaumArt() == KBoden::mcBA_Keine;
}

// The test graphs with the staff factories of the shipped staff file and the shipped guest types.
class CAnimateurKartenWegeSystem : public CMobilTestWegeSystem
{
public:
  CAnimateurKartenWegeSystem()
  {
    CAngestelltenFabrikDatei::lade(mBauarbeiterFabrik, mBeraterFabrik, mAnimateurFabrik, mSpionFabrik);
    CDatei typen{CDateiName("%UrlauberFabrikDatei%")};
    mUrlauberFabrik.leseUrlauberTypen(typen);
  }
  CAnimateurFabrik & getAnimateurFabrik() override { return mAnimateurFabrik; }
  CBauarbeiterFabrik & getBauarbeiterFabrik() override { return mBauarbeiterFabrik; }
  CBeraterFabrik & getBeraterFabrik() override { return mBeraterFabrik; }
  CSpionFabrik & getSpionFabrik() override { return mSpionFabrik; }
  CUrlauberFabrik & getUrlauberFabrik() override { return mUrlauberFabrik; }

  CBauarbeiterFabrik mBauarbeiterFabrik;
  CBeraterFabrik mBeraterFabrik;
  CAnimateurFabrik mAnimateurFabrik;
  CSpionFabrik mSpionFabrik;
  CUrlauberFabrik mUrlauberFabrik;
};

// The state names an employee passes through.
class CAnimateurZustandsBuch : public CEreignisVerbindung1<CAngestellter *>
{
public:
  CAnimateurZustandsBuch() { CAngestellter::anmeldenAnAenderungZustand(this); }
  ~CAnimateurZustandsBuch() override { CAngestellter::abmeldenVonAenderungZustand(this); }
  void aufrufen(CAngestellter * angestellter) override { mZustaende.push_back(angestellter->getZustandsBeschreibung()); }
  std::vector<std::string> mZustaende;
};

// Its progress reports.
class CAnimateurFortschrittsBuch : public CEreignisVerbindung2<CAngestellter *, int>
{
public:
  CAnimateurFortschrittsBuch() { CAngestellter::anmeldenAnFortschrittBeimArbeitenAendernSich(this); }
  ~CAnimateurFortschrittsBuch() override { CAngestellter::abmeldenVonFortschrittBeimArbeitenAendernSich(this); }
  void aufrufen(CAngestellter *, int fortschritt) override { mFortschritte.push_back(fortschritt); }
  std::vector<int> mFortschritte;
};
} // namespace

TEST(AnimateurAufDerKarteTest, AuftragArbeitEinflussUndPlatzhalter)
{
  const std::filesystem::path vorher = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
  CPfadeVerzeichnis::zuruecksetzen();
  CDateiName::setWeltenPfad("");
  CStrassentyp2SchienenListe::zuruecksetzen();
  wegetest::setzeZaehlerZurueck();
  {
    CLogMitschnitt log;
    setzeZurueckZufallSimu(42);
    CAnimateur::reset();
    ASSERT_GT(CUrlauberMetaTyp::leseUrlauberMetaTypenDatei(), 0);
    CSimulationsParameter parameter;
    CMap & map = *parameter.getMap();
    CTestSimulation simulation;
    simulation.mpMap = &map;
    CSimulationsTakt takt;
    CAnimateurKartenWegeSystem wegeSystem;
    wegeSystem.getMobilQueue().setzteTakt();
    CSchienenFabrik schienen;
    const CDateiName schienenTypen(std::string("%SchienenTypenDatei%"));
    CDatei schienenDatei(schienenTypen);
    ASSERT_TRUE(schienen.ladePrototypen(schienenDatei, schienenTypen.getName()));
    const auto begehbar = [&map](const CKoordinate & k) { return animateurKarteBegehbar(map, k); };
    ASSERT_GT(wegetest::legeFusswegNetz(wegeSystem.mAngestellte, schienen, &map, map.getAnzahlSpalten(),
                                        map.getAnzahlZeilen(), begehbar),
              500);
    wegetest::legeFusswegNetz(wegeSystem.mUrlauber, schienen, &map, map.getAnzahlSpalten(), map.getAnzahlZeilen(),
                              begehbar);

    // The entertainer as the staff building's source sets it down, employed by the local player.
    auto * lokal = ASpieler::erstelle<CLokalerSpieler>();
    CAnimateur & animateur =
      *wegeSystem.mAnimateurFabrik.produziere(wegeSystem.mAnimateurFabrik.getAnimateurTyp("Animateur"));
    CWegeKnoten & start = **wegeSystem.mAngestellte.getKnotenListe().begin();
    animateur.setAufenthaltsort(start);
    animateur.wennAngekommen();
    ASSERT_TRUE(lokal->getAngestelltenPool()->fuegeAngestelltenZu(&animateur));
    animateur.setArbeitgeber(lokal);
    ASSERT_TRUE(animateur.istAmWarten());

    // A field some way off, on the footpaths and without a road for vehicles.
    CKoordinate jobFeld(-1, -1);
    int weite = 0;
    for (CWegeKnoten * knoten : wegeSystem.mAngestellte.getKnotenListe())
    {
      const CKoordinate feld = knoten->getFeldKoordinate();
      const int d = std::abs(feld.getSpalte() - start.getFeldKoordinate().getSpalte()) +
                    std::abs(feld.getZeile() - start.getFeldKoordinate().getZeile());
      if (d > weite && d < 12)
      {
        weite = d;
        jobFeld = feld;
      }
    }
    ASSERT_GT(weite, 4);
    // The test's network is a graph of its own; the map field under it carries the footpath an
    // entertainer works on.
    map.getFeld(jobFeld)->getStrasse().addStrasse(KStrassen::mcSA_Fussweg, 0xA);

    CAnimateurZustandsBuch buch;
    CAnimateurFortschrittsBuch fortschritt;
    {
      CTestBefehlsVermittlerSchleife vermittler(lokal);
      CSimulationsBefehlBeduerfnisErhoehung befehl(animateur, jobFeld, SpassHeben);
      ASSERT_TRUE(befehl.istAusfuehrbar()) << ASimulationsBefehl::getLetzterFehlerAlsString();
      befehl.schickeAb();
      ASSERT_EQ(vermittler.mTexte.size(), 1u);
    }
    EXPECT_TRUE(animateur.istAufDemWegZumJob());
    EXPECT_EQ(lokal->getKonto().getSaldo(), 2000) << "nothing paid before the work begins";

    const auto laufe = [&](auto fertig) {
      int schritte = 0;
      for (; schritte < 20000 && !fertig(); ++schritte)
      {
        simulation.getZeit().einSchritt();
        takt.schritt();
      }
      return schritte;
    };
    const int hinweg = laufe([&] { return animateur.istAmBearbeitenDesJobs(); });
    ASSERT_TRUE(animateur.istAmBearbeitenDesJobs()) << "after " << hinweg << " steps";
    EXPECT_GT(hinweg, 4);
    EXPECT_TRUE(animateur.istAufKoordinate(jobFeld));
    EXPECT_EQ(lokal->getKonto().getSaldo(), 1500);
    const std::uint32_t ende = animateur.getArbeitsEndZeit();
    EXPECT_EQ(ende, simulation.getZeit().getSchritte() + 1250);

    // A guest on the field meets the working entertainer at its arrival: its fun need above 60
    // falls by 10, the others rise by 2.
    const std::list<CWegeKnoten *> * gastKnoten = wegeSystem.mUrlauber.getKnotenListeConst(jobFeld);
    ASSERT_TRUE(gastKnoten != nullptr && !gastKnoten->empty());
    CUrlauber & gast = *wegeSystem.mUrlauberFabrik.produziere(wegeSystem.mUrlauberFabrik.getUrlauberTyp("Sportler"));
    gast.setAufenthaltsort(*gastKnoten->front());
    ASSERT_EQ(gast.getFeldKoordinate(), animateur.getFeldKoordinate());
    gast.beeinflussteSpassBeduerfnisWert(80.0f - gast.getBeduerfnisWerte().get(3));
    const float sport = gast.getBeduerfnisWerte().get(1);
    gast.guckeObEinflussDurchAnimation();
    EXPECT_FLOAT_EQ(gast.getBeduerfnisWerte().get(3), 70.0f);
    EXPECT_FLOAT_EQ(gast.getBeduerfnisWerte().get(1), std::min(sport + 2.0f, 100.0f));
    EXPECT_EQ(CAnimateur::getUrlauberDieBeeinflusstWerden()->count(gast.getUrlauberID()), 1u);
    wegeSystem.mUrlauberFabrik.recycle(static_cast<CMobil &>(gast));
    EXPECT_TRUE(CAnimateur::getUrlauberDieBeeinflusstWerden()->empty());

    // Half way through it is saved; it works on to the end, walks back to where the work began and
    // waits.
    laufe([&] { return simulation.getZeit().getSchritte() + 600 >= ende; });
    std::ostringstream aus;
    aus << wegeSystem.mAnimateurFabrik;
    EXPECT_NE(aus.str().find("\"Bearbeite Job\"4 1250 "), std::string::npos) << aus.str();
    const int rest = laufe([&] { return animateur.istAmWarten(); });
    ASSERT_TRUE(animateur.istAmWarten()) << "after " << rest << " more steps";
    EXPECT_GT(simulation.getZeit().getSchritte(), ende);
    EXPECT_EQ(buch.mZustaende.front(), "Auf Dem Weg Zu Job");
    EXPECT_EQ(std::vector<std::string>(buch.mZustaende.end() - 3, buch.mZustaende.end()),
              (std::vector<std::string>{"Bearbeite Job", "Beende Job", "Warten"}));
    ASSERT_FALSE(fortschritt.mFortschritte.empty());
    EXPECT_EQ(fortschritt.mFortschritte.front(), 0);
    EXPECT_GE(fortschritt.mFortschritte.back(), 95);
    EXPECT_EQ(lokal->getKonto().getSaldo(), 1500) << "paid once";
    EXPECT_TRUE(animateur.istAufKoordinate(jobFeld)) << "back where the work began";

    // The saved entertainer reads back at work on the same field, with the same end, in its
    // player's pool.
    std::istringstream ein(aus.str());
    ein >> wegeSystem.mAnimateurFabrik;
    ASSERT_TRUE(ein);
    ASSERT_EQ(lokal->getAngestelltenPool()->getAnimateure().size(), 1u);
    CAnimateur & geladen = *lokal->getAngestelltenPool()->getAnimateure().front();
    EXPECT_TRUE(geladen.istAmBearbeitenDesJobs());
    EXPECT_EQ(geladen.getArbeitsEndZeit(), ende);
    EXPECT_EQ(geladen.getJobKoordinate(), jobFeld);
    EXPECT_EQ(geladen.getJob(), SpassHeben);

    // The player leaves the running game: a placeholder employs the entertainer.
    ASpieler::loescheSpieler(lokal);
    ASSERT_EQ(CDummySpieler::getAlleDummySpieler().size(), 1u);
    CDummySpieler * erbe = CDummySpieler::getAlleDummySpieler().front();
    EXPECT_EQ(geladen.getArbeitgeber(), erbe);
    EXPECT_EQ(erbe->getAngestelltenPool()->getAnimateure().front(), &geladen);
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u);
    ASpieler::loeschAlleSpielerAusListe();
    CDummySpieler::loescheAlleDummySpieler();
    CAnimateur::reset();
    CUrlauberMetaTyp::loechsAlleMataTypen();
  }
  CStrassentyp2SchienenListe::zuruecksetzen();
  CPfadeVerzeichnis::zuruecksetzen();
  std::filesystem::current_path(vorher);
  setzeZufallSimuAufAnfang();
}
