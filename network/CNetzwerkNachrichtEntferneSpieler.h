#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CEreignisVerbindung1.h"
#include "network/ANetzwerkNachricht.h"
#include "network/ZeltrupAPI.h"

class CDPBuffer;
class ISpieler;

// A player left the session. A remote player's removal is announced by the event of its reason,
// then by the event for any reason; then its information and its player object go.
//
// In a running game the session's word and the game's removal are apart: the session's player goes
// at once and the broker stops waiting for him, but his player leaves the game only when the host's
// cycle list says so, at the same step on every machine (entferneAusDemSpiel). Only the host's own
// departure ends the session, and with it the game together, at once.
class ZELTRUP_API CNetzwerkNachrichtEntferneSpieler : public ANetzwerkNachricht
{
public:
  using TVerbindung = CEreignisVerbindung1<ISpieler *>;

  // One player's departure from the game and why: what the session said, what the host decided
  // (ABefehlsVermittlerNetzwerk::EAbschied) and in which cycle.
  struct CAbschied
  {
    ISpieler * mpSpieler = nullptr; // not owned; goes right after the event
    std::uint32_t mSitzungsGrund = 0; // DPNDESTROYPLAYERREASON_...
    std::uint16_t mAbschied = 0;
    int mZyklus = 0;
    // This machine itself had stood still past the deadline: he did not leave, the others went on
    // without this machine.
    bool mOhneDiesenRechner = false;
  };
  using TAbschiedsVerbindung = CEreignisVerbindung1<const CAbschied &>;

  CNetzwerkNachrichtEntferneSpieler() = default;
  explicit CNetzwerkNachrichtEntferneSpieler(std::uint32_t id) : ANetzwerkNachricht(id) {}

  void serialisiereVon(void * nachricht) override { mNachricht = *static_cast<const DPNMSG_DESTROY_PLAYER *>(nachricht); }
  INetzwerkNachricht * clone() const override { return new CNetzwerkNachrichtEntferneSpieler(); }
  std::int32_t fuehreAus() override;
  std::uint32_t getMsgTypeID() const override { return mMessageTypeID; }
  virtual void serialisiereNach(CDPBuffer &) const {}

  static void anmeldenAnSpielerWirdEntferntNormal(TVerbindung * v) { normal().anmelden(v); }
  static void abmeldenVonSpielerWirdEntferntNormal(TVerbindung * v) { normal().abmelden(v); }
  static void anmeldenAnSpielerWirdEntferntVerbindungVerloren(TVerbindung * v) { verbindungVerloren().anmelden(v); }
  static void abmeldenVonSpielerWirdEntferntVerbindungVerloren(TVerbindung * v) { verbindungVerloren().abmelden(v); }
  static void anmeldenAnSpielerWirdEntferntSessionBeendet(TVerbindung * v) { sessionBeendet().anmelden(v); }
  static void abmeldenVonSpielerWirdEntferntSessionBeendet(TVerbindung * v) { sessionBeendet().abmelden(v); }
  static void anmeldenAnSpielerWirdEntferntGekickt(TVerbindung * v) { gekickt().anmelden(v); }
  static void abmeldenVonSpielerWirdEntferntGekickt(TVerbindung * v) { gekickt().abmelden(v); }
  static void anmeldenAnSpielerWirdEntferntAusIrgendeinemGrund(TVerbindung * v) { irgendeinGrund().anmelden(v); }
  static void abmeldenVonSpielerWirdEntferntAusIrgendeinemGrund(TVerbindung * v) { irgendeinGrund().abmelden(v); }
  // The departure with its reasons; fired after the event of the session's reason and before the
  // one for any reason.
  static void anmeldenAnAbschied(TAbschiedsVerbindung * v) { abschied().anmelden(v); }
  static void abmeldenVonAbschied(TAbschiedsVerbindung * v) { abschied().abmelden(v); }

  // Takes the player of that participant out of the game, with the events of the session's reason.
  static void entferneAusDemSpiel(std::uint32_t dpnid, std::uint32_t sitzungsGrund, std::uint16_t abschied, int zyklus);
  // The session ended here: every remote player still in the game goes from it now, whether or not
  // his own departure reached this machine first.
  static void entferneAlleAnderen(std::uint32_t sitzungsGrund);

  static const std::uint32_t mMessageTypeID = DPN_MSGID_DESTROY_PLAYER;
  static const CNetzwerkNachrichtEntferneSpieler mRegistriereDies;

private:
  static CEreignis1<ISpieler *> & normal();
  static CEreignis1<ISpieler *> & verbindungVerloren();
  static CEreignis1<ISpieler *> & sessionBeendet();
  static CEreignis1<ISpieler *> & gekickt();
  static CEreignis1<ISpieler *> & irgendeinGrund();
  static CEreignis1<const CAbschied &> & abschied();

  DPNMSG_DESTROY_PLAYER mNachricht;
};
