/*
 * Sets the default relief values, copies them member by member and answers two questions from
 * fixed lists of names. The two queries read no stored member, so their results depend on the
 * arguments alone.
 */
#include "simulation/map/CRelief.h"

#include <utility>

CRelief::CRelief()
  : mForm(CWText(), CText("Atoll")), mMapGroesse(CWText(), CIntvector2D(61, 61)), mHoehe(CWText(), 5),
    mLandMenge(CWText(), CProzentWert(50)), mAnzahl(3)
{
}

const CRelief & CRelief::operator=(const CRelief & anderer)
{
  // A new member has to be added here by hand, while the defaulted copy constructor picks it up by
  // itself.
  mForm = anderer.mForm;
  mMapGroesse = anderer.mMapGroesse;
  mHoehe = anderer.mHoehe;
  mLandMenge = anderer.mLandMenge;
  mAnzahl = anderer.mAnzahl;
  return *this;
}

bool CRelief::istReliefInWeltErlaubt(const std::string & weltName, const std::string & form) const
{
  if (weltName == "StrandWelt")
    return form == "Insel" || form == "Atoll" || form == "Vulkaninsel";
  if (weltName == "SafariWelt")
    return form == "Savanne";
  if (weltName == "TiefseeWelt")
    return form == "Riff" || form == "Riffansammlung";
  return false;
}

std::string CRelief::istAnzahlAnHoehenEinstellbar(const std::string & form) const
{
  static const std::pair<const char *, const char *> ckBeschriftungen[] = {
    {"Gebirge", "Anzahl Gipfel"}, {"Inselgruppe", "Anzahl Inseln"}, {"Riffansammlung", "Anzahl Riffe"}};
  // "Gebirge" gives "Anzahl Gipfel"; "Atoll" matches no entry and falls through to the empty text.
  for (const auto & [name, beschriftung] : ckBeschriftungen)
    if (form == name)
      return beschriftung;
  return "";
}
