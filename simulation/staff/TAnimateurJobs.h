#pragma once

// The jobs of an entertainer, saved as their number: 1 to 5 raise, 6 to 10 lower one guest need,
// in the need order Hunger, Sport, Erholung, Spass, Abenteuer. Any other value is no job.
enum TAnimateurJobs : int
{
  KeinAnimateurJob = 0,
  HungerHeben = 1,
  SportHeben = 2,
  ErholungHeben = 3,
  SpassHeben = 4,
  AbenteuerHeben = 5,
  HungerSenken = 6,
  SportSenken = 7,
  ErholungSenken = 8,
  SpassSenken = 9,
  AbenteuerSenken = 10,
};
