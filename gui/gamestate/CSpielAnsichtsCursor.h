#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CKoordinate.h"
#include "gui/framework/PavrinAPI.h"

#include <memory>

class CBauFlaeche;

// What the game view's current tool covers: the build area under the mouse or under the dragged
// rectangle, and whether a tool is active. The game view owns it and its cursor functions write it;
// the cursor objects and the field darkening follow its change event. It does not draw anything.
class PAVRIN_API CSpielAnsichtsCursor
{
public:
  using TVerbindung = CEreignisVerbindung1<const CSpielAnsichtsCursor *>;

  CSpielAnsichtsCursor();
  CSpielAnsichtsCursor(const CSpielAnsichtsCursor &) = delete;
  CSpielAnsichtsCursor & operator=(const CSpielAnsichtsCursor &) = delete;
  virtual ~CSpielAnsichtsCursor();

  // Keeps a copy and fires on every call, also when the area is the same as before.
  void setzeBauFlaeche(const CBauFlaeche & flaeche);
  // Fires only when the value changes.
  void setzeAktiv(bool aktiv);
  bool istAktiv() const { return mAktiv; }
  // The pointer stands over a view above the map (a window, the minimap): what the tool would do
  // under it is hidden there, its pictures are not drawn until the pointer is back on the map.
  void setzeVerdeckt(bool verdeckt) { mVerdeckt = verdeckt; }
  bool istVerdeckt() const { return mVerdeckt; }
  // Null before the first setzeBauFlaeche; valid until the next one: listeners copy what they keep.
  const CBauFlaeche * getBauFlaeche() const { return mpBauFlaeche.get(); }

  void anmeldenAnAenderung(TVerbindung * verbindung) { mAenderung.anmelden(verbindung); }
  void abmeldenVonAenderung(TVerbindung * verbindung) { mAenderung.abmelden(verbindung); }

  // Start and end field of a road drag; written by the road cursor function right after its
  // setzeBauFlaeche, without an event of their own, so its listeners still see the old ones.
  CKoordinate mAnfangsFeld{-1000, -1000};
  CKoordinate mEndFeld{-1000, -1000};

private:
  std::unique_ptr<CBauFlaeche> mpBauFlaeche;
  bool mAktiv = false;
  bool mVerdeckt = false;
  CEreignis1<const CSpielAnsichtsCursor *> mAenderung;
};
