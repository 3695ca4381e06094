// A save game loads whole or not at all. Each variant below is a real save of the beach with an
// airport, an information office, guests and a builder, damaged in one place; each would once have
// loaded as a different game. Each is refused with one message naming the file, the block and the
// line, and the running game goes on as it was.

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSpielstandPruefung.h"
#include "simulation/core/CSpielstandSiegel.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/tests/EchtesSpielTestHilfen.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/paths/CWegeKnoten.h"
#include "simulation/players/ASpieler.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <locale>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
std::string spielText()
{
  std::ostringstream aus;
  aus.imbue(std::locale::classic());
  aus << CSLSimulation::getSimulationsObjekt();
  return aus.str();
}

// The whole line that holds `stelle`, with its line break.
std::string ohneZeile(std::string text, std::size_t stelle)
{
  const std::size_t anfang = text.rfind('\n', stelle) + 1;
  const std::size_t ende = text.find('\n', stelle);
  text.erase(anfang, ende == std::string::npos ? std::string::npos : ende - anfang + 1);
  return text;
}

class SpielstandPruefungTest : public AEchtesSpielTest
{
protected:
  // The beach of the free game with five guests and a builder of the local player, a few steps on.
  void starteStrand() { starteStrandMitGaesten(5, 5); }

  std::string pfad(const std::string & name) const { return (mWurzel.pfad() / name).string(); }
};
} // namespace

TEST_F(SpielstandPruefungTest, BeschaedigteSpielstaendeWerdenGanzAbgelehnt)
{
  starteStrand();
  const std::string gut = pfad("gut.sav");
  ASSERT_TRUE(CSLSimulation::speichereSpielstandUnter(gut));
  // Damaged without its seal, as an older save would be: the readers' own checks refuse it.
  std::string text = mWurzel.lies("gut.sav");
  ASSERT_EQ(CSpielstandSiegel::oeffne(text), CSpielstandSiegel::EBefund::Versiegelt);
  ASSERT_NE(text.find("( \"Flughafen\""), std::string::npos) << "the beach has its airport";
  ASSERT_TRUE(CSLSimulation::ladeSpielstandVon(gut)) << CSpielstandPruefung::getLetzteAblehnung();
  EXPECT_EQ(CSpielstandPruefung::getLetzteAblehnung(), "");
  const std::string vorher = spielText();
  const std::size_t anzahlUrlauber = simulation().getUrlauberFabrik().getProduktListe().size();
  ASSERT_EQ(anzahlUrlauber, 5u);

  // The header names the size of the prepared map that follows it; the game's map is the scenario's.
  const std::size_t kopf = text.find('(');
  const std::string kopfGroesse = text.substr(kopf, text.find(')', kopf) + 1 - kopf);
  const std::string groesse = "(" + std::to_string(map().getAnzahlSpalten()) + "," +
                              std::to_string(map().getAnzahlZeilen()) + ")";
  const std::size_t spielMap = text.find("Map:\n[\n" + groesse, text.find("WegeSystem ["));
  const std::size_t urlauberListe = text.find("}\n{ 5\n#", text.find("UrlauberFabrik"));
  const std::size_t bauarbeiterListe = text.find("Bauarbeiter { 1\n");
  ASSERT_NE(kopf, std::string::npos);
  ASSERT_NE(spielMap, std::string::npos);
  ASSERT_NE(urlauberListe, std::string::npos);
  ASSERT_NE(bauarbeiterListe, std::string::npos);

  const std::size_t fussweg = text.find("KnotenListe {\n", text.find("FusswegeUrlauber\n{")) + 14;
  const std::string fussKnoten = text.substr(fussweg, text.find('\n', text.find('\n', fussweg) + 1) + 1 - fussweg);
  ASSERT_EQ(fussKnoten.rfind("k#", 0), 0u) << fussKnoten;
  auto ersetzt = [&text](std::size_t stelle, std::size_t laenge, const std::string & neu)
  { return std::string(text).replace(stelle, laenge, neu); };
  // The opening brace of the first list `klammer` after `nach`, doubled as an edit would double it.
  auto doppelteKlammer = [&text](const std::string & nach, const std::string & klammer) {
    const std::size_t anker = text.find(nach);
    const std::size_t stelle = anker == std::string::npos ? anker : text.find(klammer, anker + nach.size());
    if (stelle == std::string::npos)
      return text;
    const std::size_t oeffnung = stelle + klammer.find_first_of("{[");
    return std::string(text).insert(oeffnung, 1, text[oeffnung]);
  };
  // A building's access: its border ring, then its maps by field (field to node, border field to the
  // building field behind it, field to connection edges).
  const std::size_t zugang = text.find("GebaeudeAusgang #");
  const std::size_t ring = text.find(" { (", zugang) + 3;
  const std::string randFeld = text.substr(ring, text.find(')', ring) + 1 - ring);
  const std::string eingang = text.substr(zugang + 16, text.find(' ', zugang + 16) - zugang - 16);
  const std::size_t karten = text.find("} [  ][  ][", zugang);
  const std::size_t kantenFeld = text.find(" -> { #", zugang);
  const std::size_t kantenFeldAnfang = text.rfind('(', kantenFeld);
  ASSERT_NE(zugang, std::string::npos);
  ASSERT_NE(karten, std::string::npos);
  ASSERT_NE(kantenFeld, std::string::npos);
  ASSERT_EQ(eingang.rfind('#', 0), 0u) << eingang;
  // The information office's change point: its two edges, then its footpath and road entrances.
  const std::size_t umsteigepunkt = text.find("UrlauberMotorisierer #");
  std::size_t kfzEingang = umsteigepunkt;
  for (int i = 0; i < 4 && kfzEingang != std::string::npos; ++i)
    kfzEingang = text.find('#', kfzEingang + 1);
  ASSERT_NE(kfzEingang, std::string::npos);
  const std::string kfzEingangName = text.substr(kfzEingang, text.find(' ', kfzEingang) - kfzEingang);
  // Another node of the roads.
  std::size_t fahrbahnKnoten = text.find("KnotenListe {\nk#", text.find("Fahrbahnen\n{")) + 15;
  if (text.compare(fahrbahnKnoten, kfzEingangName.size() + 1, kfzEingangName + " ") == 0)
    fahrbahnKnoten = text.find("\nk#", fahrbahnKnoten) + 3;
  const std::string fremderKfzKnoten = text.substr(fahrbahnKnoten, text.find(' ', fahrbahnKnoten) - fahrbahnKnoten);
  ASSERT_EQ(fremderKfzKnoten.rfind('#', 0), 0u) << fremderKfzKnoten;
  ASSERT_NE(fremderKfzKnoten, kfzEingangName);
  struct SFall
  {
    std::string name;
    std::string text;
    std::string block;
    std::string grund = {}; // in the message, where one reason alone fits
  };
  const std::string doppelt = "einer Liste steht doppelt";
  const SFall faelle[] = {
    {"Kopfgroesse (0,0)", ersetzt(kopf, kopfGroesse.size(), "(0,0)"), "Simulationsparameter"},
    {"Kopfgroesse 100000", ersetzt(kopf, kopfGroesse.size(), "(100000,100000)"), "Simulationsparameter"},
    {"vorbereitete Map (0,0)", ersetzt(text.find(kopfGroesse, kopf + 1), kopfGroesse.size(), "(0,0)"),
     "Simulationsparameter"},
    {"Mapgroesse (0,0)", ersetzt(spielMap + 7, groesse.size(), "(0,0)"), "Map"},
    {"Urlauberliste ohne {", ersetzt(urlauberListe + 2, 1, ""), "WegeSystem"},
    // The first field or path that names the airport refuses it.
    {"Flughafen fehlt", ohneZeile(text, text.find("( \"Flughafen\"", text.find(" { \n#"))), ""},
    {"ein Urlauber fehlt", ohneZeile(text, urlauberListe + 6), "WegeSystem"},
    {"ein Bauarbeiter fehlt", ohneZeile(text, bauarbeiterListe + 16), "WegeSystem"},
    {"Text nach dem Ende", text + "\n]", "Ende"},
    // A node of the guests' footpaths stands in the roads' graph as well.
    {"Knoten in zwei Graphen", ersetzt(text.find("KnotenListe {\n", text.find("Fahrbahnen\n{")) + 14, 0, fussKnoten), "WegeSystem"},
    // A brace doubled in a list of each block whose lists share one reader: the list would read the
    // brace as its first item and every item after it askew.
    {"Strategien eines Typs mit {{", doppelteKlammer("\"Flughafen\"", "\n{ StrassenAnschluss"), "Gebaeudetypen", doppelt},
    {"Randfelder eines Zugangs mit {{", doppelteKlammer("GebaeudeAusgang #", " { ("), "Gebaeude", doppelt},
    {"Verbindungskanten eines Zugangs mit {{", doppelteKlammer("GebaeudeAusgang #", " -> { #"), "Gebaeude", doppelt},
    // The access's fields are its own: its ring where the building stands, the fields of that ring or
    // of the building as keys. A field bent elsewhere, on the map or off it, would join or part the
    // building by paths far from it.
    {"Randfeld eines Zugangs neben der Karte", ersetzt(ring, randFeld.size(), "(-1,18)"), "Gebaeude",
     "Randfeld (-1,18)"},
    {"Randfeld eines Zugangs fern vom Gebaeude", ersetzt(ring, randFeld.size(), "(0,0)"), "Gebaeude", "Randfeld (0,0)"},
    {"Verbindungskanten eines Zugangs an fremdem Feld",
     ersetzt(kantenFeldAnfang, kantenFeld - kantenFeldAnfang, "(0,0) "), "Gebaeude", "Verbindungskanten am Feld (0,0)"},
    {"Knoten eines Zugangs an fremdem Feld", ersetzt(karten + 2, 4, "[ (0,0) -> " + eingang + " ]"), "Gebaeude",
     "Knoten am Feld (0,0)"},
    {"Feld hinter einem fremden Randfeld", ersetzt(karten + 6, 4, "[ (0,0) -> (0,0) ]"), "Gebaeude",
     "(0,0) vor dem Pfeil ist kein Randfeld"},
    {"Feld hinter dem Randfeld neben dem Gebaeude", ersetzt(karten + 6, 4, "[ " + randFeld + " -> (0,0) ]"),
     "Gebaeude", "das Feld (0,0), das nicht auf dem Gebaeude liegt"},
    // An access keeps every edge at its entrance under the field it joins; one renamed to an edge no
    // save holds leaves the live edge to no one, and the access would never part it.
    {"Verbindungskante eines Zugangs umbenannt",
     ersetzt(kantenFeld + 6, text.find(' ', kantenFeld + 6) - kantenFeld - 6, "#2147483647"), "Gebaeude",
     "nicht unter seinen Verbindungskanten"},
    // A change point's entrance bent to another node of the roads.
    {"Umsteigepunkt an fremdem Fahrbahnknoten", ersetzt(kfzEingang, kfzEingangName.size(), fremderKfzKnoten),
     "Gebaeude", "Umsteigepunkt UrlauberMotorisierer: nennt als Knoten des Wegegraphen KfzZugang"},
    {"Gaesteliste eines Spielers mit {{", doppelteKlammer("LokalerSpieler", " {  } "), "SpielerListe", doppelt},
    {"Querkanten eines Wegegraphen mit [[", doppelteKlammer("FusswegeUrlauber\n{", "\n[ ("), "WegeSystem", doppelt},
    {"Abreisen mit [[", ersetzt(text.find("[  ]\n\nKonflikte {"), 1, "[["), "Flughafenstatistik", doppelt},
  };
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.name);
    ASSERT_TRUE(fall.text != text) << "the damage's place is in the save";
    mWurzel.schreibe("kaputt.sav", fall.text);
    CLogMitschnitt log;
    EXPECT_FALSE(CSLSimulation::ladeSpielstandVon(pfad("kaputt.sav")));
    const std::string meldung = CSpielstandPruefung::getLetzteAblehnung();
    EXPECT_EQ(meldung.rfind("Spielstand " + pfad("kaputt.sav") + ": Block " + fall.block, 0), 0u) << meldung;
    EXPECT_NE(meldung.find(", Zeile "), std::string::npos) << meldung;
    EXPECT_NE(meldung.find(fall.grund), std::string::npos) << meldung;
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, meldung));
    ASSERT_TRUE(CSLSimulation::istInitialisiert());
    EXPECT_TRUE(spielText() == vorher) << "the running game goes on as it was";
  }

  // The game the refusals put back plays on, saves and loads its own save.
  const std::uint32_t zeit = CSimulation::getSpielZeit().getSchritte();
  for (int i = 0; i < 200; ++i)
    simulation().schritt();
  EXPECT_EQ(CSimulation::getSpielZeit().getSchritte(), zeit + 200) << "it does not stand still";
  ASSERT_TRUE(CSLSimulation::speichereSpielstandUnter(pfad("weiter.sav")));
  EXPECT_TRUE(CSLSimulation::ladeSpielstandVon(pfad("weiter.sav"))) << CSpielstandPruefung::getLetzteAblehnung();
  EXPECT_FALSE(CSLSimulation::istPausiert());

  // The line named is the one of the count that announced the record lost.
  mWurzel.schreibe("kaputt.sav", faelle[7].text);
  EXPECT_FALSE(CSLSimulation::ladeSpielstandVon(pfad("kaputt.sav")));
  const std::size_t zeile = 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + bauarbeiterListe, '\n'));
  EXPECT_NE(CSpielstandPruefung::getLetzteAblehnung().find("Zeile " + std::to_string(zeile) + ":"),
            std::string::npos)
    << CSpielstandPruefung::getLetzteAblehnung();
}

// A game that began while a node of another path system still lived numbered its nodes one on; its
// save names identities that the game built fresh for the load gives to nodes of other graphs.
TEST_F(SpielstandPruefungTest, SpielstandMitVerschobenerNummerierungLaedt)
{
  auto fremderKnoten = std::make_unique<CWegeKnoten>();
  starteStrand();
  const std::string verschoben = spielText();
  ASSERT_TRUE(CSLSimulation::speichereSpielstandUnter(pfad("verschoben.sav")));
  CSLSimulation::beenden();
  fremderKnoten.reset();
  starteStrand();
  ASSERT_NE(spielText(), verschoben) << "the game built fresh numbers its nodes from the first";
  EXPECT_TRUE(CSLSimulation::ladeSpielstandVon(pfad("verschoben.sav"))) << CSpielstandPruefung::getLetzteAblehnung();
  EXPECT_TRUE(spielText() == verschoben);
}

// A save of an earlier build carries no counts in its lists: it still loads.
TEST_F(SpielstandPruefungTest, ListenOhneAnzahlLadenWieBisher)
{
  starteStrand();
  std::string text = spielText();
  const std::size_t urlauber = text.find("}\n{ 5\n#", text.find("UrlauberFabrik"));
  ASSERT_NE(urlauber, std::string::npos);
  text.replace(urlauber, 6, "}\n{");
  const std::size_t bauarbeiter = text.find("Bauarbeiter { 1\n");
  ASSERT_NE(bauarbeiter, std::string::npos);
  text.replace(bauarbeiter, 15, "Bauarbeiter {");
  mWurzel.schreibe("alt.sav", text);
  EXPECT_TRUE(CSLSimulation::ladeSpielstandVon(pfad("alt.sav"))) << CSpielstandPruefung::getLetzteAblehnung();
  EXPECT_EQ(simulation().getUrlauberFabrik().getProduktListe().size(), 5u);
  EXPECT_EQ(simulation().getBauarbeiterFabrik().getProduktListe().size(), 1u);
}

namespace
{
// One seeded damage of the path-system block of a save: identities swapped between graphs, rails,
// edges and nodes standing twice, an edge on another edge's rail, references renamed, lines cut or
// swapped. The text outside the block stays.
class CWegeSystemSchaden
{
public:
  explicit CWegeSystemSchaden(const std::string & text)
  {
    std::istringstream ein(text);
    for (std::string zeile; std::getline(ein, zeile);)
      mZeilen.push_back(zeile);
    for (std::size_t i = 0; i < mZeilen.size(); ++i)
    {
      if (mZeilen[i] == "WegeSystem [")
        mAnfang = i + 1;
      else if (mAnfang != 0 && mEnde == 0 && mZeilen[i] == "Map:")
        mEnde = i;
      for (const char * graph : {"Fahrbahnen", "FusswegeUrlauber", "FusswegeAngestellte", "Luftwege"})
        if (mAnfang != 0 && mEnde == 0 && mZeilen[i] == graph)
          mGraphen.push_back(i);
    }
  }

  bool istBrauchbar() const { return mAnfang != 0 && mEnde > mAnfang && mGraphen.size() == 4; }

  // The damaged text and what was done, for the trace.
  std::pair<std::string, std::string> beschaedige(unsigned saat) const
  {
    std::mt19937 zufall(saat);
    std::vector<std::string> zeilen = mZeilen;
    const auto wahl = [&](std::size_t von, std::size_t bis) {
      return std::uniform_int_distribution<std::size_t>(von, bis - 1)(zufall);
    };
    // A line of the range [von, bis) that opens with `anfang`, or bis when none does.
    const auto zeileMit = [&](const std::string & anfang, std::size_t von, std::size_t bis) {
      std::vector<std::size_t> treffer;
      for (std::size_t i = von; i < bis; ++i)
        if (zeilen[i].rfind(anfang, 0) == 0)
          treffer.push_back(i);
      return treffer.empty() ? bis : treffer[wahl(0, treffer.size())];
    };
    const auto graph = [&](std::size_t n) {
      return std::pair(mGraphen[n], n + 1 < mGraphen.size() ? mGraphen[n + 1] : mEnde);
    };
    const auto kennung = [](const std::string & zeile) { return zeile.substr(0, zeile.find(' ')); };
    std::string was;
    switch (wahl(0, 8))
    {
    case 0: // a node or an edge takes the identity of one of another graph
    {
      const std::string art = wahl(0, 2) == 0 ? "k#" : "v#";
      const std::size_t a = wahl(0, 4);
      const std::size_t b = (a + 1 + wahl(0, 3)) % 4;
      const std::size_t ziel = zeileMit(art, graph(a).first, graph(a).second);
      const std::size_t quelle = zeileMit(art, graph(b).first, graph(b).second);
      if (ziel == graph(a).second || quelle == graph(b).second)
        return beschaedige(saat + 1000);
      was = "Kennung " + kennung(zeilen[ziel]) + " wird " + kennung(zeilen[quelle]);
      zeilen[ziel] = kennung(zeilen[quelle]) + zeilen[ziel].substr(zeilen[ziel].find(' '));
      break;
    }
    case 1: // a rail, an edge or a node record twice
    case 2:
    {
      const char * arten[] = {"Schiene( ", "v#", "k#"};
      const std::string art = arten[wahl(0, 3)];
      const std::size_t zeile = zeileMit(art, mAnfang, mEnde);
      if (zeile == mEnde)
        return beschaedige(saat + 1000);
      const std::size_t laenge = art == "Schiene( " ? 1 : 2;
      was = "doppelt: " + zeilen[zeile].substr(0, 40);
      zeilen.insert(zeilen.begin() + static_cast<std::ptrdiff_t>(zeile + laenge), zeilen.begin() + static_cast<std::ptrdiff_t>(zeile),
                    zeilen.begin() + static_cast<std::ptrdiff_t>(zeile + laenge));
      break;
    }
    case 3: // an edge on the rail of another edge of its graph
    {
      const auto [von, bis] = graph(wahl(0, 4));
      const std::size_t a = zeileMit("v#", von, bis);
      const std::size_t b = zeileMit("v#", von, bis);
      if (a == bis || a == b)
        return beschaedige(saat + 1000);
      const std::regex schiene("^(v#[0-9]+ \\(k#[0-9]+  -> k#[0-9]+  )(#[0-9]+)");
      std::smatch treffer;
      if (!std::regex_search(zeilen[b], treffer, schiene))
        return beschaedige(saat + 1000);
      was = "Schiene von " + zeilen[b].substr(0, 40) + " auch unter " + zeilen[a].substr(0, 40);
      zeilen[a] = std::regex_replace(zeilen[a], schiene, "$1" + treffer[2].str(), std::regex_constants::format_first_only);
      break;
    }
    case 4: // a reference renamed to another identity the block names
    case 5:
    {
      const std::regex name("#[0-9]+");
      const std::size_t zeile = wahl(mAnfang, mEnde);
      const std::size_t andere = wahl(mAnfang, mEnde);
      std::smatch alt;
      std::smatch neu;
      if (!std::regex_search(zeilen[zeile], alt, name) || !std::regex_search(zeilen[andere], neu, name))
        return beschaedige(saat + 1000);
      was = "Verweis " + alt.str() + " wird " + neu.str() + " in: " + zeilen[zeile].substr(0, 40);
      zeilen[zeile].replace(static_cast<std::size_t>(alt.position()), alt.str().size(), neu.str());
      break;
    }
    case 6: // a line cut out
    {
      const std::size_t zeile = wahl(mAnfang, mEnde);
      was = "ohne: " + zeilen[zeile].substr(0, 40);
      zeilen.erase(zeilen.begin() + static_cast<std::ptrdiff_t>(zeile));
      break;
    }
    default: // a line swapped with the next
    {
      const std::size_t zeile = wahl(mAnfang, mEnde - 1);
      was = "getauscht: " + zeilen[zeile].substr(0, 40);
      std::swap(zeilen[zeile], zeilen[zeile + 1]);
      break;
    }
    }
    std::string text;
    for (const std::string & zeile : zeilen)
      text += zeile + '\n';
    return {text, was};
  }

private:
  std::vector<std::string> mZeilen;
  std::size_t mAnfang = 0;
  std::size_t mEnde = 0;
  std::vector<std::size_t> mGraphen;
};
} // namespace

// Real saves damaged in the path system in many seeded ways each load or are refused, and never
// crash: a refused one is taken down by its owners alone, and the game running before the load
// goes on exactly as it was. A loaded one runs and writes itself.
TEST_F(SpielstandPruefungTest, BeschaedigteWegeSystemeLadenOderWerdenAbgelehnt)
{
  starteStrand();
  for (int i = 0; i < 200; ++i)
    simulation().schritt();
  const std::string gut = pfad("gut.sav");
  ASSERT_TRUE(CSLSimulation::speichereSpielstandUnter(gut));
  ASSERT_TRUE(CSLSimulation::ladeSpielstandVon(gut)) << CSpielstandPruefung::getLetzteAblehnung();
  const std::string vorher = spielText();
  std::string gutText = mWurzel.lies("gut.sav");
  ASSERT_EQ(CSpielstandSiegel::oeffne(gutText), CSpielstandSiegel::EBefund::Versiegelt);
  const CWegeSystemSchaden schaden(gutText);
  ASSERT_TRUE(schaden.istBrauchbar());

  // FERIANT_SCHAEDEN sets the number of damaged saves (the sanitizer build's entry plays fewer).
  const char * anzahlText = std::getenv("FERIANT_SCHAEDEN");
  const unsigned anzahl = anzahlText != nullptr ? static_cast<unsigned>(std::strtoul(anzahlText, nullptr, 10)) : 60u;
  unsigned abgelehnt = 0;
  for (unsigned saat = 1; saat <= anzahl; ++saat)
  {
    const auto [text, was] = schaden.beschaedige(saat);
    SCOPED_TRACE("Saat " + std::to_string(saat) + ": " + was);
    mWurzel.schreibe("kaputt.sav", text);
    bool geladen = false;
    {
      CLogMitschnitt log;
      geladen = CSLSimulation::ladeSpielstandVon(pfad("kaputt.sav"));
    }
    ASSERT_TRUE(CSLSimulation::istInitialisiert());
    if (!geladen)
    {
      ++abgelehnt;
      const std::string meldung = CSpielstandPruefung::getLetzteAblehnung();
      EXPECT_NE(meldung.find(": Block "), std::string::npos) << meldung;
      EXPECT_NE(meldung.find(", Zeile "), std::string::npos) << meldung;
      ASSERT_TRUE(spielText() == vorher) << "the running game goes on as it was";
      continue;
    }
    for (int i = 0; i < 20; ++i)
      simulation().schritt();
    (void)spielText();
    ASSERT_TRUE(CSLSimulation::ladeSpielstandVon(gut)) << CSpielstandPruefung::getLetzteAblehnung();
    ASSERT_TRUE(spielText() == vorher);
  }
  EXPECT_GT(abgelehnt, anzahl / 2) << "the damage reaches the path system's rules";
}

// The numbers a save announces or holds, each damaged in one real save and sealed again, so that
// only the readers' own rules stand between it and the game: a count that disagrees with the records
// after it, a number that is no number, one beyond what its rule allows, and a corner of the
// header's prepared map that the program never makes. Each is refused naming its block and the
// line of the damage.
TEST_F(SpielstandPruefungTest, ZahlenAusserhalbIhrerRegelWerdenAbgelehnt)
{
  starteStrand();
  ASSERT_TRUE(CSLSimulation::speichereSpielstandUnter(pfad("gut.sav")));
  const std::string text = CSpielstandSiegel::ohneSiegel(mWurzel.lies("gut.sav"));
  ASSERT_TRUE(CSLSimulation::ladeSpielstandVon(pfad("gut.sav"))) << CSpielstandPruefung::getLetzteAblehnung();
  const std::string vorher = spielText();

  struct SFall
  {
    std::string name;
    std::string suche; // the text damaged, found after `nach`
    std::string nach;
    std::string ersatz;
    std::string block;
  };
  const std::size_t kopfEcken = text.find("HoehenMap: {");
  const std::size_t ersteErhobene = text.find("FeldEcke( 1, 0)", kopfEcken);
  ASSERT_LT(ersteErhobene, text.find('\n', kopfEcken)) << "the header's prepared map rises from the sea";
  // A statistic's count of the week and the step of its sample (":<step>" or ";<step>"), which the
  // save leaves out while the statistic has none.
  const std::size_t spieler = text.find("LokalerSpieler");
  const std::string idUndRadius = "#1 " + std::to_string(ASpieler::getNationalParkTurmEinzugsGebiet()) + " ";
  const std::size_t radius = text.find(idUndRadius, spieler);
  ASSERT_LT(radius, text.find('\n', spieler)) << "the player's tower radius and first statistic";
  const std::size_t takte = radius + idUndRadius.size();
  const std::string wochenTakte = text.substr(takte, text.find(' ', takte) - takte);
  const std::string stichprobe = idUndRadius + wochenTakte + " ";
  const std::string stichprobeNegativ = idUndRadius + wochenTakte.substr(0, wochenTakte.find_first_of(";:")) + ";-11 ";
  const SFall faelle[] = {
    {"Urlauberliste einer zu viel", "}\n{ 5\n#", "UrlauberFabrik", "}\n{ 6\n#", "WegeSystem"},
    {"Urlauberliste einer zu wenig", "}\n{ 5\n#", "UrlauberFabrik", "}\n{ 4\n#", "WegeSystem"},
    {"Urlauberliste negativ", "}\n{ 5\n#", "UrlauberFabrik", "}\n{ -5\n#", "WegeSystem"},
    {"Bauarbeiterliste einer zu viel", "Bauarbeiter { 1\n", "", "Bauarbeiter { 2\n", "WegeSystem"},
    {"Bauarbeiterliste leer angekuendigt", "Bauarbeiter { 1\n", "", "Bauarbeiter { 0\n", "WegeSystem"},
    {"Geld NaN", "($", "LokalerSpieler", "($nan", "SpielerListe"},
    {"Geld unendlich", "($", "LokalerSpieler", "($inf", "SpielerListe"},
    {"Geld 1e300", "($", "LokalerSpieler", "($1e300", "SpielerListe"},
    {"Hoehe der vorbereiteten Map", "FeldEcke( 1, 0)", "HoehenMap: {", "FeldEcke( 0, 0)", "Simulationsparameter"},
    // A step read unsigned would take "-11" as a step near the limit.
    {"Stichprobe negativ", stichprobe, "LokalerSpieler", stichprobeNegativ, "SpielerListe"},
    {"Statistik Mittelwert NaN", "[ [ 0 ", "LokalerSpieler", "[ [ nan ", "SpielerListe"},
    {"Statistik Mittelwert 1e300", "[ [ 0 ", "LokalerSpieler", "[ [ 1e300 ", "SpielerListe"},
    {"Gewicht eines Urlaubers unendlich", "{ 3 1 3 1  } 8 7", "UrlauberFabrik", "{ 3 1 3 inf  } 8 7", "WegeSystem"},
    {"Gewichtssumme eines Urlaubers 1e300", "} 8 7 {", "UrlauberFabrik", "} 1e300 7 {", "WegeSystem"},
    {"Bauarbeiter ausser Gefecht bis -1", " 0 - #1 ", "Bauarbeiter { 1", " -1 - #1 ", "WegeSystem"},
    {"Abrissende des Bauarbeiters -1", "  0 \"Warten\"", "Bauarbeiter { 1", "  -1 \"Warten\"", "WegeSystem"},
    {"Quelle mit negativ vielen Erzeugten", "Quelle 0", "LfzQuellen {", "Quelle -1", "WegeSystem"},
    {"Abreisen negativ", "[  ]\n[  ]\n[  ]\n[  ]\n\nKonflikte", "",
     "[ Familie -> -3  ]\n[  ]\n[  ]\n[  ]\n\nKonflikte", "Flughafenstatistik"},
    {"ID-Zaehler einer zu viel", "IDZaehler: 22 ", "", "IDZaehler: 23 ", "IDZaehler"},
    {"ID-Zaehler NaN", "Bus 0 ", "IDZaehler: ", "Bus nan ", "IDZaehler"},
  };
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.name);
    const std::size_t stelle = text.find(fall.suche, fall.nach.empty() ? 0 : text.find(fall.nach));
    ASSERT_NE(stelle, std::string::npos);
    const std::string kaputt = std::string(text).replace(stelle, fall.suche.size(), fall.ersatz);
    mWurzel.schreibe("kaputt.sav", CSpielstandSiegel::versiegle(kaputt));
    EXPECT_FALSE(CSLSimulation::ladeSpielstandVon(pfad("kaputt.sav")));
    const std::string meldung = CSpielstandPruefung::getLetzteAblehnung();
    EXPECT_EQ(meldung.rfind("Spielstand " + pfad("kaputt.sav") + ": Block " + fall.block + ", Zeile ", 0), 0u) << meldung;
    // The line of the damage, or the line after it where the damage shows at the next record.
    const auto zeile = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(stelle) +
                                                      static_cast<std::ptrdiff_t>(fall.suche.find_first_not_of("}\n")),
                                      '\n');
    const std::regex zeileNr(", Zeile ([0-9]+):");
    std::smatch treffer;
    ASSERT_TRUE(std::regex_search(meldung, treffer, zeileNr)) << meldung;
    const long gemeldet = std::stol(treffer[1]);
    EXPECT_TRUE(gemeldet == zeile || gemeldet == zeile + 1) << meldung << " (damaged line " << zeile << ")";
    ASSERT_TRUE(CSLSimulation::istInitialisiert());
    EXPECT_TRUE(spielText() == vorher) << "the running game goes on as it was";
  }
}
