#pragma once

// The needs that buildings serve and guests feel; 5 stands for no need (hotels, the airport, the
// information office, the national-park tower).
enum TBeduerfnisTypen : int
{
  BT_Hunger = 0,
  BT_Sport = 1,
  BT_Erholung = 2,
  BT_Spass = 3,
  BT_Abenteuer = 4,
  BT_KeinBeduerfnis = 5,
};
