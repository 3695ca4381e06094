#pragma once

#include "gui/framework/views/CTextFeld.h"

#include <cstdint>
#include <string>

class CRechteck;

// The caption beside or under a button: one centred line whose size follows the field's height
// between 9 and 16, and whose field is then exactly that one line high.
class PAVRIN_API CKnopfUnterschrift : public CTextFeld
{
public:
  CKnopfUnterschrift(CRechteck & rechteck, std::uint32_t textFarbe, std::uint32_t hintergrundFarbe,
                     const std::wstring & text);
  ~CKnopfUnterschrift() override;
};
