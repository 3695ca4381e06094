/*
 * Supplies the tree-specific part of an area command whose general course lies in
 * TBauarbeiterArtBefehl. The static functions all take the tree kind and answer for it: its price,
 * the fields that cost something, the change itself and the reason against one. Apart from the
 * price and the range test they pass the question on to the area, so this class keeps no data of
 * its own.
 */
#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/commands/TBauarbeiterFlaechenBefehl.h"

// Plants trees, palms or bushes on an area, or clears its vegetation (kind 0), for a builder.
// The builder does not walk: the change is there when the command runs.
class NORVELT_API CSimulationsBefehlBauarbeiterAendertBaeume
  : public TBauarbeiterArtBefehl<CSimulationsBefehlBauarbeiterAendertBaeume>
{
public:
  CSimulationsBefehlBauarbeiterAendertBaeume() = default;
  explicit CSimulationsBefehlBauarbeiterAendertBaeume(const CKlassenName & name) : TBauarbeiterArtBefehl(name) {}
  CSimulationsBefehlBauarbeiterAendertBaeume(CBauFlaeche & flaeche, unsigned char baumArt, CBauarbeiter * bauarbeiter)
    : TBauarbeiterArtBefehl(flaeche, baumArt, bauarbeiter)
  {}
  CSimulationsBefehlBauarbeiterAendertBaeume(const CSimulationsBefehlBauarbeiterAendertBaeume & anderer) = default;
  ~CSimulationsBefehlBauarbeiterAendertBaeume() override = default;

  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcSpielzug; }

  static int getPreisProFeld(unsigned char baumArt);
  // Counts fields, not money; getPreisProFeld gives the price of one field for the same kind.
  static int getAnzahlKostenpflichtig(const CBauFlaeche & flaeche, unsigned char baumArt)
  {
    return flaeche.getAnzahlFelderAufDenenDieBaumArtAenderungWasKostet(baumArt);
  }
  // Changes the area passed in, hence the non-const reference where the two queries beside it take
  // a const one.
  static void setzeArt(CBauFlaeche & flaeche, unsigned char baumArt) { flaeche.setBaumArt(baumArt); }
  static const char * warumKeineAenderung(const CBauFlaeche & flaeche, unsigned char baumArt)
  {
    return flaeche.warumKeineBaumArtAenderung(baumArt);
  }
  // Kind 0 passes, because clearing is a valid order; mcBA_Anzahl itself is the first value
  // refused.
  static bool istArt(unsigned int wert) { return wert < mcBA_Anzahl; }
  static constexpr const char * mcArtName = "Baumart";

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlBauarbeiterAendertBaeume mRegistriereDies;
};
