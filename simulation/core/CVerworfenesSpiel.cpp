/*
 * Keeps one program-wide flag that scope objects raise and later restore.
 */
#include "simulation/core/CVerworfenesSpiel.h"

bool & CVerworfenesSpiel::abbau()
{
  static bool aktiv = false;
  return aktiv;
}

bool CVerworfenesSpiel::wirdAbgebaut() { return abbau(); }

CVerworfenesSpiel::CAbbau::CAbbau() : mVorher(abbau()) { abbau() = true; }

// Writing false here would end an enclosing scope's mark early.
CVerworfenesSpiel::CAbbau::~CAbbau() { abbau() = mVorher; }
