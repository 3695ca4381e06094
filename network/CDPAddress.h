#pragma once

#include "network/ZeltrupAPI.h"

#include <cstdint>
#include <string>

class IDirectPlay8Address;

// A session address (the host to join, the local device, the sender of a search answer). Copies
// share the one address object, each with a reference of its own.
class ZELTRUP_API CDPAddress
{
public:
  // An address with the provider of the current session object only.
  CDPAddress();
  explicit CDPAddress(IDirectPlay8Address & adresse);
  CDPAddress(const std::string & host, std::uint32_t port);
  CDPAddress(const CDPAddress & andere);
  CDPAddress & operator=(const CDPAddress &) = delete;
  virtual ~CDPAddress();

  void setAddresse(const std::string & host);
  void setPort(std::uint32_t port);
  std::string getURL() const;
  static std::string getUrlFrom(IDirectPlay8Address & adresse);
  IDirectPlay8Address * getInterface() const { return mpAdresse; }
  bool operator==(const CDPAddress & andere) const;

private:
  void fuegeSchluesselWertHinzu(const std::string & schluessel, const std::string & wert);

  IDirectPlay8Address * mpAdresse;
};
