#pragma once

#include "gui/drawing/ACursorObjekt.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ASimulationsParameterKlient.h"

#include "foundation/CKoordinate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class CGebaeudeCursor;
class CGebaeudeTyp;

// The cursor while a building is placed: the type's base picture at the build area, white and half
// transparent where the selected builder could build it, red where not. Every frame it makes the
// build command for the area (never sent) and asks whether it could be carried out; the reason of a
// failed check becomes the tooltip. Without a selected builder there is nothing to check: the
// picture is red and no command is made. An information office that could be built where it would
// start conflicts with other players' offices says so instead: how many fields would be darkened as
// conflict fields and the surcharge its upkeep would carry each day.
class PAVRIN_API CGebaeudeBauenCursor : public ACursorObjekt,
                                        public ALokalerSpielerKlient,
                                        public ASimulationsParameterKlient
{
public:
  static constexpr std::uint32_t mcFarbeMoeglich = 0x80FFFFFF;
  static constexpr std::uint32_t mcFarbeUnmoeglich = 0x90FF0000;

  // The type must not be the null building type (the cursor chooser never makes one for it).
  explicit CGebaeudeBauenCursor(const CGebaeudeTyp & typ);
  ~CGebaeudeBauenCursor() override;

  void berechneNeu() override {}
  void malen() override;

  // The tint of the last malen.
  std::uint32_t getFarbe() const { return mFarbe; }
  const CGebaeudeTyp & getGebaeudeTyp() const { return *mpGebaeudeTyp; }
  CGebaeudeCursor * getGebaeudeCursor() const { return mpGebaeudeCursor.get(); }
  // The warning for an information office of the local player at the field; empty when it starts
  // no conflict or the type is no office.
  std::string getKonfliktWarnung(const CKoordinate & feld);

private:
  // The office's conflicts are worked out once per field the cursor stands on.
  std::optional<CKoordinate> mWarnungsFeld;
  std::string mWarnung;
  std::unique_ptr<CGebaeudeCursor> mpGebaeudeCursor;
  const CGebaeudeTyp * mpGebaeudeTyp; // not owned; the type the picture was made for
  std::uint32_t mFarbe = mcFarbeUnmoeglich;
};
