#pragma once

#include "foundation/CEreignis0.h"
#include "foundation/CEreignis1.h"
#include "foundation/CEreignisVerbindung1.h"
#include "network/ANetzwerkNachricht.h"
#include "network/ZeltrupAPI.h"
#include "simulation/core/ANorveltManagerKlient.h"

class CDPBuffer;

// The session ended (the host ended it or went away). During a game the network is shut down, the
// broker that was there before the session is installed again and a waiting simulation goes on
// alone. Lobby or game, the screens hear of it through the session-ended event, so that a player is
// never left on a session that is gone.
//
// A machine the host took out of the game (it stalled past the deadline, or its game went its own
// way) hears the session terminated by the host with the reason as data: it says so, never that the
// host left. One taken out for a game of its own stays paused: that game is not the others' game.
class ZELTRUP_API CNetzwerkNachrichtTerminateSession : public ANetzwerkNachricht, public ANorveltManagerKlient
{
public:
  CNetzwerkNachrichtTerminateSession() = default;
  explicit CNetzwerkNachrichtTerminateSession(std::uint32_t id) : ANetzwerkNachricht(id) {}

  void serialisiereVon(void * nachricht) override
  {
    mNachricht = *static_cast<const DPNMSG_TERMINATE_SESSION *>(nachricht);
    mAbschied = -1;
    if (mNachricht.hResultCode == DPNERR_HOSTTERMINATEDSESSION && mNachricht.pvTerminateData != nullptr &&
        mNachricht.dwTerminateDataSize == sizeof(std::uint32_t))
      mAbschied = static_cast<std::int32_t>(*static_cast<const std::uint32_t *>(mNachricht.pvTerminateData));
    mNachricht.pvTerminateData = nullptr;
  }
  INetzwerkNachricht * clone() const override { return new CNetzwerkNachrichtTerminateSession(); }
  std::int32_t fuehreAus() override;
  std::uint32_t getMsgTypeID() const override { return DPN_MSGID_TERMINATE_SESSION; }
  virtual void serialisiereNach(CDPBuffer &) const {}

  static void anmeldenAnSitzungBeendet(CEreignisVerbindung0 * verbindung) { sitzungBeendet().anmelden(verbindung); }
  static void abmeldenVonSitzungBeendet(CEreignisVerbindung0 * verbindung) { sitzungBeendet().abmelden(verbindung); }

  // This machine was taken out of the game by the host; the argument is why
  // (ABefehlsVermittlerNetzwerk::EAbschied). Fires before the session-ended event.
  static void anmeldenAnAusDemSpielGenommen(CEreignisVerbindung1<int> * verbindung) { ausDemSpielGenommen().anmelden(verbindung); }
  static void abmeldenVonAusDemSpielGenommen(CEreignisVerbindung1<int> * verbindung) { ausDemSpielGenommen().abmelden(verbindung); }

  static const CNetzwerkNachrichtTerminateSession mRegistriereDies;

private:
  static CEreignis0 & sitzungBeendet();
  static CEreignis1<int> & ausDemSpielGenommen();

  std::int32_t mAbschied = -1; // the host's reason when it took this machine out

  DPNMSG_TERMINATE_SESSION mNachricht;
};
