/*
 * Replaces the inherited order by one in screen rows and the inherited end test by a flag, because
 * the position rests on the south corner when the walk is over.
 */
#include "simulation/map/CBauFlaechenIteratorZeilenweise.h"

CBauFlaechenIteratorZeilenweise::CBauFlaechenIteratorZeilenweise(const CBauFlaechenIterator & iterator)
  : CBauFlaechenIterator(iterator)
{
}

void CBauFlaechenIteratorZeilenweise::Anfang()
{
  setAufEckeOben();
  // Without fields there is no south corner to stop at.
  mFertig = getAnzahlFelder() <= 0;
}

void CBauFlaechenIteratorZeilenweise::Weiter()
{
  if (mFertig)
    return;
  // Fields of one row lie two columns apart, and an eastern edge ends the row. Extents 3 and 2 at
  // (10,10) give (12,8); (11,9), (13,9); (10,10), (12,10); (11,11).
  if (istAufEckeS())
    mFertig = true;
  else if (!istAufKanteNO() && !istAufKanteSO())
    mPosition += CKoordinate(2, 0);
  else
    setAufZeilenAnfang(mPosition.getZeile() + 1);
}

void CBauFlaechenIteratorZeilenweise::setAufZeilenAnfang(int zeile)
{
  const CKoordinate & anfang = getAnfangsKoordinate();
  if (zeile >= anfang.getZeile())
    mPosition = CKoordinate(anfang.getSpalte() - anfang.getZeile() + zeile, zeile);
  else
    mPosition = CKoordinate(anfang.getSpalte() + anfang.getZeile() - zeile, zeile);
}
