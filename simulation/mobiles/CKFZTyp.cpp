/*
 * Supplies the cars' access kind; the function-local string is ready even during static
 * initialisation.
 */
#include "simulation/mobiles/CKFZTyp.h"

const std::string CKFZTyp::mZugangsArt = "KfzZugang";

const std::string & CKFZTyp::getZugangsArtStatic()
{
  static const std::string zugangsArt = "KfzZugang";
  return zugangsArt;
}
