#pragma once

// What a spy is doing at a building, as the building marks it; saved as its number.
enum TSpionJobs : int
{
  SJ_Ausspionieren = 0,
  SJ_Verschrecken = 1,
  SJ_SabotageBeheben = 2,
  SJ_KeinSpionJob = 3, // a new building
};
