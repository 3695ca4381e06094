#pragma once

#include "foundation/CKlassenName.h"
#include "network/ZeltrupAPI.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "foundation/CEreignis1.h"
#include "foundation/CEreignisVerbindung1.h"
#include "foundation/CWText.h"

#include <cstddef>

// One line of the lobby's chat, as the chat window shows it.
class ZELTRUP_API CSimulationsBefehlStartScreenChat : public ASimulationsBefehl
{
public:
  CSimulationsBefehlStartScreenChat() = default;
  explicit CSimulationsBefehlStartScreenChat(const CKlassenName & name) : ASimulationsBefehl(name) {}
  explicit CSimulationsBefehlStartScreenChat(CWText text);
  CSimulationsBefehlStartScreenChat(const CSimulationsBefehlStartScreenChat &) = default;
  CSimulationsBefehlStartScreenChat & operator=(const CSimulationsBefehlStartScreenChat &) = default;
  ~CSimulationsBefehlStartScreenChat() override = default;

  void fuehreAus() override;
  ISimulationsBefehl * newObjekt() override { return new CSimulationsBefehlStartScreenChat(); }
  bool istAusfuehrbar() const { return true; }
  const CWText & getText() const { return mText; }
  // The host puts the sender's name, as the session knows it, in front of a guest's line, so that
  // nobody can post under another name; a line that already begins with that name stays as it is.
  void setzeAbsender(const std::string & name);
  // A longer line fails the stream.
  static constexpr std::size_t mcMaxZeichen = 1024;
  // The line with every control character (line breaks among them) replaced by a blank: what is
  // relayed and shown is always one line.
  static std::wstring ohneSteuerzeichen(std::wstring zeile);

  static void anmeldenAnChat(CEreignisVerbindung1<CWText> * verbindung);
  static void abmeldenVonChat(CEreignisVerbindung1<CWText> * verbindung);

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlStartScreenChat mRegistriereDies;

protected:
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcLobbyUeberDenHost; }

private:
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;
  static CEreignis1<CWText> & ereignis();

  CWText mText;
};
