#include "gui/drawing/CGrafikKnotenArray.h"

void CGrafikKnotenArray::berechneKnoten()
{
  mpArray.reset();
  bestimmeAnzahlKnoten();
  if (mAnzahlKnoten > 0)
    mpArray = std::make_unique<SKnotenDaten[]>(mAnzahlKnoten);
  fuelleArray();
}

void CGrafikKnotenArray::setTexturKoordinaten(unsigned int index, float u, float v)
{
  if (index >= mAnzahlKnoten)
    return;
  mpArray[index].tu = u;
  mpArray[index].tv = v;
}
