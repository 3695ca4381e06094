#pragma once

#include "foundation/CEreignis1.h"
#include "simulation/NorveltAPI.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/TWegeReferenz.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>

class CMobil;

// An edge that ties a building's entrance or exit node to a path network. The buildings'
// connection add-ons make and destroy them; the path system saves them as one block of their own.
// They are no regular edges, and a mobile entering one fires a class-wide event before it queues.
class NORVELT_API CWegeKanteVerbindung : public CWegeKante, public TWegeVerankert<CWegeKanteVerbindung>
{
public:
  CWegeKanteVerbindung(CWegeKnoten & quelle, CWegeKnoten & ziel, CSchiene & schiene);
  explicit CWegeKanteVerbindung(std::istream & ein);
  // Unlinks itself from its nodes, unbinds its references and leaves the registry.
  ~CWegeKanteVerbindung() override;

  bool istRegulaereKante() const override { return false; }
  void wirdBetretenVonMobil(CMobil & mobil) override;

  static void anmeldenAnEreignis(CEreignisVerbindung1<CMobil &> * verbindung);
  static void abmeldenVonEreignis(CEreignisVerbindung1<CMobil &> * verbindung);

  static CWegeKanteVerbindung * getVerbindungsKante(const std::string & id);
  static CWegeKanteVerbindung * getObjekt(const std::string & id) { return getVerbindungsKante(id); }
  // "{", one connection edge a line in identity order, "}".
  static void speicherAlleVerbindungsKanten(std::ostream & aus);
  // Reads the block until its "}" or the end of the input.
  static void ladeAlleVerbindungsKanten(std::istream & ein);
  static void loescheAlleVerbindungsKanten();
  // The edge is this very connection edge of the registry, not another edge of its identity.
  static bool istVerbindungsKante(const CWegeKante & kante);
  // A game's teardown: every connection edge lets go of its ends, rail and mobiles unvisited.
  static void loeseAlleVerbindungsKanten();
  static std::size_t getAnzahlVerbindungsKanten() { return alleVerbindungsKanten().size(); }
  // Changes whenever a connection edge is made or freed, from the sequence of the graphs'
  // generations (CWegeGraph::getGeneration): a way over a building's connection is a way of two
  // networks that neither graph's generation sees.
  static std::uint64_t getGeneration() { return generation(); }

private:
  static std::uint64_t & generation();

  static std::map<std::string, CWegeKanteVerbindung *> & alleVerbindungsKanten();
  static CEreignis1<CMobil &> & ereignisBetreten();
  void meldeVerbindungAn();
};

// A reference to a connection edge; not copied.
class NORVELT_API CWegeKanteVerbindungReferenz : public TWegeReferenz<CWegeKanteVerbindung>
{
public:
  CWegeKanteVerbindungReferenz() = default;
  explicit CWegeKanteVerbindungReferenz(std::istream & ein) : TWegeReferenz(ein) {}
  CWegeKanteVerbindungReferenz(const CWegeKanteVerbindungReferenz &) = delete;
  CWegeKanteVerbindungReferenz & operator=(const CWegeKanteVerbindungReferenz &) = delete;
  ~CWegeKanteVerbindungReferenz() = default;
  using TWegeReferenz::operator=;

  static int getAnzahlReferenzen() { return static_cast<int>(getAnzahlRegistriert()); }
};
