/*
 * Supplies the beach world's data file and folder, and overrides the base class's road graphic
 * only for footpaths on sand.
 */
#include "simulation/core/CStrandWelt.h"

const std::string CStrandWelt::mStrandWeltName = "StrandWelt";

CStrandWelt::CStrandWelt() : CUrlaubsWelt(CDateiName("%WeltDaten%strandwelt.dat"))
{
  CDateiName::setWeltenPfad(getWeltenPfad());
}

// Copies nothing from this object: the constructor runs again, so cloning also sets the shared
// world folder again.
IUrlaubsWelt * CStrandWelt::clone() const { return new CStrandWelt(); }

unsigned int CStrandWelt::getStrassenGrafikArt(unsigned int strassenArt, unsigned int untergrund) const
{
  if (strassenArt == mcSA_Fussweg && (untergrund == mcUA_Strand || untergrund == mcUA_TopStrand))
    return mcSG_StrandSteg;
  return CUrlaubsWelt::getStrassenGrafikArt(strassenArt, untergrund);
}
