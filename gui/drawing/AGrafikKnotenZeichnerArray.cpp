/*
 * Fixes the order in which derived drawers empty, prepare and fill their index lists, whole map
 * before visible section.
 */
#include "gui/drawing/AGrafikKnotenZeichnerArray.h"

void AGrafikKnotenZeichnerArray::berechneMapAusschnittNeu()
{
  leereTeilListen();
  initialisiereTeilListen();
  berechneTeilListen();
}

void AGrafikKnotenZeichnerArray::berechneNeu()
{
  leereGesamtListen();
  initialisiereGesamtListen();
  berechneGesamtListen();
  leereTeilListen();
  initialisiereTeilListen();
  berechneTeilListen();
}
