#pragma once

#include "network/ZeltrupAPI.h"

#include <cstdint>
#include <map>

class CPlayerInfo;

// The session's players by DPNID. It does not own the information (the session object does).
class ZELTRUP_API CPlayerInfoMap
{
public:
  CPlayerInfoMap() = default;
  CPlayerInfoMap(const CPlayerInfoMap &) = delete;
  CPlayerInfoMap & operator=(const CPlayerInfoMap &) = delete;
  virtual ~CPlayerInfoMap() = default;

  // An id already present keeps its entry.
  void fuegeHinzu(std::uint32_t dpnid, CPlayerInfo * info) { mEintraege.emplace(dpnid, info); }
  void entferne(std::uint32_t dpnid) { mEintraege.erase(dpnid); }
  bool existiert(std::uint32_t dpnid) const { return mEintraege.count(dpnid) != 0; }
  CPlayerInfo * getPlayerInfo(std::uint32_t dpnid) const;
  int getAnzahl() const { return static_cast<int>(mEintraege.size()); }
  const std::map<std::uint32_t, CPlayerInfo *> & getEintraege() const { return mEintraege; }

private:
  std::map<std::uint32_t, CPlayerInfo *> mEintraege;
};
