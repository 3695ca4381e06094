#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/guests/TAnsprueche.h"
#include "simulation/guests/TBeduerfnisse.h"
#include "simulation/mobiles/CAussehen.h"
#include "simulation/mobiles/CMobilTyp.h"

#include <cstdint>
#include <iosfwd>
#include <string>

// The prototype the guest factory makes guests from: on top of the moving-object type (look,
// speed, rail costs) what a new guest starts with: money, five basic needs, four basic demands,
// comfort class and the look of its car. A guest type is named after its walking look, and the
// rest of the game (pool, meta types, sources, saves) knows guest types by that name.
class NORVELT_API CUrlauberTyp : public CMobilTyp, public ASimulationsKlientIntern
{
public:
  // The default prototype: "generische Gruppe", needs 50, start money 100, comfort class 1, and
  // the staff's connection rails at buildings forbidden.
  CUrlauberTyp();
  // The defaults without name and rail cost, then the text form.
  explicit CUrlauberTyp(std::istream & ein);
  CUrlauberTyp(const CUrlauberTyp &) = default;
  CUrlauberTyp & operator=(const CUrlauberTyp &) = default;
  ~CUrlauberTyp() override = default;

  const std::string & getZugangsArt() const override { return getZugangsArtStatic(); }
  static const std::string & getZugangsArtStatic();

  int getStartGeld() const { return mStartGeld; }
  void setStartGeld(int startGeld) { mStartGeld = startGeld; }
  const TBeduerfnisse<float> & getGrundBeduerfnisse() const { return mGrundBeduerfnisse; }
  void setGrundBeduerfnisse(const TBeduerfnisse<float> & beduerfnisse) { mGrundBeduerfnisse = beduerfnisse; }
  const TAnsprueche<int> & getGrundAnsprueche() const { return mGrundAnsprueche; }
  void setGrundAnsprueche(const TAnsprueche<int> & ansprueche) { mGrundAnsprueche = ansprueche; }
  int getKomfortKlasse() const { return mKomfortKlasse; }
  void setKomfortKlasse(int komfortKlasse) { mKomfortKlasse = komfortKlasse; }
  const CAussehen & getKfzAussehen() const { return mKfzAussehen; }

  // The first guest type of the guest factory whose walking look has that name; the last type of the
  // factory when none has. Without a factory or without any type: the null guest type (the default
  // prototype), logged.
  static const CUrlauberTyp & getUrlauberTypMitAussehen(const CAussehen & aussehen);
  // Whether the guest factory has a type of that look.
  static bool gibtEsUrlauberTypMitAussehen(const std::string & aussehen);
  static const CUrlauberTyp & getNullUrlauberTyp();

private:
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CUrlauberTyp & typ);

  // Needs 50 within 0 and 100, start money 100, comfort class 1.
  void setzeVorgaben();

  std::int32_t mStartGeld = 100;
  TBeduerfnisse<float> mGrundBeduerfnisse;
  TAnsprueche<int> mGrundAnsprueche;
  std::int32_t mKomfortKlasse = 1;
  CAussehen mKfzAussehen;
};

// The moving-object type's form, then "{ 2 2 1 2  } { 3 1 4 3 1 } $150 3 Kombi ". The delimiters are
// not checked; a failed read leaves the stream failed for the caller, and the guest part of the
// type as it was.
NORVELT_API std::istream & operator>>(std::istream & ein, CUrlauberTyp & typ);
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CUrlauberTyp & typ);
// A reference by walking look: the look's name and one blank; reading resolves it as
// getUrlauberTypMitAussehen does.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CUrlauberTyp * typ);
NORVELT_API std::istream & operator>>(std::istream & ein, const CUrlauberTyp *& typ);
