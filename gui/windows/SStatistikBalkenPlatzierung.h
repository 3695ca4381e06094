#pragma once

#include "foundation/CFloatRechteck.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/menus/AStatistikBalken.h"
#include "gui/framework/menus/AStatistikBalkenGruppe.h"

// Where the three bars of a statistics group stand, in percent of the group: left edges 8, 39 and 70,
// each 22 wide and as high as the group. Both group kinds place their bars alike.
struct SStatistikBalkenPlatzierung
{
  static constexpr float mcLinks[3] = {8.0f, 39.0f, 70.0f};
  static constexpr float mcBreite = 22.0f;

  // Makes the three bars of the kind for the group's size and adds them as its children, left first.
  template <class TBalken>
  static void erstelle(AStatistikBalkenGruppe & gruppe, AStatistikBalken *& balken1, AStatistikBalken *& balken2,
                       AStatistikBalken *& balken3)
  {
    const CIntvector2D groesse = gruppe.getGroesse();
    AStatistikBalken ** ziele[3] = {&balken1, &balken2, &balken3};
    for (int i = 0; i < 3; ++i)
      *ziele[i] = new TBalken(CViewRechteck(CFloatRechteck(mcLinks[i], 0.0f, mcBreite, 100.0f), groesse));
    for (AStatistikBalken ** ziel : ziele)
      gruppe.fuegeZu(*ziel);
  }
};
