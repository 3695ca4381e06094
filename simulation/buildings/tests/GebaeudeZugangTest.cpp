#include "simulation/buildings/CAngestelltenZugangsDekorierer.h"
#include "simulation/buildings/CKfzZugangsDekorierer.h"
#include "simulation/buildings/CUrlauberZugangsDekorierer.h"

#include "foundation/CHelfer.h"
#include "simulation/buildings/tests/GebaeudeZugangTestHilfen.h"
#include "simulation/core/CUrlaubsWelt.h"
#include "simulation/core/CWeltPruefung.h"
#include "simulation/map/CAbrissstelle.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/players/ASpieler.h"
#include "simulation/map/CSchleusenVerwaltung.h"
#include "simulation/core/ASchleusenVerwaltungKlient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The add-on of that class among the layers of the building.
template <class TSchicht>
TSchicht * zugangsSchicht(CGebaeudeFabrik & fabrik, const IGebaeude & haus)
{
  for (IGebaeudeDekorierer * addOn : fabrik.getInstallierteAddOnListeConst())
    if (auto * schicht = dynamic_cast<TSchicht *>(addOn); schicht != nullptr && *schicht == haus)
      return schicht;
  return nullptr;
}

std::vector<CKoordinate> zugangsRingKoordinaten(const std::list<CMapIterator> & felder)
{
  std::vector<CKoordinate> ergebnis;
  for (const CMapIterator & feld : felder)
    ergebnis.push_back(feld.getKoordinate());
  return ergebnis;
}

class GebaeudeZugangTest : public AZugangsSpielTest
{
protected:
  GebaeudeZugangTest()
  {
    schreibeTyp("ZugangAlle", 2, 2, "AngestelltenZugang KfzZugang UrlauberZugang");
    schreibeTyp("ZugangLang", 2, 3, "UrlauberZugang");
  }
  ~GebaeudeZugangTest() override { CHelfer::schalteGlobalesFlagAus("FussgaengerLaufenInDieHaeuser"); }

  struct CZugangsFall
  {
    std::string mArt;       // access kind
    unsigned int mStrasse;  // road kind laid beside the building
    std::string mZugang;    // rail type node -> entrance
    std::string mAusgang;   // rail type entrance -> node
  };
  CWegeGraph & graph(const std::string & art)
  {
    if (art == "KfzZugang")
      return wege().getWegeGraphKFZ();
    if (art == "AngestelltenZugang")
      return wege().getWegeGraphAngestellte();
    return wege().getWegeGraphUrlauber();
  }
  int knotenAuf(const std::string & art, const CKoordinate & feld)
  {
    const auto * liste = graph(art).getKnotenListeConst(feld);
    return liste == nullptr ? 0 : static_cast<int>(liste->size());
  }
};
} // namespace

// The ring runs along the four sides in a fixed order; with the flag each ring field knows the
// building field behind it.
TEST_F(GebaeudeZugangTest, RandFelderUndDieFelderDahinter)
{
  starte();
  CHelfer::schalteGlobalesFlagEin("FussgaengerLaufenInDieHaeuser");
  IGebaeude & haus = stelleAuf("ZugangLang", CKoordinate(10, 10));
  auto * zugang = zugangsSchicht<CUrlauberZugangsDekorierer>(fabrik(), haus);
  ASSERT_NE(zugang, nullptr);
  const std::vector<CKoordinate> ring = {{9, 9}, {10, 8}, {9, 11}, {10, 12}, {11, 13},
                                         {12, 8}, {13, 9}, {14, 10}, {13, 13}, {14, 12}};
  EXPECT_EQ(zugangsRingKoordinaten(zugang->getRandFelder()), ring);
  EXPECT_EQ(zugang->getGebaeudeFelder().size(), 6u);

  // Each ring field's field behind lies inside the building and next to it.
  std::ostringstream text;
  zugang->speicherDekorierer(text);
  for (const CKoordinate & k : {CKoordinate(9, 9), CKoordinate(14, 12), CKoordinate(9, 11), CKoordinate(12, 8)})
  {
    std::ostringstream eintrag;
    eintrag << k << " -> ";
    EXPECT_NE(text.str().find(eintrag.str()), std::string::npos) << eintrag.str();
  }
  EXPECT_NE(text.str().find("(9,9) -> (10,10)"), std::string::npos);
  EXPECT_NE(text.str().find("(14,12) -> (13,11)"), std::string::npos);
}

// A path beside the building is joined by one access and one exit edge per node, named by the
// network's rail types; joining again adds none; the entrance names the whole building. Tearing
// the path up takes the edges and the field's entry along, and keeps the entrance.
TEST_F(GebaeudeZugangTest, WegNebenDemHausVerbindetUndAbrissTrennt)
{
  starte();
  IGebaeude & haus = stelleAuf("ZugangAlle", CKoordinate(10, 10));
  const std::vector<CZugangsFall> faelle = {
    {"UrlauberZugang", 4, "GebaeudeZugang", "GebaeudeAusgang"},
    {"AngestelltenZugang", 4, "GebaeudeZugang", "GebaeudeAusgang"},
    {"KfzZugang", 1, "KfzZugang", "KfzAusgang"},
  };
  for (const CZugangsFall & fall : faelle)
  {
    SCOPED_TRACE(fall.mArt);
    CWegeKnoten * eingang = haus.getZugangsKnoten(fall.mArt);
    ASSERT_NE(eingang, nullptr);
    EXPECT_EQ(eingang->getGebaeude(), &haus);
    EXPECT_FALSE(haus.hatZugang(fall.mArt));
  }

  // A footpath on the north-west side, a road on the south-east side.
  const CKoordinate fussweg(9, 9), strasse(13, 11);
  legeWeg(fussweg, 4, 0x3);
  legeWeg(strasse, 1, 0xA);
  for (const CZugangsFall & fall : faelle)
  {
    SCOPED_TRACE(fall.mArt);
    const CKoordinate & feld = fall.mStrasse == 4 ? fussweg : strasse;
    const int knoten = knotenAuf(fall.mArt, feld);
    ASSERT_GT(knoten, 0);
    CWegeKnoten & eingang = *haus.getZugangsKnoten(fall.mArt);
    EXPECT_TRUE(haus.hatZugang(fall.mArt));
    EXPECT_EQ(zaehleKanten(eingang, fall.mZugang, false), knoten);
    EXPECT_EQ(zaehleKanten(eingang, fall.mAusgang, true), knoten);
    EXPECT_EQ(eingang.getAnzahlVerbindungen(), 2 * knoten);
  }
  auto * gaeste = zugangsSchicht<CUrlauberZugangsDekorierer>(fabrik(), haus);
  ASSERT_NE(gaeste, nullptr);
  ASSERT_EQ(gaeste->getVerbindungsKanten().size(), 1u);
  EXPECT_EQ(gaeste->getVerbindungsKanten().begin()->first.getKoordinate(), fussweg);

  // Announcing the same field again joins nothing twice.
  const int vorher = haus.getZugangsKnoten("UrlauberZugang")->getAnzahlVerbindungen();
  const CMapIterator iterator(&map(), fussweg);
  simulation().loeseEreignisAusStrasseGebaut({CMapVeraenderung(iterator, CFeldErweitert(iterator))});
  EXPECT_EQ(haus.getZugangsKnoten("UrlauberZugang")->getAnzahlVerbindungen(), vorher);

  reisseWegAb(fussweg);
  CWegeKnoten * eingang = haus.getZugangsKnoten("UrlauberZugang");
  ASSERT_NE(eingang, nullptr);
  EXPECT_EQ(eingang->getAnzahlVerbindungen(), 0);
  EXPECT_FALSE(haus.hatZugang("UrlauberZugang"));
  EXPECT_FALSE(haus.hatZugang("AngestelltenZugang"));
  EXPECT_TRUE(haus.hatZugang("KfzZugang"));
  EXPECT_TRUE(gaeste->getVerbindungsKanten().empty());
  EXPECT_EQ(knotenAuf("UrlauberZugang", fussweg), 0);
  EXPECT_EQ(graph("UrlauberZugang").getKnoten(eingang->getAbsolutePixelKoordinate()), eingang);
}

// A path that stands already when the building is placed is joined at once, unless another
// building covers its field; questions of another access kind go inward and find nothing.
TEST_F(GebaeudeZugangTest, VorhandenerWegUndFremdesHaus)
{
  starte();
  schreibeTyp("NurGaeste", 2, 2, "UrlauberZugang");
  legeWeg(CKoordinate(9, 9), 4, 0x3);
  legeWeg(CKoordinate(15, 15), 4, 0x3);
  // The neighbour covers (9,9) and (10,8), two ring fields of the building at (10,10).
  stelleAuf("NurGaeste", CKoordinate(8, 8));
  IGebaeude & haus = stelleAuf("NurGaeste", CKoordinate(10, 10));
  IGebaeude & frei = stelleAuf("NurGaeste", CKoordinate(16, 16));
  EXPECT_FALSE(haus.hatZugang("UrlauberZugang"));
  EXPECT_EQ(haus.getZugangsKnoten("UrlauberZugang")->getAnzahlVerbindungen(), 0);
  EXPECT_TRUE(frei.hatZugang("UrlauberZugang"));
  EXPECT_EQ(frei.getZugangsKnoten("KfzZugang"), nullptr);
  EXPECT_FALSE(frei.hatZugang("KfzZugang"));
  EXPECT_EQ(frei.getZugangsKnoten("AngestelltenZugang"), nullptr);
}

// A site beside the building whose ring shares the building's path field lays its access pieces
// there, and so does taking them away after a demolition: the path networks lay that field anew,
// and the building is joined to the new nodes at once, in every network, with no dead entries.
TEST_F(GebaeudeZugangTest, NachbarBaustelleUndAbrissLassenDenZugangStehen)
{
  starte();
  IGebaeude & haus = stelleAuf("ZugangAlle", CKoordinate(10, 10));
  const CKoordinate fussweg(9, 9);
  legeWeg(fussweg, 4, 0x3);
  ISpieler & spieler = **ASpieler::getSpielerListe().begin();
  const CGebaeudeTyp & typ = fabrik().getPrototyp("ZugangAlle");
  auto * gaeste = zugangsSchicht<CUrlauberZugangsDekorierer>(fabrik(), haus);
  ASSERT_NE(gaeste, nullptr);
  const auto pruefe = [&](const char * wann) {
    SCOPED_TRACE(wann);
    for (const char * art : {"UrlauberZugang", "AngestelltenZugang"})
    {
      const int knoten = knotenAuf(art, fussweg);
      ASSERT_GT(knoten, 0) << art;
      const CWegeKnoten & eingang = *haus.getZugangsKnoten(art);
      EXPECT_TRUE(haus.hatZugang(art)) << art;
      EXPECT_EQ(zaehleKanten(eingang, "GebaeudeZugang", false), knoten) << art;
      EXPECT_EQ(zaehleKanten(eingang, "GebaeudeAusgang", true), knoten) << art;
    }
    for (const auto & [feld, kanten] : gaeste->getVerbindungsKanten())
      for (const CKantenReferenz & kante : kanten)
        EXPECT_NE(kante.get(), nullptr) << feld.getKoordinate();
  };
  pruefe("before");
  // The neighbour at (9,7) has (9,9) in its ring and no field of the building's.
  fabrik().produziereBaustelle(typ, CKoordinate(9, 7), spieler);
  pruefe("site beside");
  CAbrissstelle & abriss = fabrik().produziereAbrissstelle(typ, CKoordinate(9, 7), spieler);
  fabrik().recycleAbrissstelle(abriss);
  pruefe("pieces taken away");
}

// With the flag the nodes on the building's own fields are joined, and a path built beside the
// building is joined through the field behind it.
TEST_F(GebaeudeZugangTest, MitFlagWerdenDieEigenenFelderVerbunden)
{
  starte();
  CHelfer::schalteGlobalesFlagEin("FussgaengerLaufenInDieHaeuser");
  schreibeTyp("NurGaeste", 2, 2, "UrlauberZugang");
  // A path under the building's field (11,11), none beside it.
  legeWeg(CKoordinate(11, 11), 4, 0x5);
  IGebaeude & haus = stelleAuf("NurGaeste", CKoordinate(10, 10));
  ASSERT_GT(knotenAuf("UrlauberZugang", CKoordinate(11, 11)), 0);
  CWegeKnoten & eingang = *haus.getZugangsKnoten("UrlauberZugang");
  const std::vector<CKoordinate> eigeneFelder = {{10, 10}, {11, 9}, {11, 11}, {12, 10}};
  ASSERT_GT(zaehleKanten(eingang, "GebaeudeAusgang", true), 0);
  for (const CWegeKante * kante : eingang.getWegfuehrendeVerbindungen())
    EXPECT_NE(std::find(eigeneFelder.begin(), eigeneFelder.end(), kante->getZiel().getFeldKoordinate()),
              eigeneFelder.end());
  // The loaded-world check accepts edges kept by the building's own fields.
  EXPECT_EQ(CWeltPruefung::pruefe(simulation(), 10), std::vector<std::string>());

  // Without the flag a building at the same place would join nothing on its own fields.
  CHelfer::schalteGlobalesFlagAus("FussgaengerLaufenInDieHaeuser");
  IGebaeude & ohne = stelleAuf("NurGaeste", CKoordinate(20, 12));
  legeWeg(CKoordinate(21, 13), 4, 0x5);
  EXPECT_EQ(ohne.getZugangsKnoten("UrlauberZugang")->getAnzahlVerbindungen(), 0);
}

// Outside the deep sea no decorator listens for locks; in it a lock built beside the building
// joins the path on its field.
TEST_F(GebaeudeZugangTest, SchleusenNurInDerTiefsee)
{
  starte();
  schreibeTyp("NurGaeste", 2, 2, "UrlauberZugang");
  auto * ohneSee = zugangsSchicht<CUrlauberZugangsDekorierer>(fabrik(), stelleAuf("NurGaeste", CKoordinate(10, 10)));
  ASSERT_NE(ohneSee, nullptr);
  EXPECT_TRUE(ohneSee->istAngemeldet());
  EXPECT_FALSE(ohneSee->istAnSchleusenAngemeldet());
  const auto legeWegOhneBefehl = [](const CKoordinate & k) {
    const CMapIterator feld(&map(), k);
    const CFeldErweitert vorher(feld);
    map().getFeld(k)->getStrasse().addStrasse(4, 0x3);
    CBefehlsHilfe::meldeFelder(&map(), {CMapVeraenderung(feld, vorher)});
  };
  // A path that comes without the command's announcement is not joined...
  legeWegOhneBefehl(CKoordinate(10, 8));
  ASSERT_GT(knotenAuf("UrlauberZugang", CKoordinate(10, 8)), 0);
  EXPECT_FALSE(ohneSee->hatZugang("UrlauberZugang"));
  CSLSimulation::beenden();

  CSimulationsTestStandardParameter tiefsee(CIntvector2D(24, 24));
  tiefsee.setUrlaubsWelt(CUrlaubsWelt::newUrlaubsWelt("TiefseeWelt"));
  ASSERT_TRUE(CSLSimulation::initialisiereUndStarte(tiefsee));
  IGebaeude & haus = stelleAuf("NurGaeste", CKoordinate(10, 10));
  auto * zugang = zugangsSchicht<CUrlauberZugangsDekorierer>(fabrik(), haus);
  ASSERT_NE(zugang, nullptr);
  EXPECT_TRUE(zugang->istAnSchleusenAngemeldet());
  // ... but in the deep sea the lock on it is (the lock rules may have built it with the path).
  legeWegOhneBefehl(CKoordinate(9, 9));
  if (!ASchleusenVerwaltungKlient::getSchleusenVerwaltung().hatSchleuse(CKoordinate(9, 9)))
    ASchleusenVerwaltungKlient::getSchleusenVerwaltung().erstelleSchleuse(CKoordinate(9, 9));
  EXPECT_TRUE(haus.hatZugang("UrlauberZugang"));
}

// Recycling the building removes its entrance with every edge at it; later path events do not
// reach the decorator any more.
TEST_F(GebaeudeZugangTest, AbrissEntferntEingangUndAbmeldung)
{
  starte();
  schreibeTyp("NurGaeste", 2, 2, "UrlauberZugang");
  legeWeg(CKoordinate(9, 9), 4, 0x3);
  IGebaeude & haus = stelleAuf("NurGaeste", CKoordinate(10, 10));
  CWegeGraph & gaeste = wege().getWegeGraphUrlauber();
  const int knoten = gaeste.getAnzahlKnoten(), kanten = gaeste.getAnzahlKanten();
  const int eigene = haus.getZugangsKnoten("UrlauberZugang")->getAnzahlVerbindungen();
  ASSERT_GT(eigene, 0);
  fabrik().recycleGebaeudeKompositum(haus);
  EXPECT_EQ(gaeste.getAnzahlKnoten(), knoten - 1);
  EXPECT_EQ(gaeste.getAnzahlKanten(), kanten - eigene);
  legeWeg(CKoordinate(10, 8), 4, 0x3);
  reisseWegAb(CKoordinate(9, 9));
  for (const CWegeKante * kante : gaeste.getConstKantenListe())
  {
    const std::string & typ = kante->getSchiene()->getSchienenTyp().getName();
    EXPECT_TRUE(typ != "GebaeudeZugang" && typ != "GebaeudeAusgang") << typ;
  }
}

// The decorator's text comes back the same through a fresh add-on of its name, which subscribes
// again; a text cut short fails the stream.
TEST_F(GebaeudeZugangTest, SpeichertextKommtGleichZurueck)
{
  starte();
  CHelfer::schalteGlobalesFlagEin("FussgaengerLaufenInDieHaeuser");
  schreibeTyp("NurGaeste", 2, 2, "UrlauberZugang");
  legeWeg(CKoordinate(9, 9), 4, 0x3);
  IGebaeude & haus = stelleAuf("NurGaeste", CKoordinate(10, 10));
  legeWeg(CKoordinate(11, 11), 4, 0x5);
  auto * zugang = zugangsSchicht<CUrlauberZugangsDekorierer>(fabrik(), haus);
  ASSERT_NE(zugang, nullptr);
  std::ostringstream text;
  zugang->speicherDekorierer(text);
  EXPECT_EQ(text.str().rfind(" J "), text.str().size() - 3);

  std::istringstream ein("UrlauberZugang " + text.str() + "weiter");
  std::unique_ptr<IGebaeudeDekorierer> geladen(AGebaeudeDekorierer::newGebaeudeDekorierer(ein));
  ASSERT_TRUE(geladen);
  ASSERT_FALSE(ein.fail());
  std::string rest;
  ein >> rest;
  EXPECT_EQ(rest, "weiter");
  std::ostringstream nochmal;
  geladen->speicherDekorierer(nochmal);
  EXPECT_EQ(nochmal.str(), text.str());
  EXPECT_TRUE(static_cast<CUrlauberZugangsDekorierer &>(*geladen).istAngemeldet());
  EXPECT_EQ(geladen->getZugangsKnoten("UrlauberZugang"), haus.getZugangsKnoten("UrlauberZugang"));

  std::vector<std::unique_ptr<IGebaeudeDekorierer>> halbe;
  for (std::size_t laenge : {text.str().size() / 3, text.str().size() / 2, text.str().size() - 4})
  {
    std::istringstream kurz("UrlauberZugang " + text.str().substr(0, laenge));
    halbe.emplace_back(AGebaeudeDekorierer::newGebaeudeDekorierer(kurz));
    EXPECT_TRUE(kurz.fail()) << laenge;
  }
  // The read copies name the building's entrance; the building takes it away first.
  fabrik().recycleGebaeudeKompositum(haus);
  EXPECT_EQ(geladen->getZugangsKnoten("UrlauberZugang"), nullptr);
}
