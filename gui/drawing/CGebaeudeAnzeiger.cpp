/*
 * Ties each indicator to its animation file and builds the price level indicators, keyed by level.
 */
#include "gui/drawing/CGebaeudeAnzeiger.h"

#include "gui/drawing/CAnimierterRechteck.h"

CGebaeudeAnzeiger::CGebaeudeAnzeiger(const CDateiName & animationsDatei)
  : mpAnimiertesObjekt(std::make_unique<CAnimierterRechteck>(animationsDatei))
{
}

// Defaulted here, where CAnimierterRechteck is complete, because the unique_ptr needs the full
// type to delete it.
CGebaeudeAnzeiger::~CGebaeudeAnzeiger() = default;

CPreisNiveauAnzeiger::CPreisNiveauAnzeiger()
{
  mAnzeiger.emplace(0, std::make_unique<CGebaeudeAnzeiger>(
                         CDateiName(std::string("grafik/gebaeude/AnzeigerPreisNiveau_niedrig.txt"))));
  mAnzeiger.emplace(2, std::make_unique<CGebaeudeAnzeiger>(
                         CDateiName(std::string("grafik/gebaeude/AnzeigerPreisNiveau_hoch.txt"))));
}
