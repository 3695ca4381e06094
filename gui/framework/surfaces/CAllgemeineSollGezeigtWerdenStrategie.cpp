/*
 * Passes the mark on to the served view's children, one call per list entry.
 */
#include "gui/framework/surfaces/CAllgemeineSollGezeigtWerdenStrategie.h"

#include "gui/framework/views/IUnterView.h"

void CAllgemeineSollGezeigtWerdenStrategie::markiereUnterViews() const
{
  for (IUnterView * kind : getUnterViewListe())
    kind->setSollGezeigtWerden(true);
}
