/*
 * Capacity is computed on each call from the wrapped layer, so two nested layers would turn 40
 * into 160.
 */
#include "simulation/buildings/CGebaeudeDoppelteKapazitaetDekorierer.h"

const std::string CGebaeudeDoppelteKapazitaetDekorierer::mAddOnName("DoppelteKapazitaet");
// Must stay defined after the name, which its constructor uses: statics here initialise in
// definition order.
const CGebaeudeDoppelteKapazitaetDekorierer CGebaeudeDoppelteKapazitaetDekorierer::mRegistriereDies;

CGebaeudeDoppelteKapazitaetDekorierer::CGebaeudeDoppelteKapazitaetDekorierer() : AGebaeudeDekorierer(mAddOnName) {}

int CGebaeudeDoppelteKapazitaetDekorierer::getKapazitaet() const
{
  return getDekorierteKomponente()->getKapazitaet() * 2;
}
