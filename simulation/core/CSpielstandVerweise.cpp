/*
 * Notes the references met while a save is read and checks them when the objects they name are all
 * there. A reader asks stelle for the position, reads the reference and hands both to merke; lese
 * does this for identities and resolves them at once in loese. merkeDefinition notes the records
 * that define objects and refuses a repeated identity immediately. pruefe then holds the noted
 * entries against the registries and graphs and fails the stream at the earliest bad one, while
 * fremdeID uses the same rules to pick an identity that breaks them. The stores are process-wide
 * and are emptied together by vergiss.
 */
#include "simulation/core/CSpielstandVerweise.h"

#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/CGebaeudeID.h"
#include "simulation/guests/CUrlauberZustandID.h"
#include "simulation/map/CAbrissstelleID.h"
#include "simulation/map/CBaustelleID.h"
#include "simulation/mobiles/CBusID.h"
#include "simulation/mobiles/CKFZID.h"
#include "simulation/mobiles/CMobilID.h"
#include "simulation/mobiles/CSchienenID.h"
#include "simulation/players/CSpielerID.h"
#include "simulation/staff/CAngestelltenID.h"
#include "simulation/staff/CAngestellter.h"
#include "simulation/staff/CSpion.h"
#include "simulation/staff/CSpionID.h"
#include "simulation/core/ASchienenFabrikKlient.h"
#include "simulation/core/CSpielstandPruefung.h"
#include "simulation/guests/AUrlauberZustand.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/map/CAbrissstelle.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/mobiles/CBus.h"
#include "simulation/mobiles/CKFZ.h"
#include "simulation/mobiles/CMobil.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/factories/CSchienenFabrik.h"
#include "simulation/players/ASpieler.h"
#include "simulation/paths/CKantenListe.h"
#include "simulation/paths/CKnotenListe.h"
#include "simulation/paths/CWegeGraph.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/CWegeKnoten.h"

#include "foundation/CLog.h"

#include <algorithm>
#include <istream>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace
{
// Where a live node or edge stands: its graph's access kind and its list.
struct SOrt
{
  // Borrowed from the graph, which must outlive the index. verstoss compares the strings for the
  // access kind and the pointers to tell whether two objects share a graph.
  const std::string * mpGraph;
  // One of the bits Regulaer, Arbeit and Warte, so that it can be masked with the lists a row
  // allows.
  unsigned mListe;
};

struct SOrte
{
  std::unordered_map<const CWegeKnoten *, SOrt> mKnoten;
  std::unordered_map<const CWegeKante *, SOrt> mKanten;
  std::unordered_set<const CMobil *> mMobile; // registered now
};

// Indexes the graphs' nodes and edges by address once, so that a check does not walk the graphs
// again for each reference. emplace keeps the first place found: an object standing in two lists
// counts for the earlier one, and the regular list comes before the work and wait lists.
SOrte sammleOrte(const std::vector<const CWegeGraph *> & graphen)
{
  SOrte orte;
  for (const auto & [name, mobil] : CMobil::getMobilListe())
    orte.mMobile.insert(mobil);
  for (const CWegeGraph * graph : graphen)
  {
    const std::string * art = &graph->getZugangsArt();
    const auto knoten = [&](const CKnotenListe & liste, unsigned welche) {
      for (const CWegeKnoten * k : liste.getListe())
        orte.mKnoten.emplace(k, SOrt{art, welche});
    };
    const auto kanten = [&](const CKantenListe & liste, unsigned welche) {
      for (const CWegeKante * k : liste.getListe())
        orte.mKanten.emplace(k, SOrt{art, welche});
    };
    knoten(graph->getConstKnotenListe(), CSpielstandVerweise::Regulaer);
    knoten(graph->getConstArbeitsKnotenListe(), CSpielstandVerweise::Arbeit);
    knoten(graph->getConstWarteKnotenListe(), CSpielstandVerweise::Warte);
    kanten(graph->getConstKantenListe(), CSpielstandVerweise::Regulaer);
    kanten(graph->getConstArbeitsKantenListe(), CSpielstandVerweise::Arbeit);
    kanten(graph->getConstWarteKantenListe(), CSpielstandVerweise::Warte);
  }
  return orte;
}

const SOrt * findeOrt(const SOrte & orte, CSpielstandVerweise::EObjekt objekt, const std::string & id);

// The access kind the entry's object must have; empty for any. A holder is asked only while it is a
// registered mobile: one read into a copy and gone is compared by address, never followed.
std::string verlangterGraph(const CSpielstandVerweise::SEintrag & eintrag, const SOrte & orte)
{
  if (CSpielstandVerweise::getArt(eintrag.mArt).mGraph == CSpielstandVerweise::EGraph::Beliebig)
    return {};
  // Without a holder the demanded access kind is the text handed to merke, which may be empty.
  if (eintrag.mpHalter == nullptr)
    return eintrag.mGraph;
  if (!orte.mMobile.contains(eintrag.mpHalter))
    return {};
  const IWegeGraph * graph = eintrag.mpHalter->getWegeGraph();
  // A holder without a graph demands nothing: verstoss skips the graph test on an empty text.
  return graph != nullptr ? graph->getZugangsArt() : std::string();
}

const char * listenName(unsigned liste)
{
  switch (liste)
  {
  case CSpielstandVerweise::Arbeit: return "Arbeitsschleife";
  case CSpielstandVerweise::Warte: return "Warteschleife";
  default: return "regulaer";
  }
}

// Empty when the object at `ort` is one the entry's kind may name; else why not.
std::string verstoss(const CSpielstandVerweise::SEintrag & eintrag, const SOrt & ort, const SOrte & orte)
{
  // The tests run from the graph to the list, and the first one broken gives the reason. The text
  // continues a sentence that pruefe opens with the row's name and the identity.
  const CSpielstandVerweise::SArt & art = CSpielstandVerweise::getArt(eintrag.mArt);
  const std::string graph = verlangterGraph(eintrag, orte);
  if (!graph.empty() && *ort.mpGraph != graph)
    return "liegt im Wegegraph " + *ort.mpGraph + ", verlangt ist " + graph;
  // A cross edge has to lie in another graph than the edge that holds it. If the holding edge
  // cannot be placed in any graph, this test is passed over.
  if (art.mGraph == CSpielstandVerweise::EGraph::Fremder)
    if (const SOrt * halter = findeOrt(orte, CSpielstandVerweise::EObjekt::Kante, eintrag.mHalterKante);
        halter != nullptr && halter->mpGraph == ort.mpGraph)
      return "liegt im Wegegraph " + *ort.mpGraph + " ihrer eigenen Kante " + eintrag.mHalterKante;
  // An edge in the regular list, for example, fails a row that allows Warte | Arbeit, because the
  // two masks share no bit.
  if ((art.mListen & ort.mListe) == 0)
    return "ist im Wegegraph " + *ort.mpGraph + " " + listenName(ort.mListe) + ", das passt nicht zu ihm";
  return {};
}

// Goes from the name through the registry to the address, and from there to the place. Null has
// two meanings, no object of that name or one that stands in none of the indexed lists; pruefe has
// to tell them apart.
const SOrt * findeOrt(const SOrte & orte, CSpielstandVerweise::EObjekt objekt, const std::string & id)
{
  if (objekt == CSpielstandVerweise::EObjekt::Knoten)
  {
    const CWegeKnoten * knoten = CWegeKnoten::getObjekt(id);
    const auto treffer = orte.mKnoten.find(knoten);
    return treffer != orte.mKnoten.end() ? &treffer->second : nullptr;
  }
  const CWegeKante * kante = CWegeKante::getObjekt(id);
  const auto treffer = orte.mKanten.find(kante);
  return treffer != orte.mKanten.end() ? &treffer->second : nullptr;
}
// The kind of its family an object is, for a row that asks for one; only buildings have kinds here.
std::string artVonObjekt(const IGebaeude & gebaeude) { return CSpielstandVerweise::artVon(gebaeude); }
// Families without kinds answer with an empty text. For buildings the overload above is chosen, as
// a plain function wins over a template that fits equally well.
template <typename TObjekt>
std::string artVonObjekt(const TObjekt &)
{
  return {};
}

// One identity reference read through its family's registry (`suche`) and held to the row's kind.
template <typename TID, typename TObjekt, typename TSuche>
std::istream & loese(std::istream & ein, CSpielstandVerweise::EArt art, TObjekt *& ziel, TSuche && suche,
                     EVerweisOhneZiel ohneZiel)
{
  const CSpielstandVerweise::SArt & zeile = CSpielstandVerweise::getArt(art);
  // Taken before the read, so that a fault found afterwards is named at the reference and not
  // behind it.
  const std::int64_t stelle = CSpielstandVerweise::stelle(ein);
  std::string id;
  // A failed read and a reference that yielded no object both end here, and neither is noted for
  // the later check.
  if (!leseVerweis<TID>(ein, ziel, suche, zeile.mName, ohneZiel, &id) || ziel == nullptr)
    return ein;
  if (zeile.mVerlangt != nullptr)
    if (const std::string ist = artVonObjekt(*ziel); ist != zeile.mVerlangt)
    {
      // Emptied before the fault is reported, so that the caller is not left with an object of the
      // wrong kind. While a save is read the fault is recorded and fails the stream; elsewhere
      // `ohneZiel` decides between failing the stream and going on with an empty reference.
      ziel = nullptr;
      const std::string grund = std::string(zeile.mName) + " " + id + " ist " + (ist.empty() ? "anderer Art" : ist) +
                                ", verlangt ist " + zeile.mVerlangt;
      if (CSpielstandPruefung::istAktiv())
        CSpielstandPruefung::fehler(ein, grund, stelle);
      else if (ohneZiel == EVerweisOhneZiel::Ablehnen)
      {
        CLog::fehler(grund + "; der Verweis wird abgelehnt");
        ein.setstate(std::ios::failbit);
      }
      else
        CLog::fehler(grund + "; der Verweis bleibt leer");
      return ein;
    }
  // Identities are noted although they are resolved: pruefe passes over most of them, but
  // getEintraege lists them and fremdeID can work on them.
  CSpielstandVerweise::merke(art, id, stelle);
  return ein;
}

// Every live object of an identity family: its identity and its kind (artVon; empty where the
// family has no kinds). Nodes and edges are taken from the graphs.
std::vector<std::pair<std::string, std::string>> lebende(CSpielstandVerweise::EObjekt familie,
                                                         const std::vector<const CWegeGraph *> & graphen)
{
  using EObjekt = CSpielstandVerweise::EObjekt;
  std::vector<std::pair<std::string, std::string>> alle;
  const auto neu = [&alle](const std::string & id, std::string art = {}) { alle.emplace_back(id, std::move(art)); };
  switch (familie)
  {
  case EObjekt::Knoten:
  case EObjekt::Kante:
    for (const CWegeGraph * graph : graphen)
      for (const auto & [knoten, kanten] : graph->getListenPaare())
      {
        if (familie == EObjekt::Knoten)
          for (const CWegeKnoten * k : knoten->getListe())
            neu(k->getObjektID());
        else
          for (const CWegeKante * k : kanten->getListe())
            neu(k->getObjektID());
      }
    break;
  case EObjekt::Gebaeude:
    // The kind is taken from the composite, the same object that lese and artDesBenannten judge.
    for (const auto & [id, gebaeude] : CGebaeude::getGebaeudeListe())
      neu(id.getText(), CSpielstandVerweise::artVon(gebaeude->getKompositum()));
    break;
  case EObjekt::Spieler:
    for (const ISpieler * spieler : ASpieler::getSpielerListe())
      neu(spieler->getObjektID().getText());
    break;
  case EObjekt::Baustelle:
    for (const CBaustelle * stelle : CBaustelle::getBaustellenListe())
      neu(stelle->getObjektID().getText());
    break;
  case EObjekt::Abrissstelle:
    for (const auto & [id, stelle] : CAbrissstelle::getAlleAbrissstellen())
      neu(stelle->getObjektID().getText());
    break;
  case EObjekt::Schiene:
    // Without a rail factory there are no rails to list, and the factory must not be asked for.
    if (ASchienenFabrikKlient::existiertSchienenFabrik())
      for (const CSchiene * schiene : ASchienenFabrikKlient::getSchienenFabrik().getProduktListe())
        neu(schiene->getSchienenID().getText());
    break;
  case EObjekt::Mobil:
  case EObjekt::KFZ:
    // Vehicles are found among the registered mobiles by a cast, and are listed under their
    // vehicle identity instead of the one they hold as mobiles.
    for (const auto & [id, mobil] : CMobil::getMobilListe())
      if (familie == EObjekt::Mobil)
        neu(mobil->getMobilID().getText());
      else if (const auto * kfz = dynamic_cast<const CKFZ *>(mobil))
        neu(kfz->getKFZID().getText());
    break;
  case EObjekt::Bus:
    for (const CBus * bus : CBus::getListe())
      neu(bus->getBusID().getText());
    break;
  case EObjekt::Urlauber:
    for (const auto & [id, urlauber] : CUrlauber::getAlleUrlauber())
      neu(urlauber->getObjektID());
    break;
  case EObjekt::Urlauberzustand:
    for (const AUrlauberZustand * zustand : AUrlauberZustand::getAlleZustaende())
      neu(zustand->getID().getText());
    break;
  case EObjekt::Angestellter:
    for (const auto & [id, angestellter] : CAngestellter::getAngestelltenListe())
      neu(id.getText(), CSpielstandVerweise::artVon(*angestellter));
    break;
  case EObjekt::Spion:
    for (const auto & [id, spion] : CSpion::getAlleSpion())
      neu(id);
    break;
  }
  return alle;
}

// The kind of the object a name kept by its holder stands for, checked once all is read: empty when
// no object of the family holds it.
std::optional<std::string> artDesBenannten(CSpielstandVerweise::EObjekt familie, const std::string & id)
{
  using EObjekt = CSpielstandVerweise::EObjekt;
  // Turns a lookup into the answer: nullopt for no object, otherwise its kind. An empty text
  // therefore still means that the object exists.
  const auto art = [](const auto * objekt, std::string name = {}) -> std::optional<std::string> {
    if (objekt == nullptr)
      return std::nullopt;
    return name;
  };
  switch (familie)
  {
  case EObjekt::Urlauber: return art(CUrlauber::getObjekt(id));
  case EObjekt::Gebaeude:
  {
    const IGebaeude * gebaeude = CGebaeude::getKompositum(CID(CGebaeudeID::getTopper(), id));
    // Null is tested here and not left to the helper, because artVon dereferences the building
    // while the arguments are still being evaluated.
    return gebaeude != nullptr ? art(gebaeude, CSpielstandVerweise::artVon(*gebaeude)) : std::nullopt;
  }
  case EObjekt::Baustelle: return art(CBaustelle::getBaustelle(CID(CBaustelleID::getTopper(), id)));
  case EObjekt::Angestellter:
  {
    CAngestellter * angestellter = CAngestellter::getAngestellter(CID(CAngestelltenID::getTopper(), id));
    return angestellter != nullptr ? art(angestellter, CSpielstandVerweise::artVon(*angestellter)) : std::nullopt;
  }
  case EObjekt::Spion: return art(CSpion::getAlleSpion().finde(id));
  default: return std::string(); // resolved when read
  }
}
} // namespace

std::string CSpielstandVerweise::artVon(CAngestellter & angestellter)
{
  return angestellter.istSpion() ? "Spion" : "Angestellter";
}

// Reads a reference that its holder keeps as a name. The object is not looked up, as it may be
// read later or be gone by now; pruefe judges the noted entry once the objects are there.
bool CSpielstandVerweise::leseName(std::istream & ein, EArt art, std::string & id)
{
  const std::int64_t stelle = CSpielstandVerweise::stelle(ein);
  std::string text;
  // The identity class of the row's family does the reading. A row of another family fails the
  // stream, since such references are read in other ways.
  switch (getArt(art).mObjekt)
  {
  case EObjekt::Gebaeude: text = CGebaeudeID(ein).getText(); break;
  case EObjekt::Baustelle: text = CBaustelleID(ein).getText(); break;
  case EObjekt::Angestellter: text = CAngestelltenID(ein).getText(); break;
  case EObjekt::Spion: text = CSpionID(ein).getText(); break;
  default: ein.setstate(std::ios::failbit); break;
  }
  if (!ein || !CID::istKennungsText(text))
  {
    // Refused at the reference's block and line (a save) or as a whole (any other text).
    CSpielstandPruefung::fehler(ein, std::string(getArt(art).mName) + ": keine Kennung", stelle);
    ein.setstate(std::ios::failbit);
    return false;
  }
  // Written only on success, so a refused reference leaves the caller's name as it was.
  id = text;
  merke(art, id, stelle);
  return true;
}

// The first matching test decides. The words are compared as text with the demanded kinds in
// getArten, so a change of spelling has to be made in both places.
std::string CSpielstandVerweise::artVon(const IGebaeude & gebaeude)
{
  const CGebaeudeTyp & typ = gebaeude.getGebaeudeTyp();
  if (typ.istFlughafen())
    return "Flughafen";
  if (typ.istHotel())
    return "Hotel";
  if (typ.istFeriantenInformation())
    return "FeriantenInformation";
  return "Gebaeude";
}

// The overloads differ in the identity class and the registry they ask; reading, the test of the
// kind and the noting are shared in loese. A building is looked up as its composite.
std::istream & CSpielstandVerweise::lese(std::istream & ein, EArt art, const IGebaeude *& ziel, EVerweisOhneZiel ohneZiel)
{
  return loese<CGebaeudeID>(
    ein, art, ziel, [](const CGebaeudeID & id) -> const IGebaeude * { return CGebaeude::getKompositum(id); }, ohneZiel);
}

std::istream & CSpielstandVerweise::lese(std::istream & ein, EArt art, const ISpieler *& ziel, EVerweisOhneZiel ohneZiel)
{
  return loese<CSpielerID>(
    ein, art, ziel, [](const CSpielerID & id) -> const ISpieler * { return ASpieler::getSpieler(id); }, ohneZiel);
}

std::istream & CSpielstandVerweise::lese(std::istream & ein, EArt art, CBaustelle *& ziel, EVerweisOhneZiel ohneZiel)
{
  return loese<CBaustelleID>(ein, art, ziel, [](const CID & id) { return CBaustelle::getBaustelle(id); }, ohneZiel);
}

std::istream & CSpielstandVerweise::lese(std::istream & ein, EArt art, CAbrissstelle *& ziel, EVerweisOhneZiel ohneZiel)
{
  return loese<CAbrissstelleID>(
    ein, art, ziel, [](const CID & id) { return CAbrissstelle::getAbrissstelle(id); }, ohneZiel);
}

std::istream & CSpielstandVerweise::lese(std::istream & ein, EArt art, const CSchiene *& ziel, EVerweisOhneZiel ohneZiel)
{
  return loese<CSchienenID>(
    ein, art, ziel, [](const CSchienenID & id) -> const CSchiene * { return CSchiene::getSchiene(id); }, ohneZiel);
}

std::istream & CSpielstandVerweise::lese(std::istream & ein, EArt art, const CMobil *& ziel, EVerweisOhneZiel ohneZiel)
{
  return loese<CMobilID>(
    ein, art, ziel, [](const CMobilID & id) -> const CMobil * { return CMobil::getMobil(id); }, ohneZiel);
}

// Looks among the vehicles by vehicle identity; the same object read as a mobile goes through the
// other overload with another identity.
std::istream & CSpielstandVerweise::lese(std::istream & ein, EArt art, CKFZ *& ziel, EVerweisOhneZiel ohneZiel)
{
  return loese<CKFZID>(ein, art, ziel, [](const CKFZID & id) { return CKFZ::getKFZ(id); }, ohneZiel);
}

std::istream & CSpielstandVerweise::lese(std::istream & ein, EArt art, CBus *& ziel, EVerweisOhneZiel ohneZiel)
{
  return loese<CBusID>(ein, art, ziel, [](const CBusID & id) { return CBus::getBus(id); }, ohneZiel);
}

std::istream & CSpielstandVerweise::lese(std::istream & ein, EArt art, AUrlauberZustand *& ziel,
                                         EVerweisOhneZiel ohneZiel)
{
  return loese<CUrlauberZustandID>(
    ein, art, ziel, [](const CUrlauberZustandID & id) { return AUrlauberZustand::getZustand(id); }, ohneZiel);
}

const std::vector<CSpielstandVerweise::SArt> & CSpielstandVerweise::getArten()
{
  using E = EArt;
  // A row gives the kind of reference, its name in messages, the family, the demand on the graph,
  // the allowed lists, whether the object may be gone, and the kind it must have. MobilWarteKante,
  // for example, is an edge of any graph, must stand in a wait or work list and must exist.
  // Identity rows have 0 for the lists, because the mask is tested for nodes and edges only.
  static const std::vector<SArt> arten = {
    {E::GebaeudeZugangsKnoten, "Zugangsknoten eines Gebaeudes", EObjekt::Knoten, EGraph::DesHalters, Regulaer, false, nullptr},
    {E::GebaeudeZugangsFeldKnoten, "Feldknoten eines Gebaeudezugangs", EObjekt::Knoten, EGraph::DesHalters, Regulaer, true, nullptr},
    {E::GebaeudeZugangsVerbindungsKante, "Verbindungskante eines Gebaeudezugangs", EObjekt::Kante, EGraph::DesHalters,
     Regulaer, true, nullptr},
    {E::GebaeudeVerbindungFusswegKnoten, "Fusswegknoten einer Gebaeudeverbindung", EObjekt::Knoten, EGraph::DesHalters,
     Regulaer, false, nullptr},
    {E::GebaeudeVerbindungFahrbahnKnoten, "Fahrbahnknoten einer Gebaeudeverbindung", EObjekt::Knoten,
     EGraph::DesHalters, Regulaer, false, nullptr},
    {E::MobilKante, "Wegekante eines Mobils", EObjekt::Kante, EGraph::Beliebig, Alle, false, nullptr},
    {E::MobilAufenthaltsort, "Aufenthaltsort eines Mobils", EObjekt::Knoten, EGraph::Beliebig, Alle, false, nullptr},
    {E::MobilGewarteteKante, "gewartete Kante eines Mobils", EObjekt::Kante, EGraph::Beliebig, Alle, false, nullptr},
    {E::MobilWarteKante, "Wartekante eines Mobils", EObjekt::Kante, EGraph::Beliebig, Warte | Arbeit, false, nullptr},
    {E::MobilUrspruenglicherAufenthaltsort, "urspruenglicher Aufenthaltsort eines Mobils", EObjekt::Knoten,
     EGraph::Beliebig, Alle, false, nullptr},
    // A staff member's loops are made by his own graph and handed back to it.
    {E::AngestellterArbeitsKante, "Arbeitskante eines Angestellten", EObjekt::Kante, EGraph::DesHalters, Arbeit, false, nullptr},
    {E::AngestellterAusserGefechtKante, "Ausser-Gefecht-Kante eines Angestellten", EObjekt::Kante, EGraph::DesHalters,
     Arbeit, false, nullptr},
    {E::BusWarteKante, "Wartekante eines Busses", EObjekt::Kante, EGraph::DesHalters, Warte, false, nullptr},
    {E::QuerKante, "Querkante einer Wegekante", EObjekt::Kante, EGraph::Fremder, Regulaer, false, nullptr},
    // Identities: resolved at once through their family's registry, read before them.
    {E::Gebaeude, "Gebaeude", EObjekt::Gebaeude, EGraph::Beliebig, 0, false, nullptr},
    {E::UrlauberHotel, "Hotel eines Urlaubers", EObjekt::Gebaeude, EGraph::Beliebig, 0, false, "Hotel"},
    {E::UrlauberFlughafen, "Flughafen eines Urlaubers", EObjekt::Gebaeude, EGraph::Beliebig, 0, false, "Flughafen"},
    {E::FlugzeugHeimatFlughafen, "Heimatflughafen eines Flugzeugs", EObjekt::Gebaeude, EGraph::Beliebig, 0, false,
     "Flughafen"},
    // The information office a catchment list belongs to.
    {E::UmkreisInformation, "Informationsbuero einer Umkreisliste", EObjekt::Gebaeude, EGraph::Beliebig, 0, false,
     "FeriantenInformation"},
    {E::Spieler, "Spieler", EObjekt::Spieler, EGraph::Beliebig, 0, false, nullptr},
    {E::Baustelle, "Baustelle", EObjekt::Baustelle, EGraph::Beliebig, 0, false, nullptr},
    {E::Abrissstelle, "Abrissstelle", EObjekt::Abrissstelle, EGraph::Beliebig, 0, false, nullptr},
    {E::Schiene, "Schiene", EObjekt::Schiene, EGraph::Beliebig, 0, false, nullptr},
    {E::Mobil, "Mobil", EObjekt::Mobil, EGraph::Beliebig, 0, false, nullptr},
    {E::KFZ, "KFZ", EObjekt::KFZ, EGraph::Beliebig, 0, false, nullptr},
    {E::Bus, "Bus", EObjekt::Bus, EGraph::Beliebig, 0, false, nullptr},
    {E::UrlauberZustand, "Urlauberzustand", EObjekt::Urlauberzustand, EGraph::Beliebig, 0, false, nullptr},
    // Binds to a guest read after it (the statistics come before the guests): checked with the paths.
    {E::UrlauberReferenz, "Urlauber", EObjekt::Urlauber, EGraph::Beliebig, 0, false, nullptr},
    // A spy job keeps its target's name and looks it up when it acts; nothing tells it when the
    // building is torn down, the employee leaves or the site goes, so a sound save may name one gone.
    // Checked with the paths: an employee or a spy may be read after the spy whose job names it.
    {E::SpionJobGebaeude, "Gebaeude eines Spionauftrags", EObjekt::Gebaeude, EGraph::Beliebig, 0, true, nullptr},
    {E::SpionJobAngestellter, "Angestellter eines Spionauftrags", EObjekt::Angestellter, EGraph::Beliebig, 0, true,
     nullptr},
    {E::SpionJobSpion, "Spion eines Spionauftrags", EObjekt::Spion, EGraph::Beliebig, 0, true, nullptr},
    {E::SpionJobBaustelle, "Baustelle eines Spionauftrags", EObjekt::Baustelle, EGraph::Beliebig, 0, true, nullptr},
  };
  return arten;
}

// Expects a row for the kind it is given, so a new value of EArt needs its row in getArten before
// it is used.
const CSpielstandVerweise::SArt & CSpielstandVerweise::getArt(EArt art)
{
  const auto & arten = getArten();
  return *std::find_if(arten.begin(), arten.end(), [art](const SArt & a) { return a.mArt == art; });
}

// Entries stand in the order they were noted, which need not be the order of their positions. They
// hold identities as text and a holder as a bare address, so they do not keep any object alive.
std::vector<CSpielstandVerweise::SEintrag> & CSpielstandVerweise::eintraege()
{
  static std::vector<SEintrag> alle;
  return alle;
}

const std::vector<CSpielstandVerweise::SEintrag> & CSpielstandVerweise::getEintraege() { return eintraege(); }

// The stores go together: a definition left from an earlier save would make the same identity in
// the next one look like a repetition.
void CSpielstandVerweise::vergiss()
{
  eintraege().clear();
  definitionen().clear();
  definitionsFolge().clear();
}

// One map serves all families, because the key starts with the family's name: "Baustelle #5" and
// "Spieler #5" do not collide. Fields are filed as "Feld" and their number.
std::unordered_map<std::string, CSpielstandVerweise::SDefinition> & CSpielstandVerweise::definitionen()
{
  static std::unordered_map<std::string, SDefinition> alle;
  return alle;
}

// The name is also the front part of the key under which a definition is filed, so whoever calls
// findeDefinition depends on this spelling.
const std::vector<CSpielstandVerweise::SDefinitionsArt> & CSpielstandVerweise::getDefinitionsArten()
{
  using E = EDefinition;
  static const std::vector<SDefinitionsArt> arten = {
    {E::Wegeknoten, "Wegeknoten"},     {E::Wegekante, "Wegekante"},         {E::Gebaeude, "Gebaeude"},
    {E::Angestellter, "Angestellter"}, {E::Baustelle, "Baustelle"},         {E::Abrissstelle, "Abrissstelle"},
    {E::Spieler, "Spieler"},
  };
  return arten;
}

// Keeps the definitions in reading order, which the hash map cannot give. Repeated identities and
// fields do not enter it.
std::vector<CSpielstandVerweise::SDefinition> & CSpielstandVerweise::definitionsFolge()
{
  static std::vector<SDefinition> alle;
  return alle;
}

const std::vector<CSpielstandVerweise::SDefinition> & CSpielstandVerweise::getDefinitionen()
{
  return definitionsFolge();
}

void CSpielstandVerweise::merkeDefinition(std::istream & ein, EDefinition art, const std::string & id,
                                          std::int64_t stelle)
{
  // Without a position or on a failed stream nothing is filed, so a half-read record cannot block
  // its identity. Outside the reading of a save, repetitions are not judged here.
  if (!CSpielstandPruefung::istAktiv() || stelle < 0 || !ein)
    return;
  const auto & arten = getDefinitionsArten();
  const auto zeile =
    std::find_if(arten.begin(), arten.end(), [art](const SDefinitionsArt & a) { return a.mArt == art; });
  const std::string name = std::string(zeile->mName) + " " + id;
  const SDefinition definition{stelle, CSpielstandPruefung::getBlock(), art, id};
  // try_emplace leaves an existing entry untouched, so on a repetition `frueher` is the earlier
  // record. A second "Baustelle #5" is refused at its own position, with the block of the first
  // one in the message.
  const auto [frueher, neu] = definitionen().try_emplace(name, definition);
  if (!neu)
  {
    CSpielstandPruefung::fehler(
      ein, name + ": diese Kennung traegt schon ein Satz davor im Block " + frueher->second.mBlock, stelle);
    return;
  }
  definitionsFolge().push_back(definition);
}

void CSpielstandVerweise::merkeFeld(std::size_t nummer, std::int64_t stelle)
{
  if (!CSpielstandPruefung::istAktiv() || stelle < 0)
    return;
  // A field noted twice takes the later position and is no fault, unlike an identity in
  // merkeDefinition. The number is in the key, so the identity stays empty.
  definitionen().insert_or_assign("Feld " + std::to_string(nummer),
                                  SDefinition{stelle, CSpielstandPruefung::getBlock(), EDefinition::Gebaeude, std::string()});
}

// Takes the whole key, the family's name, a blank and the identity. An unknown key gives a default
// definition, not an error.
CSpielstandVerweise::SDefinition CSpielstandVerweise::findeDefinition(const std::string & objekt)
{
  const auto treffer = definitionen().find(objekt);
  return treffer != definitionen().end() ? treffer->second : SDefinition{};
}

std::int64_t CSpielstandVerweise::stelle(std::istream & ein)
{
  // -1 means that there is no position. merke still keeps such an entry, whereas merkeDefinition
  // and merkeFeld drop theirs.
  if (!CSpielstandPruefung::istAktiv() || !ein)
    return -1;
  // Blanks are skipped first, so that a reference standing on a new line is reported with that
  // line and not with the one before.
  ein >> std::ws;
  // At the end of the text the read that follows fails; the position is of no use then.
  if (!ein.good())
  {
    // The end mark is taken off so that the reader which follows meets the end of the text itself.
    ein.clear(ein.rdstate() & ~std::ios::eofbit);
    return -1;
  }
  return static_cast<std::int64_t>(ein.tellg());
}

void CSpielstandVerweise::merke(EArt art, const std::string & id, std::int64_t stelle, const std::string & graph)
{
  // "#0" and an empty text leave nothing to check. The block is stored with the entry because
  // another one will be current when pruefe runs.
  if (!CSpielstandPruefung::istAktiv() || id == "#0" || id.empty())
    return;
  eintraege().push_back(SEintrag{art, id, stelle, CSpielstandPruefung::getBlock(), graph, nullptr, std::string()});
}

// Keeps the holder's address instead of the name of a graph, so the graph is asked for only at the
// check, when the holder may have got it. verlangterGraph first makes sure that the holder is
// still registered.
void CSpielstandVerweise::merke(EArt art, const std::string & id, std::int64_t stelle, const CMobil & halter)
{
  if (!CSpielstandPruefung::istAktiv() || id == "#0" || id.empty())
    return;
  eintraege().push_back(
    SEintrag{art, id, stelle, CSpielstandPruefung::getBlock(), std::string(), &halter, std::string()});
}

// Stores the identity of the edge that owns the cross edge. Their two graphs can be compared only
// when both edges are in their lists, which verstoss does later.
void CSpielstandVerweise::merkeQuerKante(const std::string & id, std::int64_t stelle, const std::string & halter)
{
  if (!CSpielstandPruefung::istAktiv() || id == "#0" || id.empty())
    return;
  eintraege().push_back(
    SEintrag{EArt::QuerKante, id, stelle, CSpielstandPruefung::getBlock(), std::string(), nullptr, halter});
}

// Must run after the objects and graphs have been read, and before vergiss. After a failed read it
// does nothing, as an incomplete set of objects would yield faults that are mere consequences.
void CSpielstandVerweise::pruefe(std::istream & ein, const std::vector<const CWegeGraph *> & graphen)
{
  if (!ein || !CSpielstandPruefung::istAktiv())
    return;
  const SOrte orte = sammleOrte(graphen);
  // Points into the list of entries, so nothing may be noted while the loop runs.
  const SEintrag * erster = nullptr;
  std::string grund;
  for (const SEintrag & eintrag : eintraege())
  {
    // Only an entry standing before the earliest fault so far is worth testing. With a fault at
    // 400, an entry at 120 is tested, while those at 400, 900 or -1 are passed over. A fault
    // without a position gives way to any faulty entry that has one.
    if (erster != nullptr && (eintrag.mStelle < 0 || (erster->mStelle >= 0 && eintrag.mStelle >= erster->mStelle)))
      continue;
    const SArt & art = getArt(eintrag.mArt);
    std::string warum;
    if (istIdentitaet(art))
    {
      // Resolved when read, but for a guest reference, which waits for its guest, and the names a
      // holder keeps (leseName), the identity rows that may name one gone.
      if (art.mObjekt != EObjekt::Urlauber && !art.mDarfFehlen)
        continue;
      const std::optional<std::string> ist = artDesBenannten(art.mObjekt, eintrag.mID);
      // For a guest reference a missing object is a fault; for a name that may outlive its object
      // it is accepted and `warum` stays empty.
      if (!ist)
        warum = art.mDarfFehlen ? std::string() : "gibt es nicht";
      else if (art.mVerlangt != nullptr && *ist != art.mVerlangt)
        warum = "ist " + *ist + ", verlangt ist " + art.mVerlangt;
    }
    else if (const SOrt * ort = findeOrt(orte, art.mObjekt, eintrag.mID); ort == nullptr)
    {
      // A name kept after its object went is no fault; an object of no graph is.
      const bool lebt = art.mObjekt == EObjekt::Knoten ? CWegeKnoten::getObjekt(eintrag.mID) != nullptr
                                                       : CWegeKante::getObjekt(eintrag.mID) != nullptr;
      // No place was found for the name. If the object is gone, the row decides whether that is
      // allowed: a building's field node may be missing, its access node may not.
      if (art.mDarfFehlen && !lebt)
        continue;
      // A mobile may stand on a connection edge between two graphs, which no graph lists.
      if (lebt && art.mGraph == EGraph::Beliebig)
        continue;
      // What is left is an object that lives outside the graphs although its row ties it to one,
      // such as a bus's wait edge, or one that is missing and must not be.
      warum = lebt ? "steht in keinem Wegegraph" : "gibt es nicht";
    }
    else
      warum = verstoss(eintrag, *ort, orte);
    if (warum.empty())
      continue;
    // From here on this entry is the mark that later ones have to undercut, and its reason
    // replaces that of a fault further back.
    erster = &eintrag;
    grund = std::string(art.mName) + " " + eintrag.mID + " " + warum;
  }
  if (erster == nullptr)
    return;
  // fehler names the block that is current, so the entry's own block is put in for the call and
  // the present one is restored afterwards.
  const std::string block = CSpielstandPruefung::getBlock();
  CSpielstandPruefung::setBlock(erster->mBlock);
  CSpielstandPruefung::fehler(ein, grund, erster->mStelle);
  CSpielstandPruefung::setBlock(block);
}

// Returns the identity of a live object that would be wrong for this entry, or an empty text when
// there is none. Identity rows are tried by kind and then by family, nodes and edges through
// verstoss.
std::string CSpielstandVerweise::fremdeID(const SEintrag & eintrag, const std::vector<const CWegeGraph *> & graphen)
{
  const SArt & art = getArt(eintrag.mArt);
  if (istIdentitaet(art))
  {
    const auto eigene = lebende(art.mObjekt, graphen);
    // Sorted, so that the choice does not depend on the order of the registries. The order is that
    // of text: "#10" comes before "#9".
    std::set<std::string> fremde;
    for (const auto & [id, objektArt] : eigene)
      if (art.mVerlangt != nullptr && objektArt != art.mVerlangt)
        fremde.insert(id);
    // An object of the right family but the wrong kind is preferred: for the hotel of a guest that
    // may be an airport, which is found in the registry and fails only the test of its kind.
    if (!fremde.empty())
      return *fremde.begin();
    // A name that may outlive its object stands for one gone when no object of its family holds it,
    // whatever else holds that number (each family counts its own).
    if (art.mDarfFehlen)
      return {};
    // Otherwise an identity is borrowed from another family, but only one the own family does not
    // use, since it would name a valid object there. With #1 and #2 in the own family and #2 and
    // #7 elsewhere, the result is #7.
    std::set<std::string> eigeneIDs;
    for (const auto & [id, objektArt] : eigene)
      eigeneIDs.insert(id);
    // The families are listed by hand, so a new one is tried only after it has been added here.
    for (const EObjekt familie :
         {EObjekt::Knoten, EObjekt::Kante, EObjekt::Gebaeude, EObjekt::Spieler, EObjekt::Baustelle,
          EObjekt::Abrissstelle, EObjekt::Schiene, EObjekt::Mobil, EObjekt::KFZ, EObjekt::Bus, EObjekt::Urlauber,
          EObjekt::Urlauberzustand, EObjekt::Angestellter, EObjekt::Spion})
      if (familie != art.mObjekt)
        for (const auto & [id, objektArt] : lebende(familie, graphen))
          if (!eigeneIDs.contains(id))
            fremde.insert(id);
    return fremde.empty() ? std::string() : *fremde.begin();
  }
  // For nodes and edges, verstoss itself decides what is wrong, so this choice follows the rules
  // of pruefe when they change.
  const SOrte orte = sammleOrte(graphen);
  std::string beste;
  const auto pruefe = [&](const auto & objekte) {
    // The maps have no fixed order, so the smallest identity in text order is taken to get the
    // same answer for the same objects.
    for (const auto & [objekt, ort] : objekte)
      if (!verstoss(eintrag, ort, orte).empty() && (beste.empty() || objekt->getObjektID() < beste))
        beste = objekt->getObjektID();
  };
  if (art.mObjekt == EObjekt::Knoten)
    pruefe(orte.mKnoten);
  else
    pruefe(orte.mKanten);
  return beste;
}
