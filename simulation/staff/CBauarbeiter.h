#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/factories/TRegistrierung.h"
#include "simulation/staff/CBauarbeiterID.h"
#include "simulation/staff/CAngestellter.h"

#include <iosfwd>
#include <string>

class CAngestellterTyp;
class IFabrik;
class IGebaeude;

// A builder: a staff member who builds and demolishes buildings and changes the land.
// Every live builder is in a class-wide registry under its own identity.
//
// Built so far: the builder's identity and registry, its making from a staff type and from its
// record, the record's identity, and everything of the staff member it is. Its states, jobs and its
// way to a staff sink come with its state machine; until then it waits wherever it is sent.
class NORVELT_API CBauarbeiter : public CAngestellter
{
public:
  explicit CBauarbeiter(const CAngestellterTyp & typ);
  // The staff member's record, then the builder's own.
  explicit CBauarbeiter(std::istream & ein);
  CBauarbeiter(const CBauarbeiter &) = delete;
  CBauarbeiter & operator=(const CBauarbeiter &) = delete;
  ~CBauarbeiter() override;

  const CBauarbeiterID & getBauarbeiterID() const { return mBauarbeiterID; }
  // Null when no live builder has that identity.
  static CBauarbeiter * getBauarbeiter(const CBauarbeiterID & id);
  static const TRegistrierung<CBauarbeiter> & getAlleBauarbeiter() { return alle(); }
  static void setFabrik(IFabrik * fabrik) { fabrikZeiger() = fabrik; }
  static IFabrik & getFabrik() { return *fabrikZeiger(); }

  const CWegeKnoten * getAngestelltenSenkeWegeKnoten() override { return nullptr; }
  CKoordinate getKoordinatenVonAngesteltenSenke() const override { return CKoordinate(); }
  void aktuallisiereAnzahlDerFreienAngestellten() override {}
  void schickeZuKoordinate(const CKoordinate & feld) override { setZiel(feld); }
  bool istAmWarten() const override { return istWartend(); }
  const std::string & getZustandsBeschreibung() const override;
  std::string getAngeklicktWerdenSoundName() const override { return std::string(); }
  void brecheAktionAb() override {}
  bool istBauarbeiter() override { return true; }

  void schreibeBauarbeiter(std::ostream & aus) const;
  void leseBauarbeiter(std::istream & ein);

protected:
  void aendereZustandZuWarten() override {}

private:
  static TRegistrierung<CBauarbeiter> & alle();
  static IFabrik *& fabrikZeiger();
  void meldeAnBauarbeiter();

  CBauarbeiterID mBauarbeiterID;
};

// A builder in command texts: the identity text and one blank; "#0 " for none.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CBauarbeiter * const & bauarbeiter);
// Reads a builder identity (raising the counter): "#0" gives none; an identity of no living builder
// is logged, gives none and fails the stream, so that a command naming him is refused.
NORVELT_API std::istream & leseBauarbeiterVerweis(std::istream & ein, CBauarbeiter *& bauarbeiter);
// The staff member's record, then the identity and a blank.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CBauarbeiter & bauarbeiter);
// The builder's own part after the staff member's record (the identity read raises its counter).
NORVELT_API std::istream & operator>>(std::istream & ein, CBauarbeiter & bauarbeiter);
