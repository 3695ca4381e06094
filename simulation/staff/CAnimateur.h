#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/factories/TRegistrierung.h"
#include "simulation/staff/CAnimateurID.h"
#include "simulation/staff/CAngestellter.h"

#include <iosfwd>
#include <string>

class CAngestellterTyp;
class IFabrik;
class IGebaeude;

// An entertainer: a staff member who raises or lowers the needs of the guests on a field.
// Every live entertainer is in a class-wide registry under its own identity.
//
// Built so far: the entertainer's identity and registry, its making from a staff type and from its
// record, the record's identity, and everything of the staff member it is. Its states, jobs and its
// way to a staff sink come with its state machine; until then it waits wherever it is sent.
class NORVELT_API CAnimateur : public CAngestellter
{
public:
  explicit CAnimateur(const CAngestellterTyp & typ);
  // The staff member's record, then the entertainer's own.
  explicit CAnimateur(std::istream & ein);
  CAnimateur(const CAnimateur &) = delete;
  CAnimateur & operator=(const CAnimateur &) = delete;
  ~CAnimateur() override;

  const CAnimateurID & getAnimateurID() const { return mAnimateurID; }
  // Null when no live entertainer has that identity.
  static CAnimateur * getAnimateur(const CAnimateurID & id);
  static const TRegistrierung<CAnimateur> & getAlleAnimateur() { return alle(); }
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
  bool istAnimateur() override { return true; }

  void schreibeAnimateur(std::ostream & aus) const;
  void leseAnimateur(std::istream & ein);

protected:
  void aendereZustandZuWarten() override {}

private:
  static TRegistrierung<CAnimateur> & alle();
  static IFabrik *& fabrikZeiger();
  void meldeAnAnimateur();

  CAnimateurID mAnimateurID;
};

// The staff member's record, then the identity and a blank.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CAnimateur & animateur);
// The entertainer's own part after the staff member's record (the identity read raises its counter).
NORVELT_API std::istream & operator>>(std::istream & ein, CAnimateur & animateur);
