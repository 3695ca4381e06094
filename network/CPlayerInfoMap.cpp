/*
 * Looks up session players by id, with null for an unknown one.
 */
#include "network/CPlayerInfoMap.h"

CPlayerInfo * CPlayerInfoMap::getPlayerInfo(std::uint32_t dpnid) const
{
  auto gefunden = mEintraege.find(dpnid);
  return gefunden == mEintraege.end() ? nullptr : gefunden->second;
}
