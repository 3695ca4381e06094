#pragma once

#include "foundation/CIntvector2D.h"
#include "foundation/CProzentWert.h"
#include "foundation/CText.h"
#include "foundation/TSpinButtonDatenTyp.h"
#include "simulation/NorveltAPI.h"

#include <string>

// The parameters of a landscape relief for a generated map: its form, the map size, the height, the
// share of land and a count whose meaning depends on the form. Each value is kept as the set-up
// screen's entry it was chosen from. Also knows which forms each setting kind allows.
class NORVELT_API CRelief
{
public:
  // "Atoll", 61 by 61, height 5, half land, count 3.
  CRelief();
  CRelief(const CRelief &) = default;
  const CRelief & operator=(const CRelief & anderer);
  virtual ~CRelief() = default;

  TSpinButtonDatenTyp<CText> getForm() const { return mForm; }
  TSpinButtonDatenTyp<CIntvector2D> getMapGroesse() const { return mMapGroesse; }
  TSpinButtonDatenTyp<int> getHoehe() const { return mHoehe; }
  TSpinButtonDatenTyp<CProzentWert> getLandMenge() const { return mLandMenge; }
  int getAnzahl() const { return mAnzahl; }

  void setForm(const TSpinButtonDatenTyp<CText> & form) { mForm = form; }
  void setMapGroesse(const TSpinButtonDatenTyp<CIntvector2D> & groesse) { mMapGroesse = groesse; }
  void setHoehe(TSpinButtonDatenTyp<int> & hoehe) { mHoehe = hoehe; }
  void setLandMenge(const TSpinButtonDatenTyp<CProzentWert> & landMenge) { mLandMenge = landMenge; }
  void setAnzahl(int anzahl) { mAnzahl = anzahl; }

  // Whether the setting kind ("StrandWelt", "SafariWelt", "TiefseeWelt") allows the form; names
  // compared exactly.
  bool istReliefInWeltErlaubt(const std::string & weltName, const std::string & form) const;
  // The label of the count the form lets the user set, or an empty text.
  std::string istAnzahlAnHoehenEinstellbar(const std::string & form) const;

private:
  TSpinButtonDatenTyp<CText> mForm;
  TSpinButtonDatenTyp<CIntvector2D> mMapGroesse;
  TSpinButtonDatenTyp<int> mHoehe;
  TSpinButtonDatenTyp<CProzentWert> mLandMenge;
  int mAnzahl;
};
