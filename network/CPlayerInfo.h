#pragma once

#include "network/ZeltrupAPI.h"
#include "platform/dplay/DPlayTypen.h"

#include <cstdint>
#include <memory>
#include <string>

// One session player as the session knows it: name and the flags "local" and "host". Made by the
// lobby for the local player, and from the session's peer information for every player that joins.
class ZELTRUP_API CPlayerInfo
{
public:
  CPlayerInfo();
  explicit CPlayerInfo(const std::string & name);
  // Reads the player's information from the current session object; a player it does not know
  // gives a record without name and flags.
  explicit CPlayerInfo(std::uint32_t dpnid);
  CPlayerInfo(const CPlayerInfo &) = delete;
  CPlayerInfo & operator=(const CPlayerInfo &) = delete;
  virtual ~CPlayerInfo();

  // The narrow name (Windows-1252) as a wide name of the record; characters beyond the session's
  // name length are cut off, as the session would.
  void setName(const std::string & name);
  // Empty when the record has no name.
  std::string getName() const;
  bool istNameGueltig() const { return (getInfo().dwInfoFlags & DPNINFO_NAME) != 0; }
  void setIstGueltigerName() { getInfo().dwInfoFlags |= DPNINFO_NAME; }
  void setIstLokalerSpieler() { getInfo().dwPlayerFlags |= DPNPLAYER_LOCAL; }
  bool istLokalerSpieler() const { return (getInfo().dwPlayerFlags & DPNPLAYER_LOCAL) != 0; }
  void setIstHostSpieler() { getInfo().dwPlayerFlags |= DPNPLAYER_HOST; }
  bool istHostSpieler() const { return (getInfo().dwPlayerFlags & DPNPLAYER_HOST) != 0; }
  bool istSelberGesetzerName() const { return mbNameSelbstGesetzt; }
  const DPN_PLAYER_INFO * getPlayerInfo() const { return &getInfo(); }

private:
  void init();
  void setIstSelberGesetzterName() { mbNameSelbstGesetzt = true; }
  DPN_PLAYER_INFO & getInfo() const { return *reinterpret_cast<DPN_PLAYER_INFO *>(mpBlock.get()); }

  bool mbNameSelbstGesetzt = false;
  // The record, and behind it whatever the session placed there (name and data).
  std::unique_ptr<unsigned char[]> mpBlock;
  std::unique_ptr<wchar_t[]> mpName;
};
