#pragma once

#include "foundation/CEreignis2.h"
#include "gui/framework/PavrinAPI.h"
#include "gui/gamestate/TSpielansichtsModus.h"

class CGebaeudeTyp;

// The tool mode of the game view together with the building type that the building mode places.
// Every change is published twice: as a pair of modes, and as a pair of states (a snapshot of the
// previous state, then this object). It also answers the mode listener's two questions: darken the
// fields the local player may not build on, and show the field grid. Lives inside the game state.
class PAVRIN_API CSpielMenueModus
{
public:
  using TEreignisAenderung = CEreignis2<const CSpielMenueModus *, const CSpielMenueModus *>;
  using TEreignisModus = CEreignis2<TSpielansichtsModus, TSpielansichtsModus>;

  CSpielMenueModus();
  // Copies mode and type; the copy's events start empty, subscribers are never copied.
  CSpielMenueModus(const CSpielMenueModus & anderer);
  CSpielMenueModus & operator=(const CSpielMenueModus &) = delete;
  virtual ~CSpielMenueModus() = default;

  // Stores both as given (the null type's object stays as it is here); fires the mode event and
  // then the change event when mode or type changed. The snapshot handed to the change event dies
  // on return. Returns the mode just set.
  TSpielansichtsModus setSpielAnsichtsModus(TSpielansichtsModus modus, const CGebaeudeTyp * typ);
  TSpielansichtsModus getSpielAnsichtsModus() const { return mModus; }
  const TSpielansichtsModus * getmpSpielAnsichtsModus() const { return &mModus; }
  // The null building type when none is chosen.
  const CGebaeudeTyp & getAktuellerGebaeudeTyp() const;
  // The null type is stored as none; fires nothing and leaves the mode alone.
  void setAktuellerGebaeudeTyp(const CGebaeudeTyp * typ);
  TEreignisAenderung & getEreignisAenderung() { return mEreignisAenderung; }

  bool sollAbgedunkeltWerden() const;
  bool sollRasterGezeigtWerden() const;

  TEreignisModus mEreignisAenderungSpielAnsichtsModus; // (previous mode, new mode)

private:
  bool operator!=(const CSpielMenueModus & anderer) const;

  const CGebaeudeTyp * mpGebaeudeTyp = nullptr; // not owned; null for none
  TSpielansichtsModus mModus = SAM_KeinModus;
  TEreignisAenderung mEreignisAenderung;
};
