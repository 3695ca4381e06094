// The vegetation drawer: the grammar of its two lists, which variation a field shows and where its
// pictures stand, the staggered rebuild after map changes, and texture names that would leave the
// data root. The drawers run in a game on the shipped data unless a test points the vegetation
// folder at a folder of its own.

#include "foundation/CPfadeVerzeichnis.h"
#include "gui/drawing/CAufstellerGruppe.h"
#include "gui/drawing/CGestrueppZeichner.h"
#include "gui/gamestate/tests/SpielZustandTestHilfen.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/commands/CGebaeudePlatzierung.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CFeldErweitert.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/map/CMapVeraenderung.h"
#include "simulation/paths/CStrasse.h"
#include "foundation/tests/TestOrdner.h"
#include "foundation/tests/GleichGelesen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The variations as text: "baum:[0(40,30)2(90,75)][1(75,60)] busch:[]".
std::string gzText(const CGestrueppZeichner::TVariationen & variationen)
{
  std::ostringstream aus;
  for (const auto & [art, liste] : variationen)
  {
    aus << (aus.tellp() > 0 ? " " : "") << art << ":";
    for (const CGestrueppZeichner::TVariation & v : liste)
    {
      aus << "[";
      for (const auto & [n, d] : v)
        aus << n << "(" << d.getX() << "," << d.getY() << ")";
      aus << "]";
    }
  }
  return aus.str();
}

std::string gzText(const CGestrueppZeichner::TReferenzPunkte & punkte)
{
  std::ostringstream aus;
  for (const auto & [name, p] : punkte)
    aus << (aus.tellp() > 0 ? " " : "") << name << "(" << p.getX() << "," << p.getY() << ")";
  return aus.str();
}

class GestrueppZeichnerTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    CGestrueppZeichner::vergissTexturTabelle();
    ASSERT_TRUE(spiel.gestartet);
    spiel.manager->initialisiere();
    spiel.macheAnsicht();
    spiel.zustand->setZentralesFeld(CKoordinate(20, 20));
  }
  void TearDown() override { CGestrueppZeichner::vergissTexturTabelle(); }

  CMap & map() { return *spiel.simulation().getMap(); }
  bool imBlick(const CKoordinate & k)
  {
    return spiel.zustand->getMapAusschnitt().istIntvector2DInRechteck(CIntvector2D(k.getSpalte(), k.getZeile()));
  }
  // A field without trees, inside or outside the visible section.
  CKoordinate freiesFeld(bool sichtbar)
  {
    CMapIterator it = map().getIterator();
    for (it.Anfang(); !it.istFertig(); it.Weiter())
      if (it.getElement()->getBaumArt() == 0 && imBlick(it.getKoordinate()) == sichtbar &&
          it.getKoordinate().getSpalte() > 1 && it.getKoordinate().getZeile() > 1)
        return it.getKoordinate();
    return CKoordinate(-1, -1);
  }
  // Changes the field as a command would and returns the change record.
  ISimulationExtern::TMapVeraenderungen aendere(const CKoordinate & feld, const std::function<void(CFeld &)> & was)
  {
    const CMapIterator it = map().getConstIterator(feld);
    const CFeldErweitert vorher(it);
    was(*it.getElement());
    return {CMapVeraenderung(it, vorher)};
  }
  static std::vector<CFloatVektor3D> stehtAuf(const CAufstellerGruppe & g, const CKoordinate & feld)
  {
    std::vector<CFloatVektor3D> orte;
    for (const CMapPosition & p : g.getSichtbare())
      if (p.getKoordinate() == feld)
        orte.push_back(p.getAbsolutePosition());
    return orte;
  }
  // How many tree pictures a drawer shows on the field.
  static std::size_t baeumeAuf(const CGestrueppZeichner & z, const CKoordinate & feld)
  {
    std::size_t n = 0;
    for (const auto & g : z.getBaeume())
      n += stehtAuf(*g, feld).size();
    return n;
  }
  // Frames until the pending rebuild has run (0 when none was pending).
  static int malenBisNeuBerechnet(CGestrueppZeichner & z)
  {
    int n = 0;
    while (z.istNeuBerechnungVorgemerkt() && n < 20)
    {
      z.malen();
      ++n;
    }
    return n;
  }

  CSpielZustandSpiel spiel;
};

class CGzStufe : public KSpielAnsichtEngine
{
public:
  static float stufe() { return mcRealeHoehenStufe; }
};

class CGzArt : public KUntergrund
{
public:
  static constexpr std::uint8_t keine = mcBA_Keine;
  static constexpr std::uint8_t baum = mcBA_Baum;
  static constexpr std::uint8_t palme = mcBA_Palme;
  static constexpr std::uint8_t busch = mcBA_Busch;
};
} // namespace

TEST(GestrueppListenTest, VariationsdateiNachGrammatikUndEndeDerEingabe)
{
  struct SFall
  {
    const char * text;
    const char * punkte;
    const char * variationen;
  };
  const SFall faelle[] = {
    // Blanks and line breaks between brackets, braces and numbers, or none; a word ends at a blank.
    // A kind twice collects both blocks.
    {"baum0.png (1,2) palme3.png (4.5,-6)\nVariationen: baum [ { 0 (40,30) 2 (90,75) } { 1 (75,60) } ] busch [ { 0 (70,70) } ] eof",
     "baum0.png(1,2) palme3.png(4.5,-6)", "baum:[0(40,30)2(90,75)][1(75,60)] busch:[0(70,70)]"},
    {"Variationen:\nbaum [{0(40,30)}]palme []baum\n[\n{}{0(1,1)0\n(2,2)}]eof", "", "baum:[0(40,30)][][0(1,1)0(2,2)] palme:"},
    // A kind the drawer does not draw is left out with its line; what follows "eof" is not read.
    {"Variationen: kaktus [ { 0 (1,1) } ] baum [ { 0 (1,1) } ] eof", "", "baum:[0(1,1)]"},
    // The input ends early: what was read in full stays, nothing waits for the end word.
    {"Variationen: baum [ { 0 (1,1) } { 1 (2,2)", "", "baum:[0(1,1)]"},
    {"Variationen: baum [ { 0 (1,1) } ]", "", "baum:[0(1,1)]"},
    {"Variationen: baum [ { 0 (1,1) } ] palme", "", "baum:[0(1,1)] palme:"},
    {"baum0.png (5,5) baum1.png", "baum0.png(5,5)", ""},
    {"", "", ""},
    // A word where a picture number belongs ends the reading.
    {"Variationen: baum [ { x (1,1) } ] eof", "", "baum:"},
  };
  for (const SFall & fall : faelle)
  {
    std::istringstream ein(fall.text);
    CGestrueppZeichner::TReferenzPunkte punkte;
    CGestrueppZeichner::TVariationen variationen;
    CGestrueppZeichner::leseGestrueppDaten(ein, punkte, variationen, "test.ggd");
    EXPECT_EQ(gzText(punkte), fall.punkte) << fall.text;
    EXPECT_EQ(gzText(variationen), fall.variationen) << fall.text;
  }
}

// The opening bracket of a kind and the opening brace of a variation, and the marks of a point or a
// cut-out, are taken whatever they are: another character there reads the same and is named with its
// line. A picture number without a picture is read like any other and passed over when drawn.
TEST(GestrueppListenTest, NichtGepruefteZeichenLesenSichWieDieUeblichen)
{
  const auto variationen = [](const std::string & text) {
    std::istringstream ein(text);
    CGestrueppZeichner::TReferenzPunkte punkte;
    CGestrueppZeichner::TVariationen gelesen;
    CGestrueppZeichner::leseGestrueppDaten(ein, punkte, gelesen, "test.ggd");
    return gzText(punkte) + " / " + gzText(gelesen);
  };
  const auto text = [](const char * punkt, const char * art, const char * variation) {
    return std::string("baum0.png ") + punkt + "\nVariationen:\nbaum " + art + "\n " + variation +
           " 0 (40,30) 1500 (9,9) }\n]\neof\n";
  };
  const std::string ueblich = text("(1,2)", "[", "{");
  pruefeGleichGelesen({{"die Klammer einer Art", ueblich, text("(1,2)", "(", "{"), 3},
                       {"die Klammer einer Variation", ueblich, text("(1,2)", "[", "<"), 4},
                       {"die Marken eines Punkts", ueblich, text("(1;2)", "[", "{"), 1}},
                      variationen);
  EXPECT_EQ(variationen(ueblich), "baum0.png(1,2) / baum:[0(40,30)1500(9,9)]");

  const auto tabelle = [](const std::string & text) {
    std::istringstream ein(text);
    CGestrueppZeichner::TTexturTabelle gelesen;
    CGestrueppZeichner::leseTexturTabelle(ein, gelesen, "test.dat");
    std::ostringstream aus;
    for (const auto & [name, eintrag] : gelesen)
      aus << name << ' ' << eintrag.first << ' ' << eintrag.second << '\n';
    return aus.str();
  };
  pruefeGleichGelesen({{"die Marken eines Ausschnitts", "baum0.png %Gestruepp%b.png (0,0,64,96)\nEnde:\n",
                        "baum0.png %Gestruepp%b.png (0,0,64,96>\nEnde:\n", 1}},
                      tabelle);
}

TEST(GestrueppListenTest, TexturTabelleBleibtImDatenBaum)
{
  std::istringstream ein("baum0.png %Gestruepp%blatt.png (0,0,64,96)\n"
                         "busch1.png /etc/passwd (0,0,1,1)\n"
                         "palme0.png ../../geheim.png (0,0,1,1)\n"
                         "palme1.png %Gestruepp%../../../x.png (0,0,1,1)\n"
                         "palme2.png C:\\windows\\x.png (0,0,1,1)\n"
                         "busch0.png grafik/gestruepp/busch0.png (1,2,3,4)\n"
                         "busch2.png grafik/gestruepp/busch2.png (1,2,0,4)\n"
                         "baum0.png %Gestruepp%blatt2.png (1,2,30,40)\n"
                         "Ende: baum1.png x.png (0,0,1,1)");
  CGestrueppZeichner::TTexturTabelle tabelle;
  CGestrueppZeichner::leseTexturTabelle(ein, tabelle, "test.dat");
  ASSERT_EQ(tabelle.size(), 2u) << "names leaving the data root and empty cut-outs are refused, nothing after \"Ende:\" is read";
  EXPECT_EQ(tabelle.at("baum0.png").first, "%Gestruepp%blatt2.png") << "a later entry of a name replaces it";
  EXPECT_EQ(tabelle.at("baum0.png").second, CRechteck(1, 2, 30, 40));
  EXPECT_EQ(tabelle.at("busch0.png").first, "grafik/gestruepp/busch0.png");

  for (const char * kurz : {"baum0.png x.png (0,0", "baum0.png x.png", "baum0.png"})
  {
    std::istringstream abgebrochen(kurz);
    CGestrueppZeichner::TTexturTabelle leer;
    CGestrueppZeichner::leseTexturTabelle(abgebrochen, leer, "test.dat");
    EXPECT_TRUE(leer.empty()) << kurz;
  }

  struct SName
  {
    const char * name;
    bool drin;
  };
  for (const SName & n : {SName{"%Gestruepp%baum.png", true}, SName{"grafik/a/b.png", true}, SName{"a..b.png", true},
                          SName{"/tmp/x.png", false}, SName{"\\x.png", false}, SName{"D:x.png", false},
                          SName{"..", false}, SName{"a/../../x.png", false}, SName{"a\\..\\x.png", false},
                          SName{"%Grafiken%../x.png", false}, SName{"", false}})
    EXPECT_EQ(CGestrueppZeichner::istImDatenBaum(n.name), n.drin) << n.name;
}

TEST_F(GestrueppZeichnerTest, FeldZeigtVariationNachNummerModuloAnzahl)
{
  const CKoordinate feld = freiesFeld(true);
  ASSERT_GE(feld.getSpalte(), 0);
  CGestrueppZeichner z;
  ASSERT_EQ(z.getBaeume().size(), 7u) << "the shipped pictures baum0 to baum6";
  const auto & varianten = z.getVariationen().at("baum");
  ASSERT_GE(varianten.size(), 2u);

  // Variation number 7 of a tree (the byte holds kind + 4 × variation).
  map().getConstIterator(feld).getElement()->setBaumArt(static_cast<std::uint8_t>(CGzArt::baum + 4 * 7));
  z.berechneNeu();
  const CMapIterator it = map().getConstIterator(feld);
  const float ox = (feld.getSpalte() - 1) * 75.0f, oy = (feld.getZeile() - 1) * 75.0f;
  const float oz = static_cast<float>(it.getMaxHoehe()) * CGzStufe::stufe();
  const CGestrueppZeichner::TVariation & v = varianten[7 % varianten.size()];
  std::size_t gesamt = 0;
  for (std::size_t i = 0; i < z.getBaeume().size(); ++i)
  {
    std::vector<CFloatVektor3D> erwartet;
    for (const auto & [n, d] : v)
      if (n == static_cast<int>(i))
        erwartet.emplace_back(ox + d.getX(), oy + d.getY(), oz);
    const std::vector<CFloatVektor3D> orte = stehtAuf(*z.getBaeume()[i], feld);
    ASSERT_EQ(orte.size(), erwartet.size()) << "picture " << i;
    for (std::size_t k = 0; k < orte.size(); ++k)
    {
      EXPECT_FLOAT_EQ(orte[k].getX(), erwartet[k].getX());
      EXPECT_FLOAT_EQ(orte[k].getY(), erwartet[k].getY());
      EXPECT_FLOAT_EQ(orte[k].getZ(), erwartet[k].getZ());
    }
    gesamt += orte.size();
  }
  EXPECT_EQ(gesamt, v.size());
  for (const auto & palme : z.getPalmen())
    EXPECT_TRUE(stehtAuf(*palme, feld).empty()) << "a tree field has no palms";

  // The neighbouring number shows the next variation.
  map().getConstIterator(feld).getElement()->setBaumArt(static_cast<std::uint8_t>(CGzArt::baum + 4 * 8));
  z.berechneNeu();
  std::size_t naechste = 0;
  for (const auto & baum : z.getBaeume())
    naechste += stehtAuf(*baum, feld).size();
  EXPECT_EQ(naechste, varianten[8 % varianten.size()].size());
}

TEST_F(GestrueppZeichnerTest, NeuberechnungGestaffeltImBlickSofort)
{
  const CKoordinate draussen = freiesFeld(false), drinnen = freiesFeld(true);
  ASSERT_GE(draussen.getSpalte(), 0) << "the view must leave part of the map out";
  ASSERT_GE(drinnen.getSpalte(), 0);
  CGestrueppZeichner a, b;
  a.berechneNeu();
  b.berechneNeu();
  EXPECT_EQ(malenBisNeuBerechnet(a), 0) << "nothing pending after the engine's first computation";

  // Out of view, two drawers in one frame: stagger numbers 1 and 2, rebuilt in the third and fourth frame.
  ASpielAnsichtsObjekt::setVerzoegerungsZaehler(0);
  const auto baum = aendere(draussen, [](CFeld & f) { f.setBaumArt(CGzArt::busch); });
  a.wennAenderungFelder(baum);
  b.wennAenderungFelder(baum);
  EXPECT_EQ(a.getVerzoegerung(), 1);
  EXPECT_EQ(b.getVerzoegerung(), 2);
  // While one is pending, further changes are not looked at, not even one in view.
  a.wennAenderungFelder(aendere(drinnen, [](CFeld & f) { f.setBaumArt(CGzArt::palme); }));
  EXPECT_EQ(a.getVerzoegerung(), 1);
  EXPECT_EQ(malenBisNeuBerechnet(a), 3);
  EXPECT_EQ(malenBisNeuBerechnet(b), 4);
  std::size_t palmen = 0;
  for (const auto & g : a.getPalmen())
    palmen += stehtAuf(*g, drinnen).size();
  EXPECT_GT(palmen, 0u) << "the rebuild took in the field changed while waiting";

  // In view: at the next frame.
  a.wennAenderungFelder(aendere(drinnen, [](CFeld & f) { f.setBaumArt(CGzArt::keine); }));
  EXPECT_EQ(a.getVerzoegerung(), -1);
  EXPECT_EQ(malenBisNeuBerechnet(a), 1);
  for (const auto & g : a.getPalmen())
    EXPECT_TRUE(stehtAuf(*g, drinnen).empty());

  // A height change anywhere: the next frame, since the countdown stands below 0 after a rebuild.
  a.wennAenderungHoehen({CKoordinate(1, 1)});
  EXPECT_EQ(malenBisNeuBerechnet(a), 1);

  // A road on a field with no vegetation, neither its own nor on the fields in front of it whose
  // pictures would stand over the road: nothing to do.
  for (const CKoordinate & davor : {CKoordinate(drinnen.getSpalte() - 1, drinnen.getZeile() + 1),
                                    CKoordinate(drinnen.getSpalte() + 1, drinnen.getZeile() + 1),
                                    CKoordinate(drinnen.getSpalte(), drinnen.getZeile() + 2)})
    map().getFeld(davor)->setBaumArt(CGzArt::keine);
  a.wennAenderungFelder(aendere(drinnen, [](CFeld & f) { f.getStrasse().addStrasse(KStrassen::mcSA_Fussweg, 0); }));
  EXPECT_FALSE(a.istNeuBerechnungVorgemerkt());
}

TEST_F(GestrueppZeichnerTest, BilderNachNummernUndTexturTabelle)
{
  const CTestOrdner gestruepp("feriant-gestruepp");
  const std::string ordner = gestruepp.pfad().string() + "/";
  for (const char * name : {"baum0.png", "baum2.png", "palme0.png", "palme1.png"})
    std::ofstream(ordner + name) << "x";
  std::ofstream(ordner + "gestruepptextur.dat") << "palme1.png %Grafiken%blatt.png (10,20,30,40)\n"
                                                   "busch0.png %Grafiken%blatt.png (0,0,1,1)\n"
                                                   "baum0.png /etc/passwd (0,0,1,1)\nEnde:\n";
  std::ofstream(ordner + "gestruepp.ggd") << "baum0.png (7,8)\nVariationen: baum [ { 0 (75,75) 1 (10,10) } ] eof\n";
  CPfadeVerzeichnis::setzeUm("%Gestruepp%", ordner);

  {
    CGestrueppZeichner z;
    EXPECT_EQ(z.getBaeume().size(), 1u) << "the numbers end at the first gap";
    EXPECT_EQ(z.getPalmen().size(), 2u);
    EXPECT_TRUE(z.getBuesche().empty()) << "a picture of the table still needs its own file";
    EXPECT_EQ(z.getBaeume()[0]->getReferenzPunkt(), CFloatVektor2D(7.0f, 8.0f));
    EXPECT_EQ(z.getPalmen()[0]->getReferenzPunkt(), CFloatVektor2D(0.0f, 0.0f)) << "no entry: (0,0)";
    ASSERT_EQ(CGestrueppZeichner::getTexturTabelle().size(), 2u);
    const auto & geladen = spiel.grafik.geladeneDateien;
    EXPECT_NE(std::find(geladen.begin(), geladen.end(), "%Grafiken%blatt.png"), geladen.end());
    ASSERT_NE(z.getPalmen()[1]->getGrafik(), nullptr);
    EXPECT_EQ(z.getPalmen()[1]->getGrafik()->getAusschnitt(), CRechteck(10, 20, 30, 40));

    // Palms without any variation and a number without a picture place nothing.
    const CKoordinate feld = freiesFeld(true);
    map().getConstIterator(feld).getElement()->setBaumArt(CGzArt::palme);
    z.berechneNeu();
    for (const auto & g : z.getPalmen())
      EXPECT_TRUE(stehtAuf(*g, feld).empty());
    map().getConstIterator(feld).getElement()->setBaumArt(CGzArt::baum);
    z.berechneNeu();
    EXPECT_EQ(stehtAuf(*z.getBaeume()[0], feld).size(), 1u);
  }

  // A second drawer keeps the table as the first one read it.
  std::ofstream(ordner + "gestruepptextur.dat") << "Ende:\n";
  {
    CGestrueppZeichner z;
    EXPECT_EQ(CGestrueppZeichner::getTexturTabelle().size(), 2u);
  }
}

TEST_F(GestrueppZeichnerTest, StrasseFusswegUndGebaeudeBleibenFrei)
{
  const CKoordinate feld = freiesFeld(true);
  ASSERT_GE(feld.getSpalte(), 0);
  CGestrueppZeichner z;
  z.berechneNeu();
  auto anzahl = [&](const CKoordinate & k) { return baeumeAuf(z, k); };
  z.wennAenderungFelder(aendere(feld, [](CFeld & f) { f.setBaumArt(CGzArt::baum); }));
  malenBisNeuBerechnet(z);
  ASSERT_GT(anzahl(feld), 0u);

  // A road or a footpath through the trees: the field is drawn free at once, and the trees come back
  // when the road goes, since the field keeps its kind.
  for (const unsigned art : {KStrassen::mcSA_SpielerStrasse, KStrassen::mcSA_Fussweg})
  {
    z.wennAenderungFelder(aendere(feld, [&](CFeld & f) { f.getStrasse().addStrasse(art, 1); }));
    EXPECT_EQ(malenBisNeuBerechnet(z), 1) << art;
    EXPECT_EQ(anzahl(feld), 0u) << art;
    EXPECT_EQ(map().getConstIterator(feld).getElement()->getBaumArt(), CGzArt::baum);
    z.wennAenderungFelder(aendere(feld, [](CFeld & f) { f.getStrasse().abreissen(); }));
    EXPECT_EQ(malenBisNeuBerechnet(z), 1) << art;
    EXPECT_GT(anzahl(feld), 0u) << art;
  }

  // The fields of a building carry no trees even with a tree kind.
  const CGebaeudeTyp & typ = AGebaeudeFabrikKlient::getGebaeudeFabrik().getPrototyp("Strandhotel");
  IGebaeude * hotel = nullptr;
  for (int versuch = 0; versuch < 40 && hotel == nullptr; ++versuch)
  {
    const CKoordinate ort(10 + 2 * versuch, 20);
    CMap::TVeraenderungsListe veraenderungen;
    hotel = CGebaeudePlatzierung::platziere("Test", &typ, &ort, true, nullptr, veraenderungen);
  }
  ASSERT_NE(hotel, nullptr);
  CMapIterator it = map().getIterator();
  std::vector<CKoordinate> gebaeude;
  for (it.Anfang(); !it.istFertig(); it.Weiter())
    if (!it.getElement()->hatKeinGebaeude() && !it.getElement()->istRandfeld())
    {
      it.getElement()->setBaumArt(CGzArt::baum);
      gebaeude.push_back(it.getKoordinate());
    }
  ASSERT_FALSE(gebaeude.empty());
  spiel.zustand->setZentralesFeld(gebaeude.front());
  ASSERT_TRUE(imBlick(gebaeude.front()));
  z.berechneNeu();
  for (const CKoordinate & k : gebaeude)
    EXPECT_EQ(anzahl(k), 0u) << "a tree on the building at " << k.getSpalte() << "," << k.getZeile();
}

TEST_F(GestrueppZeichnerTest, VorEinemWegStehtKeinBildUeberIhm)
{
  // A field in the view with trees all around; the footpath comes onto the field in the middle,
  // which has none of its own.
  const CKoordinate weg(20, 20);
  const std::vector<CKoordinate> davor = {{19, 21}, {21, 21}, {20, 22}};
  const std::vector<CKoordinate> sonst = {{19, 19}, {21, 19}, {20, 18}, {18, 20}, {22, 20}, {20, 24}};
  ASSERT_TRUE(imBlick(weg));
  for (const std::vector<CKoordinate> * felder : {&davor, &sonst})
    for (const CKoordinate & k : *felder)
    {
      CFeld & f = *map().getFeld(k);
      ASSERT_TRUE(f.hatKeinGebaeude() && !f.hatStrasse()) << k.getSpalte() << "," << k.getZeile();
      f.setBaumArt(CGzArt::baum);
    }
  map().getFeld(weg)->setBaumArt(CGzArt::keine);
  CGestrueppZeichner z;
  z.berechneNeu();
  auto anzahl = [&](const CKoordinate & k) { return baeumeAuf(z, k); };
  for (const CKoordinate & k : davor)
    ASSERT_GT(anzahl(k), 0u) << k.getSpalte() << "," << k.getZeile();

  // Laid, the footpath frees the fields in front of it on screen, whose trees would stand over it;
  // those behind and beside it keep theirs, and every field keeps its kind. Gone, it gives them back.
  z.wennAenderungFelder(aendere(weg, [](CFeld & f) { f.getStrasse().addStrasse(KStrassen::mcSA_Fussweg, 1); }));
  EXPECT_EQ(malenBisNeuBerechnet(z), 1);
  for (const CKoordinate & k : davor)
  {
    EXPECT_EQ(anzahl(k), 0u) << k.getSpalte() << "," << k.getZeile();
    EXPECT_EQ(map().getFeldConst(k)->getBaumArt(), CGzArt::baum);
  }
  for (const CKoordinate & k : sonst)
    EXPECT_GT(anzahl(k), 0u) << k.getSpalte() << "," << k.getZeile();
  z.wennAenderungFelder(aendere(weg, [](CFeld & f) { f.getStrasse().abreissen(); }));
  EXPECT_EQ(malenBisNeuBerechnet(z), 1);
  for (const CKoordinate & k : davor)
    EXPECT_GT(anzahl(k), 0u) << k.getSpalte() << "," << k.getZeile();
}
