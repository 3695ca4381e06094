/*
 * Ties the session pointer to an object's lifetime; the local player id is static and outlives it.
 */
#pragma once

#include "network/ADirectPlayKlient.h"
#include "network/IDirectPlayAbstraktion.h"
#include "network/ZeltrupAPI.h"

// Registers itself as the current session object while it lives.
class ZELTRUP_API ADirectPlay : public IDirectPlayAbstraktion, public ADirectPlayKlient
{
public:
  ADirectPlay() { setDP(this); }
  ~ADirectPlay() override
  {
    // A newer object may have replaced this one; its registration must survive.
    if (existiertDP() && &getDP() == this)
      setDP(nullptr);
  }

  DPNID getLocalPlayerDPNID() override { return mdpnidLocalPlayer; }

protected:
  static void setLocalPlayerDPNID(DPNID dpnid) { mdpnidLocalPlayer = dpnid; }

private:
  static DPNID mdpnidLocalPlayer;
};
