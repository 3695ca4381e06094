#include "network/CDPAddress.h"

#include "foundation/CHelfer.h"
#include "network/ADirectPlayKlient.h"
#include "network/IDirectPlayAbstraktion.h"
#include "platform/dplay/IDirectPlay8Address.h"

#include <vector>

CDPAddress::CDPAddress() : mpAdresse(erzeugeDirectPlay8Address())
{
  // Without a session object the one provider there is stands in for its provider.
  const GUID provider = ADirectPlayKlient::existiertDP() ? ADirectPlayKlient::getDP().getProviderGUID() : CLSID_DP8SP_TCPIP;
  mpAdresse->SetSP(&provider);
}

CDPAddress::CDPAddress(IDirectPlay8Address & adresse) : mpAdresse(&adresse) { mpAdresse->AddRef(); }

CDPAddress::CDPAddress(const std::string & host, std::uint32_t port) : CDPAddress()
{
  setAddresse(host);
  setPort(port);
}

CDPAddress::CDPAddress(const CDPAddress & andere) : mpAdresse(andere.mpAdresse) { mpAdresse->AddRef(); }

CDPAddress::~CDPAddress() { mpAdresse->Release(); }

void CDPAddress::setAddresse(const std::string & host) { fuegeSchluesselWertHinzu("hostname", host); }

void CDPAddress::setPort(std::uint32_t port) { fuegeSchluesselWertHinzu("port", ULong2String(port)); }

std::string CDPAddress::getURL() const { return getUrlFrom(*mpAdresse); }

std::string CDPAddress::getUrlFrom(IDirectPlay8Address & adresse)
{
  DWORD groesse = 0;
  adresse.GetURLA(nullptr, &groesse);
  if (groesse == 0)
    return {};
  std::vector<char> puffer(groesse, '\0');
  if (adresse.GetURLA(puffer.data(), &groesse) < 0 || groesse == 0)
    return {};
  return std::string(puffer.data(), groesse - 1);
}

bool CDPAddress::operator==(const CDPAddress & andere) const
{
  return mpAdresse->IsEqual(andere.mpAdresse) == DPNSUCCESS_EQUAL;
}

// A key already present is appended again; the address reads the first one (the host's port of
// a found session stays when the game port is added for joining).
void CDPAddress::fuegeSchluesselWertHinzu(const std::string & schluessel, const std::string & wert)
{
  const std::string url = getURL() + ";" + schluessel + "=" + wert;
  mpAdresse->BuildFromURLA(url.c_str());
}
