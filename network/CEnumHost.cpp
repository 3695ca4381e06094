/*
 * Keeps one answer of the host search as an entry that outlives the message it came in. The
 * constructor takes references to the addresses and makes description objects of its own, from
 * which the getters read names and player counts. Entries are told apart by the sender's address
 * alone.
 */
#include "network/CEnumHost.h"

#include "network/CApplicationDescription.h"
#include "network/CServerBeschreibung.h"
#include "platform/dplay/IDirectPlay8Address.h"

namespace
{
// Adds the reference that the destructor gives back; null is passed through, as an answer may lack
// a device address.
IDirectPlay8Address * enumHostReferenz(IDirectPlay8Address * adresse)
{
  if (adresse != nullptr)
    adresse->AddRef();
  return adresse;
}

DPN_APPLICATION_DESC enumHostLeereBeschreibung()
{
  DPN_APPLICATION_DESC leer;
  leer.dwSize = sizeof(leer);
  return leer;
}
} // namespace

// The server description is built from mpBeschreibung, which therefore has to be declared before
// it in the class. A substitute sender brings its own reference, so only a sender taken from the
// answer gets one added.
CEnumHost::CEnumHost(const DPNMSG_ENUM_HOSTS_RESPONSE & antwort)
    : mAntwort(antwort),
      mpBeschreibung(std::make_unique<CApplicationDescription>(
        antwort.pApplicationDescription != nullptr ? *antwort.pApplicationDescription : enumHostLeereBeschreibung())),
      mpServerBeschreibung(std::make_unique<CServerBeschreibung>(mpBeschreibung->getBeschreibung()))
{
  // A sender is what an entry stands for; without one an address without host stands in.
  if (mAntwort.pAddressSender == nullptr)
    mAntwort.pAddressSender = erzeugeDirectPlay8Address();
  else
    enumHostReferenz(mAntwort.pAddressSender);
  enumHostReferenz(mAntwort.pAddressDevice);
  // Redirected from the message's description to the entry's own, which lives as long as the entry
  // and is what a copy is built from.
  mAntwort.pApplicationDescription = &mpBeschreibung->getBeschreibung();
  // The response data is not copied, so pointer and size are cleared rather than left pointing
  // into the message.
  mAntwort.pvResponseData = nullptr;
  mAntwort.dwResponseDataSize = 0;
}

// Runs the full constructor on the other entry's answer, so the copy has its own descriptions and
// its own address references.
CEnumHost::CEnumHost(const CEnumHost & anderer) : CEnumHost(anderer.mAntwort) {}

CEnumHost::~CEnumHost()
{
  // No null check is needed for the sender, since the constructor puts an address in place of a
  // missing one.
  mAntwort.pAddressSender->Release();
  if (mAntwort.pAddressDevice != nullptr)
    mAntwort.pAddressDevice->Release();
}

std::string CEnumHost::getServername() const { return mpServerBeschreibung->getServername().getText(); }

std::string CEnumHost::getSzenarioName() const { return mpServerBeschreibung->getSzenarioName().getText(); }

std::uint32_t CEnumHost::getAnzahlSpieler() const { return getAppDesc().getBeschreibung().dwCurrentPlayers; }

std::uint32_t CEnumHost::getMaxAnzahlSpieler() const { return getAppDesc().getBeschreibung().dwMaxPlayers; }

std::string CEnumHost::getUrl() const { return CDPAddress::getUrlFrom(*mAntwort.pAddressSender); }

// Names and player counts do not matter: a later answer from the same address equals the earlier
// one, even if the count went from 2 to 3.
bool CEnumHost::operator==(const CEnumHost & anderer) const
{
  return mAntwort.pAddressSender->IsEqual(anderer.mAntwort.pAddressSender) == DPNSUCCESS_EQUAL;
}

std::string CEnumHost::getHost() const { return mAntwort.pAddressSender->getSchluessel("hostname"); }

std::string CEnumHost::getPort() const { return mAntwort.pAddressSender->getSchluessel("port"); }
