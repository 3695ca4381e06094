#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/map/CBaustelleID.h"

#include <cstdint>
#include <iosfwd>
#include <list>
#include <memory>

class CBauFlaecheSpieler;
class CGebaeudeTyp;
class CKoordinate;
class IGebaeude;
class ISpieler;

// A construction site: what is to be built (the type), where (a player's build area) and for whom,
// and how many build steps remain. A placeholder building of the site type stands on the area and
// shows the progress as its occupancy. Builders work on it step by step; when no step remains the
// builder has the site exchange the placeholder for the real building and deletes the site.
//
// Every live site is in one class-wide list in order of creation, which the save game writes as
// the block "Baustellen {". The site owns its area, not its placeholder: the building factory
// recycles that.
class NORVELT_API CBaustelle : public ASimulationsKlientIntern
{
public:
  using TBaustellenListe = std::list<CBaustelle *>;

  // Idle, with the type's build time to go; copies the area.
  CBaustelle(IGebaeude & gebaeude, const CBauFlaecheSpieler & flaeche, const CGebaeudeTyp & typ);
  // Reads the text form; the identifier read raises the counter. A broken text fails the stream
  // and leaves the site without building or type (see istVollstaendig); it is listed all the same,
  // so the reader deletes it.
  explicit CBaustelle(std::istream & ein);
  CBaustelle(const CBaustelle &) = delete;
  CBaustelle & operator=(const CBaustelle &) = delete;
  // Leaves the list; the placeholder stays.
  virtual ~CBaustelle();

  // One step less (never below 0); the placeholder shows the progress as its occupancy.
  void bauSchritt();
  // 0 to 100 percent, in integers; 100 for a build time of 0.
  int getFortschritt() const;
  bool nochNichtFertig() const { return mVerbleibendeSchritte >= 1; }
  void beginneArbeit(const void * bauarbeiter);
  void beendeArbeit(const void * bauarbeiter);
  bool liegtBrach() const { return mLiegtBrach; }
  ISpieler * getBesitzer() const;
  const CBaustelleID & getObjektID() const { return mID; }
  std::int32_t getVerbleibendeSchritte() const { return mVerbleibendeSchritte; }
  IGebaeude * getGebaeude() const { return mpGebaeude; }
  const CGebaeudeTyp * getGebaeudeTyp() const { return mpGebaeudeTyp; }
  const CBauFlaecheSpieler & getBauFlaeche() const { return *mpFlaeche; }
  // Building, type and area present: a site read from a broken text may lack them.
  bool istVollstaendig() const { return mpGebaeude != nullptr && mpGebaeudeTyp != nullptr && mpFlaeche != nullptr; }
  // Clears the placeholder from the fields, returns it to the factory and has the player place a
  // building of the type at the placeholder's anchor.
  void wechselGebaeudeAus(ISpieler & spieler);

  // The first listed site whose area holds the field; null when none.
  static CBaustelle * getBaustelle(const CKoordinate & koordinate);
  // The first listed site of that identifier; null when none.
  static CBaustelle * getBaustelle(const CID & id);
  static bool existiertBaustelle(const CBaustelle * baustelle);
  static const TBaustellenListe & getBaustellenListe() { return baustellenListe(); }
  static int getAnzahlBaustellen() { return static_cast<int>(baustellenListe().size()); }
  static void loescheBaustelleAnStelle(const CKoordinate & koordinate);
  // The factory calls this for every building it recycles: a site whose placeholder goes ends with
  // it, so that no site, builder or save game is left naming a freed building.
  static void loescheBaustelleDesGebaeudes(const IGebaeude & gebaeude);
  // The sites whose area names the departing player are his heir's from now on.
  static void uebergebeBaustellen(const ISpieler & gehender, ISpieler & erbe);
  // A player who goes without an heir takes the sites that still name him along.
  static void loescheBaustellenDesSpielers(const ISpieler & spieler);
  static void loescheAlleBaustellen();
  // "Baustellen {", each site's text form and a blank, "}".
  static void speicherAlleBaustellen(std::ostream & aus);
  // Adds the block's sites to the list. Reading stops at the end of the input or a broken site,
  // logged; a site without its building or type is logged and dropped. False when the block did
  // not end at its brace.
  static bool ladeAlleBaustellen(std::istream & ein);

  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CBaustelle & baustelle);

private:
  static TBaustellenListe & baustellenListe();
  void lese(std::istream & ein);
  bool nenntSpieler(const ISpieler & spieler) const;

  bool mLiegtBrach = true;
  CBaustelleID mID;
  std::int32_t mVerbleibendeSchritte = 0;
  std::unique_ptr<CBauFlaecheSpieler> mpFlaeche;
  IGebaeude * mpGebaeude = nullptr;              // not owned: the factory recycles it
  const CGebaeudeTyp * mpGebaeudeTyp = nullptr; // the type to be built
};

// The identifier, the area, the remaining steps, the idle flag, the building and type references.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CBaustelle & baustelle);
// A reference to a site: its identifier while it exists, else "#0 ".
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CBaustelle * baustelle);
// "#0" gives none, any other identifier the live site of it (none when no site has it).
NORVELT_API std::istream & operator>>(std::istream & ein, CBaustelle *& baustelle);
