#pragma once

#include <string>

#include "foundation/CEreignis1.h"
#include "foundation/CEreignisVerbindung1.h"
#include "network/ANetzwerkNachricht.h"
#include "network/ZeltrupAPI.h"
#include "simulation/core/ALokalerSpielerKlient.h"

class ASpieler;
class CDPBuffer;

// A player joined the session (the own player too, when a session is hosted or joined): its
// information is kept, and the local player or a network player made for it.
class ZELTRUP_API CNetzwerkNachrichtCreatePlayer : public ANetzwerkNachricht, public ALokalerSpielerKlient
{
public:
  using TVerbindung = CEreignisVerbindung1<ASpieler *>;

  CNetzwerkNachrichtCreatePlayer() = default;
  explicit CNetzwerkNachrichtCreatePlayer(std::uint32_t id) : ANetzwerkNachricht(id) {}

  void serialisiereVon(void * nachricht) override { mNachricht = *static_cast<const DPNMSG_CREATE_PLAYER *>(nachricht); }
  INetzwerkNachricht * clone() const override { return new CNetzwerkNachrichtCreatePlayer(); }
  std::int32_t fuehreAus() override;
  std::uint32_t getMsgTypeID() const override { return DPN_MSGID_CREATE_PLAYER; }
  virtual void serialisiereNach(CDPBuffer &) const {}

  void setPlayerDPNID(std::uint32_t dpnid) { mNachricht.dpnidPlayer = dpnid; }
  void setPlayerContext(void * kontext) { mNachricht.pvPlayerContext = kontext; }
  std::uint32_t getPlayerDPNID() const { return mNachricht.dpnidPlayer; }

  static void anmeldenAnSpielerWurdeErstellt(TVerbindung * verbindung) { ereignisSpielerWurdeErstellt().anmelden(verbindung); }
  static void abmeldenVonSpielerWurdeErstellt(TVerbindung * verbindung) { ereignisSpielerWurdeErstellt().abmelden(verbindung); }

  static const CNetzwerkNachrichtCreatePlayer mRegistriereDies;

private:
  static CEreignis1<ASpieler *> & ereignisSpielerWurdeErstellt();
  // The name the session gives the participant who wishes `wunsch`.
  static std::string sitzungsName(std::uint32_t dpnid, const std::string & wunsch);

  DPNMSG_CREATE_PLAYER mNachricht;
};
