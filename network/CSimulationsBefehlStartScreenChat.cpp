#include "network/CSimulationsBefehlStartScreenChat.h"

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"

#include <istream>
#include <iterator>
#include <ostream>
#include <string>

const CKlassenName CSimulationsBefehlStartScreenChat::mKlassenName("CSimulationsBefehlStartScreenChat");
const CSimulationsBefehlStartScreenChat CSimulationsBefehlStartScreenChat::mRegistriereDies(CSimulationsBefehlStartScreenChat::mKlassenName);

CSimulationsBefehlStartScreenChat::CSimulationsBefehlStartScreenChat(CWText text) : mText(std::move(text)) {}

CEreignis1<CWText> & CSimulationsBefehlStartScreenChat::ereignis()
{
  static CEreignis1<CWText> ereignis;
  return ereignis;
}

void CSimulationsBefehlStartScreenChat::anmeldenAnChat(CEreignisVerbindung1<CWText> * verbindung) { ereignis().anmelden(verbindung); }

void CSimulationsBefehlStartScreenChat::abmeldenVonChat(CEreignisVerbindung1<CWText> * verbindung) { ereignis().abmelden(verbindung); }

void CSimulationsBefehlStartScreenChat::fuehreAus() { ereignis().feuern(mText); }

std::wstring CSimulationsBefehlStartScreenChat::ohneSteuerzeichen(std::wstring zeile)
{
  // The chat window breaks its text at line breaks: one in a line would start a line of its own,
  // under any name the sender wrote after it. Every control character becomes a blank.
  for (wchar_t & zeichen : zeile)
    if (zeichen < L' ' || (zeichen >= 0x7F && zeichen <= 0x9F))
      zeichen = L' ';
  return zeile;
}

void CSimulationsBefehlStartScreenChat::setzeAbsender(const std::string & name)
{
  // The name comes from the guest's own greeting, so it is cleaned like the line.
  const std::wstring vorne = ohneSteuerzeichen(CWText(name).getText()) + L": ";
  std::wstring zeile = ohneSteuerzeichen(mText.getText());
  if (zeile.compare(0, vorne.size(), vorne) != 0)
    zeile = vorne + zeile;
  // Every machine refuses a longer line.
  if (zeile.size() > mcMaxZeichen)
    zeile.resize(mcMaxZeichen);
  mText = CWText(zeile);
}

void CSimulationsBefehlStartScreenChat::serialisiereNach(std::ostream & aus) const { aus << CHelfer::wstring2string(mText.getText()) << ' '; }

// The reader sees the parameters as the frame held them: the frame's blank, the line, the
// writer's blank and the frame's closing blank. The line itself may hold any blanks.
void CSimulationsBefehlStartScreenChat::serialisiereVon(std::istream & ein)
{
  std::string zeile((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
  if (zeile.size() < 3 || zeile.front() != ' ' || zeile.compare(zeile.size() - 2, 2, "  ") != 0
      || zeile.size() - 3 > mcMaxZeichen)
  {
    CLog::fehler("Netzwerk: Chatzeile ohne ihren Rahmen oder laenger als " + std::to_string(mcMaxZeichen) + " Zeichen");
    ein.setstate(std::ios::failbit);
    return;
  }
  mText = CWText(ohneSteuerzeichen(CHelfer::string2wstring(zeile.substr(1, zeile.size() - 3))));
}
