#pragma once

#include "foundation/CEreignisBehandler0.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/ASimulationsTaktKlient.h"
#include "simulation/factories/TRegistrierung.h"
#include "simulation/map/CAbrissstelleID.h"

#include <cstdint>
#include <iosfwd>
#include <memory>

class CBauFlaecheSpieler;
class CGebaeudeTyp;
class IGebaeude;

// A demolition site: a placeholder building of the torn-down building's size that counts down a
// fixed number of simulation ticks. The builder watches the countdown and, when it has run out,
// has the building factory recycle the site, which removes the placeholder and deletes the site.
// Live sites are registered by identifier so that builders find them again; the save game does
// keeps them in a block of their own after the construction sites, so a builder's reference reads
// back. A site its builder gave up (aborted or dismissed while it counted down) removes itself when
// its countdown is over.
class NORVELT_API CAbrissstelle : public ASimulationsTaktKlient
{
public:
  static constexpr std::int32_t mcAbrissZeit = 32; // simulation ticks

  // Counts down from 32, one tick per simulation step. The area is not kept.
  CAbrissstelle(IGebaeude & gebaeude, const CBauFlaecheSpieler & flaeche, const CGebaeudeTyp & typ);
  CAbrissstelle(const CAbrissstelle &) = delete;
  CAbrissstelle & operator=(const CAbrissstelle &) = delete;
  // Leaves the clock and the registry; the placeholder stays.
  virtual ~CAbrissstelle();

  IGebaeude & getAbrissGebaeude() const { return *mpGebaeude; }
  const CGebaeudeTyp & getAbzureissenderGebaeudeTyp() const { return *mpGebaeudeTyp; }
  std::int32_t getVerbleibendeAbrissZeit() const { return mVerbleibendeZeit; }
  const CAbrissstelleID & getObjektID() const { return mID; }
  // No builder waits for the site any more: it has the building factory recycle it once its
  // countdown is over (at once when it is over already).
  void setVerlassen();
  bool istVerlassen() const { return mVerlassen; }

  // Null when no live site has that identifier.
  static CAbrissstelle * getAbrissstelle(const CID & id);
  static int getAnzahlAbrissstellen() { return static_cast<int>(alleAbrissstellen().size()); }
  static const TRegistrierung<CAbrissstelle> & getAlleAbrissstellen() { return alleAbrissstellen(); }
  // The factory calls this for every building it recycles: a site whose placeholder goes is
  // deleted with it (its builder has let go of it on the factory's recycling event).
  static void loescheAbrissstelleDesGebaeudes(const IGebaeude & gebaeude);
  // Deletes every site, leaving the placeholders to the building factory (a game is emptied).
  static void loescheAlleAbrissstellen();
  // "Abrissstellen {", per site its text form and whether it is given up ("J "/"N "), "}".
  static void speicherAlleAbrissstellen(std::ostream & aus);
  // Adds the block's sites; a save without the block (the next word is not "Abrissstellen") reads
  // nothing. Reading stops at a broken site, logged; false when the block does not end at its brace.
  static bool ladeAlleAbrissstellen(std::istream & ein);

  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CAbrissstelle & abrissstelle);
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CAbrissstelle & abrissstelle);

private:
  // Counting down and registered, without building or type until a record is read into it.
  CAbrissstelle();
  void meldeAn();
  void wennTakt();
  void entferneDichSelbst();
  static TRegistrierung<CAbrissstelle> & alleAbrissstellen();

  CAbrissstelleID mID;
  IGebaeude * mpGebaeude;              // the placeholder; not owned, the factory recycles it
  const CGebaeudeTyp * mpGebaeudeTyp; // the type being torn down
  std::int32_t mVerbleibendeZeit = mcAbrissZeit;
  bool mVerlassen = false; // no builder holds the site
  std::unique_ptr<CEreignisBehandler0<CAbrissstelle>> mpTaktBehandler;
};

// The identifier, the building and type references and the countdown.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CAbrissstelle & abrissstelle);
// Reads those four items into the site; a building or type that does not exist fails the stream
// and leaves the site as it was.
NORVELT_API std::istream & operator>>(std::istream & ein, CAbrissstelle & abrissstelle);
// A reference to a site: its identifier, "#0 " for none.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CAbrissstelle * abrissstelle);
// "#0" gives none, any other identifier the registered site (none when no live site has it).
NORVELT_API std::istream & operator>>(std::istream & ein, CAbrissstelle *& abrissstelle);
