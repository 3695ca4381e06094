#pragma once

#include "foundation/TVerweisLeser.h"
#include "simulation/NorveltAPI.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <unordered_map>
#include <vector>

class AUrlauberZustand;
class CAbrissstelle;
class CAngestellter;
class CBaustelle;
class CBus;
class CKFZ;
class CMobil;
class CSchiene;
class CWegeGraph;
class IGebaeude;
class ISpieler;

// What the references of a save must name. A node or edge reference is read before the graph
// that holds its object (buildings and mobiles come before the path system) and binds by identity
// alone, across all four graphs and their regular, work and wait lists; a building's access pointed
// at a node of the road graph would add its edges there and delete them through its own graph. So
// each reader notes, with the reference's kind, the identity and where it stood, and once the path
// system is read one check holds every noted reference to the graph and lists its kind allows:
// another kind of object, or an identity no object holds, refuses the save at the reference's
// block and line.
//
// Identity references (buildings, players, sites, rails, mobiles, guest states) name an object of a
// registry that is read before them, and are resolved at once through lese: the registry of the
// row's family, and where the field must name one kind of that family (a guest's hotel, an
// airport), the kind the resolver tells its objects by. An unknown identity or an object of another
// kind refuses the save at the reference's block and line; no reader casts what a registry returns.
// A guest reference binds to a guest read after it and is checked with the path references, and so
// are the names a spy job keeps of its target (leseName).
//
// The table of kinds (getArten) is the list of every reference a save holds; a reader of a new
// reference adds a row, and the test that points each kind at a wrong object finds it.
//
// One reading at a time, on the main thread. Notes are taken while CSpielstandPruefung is active;
// lese serves command texts too, where a refused reference refuses the command.
class NORVELT_API CSpielstandVerweise
{
public:
  // The family of object a reference names: the registry it is resolved through.
  enum class EObjekt
  {
    Knoten,
    Kante,
    Gebaeude,
    Spieler,
    Baustelle,
    Abrissstelle,
    Schiene,
    Mobil,
    KFZ,
    Bus,
    Urlauber,
    Urlauberzustand,
    Angestellter,
    Spion,
  };
  // The lists of a graph (bits); a reference may name an object of any list of its mask.
  enum EListe : unsigned
  {
    Regulaer = 1u,
    Arbeit = 2u,
    Warte = 4u,
    Alle = 7u
  };
  enum class EGraph
  {
    DesHalters, // the holder's own: the access's, the mobile's
    Fremder,    // any but the holder's: an edge's cross edges lie in the other graphs
    Beliebig,   // any: a mobile's edges and nodes (a car's passenger walks off the road on a guest path)
  };
  enum class EArt
  {
    GebaeudeZugangsKnoten,
    GebaeudeZugangsFeldKnoten,
    GebaeudeZugangsVerbindungsKante,
    GebaeudeVerbindungFusswegKnoten,
    GebaeudeVerbindungFahrbahnKnoten,
    MobilKante,
    MobilAufenthaltsort,
    MobilGewarteteKante,
    MobilWarteKante,
    MobilUrspruenglicherAufenthaltsort,
    AngestellterArbeitsKante,
    AngestellterAusserGefechtKante,
    BusWarteKante,
    QuerKante,
    Gebaeude,
    UrlauberHotel,
    UrlauberFlughafen,
    FlugzeugHeimatFlughafen,
    UmkreisInformation,
    Spieler,
    Baustelle,
    Abrissstelle,
    Schiene,
    Mobil,
    KFZ,
    Bus,
    UrlauberZustand,
    UrlauberReferenz,
    SpionJobGebaeude,
    SpionJobAngestellter,
    SpionJobSpion,
    SpionJobBaustelle,
  };
  struct SArt
  {
    EArt mArt;
    const char * mName; // in the message: "<name> #12 ..."
    EObjekt mObjekt;
    EGraph mGraph;
    unsigned mListen;
    bool mDarfFehlen; // the holder keeps names of objects that went (read with leseVerwaisbar)
    const char * mVerlangt; // the kind of its family the object must be (artVon); null: any
  };
  static const std::vector<SArt> & getArten();
  static const SArt & getArt(EArt art);
  static bool istIdentitaet(const SArt & art) { return art.mObjekt != EObjekt::Knoten && art.mObjekt != EObjekt::Kante; }

  // Identity references: reads one identity and resolves it through the registry of the row's
  // family. "#0" gives null. An identity without object, or an object of another kind than the row
  // asks for, gives null and is logged; while a save is read it refuses the save at the reference's
  // block and line, and otherwise `Ablehnen` fails the stream (a command naming it is refused).
  static std::istream & lese(std::istream & ein, EArt art, const IGebaeude *& ziel,
                             EVerweisOhneZiel ohneZiel = EVerweisOhneZiel::LeerLassen);
  static std::istream & lese(std::istream & ein, EArt art, const ISpieler *& ziel,
                             EVerweisOhneZiel ohneZiel = EVerweisOhneZiel::LeerLassen);
  static std::istream & lese(std::istream & ein, EArt art, CBaustelle *& ziel,
                             EVerweisOhneZiel ohneZiel = EVerweisOhneZiel::LeerLassen);
  static std::istream & lese(std::istream & ein, EArt art, CAbrissstelle *& ziel,
                             EVerweisOhneZiel ohneZiel = EVerweisOhneZiel::LeerLassen);
  static std::istream & lese(std::istream & ein, EArt art, const CSchiene *& ziel,
                             EVerweisOhneZiel ohneZiel = EVerweisOhneZiel::LeerLassen);
  static std::istream & lese(std::istream & ein, EArt art, const CMobil *& ziel,
                             EVerweisOhneZiel ohneZiel = EVerweisOhneZiel::LeerLassen);
  static std::istream & lese(std::istream & ein, EArt art, CKFZ *& ziel,
                             EVerweisOhneZiel ohneZiel = EVerweisOhneZiel::LeerLassen);
  static std::istream & lese(std::istream & ein, EArt art, CBus *& ziel,
                             EVerweisOhneZiel ohneZiel = EVerweisOhneZiel::LeerLassen);
  static std::istream & lese(std::istream & ein, EArt art, AUrlauberZustand *& ziel,
                             EVerweisOhneZiel ohneZiel = EVerweisOhneZiel::LeerLassen);
  // Identity references a holder keeps by name and looks up each time it acts (a spy job's target):
  // reads an identity of the row's family into `id` ("#0" for none) and notes it. What it names may
  // be read after it (an employee, a spy), so the check after the mobiles holds it to the row: an
  // object of another kind refuses the save at the reference's block and line; an identity no
  // object holds stays where the row lets it (the target went before the job acted). False, with
  // the stream failed, when the text is no identity.
  static bool leseName(std::istream & ein, EArt art, std::string & id);
  // The kind the resolver tells a building by: "Flughafen", "Hotel", "FeriantenInformation" or
  // "Gebaeude".
  static std::string artVon(const IGebaeude & gebaeude);
  // The kind the resolver tells an employee by: "Spion" or "Angestellter".
  static std::string artVon(CAngestellter & angestellter);

  // One noted reference.
  struct SEintrag
  {
    EArt mArt;
    std::string mID;
    std::int64_t mStelle = -1;  // where the identity stood in the text; -1 unknown
    std::string mBlock;         // the save block it was read in
    std::string mGraph;         // the access kind its graph must have; empty: any
    const CMobil * mpHalter = nullptr; // a mobile whose graph is asked at the check (read after its references)
    std::string mHalterKante;          // the edge holding a cross edge, whose graph is found at the check
  };

  // The position of the next word, for a reader about to read a reference; -1 while no save is read.
  static std::int64_t stelle(std::istream & ein);
  // Notes a reference just read, with the graph its kind must be of (an access kind, or empty for
  // any). Nothing while no save is read; "#0" names nothing and is not noted.
  static void merke(EArt art, const std::string & id, std::int64_t stelle, const std::string & graph = std::string());
  static void merke(EArt art, const std::string & id, std::int64_t stelle, const CMobil & halter);
  // A cross edge of the edge `halter` (its identity): its graph is known only once the graphs are read.
  static void merkeQuerKante(const std::string & id, std::int64_t stelle, const std::string & halter);

  // After the graphs are read: every noted reference names a live object of its kind, or the
  // stream fails with the save check's message at the first that does not (by its place in the
  // text).
  static void pruefe(std::istream & ein, const std::vector<const CWegeGraph *> & graphen);

  // The kinds of record that carry an object's own identity, each registered under it. A record
  // renumbered to an identity another record of its kind already holds leaves one of the two
  // unregistered: what names that identity finds the other, and the first is found by nothing. So
  // each reader notes where its record began, and a second record of one name refuses the save at
  // the second's block and line. A reader of a new kind of record adds a row, and the test that
  // renumbers a record of each kind finds it.
  enum class EDefinition
  {
    Wegeknoten,
    Wegekante,
    Gebaeude,
    Angestellter,
    Baustelle,
    Abrissstelle,
    Spieler,
  };
  struct SDefinitionsArt
  {
    EDefinition mArt;
    const char * mName; // the world check's name of such an object: "<name> #12"
  };
  static const std::vector<SDefinitionsArt> & getDefinitionsArten();

  // Where an object's own record began (an edge's "v#12 ..."), named as the world check names it
  // ("Wegekante #12"): a finding about the loaded world is refused at that block and line. A second
  // record of a name already noted fails the stream at once, at its own block and line.
  static void merkeDefinition(std::istream & ein, EDefinition art, const std::string & id, std::int64_t stelle);
  // Where a map field's record began, under the world check's name "Feld <number in the table>". A
  // field holds no identity of its own, so it is no kind of record above and no other record names it.
  static void merkeFeld(std::size_t nummer, std::int64_t stelle);
  struct SDefinition
  {
    std::int64_t mStelle = -1;
    std::string mBlock;
    EDefinition mArt = EDefinition::Wegeknoten;
    std::string mID;
  };
  // The record of that name in the save read last; mStelle -1 when none was noted.
  static SDefinition findeDefinition(const std::string & objekt);
  // Every record noted in the save read last, in the order read (for tests).
  static const std::vector<SDefinition> & getDefinitionen();
  // Forgets what was noted; a save's reading begins with it. The notes of the last reading stay
  // until then, for tests that look for a reference of each kind.
  static void vergiss();
  static const std::vector<SEintrag> & getEintraege();

  // For tests: the identity of a live object the entry's kind refuses: of its family (node or edge)
  // and list or graph it may not name; for an identity kind, one of its family of another kind, else
  // one of another family that its own does not hold. Empty when there is none.
  static std::string fremdeID(const SEintrag & eintrag, const std::vector<const CWegeGraph *> & graphen);

private:
  static std::vector<SEintrag> & eintraege();
  static std::unordered_map<std::string, SDefinition> & definitionen();
  static std::vector<SDefinition> & definitionsFolge();
};
