/*
 * Counts references without locking; the Release that reaches zero deletes the object itself.
 */
#include "platform/d3d/AD3DReferenz.h"

std::uint32_t AD3DReferenz::AddRef() { return ++mReferenzen; }

std::uint32_t AD3DReferenz::Release()
{
  if (mReferenzen == 0)
    return 0;
  std::uint32_t rest = --mReferenzen;
  if (rest == 0)
    delete this;
  return rest;
}
