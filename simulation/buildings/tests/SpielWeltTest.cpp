#include "simulation/buildings/tests/GebaeudeZugangTestHilfen.h"

#include "foundation/CDateiName.h"
#include "simulation/buildings/CGebaeudeTyp.h"

#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSpielstandPruefung.h"
#include "simulation/core/CSpielstandSiegel.h"
#include "simulation/core/CWeltPruefung.h"
#include "simulation/core/CZeit.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/guests/CUrlauberQuelle.h"
#include "simulation/guests/CUrlauberTyp.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/mobiles/CMobil.h"
#include "simulation/paths/CKnotenListe.h"
#include "simulation/paths/CWegeGraph.h"
#include "simulation/paths/CWegeKanteVerbindung.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CComputerSpieler.h"
#include "simulation/players/CNetzwerkSpieler.h"
#include "simulation/staff/CAngestellter.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <list>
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

  // One way a game ends: what happens to the running game before it is ended, given a building
  // whose guests' access stands on the paths.
  struct CSpielende
  {
    const char * mName;
    std::function<void(SpielWeltTest &, IGebaeude &)> mVorDemEnde;
  };

  static const std::vector<CSpielende> & spielenden()
  {
    static const std::vector<CSpielende> enden = {
      {"normal end", [](SpielWeltTest &, IGebaeude &) {}},
      {"loaded damaged game", [](SpielWeltTest & t, IGebaeude & haus) { t.beschaedige(haus); }},
      {"game replaced by a load",
       [](SpielWeltTest & t, IGebaeude &) { ASSERT_TRUE(CSLSimulation::ladeSpielstandVon(t.speichere("ersetzt.sav"))); }},
      {"damaged game replaced by a load",
       [](SpielWeltTest & t, IGebaeude & haus) {
         const std::string datei = t.speichere("heil.sav");
         t.beschaedige(haus);
         ASSERT_TRUE(CSLSimulation::ladeSpielstandVon(datei));
       }},
      {"refused load",
       [](SpielWeltTest & t, IGebaeude &) {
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
    return enden;
  }

  // The running game goes that way, plays on a little and is ended; nothing of it is left.
  void beende(const CSpielende & ende, IGebaeude & haus)
  {
    ende.mVorDemEnde(*this, haus);
    if (HasFatalFailure())
      return;
    ASSERT_TRUE(CSLSimulation::istInitialisiert());
    for (int i = 0; i < 50; ++i)
      simulation().schritt();
    CSLSimulation::beenden();
    pruefeNichtsUebrig(ende.mName);
  }

  // A building every player's game has: an information office, whose guests' access leads onto
  // the footpaths.
  static IGebaeude & gebaeudeMitGaesteZugang()
  {
    for (ISpieler * spieler : ASpieler::getSpielerListe())
      for (IGebaeude * buero : spieler->getFeriantenInformationenListe())
        if (buero->getZugangsKnoten("UrlauberZugang") != nullptr)
          return *buero;
    ADD_FAILURE() << "no office with a guests' access";
    return **(*ASpieler::getSpielerListe().begin())->getFeriantenInformationenListe().begin();
  }

  // The computer opponents built, and guests came: the resort is more than the map.
  static void pruefeGewachsen()
  {
    EXPECT_GT(simulation().getAnzahlUrlauber(), 0);
    int bestellt = 0;
    for (CComputerSpieler * spieler : CComputerSpieler::getComputerSpielerListe())
      for (IGebaeude * gebaeude : spieler->getGebaeudeDesSpielers())
        bestellt += gebaeude->getGebaeudeTyp().istFeriantenInformation() ? 0 : 1;
    EXPECT_GT(bestellt, 0) << "the computer opponents ordered no building";
    EXPECT_GT(CMobil::getMobilListe().size(), 0u);
  }

  // Guests land as an aircraft's passengers do, of the guest types in turn, so that hotels of every
  // comfort class fill; a map without an airport has none.
  static void landeGaeste(int anzahl)
  {
    const auto & typen = simulation().getUrlauberFabrik().getPrototypListe();
    if (typen.empty() || CUrlauberQuelle::getListe().empty())
      return;
    std::list<std::string> namen;
    for (int i = 0; i < anzahl; ++i)
      namen.push_back((*std::next(typen.begin(), static_cast<long>(static_cast<std::size_t>(i) % typen.size())))->getName());
    CUrlauberQuelle::getListe().front()->nimmFuhreAuf(namen);
  }

  static void lasseNetzwerkSitzGehen()
  {
    for (ISpieler * spieler : ASpieler::getSpielerListe())
      if (dynamic_cast<CNetzwerkSpieler *>(spieler) != nullptr)
      {
        ASpieler::loescheSpieler(spieler);
        return;
      }
  }

  static constexpr int mcGaesteProTag = 30;
  // After a load, long enough for the loaded people to take up their ways again.
  static constexpr int mcWeiterGespielt = 300;

  static long zahlAusUmgebung(const char * name, long vorgabe)
  {
    const char * text = std::getenv(name);
    return text != nullptr && std::atol(text) > 0 ? std::atol(text) : vorgabe;
  }

  // Nothing of the game outlives it: no player (nor a placeholder a leaving one left), site,
  // employee, path graph, node, edge, connection edge or mobile, and no reference still names a path object.
  static void pruefeNichtsUebrig(const std::string & fall)
  {
    EXPECT_EQ(ASpieler::getSpielerListe().size(), 0u) << fall;
    EXPECT_TRUE(CBaustelle::getBaustellenListe().empty()) << fall;
    EXPECT_TRUE(CAngestellter::getAngestelltenListe().empty()) << fall;
    EXPECT_FALSE(CSLSimulation::istInitialisiert()) << fall;
    EXPECT_TRUE(CWegeGraph::getAlleWegeGraphen().empty()) << fall;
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
  for (const CSpielende & ende : spielenden())
  {
    SCOPED_TRACE(ende.mName);
    beende(ende, baueFerienort());
    if (HasFatalFailure())
      return;
  }
}

// The same ends for resorts the game's own players built: computer opponents on the free-game and
// the network maps, beside stand-ins for network seats, some days of play with guests arriving. Each
// game meets one end as played; the others meet the game loaded from its save and played on a while.
// FERIANT_ZUFALLSORTE sets the number of games (the sanitizer build's entry plays fewer; beyond the
// table the maps come round again with other seeds), FERIANT_ZUFALLSORT_SCHRITTE the steps of play.
TEST_F(SpielWeltTest, JedesSpielendeGibtSelbstGebauteFerienorteFrei)
{
  struct CZufallsSpiel
  {
    const char * mKarte;
    int mSaat;
    SSitze mSitze;
  };
  const CZufallsSpiel spiele[] = {
    {"freiesspiel_strand.dat", 5, {3, 0, 0, false}},
    {"multiplayer_safari.dat", 7, {2, 0, 1, false}},
    {"freiesspiel_tiefsee.dat", 23, {1, 1, 1, false}},
    {"multiplayer_strand.dat", 3, {1, 1, 1, false}},
    {"freiesspiel_safari.dat", 14, {2, 0, 0, true}},
    {"multiplayer_tiefsee.dat", 19, {1, 2, 0, false}},
  };
  const std::vector<CSpielende> & enden = spielenden();
  const long anzahl = zahlAusUmgebung("FERIANT_ZUFALLSORTE", static_cast<long>(std::size(spiele)));
  const long schritte = zahlAusUmgebung("FERIANT_ZUFALLSORT_SCHRITTE", 12000);
  for (long nummer = 0; nummer < anzahl; ++nummer)
  {
    const CZufallsSpiel & spiel = spiele[static_cast<std::size_t>(nummer) % std::size(spiele)];
    const int saat = spiel.mSaat + 100 * static_cast<int>(nummer / static_cast<long>(std::size(spiele)));
    SCOPED_TRACE(std::string(spiel.mKarte) + ", seed " + std::to_string(saat));
    starteSzenario(spiel.mKarte, saat, spiel.mSitze);
    if (HasFatalFailure())
      return;
    for (long i = 0; i < schritte; ++i)
    {
      if (i % CZeit::getSchritteProTag() == 0)
        landeGaeste(mcGaesteProTag);
      // Halfway, a network seat's human leaves: a placeholder takes over his resort.
      if (i == schritte / 2)
        lasseNetzwerkSitzGehen();
      simulation().schritt();
    }
    pruefeGewachsen();
    const std::string gespielt = speichere("gespielt.sav");
    for (std::size_t k = 0; k < enden.size(); ++k)
    {
      const CSpielende & ende = enden[(static_cast<std::size_t>(nummer) + k) % enden.size()];
      SCOPED_TRACE(std::string(ende.mName) + (k == 0 ? ", as played" : ", loaded"));
      if (k > 0)
      {
        CSimulationsParameter parameter;
        parameter.setSpielstandDateiName(CDateiName::wieGegeben(gespielt));
        ASSERT_TRUE(CSLSimulation::initialisiereUndStarte(parameter)) << CSpielstandPruefung::getLetzteAblehnung();
        for (int i = 0; i < mcWeiterGespielt; ++i)
          simulation().schritt();
      }
      beende(ende, gebaeudeMitGaesteZugang());
      if (HasFatalFailure())
        return;
    }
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
