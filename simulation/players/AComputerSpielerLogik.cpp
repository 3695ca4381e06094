/*
 * Both pauses go through the computer player's setzePause, differing only in the count of 1 or 10;
 * a null computer player or employee makes them do nothing.
 */
#include "simulation/players/AComputerSpielerLogik.h"

#include "simulation/players/CComputerSpieler.h"

void AComputerSpielerLogik::setzeAngestelltenPause(CAngestellter * angestellter)
{
  if (mpComputerSpieler != nullptr && angestellter != nullptr)
    mpComputerSpieler->setzePause(*angestellter, 1);
}

void AComputerSpielerLogik::setzeLangeAngestelltenPause(CAngestellter * angestellter)
{
  if (mpComputerSpieler != nullptr && angestellter != nullptr)
    mpComputerSpieler->setzePause(*angestellter, 10);
}
