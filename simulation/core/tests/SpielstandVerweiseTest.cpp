// Every reference of a save names an object of the kind its field must name: a node or edge of the
// graph and list it may name, a building, player, rail, mobile or guest state of its own registry,
// and where the field asks for one kind of building (a guest's airport, an information office's
// catchment list) that kind. The test takes the kinds from the resolver's own table, finds a
// reference of each kind in a real save of the beach (airport, information office, guests on their
// way, a builder) and points it at an object of another kind and at an identity no object holds:
// each variant is refused with the block and line of the reference, and the running game goes on as
// it was. A new kind of reference that its reader does not note is missing from the notes of the
// sound save and fails here.

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSpielstandPruefung.h"
#include "simulation/core/CSpielstandSiegel.h"
#include "simulation/core/CSpielstandVerweise.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/tests/EchtesSpielTestHilfen.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/guests/CUrlauberID.h"
#include "simulation/guests/CUrlauberReferenz.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/mobiles/CSchienenTyp.h"
#include "simulation/paths/CKantenListe.h"
#include "simulation/paths/CKnotenListe.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/CWegeKnoten.h"
#include "simulation/paths/CWegeGraphFahrbahnen.h"
#include "simulation/paths/CWegeGraphFusswegeAngestellte.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/CWegeGraphLuftwege.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/players/ASpieler.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "simulation/staff/CSpion.h"
#include "simulation/staff/CSpionJobs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <locale>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
std::string verweisSpielText()
{
  std::ostringstream aus;
  aus.imbue(std::locale::classic());
  aus << CSLSimulation::getSimulationsObjekt();
  return aus.str();
}

// The builder's loops are set as his own work would set them.
struct SSchleifenZugriff : CBauarbeiter
{
  static void setzeArbeitsKante(CAngestellter & angestellter, CWegeKante & kante)
  {
    (angestellter.*(&SSchleifenZugriff::setArbeitsKante))(&kante);
  }
  static void geheAusserGefecht(CAngestellter & angestellter)
  {
    (angestellter.*(&SSchleifenZugriff::geheAufAusserGefechtKante))();
  }
};

class SpielstandVerweiseTest : public AEchtesSpielTest
{
protected:
  void starteStrand() { starteStrandMitGaesten(8, 200); }

  // The beach with the builder standing on the staff paths, holding a work loop and out of action
  // on a loop of his own, and one loop of the road graph that no one holds: every staff reference
  // has an object of its own list in another graph to be pointed at.
  void starteStrandMitSchleifen()
  {
    starteStrand();
    CWegeGraph & angestellte = simulation().getWegeSystem().getWegeGraphAngestellte();
    CWegeGraph & strassen = simulation().getWegeSystem().getWegeGraphKFZ();
    ASSERT_FALSE(angestellte.getConstKnotenListe().getListe().empty());
    ASSERT_FALSE(strassen.getConstKnotenListe().getListe().empty());
    ASSERT_FALSE(CBauarbeiter::getAlleBauarbeiter().empty());
    CBauarbeiter & bauarbeiter = *CBauarbeiter::getAlleBauarbeiter().begin()->second;
    CWegeKnoten & ort = *angestellte.getConstKnotenListe().getListe().front();
    bauarbeiter.teleportiereNach(ort);
    if (bauarbeiter.findeArbeitsKante() == nullptr)
      SSchleifenZugriff::setzeArbeitsKante(bauarbeiter, angestellte.erstelleArbeitsKante(ort, "FAusserGefecht"));
    SSchleifenZugriff::geheAusserGefecht(bauarbeiter);
    strassen.erstelleArbeitsKante(*strassen.getConstKnotenListe().getListe().front(), "FAusserGefecht");
  }

  // Three spies of the player on their way to work: at a building, at the builder and at the first
  // spy, so the save holds a spy job's name of each kind but the site (which its job makes when it
  // begins).
  void stelleSpioneAn()
  {
    ISpieler & spieler = **ASpieler::getSpielerListe().begin();
    spieler.getKonto().Einnehmen(100000);
    std::vector<CSpion *> spione;
    for (int i = 0; i < 3; ++i)
    {
      spione.push_back(dynamic_cast<CSpion *>(spieler.stelleAngestelltenEin("Spion")));
      ASSERT_NE(spione.back(), nullptr) << "the beach's information office hires spies";
    }
    ASSERT_FALSE(CGebaeude::getGebaeudeListe().empty());
    ASSERT_FALSE(CBauarbeiter::getAlleBauarbeiter().empty());
    const IGebaeude & gebaeude = CGebaeude::getGebaeudeListe().begin()->second->getKompositum();
    spione[0]->aktiviereJob(new CSPJGebaeudeAusspionieren(*spione[0], gebaeude));
    spione[1]->aktiviereJob(new CSPJAngestelltenAusschalten(*spione[1], *CBauarbeiter::getAlleBauarbeiter().begin()->second));
    spione[2]->aktiviereJob(new CSPJSpionVerjagen(*spione[2], *spione[0]));
  }

  // An identity the entry's kind refuses: an object of its family it may not name, or for a kind that
  // may name any of its family, an object of the other family (a node for an edge) that no object of
  // its own family shares.
  static std::string fremdeID(const CSpielstandVerweise::SEintrag & eintrag)
  {
    if (std::string id = CSpielstandVerweise::fremdeID(eintrag, graphen());
        !id.empty() || CSpielstandVerweise::istIdentitaet(CSpielstandVerweise::getArt(eintrag.mArt)))
      return id;
    const bool knoten = CSpielstandVerweise::getArt(eintrag.mArt).mObjekt == CSpielstandVerweise::EObjekt::Knoten;
    for (const CWegeGraph * graph : graphen())
      for (const auto & [knotenListe, kantenListe] : graph->getListenPaare())
      {
        if (knoten)
        {
          for (const CWegeKante * kante : kantenListe->getListe())
            if (CWegeKnoten::getObjekt(kante->getObjektID()) == nullptr)
              return kante->getObjektID();
        }
        else
          for (const CWegeKnoten * einer : knotenListe->getListe())
            if (CWegeKante::getObjekt(einer->getObjektID()) == nullptr)
              return einer->getObjektID();
      }
    return {};
  }

  // An object of the list the entry names, in another graph than its own; empty when none.
  static std::string gleicheListeAndererGraph(const CSpielstandVerweise::SEintrag & eintrag)
  {
    const bool knoten = CSpielstandVerweise::getArt(eintrag.mArt).mObjekt == CSpielstandVerweise::EObjekt::Knoten;
    for (const CWegeGraph * eigener : graphen())
      for (std::size_t liste = 0; liste < 3; ++liste)
      {
        const auto paare = eigener->getListenPaare();
        const bool hier = knoten ? paare[liste].first->enthaelt(CWegeKnoten::getObjekt(eintrag.mID))
                                 : paare[liste].second->enthaelt(CWegeKante::getObjekt(eintrag.mID));
        if (!hier)
          continue;
        for (const CWegeGraph * anderer : graphen())
        {
          const auto paar = anderer->getListenPaare()[liste];
          if (anderer == eigener)
            continue;
          if (knoten && !paar.first->getListe().empty())
            return paar.first->getListe().front()->getObjektID();
          if (!knoten && !paar.second->getListe().empty())
            return paar.second->getListe().front()->getObjektID();
        }
      }
    return {};
  }

  static std::vector<const CWegeGraph *> graphen()
  {
    IWegeSystem & wege = simulation().getWegeSystem();
    return {&wege.getWegeGraphKFZ(), &wege.getWegeGraphUrlauber(), &wege.getWegeGraphAngestellte(),
            &wege.getWegeGraphLFZ()};
  }

  std::string pfad(const std::string & name) const { return (mWurzel.pfad() / name).string(); }

  // The file loaded into the running game is refused at a line, for the reason, and the game that
  // ran before (`vorher`, its text) goes on as it was.
  void erwarteAbgelehnt(const std::string & datei, const char * grund, const std::string & vorher)
  {
    mWurzel.schreibe("kaputt.sav", datei);
    EXPECT_FALSE(CSLSimulation::ladeSpielstandVon(pfad("kaputt.sav")));
    const std::string meldung = CSpielstandPruefung::getLetzteAblehnung();
    EXPECT_NE(meldung.find(", Zeile "), std::string::npos) << meldung;
    EXPECT_NE(meldung.find(grund), std::string::npos) << meldung;
    ASSERT_TRUE(CSLSimulation::istInitialisiert());
    EXPECT_TRUE(verweisSpielText() == vorher);
  }

  // The running game saved as "gut.sav" and loaded again, so that the notes of the reading are of
  // it; `text` is the save without its seal.
  void speichereUndLadeNeu(std::string & text)
  {
    ASSERT_TRUE(CSLSimulation::speichereSpielstandUnter(pfad("gut.sav")));
    text = mWurzel.lies("gut.sav");
    ASSERT_EQ(CSpielstandSiegel::oeffne(text), CSpielstandSiegel::EBefund::Versiegelt);
    ASSERT_TRUE(CSLSimulation::ladeSpielstandVon(pfad("gut.sav"))) << CSpielstandPruefung::getLetzteAblehnung();
  }
};
} // namespace

TEST_F(SpielstandVerweiseTest, JedeArtVonVerweisLehntFremdeUndUnbekannteObjekteAb)
{
  ASSERT_NO_FATAL_FAILURE(starteStrandMitSchleifen());
  ASSERT_NO_FATAL_FAILURE(stelleSpioneAn());
  std::string text;
  ASSERT_NO_FATAL_FAILURE(speichereUndLadeNeu(text));
  const std::vector<CSpielstandVerweise::SEintrag> eintraege = CSpielstandVerweise::getEintraege();
  const std::string vorher = verweisSpielText();

  // The first reference of each kind with a place, and an identity of the same family it refuses.
  std::map<CSpielstandVerweise::EArt, std::pair<CSpielstandVerweise::SEintrag, std::string>> proben;
  for (const CSpielstandVerweise::SEintrag & eintrag : eintraege)
    if (eintrag.mStelle >= 0 && !proben.contains(eintrag.mArt))
      proben.emplace(eintrag.mArt, std::make_pair(eintrag, fremdeID(eintrag)));

  std::vector<std::string> ohneProbe;
  for (const CSpielstandVerweise::SArt & art : CSpielstandVerweise::getArten())
  {
    const auto probe = proben.find(art.mArt);
    if (probe == proben.end())
    {
      ohneProbe.push_back(art.mName);
      continue;
    }
    const CSpielstandVerweise::SEintrag & eintrag = probe->second.first;
    const auto stelle = static_cast<std::size_t>(eintrag.mStelle);
    ASSERT_EQ(text.compare(stelle, eintrag.mID.size(), eintrag.mID), 0) << art.mName << " steht nicht an ihrer Stelle";
    const std::string zeile = std::to_string(1 + std::count(text.begin(), text.begin() + eintrag.mStelle, '\n'));
    struct SVariante
    {
      std::string id;
      bool abgelehnt;
      std::string inMeldung; // what the refusal names
      bool daneben = false;  // written beside the name instead of over it
    };
    // A holder that keeps the names of objects gone may name one no object holds. In a list of
    // names it is written beside the live name, since the live object left unnamed is a finding of
    // its own (an edge at a building's entrance that no access keeps). A kind held to the holder's
    // graph refuses the same list of another graph too. A spy job's target may have gone, and the
    // families count apart, so a number only another family holds names one gone of its own: it
    // loads, and so does one nothing holds; one of its family of a kind it may not name would be
    // refused. Such a name that is no identity at all is refused where it stands.
    const bool daneben = art.mDarfFehlen && art.mObjekt == CSpielstandVerweise::EObjekt::Kante;
    std::vector<SVariante> varianten = {{"#987654", !art.mDarfFehlen, "#987654", daneben}};
    if (!probe->second.second.empty() || !CSpielstandVerweise::istIdentitaet(art) || !art.mDarfFehlen)
      varianten.push_back({probe->second.second, true, probe->second.second});
    else
      varianten.push_back({"Kennung", true, art.mName});
    if (art.mGraph == CSpielstandVerweise::EGraph::DesHalters)
    {
      const std::string andere = gleicheListeAndererGraph(eintrag);
      varianten.push_back({andere, true, andere});
    }
    for (const SVariante & variante : varianten)
    {
      SCOPED_TRACE(std::string(art.mName) + " " + eintrag.mID + " -> " + variante.id);
      ASSERT_FALSE(variante.id.empty()) << "no object of another kind to point at";
      mWurzel.schreibe("kaputt.sav", variante.daneben
                                       ? std::string(text).insert(stelle, variante.id + "  ")
                                       : std::string(text).replace(stelle, eintrag.mID.size(), variante.id));
      EXPECT_EQ(CSLSimulation::ladeSpielstandVon(pfad("kaputt.sav")), !variante.abgelehnt);
      const std::string meldung = CSpielstandPruefung::getLetzteAblehnung();
      ASSERT_TRUE(CSLSimulation::istInitialisiert());
      if (!variante.abgelehnt)
      {
        ASSERT_TRUE(CSLSimulation::ladeSpielstandVon(pfad("gut.sav")));
        continue;
      }
      // A mobile on an edge is listed by that edge too, whose record finds the bent reference first.
      const bool amVerweis = meldung.find("Block " + eintrag.mBlock + ", Zeile " + zeile + ": ") != std::string::npos;
      const bool anDerKante = meldung.find(", Zeile ") != std::string::npos &&
                              meldung.find("steht auf Wegekante " + variante.id) != std::string::npos;
      EXPECT_TRUE(amVerweis || (art.mArt == CSpielstandVerweise::EArt::MobilKante && anDerKante)) << meldung;
      EXPECT_NE(meldung.find(variante.inMeldung), std::string::npos) << meldung;
      EXPECT_TRUE(verweisSpielText() == vorher) << "the running game goes on as it was";
    }
  }
  // Every kind is met in this save but those a beach a few steps on cannot hold: a bus waiting at
  // its stop, a mobile waiting on its own loop or for an edge to become free, an access's field nodes
  // (which only saves of earlier builds carry), and identities of what a played resort holds, which
  // JedeArtVonVerweisImGespieltenFerienort meets. A kind added to the table is met here or there.
  using EArt = CSpielstandVerweise::EArt;
  std::vector<std::string> nichtImStrand;
  for (const EArt art : {EArt::BusWarteKante, EArt::MobilGewarteteKante, EArt::MobilWarteKante,
                         EArt::GebaeudeZugangsFeldKnoten})
    nichtImStrand.push_back(CSpielstandVerweise::getArt(art).mName);
  for (const CSpielstandVerweise::SArt & art : CSpielstandVerweise::getArten())
    if (CSpielstandVerweise::istIdentitaet(art))
      nichtImStrand.push_back(art.mName);
  for (const std::string & name : ohneProbe)
    EXPECT_NE(std::find(nichtImStrand.begin(), nichtImStrand.end(), name), nichtImStrand.end())
      << "no reference of the kind \"" << name << "\" in this save";
  // The spies' jobs are met here, as the tutorial's resort has no spy; the site a spy job names
  // exists only while its job runs and is met in neither save.
  for (const EArt art : {EArt::SpionJobGebaeude, EArt::SpionJobAngestellter, EArt::SpionJobSpion})
    EXPECT_TRUE(proben.contains(art)) << CSpielstandVerweise::getArt(art).mName;
}

// An edge runs along its rail, and a rail lies on one field: an edge whose end was moved to another
// node of its graph far away links up with that node as a sound one does, and only where its ends lie
// shows it. The building's entrance is the one end that lies away from the rail (the entry node stands
// in the building, the rail beside it on the path's field), and only for an edge its own building
// keeps. Each case moves one end of an edge of a real save to a node far off, seals the save again and
// loads it: refused at the edge's record, and the running game goes on as it was.
TEST_F(SpielstandVerweiseTest, WegekanteEndetBeiIhrerSchiene)
{
  starteStrand();
  std::string text;
  ASSERT_NO_FATAL_FAILURE(speichereUndLadeNeu(text));
  const std::string vorher = verweisSpielText();

  const auto schienenFeld = [](const CWegeKante & kante) { return kante.getSchiene()->getMapIterator()->getKoordinate(); };
  const auto abstand = [](const CKoordinate & a, const CKoordinate & b) {
    return std::max(std::abs(a.getSpalte() - b.getSpalte()), std::abs(a.getZeile() - b.getZeile()));
  };
  const auto schienenTyp = [](const CWegeKante & kante) {
    return kante.getSchiene() != nullptr && kante.getSchiene()->hatSchienenTyp() ? kante.getSchiene()->getName() : "";
  };
  // The node of the graph farthest from the edge's rail that is no building's entrance.
  const auto fernsterKnoten = [&](const CWegeGraph & graph, const CWegeKante & kante) {
    const CWegeKnoten * fernster = nullptr;
    for (const CWegeKnoten * knoten : graph.getConstKnotenListe().getListe())
      if (knoten->getGebaeude() == nullptr &&
          (fernster == nullptr || abstand(knoten->getFeldKoordinate(), schienenFeld(kante)) >
                                    abstand(fernster->getFeldKoordinate(), schienenFeld(kante))))
        fernster = knoten;
    return fernster;
  };
  struct SFall
  {
    const char * name;
    const CWegeKante * kante = nullptr;
    bool quelle = false; // which end moves
    const CWegeKnoten * nach = nullptr;
  };
  std::vector<SFall> faelle;
  const CWegeGraph & fahrbahnen = simulation().getWegeSystem().getWegeGraphKFZ();
  const CWegeGraph & fusswege = simulation().getWegeSystem().getWegeGraphUrlauber();
  for (const CWegeKante * kante : fahrbahnen.getConstKantenListe().getListe())
    if (schienenTyp(*kante).starts_with("Strasse"))
    {
      faelle.push_back({"the end of a road edge moved across the map", kante, false, fernsterKnoten(fahrbahnen, *kante)});
      break;
    }
  const CWegeKante * zugang = nullptr;
  const CWegeKante * fremderZugang = nullptr;
  for (const CWegeKante * kante : fusswege.getConstKantenListe().getListe())
    if (schienenTyp(*kante) == "GebaeudeZugang")
    {
      if (zugang == nullptr)
        zugang = kante;
      else if (&kante->getZiel() != &zugang->getZiel())
        fremderZugang = kante;
    }
  ASSERT_NE(zugang, nullptr) << "the beach's buildings are joined to the footpaths";
  faelle.push_back({"the path end of an entrance moved across the map", zugang, true, fernsterKnoten(fusswege, *zugang)});
  ASSERT_NE(fremderZugang, nullptr) << "two buildings are joined to the footpaths";
  faelle.push_back({"an entrance led to another building's entry", zugang, false, &fremderZugang->getZiel()});

  // Written down first: each load below replaces the objects.
  struct STextFall
  {
    std::string name, kante, text;
    std::size_t zeile;
  };
  std::vector<STextFall> textFaelle;
  for (const SFall & fall : faelle)
  {
    ASSERT_NE(fall.nach, nullptr) << fall.name;
    ASSERT_GT(abstand(fall.nach->getFeldKoordinate(), schienenFeld(*fall.kante)), 1) << fall.name;
    const std::string kante = fall.kante->getObjektID();
    const CWegeKnoten & alt = fall.quelle ? fall.kante->getQuelle() : fall.kante->getZiel();
    const std::size_t anfang = text.find("\nv" + kante + " (") + 1;
    ASSERT_NE(anfang, 0u) << fall.name;
    const std::string vor = fall.quelle ? "(k" : "-> k";
    const std::size_t ende = text.find(vor + alt.getObjektID() + " ", anfang);
    ASSERT_LT(ende, text.find('\n', anfang)) << fall.name;
    std::string kaputt = text;
    kaputt.replace(ende + vor.size(), alt.getObjektID().size(), fall.nach->getObjektID());
    textFaelle.push_back({fall.name, kante, CSpielstandSiegel::versiegle(kaputt),
                          1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + anfang, '\n'))});
  }
  for (const STextFall & fall : textFaelle)
  {
    SCOPED_TRACE(fall.name);
    mWurzel.schreibe("kaputt.sav", fall.text);
    EXPECT_FALSE(CSLSimulation::ladeSpielstandVon(pfad("kaputt.sav")));
    const std::string meldung = CSpielstandPruefung::getLetzteAblehnung();
    EXPECT_NE(meldung.find(", Zeile " + std::to_string(fall.zeile) + ": "), std::string::npos) << meldung;
    EXPECT_NE(meldung.find("Wegekante " + fall.kante + ": "), std::string::npos) << meldung;
    EXPECT_FALSE(CSpielstandSiegel::warLetzterBeschaedigt()) << "sealed again, it reaches the deeper checks";
    ASSERT_TRUE(CSLSimulation::istInitialisiert());
    EXPECT_TRUE(verweisSpielText() == vorher) << "the running game goes on as it was";
  }
}

// The rail list stands twice in a save; one reader reads both copies and holds the second to the
// first. A rail doubled in either copy, or a copy that says something else, refuses the save.
TEST_F(SpielstandVerweiseTest, ZweiSchienenlistenMuessenGleichSein)
{
  starteStrand();
  ASSERT_TRUE(CSLSimulation::speichereSpielstandUnter(pfad("gut.sav")));
  std::string text = mWurzel.lies("gut.sav");
  ASSERT_EQ(CSpielstandSiegel::oeffne(text), CSpielstandSiegel::EBefund::Versiegelt);
  const std::size_t wege = text.find("WegeSystem [\n");
  const std::size_t ersteSchiene = text.find("\nSchiene( ") + 1;
  const std::size_t zweiteSchiene = text.find("\nSchiene( ", wege) + 1;
  ASSERT_LT(ersteSchiene, wege);
  ASSERT_NE(zweiteSchiene, 0u);
  const auto zeile = [&](std::size_t anfang) { return text.substr(anfang, text.find('\n', anfang) + 1 - anfang); };
  struct SFall
  {
    const char * name;
    std::string text;
    const char * grund;
  };
  const SFall faelle[] = {
    {"doppelt in der ersten", std::string(text).insert(ersteSchiene, zeile(ersteSchiene)), "doppelt"},
    {"doppelt in der zweiten", std::string(text).insert(zweiteSchiene, zeile(zweiteSchiene)), "doppelt"},
    {"eine fehlt in der zweiten", std::string(text).erase(zweiteSchiene, zeile(zweiteSchiene).size()), "weicht"},
    // Something read before the path system may already miss the rail.
    {"eine fehlt in der ersten", std::string(text).erase(ersteSchiene, zeile(ersteSchiene).size()), ""},
  };
  ASSERT_TRUE(CSLSimulation::ladeSpielstandVon(pfad("gut.sav")));
  const std::string vorher = verweisSpielText();
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.name);
    erwarteAbgelehnt(fall.text, fall.grund, vorher);
  }
}

// Some lists of a save hold records that nothing else names: the aircraft sinks and sources at the
// air routes' ends, the locks (all on one line), the guest types. A line of one lost, or a sink
// doubled, and the save sealed again, is refused with its block and line; it would otherwise load
// and play another game without a word. The start money block sets the seats it names: a seat's line
// lost leaves that seat without start money, and is named with its line.
TEST_F(SpielstandVerweiseTest, ListenOhneVerweisVerlierenKeineZeileOhneWort)
{
  starteStrand();
  ASSERT_TRUE(CSLSimulation::speichereSpielstandUnter(pfad("gut.sav")));
  std::string text = mWurzel.lies("gut.sav");
  ASSERT_EQ(CSpielstandSiegel::oeffne(text), CSpielstandSiegel::EBefund::Versiegelt);
  // The line after the first that begins with `marke`.
  const auto danach = [&](const std::string & marke) {
    const std::size_t stelle = text.find("\n" + marke);
    return stelle == std::string::npos ? std::string::npos : text.find('\n', stelle + 1) + 1;
  };
  const auto ohne = [&](std::size_t anfang) { return std::string(text).erase(anfang, text.find('\n', anfang) + 1 - anfang); };
  const std::size_t senke = danach("LfzSenken {");
  const std::size_t quelle = danach("LfzQuellen {");
  // The types' list opens on the line after its label.
  const std::size_t typ = text.find('\n', danach("UrlauberFabrik \n{")) + 1;
  const std::size_t startGeld = text.find("\nStartGeldSpieler1 ") + 1;
  ASSERT_NE(senke, std::string::npos);
  ASSERT_NE(quelle, std::string::npos);
  ASSERT_EQ(text.compare(senke, 1, "#"), 0) << "the beach's airport has a sink";
  ASSERT_EQ(text.compare(quelle, 1, "#"), 0) << "and a source";
  ASSERT_NE(typ, 0u);
  ASSERT_NE(startGeld, 0u);
  struct SFall
  {
    const char * name;
    std::string text;
    const char * grund;
  };
  std::vector<SFall> faelle = {
    {"eine Flugzeugsenke fehlt", ohne(senke), "keine Flugzeugsenke"},
    {"eine Flugzeugsenke doppelt", std::string(text).insert(senke, text.substr(senke, text.find('\n', senke) + 1 - senke)),
     "Flugzeugsenke an k#"},
    {"eine Flugzeugquelle fehlt", ohne(quelle), "keine Flugzeugquelle"},
    {"ein Urlaubertyp fehlt", ohne(typ), "Urlaubertypen: "},
  };
  // The locks' line, where the beach has one (the block's count stands after its "{").
  std::smatch schleusen;
  if (std::regex_search(text, schleusen, std::regex("\n\\{ [1-9][0-9]*\n(\\([0-9]+,[0-9]+\\) [NJ] )")))
    faelle.push_back({"die Schleusen fehlen", ohne(static_cast<std::size_t>(schleusen.position(1))), "Schleusen: "});
  ASSERT_TRUE(CSLSimulation::ladeSpielstandVon(pfad("gut.sav")));
  const std::string vorher = verweisSpielText();
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.name);
    erwarteAbgelehnt(CSpielstandSiegel::versiegle(fall.text), fall.grund, vorher);
  }
  const int andererSitz = ASimulationsParameterKlient::getSimulationsParameter().getSzenarioBeschreibung()->getStartGeld(2);
  CLogMitschnitt log;
  mWurzel.schreibe("ohne_startgeld.sav", CSpielstandSiegel::versiegle(ohne(startGeld)));
  ASSERT_TRUE(CSLSimulation::ladeSpielstandVon(pfad("ohne_startgeld.sav"))) << CSpielstandPruefung::getLetzteAblehnung();
  const CSzenarioBeschreibung * geladen = ASimulationsParameterKlient::getSimulationsParameter().getSzenarioBeschreibung();
  ASSERT_NE(geladen, nullptr);
  EXPECT_EQ(geladen->getStartGeld(1), 0);
  EXPECT_EQ(geladen->getStartGeld(2), andererSitz);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "nennt Sitz 1 nicht")) << log.zeile(CLog::EStufe::Fehler, "");
}

// Where a road crosses a path, each edge there lists the edges of the other graphs that cross it on
// that field, and each of those lists it: a mobile waits for them to be free before it crosses. Every
// entry names a live edge of another graph, so the check of the save's references lets a bent one
// through; the loaded-world check holds each list to the crossing the planner made. For the first
// crossing edge of each graph of the beach, generated bends (an entry lost; pointed at a crossing
// edge of another field, at one it lists already, at an edge that crosses nothing; the graph's index
// of crossings pointed at another edge of it), each sealed again: refused at the edge's record, and
// the running game goes on as it was.
TEST_F(SpielstandVerweiseTest, QuerkantenNennenNurDieKantenIhrerKreuzung)
{
  starteStrand();
  std::string text;
  ASSERT_NO_FATAL_FAILURE(speichereUndLadeNeu(text));
  const std::string vorher = verweisSpielText();

  // Where each crossing edge is kept, in the order of the graphs and their lists.
  std::vector<std::pair<const CWegeKante *, const CWegeGraph *>> kanten;
  std::map<const CWegeKante *, CKoordinate> kreuzung;
  for (const CWegeGraph * graph : graphen())
  {
    for (const CWegeKante * kante : graph->getConstKantenListe().getListe())
      kanten.emplace_back(kante, graph);
    for (const auto & [feld, kante] : graph->getQuerKantenIndex())
      kreuzung.emplace(kante, feld.getKoordinate());
  }
  const auto zeileVon = [&](std::size_t stelle) {
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<long>(stelle), '\n'));
  };
  struct SFall
  {
    std::string name, text, grund;
    std::size_t zeile = 0; // 0: any line
  };
  std::vector<SFall> faelle;
  for (const CWegeGraph * graph : graphen())
  {
    const auto gefunden = std::find_if(kanten.begin(), kanten.end(), [&](const auto & paar) {
      return paar.second == graph && !paar.first->getQuerKanten().empty();
    });
    if (gefunden == kanten.end())
      continue;
    const CWegeKante & kante = *gefunden->first;
    const std::string id = kante.getObjektID();
    const std::string erste = kante.getQuerKanten().front().getID();
    const std::size_t anfang = text.find("\nv" + id + " (") + 1;
    ASSERT_NE(anfang, 0u) << id;
    // The record's second line: " { #13  #14   } N  )".
    const std::size_t liste = text.find('\n', anfang) + 1;
    const std::size_t stelle = text.find(" " + erste + " ", liste) + 1;
    ASSERT_EQ(text.compare(liste, 3, " { "), 0) << id;
    ASSERT_LT(stelle, text.find('\n', liste)) << id;
    const auto ersetzt = [&](const std::string & neu) { return std::string(text).replace(stelle, erste.size(), neu); };
    const std::string name = graph->getZugangsArt() + " " + id + ": ";
    const std::size_t zeile = zeileVon(anfang);
    faelle.push_back({name + "eine Querkante fehlt", ersetzt(""), "Wegekante " + id + ": fuehrt Wegekante " + erste + " nicht", zeile});
    if (kante.getQuerKanten().size() > 1)
    {
      const std::string zweite = std::next(kante.getQuerKanten().begin())->getID();
      faelle.push_back({name + "auf eine, die sie schon fuehrt", ersetzt(zweite), "Querkante " + zweite + " zweimal", zeile});
    }
    const CWegeKante * fremdesFeld = nullptr;
    const CWegeKante * ohneKreuzung = nullptr;
    for (const auto & [andere, ihrGraph] : kanten)
    {
      if (ihrGraph == graph)
        continue;
      const auto ort = kreuzung.find(andere);
      if (ort == kreuzung.end() && ohneKreuzung == nullptr)
        ohneKreuzung = andere;
      else if (ort != kreuzung.end() && ort->second != kreuzung.at(&kante) && fremdesFeld == nullptr)
        fremdesFeld = andere;
    }
    ASSERT_NE(fremdesFeld, nullptr) << "the beach's roads cross its paths on several fields";
    ASSERT_NE(ohneKreuzung, nullptr);
    faelle.push_back({name + "auf die Kreuzung eines anderen Feldes", ersetzt(fremdesFeld->getObjektID()),
                      "Querkante " + fremdesFeld->getObjektID() + " von Feld", zeile});
    faelle.push_back({name + "auf eine Kante ohne Kreuzung", ersetzt(ohneKreuzung->getObjektID()),
                      "Querkante " + ohneKreuzung->getObjektID() + ", die unter keinem Feld", zeile});
  }
  ASSERT_GE(faelle.size(), 6u) << "crossings of at least two graphs";
  // The graph's index of crossings, its first entry pointed at another edge of the same index.
  const std::size_t index = text.find("\n[ (") + 1;
  ASSERT_NE(index, 0u);
  std::smatch eintraege;
  const std::string indexZeile = text.substr(index, text.find(']', index) - index);
  ASSERT_TRUE(std::regex_search(indexZeile, eintraege, std::regex("^\\[ \\([0-9]+,[0-9]+\\) +-> +(#[0-9]+) .*-> +(#[0-9]+) ")));
  ASSERT_NE(eintraege.str(1), eintraege.str(2));
  faelle.push_back({"der Querkanten-Eintrag auf eine andere Kante",
                    std::string(text).replace(index + static_cast<std::size_t>(eintraege.position(1)),
                                              eintraege.length(1), eintraege.str(2)),
                    "Querkanten-Eintrag", 0});

  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.name);
    mWurzel.schreibe("kaputt.sav", CSpielstandSiegel::versiegle(fall.text));
    EXPECT_FALSE(CSLSimulation::ladeSpielstandVon(pfad("kaputt.sav")));
    const std::string meldung = CSpielstandPruefung::getLetzteAblehnung();
    EXPECT_FALSE(CSpielstandSiegel::warLetzterBeschaedigt()) << "sealed again, it reaches the deeper checks";
    EXPECT_NE(meldung.find(fall.zeile > 0 ? ", Zeile " + std::to_string(fall.zeile) + ": " : std::string(", Zeile ")),
              std::string::npos)
      << meldung;
    EXPECT_NE(meldung.find(fall.grund), std::string::npos) << meldung;
    ASSERT_TRUE(CSLSimulation::istInitialisiert());
    EXPECT_TRUE(verweisSpielText() == vorher) << "the running game goes on as it was";
  }
}

// A save carries the check sum of its text in a last line. A change anywhere refuses it as damaged
// before anything is read, in words a player understands; a save without the line loads as before.
TEST_F(SpielstandVerweiseTest, VersiegelterSpielstandWirdBeiSchadenAlsBeschaedigtAbgelehnt)
{
  starteStrand();
  ASSERT_TRUE(CSLSimulation::speichereSpielstandUnter(pfad("gut.sav")));
  const std::string versiegelt = mWurzel.lies("gut.sav");
  std::string text = versiegelt;
  ASSERT_EQ(CSpielstandSiegel::oeffne(text), CSpielstandSiegel::EBefund::Versiegelt);
  EXPECT_EQ(CSpielstandSiegel::versiegle(text), versiegelt);
  ASSERT_EQ(text.back(), ']');
  ASSERT_TRUE(CSLSimulation::ladeSpielstandVon(pfad("gut.sav")));
  const std::string vorher = verweisSpielText();

  // A digit changed in the middle, the last byte of the game cut, the seal itself changed, the line
  // ends turned to "\r\n" but for the text (a copy that only changed the seal's line end is sound).
  std::string ziffer = versiegelt;
  const std::size_t mitte = ziffer.find_first_of("0123456789", ziffer.size() / 2);
  ziffer[mitte] = ziffer[mitte] == '7' ? '8' : '7';
  std::string gekuerzt = versiegelt;
  gekuerzt.erase(gekuerzt.rfind("]\nSiegel: "), 1);
  std::string siegel = versiegelt;
  siegel[siegel.size() - 2] = siegel[siegel.size() - 2] == '0' ? '1' : '0';
  for (const std::string & kaputt : {ziffer, gekuerzt, siegel})
  {
    mWurzel.schreibe("kaputt.sav", kaputt);
    EXPECT_FALSE(CSLSimulation::ladeSpielstandVon(pfad("kaputt.sav")));
    EXPECT_NE(CSpielstandPruefung::getLetzteAblehnung().find("ist beschaedigt"), std::string::npos)
      << CSpielstandPruefung::getLetzteAblehnung();
    EXPECT_TRUE(CSpielstandSiegel::warLetzterBeschaedigt());
    ASSERT_TRUE(CSLSimulation::istInitialisiert());
    EXPECT_TRUE(verweisSpielText() == vorher);
  }

  // Without its seal the same save loads, and a damaged one is found by the readers.
  std::string crlf = versiegelt;
  crlf.insert(crlf.size() - 1, "\r");
  for (const std::string & gut : {text, crlf})
  {
    mWurzel.schreibe("alt.sav", gut);
    EXPECT_TRUE(CSLSimulation::ladeSpielstandVon(pfad("alt.sav"))) << CSpielstandPruefung::getLetzteAblehnung();
    EXPECT_FALSE(CSpielstandSiegel::warLetzterBeschaedigt());
  }
  mWurzel.schreibe("alt.sav", CSpielstandSiegel::ohneSiegel(ziffer));
  (void)CSLSimulation::ladeSpielstandVon(pfad("alt.sav"));
  EXPECT_FALSE(CSpielstandSiegel::warLetzterBeschaedigt());

  // A cut takes the seal line first: a text without it that does not end as the writer ends the
  // game's text ("]") was cut, in the middle of a block, of a line, before the last "]", or within
  // the seal line itself, and is refused as damaged, not read as an earlier build's save.
  const std::string gekappt[] = {text.substr(0, text.size() / 2), text.substr(0, text.rfind('\n')),
                                 text.substr(0, text.size() - 1), versiegelt.substr(0, versiegelt.rfind(':')),
                                 std::string()};
  for (const std::string & kaputt : gekappt)
  {
    mWurzel.schreibe("gekappt.sav", kaputt);
    EXPECT_FALSE(CSLSimulation::ladeSpielstandVon(pfad("gekappt.sav"))) << kaputt.size();
    EXPECT_TRUE(CSpielstandSiegel::warLetzterBeschaedigt()) << kaputt.size();
    EXPECT_NE(CSpielstandPruefung::getLetzteAblehnung().find("ist beschaedigt"), std::string::npos);
    ASSERT_TRUE(CSLSimulation::istInitialisiert());
    EXPECT_TRUE(verweisSpielText() == vorher);
  }

  // A game started from a damaged file (the load screen, the runner) does not start.
  CSLSimulation::beenden();
  mWurzel.schreibe("kaputt.sav", ziffer);
  CSimulationsParameter parameter;
  parameter.setSpielstandDateiName(CDateiName::wieGegeben(pfad("kaputt.sav")));
  EXPECT_FALSE(CSLSimulation::initialisiereUndStarte(parameter));
  EXPECT_FALSE(CSLSimulation::istInitialisiert());
  EXPECT_NE(CSpielstandPruefung::getLetzteAblehnung().find("ist beschaedigt"), std::string::npos);
}

// Each record that carries an object's own identity is registered under it, and the rest of the save
// names the object by it; a record renumbered to an identity another record of its kind holds leaves
// one of the two found by nothing. The test takes the kinds of record from the resolver's own table,
// finds two records of each in a real save of the beach (two builders at work) and renumbers the
// second to the first one's identity (of the one player, a copy of his record stands after it). Each
// damaged save is sealed again, so that the deeper checks read it: refused at the second record's
// block and line, and the running game goes on as it was.
TEST_F(SpielstandVerweiseTest, JedeArtVonSatzLehntEineSchonVergebeneKennungAb)
{
  starteStrand();
  CBauarbeiterFabrik & bauarbeiter = simulation().getBauarbeiterFabrik();
  bauarbeiter.produziere(*bauarbeiter.getPrototypListe().front())->setArbeitgeber(*ASpieler::getSpielerListe().begin());
  std::string text;
  ASSERT_NO_FATAL_FAILURE(speichereUndLadeNeu(text));
  const std::vector<CSpielstandVerweise::SDefinition> saetze = CSpielstandVerweise::getDefinitionen();
  const std::string vorher = verweisSpielText();
  const auto zeileBei = [&](std::size_t stelle) {
    const auto bis = text.begin() + static_cast<std::ptrdiff_t>(stelle);
    return static_cast<std::size_t>(1 + std::count(text.begin(), bis, '\n'));
  };

  using EDefinition = CSpielstandVerweise::EDefinition;
  for (const CSpielstandVerweise::SDefinitionsArt & art : CSpielstandVerweise::getDefinitionsArten())
  {
    SCOPED_TRACE(art.mName);
    std::vector<const CSpielstandVerweise::SDefinition *> vonArt;
    for (const CSpielstandVerweise::SDefinition & satz : saetze)
      if (satz.mArt == art.mArt)
        vonArt.push_back(&satz);
    // A beach played for a few steps has no site; the world check's tests build them.
    if (vonArt.empty() && (art.mArt == EDefinition::Baustelle || art.mArt == EDefinition::Abrissstelle))
    {
      EXPECT_EQ(text.find(std::string(art.mArt == EDefinition::Baustelle ? "Baustellen" : "Abrissstellen") + " {\n#"),
                std::string::npos);
      continue;
    }
    ASSERT_FALSE(vonArt.empty()) << "the save holds a record of every other kind";
    std::string kaputt = text;
    std::size_t zeile = 0;
    const std::string & id = vonArt.front()->mID;
    if (vonArt.size() >= 2)
    {
      const CSpielstandVerweise::SDefinition & zweiter = *vonArt[1];
      const auto anfang = static_cast<std::size_t>(zweiter.mStelle);
      const std::size_t stelle = text.find(zweiter.mID, anfang);
      ASSERT_LT(stelle, text.find('\n', anfang)) << "the identity stands in its record";
      kaputt.replace(stelle, zweiter.mID.size(), id);
      zeile = zeileBei(anfang);
    }
    else
    {
      // One record on a line of its own: its copy follows it.
      ASSERT_EQ(art.mArt, EDefinition::Spieler) << "two records of every other kind";
      const std::size_t anfang = text.rfind('\n', static_cast<std::size_t>(vonArt.front()->mStelle)) + 1;
      const std::size_t ende = text.find('\n', anfang) + 1;
      kaputt.insert(ende, text.substr(anfang, ende - anfang));
      zeile = zeileBei(anfang) + 1;
    }
    mWurzel.schreibe("kaputt.sav", CSpielstandSiegel::versiegle(kaputt));
    EXPECT_FALSE(CSLSimulation::ladeSpielstandVon(pfad("kaputt.sav")));
    const std::string meldung = CSpielstandPruefung::getLetzteAblehnung();
    EXPECT_FALSE(CSpielstandSiegel::warLetzterBeschaedigt()) << "sealed again, it reaches the deeper checks";
    EXPECT_NE(meldung.find(", Zeile " + std::to_string(zeile) + ": " + art.mName + " " + id + ": "), std::string::npos)
      << meldung;
    ASSERT_TRUE(CSLSimulation::istInitialisiert());
    EXPECT_TRUE(verweisSpielText() == vorher) << "the running game goes on as it was";
  }
}

// A staff member's loops are his alone, and the node he remembers while off it lists him: a reference
// bent to another loop or node of his own graph and list is of the right kind, and only the other side
// shows it. Each case points one reference of the builder of a real save (holding a work loop, out of
// action on another) at another object of its list, seals the save again and loads it: refused at the
// builder's record, and the running game goes on as it was.
TEST_F(SpielstandVerweiseTest, SchleifenEinesAngestelltenGehoerenIhmAllein)
{
  ASSERT_NO_FATAL_FAILURE(starteStrandMitSchleifen());
  const CBauarbeiter & bauarbeiter = *CBauarbeiter::getAlleBauarbeiter().begin()->second;
  ASSERT_NE(bauarbeiter.findeArbeitsKante(), nullptr);
  ASSERT_NE(bauarbeiter.findeAusserGefechtKante(), nullptr);
  const std::string name = "Angestellter " + bauarbeiter.getAngestelltenID().getText();
  const std::string arbeit = bauarbeiter.findeArbeitsKante()->getObjektID();
  const std::string ausserGefecht = bauarbeiter.findeAusserGefechtKante()->getObjektID();
  const CID id = bauarbeiter.getAngestelltenID();
  // Out of action he remembers the node he stood at; another node of his paths is a sound node of
  // the right kind, and only the node, which does not list him, shows it.
  ASSERT_NE(bauarbeiter.getUrspruenglicherAufenthaltsOrt(), nullptr);
  std::string andererKnoten;
  for (const CWegeKnoten * knoten :
       simulation().getWegeSystem().getWegeGraphAngestellte().getConstKnotenListe().getListe())
    if (knoten != bauarbeiter.getUrspruenglicherAufenthaltsOrt() && andererKnoten.empty())
      andererKnoten = knoten->getObjektID();
  ASSERT_FALSE(andererKnoten.empty());
  std::string text;
  ASSERT_NO_FATAL_FAILURE(speichereUndLadeNeu(text));
  const std::string vorher = verweisSpielText();
  const CSpielstandVerweise::SDefinition satz = CSpielstandVerweise::findeDefinition(name);
  ASSERT_GE(satz.mStelle, 0);
  const std::string zeile = std::to_string(1 + std::count(text.begin(), text.begin() + satz.mStelle, '\n'));

  using EArt = CSpielstandVerweise::EArt;
  struct SFall
  {
    EArt art;
    std::string neu;
    const char * grund;
  };
  const SFall faelle[] = {
    {EArt::AngestellterArbeitsKante, ausserGefecht, "haelt schon er selbst"},
    {EArt::AngestellterAusserGefechtKante, arbeit, "haelt schon er selbst"},
    {EArt::MobilUrspruenglicherAufenthaltsort, andererKnoten, "fuehrt ihn nicht"},
  };
  std::vector<std::pair<std::string, const SFall *>> kaputte;
  // The builder as loaded: the references noted are his.
  const CMobil * geladen = CAngestellter::getAngestelltenListe().finde(id);
  ASSERT_NE(geladen, nullptr);
  const auto eintraege = CSpielstandVerweise::getEintraege();
  for (const SFall & fall : faelle)
  {
    const auto eintrag = std::find_if(eintraege.begin(), eintraege.end(), [&](const CSpielstandVerweise::SEintrag & e) {
      return e.mArt == fall.art && e.mpHalter == geladen && e.mStelle >= 0;
    });
    ASSERT_NE(eintrag, eintraege.end()) << CSpielstandVerweise::getArt(fall.art).mName;
    std::string kaputt = text;
    kaputt.replace(static_cast<std::size_t>(eintrag->mStelle), eintrag->mID.size(), fall.neu);
    kaputte.emplace_back(CSpielstandSiegel::versiegle(kaputt), &fall);
  }
  for (const auto & [kaputt, fall] : kaputte)
  {
    SCOPED_TRACE(CSpielstandVerweise::getArt(fall->art).mName);
    mWurzel.schreibe("kaputt.sav", kaputt);
    EXPECT_FALSE(CSLSimulation::ladeSpielstandVon(pfad("kaputt.sav")));
    const std::string meldung = CSpielstandPruefung::getLetzteAblehnung();
    EXPECT_FALSE(CSpielstandSiegel::warLetzterBeschaedigt()) << "sealed again, it reaches the deeper checks";
    EXPECT_NE(meldung.find(", Zeile " + zeile + ": " + name + ": "), std::string::npos) << meldung;
    EXPECT_NE(meldung.find(fall->grund), std::string::npos) << meldung;
    ASSERT_TRUE(CSLSimulation::istInitialisiert());
    EXPECT_TRUE(verweisSpielText() == vorher) << "the running game goes on as it was";
  }
}

// A guest reference is read before the guests (in a player's statistics) and waits for its guest:
// once the guests are read, the resolver holds it to one, and a reference that names none refuses
// the save at its own block and line.
TEST_F(SpielstandVerweiseTest, UrlauberVerweisNenntEinenGeladenenUrlauber)
{
  starteStrand();
  ASSERT_FALSE(CUrlauber::getAlleUrlauber().empty());
  const std::string lebt = CUrlauber::getAlleUrlauber().begin()->second->getObjektID();
  const std::uint32_t zaehler = CUrlauberID::getTopper().getTopID();
  const std::pair<std::string, bool> faelle[] = {{lebt, true}, {"#987654", false}};
  for (const auto & [id, gut] : faelle)
  {
    SCOPED_TRACE(id);
    CSpielstandPruefung::beginne("verweis.sav");
    CSpielstandVerweise::vergiss();
    CSpielstandPruefung::setBlock("SpielerListe");
    std::istringstream ein("{ \n" + id + " }");
    ein.imbue(std::locale::classic());
    std::string klammer;
    ein >> klammer;
    CUrlauberReferenz referenz;
    ASSERT_TRUE(ein >> referenz);
    CSpielstandVerweise::pruefe(ein, {});
    EXPECT_EQ(CSpielstandPruefung::hatFehler(), !gut) << CSpielstandPruefung::getMeldung();
    if (!gut)
    {
      EXPECT_NE(CSpielstandPruefung::getMeldung().find("Block SpielerListe, Zeile 2: Urlauber " + id + " gibt es nicht"),
                std::string::npos)
        << CSpielstandPruefung::getMeldung();
    }
    CSpielstandPruefung::beende();
  }
  CSpielstandVerweise::vergiss();
  CUrlauberID::getTopper().reset();
  CUrlauberID::getTopper().maximiere(zaehler);
}

// A building's entry node names the building whose access made it: a node bent to another building
// names a sound building, and only the access, which does not lead to it, shows it. Refused at the
// node's record, and the running game goes on as it was.
TEST_F(SpielstandVerweiseTest, EingangsknotenNenntSeinGebaeude)
{
  starteStrand();
  std::string text;
  ASSERT_NO_FATAL_FAILURE(speichereUndLadeNeu(text));
  const std::string vorher = verweisSpielText();
  const CWegeKnoten * eingang = nullptr;
  for (const CWegeGraph * graph : graphen())
    for (const CWegeKnoten * knoten : graph->getConstKnotenListe().getListe())
      if (eingang == nullptr && knoten->getGebaeude() != nullptr)
        eingang = knoten;
  ASSERT_NE(eingang, nullptr) << "the beach's buildings have entries";
  const std::string eigenes = eingang->getGebaeude()->getGebaeudeID().getText();
  std::string fremdes;
  for (const auto & [id, gebaeude] : CGebaeude::getGebaeudeListe())
    if (id.getText() != eigenes && fremdes.empty())
      fremdes = id.getText();
  ASSERT_FALSE(fremdes.empty());
  const std::size_t anfang = text.find("\nk" + eingang->getObjektID() + " (") + 1;
  ASSERT_NE(anfang, 0u);
  const std::size_t stelle = text.find(") " + eigenes + " ", anfang);
  ASSERT_LT(stelle, text.find('\n', anfang)) << "the node's record names its building";
  std::string kaputt = text;
  kaputt.replace(stelle + 2, eigenes.size(), fremdes);
  mWurzel.schreibe("kaputt.sav", CSpielstandSiegel::versiegle(kaputt));
  EXPECT_FALSE(CSLSimulation::ladeSpielstandVon(pfad("kaputt.sav")));
  const std::string meldung = CSpielstandPruefung::getLetzteAblehnung();
  const std::string zeile = std::to_string(1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(anfang), '\n'));
  EXPECT_NE(meldung.find(", Zeile " + zeile + ": "), std::string::npos) << meldung;
  EXPECT_NE(meldung.find("nennt Gebaeude " + fremdes + ", dessen Zugang ihn nicht fuehrt"), std::string::npos) << meldung;
  ASSERT_TRUE(CSLSimulation::istInitialisiert());
  EXPECT_TRUE(verweisSpielText() == vorher) << "the running game goes on as it was";
}

// A map field and the building it names agree both ways. Each case bends one field of a real save: a
// field of a building's area named to another sound building (which only the first building's area
// shows), and a free field named to a building. Refused at the field's line, and the
// running game goes on as it was.
TEST_F(SpielstandVerweiseTest, FeldUndGebaeudeNennenEinander)
{
  starteStrand();
  std::string text;
  ASSERT_NO_FATAL_FAILURE(speichereUndLadeNeu(text));
  const std::string vorher = verweisSpielText();
  CMap & map = *simulation().getMap();
  // A field of a building, and a free field, each after the first, whose record shares its line.
  const IGebaeude * eigenes = nullptr;
  std::size_t bebautes = 0, freies = 0;
  CMapIterator it = map.getIterator();
  for (it.Anfang(); !it.istFertig(); it.Weiter())
  {
    const auto nummer = static_cast<std::size_t>(map.getFeldNummer(it.getKoordinate()));
    if (nummer == 0)
      continue;
    if (it.getFeld().hatKeinGebaeude())
      freies = freies == 0 ? nummer : freies;
    else if (eigenes == nullptr)
    {
      eigenes = &it.getFeld().getGebaeude();
      bebautes = nummer;
    }
  }
  ASSERT_NE(eigenes, nullptr) << "the beach has buildings";
  ASSERT_NE(freies, 0u);
  const std::string eigenesID = eigenes->getGebaeudeID().getText();
  std::string fremdesID;
  for (const auto & [id, gebaeude] : CGebaeude::getGebaeudeListe())
    if (&gebaeude->getKompositum() != eigenes && !gebaeude->istNullGebaeude() && fremdesID.empty())
      fremdesID = id.getText();
  ASSERT_FALSE(fremdesID.empty());
  struct SFall
  {
    const char * mWas;
    std::size_t mFeld;
    std::string mAlt, mNeu, mMeldung; // mAlt empty: whatever the free field names
  };
  const SFall faelle[] = {
    {"a field of the building names another", bebautes,
     eigenesID, fremdesID, ": liegt auf der Flaeche von Gebaeude " + eigenesID + ", nennt aber Gebaeude " + fremdesID},
    {"a free field names a building", freies, "", eigenesID,
     ": nennt Gebaeude " + eigenesID + ", auf dessen Flaeche es nicht liegt"},
  };
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.mWas);
    const std::size_t anfang = text.find("\n" + std::to_string(fall.mFeld) + ": Feld( ", text.find("\nMap:\n")) + 1;
    ASSERT_NE(anfang, 0u) << fall.mFeld;
    // "Feld( ground, variation, building , part , ...": the building stands after the second comma.
    const std::size_t stelle = text.find(", ", text.find(", ", anfang) + 2) + 2;
    const std::size_t ende = text.find(' ', stelle);
    ASSERT_LT(ende, text.find('\n', anfang));
    if (!fall.mAlt.empty())
    {
      ASSERT_EQ(text.substr(stelle, ende - stelle), fall.mAlt) << "the field's record names its building";
    }
    std::string kaputt = text;
    kaputt.replace(stelle, ende - stelle, fall.mNeu);
    mWurzel.schreibe("kaputt.sav", CSpielstandSiegel::versiegle(kaputt));
    EXPECT_FALSE(CSLSimulation::ladeSpielstandVon(pfad("kaputt.sav")));
    const std::string meldung = CSpielstandPruefung::getLetzteAblehnung();
    const std::string zeile =
      std::to_string(1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(anfang), '\n'));
    EXPECT_NE(meldung.find(", Zeile " + zeile + ": Feld ("), std::string::npos) << meldung;
    EXPECT_NE(meldung.find(fall.mMeldung), std::string::npos) << meldung;
    ASSERT_TRUE(CSLSimulation::istInitialisiert());
    EXPECT_TRUE(verweisSpielText() == vorher) << "the running game goes on as it was";
  }
}

// The identity kinds a beach a few steps on cannot hold (a guest booked into a hotel and named in
// the statistics, a plane's home airport, a guest on a bus and the bus's car, a builder's building
// and demolition sites) are met in the resort of the tutorial chapter "Die ersten Gaeste" played by
// the headless runner until it holds a bus on the road and both kinds of site at once: the CTest
// entry "spielstand_verweise_gespielt" makes that save and names it in FERIANT_GESPIELTER_SPIELSTAND.
// Every identity kind of the table but a spy job's target (the resort has no spy; the beach's save
// holds them) is met there, pointed at an object of another kind and at an
// identity no object holds, sealed again and loaded: refused at the reference's block and line,
// named by its row.
TEST_F(SpielstandVerweiseTest, JedeArtVonVerweisImGespieltenFerienort)
{
  const char * gespielt = std::getenv("FERIANT_GESPIELTER_SPIELSTAND");
  if (gespielt == nullptr)
    GTEST_SKIP() << "made and named by the CTest entry spielstand_verweise_gespielt";
  std::string text;
  {
    std::ifstream ein(gespielt, std::ios::binary);
    ASSERT_TRUE(ein.is_open()) << gespielt;
    text.assign(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
  }
  ASSERT_EQ(CSpielstandSiegel::oeffne(text), CSpielstandSiegel::EBefund::Versiegelt);
  starteStrandMitGaesten(0, 0); // a save is loaded into a running game
  mWurzel.schreibe("gut.sav", CSpielstandSiegel::versiegle(text));
  ASSERT_TRUE(CSLSimulation::ladeSpielstandVon(pfad("gut.sav"))) << CSpielstandPruefung::getLetzteAblehnung();
  const std::vector<CSpielstandVerweise::SEintrag> eintraege = CSpielstandVerweise::getEintraege();

  struct SFall
  {
    const CSpielstandVerweise::SArt * art;
    std::string zeile, kaputt;
  };
  std::vector<SFall> faelle;
  for (const CSpielstandVerweise::SArt & art : CSpielstandVerweise::getArten())
  {
    // Node and edge references are bent in the beach's save, and so are the names a spy job keeps
    // (the tutorial's resort has no spy): the identity kinds that may name one gone.
    if (!CSpielstandVerweise::istIdentitaet(art) || art.mDarfFehlen)
      continue;
    const auto eintrag = std::find_if(eintraege.begin(), eintraege.end(), [&](const CSpielstandVerweise::SEintrag & e) {
      return e.mArt == art.mArt && e.mStelle >= 0;
    });
    if (eintrag == eintraege.end())
    {
      ADD_FAILURE() << "no reference of the kind \"" << art.mName << "\" in the played resort";
      continue;
    }
    const auto stelle = static_cast<std::size_t>(eintrag->mStelle);
    ASSERT_EQ(text.compare(stelle, eintrag->mID.size(), eintrag->mID), 0) << art.mName;
    const std::string zeile = std::to_string(1 + std::count(text.begin(), text.begin() + eintrag->mStelle, '\n'));
    const std::string fremde = fremdeID(*eintrag);
    ASSERT_FALSE(fremde.empty()) << "no object of another kind for " << art.mName;
    for (const std::string & neu : {fremde, std::string("#987654")})
      faelle.push_back({&art, zeile,
                        CSpielstandSiegel::versiegle(std::string(text).replace(stelle, eintrag->mID.size(), neu))});
  }
  const std::string vorher = verweisSpielText();
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.art->mName);
    mWurzel.schreibe("kaputt.sav", fall.kaputt);
    EXPECT_FALSE(CSLSimulation::ladeSpielstandVon(pfad("kaputt.sav")));
    const std::string meldung = CSpielstandPruefung::getLetzteAblehnung();
    EXPECT_FALSE(CSpielstandSiegel::warLetzterBeschaedigt()) << "sealed again, it reaches the deeper checks";
    EXPECT_NE(meldung.find(", Zeile " + fall.zeile + ": " + fall.art->mName + " #"), std::string::npos) << meldung;
    ASSERT_TRUE(CSLSimulation::istInitialisiert());
    EXPECT_TRUE(verweisSpielText() == vorher) << "the running game goes on as it was";
  }
}
