/*
 * Builds the safari setting from its data file.
 */
#include "simulation/core/CSafariWelt.h"

const std::string CSafariWelt::mSafariWeltName = "SafariWelt";

CSafariWelt::CSafariWelt() : CUrlaubsWelt(CDateiName("%WeltDaten%safariwelt.dat")) { CDateiName::setWeltenPfad(getWeltenPfad()); }

// Copies no state: the constructor runs again, setting the shared folder too.
IUrlaubsWelt * CSafariWelt::clone() const { return new CSafariWelt(); }
