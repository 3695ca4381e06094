#include "simulation/paths/CBewegteMobileListe.h"
#include "simulation/paths/CKantenListe.h"
#include "simulation/paths/CKnotenListe.h"
#include "simulation/paths/CKnotenReferenz.h"
#include "simulation/paths/CWegeKanteVerbindung.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/CStrassentyp2SchienenListe.h"
#include "simulation/paths/CWegeSuchKnoten.h"
#include "simulation/paths/CWegeSystemAStarSucher.h"
#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/paths/tests/CWegeTestUmgebung.h"
#include "simulation/paths/tests/WegeSuchAbdruck.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace wegetest;

class WegeKnotenUndKantenTest : public ::testing::Test
{
protected:
  WegeKnotenUndKantenTest() { setzeZaehlerZurueck(); }

  CWegeKnoten & knoten(float x, float y)
  {
    auto * k = new CWegeKnoten();
    k->setAbsolutePixelKoordinate(CFloatVektor2D(x, y));
    mKnoten.push_back(k);
    return *k;
  }
  CWegeKante & kante(CWegeKnoten & a, CWegeKnoten & b)
  {
    auto * k = new CWegeKante(a, b);
    mKanten.push_back(k);
    return *k;
  }

  // Edges before the nodes they run between.
  CKnotenListe mKnoten;
  CKantenListe mKanten{mKnoten};
};

// Without a rail an edge is as long as the distance of its ends, cut toward zero.
TEST_F(WegeKnotenUndKantenTest, LaengeAusDenEndpunkten)
{
  CWegeKnoten & a = knoten(0, 0);
  EXPECT_EQ(kante(a, knoten(3, 4)).getLaenge(), 5);
  EXPECT_EQ(kante(a, knoten(1, 1)).getLaenge(), 1);
  EXPECT_EQ(a.getAnzahlWegfuehrendeVerbindungen(), 2);
}

// One edge: chosen, and one draw of the node's stream spent. None: no edge and no draw. Only
// loops: a loop after exactly 2n draws. All targets on the node's own field: none, no draw.
TEST_F(WegeKnotenUndKantenTest, ZufaelligeKante)
{
  const std::string strom = "CWegeKnoten::getZufaelligeKante";
  auto folge = [&strom](int n) {
    setzeZufallSimuAufAnfang();
    int r = 0;
    for (int i = 0; i < n; ++i)
      r = getNaechsterZufallSimu(strom);
    return r;
  };
  const int dritter = folge(3);
  const int zweiter = folge(2);
  setzeZufallSimuAufAnfang();

  CWegeKnoten & a = knoten(75, 44);
  EXPECT_EQ(a.getZufaelligeKante(), nullptr);
  EXPECT_EQ(a.getZufaelligeWegfuehrendeKante(), nullptr);
  CWegeKante & einzige = kante(a, knoten(200, 44));
  EXPECT_EQ(a.getZufaelligeKante(), &einzige);
  EXPECT_EQ(getNaechsterZufallSimu(strom), zweiter);

  CWegeKnoten & b = knoten(75, 44);
  CWegeKante & schleife1 = kante(b, b);
  CWegeKante & schleife2 = kante(b, b);
  setzeZufallSimuAufAnfang();
  CWegeKante * gezogen = b.getZufaelligeWegfuehrendeKante();
  EXPECT_TRUE(gezogen == &schleife1 || gezogen == &schleife2);
  // 2n = 4 draws were spent: the next is the fifth of the stream.
  const int fuenfter = getNaechsterZufallSimu(strom);
  EXPECT_NE(fuenfter, dritter);
  EXPECT_EQ(fuenfter, folge(5));

  setzeZufallSimuAufAnfang();
  const std::string andereStrom = "CWegeKnoten::getZufaelligeWegfuehrendeKanteAufAndereKoordinate";
  const int erster = getNaechsterZufallSimu(andereStrom);
  setzeZufallSimuAufAnfang();
  kante(b, knoten(80, 44));
  EXPECT_EQ(b.getZufaelligeWegfuehrendeKanteAufAndereKoordinate(), nullptr);
  EXPECT_EQ(getNaechsterZufallSimu(andereStrom), erster);
}

// Probe points: a node on the border of two fields lies on both; one well inside lies on one.
TEST_F(WegeKnotenUndKantenTest, FeldDesKnotens)
{
  CWegeKnoten & mitte = knoten(75 * 4 + 75, 44 * 2 + 44);
  EXPECT_EQ(mitte.getFeldKoordinate(), CKoordinate(4, 2));
  EXPECT_TRUE(mitte.istAufFeldKoordinate(CKoordinate(4, 2)));
  EXPECT_FALSE(mitte.istAufFeldKoordinate(CKoordinate(5, 3)));
  // The midpoint of the lower-right border of (4,2) is shared with (5,3).
  CWegeKnoten & rand = knoten(75 * 4 + 112.5f, 44 * 2 + 66);
  EXPECT_TRUE(rand.istAufFeldKoordinate(CKoordinate(4, 2)));
  EXPECT_TRUE(rand.istAufFeldKoordinate(CKoordinate(5, 3)));
  EXPECT_FALSE(rand.istAufFeldKoordinate(CKoordinate(3, 3)));

  EXPECT_TRUE(mitte.istVerwaist());
  mitte.setIstNiemalsVerwaist(true);
  EXPECT_FALSE(mitte.istVerwaist());
}

// A reference read before its node exists binds when the node is made and unbinds when it goes,
// keeping its name; "#0" is empty and unregistered; copies register too.
TEST_F(WegeKnotenUndKantenTest, ReferenzenBindenInJederReihenfolge)
{
  std::istringstream ein("#5 #0 ");
  CKnotenReferenz fruehe(ein);
  CKnotenReferenz leer(ein);
  EXPECT_EQ(fruehe.get(), nullptr);
  EXPECT_TRUE(leer.istLeer());
  EXPECT_EQ(CKnotenReferenz::getAnzahlReferenzen(), 1);

  std::istringstream knotenText("k#5 (1,2) #0 N {}\nN ");
  auto * fuenf = new CWegeKnoten(knotenText);
  EXPECT_EQ(fuenf->getObjektID(), "#5");
  EXPECT_EQ(fruehe.get(), fuenf);
  {
    CKnotenReferenz kopie(fruehe);
    EXPECT_EQ(kopie.get(), fuenf);
    EXPECT_EQ(CKnotenReferenz::getAnzahlReferenzen(), 2);
    kopie = leer;
    EXPECT_TRUE(kopie.istLeer());
    EXPECT_EQ(CKnotenReferenz::getAnzahlReferenzen(), 1);
  }
  delete fuenf;
  EXPECT_EQ(fruehe.get(), nullptr);
  EXPECT_EQ(CWegeKnoten::getObjekt("#5"), nullptr);
  std::ostringstream aus;
  aus << fruehe << leer;
  EXPECT_EQ(aus.str(), "#5 #0 ");
  // The node read raised the counter: the next new node is #6.
  CWegeKnoten neu;
  EXPECT_EQ(neu.getObjektID(), "#6");

  CWegeKnoten & a = knoten(0, 0);
  CWegeKante * k = new CWegeKante(a, a);
  CKantenReferenz r1, r2;
  r1 = k;
  r2 = k;
  delete k;
  a.entferneWegfuehrend(*k);
  a.entferneHinfuehrend(*k);
  EXPECT_EQ(r1.get(), nullptr);
  EXPECT_EQ(r2.get(), nullptr);
  EXPECT_EQ(r1.getID(), r2.getID());
}

// Node and edge lists write and read their elements; reading raises the counters of nodes and
// edges, so new ones never reuse a loaded identity; the stationary mobile part is "{#1  }".
TEST_F(WegeKnotenUndKantenTest, ListenSchreibenUndLesen)
{
  CWegeGraphFusswegeUrlauber graph;
  CTestMobilTyp typ;
  CTestMobil mobil(typ, graph);
  CWegeKnoten & a = knoten(10, 20);
  CWegeKnoten & b = knoten(30, 40);
  a.fuegeZuStationaeresMobil(mobil);
  CWegeKante & ab = kante(a, b);
  ab.setGeflutet(true);
  CWegeKante & ba = kante(b, a);
  ab.fuegeQuerKanteHinzu(ba);
  ab.fuegeQuerKanteHinzu(ba);
  EXPECT_EQ(ab.getQuerKanten().size(), 1u);

  std::ostringstream aus;
  aus << mKnoten << mKanten;
  const std::string text = aus.str();
  EXPECT_NE(text.find("{#1  }\n"), std::string::npos) << text;
  EXPECT_EQ(text.rfind("KnotenListe {\nk#1 ", 0), 0u) << text;

  // A fresh load: the originals go, the counters start again, the lists read the text back.
  a.entferneStationaeresMobil(mobil);
  mKanten.clear();
  mKnoten.clear();
  CWegeKnotenID::reset();
  CWegeKanteID::reset();
  std::istringstream ein(text);
  CKnotenListe knoten2;
  CKantenListe kanten2(knoten2);
  ein >> knoten2 >> kanten2;
  ASSERT_EQ(knoten2.size(), 2u);
  ASSERT_EQ(kanten2.size(), 2u);
  const CWegeKante & gelesen = *kanten2.getListe().front();
  EXPECT_EQ(gelesen.getObjektID(), "#1");
  EXPECT_EQ(gelesen.getQuelle().getObjektID(), "#1");
  EXPECT_EQ(gelesen.getZiel().getAbsolutePixelKoordinate(), CFloatVektor2D(30, 40));
  EXPECT_TRUE(gelesen.istGeflutet());
  ASSERT_EQ(gelesen.getQuerKanten().size(), 1u);
  EXPECT_EQ(gelesen.getQuerKanten().front().get(), kanten2.getListe().back());
  CWegeKnoten & a2 = *knoten2.getListe().front();
  CWegeKnoten & b2 = *knoten2.getListe().back();
  EXPECT_TRUE(a2.hatStationaeresMobil(mobil));
  std::ostringstream nochmal;
  nochmal << knoten2 << kanten2;
  EXPECT_EQ(nochmal.str(), text);
  CWegeKante neueKante(a2, b2);
  CWegeKnoten neuerKnoten;
  EXPECT_EQ(neueKante.getObjektID(), "#3");
  EXPECT_EQ(neuerKnoten.getObjektID(), "#3");
  a2.entferneWegfuehrend(neueKante);
  b2.entferneHinfuehrend(neueKante);
  a2.entferneStationaeresMobil(mobil);
}

// Readers stop at the end of the input wherever it is cut: no hang, and what was read stays.
TEST_F(WegeKnotenUndKantenTest, LeserHaltenAmEndeDerEingabe)
{
  CWegeKnoten & a = knoten(10, 20);
  CWegeKnoten & b = knoten(30, 40);
  kante(a, b).fuegeQuerKanteHinzu(kante(b, a));
  std::ostringstream aus;
  aus << mKnoten << mKanten;
  const std::string text = aus.str();
  for (std::size_t laenge = 0; laenge < text.size(); laenge += 3)
  {
    std::istringstream ein(text.substr(0, laenge));
    CKnotenListe knoten2;
    CKantenListe kanten2(knoten2);
    ein >> knoten2 >> kanten2;
    kanten2.clear();
  }
  // A pointer naming no node reads as none, logged; " k#0 " is none without a word.
  {
    CLogMitschnitt log;
    std::istringstream zeiger(" k#0  k#99 ");
    CWegeKnoten * keiner = &a;
    CWegeKnoten * fehlend = &a;
    zeiger >> keiner >> fehlend;
    EXPECT_EQ(keiner, nullptr);
    EXPECT_EQ(fehlend, nullptr);
    EXPECT_TRUE(zeiger);
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
  }
  std::istringstream verbindungen("{\nv#9 ( k#1  -> k#2  #0 {");
  CWegeKanteVerbindung::ladeAlleVerbindungsKanten(verbindungen);
  CWegeKanteVerbindung::loescheAlleVerbindungsKanten();
  EXPECT_EQ(CWegeKanteVerbindung::getAnzahlVerbindungsKanten(), 0u);
}

// Connection edges: no regular edges, their block written in identity order, their references
// bound when they are made and empty of object after all are deleted.
TEST_F(WegeKnotenUndKantenTest, VerbindungsKanten)
{
  CSchienenFabrik fabrik;
  fuelleFusswegTypen(fabrik);
  CMap map(CIntvector2D(4, 4));
  CWegeKnoten & a = knoten(37.5f, 66);
  CWegeKnoten & b = knoten(112.5f, 66);
  std::istringstream ein("#3 ");
  CWegeKanteVerbindungReferenz referenz(ein);
  EXPECT_EQ(CWegeKanteVerbindungReferenz::getAnzahlReferenzen(), 1);
  CWegeKanteID::getTopper().maximiere(2);
  auto * verbindung = new CWegeKanteVerbindung(a, b, *fabrik.produziere("Weg_LU_RU", CMapIterator(&map, CKoordinate(0, 0))));
  EXPECT_FALSE(verbindung->istRegulaereKante());
  EXPECT_EQ(referenz.get(), verbindung);
  std::ostringstream block;
  CWegeKanteVerbindung::speicherAlleVerbindungsKanten(block);
  EXPECT_EQ(block.str().rfind("{\nv#3 (k#1  -> k#2 ", 0), 0u) << block.str();
  CWegeKanteVerbindung::loescheAlleVerbindungsKanten();
  EXPECT_EQ(referenz.get(), nullptr);
  EXPECT_EQ(a.getAnzahlWegfuehrendeVerbindungen(), 0);
  referenz = static_cast<CWegeKanteVerbindung *>(nullptr);
  EXPECT_EQ(CWegeKanteVerbindungReferenz::getAnzahlReferenzen(), 0);
  std::ostringstream leer;
  CWegeKanteVerbindung::speicherAlleVerbindungsKanten(leer);
  EXPECT_EQ(leer.str(), "{\n}\n");
}

// Remembered mobiles: the ends of their edges, whatever their place on it, in the order added.
TEST_F(WegeKnotenUndKantenTest, BewegteMobileListe)
{
  CWegeGraphFusswegeUrlauber graph;
  CTestMobilTyp typ;
  CWegeKnoten & a = knoten(10, 20);
  CWegeKnoten & b = knoten(30, 40);
  CWegeKante & ab = kante(a, b);
  auto erster = std::make_unique<CTestMobil>(typ, graph);
  auto zweiter = std::make_unique<CTestMobil>(typ, graph);
  erster->geheAuf(ab);
  zweiter->geheAuf(ab);
  {
    CBewegteMobileListe liste;
    liste.merkeMobil(erster.get());
    liste.merkeMobil(zweiter.get());
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste.begin()->mStart, CFloatVektor2D(10, 20));
    EXPECT_EQ(liste.begin()->mEnde, CFloatVektor2D(30, 40));
    EXPECT_EQ(std::next(liste.begin())->mpMobil, zweiter.get());
  }
  EXPECT_EQ(ab.getAnzahlMobile(), 2);
  erster.reset();
  zweiter.reset();
  EXPECT_TRUE(ab.istFrei());
}

namespace
{
constexpr int cAusgangsSeite = 24;

struct SAusgangsNetz
{
  std::unique_ptr<CMap> mpMap = std::make_unique<CMap>(CIntvector2D(cAusgangsSeite, cAusgangsSeite));
  CSchienenFabrik mFabrik;
  CWegeGraphFusswegeUrlauber mGraph;

  SAusgangsNetz()
  {
    fuelleFusswegTypen(mFabrik);
    std::mt19937 zufall(5);
    std::vector<bool> hindernis(cAusgangsSeite * cAusgangsSeite);
    for (std::size_t i = 0; i < hindernis.size(); ++i)
      hindernis[i] = zufall() % 100 < 15;
    auto begehbar = [&hindernis](const CKoordinate & k) {
      return k.getSpalte() >= 0 && k.getZeile() >= 0 && k.getSpalte() < cAusgangsSeite && k.getZeile() < cAusgangsSeite &&
             !hindernis[static_cast<std::size_t>(k.getZeile() * cAusgangsSeite + k.getSpalte())];
    };
    legeFusswegNetz(mGraph, mFabrik, mpMap.get(), cAusgangsSeite, cAusgangsSeite, begehbar);
  }

  std::vector<CWegeKnoten *> knoten()
  {
    return {mGraph.getKnotenListe().begin(), mGraph.getKnotenListe().end()};
  }

  // Searches between fixed pairs of nodes, with and without a mobile that shuns one kind of turn.
  std::uint64_t abdruck()
  {
    const std::vector<CWegeKnoten *> alle = knoten();
    CTestMobilTyp typ;
    typ.setKosten("Weg_LU_RO", 90.0f);
    typ.setKosten("Weg_LU_RU", -1.0f);
    CTestMobil gast(typ, mGraph);
    std::mt19937 zufall(17);
    wegetest::CSuchFingerabdruck abdruck;
    wegetest::CProtokollSucher sucher;
    for (int i = 0; i < 60; ++i)
    {
      CWegeKnoten & a = *alle[zufall() % alle.size()];
      CWegeKnoten & b = *alle[zufall() % alle.size()];
      CWegeSuchKnoten start(a);
      CWegeSuchKnoten ziel(b);
      ziel.setIstZielSuchKnoten(true);
      CWegeSuchKnoten::setSuchendesMobil(i % 2 == 0 ? &gast : nullptr);
      abdruck.nimm(sucher.suche(start, ziel, abdruck));
      if (sucher.getZustand() == CWegeSystemAStarSucher::mcGefunden)
        wegetest::nimmGefundeneRoute(sucher, abdruck);
      sucher.raeumeAuf();
    }
    CWegeSuchKnoten::setSuchendesMobil(nullptr);
    return abdruck.wert();
  }

  // Every node's copy as it stands, then as made afresh.
  void vergleicheMitFrischen()
  {
    for (CWegeKnoten * k : knoten())
    {
      const CWegeKnoten::TAusgaenge gehalten = k->getAusgaenge();
      k->markiereAusgaengeVeraltet();
      const CWegeKnoten::TAusgaenge & frisch = k->getAusgaenge();
      ASSERT_EQ(gehalten.size(), frisch.size()) << "Knoten " << k->getObjektID();
      for (std::size_t i = 0; i < frisch.size(); ++i)
      {
        EXPECT_EQ(gehalten[i].mpKante, frisch[i].mpKante) << "Knoten " << k->getObjektID() << " Kante " << i;
        EXPECT_EQ(gehalten[i].mpZiel, frisch[i].mpZiel) << "Knoten " << k->getObjektID() << " Kante " << i;
        EXPECT_EQ(gehalten[i].mZielX, frisch[i].mZielX) << "Knoten " << k->getObjektID() << " Kante " << i;
        EXPECT_EQ(gehalten[i].mZielY, frisch[i].mZielY) << "Knoten " << k->getObjektID() << " Kante " << i;
        EXPECT_EQ(gehalten[i].mLaenge, frisch[i].mLaenge) << "Knoten " << k->getObjektID() << " Kante " << i;
        EXPECT_EQ(gehalten[i].mNummer, frisch[i].mNummer) << "Knoten " << k->getObjektID() << " Kante " << i;
      }
    }
  }

  // Every n-th edge that is no loop, in list order.
  std::vector<CWegeKante *> kanten(std::size_t n)
  {
    std::vector<CWegeKante *> auswahl;
    std::size_t i = 0;
    for (CWegeKante * k : mGraph.getKantenListe())
      if (&k->getQuelle() != &k->getZiel() && i++ % n == 0)
        auswahl.push_back(k);
    return auswahl;
  }
};

struct SAusgangsAenderung
{
  std::string mName;
  std::function<void(SAusgangsNetz &)> mAendere;
};

void PrintTo(const SAusgangsAenderung & aenderung, std::ostream * aus) { *aus << aenderung.mName; }
} // namespace

// The route search reads a node's outgoing edges from the copy the node keeps (getAusgaenge), not
// from the edges themselves. The graph changes while the game runs, so each way the game changes
// it must leave every copy as a copy made afresh would be, and the search must then find exactly
// what it finds with fresh copies.
class WegeKnotenAusgaengeTest : public ::testing::TestWithParam<SAusgangsAenderung>
{
protected:
  wegetest::CWegeSuchDatenUmgebung mUmgebung;
};

// After searches have filled every copy, the graph changes; the copies then match fresh ones, the
// searches find the same as with fresh copies, and the change did alter what they find.
TEST_P(WegeKnotenAusgaengeTest, GleichWieFrisch)
{
  SAusgangsNetz netz;
  const std::uint64_t vorher = netz.abdruck();
  GetParam().mAendere(netz);
  const std::uint64_t gehalten = netz.abdruck();
  netz.vergleicheMitFrischen();
  EXPECT_EQ(netz.abdruck(), gehalten);
  EXPECT_NE(gehalten, vorher);
}

INSTANTIATE_TEST_SUITE_P(
  Aenderungen, WegeKnotenAusgaengeTest,
  ::testing::Values(
    // The player tears down paths: the fields' edges go.
    SAusgangsAenderung{"FelderAbgerissen",
               [](SAusgangsNetz & n) {
                 for (int x = 3; x < cAusgangsSeite; x += 5)
                   for (int y = x % 2; y < cAusgangsSeite; y += 4)
                     n.mGraph.entferneKanten(CKoordinate(x, y));
               }},
    // New edges join nodes that were not joined; without rail their length is the distance.
    SAusgangsAenderung{"KantenHinzu",
               [](SAusgangsNetz & n) {
                 const std::vector<CWegeKnoten *> alle = n.knoten();
                 for (std::size_t i = 0; i + 9 < alle.size(); i += 11)
                 {
                   auto * kante = new CWegeKante(*alle[i], *alle[i + 9]);
                   n.mGraph.getKantenListe().push_back(kante);
                 }
               }},
    // Rails leave edges (a connection add-on takes its rail back): the length becomes the distance.
    SAusgangsAenderung{"SchienenEntfernt",
               [](SAusgangsNetz & n) {
                 for (CWegeKante * kante : n.kanten(3))
                   kante->entferneSchiene();
               }},
    SAusgangsAenderung{"ZieleVersetzt",
               [](SAusgangsNetz & n) {
                 const std::vector<CWegeKnoten *> alle = n.knoten();
                 std::size_t i = 0;
                 for (CWegeKante * kante : n.kanten(7))
                   kante->setZielKnoten(*alle[(i += 13) % alle.size()]);
               }},
    // A node moves: the lengths of its rail-less edges and the estimates of the ways into it change.
    SAusgangsAenderung{"KnotenVerschoben",
               [](SAusgangsNetz & n) {
                 for (CWegeKante * kante : n.kanten(4))
                   kante->entferneSchiene();
                 const std::vector<CWegeKnoten *> alle = n.knoten();
                 for (std::size_t i = 0; i < alle.size(); i += 3)
                   alle[i]->setAbsolutePixelKoordinate(alle[i]->getAbsolutePixelKoordinate() + CFloatVektor2D(9.0f, -5.0f));
               }},
    // Waiting mobiles add loops and take them away again, the water floods edges; both leave the
    // ways as they were, while an edge removed among them does not.
    SAusgangsAenderung{"WarteKantenUndFlut", [](SAusgangsNetz & n) {
                 const std::vector<CWegeKnoten *> alle = n.knoten();
                 std::vector<CWegeKante *> warten;
                 for (std::size_t i = 0; i < alle.size(); i += 5)
                   warten.push_back(&n.mGraph.erstelleWarteKante(*alle[i]));
                 for (std::size_t i = 0; i < warten.size(); i += 2)
                   n.mGraph.recycleWarteKante(*warten[i]);
                 for (CWegeKante * kante : n.kanten(6))
                   kante->setGeflutet(true);
                 n.mGraph.entferne(*n.kanten(5).front());
               }}),
  [](const ::testing::TestParamInfo<SAusgangsAenderung> & info) { return info.param.mName; });
