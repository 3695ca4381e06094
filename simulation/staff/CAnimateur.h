#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/staff/CAnimateurID.h"
#include "simulation/staff/TAngestellterArt.h"

#include <iosfwd>
#include <string>

class CAngestellterTyp;
class IGebaeude;

// An entertainer: a staff member who raises or lowers the needs of the guests on a field.
//
// Built so far: its identity, registry and record (shared with the other kinds), its pool and
// everything of the staff member it is. Its states and jobs come with its state machine; until then
// it waits wherever it is sent.
class NORVELT_API CAnimateur : public TAngestellterArt<CAnimateur, CAnimateurID>
{
public:
  explicit CAnimateur(const CAngestellterTyp & typ);
  // The staff member's record, then the entertainer's own; joins its employer's pool.
  explicit CAnimateur(std::istream & ein);
  CAnimateur(const CAnimateur &) = delete;
  CAnimateur & operator=(const CAnimateur &) = delete;
  ~CAnimateur() override;

  const CAnimateurID & getAnimateurID() const { return getArtID(); }
  // Null when no live entertainer has that identity.
  static CAnimateur * getAnimateur(const CAnimateurID & id) { return finde(id); }
  static const TRegistrierung<CAnimateur> & getAlleAnimateur() { return getAlle(); }

  const CWegeKnoten * getAngestelltenSenkeWegeKnoten() override;
  CKoordinate getKoordinatenVonAngesteltenSenke() const override;
  void aktuallisiereAnzahlDerFreienAngestellten() override;
  void schickeZuKoordinate(const CKoordinate & feld) override { setZiel(feld); }
  bool istAmWarten() const override { return istWartend(); }
  const std::string & getZustandsBeschreibung() const override;
  std::string getAngeklicktWerdenSoundName() const override { return std::string(); }
  void brecheAktionAb() override {}
  bool istAnimateur() override { return true; }

protected:
  void aendereZustandZuWarten() override {}
};

// The staff member's record, then the identity and a blank.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CAnimateur & animateur);
// The staff member's record and the entertainer's own part (the identity read raises its counter).
NORVELT_API std::istream & operator>>(std::istream & ein, CAnimateur & animateur);
