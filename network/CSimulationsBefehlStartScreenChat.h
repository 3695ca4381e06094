#pragma once

#include "foundation/CKlassenName.h"
#include "network/ZeltrupAPI.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "foundation/CEreignis2.h"
#include "foundation/CEreignisVerbindung2.h"
#include "foundation/CWText.h"

#include <cstddef>

class ISpieler;

// One line of the lobby's chat, as the chat window shows it, with the seat of its sender. The seat
// is the host's word alone: he sets it from the connection the line came by (his own lines from his
// seat), a guest's own claim is overwritten, and a guest shows even his own line only when the host
// has passed it back. Lines of nobody seated carry no seat.
class ZELTRUP_API CSimulationsBefehlStartScreenChat : public ASimulationsBefehl
{
public:
  static constexpr int mcOhneSitz = -1;

  // Where the host finds the seat of a participant: his lobby, while it is open.
  class ISitzplan
  {
  public:
    virtual ~ISitzplan() = default;
    // 0 to 3, or mcOhneSitz.
    virtual int getSitzVon(const ISpieler * spieler) const = 0;
  };
  // The plan the host stamps lines by; null for none, and then no line carries a seat.
  static void setSitzplan(const ISitzplan * plan);
  // Takes that plan out, if it still is the one in use.
  static void entferneSitzplan(const ISitzplan * plan);
  static int sitzVon(const ISpieler * spieler);

  CSimulationsBefehlStartScreenChat() = default;
  explicit CSimulationsBefehlStartScreenChat(const CKlassenName & name) : ASimulationsBefehl(name) {}
  explicit CSimulationsBefehlStartScreenChat(CWText text, int sitz = mcOhneSitz);
  CSimulationsBefehlStartScreenChat(const CSimulationsBefehlStartScreenChat &) = default;
  CSimulationsBefehlStartScreenChat & operator=(const CSimulationsBefehlStartScreenChat &) = default;
  ~CSimulationsBefehlStartScreenChat() override = default;

  void fuehreAus() override;
  ISimulationsBefehl * newObjekt() override { return new CSimulationsBefehlStartScreenChat(); }
  bool istAusfuehrbar() const { return true; }
  const CWText & getText() const { return mText; }
  int getSitz() const { return mSitz; }
  // The host puts the sender's name, as the session knows it, in front of a guest's line, so that
  // nobody can post under another name; a line that already begins with that name stays as it is.
  // The seat is the sender's, whatever the line said.
  void setzeAbsender(const std::string & name, int sitz);
  void setzeSitz(int sitz) { mSitz = gueltigerSitz(sitz) ? sitz : mcOhneSitz; }
  static bool gueltigerSitz(int sitz);
  // A longer line fails the stream.
  static constexpr std::size_t mcMaxZeichen = 1024;
  // The line with every control character (line breaks among them) replaced by a blank: what is
  // relayed and shown is always one line.
  static std::wstring ohneSteuerzeichen(std::wstring zeile);

  // Fired with the line and its sender's seat.
  static void anmeldenAnChat(CEreignisVerbindung2<CWText, int> * verbindung);
  static void abmeldenVonChat(CEreignisVerbindung2<CWText, int> * verbindung);

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlStartScreenChat mRegistriereDies;

protected:
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcLobbyUeberDenHost; }

private:
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;
  static CEreignis2<CWText, int> & ereignis();
  static const ISitzplan *& sitzplan();

  CWText mText;
  int mSitz = mcOhneSitz;
};
