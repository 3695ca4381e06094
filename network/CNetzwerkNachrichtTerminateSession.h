#pragma once

#include "foundation/CEreignis0.h"
#include "network/ANetzwerkNachricht.h"
#include "network/ZeltrupAPI.h"
#include "simulation/core/ANorveltManagerKlient.h"

class CDPBuffer;

// The session ended (the host ended it or went away). During a game the network is shut down, the
// broker that was there before the session is installed again and a waiting simulation goes on
// alone. Lobby or game, the screens hear of it through the session-ended event, so that a player is
// never left on a session that is gone.
class ZELTRUP_API CNetzwerkNachrichtTerminateSession : public ANetzwerkNachricht, public ANorveltManagerKlient
{
public:
  CNetzwerkNachrichtTerminateSession() = default;
  explicit CNetzwerkNachrichtTerminateSession(std::uint32_t id) : ANetzwerkNachricht(id) {}

  void serialisiereVon(void * nachricht) override
  {
    mNachricht = *static_cast<const DPNMSG_TERMINATE_SESSION *>(nachricht);
    mNachricht.pvTerminateData = nullptr;
  }
  INetzwerkNachricht * clone() const override { return new CNetzwerkNachrichtTerminateSession(); }
  std::int32_t fuehreAus() override;
  std::uint32_t getMsgTypeID() const override { return DPN_MSGID_TERMINATE_SESSION; }
  virtual void serialisiereNach(CDPBuffer &) const {}

  static void anmeldenAnSitzungBeendet(CEreignisVerbindung0 * verbindung) { sitzungBeendet().anmelden(verbindung); }
  static void abmeldenVonSitzungBeendet(CEreignisVerbindung0 * verbindung) { sitzungBeendet().abmelden(verbindung); }

  static const CNetzwerkNachrichtTerminateSession mRegistriereDies;

private:
  static CEreignis0 & sitzungBeendet();

  DPNMSG_TERMINATE_SESSION mNachricht;
};
