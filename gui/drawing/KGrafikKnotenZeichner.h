#pragma once

#include "foundation/KKonstanten.h"
#include "gui/framework/PavrinAPI.h"

// Constants mix-in of the mesh overlays; it holds nothing of its own.
class PAVRIN_API KGrafikKnotenZeichner : public KKonstanten
{
public:
  KGrafikKnotenZeichner() = default;
  ~KGrafikKnotenZeichner() override = default;
};
