#include "gui/drawing/AAufstellerZeichner.h"

void AAufstellerZeichner::berechneMapAusschnittNeu()
{
  leereTeilListen();
  initialisiereTeilListen();
  berechneTeilListen();
}

void AAufstellerZeichner::berechneNeu()
{
  leereGesamtListen();
  berechneGesamtListen();
  leereTeilListen();
  initialisiereTeilListen();
  berechneTeilListen();
}
