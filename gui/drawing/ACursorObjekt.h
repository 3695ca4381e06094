#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "foundation/CFloatVektor3D.h"
#include "gui/drawing/ASpielAnsichtsObjekt.h"
#include "gui/framework/PavrinAPI.h"

#include <memory>

class AKnotenRechteck;
class CSpielAnsichtsCursor;
class IKoordinateMitHoehe;

// Base of everything in the game view that follows the cursor description: the tool cursors, the
// field darkening and the road previews. It keeps the description in force (the game view replaces
// it through its change event) and places cursor pictures over their field, lifted towards the
// camera so that the terrain never hides them. The global flag "CursorAusblenden" hides the pictures
// drawn through zeigeWennErlaubt and nothing else: checks and tooltips go on.
//
// Without a game view (window-less tests) there is no description: getCursor gives null.
class PAVRIN_API ACursorObjekt : public ASpielAnsichtsObjekt
{
public:
  ACursorObjekt(const ACursorObjekt &) = delete;
  ACursorObjekt & operator=(const ACursorObjekt &) = delete;
  ~ACursorObjekt() override;

  // The lists of cursor objects follow the cursor, not the visible section.
  void berechneMapAusschnittNeu() override {}

  void wennCursorGeaendert(const CSpielAnsichtsCursor * cursor) { mpCursor = cursor; }
  const CSpielAnsichtsCursor * getCursor() const { return mpCursor; }

  // Scene position of a cursor picture for a field and its height: x = column · 75,
  // y = row · 75 + C · V, z = height · R + C (C the cursor height, V the camera's shift per height,
  // R one height step), so that under the parallel projection it stays over its field.
  static CFloatVektor3D berechnePosition(const IKoordinateMitHoehe & position);

protected:
  ACursorObjekt();

  void setzeWeltTransformation(const IKoordinateMitHoehe & position) const;
  // Texture stage 0 := the picture's current texture.
  void setzeTextur(AKnotenRechteck & bild) const;
  // Places and draws the picture unless "CursorAusblenden" is set or the pointer stands over a view
  // above the map; true when it was drawn.
  bool zeigeWennErlaubt(const AKnotenRechteck & bild, const IKoordinateMitHoehe & position) const;

private:
  std::unique_ptr<CEreignisBehandler1<ACursorObjekt, const CSpielAnsichtsCursor *>> mpCursorBehandler;
  const CSpielAnsichtsCursor * mpCursor = nullptr; // not owned; the game view's
};
