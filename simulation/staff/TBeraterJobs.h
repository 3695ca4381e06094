#pragma once

// The jobs of an advisor, saved as their number. A building marks the one under way in it.
enum TBeraterJobs : int
{
  Stilllegung = 0,
  StilllegungAufheben = 1,
  PreisHeben = 2,
  PreisSenken = 3,
  WerbungAllgemein = 4,
  WerbungSzene = 5,
  WerbungKultur = 6,
  WerbungFamilie = 7,
  WerbungFitness = 8,
  KeinBeraterJob = 9, // a new building
};
