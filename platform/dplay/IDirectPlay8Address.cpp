/*
 * Keeps a session address as one URL string and searches that text for each question, so there is
 * no parsed copy to keep in step. An address starts as the bare scheme from
 * erzeugeDirectPlay8Address; SetSP and BuildFromURLA each replace the whole string, so SetSP has
 * to come before host and port are added. GetURLA hands the string out, and IsEqual compares two
 * addresses through getSchluessel.
 */
#include "platform/dplay/IDirectPlay8Address.h"

#include <cstdio>
#include <cstring>

std::string guidAlsText(const GUID & guid)
{
  // The text takes 38 characters, 32 hex digits, 4 hyphens and 2 braces, so 39 bytes with the
  // terminator.
  char text[40];
  std::snprintf(text, sizeof(text), "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", guid.Data1, guid.Data2,
                guid.Data3, guid.Data4[0], guid.Data4[1], guid.Data4[2], guid.Data4[3], guid.Data4[4], guid.Data4[5],
                guid.Data4[6], guid.Data4[7]);
  return text;
}

IDirectPlay8Address::IDirectPlay8Address() : mURL(mcSchema) {}

IDirectPlay8Address * erzeugeDirectPlay8Address() { return new IDirectPlay8Address(); }

std::uint32_t IDirectPlay8Address::AddRef() { return ++mReferenzen; }

std::uint32_t IDirectPlay8Address::Release()
{
  // Kept in a local because the object is gone after the delete.
  const std::uint32_t rest = --mReferenzen;
  if (rest == 0)
    delete this;
  return rest;
}

HRESULT IDirectPlay8Address::SetSP(const GUID * provider)
{
  if (provider == nullptr)
    return DPNERR_INVALIDPARAM;
  // The braces are written escaped, as in every address URL.
  std::string guid = guidAlsText(*provider);
  guid = "%7B" + guid.substr(1, guid.size() - 2) + "%7D";
  mURL = std::string(mcSchema) + "provider=" + guid;
  return S_OK;
}

HRESULT IDirectPlay8Address::BuildFromURLA(const char * url)
{
  if (url == nullptr)
    return DPNERR_INVALIDPARAM;
  // Reading stops one character past the limit: 1025 characters are enough to know that a text is
  // too long, however far it runs on.
  const std::string text(url, strnlen(url, mcMaxUrlLaenge + 1));
  if (text.size() > mcMaxUrlLaenge || text.rfind(mcSchema, 0) != 0)
    return DPNERR_INVALIDPARAM;
  mURL = text;
  return S_OK;
}

HRESULT IDirectPlay8Address::GetURLA(char * puffer, DWORD * groesse) const
{
  if (groesse == nullptr)
    return DPNERR_INVALIDPARAM;
  const DWORD noetig = static_cast<DWORD>(mURL.size() + 1);
  if (puffer == nullptr || *groesse < noetig)
  {
    *groesse = noetig;
    return DPNERR_BUFFERTOOSMALL;
  }
  std::memcpy(puffer, mURL.c_str(), noetig);
  *groesse = noetig;
  return S_OK;
}

std::string IDirectPlay8Address::getSchluessel(const std::string & schluessel) const
{
  std::size_t anfang = std::strlen(mcSchema);
  while (anfang < mURL.size())
  {
    std::size_t ende = mURL.find(';', anfang);
    // The last pair has no semicolon after it and runs to the end of the string.
    if (ende == std::string::npos)
      ende = mURL.size();
    const std::string paar = mURL.substr(anfang, ende - anfang);
    const std::size_t gleich = paar.find('=');
    if (gleich != std::string::npos && paar.compare(0, gleich, schluessel) == 0 && gleich == schluessel.size())
      return paar.substr(gleich + 1);
    anfang = ende + 1;
  }
  return {};
}

// Two addresses are the same when they name the same provider, host and port.
HRESULT IDirectPlay8Address::IsEqual(IDirectPlay8Address * andere) const
{
  if (andere == nullptr)
    return DPNERR_INVALIDPARAM;
  for (const char * schluessel : {"provider", "hostname", "port"})
    if (getSchluessel(schluessel) != andere->getSchluessel(schluessel))
      return DPNSUCCESS_NOTEQUAL;
  return DPNSUCCESS_EQUAL;
}
