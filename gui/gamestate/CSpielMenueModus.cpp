/*
 * Holds the current tool mode and its building type and tells subscribers when the pair changes. A
 * change goes through setSpielAnsichtsModus, which compares a snapshot with the new state and
 * fires both events only on a difference; the two query methods derive the overlays from the mode
 * alone, apart from one global flag.
 */
#include "gui/gamestate/CSpielMenueModus.h"

#include "foundation/CHelfer.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/CNullGebaeudeTyp.h"

// Mode and type already have these values from their initialisers, so no event fires here.
CSpielMenueModus::CSpielMenueModus() { setSpielAnsichtsModus(SAM_KeinModus, nullptr); }

CSpielMenueModus::CSpielMenueModus(const CSpielMenueModus & anderer)
  : mpGebaeudeTyp(anderer.mpGebaeudeTyp), mModus(anderer.mModus)
{
}

TSpielansichtsModus CSpielMenueModus::setSpielAnsichtsModus(TSpielansichtsModus modus, const CGebaeudeTyp * typ)
{
  const TSpielansichtsModus alt = mModus;
  // Taken before the assignments, as it serves both for the comparison and as the previous state
  // for subscribers. Both fields are written before the first event, so a subscriber that reads
  // this object sees the new pair.
  const CSpielMenueModus vorher(*this);
  mModus = modus;
  mpGebaeudeTyp = typ;
  if (vorher != *this)
  {
    mEreignisAenderungSpielAnsichtsModus.feuern(alt, modus);
    mEreignisAenderung.feuern(&vorher, this);
  }
  return mModus;
}

const CGebaeudeTyp & CSpielMenueModus::getAktuellerGebaeudeTyp() const
{
  if (mpGebaeudeTyp == nullptr)
    return CNullGebaeudeTyp::getExemplar();
  return *mpGebaeudeTyp;
}

void CSpielMenueModus::setAktuellerGebaeudeTyp(const CGebaeudeTyp * typ)
{
  mpGebaeudeTyp = (typ == nullptr || typ->istNullGebaeudeTyp()) ? nullptr : typ;
}

bool CSpielMenueModus::sollAbgedunkeltWerden() const
{
  switch (mModus)
  {
    case SAM_GebaeudeBauen:
    case SAM_FusswegBauen:
    case SAM_StrasseBauen:
      return true;
    default:
      break;
  }
  // With the flag set only the three building tools above darken: SAM_Abreissen then gives false,
  // SAM_StrasseBauen still true.
  if (istGlobalesFlagGesetzt("Editieren"))
    return false;
  switch (mModus)
  {
    case SAM_UntergrundZuGras:
    case SAM_UntergrundZuErde:
    case SAM_UntergrundZuStrand:
    case SAM_LandHeben:
    case SAM_LandSenken:
    case SAM_BaumPflanzen:
    case SAM_PalmePflanzen:
    case SAM_BaumEntfernen:
    case SAM_Abreissen:
      return true;
    default:
      return false;
  }
}

bool CSpielMenueModus::sollRasterGezeigtWerden() const
{
  switch (mModus)
  {
    case SAM_GebaeudeBauen:
    case SAM_FusswegBauen:
    case SAM_StrasseBauen:
    case SAM_LandHeben:
    case SAM_LandSenken:
      return true;
    default:
      // Relies on the order of the enumerators: a mode inserted between these two gets the grid as
      // well.
      return mModus >= SAM_UntergrundZuGras && mModus <= SAM_BaumEntfernen;
  }
}

bool CSpielMenueModus::operator!=(const CSpielMenueModus & anderer) const
{
  // Types are compared by address, so null and the null type's object count as different.
  return mModus != anderer.mModus || mpGebaeudeTyp != anderer.mpGebaeudeTyp;
}
