#pragma once

// A building's price level: the entrance price is the type's price for it.
enum TPreisniveau : int
{
  PN_Niedrig = 0,
  PN_Mittel = 1, // where every building starts
  PN_Hoch = 2,
};
