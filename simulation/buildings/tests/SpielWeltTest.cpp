#include "simulation/buildings/tests/GebaeudeZugangTestHilfen.h"

#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSpielstandPruefung.h"
#include "simulation/core/CSpielstandSiegel.h"
#include "simulation/core/CWeltPruefung.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/mobiles/CMobil.h"
#include "simulation/paths/CKnotenListe.h"
#include "simulation/paths/CWegeKanteVerbindung.h"
#include "simulation/players/ASpieler.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// Every way a game ends goes through one teardown, which frees each owner's objects and follows no
// link into what another owns: whatever the game held, nothing of it is left afterwards, and in the
// sanitizer build nothing is freed twice or touched after it went.
class SpielWeltTest : public AZugangsSpielTest
{
public:
  // A small resort: a building with all three accesses, joined to a footpath and a road beside it,
  // two builders on the player's payroll and a construction site for them to walk to.
  IGebaeude & baueFerienort()
  {
    starte();
    IGebaeude & haus = stelleAuf("FeriantenInformation", CKoordinate(10, 10), true);
    legeWeg(CKoordinate(9, 9), 4, 0x3);
    legeWeg(CKoordinate(14, 12), 1, 0x3);
    legeWeg(CKoordinate(15, 12), 1, 0x3);
    ISpieler & spieler = **ASpieler::getSpielerListe().begin();
    CBauarbeiterFabrik & bauarbeiter = simulation().getBauarbeiterFabrik();
    CBaustelle & baustelle = fabrik().produziereBaustelle(fabrik().getPrototyp("FeriantenInformation"), CKoordinate(4, 4), spieler);
    // The site's placeholder stands on its fields from the start, as a builder's order puts it.
    CBauFlaeche(simulation().getMap(), *baustelle.getGebaeude()).GebaeudeBauenOhneSicherheitsabfrage(*baustelle.getGebaeude());
    for (int i = 0; i < 2; ++i)
    {
      CBauarbeiter * einer = bauarbeiter.produziere(*bauarbeiter.getPrototypListe().front());
      einer->setArbeitgeber(&spieler);
      einer->geheZuBaustelle(baustelle);
    }
    for (int i = 0; i < 100; ++i)
      simulation().schritt();
    return haus;
  }

  std::string speichere(const std::string & name)
  {
    const std::string datei = (mWurzel.pfad() / "benutzer" / name).string();
    EXPECT_TRUE(CSLSimulation::speichereSpielstandUnter(datei));
    return datei;
  }

  // The shape of a save that loaded although a building's exit named an edge of the road graph: the
  // guests' access node lists that road edge as its own way out, and a footpath edge starts at a road
  // node. Made by linking the objects wrongly, as no reader may let such a save through.
  void beschaedige(IGebaeude & haus)
  {
    CWegeGraph & strassen = wege().getWegeGraphKFZ();
    CWegeGraph & fusswege = wege().getWegeGraphUrlauber();
    ASSERT_GT(strassen.getKantenListe().size(), 0u);
    ASSERT_GT(fusswege.getKantenListe().size(), 0u);
    CWegeKnoten * eingang = haus.getZugangsKnoten("UrlauberZugang");
    ASSERT_NE(eingang, nullptr);
    CWegeKante & strassenKante = **strassen.getKantenListe().begin();
    eingang->fuegeZuWegfuehrend(strassenKante);
    CWegeKante & fussKante = **fusswege.getKantenListe().begin();
    fussKante.setQuellKnoten(strassenKante.getZiel());
  }

  // Nothing of the game outlives it: no node, edge, connection edge or mobile, and no reference
  // still names a path object.
  static void pruefeNichtsUebrig(const std::string & fall)
  {
    EXPECT_FALSE(CSLSimulation::istInitialisiert()) << fall;
    EXPECT_TRUE(CWegeKnoten::getAlleKnoten().empty()) << fall;
    EXPECT_TRUE(CWegeKante::getKantenListe().empty()) << fall;
    EXPECT_EQ(CWegeKanteVerbindung::getAnzahlVerbindungsKanten(), 0u) << fall;
    EXPECT_TRUE(CMobil::getMobilListe().empty()) << fall;
    EXPECT_EQ(TWegeReferenz<CWegeKnoten>::getAnzahlRegistriert(), 0u) << fall;
    EXPECT_EQ(TWegeReferenz<CWegeKante>::getAnzahlRegistriert(), 0u) << fall;
  }
};
} // namespace

TEST_F(SpielWeltTest, JedesSpielendeGibtAllesFreiUndFolgtKeinemFremdenVerweis)
{
  struct CFall
  {
    const char * mName;
    std::function<void(SpielWeltTest &)> mSpiel; // plays and leaves a game running
  };
  const CFall faelle[] = {
    {"normal end", [](SpielWeltTest & t) { t.baueFerienort(); }},
    {"loaded damaged game", [](SpielWeltTest & t) { t.beschaedige(t.baueFerienort()); }},
    {"game replaced by a load",
     [](SpielWeltTest & t) {
       t.baueFerienort();
       const std::string datei = t.speichere("ersetzt.sav");
       ASSERT_TRUE(CSLSimulation::ladeSpielstandVon(datei));
     }},
    {"damaged game replaced by a load",
     [](SpielWeltTest & t) {
       IGebaeude & haus = t.baueFerienort();
       const std::string datei = t.speichere("heil.sav");
       t.beschaedige(haus);
       ASSERT_TRUE(CSLSimulation::ladeSpielstandVon(datei));
     }},
    {"refused load",
     [](SpielWeltTest & t) {
       t.baueFerienort();
       const std::string datei = t.speichere("abgelehnt.sav");
       std::string text;
       {
         std::ifstream ein(datei, std::ios::binary);
         text.assign(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
       }
       // Cut in the middle of the path system: the refused game holds half-read graphs.
       const auto mitte = text.find("FusswegeUrlauber");
       ASSERT_NE(mitte, std::string::npos);
       std::ofstream(datei, std::ios::binary | std::ios::trunc) << text.substr(0, mitte + 200);
       EXPECT_FALSE(CSLSimulation::ladeSpielstandVon(datei));
       EXPECT_TRUE(CSLSimulation::istInitialisiert()) << "the game runs on";
     }},
  };
  for (const CFall & fall : faelle)
  {
    SCOPED_TRACE(fall.mName);
    fall.mSpiel(*this);
    if (HasFatalFailure())
      return;
    ASSERT_TRUE(CSLSimulation::istInitialisiert());
    for (int i = 0; i < 50; ++i)
      simulation().schritt();
    CSLSimulation::beenden();
    pruefeNichtsUebrig(fall.mName);
  }
}

// A list frees only what it holds: a building whose access names an edge of another graph is
// demolished while the game runs, and the road graph keeps its edge, alive and listed.
TEST_F(SpielWeltTest, AbrissNimmtKeinerAnderenListeIhreKante)
{
  IGebaeude & haus = baueFerienort();
  beschaedige(haus);
  if (HasFatalFailure())
    return;
  CWegeGraph & strassen = wege().getWegeGraphKFZ();
  CWegeKante * strassenKante = *strassen.getKantenListe().begin();
  const std::size_t kanten = strassen.getKantenListe().size();
  fabrik().recycleGebaeudeKompositum(haus.getKompositum());
  EXPECT_TRUE(strassen.getKantenListe().enthaelt(strassenKante));
  EXPECT_EQ(CWegeKante::getKante(strassenKante->getKantenID()), strassenKante);
  EXPECT_GE(strassen.getKantenListe().size(), kanten - 1);
}

// The check of a loaded world finds what the readers of the single blocks cannot: a node that lists
// an edge of another graph, an edge that starts at a node that does not list it.
TEST_F(SpielWeltTest, WeltPruefungFindetFalschVerknuepfteObjekte)
{
  IGebaeude & haus = baueFerienort();
  EXPECT_EQ(CWeltPruefung::pruefe(simulation(), 10), std::vector<std::string>()) << "the undamaged world agrees";
  beschaedige(haus);
  const std::vector<std::string> befunde = CWeltPruefung::pruefe(simulation(), 10);
  const auto gefunden = [&](const std::string & teil) {
    return std::any_of(befunde.begin(), befunde.end(),
                       [&](const std::string & befund) { return befund.find(teil) != std::string::npos; });
  };
  EXPECT_TRUE(gefunden("eines anderen Graphen")) << ::testing::PrintToString(befunde);
  EXPECT_TRUE(gefunden("steht nicht in ihrem Graphen")) << ::testing::PrintToString(befunde);
}

// A site and its builders name each other: a site that says it is being built while no builder works
// there is never finished, one that says it lies idle under a working builder is taken by the next.
// The site's record is flipped, sealed again and loaded: refused at the site's record, and the running
// game goes on. (Runner saves taken mid-build, with a builder at work, load as they are.)
TEST_F(SpielWeltTest, BaustelleUndBauarbeiterNennenEinander)
{
  baueFerienort();
  const auto lies = [](const std::string & datei) {
    std::ifstream ein(datei, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    CSpielstandSiegel::oeffne(text);
    return text;
  };
  const std::vector<std::string> texte = {lies(speichere("baustelle.sav"))};
  const std::string heil = speichere("heil.sav");
  ASSERT_TRUE(CSLSimulation::ladeSpielstandVon(heil)) << CSpielstandPruefung::getLetzteAblehnung();
  const bool brach = CBaustelle::getBaustellenListe().front()->liegtBrach();

  for (const std::string & text : texte)
  {
    // The site's flag stands after its remaining steps, before its placeholder: "... 60 J #4 ...".
    const std::size_t anfang = text.find("\n#", text.find("Baustellen {\n")) + 1;
    const std::size_t ende = text.find('\n', anfang);
    std::size_t flagge = text.rfind(" J #", ende);
    if (flagge == std::string::npos || flagge < anfang)
      flagge = text.rfind(" N #", ende);
    ASSERT_TRUE(flagge != std::string::npos && flagge > anfang) << text.substr(anfang, ende - anfang);
    std::string kaputt = text;
    kaputt[flagge + 1] = kaputt[flagge + 1] == 'J' ? 'N' : 'J';
    SCOPED_TRACE(kaputt.substr(anfang, ende - anfang));
    const std::string datei = (mWurzel.pfad() / "benutzer" / "kaputt.sav").string();
    std::ofstream(datei, std::ios::binary | std::ios::trunc) << CSpielstandSiegel::versiegle(kaputt);
    EXPECT_FALSE(CSLSimulation::ladeSpielstandVon(datei));
    const std::string meldung = CSpielstandPruefung::getLetzteAblehnung();
    const auto zeile = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(anfang), '\n');
    EXPECT_NE(meldung.find(", Zeile " + std::to_string(zeile) + ": Baustelle #"), std::string::npos) << meldung;
    ASSERT_TRUE(CSLSimulation::istInitialisiert());
    ASSERT_EQ(CBaustelle::getAnzahlBaustellen(), 1);
    EXPECT_EQ(CBaustelle::getBaustellenListe().front()->liegtBrach(), brach) << "the running game stays as it was";
  }
}

// Staff are named by their identity (a builder's orders, a site's worker, the saves). A builder read
// under the identity of another is registered under none, and nothing that names him finds him: the
// save is refused at his record, and the running game goes on.
TEST_F(SpielWeltTest, ZweiAngestellteMitEinerKennungWerdenAbgelehnt)
{
  baueFerienort();
  const std::string datei = speichere("heil.sav");
  std::string text;
  {
    std::ifstream ein(datei, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
  }
  CSpielstandSiegel::oeffne(text);
  // The staff identity follows the access the record names: "... AngestelltenZugang #2 \"einer ...".
  const std::string marke = "AngestelltenZugang #";
  const std::size_t liste = text.find("\nBauarbeiter { ");
  const std::size_t erster = text.find(marke, liste);
  const std::size_t zweiter = text.find(marke, text.find('\n', erster));
  ASSERT_TRUE(liste != std::string::npos && erster != std::string::npos && zweiter != std::string::npos);
  const auto kennung = [&](std::size_t stelle) {
    const std::size_t anfang = stelle + marke.size() - 1;
    return text.substr(anfang, text.find(' ', anfang) - anfang);
  };
  const std::string doppelt = kennung(erster);
  std::string kaputt = text;
  kaputt.replace(zweiter + marke.size() - 1, kennung(zweiter).size(), doppelt);
  const std::string falsch = (mWurzel.pfad() / "benutzer" / "doppelt.sav").string();
  std::ofstream(falsch, std::ios::binary | std::ios::trunc) << CSpielstandSiegel::versiegle(kaputt);
  const std::size_t angestellte = CAngestellter::getAngestelltenListe().size();

  EXPECT_FALSE(CSLSimulation::ladeSpielstandVon(falsch));
  const std::string meldung = CSpielstandPruefung::getLetzteAblehnung();
  const auto zeile = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(zweiter), '\n');
  EXPECT_NE(meldung.find(", Zeile " + std::to_string(zeile) + ": Angestellter " + doppelt + ": "), std::string::npos)
    << meldung;
  ASSERT_TRUE(CSLSimulation::istInitialisiert());
  EXPECT_EQ(CAngestellter::getAngestelltenListe().size(), angestellte) << "the running game goes on as it was";
}
