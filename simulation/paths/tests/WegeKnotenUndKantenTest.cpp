#include "simulation/paths/CBewegteMobileListe.h"
#include "simulation/paths/CKantenListe.h"
#include "simulation/paths/CKnotenListe.h"
#include "simulation/paths/CKnotenReferenz.h"
#include "simulation/paths/CWegeKanteVerbindung.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/paths/tests/CWegeTestUmgebung.h"

#include <gtest/gtest.h>

#include <sstream>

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
