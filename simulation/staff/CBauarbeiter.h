#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/staff/CBauarbeiterID.h"
#include "simulation/staff/TAngestellterArt.h"

#include <iosfwd>
#include <string>

class CAngestellterTyp;
class IGebaeude;

// A builder: a staff member who builds and demolishes buildings and changes the land.
//
// Built so far: its identity, registry and record (shared with the other kinds), its pool and
// everything of the staff member it is. Its states and jobs come with its state machine; until then
// it waits wherever it is sent.
class NORVELT_API CBauarbeiter : public TAngestellterArt<CBauarbeiter, CBauarbeiterID>
{
public:
  explicit CBauarbeiter(const CAngestellterTyp & typ);
  // The staff member's record, then the builder's own; joins its employer's pool.
  explicit CBauarbeiter(std::istream & ein);
  CBauarbeiter(const CBauarbeiter &) = delete;
  CBauarbeiter & operator=(const CBauarbeiter &) = delete;
  ~CBauarbeiter() override;

  const CBauarbeiterID & getBauarbeiterID() const { return getArtID(); }
  // Null when no live builder has that identity.
  static CBauarbeiter * getBauarbeiter(const CBauarbeiterID & id) { return finde(id); }
  static const TRegistrierung<CBauarbeiter> & getAlleBauarbeiter() { return getAlle(); }

  const CWegeKnoten * getAngestelltenSenkeWegeKnoten() override;
  CKoordinate getKoordinatenVonAngesteltenSenke() const override;
  void aktuallisiereAnzahlDerFreienAngestellten() override;
  void schickeZuKoordinate(const CKoordinate & feld) override { setZiel(feld); }
  bool istAmWarten() const override { return istWartend(); }
  const std::string & getZustandsBeschreibung() const override;
  std::string getAngeklicktWerdenSoundName() const override { return std::string(); }
  void brecheAktionAb() override {}
  bool istBauarbeiter() override { return true; }

protected:
  void aendereZustandZuWarten() override {}
};

// The staff member's record, then the identity and a blank.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CBauarbeiter & bauarbeiter);
// The staff member's record and the builder's own part (the identity read raises its counter).
NORVELT_API std::istream & operator>>(std::istream & ein, CBauarbeiter & bauarbeiter);
// A builder in command texts: the identity text and one blank; "#0 " for none.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CBauarbeiter * const & bauarbeiter);
// Reads a builder identity (raising the counter): "#0" gives none; an identity of no living builder
// is logged, gives none and fails the stream, so that a command naming him is refused.
NORVELT_API std::istream & leseBauarbeiterVerweis(std::istream & ein, CBauarbeiter *& bauarbeiter);
