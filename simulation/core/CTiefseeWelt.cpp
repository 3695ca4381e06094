/*
 * Builds the deep-sea setting from its data file; clones read it again, copying no state.
 */
#include "simulation/core/CTiefseeWelt.h"

const std::string CTiefseeWelt::mTiefseeWeltName = "TiefseeWelt";

CTiefseeWelt::CTiefseeWelt() : CUrlaubsWelt(CDateiName("%WeltDaten%tiefseewelt.dat")) { CDateiName::setWeltenPfad(getWeltenPfad()); }

IUrlaubsWelt * CTiefseeWelt::clone() const { return new CTiefseeWelt(); }
