#pragma once

#include "platform/dplay/DPlayTypen.h"

#include <atomic>
#include <cstdint>
#include <string>

// A session address in its URL text form, "x-directplay:/provider=%7B...%7D;hostname=...;port=...".
// Reference counted: the creator holds the first reference, the last Release deletes the object.
// Keys are looked up by their first occurrence, so a key appended again changes nothing.
class IDirectPlay8Address
{
public:
  IDirectPlay8Address(const IDirectPlay8Address &) = delete;
  IDirectPlay8Address & operator=(const IDirectPlay8Address &) = delete;

  std::uint32_t AddRef();
  std::uint32_t Release();

  HRESULT SetSP(const GUID * provider);
  // Replaces the whole address by the text; a text that is not an address URL, or longer than
  // mcMaxUrlLaenge, leaves it unchanged and gives DPNERR_INVALIDPARAM.
  HRESULT BuildFromURLA(const char * url);
  // With too small a buffer (or none) sets the size needed, terminator included.
  HRESULT GetURLA(char * puffer, DWORD * groesse) const;
  HRESULT IsEqual(IDirectPlay8Address * andere) const;

  // The value of the first occurrence of the key; empty when absent.
  std::string getSchluessel(const std::string & schluessel) const;

  static constexpr std::size_t mcMaxUrlLaenge = 1024;
  static constexpr const char * mcSchema = "x-directplay:/";

private:
  friend IDirectPlay8Address * erzeugeDirectPlay8Address();
  IDirectPlay8Address();
  ~IDirectPlay8Address() = default;

  std::atomic<std::uint32_t> mReferenzen{1};
  std::string mURL;
};

// Stands in for creating the address object through COM: one reference, the bare scheme.
IDirectPlay8Address * erzeugeDirectPlay8Address();

// "{EBFE7BA0-628D-11D2-AE0F-006097B01411}".
std::string guidAlsText(const GUID & guid);
