/*
 * Fills in the ground-specific half of an area command whose common half sits in the base
 * template. The class passes itself as template argument, so its static functions can be reached
 * at compile time without virtual calls. They forward to the area, which counts the fields that
 * cost something, names a reason against the change and sets the ground; the price per field
 * depends on the kind alone.
 */
#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/commands/TBauarbeiterFlaechenBefehl.h"

// Changes the ground of an area (earth, beach, grass, sea, upper beach, rock), for a builder.
// The builder does not walk: the change is there when the command runs.
class NORVELT_API CSimulationsBefehlBauarbeiterAendertUntergrund
  : public TBauarbeiterArtBefehl<CSimulationsBefehlBauarbeiterAendertUntergrund>
{
public:
  CSimulationsBefehlBauarbeiterAendertUntergrund() = default;
  explicit CSimulationsBefehlBauarbeiterAendertUntergrund(const CKlassenName & name) : TBauarbeiterArtBefehl(name) {}
  CSimulationsBefehlBauarbeiterAendertUntergrund(CBauFlaeche & flaeche, unsigned char untergrund,
                                                 CBauarbeiter * bauarbeiter)
    : TBauarbeiterArtBefehl(flaeche, untergrund, bauarbeiter)
  {}
  CSimulationsBefehlBauarbeiterAendertUntergrund(
    const CSimulationsBefehlBauarbeiterAendertUntergrund & anderer) = default;
  ~CSimulationsBefehlBauarbeiterAendertUntergrund() override = default;

  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcSpielzug; }

  static int getPreisProFeld(unsigned char untergrund);
  static int getAnzahlKostenpflichtig(const CBauFlaeche & flaeche, unsigned char untergrund)
  {
    return flaeche.getAnzahlFelderAufDenenDieUntergrundAenderungWasKostet(untergrund);
  }
  static void setzeArt(CBauFlaeche & flaeche, unsigned char untergrund) { flaeche.setUntergrund(untergrund); }
  static const char * warumKeineAenderung(const CBauFlaeche & flaeche, unsigned char untergrund)
  {
    return flaeche.warumKeineUntergrundAenderung(untergrund);
  }
  // Takes the wider unsigned int so that a number is judged before it is cut to a byte: 256 fails
  // here, while as an unsigned char it would be 0 and pass.
  static bool istArt(unsigned int wert) { return wert < mcUA_Anzahl; }
  static constexpr const char * mcArtName = "Untergrund";

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlBauarbeiterAendertUntergrund mRegistriereDies;
};
