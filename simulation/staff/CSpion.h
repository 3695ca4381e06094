#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/factories/TRegistrierung.h"
#include "simulation/staff/CSpionID.h"
#include "simulation/staff/CAngestellter.h"

#include <iosfwd>
#include <string>

class CAngestellterTyp;
class IFabrik;
class IGebaeude;

// A spy: a staff member who carries out spy jobs against other players; its diving gear makes it
// immune to flooded tubes.
// Every live spy is in a class-wide registry under its own identity.
//
// Built so far: the spy's identity and registry, its making from a staff type and from its
// record, the record's identity, and everything of the staff member it is. Its states, jobs and its
// way to a staff sink come with its state machine; until then it waits wherever it is sent.
class NORVELT_API CSpion : public CAngestellter
{
public:
  explicit CSpion(const CAngestellterTyp & typ);
  // The staff member's record, then the spy's own.
  explicit CSpion(std::istream & ein);
  CSpion(const CSpion &) = delete;
  CSpion & operator=(const CSpion &) = delete;
  ~CSpion() override;

  const CSpionID & getSpionID() const { return mSpionID; }
  // Null when no live spy has that identity.
  static CSpion * getSpion(const CSpionID & id);
  static const TRegistrierung<CSpion> & getAlleSpion() { return alle(); }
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
  bool istSpion() override { return true; }

  void schreibeSpion(std::ostream & aus) const;
  void leseSpion(std::istream & ein);

protected:
  void aendereZustandZuWarten() override {}

private:
  bool istMobilImunGegenFluten() const override { return true; }
  static TRegistrierung<CSpion> & alle();
  static IFabrik *& fabrikZeiger();
  void meldeAnSpion();

  CSpionID mSpionID;
};

// The staff member's record, then the identity and a blank.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSpion & spion);
// The spy's own part after the staff member's record (the identity read raises its counter).
NORVELT_API std::istream & operator>>(std::istream & ein, CSpion & spion);
