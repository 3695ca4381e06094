/*
 * Keeps a session player's record in a byte block that can be larger than the record, because the
 * session puts the name and data behind it. A name set locally lives in a separate buffer to which
 * the record points. The block must exist before init or any accessor runs, since they all reach
 * the record through it.
 */
#include "network/CPlayerInfo.h"

#include "foundation/Textumwandlung.h"
#include "network/ADirectPlayKlient.h"
#include "network/IDirectPlayAbstraktion.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace
{
std::unique_ptr<unsigned char[]> neuerSpielerBlock(std::size_t groesse)
{
  // A size of 0, left when there is no session object, still gives room for a whole empty record.
  groesse = std::max(groesse, sizeof(DPN_PLAYER_INFO));
  // operator new[] of bytes is aligned for any fundamental type, so the record may sit at its start.
  auto block = std::make_unique<unsigned char[]>(groesse);
  new (block.get()) DPN_PLAYER_INFO();
  return block;
}
} // namespace

CPlayerInfo::CPlayerInfo() : mpBlock(neuerSpielerBlock(sizeof(DPN_PLAYER_INFO))) { init(); }

CPlayerInfo::CPlayerInfo(const std::string & name) : CPlayerInfo() { setName(name); }

CPlayerInfo::CPlayerInfo(std::uint32_t dpnid)
{
  DWORD groesse = 0;
  // Asks for the size only; the second call below fills the block once it has been allocated.
  if (ADirectPlayKlient::existiertDP())
    ADirectPlayKlient::getDP().getPeerInfo(dpnid, nullptr, &groesse);
  mpBlock = neuerSpielerBlock(groesse);
  // The record's dwSize has to be set before the session is asked to fill it.
  init();
  if (ADirectPlayKlient::existiertDP() && groesse >= sizeof(DPN_PLAYER_INFO))
    ADirectPlayKlient::getDP().getPeerInfo(dpnid, &getInfo(), &groesse);
}

CPlayerInfo::~CPlayerInfo() = default;

void CPlayerInfo::init()
{
  DPN_PLAYER_INFO & info = getInfo();
  info.dwSize = sizeof(DPN_PLAYER_INFO);
  info.dwInfoFlags = 0;
  info.pwszName = nullptr;
  info.pvData = nullptr;
  info.dwDataSize = 0;
  info.dwPlayerFlags = 0;
  mbNameSelbstGesetzt = false;
}

void CPlayerInfo::setName(const std::string & name)
{
  const std::wstring breit = cp1252NachWide(name);
  // The record only borrows this buffer, so it lives as long as the object or until the next
  // setName, which redirects the pointer.
  mpName = std::make_unique<wchar_t[]>(breit.size() + 1);
  std::copy(breit.begin(), breit.end(), mpName.get());
  mpName[breit.size()] = L'\0';
  getInfo().pwszName = mpName.get();
  setIstSelberGesetzterName();
  setIstGueltigerName();
}

std::string CPlayerInfo::getName() const
{
  const wchar_t * name = getInfo().pwszName;
  if (name == nullptr)
    return {};
  // The conversion buffer of the session's text has room for 259 characters.
  constexpr std::size_t mcMaxNamensZeichen = 259;
  std::wstring breit;
  // Stops at the terminator or at the limit, whichever comes first: a name of 300 characters comes
  // back with its first 259.
  for (const wchar_t * p = name; *p != L'\0' && breit.size() < mcMaxNamensZeichen; ++p)
    breit.push_back(*p);
  return wideNachCp1252(breit);
}
