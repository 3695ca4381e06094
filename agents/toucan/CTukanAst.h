#pragma once

#include "agents/TessmarAPI.h"
#include "gui/framework/views/CSkalierteGrafikView.h"

#include <cstdint>
#include <string>

// The toucan's branch on the in-game surface: a scaled picture whose fully transparent pixels let
// the mouse through to the views beneath, while its visible children (the time display) stay
// clickable. Any alpha above 0 counts as opaque. It has no input handling of its own.
class TESSMAR_API CTukanAst : public CSkalierteGrafikView
{
public:
  // The size argument is not used: the picture is scaled to the rectangle.
  CTukanAst(const CRechteck & rechteck, const CIntvector2D & groesse, const std::string & datei, std::uint32_t farbe,
            bool maske);
  ~CTukanAst() override;

  bool anDieserStelleDurchsichtig(const CIntvector2D & stelle) override;
};
