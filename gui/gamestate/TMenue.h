#pragma once

// The in-game menu that is open; at most one at a time. 1 to 8 are windows of the agent office,
// 9 to 12 the menus of the selected staff member.
enum TMenue
{
  MENUE_Kein = 0,
  MENUE_Tukan = 1,
  MENUE_UrlauberInfo = 2,
  MENUE_GebaeudeInfo = 3,
  MENUE_Architekt = 4,
  MENUE_AngestelltenUebersicht = 5,
  MENUE_Manager = 6,
  MENUE_Reiseleiter = 7,
  MENUE_Sieg = 8,
  MENUE_Bauarbeiter = 9,
  MENUE_Animateur = 10,
  MENUE_Berater = 11,
  MENUE_Spion = 12
};
