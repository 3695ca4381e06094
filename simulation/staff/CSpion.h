#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/staff/CSpionID.h"
#include "simulation/staff/TAngestellterArt.h"

#include <iosfwd>
#include <string>

class CAngestellterTyp;
class IGebaeude;

// A spy: a staff member who carries out spy jobs against other players; its diving gear makes it
// immune to flooded tubes.
//
// Built so far: its identity, registry and record (shared with the other kinds), its pool and
// everything of the staff member it is. Its states and jobs come with its state machine; until then
// it waits wherever it is sent.
class NORVELT_API CSpion : public TAngestellterArt<CSpion, CSpionID>
{
public:
  explicit CSpion(const CAngestellterTyp & typ);
  // The staff member's record, then the spy's own; joins its employer's pool.
  explicit CSpion(std::istream & ein);
  CSpion(const CSpion &) = delete;
  CSpion & operator=(const CSpion &) = delete;
  ~CSpion() override;

  const CSpionID & getSpionID() const { return getArtID(); }
  // Null when no live spy has that identity.
  static CSpion * getSpion(const CSpionID & id) { return finde(id); }
  static const TRegistrierung<CSpion> & getAlleSpion() { return getAlle(); }

  const CWegeKnoten * getAngestelltenSenkeWegeKnoten() override;
  CKoordinate getKoordinatenVonAngesteltenSenke() const override;
  void aktuallisiereAnzahlDerFreienAngestellten() override;
  void schickeZuKoordinate(const CKoordinate & feld) override { setZiel(feld); }
  bool istAmWarten() const override { return istWartend(); }
  const std::string & getZustandsBeschreibung() const override;
  std::string getAngeklicktWerdenSoundName() const override { return std::string(); }
  void brecheAktionAb() override {}
  bool istSpion() override { return true; }

protected:
  void aendereZustandZuWarten() override {}

private:
  bool istMobilImunGegenFluten() const override { return true; }
};

// The staff member's record, then the identity and a blank.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSpion & spion);
// The staff member's record and the spy's own part (the identity read raises its counter).
NORVELT_API std::istream & operator>>(std::istream & ein, CSpion & spion);
