#pragma once

#include "network/ZeltrupAPI.h"

class IDirectPlayAbstraktion;

// Access to the current session object for the library's own classes (messages, addresses,
// player information). The session object registers itself while it lives.
class ZELTRUP_API ADirectPlayKlient
{
public:
  virtual ~ADirectPlayKlient() = default;

  // The getter does not check: callers that may run without a session object ask first.
  static IDirectPlayAbstraktion & getDP() { return *mpDP; }
  static bool existiertDP() { return mpDP != nullptr; }

protected:
  ADirectPlayKlient() = default;
  static void setDP(IDirectPlayAbstraktion * dp) { mpDP = dp; }

private:
  static IDirectPlayAbstraktion * mpDP;
};
